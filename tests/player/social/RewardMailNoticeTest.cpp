// The reward log, the mailbox with its title templates and the scrolling
// notices.
#include "player/social/SocialFixture.h"

#include "design/MailRewardDataPacket.h"
#include "design/NoticeDataPacket.h"
#include "design/RunesDataPacket.h"
#include "design/WeaponDataPacket.h"
#include "engine/ui/TextMarkup.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/social/ManagerMail.h"
#include "player/social/ManagerNotice.h"
#include "player/social/ManagerReward.h"
#include "player/social/SocialApply.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The reward manager lives for the whole process and the shared Reset does not touch it, so this
// fixture empties it on both sides of a test.
class RewardTest : public SocialTest {
protected:
    RewardTest() { ManagerReward::Instance().ClearRewardAll(); }
    ~RewardTest() override { ManagerReward::Instance().ClearRewardAll(); }
};

// Storing a grant and the returned flag are separate matters. A grant is filed under its log type
// either way; true comes back when it is to be opened at once and also holds at least one reward.
TEST_F(RewardTest, AGrantStoresItsHeaderAndItsRewardsUnderItsLogType)
{
    PlayerApply::RewardGrant grant;
    grant.logType = ManagerReward::TOTAL_REWARD_STAGE;
    grant.orgLevel = 4;
    grant.openAtOnce = 1;
    // The sixth number of an entry is the one read back below as RewardReCount, 20 for the second
    // reward.
    grant.rewards = {{7, 0, 100, 0, 0, 0}, {3, 1001, 1, 5, 0, 20}};
    EXPECT_TRUE(PlayerApply::GainReward(grant));
    ManagerReward& rewards = ManagerReward::Instance();
    EXPECT_EQ(rewards.nOrgLv, 4);
    EXPECT_EQ(rewards.nLogNum, 2);
    ASSERT_EQ(rewards.GetRewardCount(ManagerReward::TOTAL_REWARD_STAGE), 2);
    EXPECT_EQ(rewards.GetRewardList(ManagerReward::TOTAL_REWARD_STAGE)[1].RewardReCount, 20);

    grant.logType = ManagerReward::TOTAL_REWARD_SHOP;
    grant.openAtOnce = 0;
    EXPECT_FALSE(PlayerApply::GainReward(grant)) << "not at once";
    grant.openAtOnce = 1;
    grant.rewards.clear();
    EXPECT_FALSE(PlayerApply::GainReward(grant)) << "nothing to show";
    // Two stage rewards, two shop rewards from the grant that returned false, and none from the
    // empty grant: 2 + 2 + 0 = 4.
    EXPECT_EQ(rewards.GetRewardListAll().size(), 4u);

    // The clear takes the header along with the lists, so nOrgLv falls from 4 back to 0.
    rewards.ClearRewardAll();
    EXPECT_EQ(rewards.GetRewardListAll().size(), 0u);
    EXPECT_EQ(rewards.nOrgLv, 0);
}

TEST_F(RewardTest, AListNeverAddedToIsEmptyAndStoresNothing)
{
    ManagerReward& rewards = ManagerReward::Instance();
    EXPECT_EQ(rewards.GetRewardCount(6), 0);
    // With auto the list is a value of its own, so the push below cannot reach the manager. The
    // second count also shows that asking for an unknown type leaves no entry behind.
    auto list = rewards.GetRewardList(6);
    list.push_back(SingleReward{});
    EXPECT_EQ(rewards.GetRewardCount(6), 0);
}

// Installs one title row with a single placeholder (12) and one with two (2), and empties the
// mailbox, which the shared Reset leaves alone.
class MailTest : public SocialTest {
protected:
    MailTest()
    {
        MailRewardDataGameData row;
        row.id = 12;
        row.title = testing_support::HeldText("from: {0}");
        MailRewardDataGameData two = row;
        two.id = 2;
        two.title = testing_support::HeldText("two {0}{1}");
        Install<MailRewardDataPacket>({row, two});
        ManagerMail::Instance().Clear();
    }
    ~MailTest() override { ManagerMail::Instance().Clear(); }

    // Runs a title through SingleMail alone, without the mailbox. The default sender 0 matches
    // neither installed row, so the title decides the result unless a test passes a sender.
    static std::string Title(std::string title, std::uint32_t from = 0)
    {
        SingleMail mail;
        mail.Title = std::move(title);
        mail.From = from;
        return mail.GetTitle();
    }
};

// The id picks the row and argN fills {N} by its number, not by its place in the JSON: arg1 "x"
// written before arg0 "y" still gives "yx". A missing argument leaves its placeholder empty
// instead of showing it.
TEST_F(MailTest, ATemplateTitleFillsTheRowsPlaceholders)
{
    EXPECT_EQ(Title(R"({"id":"12","arg0":"abc"})"), "from: abc");
    EXPECT_EQ(Title(R"({"id":"12"})"), "from: ");
    EXPECT_EQ(Title(R"({"id":"2","arg1":"x","arg0":"y"})"), "two yx");
    EXPECT_EQ(Title(R"({"id":"12","arg0":5})"), "from: ") << "a member that is no text counts as missing";
}

TEST_F(MailTest, TitlesThatAreNoTemplateShowAsTheyAre)
{
    // In order: a missing closing brace, a nested object as argument, an id one above the largest
    // 32-bit signed number, an id without a row, an array instead of an object, an id with a
    // letter behind its digits, and plain text that merely contains the quoted word. In each case
    // the raw title has to come back unchanged.
    for (const std::string& title :
         {std::string(R"({"id":"12","arg0":"abc")"), std::string(R"({"id":"12","arg0":{"x":"y"}})"),
          std::string(R"({"id":"2147483648","arg0":"a"})"), std::string(R"({"id":"13"})"),
          std::string(R"(["id"])"), std::string(R"({"id":"12x"})"), std::string("plain \"id\" text")}) {
        EXPECT_EQ(Title(title), title) << title;
    }
    EXPECT_EQ(Title("welcome"), "welcome");
    EXPECT_EQ(Title(""), "");
    // The sender takes over here: 12 names a row, so its template replaces the plain title, and
    // with no arguments to fill in only "from: " is left.
    EXPECT_EQ(Title("welcome", 12), "from: ") << "a plain title whose sender names a row";
}

// The mail number is the key of the message. Mail 1 sent again changes the stored record and keeps
// the count at 2, and mail 2 stays although the second message does not mention it.
TEST_F(MailTest, TheMailMessageUpdatesKnownMailsAndAppendsNewOnes)
{
    PlayerApply::MailEntry first;
    first.mailNo = 1;
    first.title = "one";
    // Zero seconds gives a countdown that has already ended, while the 600 of the second mail is
    // still running when checked.
    first.deadSeconds = 0;
    PlayerApply::MailEntry second = first;
    second.mailNo = 2;
    second.deadSeconds = 600;
    PlayerApply::Mails(std::vector{first, second});
    first.title = "one again";
    PlayerApply::Mails(std::vector{first});
    ManagerMail& mails = ManagerMail::Instance();
    // Stops the test here on a wrong count, because the lines below dereference what GetItem
    // returns and an unknown number gives null.
    ASSERT_EQ(mails.GetCount(), 2);
    EXPECT_EQ(mails.GetItem(1)->Title, "one again");
    EXPECT_TRUE(mails.GetItem(1)->timecost.IsEnd()) << "no expiry";
    EXPECT_FALSE(mails.GetItem(2)->timecost.IsEnd());
    EXPECT_EQ(mails.GetItem(3), nullptr);
    EXPECT_EQ(mails.GetItem(1)->GetDate(), "");
    EXPECT_TRUE(mails.RemoveItem(mails.GetItem(1)));
    EXPECT_EQ(mails.GetCount(), 1);
}

TEST_F(MailTest, MailsAreFoundByNumberAndARemovedOneLeavesTheNextOfItsNumber)
{
    ManagerMail& mails = ManagerMail::Instance();
    std::vector<PlayerApply::MailEntry> entries(20000);
    // Numbers run from 1 to 20000, so 20000 is the last one found and 20001 the first one missing.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].mailNo = static_cast<std::uint32_t>(i + 1);
    PlayerApply::Mails(entries);
    ASSERT_EQ(mails.GetCount(), 20000);
    EXPECT_EQ(mails.GetItem(20000)->MailNo, 20000);
    EXPECT_EQ(mails.GetItem(20001), nullptr);
    // Two mails of one number: the first is found until it goes.
    auto twin = std::make_shared<SingleMail>();
    twin->MailNo = 5;
    // AddItem takes a second mail of a number already present, unlike the mail message, which
    // would update the stored one.
    mails.AddItem(twin);
    const auto first = mails.GetItem(5);
    ASSERT_NE(first, twin);
    // Removal goes by the record and not by its number, so the twin stays and number 5 must now
    // lead to it.
    mails.RemoveItem(first);
    EXPECT_EQ(mails.GetItem(5), twin);
    mails.Clear();
    EXPECT_EQ(mails.GetItem(5), nullptr);
}

// Gives the notice manager its texts and empty queues. Row 2 is the sentence for a weapon, row 3
// the one for a rune, with the friend's name as {0} and the item's as {1}; row 4 is a server
// notice.
class NoticeTest : public SocialTest {
protected:
    NoticeTest()
    {
        Install<UiStringDataPacket>({Text(PanelUiDefine::NOTICE_TYPE_PLAYER, 2, "{0} got {1}"),
                                     Text(PanelUiDefine::NOTICE_TYPE_PLAYER, 3, "{0} found {1}"),
                                     Text(PanelUiDefine::NOTICE_TYPE_SERVER, 4, "maintenance")});
        Notices().ServerNoticeQueue.clear();
        Notices().PlayerNoticeQueue.clear();
    }
    ~NoticeTest() override
    {
        // The table has to go before the Reload. The base class clears its tables only after this
        // destructor, so a Reload without this line would read the test's rows again and keep them
        // for the next test.
        NoticeDataPacket::ClearInstance();
        Notices().Reload();
        Notices().ServerNoticeQueue.clear();
        Notices().PlayerNoticeQueue.clear();
    }
    static ManagerNotice& Notices() { return ManagerNotice::Instance(); }
    // Each row is id, text, start time and frequency, both times in seconds. The manager keeps its
    // own list, so the Reload after the install is what brings the rows in.
    void LoadNotices(std::vector<std::tuple<int, std::string, int, int>> rows)
    {
        std::vector<NoticeGameData> table;
        for (auto& [id, text, start, freq] : rows) {
            NoticeGameData row;
            row.id = id;
            row.text = testing_support::HeldText(text);
            row.StartTime = start;
            row.Frequency = freq;
            table.push_back(row);
        }
        Install<NoticeDataPacket>(table);
        Notices().Reload();
    }
    // Takes the next notice due, or nullopt when there is none to show now.
    std::optional<std::string> Next() { return Notices().GetNextNotice(); }
};

TEST_F(NoticeTest, ServerNoticesComeFirstThenFriendNoticesEvenInTheQuietTime)
{
    LoadNotices({{1, "tip", 0, 300}});
    // Showing the tip starts the quiet time in which the rest of the test runs.
    EXPECT_EQ(Next(), "tip");
    ManagerFriend::Instance().AddMyFriendList(5)->szName = "Bo";
    WeaponGameData sword;
    sword.id = 1001;
    sword.Name = testing_support::HeldText("Sword");
    Install<WeaponDataPacket>({sword});
    ManagerWeapon::Instance().Reload();
    // Queued ahead of the server notice on purpose: the server's text must still come out first.
    PlayerApply::FriendNotice(5, ManagerNotice::NOTICE_TYPE_UNIQUE_WEAPON, 1001);
    PlayerApply::ServerNoticeString(4);
    EXPECT_EQ(Next(), "maintenance");
    EXPECT_EQ(Next(), "Bo got Sword");
    EXPECT_EQ(Next(), std::nullopt) << "the quiet time holds the frequency notice";
}

// The 60 s gap holds between different notices too. At 59 s the second one is refused, at 60.5 s
// it is shown, although it was due from the start.
TEST_F(NoticeTest, TwoFrequencyNoticesTakeTurnsSixtySecondsApart)
{
    LoadNotices({{1, "first", 0, 300}, {2, "second", 0, 300}});
    EXPECT_EQ(Next(), "first");
    Run(59.0);
    EXPECT_EQ(Next(), std::nullopt);
    Run(1.5);
    EXPECT_EQ(Next(), "second");
    // From here every minute one of the two is tried; the first is due only
    // 300 s after its showing.
    std::vector<double> shownFirstAt;
    // The counter trails the real time by half a second, since 60.5 s have passed before the first
    // step. Should the turn at 300 s belong to the other notice, the first follows a minute later,
    // near 360 s, which the upper bound of 362 allows for.
    for (int second = 61; second <= 400; ++second) {
        Run(1.0);
        if (auto text = Next(); text == std::optional<std::string>("first"))
            shownFirstAt.push_back(second);
    }
    ASSERT_FALSE(shownFirstAt.empty());
    EXPECT_GE(shownFirstAt.front(), 300.0);
    EXPECT_LE(shownFirstAt.front(), 362.0);
}

TEST_F(NoticeTest, AFrequencyOfZeroShowsOnceAndALaterStartWaits)
{
    // Three kinds of row: frequency 0 is shown a single time, an empty text is left out on
    // loading, and a start of 120 s keeps a notice back until then.
    LoadNotices({{1, "once", 0, 0}, {3, "", 0, 10}, {4, "later", 120, 500}});
    EXPECT_EQ(Notices()._itemList.size(), 2u) << "an empty text is no notice";
    EXPECT_EQ(Next(), "once");
    Run(61.0);
    EXPECT_EQ(Next(), std::nullopt) << "later waits for 120 s";
    EXPECT_EQ(Notices().FreqNoticeQueue.front().text, "later") << "and went to the back";
    // Now 122 s have passed, just beyond the start time of 120 s.
    Run(61.0);
    EXPECT_EQ(Next(), "later");
    Run(61.0);
    EXPECT_EQ(Next(), std::nullopt) << "once is gone for good";
    // The one left is "later", which stays queued for its next showing 500 s on, whereas a notice
    // with frequency 0 leaves the queue once shown.
    EXPECT_EQ(Notices().FreqNoticeQueue.size(), 1u);
}

// A notice is dropped when the sender is not in the friend list or the item is unknown. A name
// that looks like colour markup must survive as plain characters.
TEST_F(NoticeTest, AFriendNoticeNeedsTheFriendAndTheItemAndShowsTheNameAsTyped)
{
    RunesGameData rune;
    rune.id = 301;
    rune.Name = testing_support::HeldText("Ember");
    Install<RunesDataPacket>({rune});
    ManagerRune::Instance().Reload();
    PlayerApply::FriendNotice(6, ManagerNotice::NOTICE_TYPE_UNIQUE_RUNE, 301);
    EXPECT_TRUE(Notices().PlayerNoticeQueue.empty()) << "6 is no friend";

    ManagerFriend::Instance().AddMyFriendList(6)->szName = "[FF0000]x";
    PlayerApply::FriendNotice(6, ManagerNotice::NOTICE_TYPE_UNIQUE_RUNE, 999);
    EXPECT_TRUE(Notices().PlayerNoticeQueue.empty()) << "no such rune";
    PlayerApply::FriendNotice(6, ManagerNotice::NOTICE_TYPE_UNIQUE_RUNE, 301);
    ASSERT_EQ(Notices().PlayerNoticeQueue.size(), 1u);
    // Strip removes markup, so the bracketed part of the name is still there afterwards only if it
    // was queued in a form that does not count as markup.
    EXPECT_EQ(engine::TextMarkup::Strip(Notices().PlayerNoticeQueue.front()), "[FF0000]x found Ember");
}

} // namespace
} // namespace game::testing
