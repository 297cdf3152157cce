// A stage's opening that puts units onto one another: the board pushes one
// away, and the set-up must still come to the first turn.

#include "SceneFixture.h"
#include "design/MapEventDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "support/DesignValues.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

constexpr int EventGroup = 7;
constexpr int Minion = 31;

// Describes one set-up event that places `count` minions on a single cell. The two builders
// further down start from this row and overwrite the fields in which they differ.
MapEventGameData OpeningSpawn(int id, int count, MapVector cell)
{
    MapEventGameData row;
    row.id = id;
    row.group_id = EventGroup;
    row.event_type = 1; // the set-up turn
    row.event_arg = testing_support::Held({0, 0, 0});
    row.action_type = 1; // spawn monsters
    row.action_arg = testing_support::Held({Minion, 2, count});
    row.pos_type = 1; // a rectangle of one cell
    row.pos_arg = testing_support::Held({cell.x, cell.y, cell.x, cell.y});
    return row;
}

MonsterGameData MinionRow()
{
    MonsterGameData row;
    row.id = Minion;
    row.chartype = TARGET_TYPE::MINION;
    row.volume = 1;
    row.Hp = 40;
    return row;
}

// Builds a battle whose stage has the given opening events, but leaves StartBattle() to the test,
// so that units can be put on the board first. The scene is the last member and so is destroyed
// before the tables, stage and sender it was built around.
class OpeningTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t Me = 1;
    static constexpr double FrameSeconds = 1.0 / 30.0;

    explicit OpeningTest(std::vector<MapEventGameData> opening) : events(std::move(opening))
    {
        engine::Time::Reset();
        BattleTime::Reset();
        ManagerReplay::Instance().ClearReplayData();
        match.AddPlayer(Me, 1);
        stage.turn = 20;
        stage.time = 60;
        stage.event_group = EventGroup;
        // The battle gets a pointer to the stage, so the stage is filled in first and lives as a
        // member. The scene is created only after the battle has been entered.
        BattleGlobal::Instance().EnterBattle(match.players, 0, &stage);
        SceneBattle::Options options;
        options.randSeed = 17;
        scene = std::make_unique<SceneBattle>(sender, nullptr, options);
    }
    ~OpeningTest() override
    {
        // The scene goes first, while the battle it belongs to is still set up.
        scene.reset();
        BattleGlobal::Instance().ClearBattle();
        ManagerReplay::Instance().ClearReplayData();
    }

    // The local player's hero, waiting for its set-up pass.
    CharObject& OwnHero(MapVector pos)
    {
        ChessFactory& board = scene->chessFactory();
        auto unit = std::make_unique<CharObject>(&board, board.NextObjectID(), 0, pos);
        unit->SetCharType(TARGET_TYPE::HERO);
        unit->SetOwnTeamID(1);
        unit->SetBattlePlayer(BattleGlobal::Instance().GetBattlePlayer(Me, 0));
        unit->Stats().hp = 100;
        unit->Stats().maxHp = 100;
        // The board takes ownership, so the returned reference is good only as long as the board
        // keeps the unit.
        return *board.AddCharObject(std::move(unit));
    }

    template <class Condition>
    bool RunUntil(Condition condition, int limit = 3000)
    {
        for (int frame = 0; frame < limit; ++frame) {
            engine::Time::BeginFrame(FrameSeconds);
            scene->Frame();
            if (condition())
                return true;
        }
        return false;
    }

    std::vector<MapVector> MinionCells() const
    {
        std::vector<MapVector> cells;
        // Cells come in the order of the board's list, which lets two runs be compared unit by
        // unit.
        for (const CharObject* unit : scene->chessFactory().CharList()) {
            if (unit->dataID() == Minion)
                cells.push_back(unit->chessPosition);
        }
        return cells;
    }

    DesignRows<MonsterDataPacket> monsters{{MinionRow()}};
    DesignRows<MapEventDataPacket> events;
    FakeMatch match;
    StageGameData stage;
    TestSender sender;
    testing_support::LogCapture log;
    std::unique_ptr<SceneBattle> scene;
};

MapEventGameData OpeningTagCells(int id, int tag, MapVector from, MapVector to)
{
    MapEventGameData row = OpeningSpawn(id, 1, from);
    row.action_type = 4; // tag cells
    // The arguments for spawning are replaced by the tag, so the count of 1 passed above has no
    // effect.
    row.action_arg = testing_support::Held({tag, 0, 0});
    row.pos_arg = testing_support::Held({from.x, from.y, to.x, to.y});
    return row;
}

MapEventGameData OpeningSpawnOnTag(int id, int count, int tag)
{
    // The cell (0, 0) is only a filler; pos_arg is replaced below by the tag to draw from.
    MapEventGameData row = OpeningSpawn(id, count, MapVector(0, 0));
    row.pos_type = 3; // a cell of the tag
    row.pos_arg = testing_support::Held({tag, 0, 0, 0});
    return row;
}

// Spawns drawn from the cells of one tag take the free ones first, also
// among the units the same opening placed before them.
class TwoMinionsFromOneTag : public OpeningTest {
protected:
    // The first event gives tag 40 to the cells (1, 5) and (2, 5), then two separate events spawn
    // one minion each from it. Two cells for two minions leave exactly one each, so the second
    // spawn must notice where the first one went.
    TwoMinionsFromOneTag()
        : OpeningTest({OpeningTagCells(1, 40, MapVector(1, 5), MapVector(2, 5)), OpeningSpawnOnTag(2, 1, 40),
                       OpeningSpawnOnTag(3, 1, 40)})
    {
    }
};

TEST_F(TwoMinionsFromOneTag, EachTakesACellOfItsOwn)
{
    scene->StartBattle();
    const std::vector<MapVector> cells = MinionCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_NE(cells[0], cells[1]);
    EXPECT_TRUE(scene->isReadyForTurn()) << "nothing to push apart";
}

// One event with a count of 2 on the rectangle from (2, 5) to (2, 5) leaves both minions no other
// cell, so they start on top of each other.
class TwoMinionsOnOneCell : public OpeningTest {
protected:
    TwoMinionsOnOneCell() : OpeningTest({OpeningSpawn(1, 2, MapVector(2, 5))}) {}
};

TEST_F(TwoMinionsOnOneCell, TheBoardPushesOneAwayAndTheFirstTurnStarts)
{
    scene->StartBattle();
    ASSERT_EQ(MinionCells().size(), 2u);
    EXPECT_TRUE(RunUntil([&] { return scene->CurState() >= PhaseState::Start; }))
        << "the set-up waits for a board that never moves";
    // Reaching the phase is not enough: the cells are compared only once the board is ready for
    // the turn as well.
    ASSERT_TRUE(RunUntil([&] { return scene->CurState() >= PhaseState::Minion && scene->isReadyForTurn(); }));
    const std::vector<MapVector> cells = MinionCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_NE(cells[0], cells[1]);
}

TEST_F(TwoMinionsOnOneCell, TheOwnHerosSetUpPassIsAppliedAndTheBattleGoesOn)
{
    // The hero is added before StartBattle(), which is then expected to list it among the heroes
    // to set.
    const CharObject& hero = OwnHero(MapVector(0, 0));
    scene->StartBattle();
    ASSERT_EQ(scene->HeroesToSet(), std::vector<int>{hero.objID});
    scene->SendHeroInfo(hero.objID, {}, {}, {});
    // This fixture's RunUntil echoes nothing back, unlike the one for the battle's end, so the
    // pass must be applied without that help.
    EXPECT_TRUE(RunUntil([&] { return scene->HeroesToSet().empty(); })) << "the set-up pass is held for good";
    EXPECT_TRUE(RunUntil([&] { return scene->CurState() >= PhaseState::Start; }));
}

// Two clients of one battle see the same cells after the push.
TEST_F(TwoMinionsOnOneCell, EveryClientPushesTheSameUnitToTheSameCell)
{
    scene->StartBattle();
    ASSERT_TRUE(RunUntil([&] { return scene->CurState() >= PhaseState::Minion && scene->isReadyForTurn(); }));
    const std::vector<MapVector> first = MinionCells();
    // The battle and both clocks are global, so the second client cannot run beside the first. It
    // is played afterwards from a cleared state, with the same players, stage and seed 17.
    scene.reset();
    BattleGlobal::Instance().ClearBattle();
    engine::Time::Reset();
    BattleTime::Reset();
    BattleGlobal::Instance().EnterBattle(match.players, 0, &stage);
    SceneBattle::Options options;
    options.randSeed = 17;
    scene = std::make_unique<SceneBattle>(sender, nullptr, options);
    scene->StartBattle();
    ASSERT_TRUE(RunUntil([&] { return scene->CurState() >= PhaseState::Minion && scene->isReadyForTurn(); }));
    // Comparing the whole lists also checks the order, so it matters which of the two minions was
    // pushed and not just where one ended up.
    EXPECT_EQ(MinionCells(), first);
}

} // namespace
} // namespace game::testing
