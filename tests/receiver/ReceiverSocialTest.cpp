/*
 * Checks rewards, notices, mail and friend chat as they arrive from the server. Two fixtures split
 * the work: one resets the reward and notice singletons, the other sets the own player id and
 * empties the friend list afterwards. Tests send a message and then look at the managers, the
 * reward panel, the message boxes or the log. Failed mail rewards, notices without a text and chat
 * with strangers each leave a warning behind.
 */
#include "receiver/ReceiverFixture.h"

#include "player/social/ManagerChest.h"
#include "player/social/ManagerFriend.h"
#include "player/social/ManagerMail.h"
#include "player/social/ManagerNotice.h"
#include "player/social/ManagerReward.h"
#include "panels/PanelManager.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Message;

class ReceiverSocialTest : public testing::ReceiverTest {
protected:
    ReceiverSocialTest() { ManagerReward::Instance().ClearRewardAll(); }
    ~ReceiverSocialTest() override
    {
        ManagerReward::Instance().ClearRewardAll();
        ManagerReward::Instance().nLogNum = 0;
        ManagerNotice::Instance().ServerNoticeQueue.clear();
    }
};

TEST_F(ReceiverSocialTest, AGrantToShowAtOnceFillsItsListAndOpensTheRewardScreen)
{
    // The result is unused; the call puts the panel manager in place before the message that opens
    // the reward screen.
    PanelManager::Instance();
    SendFixture("372_gain_reward.hex");
    ManagerReward& rewards = ManagerReward::Instance();
    EXPECT_EQ(rewards.nLogType, 3);
    EXPECT_EQ(rewards.nLogNum, 2);
    // The list is looked up by the same 3 that nLogType holds, and its two rewards match nLogNum.
    EXPECT_EQ(rewards.GetRewardList(3).size(), 2u);
    EXPECT_EQ(ManagerChest::Instance().NewChestType, 2);
    EXPECT_TRUE(PanelManager::Instance()->PanelState("Panel_reward"));
}

TEST_F(ReceiverSocialTest, ACountCutShortAddsNoRewardOfItsOwn)
{
    PanelManager::Instance();
    // The message ends right after the 2, with nothing behind it. What was read so far must
    // neither add entries nor open the panel.
    Send(Message(372).i32(3).i32(0).i32(0).i32(0).i32(0).u8(1).i32(2));
    EXPECT_EQ(ManagerReward::Instance().nLogNum, 0);
    EXPECT_TRUE(ManagerReward::Instance().GetRewardList(3).empty());
    EXPECT_FALSE(PanelManager::Instance()->PanelState("Panel_reward"));
}

TEST_F(ReceiverSocialTest, ATextNoticeIsQueuedAndAMailStored)
{
    SendFixture("034_server_notice.hex");
    ASSERT_FALSE(ManagerNotice::Instance().ServerNoticeQueue.empty());
    EXPECT_EQ(ManagerNotice::Instance().ServerNoticeQueue.back(), "Maintenance at 3");

    SendFixture("097_mail.hex");
    const auto mail = ManagerMail::Instance().GetItem(7);
    ASSERT_NE(mail, nullptr);
}

TEST_F(ReceiverSocialTest, ARunOfFailedMailRewardsIsOneBoxAndEachIsLogged)
{
    testing_support::LogCapture log;
    // Update data (message 1) key 99 for the own object, 40 times.
    for (int i = 0; i < 40; ++i) Send(Message(1).u32(0).u8(1).u8(99).i32(5));
    // While a box is open, further failures don't add one, but each still writes its warning,
    // giving 1 box and 40 lines.
    ASSERT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 40u);
    // Once the player has closed it, the next failure has a box of its own.
    global->boxes[0]->Answer(MsgboxAck::Close);
    Send(Message(1).u32(0).u8(1).u8(99).i32(5));
    ASSERT_EQ(global->boxes.size(), 2u);
    global->boxes[1]->Answer(MsgboxAck::Close);
}

TEST_F(ReceiverSocialTest, ANoticeBoxWithoutItsTextShowsTheNumberAndIsLogged)
{
    testing_support::LogCapture log;
    SendFixture("034_server_notice_unknown.hex");
    ASSERT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(global->boxes[0]->title, "error code [60000]");
    const auto warnings = log.Lines(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("60000"), std::string::npos);
}

} // namespace
} // namespace game

namespace game {
namespace {

class ReceiverFriendChatTest : public testing::ReceiverTest {
protected:
    // The id must be set first, as the receiver tells an own line from a friend's by comparing the
    // sender with 42.
    ReceiverFriendChatTest() { Player().playerID(42); }
    ~ReceiverFriendChatTest() override { ManagerFriend::Instance().Clear(); }
};

TEST_F(ReceiverFriendChatTest, AFriendsLineIsOtherAndTheEchoOfTheOwnLineReadsThePartnerFirst)
{
    ManagerFriend::Instance().AddMyFriendList(77);
    testing::Message fromFriend(8);
    fromFriend.u32(77).u16(2).i64(1700000000).str("hi");
    Send(fromFriend);
    // The plain auto makes a copy, so the list is fetched again after the second line.
    auto log = ManagerFriend::Instance().GetChatList(77);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].content, "hi");
    EXPECT_EQ(log[0].type, Dialouge::DialougeType::Other);

    testing::Message own(8);
    // An echo has the partner's id, 77, between the kind and the time. The sender has to be
    // checked before reading on, or those four bytes would be taken for part of the time.
    own.u32(42).u16(2).u32(77).i64(1700000001).str("hello");
    Send(own);
    log = ManagerFriend::Instance().GetChatList(77);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].content, "hello");
    EXPECT_EQ(log[1].type, Dialouge::DialougeType::Mine);
}

TEST_F(ReceiverFriendChatTest, LinesWithSomeoneWhoIsNotAFriendAreLoggedAndKeptNowhere)
{
    testing_support::LogCapture captured;
    testing::Message stranger(8);
    stranger.u32(78).u16(2).i64(1700000000).str("hi");
    Send(stranger);
    testing::Message ownToStranger(8);
    ownToStranger.u32(42).u16(2).u32(79).i64(1700000001).str("hello");
    Send(ownToStranger);
    EXPECT_TRUE(ManagerFriend::Instance().GetChatList(78).empty());
    EXPECT_TRUE(ManagerFriend::Instance().GetChatList(79).empty());
    EXPECT_TRUE(ManagerFriend::Instance().GetChatList(42).empty());
    const auto warnings = captured.Lines(engine::LogType::Warning);
    // Both warnings name the sender, so the own line to 79 is logged under 42, not 79.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("sender 78"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("sender 42"), std::string::npos) << warnings[1];
}

} // namespace
} // namespace game
