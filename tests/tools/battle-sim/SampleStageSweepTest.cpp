// Every sample stage, seeds 1 to 25: each battle recorded by battle-sim and
// its replay file checked by replay-check plays back to the same lines; the
// same battle played in this process records the same file, and its replay
// applies every sync and think pass where the recording client applied it.
// A stage whose events place none of the player's units is played with the
// units the game places for it and the lobby's hero; none is refused. One
// test per stage, so that ctest plays the stages side by side.

#include "battle-sim/BattleSim.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/wait.h>

namespace {

constexpr int FirstSeed = 1;
constexpr int LastSeed = 25;
// battle-sim's exit status for a stage that gives the player no units.
constexpr int NoUnits = 3;

// The rows of content/design/en/stage.csv.
const int SampleStages[] = {2,    3,    61,   62,   63,   64,   65,   101,  102,  103,  104,   105,   106,   107,   108,   109,  1001,
                            1002, 2001, 2002, 2101, 2201, 3001, 4001, 4002, 4003, 4101, 12001, 15001, 16001, 17001, 17501, 18001};

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int ExitStatus(const std::string& command)
{
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using game::sim::BattleOutcome;
using game::sim::BattleSim;

class SampleStageSweep : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        ASSERT_TRUE(BattleSim::LoadDesignData(testing_support::resourceDir(), error)) << error;
    }

    // What battle-sim and replay-check made of one seed of a stage.
    struct ToolsRun {
        // battle-sim refused the stage for want of units.
        bool noUnits = false;
        // The replay file battle-sim wrote.
        std::string replay;
    };

    // One seed through the tools' own processes: battle-sim records the
    // battle, replay-check plays the file back to the same lines.
    static ToolsRun ThroughTheTools(int stage, int seed)
    {
        const std::string bin = TACTICS_BIN_DIR;
        testing_support::TempDir dir;
        const auto replay = dir.path() / "battle.rep";
        const auto live = dir.path() / "live.txt";
        const auto checked = dir.path() / "checked.txt";
        const auto errors = dir.path() / "errors.txt";
        const int recorded = ExitStatus(bin + "/battle-sim --stage " + std::to_string(stage) + " --seed " +
                                        std::to_string(seed) + " --record " + replay.string() + " >" + live.string() +
                                        " 2>" + errors.string());
        ToolsRun run;
        if (recorded == NoUnits) {
            EXPECT_NE(ReadFile(errors).find("places no units for the player"), std::string::npos) << ReadFile(errors);
            EXPECT_FALSE(std::filesystem::exists(replay)) << "nothing is recorded";
            run.noUnits = true;
            return run;
        }
        EXPECT_EQ(recorded, 0) << ReadFile(errors);
        const int replayed =
            ExitStatus(bin + "/replay-check " + replay.string() + " >" + checked.string() + " 2>" + errors.string());
        EXPECT_EQ(replayed, 0) << ReadFile(errors);
        EXPECT_EQ(ReadFile(checked), ReadFile(live));
        EXPECT_NE(ReadFile(live).find("\nwinner "), std::string::npos) << ReadFile(live);
        run.replay = ReadFile(replay);
        return run;
    }
};

TEST_P(SampleStageSweep, EveryBattleReplaysToTheLinesItWasRecordedWith)
{
    const int stage = GetParam();
    for (int seed = FirstSeed; seed <= LastSeed; ++seed) {
        SCOPED_TRACE("stage " + std::to_string(stage) + " seed " + std::to_string(seed));
        const ToolsRun tools = ThroughTheTools(stage, seed);
        ASSERT_FALSE(tools.noUnits) << "battle-sim refused the stage: no units for the player";
        // The same battle here, where the course of each pass is kept: it
        // must be the one battle-sim recorded.
        const BattleOutcome live = BattleSim::RunStage(stage, seed);
        ASSERT_TRUE(live.finished) << live.error;
        EXPECT_GT(live.sideUnits, 0);
        EXPECT_TRUE(std::string(live.replay.begin(), live.replay.end()) == tools.replay)
            << "battle-sim recorded another battle than this process played";
        const BattleOutcome replay = BattleSim::PlayReplay(live.replay);
        EXPECT_TRUE(replay.finished) << replay.error;
        EXPECT_EQ(replay.Lines(), live.Lines());
        const auto mismatch = replay.FirstMismatch();
        EXPECT_FALSE(mismatch.has_value()) << "turn " << mismatch->turn;
        const auto moved = BattleSim::FirstPhaseDifference(live, replay);
        EXPECT_FALSE(moved.has_value()) << "turn " << moved->turn << ": " << moved->what;
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, SampleStageSweep, ::testing::ValuesIn(SampleStages),
                         [](const ::testing::TestParamInfo<int>& info) { return "Stage" + std::to_string(info.param); });

// The sweep covers every stage the samples hold.
TEST(SampleStageList, IsTheStageTableOfTheSamples)
{
    std::ifstream table(std::filesystem::path(TACTICS_TEST_DATA_DIR) / ".." / ".." / "content" / "design" / "en" /
                        "stage.csv");
    ASSERT_TRUE(table);
    std::set<int> rows;
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        if (!line.empty())
            rows.insert(std::stoi(line));
    }
    EXPECT_EQ(rows, std::set<int>(std::begin(SampleStages), std::end(SampleStages)));
}

} // namespace
