/*
 * Fights sample stages with computer players on both sides and compares the logs of decisions.
 * Equal seeds must give equal logs, which guards against decisions that depend on anything but the
 * seeded generator and the board. Further tests count log lines by their first word to make sure
 * that the units really move and strike, since two idle battles would be equal too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SampleStageBattle.h"
#include "rules/skills/SkillFixture.h"

namespace game {
namespace {

using testing::SampleStageBattle;

constexpr int BorderSkirmish = 3;
constexpr int SubTurns = 8;

class SampleStageDecisions : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SampleStageBattle::LoadSampleData(); }
    static void TearDownTestSuite() { testing::SkillFixture::UnloadSampleData(); }

    static std::vector<std::string> Fight(int seed, std::uint32_t* check = nullptr, int* attacks = nullptr)
    {
        // Each fight gets a battle of its own, gone before the next begins, so nothing carries
        // over but the loaded data. The limit of 20 lies above the 8 team turns played.
        SampleStageBattle battle(seed, BorderSkirmish, 20);
        battle.Play(SubTurns);
        if (check != nullptr) *check = battle.CheckValue();
        if (attacks != nullptr) *attacks = battle.Attacks();
        return battle.Decisions();
    }
};

TEST_F(SampleStageDecisions, OneSeedGivesTheSameDecisionsInTheSameOrder)
{
    std::uint32_t firstCheck = 0;
    std::uint32_t secondCheck = 0;
    const std::vector<std::string> first = Fight(77, &firstCheck);
    const std::vector<std::string> second = Fight(77, &secondCheck);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    // Catches differences the log does not show, such as hit points or the generator's state.
    EXPECT_EQ(firstCheck, secondCheck);
}

TEST_F(SampleStageDecisions, AnotherSeedDecidesDifferently)
{
    EXPECT_NE(Fight(77), Fight(78));
}

TEST_F(SampleStageDecisions, TheComputerPlayersCloseInAndStrike)
{
    int attacks = 0;
    const std::vector<std::string> decisions = Fight(77, nullptr, &attacks);
    const auto moves = std::count_if(decisions.begin(), decisions.end(), [](const std::string& line) {
        // rfind with position 0 matches only at the start of the line, so this is a prefix test.
        return line.rfind("move ", 0) == 0;
    });
    EXPECT_GT(moves, 4);
    EXPECT_GT(attacks, 2);
}

} // namespace
} // namespace game

namespace game {
namespace {

// Every sample stage with computer players of its own, fought twice.
class EverySampleStage : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { SampleStageBattle::LoadSampleData(); }
    static void TearDownTestSuite() { testing::SkillFixture::UnloadSampleData(); }
};

TEST_P(EverySampleStage, IsFoughtAlikeTwiceAndItsUnitsAct)
{
    std::vector<std::string> first;
    for (int run = 0; run < 2; ++run) {
        // Both runs use seed 5; the first one's log is kept as the pattern for the second.
        SampleStageBattle battle(5, GetParam(), 20);
        battle.Play(6);
        if (run == 0) {
            first = battle.Decisions();
            const auto acted = std::count_if(first.begin(), first.end(), [](const std::string& line) {
                // "think" lines are left out, because they are written even when a unit declines.
                return line.rfind("move ", 0) == 0 || line.rfind("attack ", 0) == 0 || line.rfind("skill ", 0) == 0;
            });
            EXPECT_GT(acted, 3) << "stage " << GetParam();
        } else {
            EXPECT_EQ(battle.Decisions(), first) << "stage " << GetParam();
        }
    }
}

// Each stage becomes a test of its own, so a failure names its stage and the others still run.
INSTANTIATE_TEST_SUITE_P(Stages, EverySampleStage, ::testing::Values(3, 101, 102, 103, 104, 105, 106, 107, 108, 109));

} // namespace
} // namespace game
