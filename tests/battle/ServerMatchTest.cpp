// The match of a battle with the game server: what its fight type makes of
// it, what its replay records, and what the report reads of it.

#include "BattleReportFixture.h"
#include "ServerMatchFixture.h"
#include "rules/board/DesignRows.h"
#include "battle/BattleReport.h"
#include "battle/GameGlobal.h"
#include "battle/BattleAnalytics.h"
#include "battle/ManagerReplay.h"
#include "battle/NetBattleReportServices.h"
#include "battle/ReplayBattleSetup.h"
#include "battle/ServerBattleLauncher.h"
#include "design/StageDataPacket.h"
#include "net/NetManager.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// These battles report to no analytics service.
class UnheardAnalytics final : public BattleAnalytics {
public:
    void TrackCustomizedEvent(const std::string&, const std::string&) override {}
    void OnPlayerWinRankMode() override {}
};

// Builds one entry of the player list. Id 0 is the computer and gets that name, while id 7 becomes
// "player7". SkinIndex gets a 1 for each hero, so both lists have the same length, and without
// heroes both are empty.
MatchPlayerView Player(std::uint32_t id, int team, std::vector<int> heroes)
{
    MatchPlayerView player;
    player.PlayerID = id;
    player.PlayerName = id == 0 ? "computer" : "player" + std::to_string(id);
    player.TeamID = team;
    player.HeroID = heroes;
    player.SkinIndex = std::vector<int>(heroes.size(), 1);
    return player;
}

// Each row of the table holds a fight type and the eight answers expected for it. Five are asked
// of FightTypes directly; rank, view and friend weapon are asked of the match, which is why the
// loop also sets match.fightType.
TEST(FightTypesTest, TheFightTypeDecidesWhatKindOfBattleItIs)
{
    // The flags are not opposites of each other: types 15 and 0 are neither single nor multi, and
    // types 1 and 18 are pvp without being ranked.
    struct Case {
        int fightType;
        bool single, multi, pvp, rank, view, tutorial, heroChallenge, friendWeapon;
    };
    const std::vector<Case> cases{
        {1, false, true, true, false, false, false, false, false},   // passive challenge
        {2, false, true, true, true, false, false, false, false},    // ranked 1 v 1
        {5, false, true, true, true, false, false, false, false},    // ranked 2 v 2
        {7, true, false, false, false, false, true, false, false},   // tutorial
        {8, true, false, false, false, false, false, false, false},  // adventure
        {11, false, true, false, false, false, false, false, true},  // friend weapon
        {12, true, false, false, false, false, false, true, false},  // hero challenge
        {15, false, false, false, false, true, false, false, false}, // watching
        {18, false, true, true, false, false, false, false, false},
        {19, true, false, false, false, false, false, true, false},
        {0, false, false, false, false, false, false, false, false}, // no match
    };
    TestServerMatch match;
    for (const Case& c : cases) {
        match.fightType = c.fightType;
        // All rows run through these same lines, so the fight type is streamed to tell which row
        // failed.
        EXPECT_EQ(FightTypes::isSinglePlayer(c.fightType), c.single) << c.fightType;
        EXPECT_EQ(FightTypes::isMultiPlayer(c.fightType), c.multi) << c.fightType;
        EXPECT_EQ(FightTypes::isPVPMode(c.fightType), c.pvp) << c.fightType;
        EXPECT_EQ(match.isRankMode(), c.rank) << c.fightType;
        EXPECT_EQ(match.isViewMode(), c.view) << c.fightType;
        EXPECT_EQ(FightTypes::isTutorial(c.fightType), c.tutorial) << c.fightType;
        EXPECT_EQ(FightTypes::isHeroChallengeMode(c.fightType), c.heroChallenge) << c.fightType;
        EXPECT_EQ(match.isFriendWeaponMode(), c.friendWeapon) << c.fightType;
    }
}

// SelfView is asked on both sides of the reset. Index 1 of two players gives id 8; afterwards the
// index is -1 and the list is empty, so it must hold no value.
TEST(ServerMatchTest, ResettingTheMatchLeavesNoPlayerNoStageAndNoHeroToSet)
{
    TestServerMatch match;
    match.fightType = 2;
    match.players = {Player(7, 1, {1}), Player(8, 2, {2})};
    match.selfIndex = 1;
    match.stageID = 105;
    match.battleName = "b";
    match.PlayerHeroSetting().insert(3);
    ASSERT_TRUE(match.SelfView().has_value());
    EXPECT_EQ(match.SelfView()->PlayerID, 8u);

    match.InitFightInfo();
    EXPECT_EQ(match.fightType, 0);
    EXPECT_TRUE(match.players.empty());
    EXPECT_FALSE(match.SelfView().has_value());
    EXPECT_EQ(match.StageID(), 0);
    EXPECT_EQ(match.BattleName(), "");
    EXPECT_TRUE(match.PlayerHeroSetting().empty());
}

// The computer, id 0, is left out of the recorded list and only its team is kept, as AITeam.
// Dropping it moves the local player from index 1 in the match to index 0 in the setup.
TEST(ServerMatchTest, TheReplayRecordsTheHumanPlayersAndTheComputersTeam)
{
    TestServerMatch match;
    match.fightType = 8;
    match.stageID = 105;
    match.players = {Player(0, 2, {}), Player(7, 1, {601, 0, 602})};
    match.selfIndex = 1;
    const ReplayBattleSetup setup = ServerBattleLauncher::ReplaySetupOf(match, 1234);
    EXPECT_EQ(setup.FightType, 8);
    EXPECT_EQ(setup.StageID, 105);
    EXPECT_EQ(setup.RandSeed, 1234);
    EXPECT_EQ(setup.AITeam, 2);
    ASSERT_EQ(setup.PlayerList.size(), 1u);
    EXPECT_EQ(setup.SelfIndex, 0) << "counted among the recorded players";
    EXPECT_EQ(setup.PlayerList[0].PlayerID, 7u);
    // Of {601, 0, 602} the first two slots are kept as they stand, the 0 included; the third hero
    // is dropped and not moved up into the empty slot.
    EXPECT_EQ(setup.PlayerList[0].HeroID, (std::array<int, 2>{601, 0})) << "at most two heroes";
}

// Unlike the replay setup, the header keeps the entry with id 0. It is written out and parsed back
// before the checks, so every field looked at has to survive both directions.
TEST(ServerMatchTest, TheReplayHeaderListsEveryPlayerComputersIncluded)
{
    TestServerMatch match;
    match.battleName = "dev-105-1";
    match.players = {Player(7, 1, {601}), Player(0, 2, {})};
    match.players[0].GuildName = "Guild";
    match.players[0].Rank = 4;
    // match.stageID is still 0 here, so the 105 found after parsing comes from the argument and
    // not from the match.
    const SingleReplay header = NetBattleReportServices::ReplayHeaderOf(match, 105, 9, 638000000000000000);
    const auto parsed = ManagerReplay::ParseReplayData(ManagerReplay::WriteReplayHeader(header));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->ReplayID, "dev-105-1");
    EXPECT_EQ(parsed->Round, 9);
    EXPECT_EQ(parsed->StageID, 105);
    EXPECT_EQ(parsed->Time, 638000000000000000);
    ASSERT_EQ(parsed->PlayerList.size(), 2u);
    EXPECT_EQ(parsed->PlayerList[0].GuildName, "Guild");
    EXPECT_EQ(parsed->PlayerList[0].Rank, 4);
    EXPECT_EQ(parsed->PlayerList[1].PlayerID, 0u);
}

TEST(ServerMatchTest, TheClocksTicksCountFromTheStartOfYearOne)
{
    // Any day from 2026 to 2100 lies between these two counts.
    const std::int64_t now = NetBattleReportServices::UtcTicksNow();
    // The start of 2026 lies 739,616 days after the start of year one. At 864,000,000,000 ticks of
    // 100 nanoseconds a day that is about 639.03e15, just above this bound. The real clock is
    // read, so a machine set to an earlier year fails here.
    EXPECT_GT(now, 639000000000000000);
    EXPECT_LT(now, 663000000000000000);
}

// Fills a player, a match and one stage row for the report to read. The services object is built
// before the constructor body sets these values, and Filled changes the fight type later still, so
// the tests rely on it reading them at the time of the call.
class ReportInputTest : public ::testing::Test {
protected:
    ReportInputTest()
    {
        TestReportPlayer& data = player;
        data.serverId = 3;
        data.level = 12;
        data.exp = 90;
        data.expTop = 100;
        data.rankScore = 1210;
        data.enterScore = 1200;
        data.guildName = "Guild";
        data.finishedStages = {4001};
        match.stageID = 4001;
        match.players = {Player(7, 1, {601}), Player(8, 2, {602})};
        // Rank and score are set only on the slot selfIndex points at, which is how the standing
        // checks tell the local player's entry from the other one.
        match.players[1].Rank = 5;
        match.players[1].Score = 1200;
        match.selfIndex = 1;
    }

    // Starts from an empty input each time, so nothing carries over between fight types. The stage
    // id goes into the facts first because the stage is looked up by it.
    BattleReportInput Filled(int fightType)
    {
        match.fightType = fightType;
        BattleReportInput input;
        input.facts.stageID = 4001;
        services.FillReportInput(input);
        return input;
    }

    static StageGameData Row()
    {
        StageGameData row;
        row.id = 4001;
        row.r_money = 300;
        row.r_lose_money = 100;
        row.r_exp = 40;
        row.r_lose_exp = 10;
        row.event_difficulty = 2;
        return row;
    }

    DesignRows<StageDataPacket> stages{{Row()}};
    NetManager manager;
    TestServerMatch match;
    TestReportPlayer player;
    UnheardAnalytics analytics;
    // Declared last because members are built in the order they are declared, and this one takes
    // the four above it.
    NetBattleReportServices services{manager, match, player, analytics};
};

// Three fight types take the flags both ways: 2 is ranked and can be watched, 9 is neither, and 11
// is a friend weapon battle.
TEST_F(ReportInputTest, TheReportReadsThePlayerTheMatchAndTheStageRow)
{
    const BattleReportInput ranked = Filled(2);
    EXPECT_EQ(ranked.playEnd.serverId, 3);
    EXPECT_EQ(ranked.playEnd.level, 12);
    EXPECT_EQ(ranked.playEnd.exp, 90);
    EXPECT_EQ(ranked.playEnd.expTop, 100);
    EXPECT_EQ(ranked.playEnd.fightType, 2);
    EXPECT_TRUE(ranked.playEnd.isPVPMode);
    EXPECT_EQ(ranked.playEnd.rankScore, 1210);
    EXPECT_EQ(ranked.playEnd.enterScore, 1200);
    EXPECT_TRUE(ranked.playEnd.stageFinished);
    EXPECT_EQ(ranked.playEnd.guildName, "Guild");
    // Eight date digits, a space and six time digits make the 15; only the length is checked, not
    // the time itself.
    EXPECT_EQ(ranked.playEnd.dateTime.size(), 15u) << "yyyyMMdd HHmmss";
    ASSERT_TRUE(ranked.playEnd.stage.has_value());
    EXPECT_EQ(ranked.playEnd.stage->winMoney, 300);
    EXPECT_EQ(ranked.playEnd.stage->loseMoney, 100);
    EXPECT_EQ(ranked.playEnd.stage->winExp, 40);
    EXPECT_EQ(ranked.playEnd.stage->loseExp, 10);
    EXPECT_EQ(ranked.playEnd.stage->eventDifficulty, 2);
    EXPECT_TRUE(ranked.isRankMode);
    EXPECT_TRUE(ranked.isViewable);
    EXPECT_EQ(ranked.standing.rank, 5) << "the local player's slot";
    EXPECT_EQ(ranked.standing.score, 1200);
    EXPECT_TRUE(ranked.screen.isPVPMode);
    EXPECT_FALSE(ranked.screen.isFriendWeaponMode);

    const BattleReportInput daily = Filled(9);
    EXPECT_FALSE(daily.isViewable) << "daily stages cannot be watched";
    EXPECT_FALSE(daily.isRankMode);
    EXPECT_TRUE(Filled(11).screen.isFriendWeaponMode);
}

// The match still names stage 4001, which has a row and counts as finished. The facts name 4002,
// so the empty record and the false flag show that the facts decide both lookups.
TEST_F(ReportInputTest, AStageWithoutARowReportsNoStageRecord)
{
    match.fightType = 8;
    BattleReportInput input;
    input.facts.stageID = 4002;
    services.FillReportInput(input);
    EXPECT_FALSE(input.playEnd.stage.has_value());
    EXPECT_FALSE(input.playEnd.stageFinished);
    EXPECT_EQ(input.playEnd.towerNum, 0);
}

} // namespace
} // namespace game::testing
