// The built-in battle logs the build records with battle-sim, their byte
// layout, and their playback through replay-check's code.

#include "battle-sim/BattleLogWriter.h"
#include "battle-sim/BattleSim.h"
#include "battle/ReplayFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using game::ReplayFile;
using game::ReplayPlayer;
using game::sim::BattleLogWriter;
using game::sim::BattleOutcome;
using game::sim::BattleSim;

// Tests the compact battle log format from both ends. A small replay made by hand is turned into a
// log and compared byte for byte, then read back, and the logs in the resource folder are played
// and compared with a live fight of the same stage and seed. The design data is loaded once before
// the tests, because playing a battle needs it. The last test starts the replay-check program and
// looks only at its exit status.
class BuiltInBattleLogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        ASSERT_TRUE(BattleSim::LoadDesignData(testing_support::resourceDir(), error)) << error;
    }

    static std::filesystem::path LogFolder() { return testing_support::resourceDir() / "asset" / "battlereplay"; }

    // A file that cannot be opened comes back as an empty vector; no failure is raised here.
    static std::vector<std::uint8_t> Read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(BuiltInBattleLogTest, AReplayBecomesABattleLogOfTheSameSetUpAndFrames)
{
    ReplayFile replay;
    replay.Setup.FightType = 1;
    replay.Setup.StageID = 105;
    // A negative seed shows that the sign survives: -2 is written as FE FF FF FF, lowest byte
    // first, and must read back as -2.
    replay.Setup.RandSeed = -2;
    replay.Setup.AITeam = 2;
    ReplayPlayer player;
    // Four different bytes make the byte order visible: the log must hold them as 4, 3, 2, 1.
    player.PlayerID = 0x01020304;
    player.PlayerName = "ab";
    player.TeamID = 1;
    player.Rank = 3;
    player.HeroID = {6, 0};
    player.SkinIndex = {1, 0};
    replay.Setup.PlayerList = {player};
    // Frames of different lengths, three bytes and two, show that each is written with its own
    // length and that its bytes pass through unchanged.
    replay.Frames = {{7, 0, 0xAA}, {7, 0}};

    std::string error;
    // The replay is encoded first, since the writer takes the bytes of a replay file and not its
    // structures.
    const std::vector<std::uint8_t> log = BattleLogWriter::FromReplay(ReplayFile::Write(replay.Setup, replay.Frames), error);
    const std::vector<std::uint8_t> expected = {
        1,    0,    0,    0,                          // fight type
        105,  0,    0,    0,                          // stage
        0xFE, 0xFF, 0xFF, 0xFF,                       // seed
        1,    0,                                      // one player
        1,                                            // the stage's computer players join
        4,    3,    2,    1,    2,    'a', 'b', 1,    // id, name, team
        6,    0,    0,    0,    1,    0,    0,   0,   // hero 0 and its skin
        0,    0,    0,    0,    0,    0,    0,   0,   // hero 1 and its skin
        3,    0,    0,    0,                          // rank
        3,    0,    7,    0,    0xAA,                 // frames, each with its u16 length
        2,    0,    7,    0};
    EXPECT_EQ(log, expected) << error;

    ReplayFile read;
    ASSERT_TRUE(ReplayFile::ReadBattleLog(log, 1, read, error)) << error;
    EXPECT_EQ(read.Setup.StageID, 105);
    EXPECT_EQ(read.Setup.RandSeed, -2);
    // The log holds no team number for the computer side, only the byte saying that it joins, so
    // the 2 has to come from the reader.
    EXPECT_EQ(read.Setup.AITeam, 2);
    EXPECT_EQ(read.Setup.SelfIndex, 0);
    EXPECT_EQ(read.Frames, replay.Frames);
}

TEST_F(BuiltInBattleLogTest, ADamagedReplayGivesNoLog)
{
    std::string error;
    // An empty result is how the writer signals failure; the reason is in the error text.
    EXPECT_TRUE(BattleLogWriter::FromReplay(std::vector<std::uint8_t>{1, 105}, error).empty());
    EXPECT_FALSE(error.empty());
}

// The build records the logs (content/battlereplay); each must play to the
// end with every check value as recorded, and be the battle battle-sim
// fights for its stage and seed.
TEST_F(BuiltInBattleLogTest, EveryShippedLogPlaysBackAsTheBattleItRecorded)
{
    // Counted because an empty folder would skip the loop and pass every check inside it.
    int logs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LogFolder())) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        ++logs;
        ReplayFile file;
        std::string error;
        // Read here only to learn the stage and seed for the live battle below; the playback finds
        // the log by its name.
        ASSERT_TRUE(ReplayFile::ReadBattleLog(Read(entry.path()), 1, file, error)) << error;
        const BattleOutcome played = BattleSim::PlayBattleLog(name);
        ASSERT_TRUE(played.finished) << played.error;
        EXPECT_FALSE(played.FirstMismatch().has_value());
        // Without a single check, the absence of a mismatch would prove nothing.
        EXPECT_FALSE(played.checks.empty());
        const BattleOutcome live = BattleSim::RunStage(file.Setup.StageID, file.Setup.RandSeed);
        EXPECT_EQ(played.Lines(), live.Lines()) << "stage " << file.Setup.StageID << " seed " << file.Setup.RandSeed;
    }
    EXPECT_GE(logs, 3);
}

TEST_F(BuiltInBattleLogTest, ReplayCheckPlaysAShippedLogByNameAndRefusesOthers)
{
    const std::string bin = TACTICS_BIN_DIR;
    auto run = [&bin](const std::string& arguments) {
        return std::system((bin + "/replay-check " + arguments + " >/dev/null 2>&1").c_str());
    };
    // This call has to succeed: it shows that the program starts and finds its logs, so the
    // failures expected below are not just a program that cannot run.
    EXPECT_EQ(run("--battle-log sample-stage-105"), 0);
    EXPECT_NE(run("--battle-log no-such-log"), 0);
    EXPECT_NE(run("--battle-log ../design/en.bundle"), 0) << "a name never leaves the log folder";
    EXPECT_NE(run("--battle-log sample-stage-105 extra.rep"), 0) << "a file or a log, not both";
}

} // namespace
