/*
 * Plays seeded battles on sample data and compares the decisions they record. Each Fight builds
 * its own battle, plays eight sub-turns and returns the decision lines, while the sample data is
 * loaded once for the whole suite.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SampleStageBattle.h"
#include "battle/skills/SkillFixture.h"

namespace game {
namespace {

using testing::SampleStageBattle;

constexpr int BorderSkirmish = 3;
constexpr int SubTurns = 8;

class SampleStageDecisions : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SampleStageBattle::LoadSampleData(); }
    static void TearDownTestSuite() { testing::SkillFixture::UnloadSampleData(); }

    // check and attacks are optional outputs, skipped when null; the results are read after Play
    // has finished.
    static std::vector<std::string> Fight(int seed, std::uint32_t* check = nullptr, int* attacks = nullptr)
    {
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
    // Without this, two battles that decided nothing would compare equal and pass.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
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
        // rfind with position 0 can match only at the start of the line, which makes this a prefix
        // test.
        return line.rfind("move ", 0) == 0;
    });
    EXPECT_GT(moves, 4);
    EXPECT_GT(attacks, 2);
}

} // namespace
} // namespace game
