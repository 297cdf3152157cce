// Walking units are heard step by step, unless the local team cannot see them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillFixture.h"
#include "rules/board/RecordingSounds.h"
#include "rules/skills/MoveAction.h"
#include "design/AudioDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "support/DesignValues.h"

namespace game {
namespace {

constexpr int Walker = 700;

class WalkSounds : public ::testing::Test, protected testing::SkillFixture {
protected:
    // The walker's unit row refers to this row by its id 21, so the two numbers have to change
    // together.
    static AudioGameData Footstep()
    {
        AudioGameData row;
        row.id = 21;
        row.sename = testing_support::HeldText("asset/soundfx/se_footstep");
        row.volume = 100;
        return row;
    }
    static MonsterGameData WalkerRow()
    {
        MonsterGameData row;
        row.id = Walker;
        row.charsound = {21};
        return row;
    }

    // Moves the unit over the cells and runs the move to its end.
    void Move(CharObject& unit, std::vector<MapVector> path, MoveType type)
    {
        // The path lists only the cells to enter, not the start. Path and animation are set before
        // the unit takes over the action.
        auto move = MoveAction::GetMoveAction(type, &unit);
        move->SetPath(std::move(path));
        move->SetAnimType(MoveAction::WalkAnim);
        unit.AddExclusiveAction(move);
        // The limit of 200 ticks keeps a move that never finishes from hanging the run; the
        // position checks in the tests then fail instead.
        for (int step = 0; step < 200 && !factory.processor().isIdle(); ++step) {
            Tick();
        }
    }

    std::size_t Footsteps() const { return sounds.played.size(); }

    testing::DesignRows<AudioDataPacket> audio{{Footstep()}};
    testing::DesignRows<MonsterDataPacket> monsters{{WalkerRow()}};
    testing::RecordingSounds sounds;
};

TEST_F(WalkSounds, EveryStepOfAWalkPlaysTheWalkSound)
{
    CharObject& unit = Unit({0, 0}, 2, 1, Walker);
    Move(unit, {{0, 1}, {0, 2}, {0, 3}}, MoveType::Normal);
    ASSERT_EQ(unit.chessPosition, MapVector(0, 3));
    // Three cells are entered, so the sound is expected three times; the start cell (0, 0) adds
    // none.
    EXPECT_EQ(sounds.Paths(), std::vector<std::string>(3, "asset/soundfx/se_footstep"));
}

TEST_F(WalkSounds, AUnitHiddenFromTheLocalTeamWalksSilentlyAndStillArrives)
{
    CharObject& unit = Unit({0, 0}, 2, 1, Walker);
    // The unit is on team 2, so this flag hides it from the local team 1. The arrival check
    // matters because silence alone would also fit a unit that never moved.
    unit.Stats().charFlag = MonsterGameData::FLAG_INVISIBLE;
    Move(unit, {{0, 1}, {0, 2}}, MoveType::Normal);
    EXPECT_EQ(unit.chessPosition, MapVector(0, 2));
    EXPECT_EQ(Footsteps(), 0u);

    // The local team sees its own invisible units.
    CharObject& own = Unit({3, 0}, 1, 1, Walker);
    own.Stats().charFlag = MonsterGameData::FLAG_INVISIBLE;
    Move(own, {{3, 1}}, MoveType::Normal);
    // The played list is never cleared between the two walks, so this 1 is the single step of the
    // team's own unit.
    EXPECT_EQ(Footsteps(), 1u);
}

TEST_F(WalkSounds, AMoveOtherThanAWalkPlaysNoWalkSound)
{
    CharObject& unit = Unit({0, 0}, 1, 1, Walker);
    // The helper sets the walk animation here too and the unit is on the local team, so the
    // silence comes from the move type alone.
    Move(unit, {{0, 2}}, MoveType::Dash);
    EXPECT_EQ(unit.chessPosition, MapVector(0, 2));
    EXPECT_EQ(Footsteps(), 0u);
}

} // namespace
} // namespace game
