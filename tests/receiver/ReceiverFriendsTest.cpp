// Friends, recommendations, the top-rank list, profiles and the lobby's
// matching rates as their messages fill them.
#include "receiver/ReceiverFixture.h"

#include "player/social/ManagerFriend.h"
#include "player/social/ManagerRank.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/VyrGlobal.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Message;

// The plugin's lists and the managers outlive a single test, so they are cleared on both sides of
// each one. The second clearing runs before the base destructor, while receiver and engine still
// exist.
class ReceiverFriendsTest : public testing::ReceiverTest {
protected:
    ReceiverFriendsTest() { Clear(); }
    ~ReceiverFriendsTest() override { Clear(); }
    static void Clear()
    {
        QXOrvoGamePlugin::ownerUserKey.clear();
        QXOrvoGamePlugin::gameFriendsUserKeyList.clear();
        // Each call takes one queued fetch and gives an empty optional when none is left. A fetch
        // left over from another test would upset the checks that count them.
        while (QXOrvoGamePlugin::TakeProfileFetch()) {
        }
        ManagerFriend::Instance().Clear();
        ManagerFriend::Instance().ReCommendList.clear();
        ManagerFriend::Instance().FriendListDirty = false;
        ManagerRank::Instance().TopRank1v1list.clear();
        ManagerRank::Instance().InfoType = ManagerRank::PlayerInfoType::Rank;
    }
    static ManagerFriend& Friends() { return ManagerFriend::Instance(); }
};

TEST_F(ReceiverFriendsTest, FriendRecordsMoveToTheListOfTheirRelation)
{
    // The lists are filled beforehand so that the message has something to move and remove. Player
    // 6 is in two lists, which shows that a removal touches one and not the other.
    Friends().AddInvitefriendList(5); // a fan who is now a friend
    Friends().AddInvitefriendList(6); // a fan who is removed
    Friends().AddReCommendList(6);
    // Opened before the message is sent, since the dirty marks checked at the end depend on the
    // friend screen being shown.
    PanelBase* screen = testing::OpenPanel("Panel_friend");
    SendFixture("083_friend.hex");

    ASSERT_EQ(Friends().FriendList.size(), 1u);
    const SinglePlayer& ann = *Friends().FriendList[0];
    EXPECT_EQ(ann.dwPlayerID, 5u);
    EXPECT_EQ(ann.szName, "Ann");
    EXPECT_EQ(ann.GuildName, "Owls");
    EXPECT_EQ(ann.nHeroID, 10003);
    EXPECT_EQ(ann.nWeapon, 1201);
    EXPECT_EQ(ann.nMapSvrID, 1);
    EXPECT_EQ(ann.nMapID, 3);
    EXPECT_EQ(ann.MasterCount, 2);
    EXPECT_TRUE(ann.bWeaponCanUse);
    EXPECT_TRUE(Friends().InvitefriendList.empty()) << "5 moved to the friends, 6 was removed";
    EXPECT_EQ(Friends().GetMyFriendData(8), nullptr);
    EXPECT_EQ(Friends().GetReCommendData(8), nullptr) << "relation 0 fills a record that no list keeps";
    EXPECT_NE(Friends().GetReCommendData(6), nullptr) << "a removal leaves the recommended list alone";
    EXPECT_TRUE(Friends().FriendListDirty);
    EXPECT_TRUE(screen->IsDirty());
}

// One friend record of message 83 with its relation and social id.
Message& FriendRecord(Message& message, std::uint32_t id, std::int32_t relation, const std::string& socialUID)
{
    // The fields carry no tags, so their order and widths must match what the handler reads; one
    // left out shifts all that follow. The byte after the id is 0 for a full record, while a
    // removal has 1 there and ends. Relation 2 files the player as a friend and 1 as a fan. Names
    // come from the id: 5 gives "P5".
    return message.u32(id).u8(0).i32(relation).u32(0).u32(0).u8(0).u32(0).str("P" + std::to_string(id)).str("")
        .u32(0).u32(0).u8(0).u32(0).u32(0).i32(0).str(socialUID);
}

// Leaves out the players paired with the keys, so a test can compare the keys and their order
// alone.
std::vector<std::string> Keys(const QXOrvoGamePlugin::ProfileFetch& fetch)
{
    std::vector<std::string> keys;
    for (const auto& entry : fetch) keys.push_back(entry.first);
    return keys;
}

TEST_F(ReceiverFriendsTest, TheFriendListsPlatformUsersAreQueuedForOneProfileFetch)
{
    Message friends(83);
    // The count must equal the number of records appended below.
    friends.records(6);
    FriendRecord(friends, 5, 2, "k5@orvo");      // a game friend
    FriendRecord(friends, 8, 0, "k5@orvo");      // the same key again: the first player wins
    FriendRecord(friends, 9, 2, "stranger@orvo"); // not among the game friends
    FriendRecord(friends, 10, 2, "me");           // no platform suffix
    FriendRecord(friends, 11, 1, "me@orvo");      // the owner, as a fan
    FriendRecord(friends, 12, 2, "@orvo");        // an empty key

    Send(friends);
    EXPECT_FALSE(QXOrvoGamePlugin::TakeProfileFetch()) << "nothing is fetched before the owner has a key";

    QXOrvoGamePlugin::ownerUserKey = "me";
    // "k7" is a game friend with no record in the message, so it must not turn up in the fetch.
    QXOrvoGamePlugin::gameFriendsUserKeyList = {"k5", "k7"};
    Send(friends);
    std::optional<QXOrvoGamePlugin::ProfileFetch> fetch = QXOrvoGamePlugin::TakeProfileFetch();
    ASSERT_TRUE(fetch);
    // Six records come down to two keys. 8 repeats the key of 5, 9 is no game friend, 10 lacks the
    // suffix and 12 has nothing before it. The owner's "me" counts although it is not in the game
    // friends list.
    EXPECT_THAT(Keys(*fetch), ::testing::ElementsAre("k5", "me"));
    EXPECT_FALSE(QXOrvoGamePlugin::TakeProfileFetch()) << "one message, one fetch";

    // Answers are matched by key: "k7" was never asked for, and "me" was asked for but gets no
    // answer.
    QXOrvoGamePlugin::FillProfiles(*fetch, {{"k5", "Kay", "https://pic/k5", "line"},
                                            {"k7", "Other", "https://pic/k7", "line"}});
    const auto five = Friends().GetMyFriendData(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->szSocialName, "Kay");
    // The picture is stored with "/small" added to the address that was answered.
    EXPECT_EQ(five->szSocialPicture, "https://pic/k5/small");
    EXPECT_EQ(five->szSocialProviderKey, "line");
    EXPECT_EQ(Friends().GetInvitefriendData(11)->szSocialName, "") << "no profile answered for the owner";
    EXPECT_EQ(Friends().GetMyFriendData(9)->szSocialName, "");

    // Two answers queue two fetches, taken in order.
    Send(Message(83).records(1).u32(5).u8(1));
    // Player 5 was just removed and comes back with this list. Of the four messages in this part,
    // the removal and the empty list queue nothing, so exactly two fetches are left to take.
    Send(friends);
    Send(Message(83).records(0));
    Send(friends);
    ASSERT_TRUE(QXOrvoGamePlugin::TakeProfileFetch());
    ASSERT_TRUE(QXOrvoGamePlugin::TakeProfileFetch());
    EXPECT_FALSE(QXOrvoGamePlugin::TakeProfileFetch()) << "a list without platform users queues nothing";
}

TEST_F(ReceiverFriendsTest, AFetchAnsweredAfterItsPlayerIsGoneFillsNothing)
{
    QXOrvoGamePlugin::ownerUserKey = "me";
    QXOrvoGamePlugin::gameFriendsUserKeyList = {"k5"};
    Message friends(83);
    // records() returns the same message, so the record is appended to friends itself and not to a
    // copy.
    FriendRecord(friends.records(1), 5, 2, "k5@orvo");
    Send(friends);
    // Taken before the removal, so the fetch still names player 5 when the record has left the
    // list.
    const std::optional<QXOrvoGamePlugin::ProfileFetch> fetch = QXOrvoGamePlugin::TakeProfileFetch();
    ASSERT_TRUE(fetch);
    Send(Message(83).records(1).u32(5).u8(1));
    EXPECT_EQ(Friends().GetMyFriendData(5), nullptr);
    // FillProfiles has to cope with a player who is gone; the test passes when the call returns.
    QXOrvoGamePlugin::FillProfiles(*fetch, {{"k5", "Kay", "https://pic/k5", "line"}});
}

TEST_F(ReceiverFriendsTest, TheTopRankListsPlatformUsersAreQueuedForAProfileFetch)
{
    QXOrvoGamePlugin::ownerUserKey = "me";
    QXOrvoGamePlugin::gameFriendsUserKeyList = {"uid22"};
    // An old entry that the message must replace, so that index 0 below is the player just sent.
    ManagerRank::Instance().TopRank1v1list.push_back(std::make_shared<SinglePlayer>());
    SendFixture("301_rank_range.hex");
    EXPECT_FALSE(QXOrvoGamePlugin::TakeProfileFetch()) << "\"uid22\" has no platform suffix";

    // Type 1, count 1, then the record: position, player id, name and so on. The social id is the
    // last string but one.
    Send(Message(301).u8(1).u8(1).i32(0).u32(23).str("").u32(0).u8(0).i32(0).i32(0).i32(0).i32(0).str("uid22@orvo")
             .str(""));
    std::optional<QXOrvoGamePlugin::ProfileFetch> fetch = QXOrvoGamePlugin::TakeProfileFetch();
    ASSERT_TRUE(fetch);
    EXPECT_THAT(Keys(*fetch), ::testing::ElementsAre("uid22"));
    QXOrvoGamePlugin::FillProfiles(*fetch, {{"uid22", "Top", "https://pic/22", "line"}});
    EXPECT_EQ(ManagerRank::Instance().TopRank1v1list[0]->szSocialName, "Top");
}

TEST_F(ReceiverFriendsTest, ARecommendationIsAddedAndOnlyByte1MakesTheWeaponRentable)
{
    SendFixture("084_recommend.hex");
    // A shared pointer copy, asserted before its fields are read.
    const auto record = Friends().GetReCommendData(9);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->szName, "Cy");
    EXPECT_EQ(record->nHeroID, 10002);
    EXPECT_EQ(record->nWeapon, 1101);
    EXPECT_FALSE(record->bWeaponCanUse);
    EXPECT_FALSE(Friends().FriendListDirty) << "the friend screen is not shown";
}

TEST_F(ReceiverFriendsTest, TheTopRankListIsReplacedAndCountsFromOne)
{
    // With this entry already there, a size of 2 after the message proves replacement; appending
    // would give 3.
    ManagerRank::Instance().TopRank1v1list.push_back(std::make_shared<SinglePlayer>());
    PanelBase* info = testing::OpenPanel("Panel_Playerinfo");
    SendFixture("301_rank_range.hex");
    const auto& list = ManagerRank::Instance().TopRank1v1list;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->dwPlayerID, 21u);
    EXPECT_EQ(list[0]->nRankNum, 1);
    EXPECT_EQ(list[0]->GuildName, "Owls");
    EXPECT_EQ(list[1]->nRankNum, 2);
    EXPECT_EQ(list[1]->szSocialUID, "uid22");
    EXPECT_TRUE(info->IsDirty());

    // A position with no next number is dropped; the others stand.
    Send(Message(301).u8(1).u8(2).i32(0x7FFFFFFF).u32(23).str("").u32(0).u8(0).i32(0).i32(0).i32(0).i32(0).str("").str("")
             .i32(4).u32(24).str("").u32(0).u8(0).i32(0).i32(0).i32(0).i32(0).str("").str(""));
    // Ranks are the sent position plus one, so 4 becomes 5, while 0x7FFFFFFF has no successor in
    // 32 bits. The dropped record must still be read to its end, or player 24 would be read from
    // the wrong offset.
    ASSERT_EQ(ManagerRank::Instance().TopRank1v1list.size(), 1u);
    EXPECT_EQ(ManagerRank::Instance().TopRank1v1list[0]->nRankNum, 5);

    Send(Message(301).u8(1).u8(0));
    EXPECT_TRUE(ManagerRank::Instance().TopRank1v1list.empty()) << "count 0 empties the list";
    // No records follow the count of 5, so a handler that read a list for this type would run past
    // the end of the message.
    Send(Message(301).u8(2).u8(5));
    EXPECT_TRUE(ManagerRank::Instance().TopRank1v1list.empty()) << "another type reads no list";
}

TEST_F(ReceiverFriendsTest, AProfileFillsTheAskingListsRecordOnceAndReplacesItsTopHeroes)
{
    // The profile goes to the list that InfoType names, and the player must already be in it. Both
    // are set up before the answer arrives.
    Friends().AddMyFriendList(6);
    ManagerRank::Instance().InfoType = ManagerRank::PlayerInfoType::Friend;
    SendFixture("384_player_info.hex");
    SendFixture("384_player_info.hex");
    const SinglePlayer& profile = *Friends().GetMyFriendData(6);
    EXPECT_TRUE(profile.fullData);
    EXPECT_EQ(profile.FreeWin, 3);
    EXPECT_EQ(profile.RankKillMinion, 9);
    EXPECT_EQ(profile.nRankPast, 11);
    EXPECT_EQ(profile.HeroFreeRank, 12);
    // Two answers of two heroes each would give four entries if they were appended.
    EXPECT_EQ(profile.TopHeroList, (std::vector<SinglePlayer::TopHero>{{10001, 10}, {10004, 1}}))
        << "the second answer replaces the list rather than appending to it";

    // Another player's profile, or the list asked for without the player: unread.
    ManagerRank::Instance().InfoType = ManagerRank::PlayerInfoType::Invite;
    // Player 6 is only in the friend list, so with InfoType at Invite no record is found and the 3
    // stays. The message stops after two numbers, since the rest is not needed.
    Send(Message(384).u32(6).u32(99));
    EXPECT_EQ(Friends().GetMyFriendData(6)->FreeWin, 3);
}

TEST_F(ReceiverFriendsTest, MatchingRatesAreKeptAsSentZeroAndNegativesToo)
{
    PanelBase* lobby = testing::OpenPanel("Panel_lobby");
    // Set to something other than the expected 0, so the check proves that a zero is written
    // rather than ignored.
    VyrGlobal::Instance().RankNum = 9;
    SendFixture("484_online_data.hex");
    EXPECT_EQ(VyrGlobal::Instance().RankNum, 0);
    // A negative value must come through with its sign, neither clamped to 0 nor read as unsigned.
    EXPECT_EQ(VyrGlobal::Instance().Rank2Num, -5);
    EXPECT_TRUE(lobby->IsDirty());
}

} // namespace
} // namespace game
