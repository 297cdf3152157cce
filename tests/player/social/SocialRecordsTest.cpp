// Other players' records, the rank lists and the friend lists as the
// server's messages fill them.
#include "player/social/SocialFixture.h"

#include "player/profile/PlayerGlobal.h"
#include "player/social/SocialApply.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace game::testing {
namespace {

using Relation = std::int32_t;
constexpr Relation Friend = SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND;
constexpr Relation Fan = SinglePlayerBase::FRIEND_RELATION_TYPE_FANS;

class SocialRecordsTest : public SocialTest {
protected:
    // Builds an entry named after its id, such as "p3". A nonzero map server marks the player as
    // connected, 0 as offline.
    static PlayerApply::FriendEntry Entry(std::uint32_t id, Relation relation, std::uint8_t mapServer = 0)
    {
        PlayerApply::FriendEntry entry;
        entry.playerID = id;
        entry.relation = relation;
        entry.mapServer = mapServer;
        entry.name = "p" + std::to_string(id);
        return entry;
    }
    // Reduces a list to its ids in list order, so that comparing the result checks the sorting as
    // well as the members.
    static std::vector<std::uint32_t> Ids(const std::vector<std::shared_ptr<SinglePlayer>>& list)
    {
        std::vector<std::uint32_t> ids;
        for (const auto& player : list)
            ids.push_back(player->dwPlayerID);
        return ids;
    }
};

// The last digit is the level: 9, 15 and 105 give 9, 5 and 5. The value 15 is super but not
// yearly, while 105 is both, although its tens digit is 0.
TEST_F(SocialRecordsTest, TheVipValueGivesLevelSuperAndYearly)
{
    struct Case {
        int value, level;
        bool super, yearly;
    };
    for (const Case& c : {Case{0, 0, false, false}, Case{9, 9, false, false}, Case{15, 5, true, false},
                          Case{105, 5, true, true}}) {
        SinglePlayerBase player;
        player.nWyVip(c.value);
        EXPECT_EQ(player.nWyVipLevel(), c.level) << c.value;
        EXPECT_EQ(player.isSuperWyVip(), c.super) << c.value;
        EXPECT_EQ(player.isYearWyVip(), c.yearly) << c.value;
    }
}

// The setter recomputes grade, level and stars on the spot, so callers never set the three
// themselves. Going from 0 to 47 on the same player shows that earlier results are replaced: 47
// gives grade 2, level 1 and 3 stars.
TEST_F(SocialRecordsTest, TheRankScoreDerivesGradeLevelAndStarsAtEveryChange)
{
    SinglePlayerBase player;
    player.Rank1v1Score(0);
    EXPECT_EQ(std::tie(player.Rank1v1_rank, player.Rank1v1_level, player.Rank1v1_star), std::make_tuple(0, 0, 0));
    player.Rank1v1Score(47);
    EXPECT_EQ(std::tie(player.Rank1v1_rank, player.Rank1v1_level, player.Rank1v1_star), std::make_tuple(2, 1, 3));
    EXPECT_EQ(player.GetPlayerRankScore(), 47);
}

TEST_F(SocialRecordsTest, OnlyTheTwoRankKindsHaveAList)
{
    ManagerRank& rank = ManagerRank::Instance();
    // Numbers outside 1 and 2 give null, whereas a known kind without entries gives an empty list.
    // A caller has to tell the two apart before dereferencing.
    EXPECT_EQ(rank.GetRankList(0), nullptr);
    EXPECT_EQ(rank.GetRankList(3), nullptr);
    ASSERT_NE(rank.GetRankList(2), nullptr);
    EXPECT_TRUE(rank.GetRankList(2)->empty());
    // Comparing addresses shows that the manager hands out its own list and not a copy, so changes
    // made through the pointer are real ones.
    EXPECT_EQ(rank.GetRankList(1), &rank.TopRank1v1list);
}

TEST_F(SocialRecordsTest, TheTopRankMessageReplacesTheListAndARecordHandedOutOutlivesIt)
{
    PlayerApply::TopRankEntry first;
    // Positions count from 0 and the shown rank from 1, so this entry becomes rank 1.
    first.position = 0;
    first.playerID = 7;
    first.rankScore = 47;
    first.wyVip = 15;
    PlayerApply::TopRank(std::vector{first});
    // A copy of the pointer, not a reference into the list. It shares ownership, which is what
    // keeps the record alive once the next message has replaced the list.
    const std::shared_ptr<SinglePlayer> shown = ManagerRank::Instance().TopRank1v1list.at(0);
    EXPECT_EQ(shown->nRankNum, 1);
    EXPECT_EQ(shown->Rank1v1_rank, 2);
    EXPECT_TRUE(shown->isSuperWyVip());

    PlayerApply::TopRank({});
    EXPECT_TRUE(ManagerRank::Instance().TopRank1v1list.empty());
    EXPECT_EQ(shown->dwPlayerID, 7u) << "a screen's record stays valid";

    // A position with no number after it is dropped, the others kept.
    PlayerApply::TopRankEntry last = first;
    // The rank would be position + 1, which does not fit 32 signed bits for the largest value. The
    // entry is put first in the message to show that dropping it does not stop the one behind it.
    last.position = std::numeric_limits<std::int32_t>::max();
    last.playerID = 8;
    PlayerApply::TopRank(std::vector{last, first});
    ASSERT_EQ(ManagerRank::Instance().TopRank1v1list.size(), 1u);
    EXPECT_EQ(ManagerRank::Instance().TopRank1v1list.at(0)->dwPlayerID, 7u);
}

// InfoType names the one list that is searched for the answer's player. Player 6 is in the fan
// list, so with Friend selected the answer is refused and no record changes, and with Invite
// selected the same answer is taken.
TEST_F(SocialRecordsTest, AProfileAnswerFillsTheRecordOfTheListInfoTypeNames)
{
    ManagerFriend::Instance().AddMyFriendList(5);
    ManagerFriend::Instance().AddInvitefriendList(6);
    PlayerApply::ProfileAnswer answer;
    answer.playerID = 6;
    answer.freeWins = 3;
    answer.seasonHigh = 47;
    answer.topHeroes = {{2, 10}, {4, 1}};

    ManagerRank::Instance().InfoType = ManagerRank::PlayerInfoType::Friend;
    EXPECT_FALSE(PlayerApply::ProfileAnswerWanted(6));
    EXPECT_FALSE(PlayerApply::PlayerProfile(answer)) << "6 is a fan, not a friend";
    EXPECT_FALSE(ManagerFriend::Instance().InvitefriendList[0]->fullData);
    EXPECT_FALSE(ManagerFriend::Instance().FriendList[0]->fullData);

    ManagerRank::Instance().InfoType = ManagerRank::PlayerInfoType::Invite;
    EXPECT_TRUE(PlayerApply::PlayerProfile(answer));
    // The reference stays valid over the second answer because that answer fills the same record
    // and does not put a new one in its place.
    const SinglePlayer& fan = *ManagerFriend::Instance().InvitefriendList[0];
    EXPECT_TRUE(fan.fullData);
    EXPECT_EQ(fan.FreeWin, 3);
    EXPECT_EQ(fan.Rank1v1SeasonHigh, PlayerRank(47));
    EXPECT_EQ(fan.TopHeroList, (std::vector<SinglePlayer::TopHero>{{2, 10}, {4, 1}}));

    // One hero after two: the list must end with a single entry, so an answer that merely appended
    // would fail here.
    answer.topHeroes = {{7, 3}};
    EXPECT_TRUE(PlayerApply::PlayerProfile(answer));
    EXPECT_EQ(fan.TopHeroList, (std::vector<SinglePlayer::TopHero>{{7, 3}})) << "a second answer replaces the list";
}

// The same lookup with the guild selected, where the record comes from the guild's member list.
// The message carries no guild data, only the member.
TEST_F(SocialRecordsTest, AProfileAnswerForAGuildMemberFillsTheMember)
{
    PlayerApply::GuildMemberEntry member;
    member.playerID = 9;
    PlayerApply::GuildData(std::nullopt, std::vector{member});
    ManagerRank::Instance().InfoType = ManagerRank::PlayerInfoType::guild;
    PlayerApply::ProfileAnswer answer;
    answer.playerID = 9;
    answer.rankWins = 4;
    EXPECT_TRUE(PlayerApply::PlayerProfile(answer));
    EXPECT_EQ(ManagerGuild::Instance().MemberList[0]->RankWin, 4);
}

// An entry's relation decides its list, and a player leaves the list they were in before. The last
// argument of the message ends up in FriendListDirty.
TEST_F(SocialRecordsTest, TheFriendMessageMovesPlayersBetweenTheListsByRelation)
{
    ManagerFriend& friends = ManagerFriend::Instance();
    friends.AddReCommendList(3);
    // Player 3 comes last in the message but is the one with a map server, so the friend list
    // reads 3, 2. Becoming a friend also takes 3 off the recommendations.
    PlayerApply::Friends(std::vector{Entry(1, Fan), Entry(2, Friend), Entry(3, Friend, 1)}, false);
    EXPECT_EQ(Ids(friends.FriendList), (std::vector<std::uint32_t>{3, 2})) << "connected friends first";
    EXPECT_EQ(Ids(friends.InvitefriendList), (std::vector<std::uint32_t>{1}));
    EXPECT_TRUE(friends.ReCommendList.empty());
    EXPECT_FALSE(friends.FriendListDirty);

    // The fan becomes a friend; a removal leaves the recommendations alone.
    friends.AddReCommendList(2);
    PlayerApply::FriendEntry removed = Entry(2, 0);
    removed.removed = true;
    PlayerApply::Friends(std::vector{Entry(1, Friend), removed}, true);
    EXPECT_EQ(Ids(friends.FriendList), (std::vector<std::uint32_t>{3, 1}));
    EXPECT_TRUE(friends.InvitefriendList.empty());
    EXPECT_EQ(Ids(friends.ReCommendList), (std::vector<std::uint32_t>{2}));
    EXPECT_TRUE(friends.FriendListDirty);
}

TEST_F(SocialRecordsTest, AddingAListedPlayerReturnsTheRecordUnchanged)
{
    ManagerFriend& friends = ManagerFriend::Instance();
    const auto first = friends.AddMyFriendList(4);
    // A value set by hand between the two calls: had the second add reset or replaced the record,
    // the 3 would be gone.
    first->nRelationType = 3;
    EXPECT_EQ(friends.AddMyFriendList(4), first);
    EXPECT_EQ(first->nRelationType, 3);
    EXPECT_EQ(friends.FriendList.size(), 1u);
}

TEST_F(SocialRecordsTest, AChatLogKeepsItsThirtyNewestLines)
{
    ManagerFriend& friends = ManagerFriend::Instance();
    // One line more than the log holds, so line "1" is pushed out and "2" becomes the oldest.
    for (int i = 1; i <= 31; ++i) {
        Dialouge line;
        line.content = std::to_string(i);
        friends.AddChat(8, line);
    }
    const auto log = friends.GetChatList(8);
    ASSERT_EQ(log.size(), 30u);
    EXPECT_EQ(log.front().content, "2");
    EXPECT_EQ(log.back().content, "31");

    // The list handed out is a copy, so a line pushed to it is lost and player 9 still has no log.
    auto unstored = friends.GetChatList(9);
    unstored.push_back(Dialouge{});
    EXPECT_TRUE(friends.GetChatList(9).empty()) << "only AddChat stores a line";
}

// A log belongs to the other person in the talk. The line from 77 names no receiver and is filed
// under 77 as Other; the line sent by the player's own id 10001 to 5 is filed under 5 as Mine.
// Nothing may end up under the player's own id.
TEST_F(SocialRecordsTest, AFriendsChatLineGoesToThePartnersLog)
{
    PlayerGlobal::Instance()->playerID(10001);
    ManagerFriend::Instance().AddMyFriendList(77);
    ManagerFriend::Instance().AddMyFriendList(5);
    EXPECT_TRUE(PlayerApply::FriendChat(77, std::nullopt, 1767225600, "hi"));
    EXPECT_TRUE(PlayerApply::FriendChat(10001, 5u, 1767225660, "hello"));

    const auto fromOther = ManagerFriend::Instance().GetChatList(77);
    ASSERT_EQ(fromOther.size(), 1u);
    EXPECT_EQ(fromOther[0].type, Dialouge::DialougeType::Other);
    EXPECT_EQ(fromOther[0].content, "hi");
    EXPECT_EQ(std::chrono::system_clock::to_time_t(fromOther[0].dTime), 1767225600);
    const auto mine = ManagerFriend::Instance().GetChatList(5);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].type, Dialouge::DialougeType::Mine);
    EXPECT_TRUE(ManagerFriend::Instance().GetChatList(10001).empty());
}

// The message brings seconds in 64 bits, but a clock that counts nanoseconds in 64 bits reaches
// only about 292 years to either side of 1970. Converting the extreme values without a limit would
// overflow.
TEST_F(SocialRecordsTest, AChatTimeBeyondTheClocksRangeIsPinnedToItsEnd)
{
    PlayerGlobal::Instance()->playerID(10001);
    ManagerFriend::Instance().AddMyFriendList(77);
    const std::int64_t times[] = {std::numeric_limits<std::int64_t>::max(),
                                  std::numeric_limits<std::int64_t>::min(), -1};
    for (const std::int64_t time : times)
        PlayerApply::FriendChat(77, std::nullopt, time, "t");

    const auto log = ManagerFriend::Instance().GetChatList(77);
    ASSERT_EQ(log.size(), 3u);
    const auto sinceEpoch = [&](std::size_t i) { return log[i].dTime.time_since_epoch(); };
    // 290 years of 365 days are about 9.15e18 ns, just below the 64-bit limit of about 9.22e18, so
    // the comparison itself does not overflow either.
    EXPECT_GT(sinceEpoch(0), std::chrono::hours(24 * 365 * 290)) << "pinned near the clock's last second";
    EXPECT_LT(sinceEpoch(1), -std::chrono::hours(24 * 365 * 290)) << "pinned near the clock's first second";
    EXPECT_EQ(sinceEpoch(2), -std::chrono::seconds(1)) << "a time within range is kept as it is";
}

// The cap comes with the player state and not with the friend list, so emptying the lists must
// leave it alone. The pending invite id is reset along with them.
TEST_F(SocialRecordsTest, TheFriendCapOutlivesTheLoginsClear)
{
    PlayerApply::PlayerStateMaxFriend(50);
    ManagerFriend::Instance().AddMyFriendList(1);
    ManagerFriend::Instance().InvitePlayerID = 4;
    ManagerFriend::Instance().Clear();
    EXPECT_EQ(ManagerFriend::Instance().MaxFriendNum, 50);
    EXPECT_TRUE(ManagerFriend::Instance().FriendList.empty());
    EXPECT_EQ(ManagerFriend::Instance().InvitePlayerID, 0);
}

// A weapon counts when its id is not 0 and it can be used. Friend 1 and recommendation 4 qualify;
// friend 2's weapon is not usable and recommendation 3 has none, which makes 2.
TEST_F(SocialRecordsTest, LentWeaponsAreCountedOverFriendsAndRecommendations)
{
    ManagerFriend& friends = ManagerFriend::Instance();
    const auto lend = [](const std::shared_ptr<SinglePlayer>& p, int weapon, bool usable) {
        p->nWeapon = weapon;
        p->bWeaponCanUse = usable;
    };
    lend(friends.AddMyFriendList(1), 100, true);
    lend(friends.AddMyFriendList(2), 100, false);
    lend(friends.AddReCommendList(3), 0, true);
    lend(friends.AddReCommendList(4), 101, true);
    EXPECT_EQ(friends.GetWeaponCount(), 2);
}

// Player 5 has two separate records, one as a friend and one as a guild member, and one message
// must update both. Position 0 is again shown as rank 1.
TEST_F(SocialRecordsTest, ARankPositionReachesTheFriendAndTheGuildMember)
{
    PlayerGlobal::Instance()->playerID(10001);
    ManagerFriend::Instance().AddMyFriendList(5);
    PlayerApply::GuildMemberEntry member;
    member.playerID = 5;
    PlayerApply::GuildData(std::nullopt, std::vector{member});
    PlayerApply::OthersRankPosition(5, 0);
    EXPECT_EQ(ManagerFriend::Instance().FriendList[0]->nRankNum, 1);
    EXPECT_EQ(ManagerGuild::Instance().MemberList[0]->nRankNum, 1);
}

} // namespace
} // namespace game::testing
