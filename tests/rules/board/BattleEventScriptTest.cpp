/*
 * Runs a battle's event script through whole turns with hand-built design rows and checks what the
 * rows do to turn money, counters, units, the result and tutorials. A test first loads its rows,
 * which also enters the battle, and then calls the turn hooks in order: next turn, start turn, end
 * turn. The first next-turn call opens the set-up turn, turn 0, and the second opens turn 1. Turn
 * money often serves as the probe for which rows fired, with amounts such as 1, 10 and 100 chosen
 * so that a sum names its rows.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "DesignRows.h"
#include "design/MapEventDataPacket.h"
#include "rules/board/FunctionStateServices.h"
#include "rules/board/WyObjectAction.h"
#include "design/MonsterDataPacket.h"
#include "design/SkinDataPacket.h"
#include "support/DesignValues.h"

namespace game {
namespace {

// Load gives the stage this same group, which ties the rows to the battle it enters.
constexpr int Group = 5;
enum { Minion = 1, Tower = 2, HeroUnit = 3 };
// The weapon hunt tutorial has two ids: rows ask for it by 10012, while the player's states record
// it as done under 3.
enum { PlainTutorial = 7, WeaponHuntTutorial = 10012, WeaponHuntUITutorial = 3 };

// Builds a row without its id, which Load fills in. In the rows below, event type 1 takes turn,
// team and sub-turn, where a 0 beside a set value matches any, and all three at 0 mean the set-up
// turn. Type 3 takes a unit kind and a team, 5 a tag, and 6 a counter's value, index and mode.
// Action 8 adds turn money, 9 adds to a counter, 10 sets one, and 1 spawns a monster for a team,
// the given number of times.
MapEventGameData Row(int eventType, std::vector<int> eventArg, int actionType, std::vector<int> actionArg,
                     int posType = 0, std::vector<int> posArg = {0, 0, 0, 0})
{
    MapEventGameData row;
    row.group_id = Group;
    row.event_type = eventType;
    row.event_arg = testing_support::Held(eventArg);
    row.action_type = actionType;
    row.action_arg = testing_support::Held(actionArg);
    row.pos_type = posType;
    row.pos_arg = testing_support::Held(posArg);
    return row;
}

std::vector<MonsterGameData> Monsters()
{
    MonsterGameData minion;
    minion.id = Minion;
    minion.chartype = TARGET_TYPE::MINION;
    minion.Hp = 40;
    MonsterGameData tower = minion;
    tower.id = Tower;
    tower.chartype = TARGET_TYPE::TOWER;
    tower.Hp = 300;
    // Copied from the minion, not the tower, so the hero keeps 40 hit points.
    MonsterGameData hero = minion;
    hero.id = HeroUnit;
    hero.chartype = TARGET_TYPE::HERO;
    return {minion, tower, hero};
}

// Hero 50 wears unit 3 in its first two skins.
std::vector<SkinGameData> Skins()
{
    std::vector<SkinGameData> skins(2);
    for (int i = 0; i < 2; ++i) {
        skins[i].id = 500 + i;
        skins[i].HeroID = 50;
        skins[i].IndexInHero = i;
        skins[i].MonsterID = HeroUnit;
    }
    return skins;
}

// A tutorial that notes its id when it plays and ends in the same step.
class NotedTutorial : public WyObjectAction {
public:
    NotedTutorial(std::vector<int>& played, int id) : played_(played), id_(id) {}

protected:
    Task Action() override
    {
        played_.push_back(id_);
        co_return;
    }

private:
    // Borrowed from the fixture, which therefore has to outlive any tutorial the board still
    // holds.
    std::vector<int>& played_;
    int id_;
};

// The player's UI tutorials, as the player data model keeps them.
class FakeFunctionStates : public FunctionStateServices {
public:
    // Registers itself as the player's states for its own lifetime. Its end clears the instance
    // whatever it is by then, so a test should hold one at a time.
    FakeFunctionStates() { SetInstance(this); }
    ~FakeFunctionStates() override { SetInstance(nullptr); }
    bool CheckUITutorial(int id) const override { return done.contains(id); }
    void SetUITutorial(int id) override { done.insert(id); }
    std::set<int> done;
};

// A battle whose stage runs the given rows.
class StageScript : public ::testing::Test, protected testing::BoardFixture {
protected:
    // Replaces the rows and enters a new battle, so a test may call it again to start over. The
    // ids follow the order of the rows, from 1. A failed assertion here leaves only Load, not the
    // test that called it.
    void Load(std::vector<MapEventGameData> rows, int turnLimit = 20, int turnMoney = 0)
    {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].id = static_cast<int>(i) + 1;
        }
        // Without this, the assignment below would build the new table first and destroy the old
        // one afterwards, wiping the rows just loaded.
        events.reset(); // its end clears the table of its class
        events = std::make_unique<testing::DesignRows<MapEventDataPacket>>(std::move(rows));
        ASSERT_TRUE(events->Loaded());
        stage.event_group = Group;
        stage.turn = turnLimit;
        // With the default of 0, tests that add up turn money see the amounts of their rows alone.
        stage.inc_money = turnMoney;
        global().EnterBattle(match.players, 0, &stage);
    }

    static BattleGlobal& global() { return BattleGlobal::Instance(); }
    // Looked up on each call, so a test that loads twice never keeps the manager it got before the
    // second load.
    BattleEventManager& script() { return *global().EventManager(); }

    // The set-up turn, then play from turn 1.
    void StartPlay()
    {
        // The last call opens turn 1 but does not start it: tests call OnEventStartTurn
        // themselves, and that is where the turn rows of sub-turn 1 fire.
        global().OnEventNextTurn();
        global().OnEventStartTurn();
        global().OnEventEndTurn();
        global().OnEventNextTurn();
    }

    testing::DesignRows<MonsterDataPacket> monsters{Monsters()};
    testing::DesignRows<SkinDataPacket> skins{Skins()};
    std::unique_ptr<testing::DesignRows<MapEventDataPacket>> events;
};

// A stage whose script starts tutorials, played by the tutorials its
// battle installs.
class StageTutorials : public StageScript {
protected:
    StageTutorials()
    {
        // The creator captures this fixture but is kept by the factory beyond it, so the
        // destructor has to take it out again, or a later test could call into a fixture that is
        // gone.
        ChessFactory::SetTutorialCreator([this](int id) -> WyObjectActionPtr {
            return std::make_shared<NotedTutorial>(played, id);
        });
    }
    ~StageTutorials() override { ChessFactory::SetTutorialCreator(nullptr); }

    // A set-up turn that starts the tutorial, then pays 5 of turn money: the
    // tutorial row never stops the rows behind it. Returns the tutorials the
    // board's action processor played.
    std::vector<int> PlayedAtSetUp(int tutorialID)
    {
        Load({Row(1, {0, 0, 0}, 12, {tutorialID, 0, 0}), Row(1, {0, 0, 0}, 8, {5, 0, 0})});
        global().OnEventNextTurn();
        global().OnEventStartTurn();
        EXPECT_EQ(script().GetTurnDollar(), 5);
        factory.processor().Update();
        // The list is never cleared here, so a second call in one test also returns what the first
        // one played.
        return played;
    }

    std::vector<int> played;
};

// Sub-turn 3 is odd, so it belongs to team 1, and it lies in turn (3 + 1) / 2 = 2. The loop walks
// six sub-turns and notes each one whose start changes the turn money.
TEST_F(StageScript, ARowForSubTurnThreeFiresOnlyAtTeamOnesStartInTurnTwo)
{
    Load({Row(1, {0, 0, 3}, 8, {100, 0, 0})});
    StartPlay();
    std::vector<std::pair<int, int>> fired;
    for (int subTurn = 1; subTurn <= 6; ++subTurn) {
        const int before = global().CurTurnDollar();
        global().OnEventStartTurn();
        if (global().CurTurnDollar() != before) {
            fired.emplace_back(global().CurTurnNumber(), global().CurTeamID());
        }
        global().OnEventEndTurn();
        global().SwitchToNextTeam();
    }
    EXPECT_EQ(fired, (std::vector<std::pair<int, int>>{{2, 1}}));
}

TEST_F(StageScript, TurnRowsWithAndWithoutTeams)
{
    Load({Row(1, {0, 0, 0}, 8, {1, 0, 0}), Row(1, {0, 2, 0}, 8, {10, 0, 0}), Row(1, {3, 0, 0}, 8, {100, 0, 0})});
    global().OnEventNextTurn();
    global().OnEventStartTurn();
    EXPECT_EQ(global().CurTurnDollar(), 1) << "the set-up turn runs only the row of turn 0";
    global().OnEventNextTurn();
    // Over the six sub-turns the total goes 1, 11, 11, 21, 121, 231: team 2 adds 10 at each of its
    // starts, and turn 3 adds 100 at the starts of both teams.
    int total = 1;
    for (int subTurn = 1; subTurn <= 6; ++subTurn) {
        global().OnEventStartTurn();
        const int team = global().CurTeamID();
        total += (team == 2 ? 10 : 0) + (global().CurTurnNumber() == 3 ? 100 : 0);
        EXPECT_EQ(global().CurTurnDollar(), total) << "sub-turn " << subTurn;
        global().SwitchToNextTeam();
    }
}

TEST_F(StageScript, TheTurnLimitDecidesAndStopsTheBattleAtTheStartOfTheNextSubTurn)
{
    Load({Row(1, {0, 0, 0}, 8, {1, 0, 0}), Row(1, {0, 1, 0}, 8, {5, 0, 0}), Row(1, {0, 2, 0}, 8, {5, 0, 0})}, 10);
    StartPlay();
    // The limit of 10 counts sub-turns, not turns: ten of them play out in full, and the start of
    // the eleventh decides. A team row pays at each start, so a row that still ran then would show
    // in the money.
    for (int subTurn = 1; subTurn <= 10; ++subTurn) {
        global().OnEventStartTurn();
        global().SwitchToNextTeam();
    }
    const int dollars = global().CurTurnDollar();
    EXPECT_EQ(global().CurSubTurnNumber(), 11);
    EXPECT_FALSE(global().IsEventResulted());
    global().OnEventStartTurn();
    EXPECT_TRUE(global().IsEventResulted());
    EXPECT_EQ(scene.stops, 1);
    EXPECT_EQ(global().CurTurnDollar(), dollars) << "no row runs once decided";
    EXPECT_EQ(global().CurSyncTurnNumber(), 0xFFFF);
}

TEST_F(StageScript, TowersDecideByTheirNumberThenByTheirHitPoints)
{
    struct Case {
        std::vector<std::pair<int, int>> towers; // tag, hit points
        int winner;
    };
    // Two towers beat one whatever their points; equal numbers with equal points give 0, a draw;
    // with one tower each, 300 points beat 200.
    const Case cases[] = {
        {{{1001, 300}, {1002, 300}, {2001, 300}}, 1},
        {{{1001, 300}, {2002, 300}}, 0},
        {{{1001, 200}, {2001, 300}}, 2},
    };
    for (const Case& c : cases) {
        Load({Row(1, {0, 0, 0}, 7, {0, 0, 0})});
        // -1 is no winner value, so a result left by the case before cannot pass for this one's.
        scene.result = -1;
        factory.RemoveAll();
        for (const auto& [tag, hp] : c.towers) {
            // The tag carries team and place: 1002 is team 1 at {0, 1}, 2001 is team 2 at {3, 2}.
            // The points are set after creation because the tower's design row gives 300.
            CharObject* tower = factory.CreateComObject(Tower, {tag % 6, tag / 1000}, tag / 1000, nullptr);
            tower->chessTag = tag;
            tower->Stats().hp = hp;
        }
        global().OnEventNextTurn();
        global().OnEventStartTurn();
        EXPECT_EQ(scene.result, c.winner);
        EXPECT_TRUE(global().IsEventResulted());
    }
}

TEST_F(StageScript, CountersFireTheirRowsWhenTheChangeMeetsTheMode)
{
    // The add row comes first but waits for team 1 in turn 1, so counter 3 already holds 8 when
    // the 5 is added. The two counter rows differ in mode: 0 fires when the counter passes its
    // value, 1 when it lands on it. Together they pay 100 + 1.
    Load({Row(1, {1, 1, 0}, 9, {5, 3, 0}), Row(6, {10, 3, 0}, 8, {100, 0, 0}), Row(6, {13, 3, 1}, 8, {1, 0, 0}),
          Row(1, {0, 0, 0}, 10, {8, 3, 0})});
    global().OnEventNextTurn();
    global().OnEventStartTurn(); // the set-up turn sets counter 3 to 8
    EXPECT_EQ(script().GetAllCounterData()[3], 8);
    global().OnEventNextTurn();
    global().OnEventStartTurn(); // 8 -> 13 crosses 10 and hits 13 exactly
    EXPECT_EQ(script().GetAllCounterData()[3], 13);
    EXPECT_EQ(global().CurTurnDollar(), 101);
    global().SwitchToNextTeam();
    global().SwitchToNextTeam();
    global().OnEventStartTurn(); // turn 2 is not turn 1: the add row does not fire
    EXPECT_EQ(global().CurTurnDollar(), 101);
}

TEST_F(StageScript, TurnMoneyNeverGoesBelowZeroAndCounterIndexesAreChecked)
{
    // The stage grants 200, so taking 1000 has to stop at 0. The row for index 25 only has to
    // leave the turn running; index 0 can be read back.
    Load({Row(1, {0, 0, 0}, 8, {-1000, 0, 0}), Row(1, {0, 0, 0}, 9, {5, 25, 0}), Row(1, {0, 0, 0}, 9, {5, 0, 0})},
         20, 200);
    global().OnEventNextTurn();
    global().OnEventStartTurn();
    EXPECT_EQ(global().CurTurnDollar(), 0);
    EXPECT_EQ(script().GetAllCounterData()[0], 0) << "index 0 is never written";
}

TEST_F(StageScript, SpawnsDrawTheirCellsAndTagCellsCanChangeTheTeam)
{
    Load({Row(1, {0, 0, 0}, 4, {7, 2, 0}, 1, {4, 6, 4, 6}), Row(1, {0, 0, 0}, 1, {Minion, 1, 3}, 1, {0, 0, 1, 1}),
          Row(1, {0, 0, 0}, 1, {Minion, 1, 2}, 3, {7, 0, 0, 0})});
    scene.phase = PhaseState::SetHero;
    // Copied before the turn, the twin repeats the script's draws: x, then y, for each of the
    // three units.
    QxRandom::Random twin(scene.random.State());
    global().OnEventNextTurn();
    global().OnEventStartTurn();

    const auto& units = factory.CharList();
    ASSERT_EQ(units.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        const int x = twin.Next(0, 2);
        const int y = twin.Next(0, 2);
        EXPECT_EQ(units[static_cast<std::size_t>(i)]->chessPosition, MapVector(x, y));
        EXPECT_EQ(units[static_cast<std::size_t>(i)]->ownTeamID(), 1);
        EXPECT_EQ(units[static_cast<std::size_t>(i)]->chessTag, 0);
    }
    // The tag's only cell is taken even when occupied; its team 2 replaces team 1.
    for (int i = 3; i < 5; ++i) {
        EXPECT_EQ(units[static_cast<std::size_t>(i)]->chessPosition, MapVector(4, 6));
        EXPECT_EQ(units[static_cast<std::size_t>(i)]->ownTeamID(), 2);
        EXPECT_EQ(units[static_cast<std::size_t>(i)]->chessTag, 7);
    }
    // Equal states show that the script drew nothing beyond those three cells: the spawns on the
    // tag's single cell use no random number.
    EXPECT_EQ(scene.random.State(), twin.State());
}

TEST_F(StageScript, DeathRowsFollowTheDeadUnitsKindAndTeam)
{
    // The 100 of the type 4 row is missing from both sums below, so neither minion's death fires
    // it.
    Load({Row(3, {Minion, 1, 0}, 8, {10, 0, 0}), Row(4, {0, 0, 0}, 8, {100, 0, 0}),
          Row(5, {7, 0, 0}, 8, {1000, 0, 0})});
    CharObject* minion = factory.CreateComObject(Minion, {0, 0}, 2, nullptr);
    minion->SetBattlePlayer(nullptr);
    minion->SetOwnTeamID(CharObject::NoOwnerTeam);
    minion->chessTag = 7;
    script().OnCharDie(*minion);
    EXPECT_EQ(global().CurTurnDollar(), 1000) << "a team-99 minion does not fire the team-1 row; its tag does";

    CharObject* ally = factory.CreateComObject(Minion, {1, 0}, 1, nullptr);
    // With tag 0 the tag row stays quiet, and only the row for team 1 minions adds its 10.
    ally->chessTag = 0;
    ally->SetBattlePlayer(nullptr);
    ally->SetOwnTeamID(1);
    script().OnCharDie(*ally);
    EXPECT_EQ(global().CurTurnDollar(), 1010);
}

TEST_F(StageScript, AResetOutsideTheStartPhaseDoesNothing)
{
    Load({Row(1, {0, 0, 0}, 11, {0, 0, 0})});
    scene.phase = PhaseState::Hero;
    factory.CreateComObject(Minion, {0, 0}, 1, nullptr);
    global().OnEventNextTurn();
    global().OnEventStartTurn();
    EXPECT_EQ(scene.queueResets, 0);
    EXPECT_FALSE(factory.CharList()[0]->IsRemoved());
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(StageScript, ASpawnedEnemyBecomesTheShownEnemyAndAnAllyDoesNot)
{
    // The ally comes second on purpose: if its spawn also set the shown enemy, it would replace
    // the first one.
    Load({Row(1, {0, 0, 0}, 1, {Minion, 2, 1}, 1, {3, 3, 3, 3}), Row(1, {0, 0, 0}, 1, {Minion, 1, 1}, 1, {1, 1, 1, 1})});
    global().OnEventNextTurn();
    global().OnEventStartTurn();
    const std::vector<CharObject*> enemies = factory.GetCharObjsByPos({3, 3});
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(scene.currentEnemy, enemies.front());
}

TEST_F(StageTutorials, ATutorialPlaysBesideTheBattlesActionsOnThePlayingClientOnly)
{
    EXPECT_EQ(PlayedAtSetUp(PlainTutorial), std::vector<int>{PlainTutorial});
    EXPECT_TRUE(factory.processor().isIdle());
}

TEST_F(StageTutorials, NoTutorialPlaysForAnIdBelowOneOrOnAClientThatOnlyLooksOn)
{
    EXPECT_TRUE(PlayedAtSetUp(0).empty());
    scene.replay = true;
    EXPECT_TRUE(PlayedAtSetUp(PlainTutorial).empty());
    // Switched back off so that watching alone has to hold the tutorial back.
    scene.replay = false;
    scene.watching = true;
    EXPECT_TRUE(PlayedAtSetUp(PlainTutorial).empty());
}

TEST_F(StageTutorials, TheWeaponHuntTutorialPlaysOnceAndOnlyInWeaponHuntMatches)
{
    // Outside a weapon hunt match the tutorial neither plays nor is marked as done, so it can
    // still play in the next battle, which is one.
    FakeFunctionStates states;
    EXPECT_TRUE(PlayedAtSetUp(WeaponHuntTutorial).empty());
    EXPECT_TRUE(states.done.empty());

    match.weaponHunt = true;
    EXPECT_EQ(PlayedAtSetUp(WeaponHuntTutorial), std::vector<int>{WeaponHuntTutorial});
    EXPECT_EQ(states.done, std::set<int>{WeaponHuntUITutorial});

    // Emptied because the list grows across calls; what stops the tutorial now is its mark in the
    // states.
    played.clear();
    EXPECT_TRUE(PlayedAtSetUp(WeaponHuntTutorial).empty());
}

TEST_F(StageTutorials, WithoutThePlayersStatesTheWeaponHuntTutorialCountsAsNotDone)
{
    // No states object is registered in this test, so there is no mark to find and none can be
    // kept.
    match.weaponHunt = true;
    EXPECT_EQ(PlayedAtSetUp(WeaponHuntTutorial), std::vector<int>{WeaponHuntTutorial});
}

TEST_F(StageScript, WithoutAnInstalledPlayerNoTutorialPlaysAndTheRowsGoOn)
{
    // This fixture installs no tutorial creator: the row is passed over, and the one behind it
    // still pays 5.
    Load({Row(1, {0, 0, 0}, 12, {PlainTutorial, 0, 0}), Row(1, {0, 0, 0}, 8, {5, 0, 0})});
    global().OnEventNextTurn();
    global().OnEventStartTurn();
    EXPECT_EQ(script().GetTurnDollar(), 5);
    EXPECT_TRUE(factory.processor().isIdle());
}

TEST_F(StageScript, SpawnedHeroesThatNeedTheirEquipmentAwaitTheirSetUp)
{
    MatchPlayerView& local = match.players.front();
    // Slot 1 is marked as needing equipment but holds no hero, so two heroes spawn, from slots 0
    // and 2. Of these only the first needs equipment, and it alone is listed as awaiting its
    // set-up.
    local.HeroID = {50, 0, 50};
    local.SkinIndex = {0, 0, 1};
    local.isNeedSetEquip = {true, true, false};
    Load({Row(1, {0, 0, 0}, 3, {0, 1, 0}, 1, {2, 2, 2, 2})});
    global().OnEventNextTurn();
    global().OnEventStartTurn();
    factory.Update();

    const std::vector<CharObject*> heroes = factory.GetHeroByPID(101);
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0]->skinIndex, 0);
    EXPECT_EQ(heroes[1]->skinIndex, 1);
    EXPECT_EQ(match.PlayerHeroSetting(), std::set<int>{heroes[0]->objID});
}

} // namespace
} // namespace game
