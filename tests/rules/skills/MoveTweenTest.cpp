// What the models show while units move: tweens in display time that the
// battle frames end by placing each model on the cell it reached.
#include <gtest/gtest.h>

#include <vector>

#include "SkillFixture.h"
#include "rules/board/Map.h"
#include "rules/skills/MoveAction.h"
#include "rules/skills/MoveActionChange.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "effects/EffectObject.h"
#include "support/EffectRows.h"

namespace game {
namespace {

// One battle step in display seconds; four of them make the quarter second of a normal step.
constexpr float BattleFrame = 0.0625f;

class MoveTweenDisplay : public ::testing::Test, protected testing::SkillFixture {
protected:
    // The map is static state that would outlive the fixture, so it is dropped here. This body
    // runs before the engine member and the SkillFixture base are destroyed.
    ~MoveTweenDisplay() override { Map::Destory(); }

    std::shared_ptr<MoveAction> Move(CharObject& unit, std::vector<MapVector> path, MoveType type)
    {
        auto move = MoveAction::GetMoveAction(type, &unit);
        move->SetPath(std::move(path));
        unit.AddExclusiveAction(move);
        return move;
    }

    // One battle frame: the display frame, whose tweens move the models,
    // then the board's step.
    void Frame()
    {
        // A tween that a Tick sets going first moves its model in the next call, so the display
        // runs one frame behind the board.
        engine.Frame(BattleFrame);
        Tick();
    }
    void RunToIdle()
    {
        for (int frame = 0; frame < 100 && !factory.processor().isIdle(); ++frame) {
            Frame();
        }
        // The loop's last pass ended with a Tick, so one more display frame lets whatever that
        // step left to the display take effect.
        engine.Frame(BattleFrame);
    }

    // SetVisualPos with zero time puts the model on the unit's cell at once, so distances measured
    // later start from a known place.
    CharObject& Placed(MapVector cell, int team = 1)
    {
        CharObject& unit = Unit(cell, team);
        unit.SetVisualPos(cell, 0.0f);
        return unit;
    }

    static glm::vec3 World(MapVector cell) { return Map::MapToWorldPoint(cell, 1); }
    static glm::vec3 At(const CharObject& unit) { return unit.root()->LocalPosition(); }

    engine::Engine engine;
};

TEST_F(MoveTweenDisplay, AWalkArrivesFastThenSlowAndEndsExactlyOnEachCell)
{
    CharObject& walker = Placed({2, 2});
    ASSERT_NE(walker.root(), nullptr);
    Move(walker, {{2, 3}, {2, 4}}, MoveType::Normal);
    Frame(); // the move starts and its first step's tween is set going
    Frame();
    // One frame of the tween has passed, a quarter of the step. Constant speed would have covered
    // 0.25 of a cell; a quartic ease-out covers 1 - 0.75^4, about 0.68.
    const float travelled = glm::length(At(walker) - World({2, 2}));
    const float cell = glm::length(World({2, 3}) - World({2, 2}));
    EXPECT_GT(travelled, 0.25f * cell) << "a quartic ease-out is ahead of constant speed";
    EXPECT_LT(travelled, cell);
    RunToIdle();
    EXPECT_EQ(walker.chessPosition, MapVector(2, 4));
    EXPECT_EQ(At(walker), World({2, 4}));
}

TEST_F(MoveTweenDisplay, AJumpRisesAndGrowsOnTheWayAndLandsOnTheCellAtItsSize)
{
    CharObject& jumper = Placed({2, 2});
    Move(jumper, {{2, 5}}, MoveType::Jump);
    float highest = 0.0f;
    float largest = 0.0f;
    // RunToIdle does not fit here, because the peak height and size have to be sampled after each
    // frame. The display frame after the loop stands in for its last part.
    for (int frame = 0; frame < 100 && !factory.processor().isIdle(); ++frame) {
        Frame();
        highest = std::max(highest, At(jumper).y - World({2, 5}).y);
        largest = std::max(largest, jumper.root()->LocalScale().x);
    }
    engine.Frame(BattleFrame);
    EXPECT_GT(highest, 0.5f);
    EXPECT_GT(largest, 1.2f);
    EXPECT_EQ(At(jumper), World({2, 5}));
    EXPECT_FLOAT_EQ(jumper.root()->LocalScale().x, 1.0f);
}

TEST_F(MoveTweenDisplay, ASwapShowsBothUnitsOnEachOthersCells)
{
    CharObject& mover = Placed({1, 1});
    CharObject& other = Placed({3, 4}, 2);
    auto swap = std::static_pointer_cast<MoveActionChange>(Move(mover, {other.chessPosition}, MoveType::Change));
    // The swap is already queued, but the first Tick comes only in RunToIdle, so the target is
    // still set in time.
    swap->SetTarget(&other);
    RunToIdle();
    EXPECT_EQ(mover.chessPosition, MapVector(3, 4));
    EXPECT_EQ(other.chessPosition, MapVector(1, 1));
    EXPECT_EQ(At(mover), World({3, 4}));
    EXPECT_EQ(At(other), World({1, 1}));
}

TEST_F(MoveTweenDisplay, ATeleportHidesTheModelOffTheBoardUntilTheUnitArrives)
{
    CharObject& unit = Placed({0, 0});
    Move(unit, {{4, 6}}, MoveType::Teleport);
    Frame();
    // Cell (10, 10) lies outside the 6 by 8 board and serves only as a place to put the model.
    EXPECT_EQ(At(unit), World({10, 10}));
    EXPECT_EQ(unit.chessPosition, MapVector(0, 0)) << "only the model left; the unit is still on its cell";
    RunToIdle();
    EXPECT_EQ(At(unit), World({4, 6}));
    EXPECT_EQ(unit.chessPosition, MapVector(4, 6));
}

TEST_F(MoveTweenDisplay, TheBoardChangesInBattleFramesWhateverTheDisplayFramesDo)
{
    // The same walk with display frames ten times as long as battle frames
    // changes cells in the same battle frames.
    CharObject& walker = Placed({2, 2});
    Move(walker, {{2, 3}, {2, 4}, {2, 5}}, MoveType::Normal);
    std::vector<int> changes;
    MapVector cell = walker.chessPosition;
    for (int frame = 1; frame <= 40 && !factory.processor().isIdle(); ++frame) {
        // A display frame of 0.625 s outlasts a whole step of 0.25 s, so a board that followed the
        // tweens would change cells less than 4 battle frames apart.
        engine.Frame(10.0f * BattleFrame);
        Tick();
        if (walker.chessPosition != cell) {
            changes.push_back(frame);
            cell = walker.chessPosition;
        }
    }
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[1] - changes[0], 4);
    EXPECT_EQ(changes[2] - changes[1], 4);
}

TEST_F(MoveTweenDisplay, TheDestinationIsMarkedWhileTheMoveLastsForUnitsTheLocalTeamSees)
{
    // Only the destination's row is in the table.
    testing_support::EffectRows effects{{{MoveAction::EndPointEffect, "asset/fx/test_plain", -1.0f}}};
    CharObject& walker = Placed({2, 2});
    Move(walker, {{2, 3}, {2, 4}}, MoveType::Normal);
    Frame();
    ASSERT_EQ(effects.Played().size(), 1u);
    // The mark stands on the path's last cell, not on the next one to be entered, (2, 3).
    EXPECT_EQ(effects.Played()[0]->GetTransform().Position(), World({2, 4}));
    EXPECT_TRUE(effects.Played()[0].IsAlive());
    RunToIdle();
    EXPECT_FALSE(effects.Played()[0].IsAlive());

    CharObject& sneak = Placed({5, 5}, 2);
    sneak.Stats().magicStates = BuffGameData::FLAG_INVISIBLE;
    Move(sneak, {{5, 6}}, MoveType::Normal);
    RunToIdle();
    // Played still lists effects that have ended, so a count that stays at 1 means the second move
    // added no mark.
    EXPECT_EQ(effects.Played().size(), 1u) << "an enemy the local team cannot see gives its way away to no one";
}

} // namespace
} // namespace game
