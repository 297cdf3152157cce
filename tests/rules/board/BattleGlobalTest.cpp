/*
 * Checks how a battle counts its turns, whose turn it is and when its clients agree, with players,
 * scene and stage set by hand. Entering the battle builds teams and players from the match, and
 * two next-turn calls then lead through the set-up turn to turn 1. The scene's phase and the turn
 * give a sync number; players carry the number they reached and a value, and the sync tests
 * compare these with the battle and with each other. The last tests use a full board for attack
 * tables and unit lists.
 */
#include <gtest/gtest.h>

#include "FakeBattleScene.h"
#include "LogCapture.h"
#include "rules/board/BattleGlobal.h"
#include "design/StageDataPacket.h"

namespace game {
namespace {

using testing::FakeBattleScene;
using testing::FakeMatch;

// Each test has a BattleGlobal of its own instead of the shared instance. Players have to be added
// to the match before Enter, which hands them to the battle; a test may change the match and enter
// again.
class BattleGlobalTest : public ::testing::Test {
protected:
    void Enter()
    {
        stage.turn = 20;
        global.EnterBattle(match.players, match.selfIndex, &stage);
    }

    // The set-up turn while the heroes load, then the start of play.
    void StartPlay()
    {
        global.OnEventNextTurn();
        global.OnEventNextTurn();
    }

    FakeBattleScene scene;
    FakeMatch match;
    StageGameData stage;
    BattleGlobal global;
};

TEST_F(BattleGlobalTest, FirstTeamTurnSyncNumbersFollowThePhases)
{
    match.AddPlayer(11, 1);
    match.AddPlayer(22, 2);
    Enter();
    StartPlay();
    EXPECT_EQ(global.CurTurnNumber(), 1);
    EXPECT_EQ(global.CurSubTurnNumber(), 1);
    EXPECT_EQ(global.CurTeamID(), 1);

    // Turn 1 counts 8, and the phase adds its step: 2 here, then 3 and 4 below.
    scene.phase = PhaseState::Hero;
    EXPECT_EQ(global.CurSyncTurnNumber(), 10);
    scene.phase = PhaseState::HeroAfterSync;
    EXPECT_EQ(global.CurSyncTurnNumber(), 11);
    scene.phase = PhaseState::End;
    EXPECT_EQ(global.CurSyncTurnNumber(), 12);

    // A decided battle has one fixed number, whatever its phase.
    global.EventManager()->SetResulted();
    EXPECT_EQ(global.CurSyncTurnNumber(), 0xFFFF);
}

TEST(BattleGlobalSyncTurn, EveryPhaseHasItsStep)
{
    // The number is 8 times the first argument plus the step of the phase, so 3 gives 24 to 28.
    // The steps never fall as the phase rises and stay below 8, so the numbers of one turn cannot
    // run into those of the next.
    const int steps[17] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 4, 4, 4};
    for (int phase = 0; phase <= 16; ++phase) {
        EXPECT_EQ(BattleGlobal::SyncTurnNumber(3, phase), 24 + steps[phase]) << "phase " << phase;
    }
}

TEST_F(BattleGlobalTest, SixSwitchesLeadToTurnFourSubTurnSeven)
{
    // Team 2 has no player here, yet its sub-turns are still taken in turn.
    match.AddPlayer(11, 1);
    Enter();
    StartPlay();
    for (int i = 0; i < 6; ++i) {
        global.SwitchToNextTeam();
        EXPECT_EQ(global.CurTeamID(), i % 2 == 0 ? 2 : 1);
        // Sub-turn n is team 1's when n is odd, in turn (n + 1) / 2.
        EXPECT_EQ(global.CurTurnNumber(), (global.CurSubTurnNumber() + 1) / 2);
    }
    // Play begins at sub-turn 1, so six switches reach 7, and (7 + 1) / 2 = 4.
    EXPECT_EQ(global.CurTurnNumber(), 4);
    EXPECT_EQ(global.CurSubTurnNumber(), 7);
    EXPECT_EQ(global.CurTeamIndex(), 0);
}

TEST_F(BattleGlobalTest, PlayersAreSyncedWhenTheyAgreeOnTheValue)
{
    match.AddPlayer(1, 1);
    match.AddPlayer(2, 1);
    match.AddPlayer(3, 2);
    Enter();
    StartPlay();
    scene.phase = PhaseState::Hero;
    // A -1 ahead of the 5s does not count against them. The next test has it after a 5, and there
    // it counts as a difference.
    const int seeds[] = {-1, 5, 5};
    for (std::size_t i = 0; i < 3; ++i) {
        // 10 is the sync number of turn 1 in the hero phase; values are compared between players
        // who have reached it.
        global.PlayerList()[i]->SetSyncTurn(10);
        global.PlayerList()[i]->SetSyncSeed(seeds[i]);
    }
    EXPECT_TRUE(global.IsAllPlayerSync());
    EXPECT_EQ(scene.battleNGReports, 0);
}

TEST_F(BattleGlobalTest, DifferingValuesAreReportedAsOutOfSync)
{
    match.AddPlayer(1, 1);
    match.AddPlayer(2, 2);
    Enter();
    StartPlay();
    scene.phase = PhaseState::Hero;
    global.PlayerList()[0]->SetSyncTurn(10);
    global.PlayerList()[0]->SetSyncSeed(5);
    global.PlayerList()[1]->SetSyncTurn(10);
    global.PlayerList()[1]->SetSyncSeed(-1);

    testing::LogCapture log;
    EXPECT_FALSE(global.IsAllPlayerSync());
    EXPECT_TRUE(log.HasErrorEndingWith("out of sync! arena"));
    EXPECT_EQ(scene.battleNGReports, 1);

    global.PlayerList()[1]->SetSyncSeed(5);
    EXPECT_TRUE(global.IsAllPlayerSync()) << "the twin that agrees is in sync";
}

TEST_F(BattleGlobalTest, APlayerBehindIsMarkedAndOneConfirmedByTheServerIsSkipped)
{
    match.AddPlayer(1, 1);
    match.AddPlayer(2, 2);
    match.AddPlayer(0, 2); // a computer player
    Enter();
    StartPlay();
    scene.phase = PhaseState::Hero;
    global.PlayerList()[0]->SetSyncTurn(10);
    // One short of 10, so this player is behind and gets the mark. The computer player has no sync
    // turn set, yet nobody waits for it.
    global.PlayerList()[1]->SetSyncTurn(9);
    EXPECT_FALSE(global.IsAllPlayerSync());
    EXPECT_TRUE(global.PlayerList()[1]->isUnSyncNow());
    EXPECT_FALSE(global.PlayerList()[0]->isUnSyncNow());

    // The player is still at 9; the state alone takes it out of the wait.
    global.PlayerList()[1]->SetSyncState(BattlePlayer::SYNC_STATE_S_SWITCH);
    EXPECT_TRUE(global.IsAllPlayerSync());
}

// The one rule of whose sync a client waits for: its own always, since its
// client waits for its own pass to come back; another player's only while
// that player has neither lost nor been switched to the server; the
// computer's never. A watcher of a live battle sees every player as another.
TEST_F(BattleGlobalTest, AClientAwaitsItsOwnSyncAlwaysAndAnothersWhileThatOneIsInTheSync)
{
    match.AddPlayer(1, 1);
    match.AddPlayer(2, 2);
    match.AddPlayer(0, 2); // a computer player
    Enter();
    BattlePlayer& me = *global.PlayerList()[0];
    BattlePlayer& other = *global.PlayerList()[1];
    const BattlePlayer& computer = *global.PlayerList()[2];
    // The last field tells whether a client waits for a player in this state who is not its own.
    struct Case {
        const char* state;
        std::int32_t bits;
        bool another;
    };
    const Case cases[] = {
        {"in the sync", BattlePlayer::SYNC_STATE_C_ROPEBURN, true},
        {"lost", BattlePlayer::SYNC_STATE_C_LOSE, false},
        {"switched to the server", BattlePlayer::SYNC_STATE_S_SWITCH, false},
        {"lost and switched", BattlePlayer::SYNC_STATE_C_LOSE | BattlePlayer::SYNC_STATE_S_SWITCH, false},
        {"lost as the server saw it", BattlePlayer::SYNC_STATE_S_LOSE, true},
        {"switching by its own word", BattlePlayer::SYNC_STATE_C_SWITCH, true},
        {"offline", BattlePlayer::SYNC_STATE_S_OFFLINE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        me.SetSyncState(c.bits);
        other.SetSyncState(c.bits);
        EXPECT_TRUE(BattleGlobal::IsSyncAwaited(me, &me));
        EXPECT_EQ(BattleGlobal::IsSyncAwaited(other, &me), c.another);
        // Without a local player, as for a watcher, even this player is judged as another one.
        EXPECT_EQ(BattleGlobal::IsSyncAwaited(me, nullptr), c.another);
        // The computer is not awaited even when it is passed as the local player.
        EXPECT_FALSE(BattleGlobal::IsSyncAwaited(computer, &computer));
    }
}

// Every wait follows the rule, seen from the local player: a lost player
// still waits for its own sync, and no one waits for a lost partner. The
// end of a team's hero phase (IsCurTeamSync) waits for neither.
TEST_F(BattleGlobalTest, TheSyncWaitsFollowTheRuleSeenFromTheLocalPlayer)
{
    match.AddPlayer(1, 1);
    match.AddPlayer(2, 1);
    match.AddPlayer(3, 2);
    Enter();
    StartPlay();
    scene.phase = PhaseState::HeroAfterTurn;
    const int turn = global.CurSyncTurnNumber();
    BattlePlayer& me = *global.PlayerList()[0];
    BattlePlayer& partner = *global.PlayerList()[1];
    BattlePlayer& enemy = *global.PlayerList()[2];
    for (BattlePlayer* player : {&me, &partner, &enemy}) {
        player->SetSyncTurn(turn);
        player->SetSyncSeed(5);
    }
    // Lost and one step behind: the wait for all players and the one for the team's awaited
    // players still count the local player, while IsCurTeamSync looks past it to the partner, who
    // is in step.
    me.SetLose();
    me.SetSyncTurn(turn - 1);
    EXPECT_FALSE(global.IsAllPlayerSync()) << "a lost client waits for its own sync";
    EXPECT_TRUE(me.isUnSyncNow());
    EXPECT_FALSE(global.IsCurTeamAwaitedSync());
    EXPECT_TRUE(global.IsCurTeamSync()) << "the team's players still in the sync ended the turn";

    me.SetSyncTurn(turn);
    partner.SetLose();
    // Both the turn and the value are now wrong, so either would fail the check if the lost
    // partner were still looked at.
    partner.SetSyncTurn(turn - 1);
    partner.SetSyncSeed(6);
    EXPECT_TRUE(global.IsAllPlayerSync()) << "no one waits for a lost partner, nor compares its value";
    EXPECT_TRUE(global.IsCurTeamAwaitedSync());
    EXPECT_EQ(scene.battleNGReports, 0);

    // Its turn has caught up, so the value 7 now meets the enemy's 5 and is reported as a
    // difference.
    me.SetSyncSeed(7);
    EXPECT_FALSE(global.IsAllPlayerSync()) << "the own value is compared, lost or not";
    EXPECT_EQ(scene.battleNGReports, 1);
}

TEST(BattleTeam, ATeamWithoutMembers)
{
    // Tests over all members hold for an empty team, IsLose among them, while those that need at
    // least one member fail. The team's AI player is there regardless.
    BattleTeam team(1);
    EXPECT_TRUE(team.IsAllSyncTurn(10));
    EXPECT_TRUE(team.isServerSyncTurn());
    EXPECT_TRUE(team.IsRopeBurn(10));
    EXPECT_TRUE(team.IsLose());
    EXPECT_FALSE(team.CheckSyncTurn(10));
    EXPECT_FALSE(team.HavePlayer());
    EXPECT_EQ(team.teamAI().playerName(), "Com");
    EXPECT_EQ(team.teamAI().teamID(), 1);
}

TEST(BattleTeam, ALostMemberFailsTheRopeBurnTestAndIsIgnoredBySyncTests)
{
    BattleTeam team(2);
    auto lost = std::make_shared<BattlePlayer>(1, 0, "lost", 0);
    auto playing = std::make_shared<BattlePlayer>(2, 0, "playing", 0);
    team.AddMember(lost);
    team.AddMember(playing);
    lost->SetLose();
    playing->SetSyncTurn(12);
    // Only the playing member has this bit. The lost one cannot meet the rope-burn test, so the
    // team passes it only after the lost member is taken out.
    playing->SetSyncState(BattlePlayer::SYNC_STATE_S_ROPEBURN);

    EXPECT_FALSE(team.IsRopeBurn(12));
    EXPECT_TRUE(team.IsAllSyncTurn(12));
    EXPECT_FALSE(team.IsAllSyncTurn(13));
    EXPECT_TRUE(team.CheckSyncTurn(12));
    EXPECT_EQ(team.GetAlivePlayerCount(), 1);
    EXPECT_TRUE(team.HavePlayer());

    team.DelMember(lost);
    // Leaving a team also clears the member's pointer back to it.
    EXPECT_EQ(lost->ownTeam, nullptr);
    EXPECT_TRUE(team.IsRopeBurn(12));
    team.ResetActionState();
    // The reset leaves the rope-burn bit that came from the server.
    EXPECT_EQ(playing->syncState(), BattlePlayer::SYNC_STATE_S_ROPEBURN);
}

TEST(BattleTeam, SeedCheckLogsDisagreement)
{
    BattleTeam team(1);
    auto a = std::make_shared<BattlePlayer>(1, 0, "a", 0);
    auto b = std::make_shared<BattlePlayer>(2, 0, "b", 0);
    team.AddMember(a);
    team.AddMember(b);
    a->SetSyncTurn(5);
    b->SetSyncTurn(5);
    a->SetSyncSeed(3);
    b->SetSyncSeed(3);
    // Filled in by the check with the value the members share, here 3.
    int seed = 0;
    EXPECT_TRUE(team.CheckSyncSeed(5, seed));
    EXPECT_EQ(seed, 3);
    b->SetSyncSeed(4);
    testing::LogCapture log;
    EXPECT_FALSE(team.CheckSyncSeed(5, seed));
    EXPECT_TRUE(log.HasErrorEndingWith("out of sync!"));
}

TEST_F(BattleGlobalTest, PlayersAreFoundByNpcIdFirst)
{
    match.AddPlayer(0, 1);
    // Both players have player id 0, so only the npc id tells them apart: 7 finds the second, 0
    // the first. An id that no player has gives null.
    match.AddPlayer(0, 2, 7);
    Enter();
    const BattlePlayer* found = global.GetBattlePlayer(0, 7);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->npcID(), 7u);
    EXPECT_EQ(global.GetBattlePlayer(0, 0), global.PlayerList()[0].get());
    EXPECT_EQ(global.GetBattlePlayer(5, 0), nullptr);
}

TEST_F(BattleGlobalTest, TheBoardIsUpsideDownUnlessTheLocalPlayerIsOnTeamTwo)
{
    EXPECT_TRUE(global.IsUpsideDown()) << "no local player";
    match.AddPlayer(1, 1);
    match.AddPlayer(2, 2);
    Enter();
    EXPECT_TRUE(global.IsUpsideDown());
    // No turn has been opened yet, but team 1 is already the current team after Enter. That is
    // also why the team 2 player below does not have the turn.
    EXPECT_TRUE(global.IsMyTurn());
    scene.phase = PhaseState::Hero;
    EXPECT_TRUE(global.IsMyControl());

    match.selfIndex = 1;
    Enter();
    EXPECT_FALSE(global.IsUpsideDown());
    EXPECT_EQ(global.MyPlayerTeamID(), 2);
    EXPECT_FALSE(global.IsMyTurn());
}

TEST_F(BattleGlobalTest, AWatcherDoesNotKeepThePreviousBattlesPlayer)
{
    match.AddPlayer(1, 1);
    match.AddPlayer(2, 2);
    Enter();
    ASSERT_NE(global.MyPlayer(), nullptr);
    // Leaves both a local player and a result behind, so that anything the next Enter failed to
    // clear would show.
    global.EventManager()->SetResulted();

    // Team 0 marks the watcher, who is the local match player but gets no battle player, so the
    // local player is null and its id 0.
    match.AddPlayer(3, 0); // the watcher
    match.selfIndex = 2;
    Enter();
    EXPECT_EQ(global.MyPlayer(), nullptr);
    EXPECT_EQ(global.PlayerList().size(), 2u) << "watchers get no battle player";
    EXPECT_FALSE(global.IsEventResulted());
    EXPECT_EQ(global.MyPlayerID(), 0u);
}

TEST_F(BattleGlobalTest, WithoutAStageRowThereAreNoTeams)
{
    match.AddPlayer(1, 1);
    // Without a stage the battle is still entered, and the queries have to answer with empty
    // lists, 0 and false.
    global.EnterBattle(match.players, 0, nullptr);
    EXPECT_TRUE(global.TeamList().empty());
    EXPECT_TRUE(global.PlayerList().empty());
    EXPECT_EQ(global.CurStageID(), 0);
    EXPECT_FALSE(global.IsEventResulted());
}

TEST_F(BattleGlobalTest, WithoutALocalMatchPlayerThereAreNoTeams)
{
    match.AddPlayer(1, 1);
    match.selfIndex = -1;
    Enter();
    EXPECT_TRUE(global.TeamList().empty());
    // With no team to ask, the queries fall back to null, 0 and false instead of reading the empty
    // list.
    EXPECT_EQ(global.CurTeam(), nullptr);
    EXPECT_EQ(global.CurTeamID(), 0);
    EXPECT_FALSE(global.IsCurTeamSync());
    EXPECT_EQ(global.CurTurnNumber(), 0);
}

} // namespace
} // namespace game

#include "BoardFixture.h"

namespace game {
namespace {

// Works on the shared BattleGlobal instance that the board fixture sets up, not on one of its own
// as the tests above do.
class TeamTables : public ::testing::Test, protected testing::BoardFixture {};

TEST_F(TeamTables, TheTeamSumsItsUnitsTablesAndItsTowersReachApart)
{
    CharObject& minion = Unit({0, 0}, 1);
    minion.AttackTable[2][3] = 10;
    minion.AttackTableNoMove[2][3] = 4;
    CharObject& tower = Unit({5, 7}, 1);
    tower.SetCharType(TARGET_TYPE::TOWER);
    tower.AttackTable[2][3] = 7;
    CharObject& enemy = Unit({3, 3}, 2);
    enemy.AttackTable[2][3] = 100;

    BattleTeam& team = *BattleGlobal::Instance().TeamList()[0];
    team.CacuAttackTable(factory.CharList());
    // 10 from the minion plus 7 from the tower; the enemy's 100 stays out although its unit is in
    // the list passed in. The tower's 7 is also kept apart in AttackTower.
    EXPECT_EQ(team.AttackTable[2][3], 17);
    EXPECT_EQ(team.AttackTableNoMove[2][3], 4);
    EXPECT_EQ(team.AttackTower[2][3], 7);
    EXPECT_EQ(team.AttackTable[0][0], 0);
}

TEST_F(TeamTables, UnitsOfPlayersNotYetInStepAreListed)
{
    CharObject& mine = Unit({0, 0}, 1);
    BattlePlayer* me = BattleGlobal::Instance().PlayerList()[0].get();
    mine.SetBattlePlayer(me);
    Unit({1, 1}, 2); // owned by the computer player, who is not in the player list
    me->SetIsUnSyncNow(true);
    EXPECT_EQ(BattleGlobal::Instance().GetUnSyncCharObjs(true), std::vector<CharObject*>{&mine});
    EXPECT_TRUE(BattleGlobal::Instance().GetUnSyncCharObjs(false).empty());
}

} // namespace
} // namespace game
