// Whole solo battles of the sample stages, played headless through the real
// battle queue, and their replays played back as a watcher.

#include "battle-sim/BattleSim.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "battle/FightPassPayloadWriter.h"
#include "battle/PlayerStatePass.h"
#include "battle/ReplayFile.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using game::sim::BattleOutcome;
using game::sim::BattleSim;

constexpr int SampleStage = 105;

class BattleSimTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        ASSERT_TRUE(BattleSim::LoadDesignData(testing_support::resourceDir(), error)) << error;
    }

    static std::set<int> PassTypes(const std::vector<std::uint8_t>& replay)
    {
        game::ReplayFile file;
        std::string error;
        EXPECT_TRUE(game::ReplayFile::Read(replay, file, error)) << error;
        std::set<int> types;
        for (const auto& frame : file.Frames) {
            if (frame.size() >= 12)
                types.insert(frame[10] | (frame[11] << 8));
        }
        return types;
    }
};

TEST_F(BattleSimTest, ARecordedBattlePlaysBackToTheSameLinesAtEveryTurn)
{
    for (int stage : {2, 3, 101, SampleStage}) {
        const BattleOutcome live = BattleSim::RunStage(stage, 5);
        ASSERT_TRUE(live.finished) << "stage " << stage << ": " << live.error;
        ASSERT_FALSE(live.replay.empty()) << "stage " << stage;
        const BattleOutcome replay = BattleSim::PlayReplay(live.replay);
        ASSERT_TRUE(replay.finished) << "stage " << stage << ": " << replay.error;
        EXPECT_EQ(replay.Lines(), live.Lines()) << "stage " << stage;
        EXPECT_FALSE(replay.FirstMismatch().has_value()) << "stage " << stage;
    }
}

// Stage 3 battles in which the player's side loses its last hero while the
// battle goes on. From then on its client still waits for its own syncs,
// whose passes start and end the computer's hero phases; a replay that went
// on without them applied them phases later: seed 22 split only in a check
// compared too soon, 7 late in the battle. Seeds 89 and 93 lose the hero
// earliest of the first 300 (turns 194 and 210), where the seeds that split
// earliest before, 168 and 35, no longer lose it since the first summoner
// skill can be used in the other side's turn. Each plays back to its
// recorded values and winner, with every sync and think pass applied where
// the recording client applied it.
TEST_F(BattleSimTest, ABattleWhoseSideLostItsLastHeroPlaysBackAsItWasFought)
{
    for (int seed : {89, 93, 22, 7}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const BattleOutcome live = BattleSim::RunStage(3, seed);
        ASSERT_TRUE(live.finished) << live.error;
        ASSERT_GE(live.sideLostAt, 0) << "the side lost its last hero";
        EXPECT_LT(live.sideLostAt, game::BattleGlobal::ResultedSyncTurn) << "before the battle was decided";
        testing_support::LogCapture log;
        const BattleOutcome replay = BattleSim::PlayReplay(live.replay);
        ASSERT_TRUE(replay.finished) << replay.error;
        EXPECT_EQ(replay.Lines(), live.Lines());
        EXPECT_EQ(replay.winner, live.winner);
        EXPECT_FALSE(replay.FirstMismatch().has_value()) << "turn " << replay.FirstMismatch()->turn;
        const auto moved = BattleSim::FirstPhaseDifference(live, replay);
        EXPECT_FALSE(moved.has_value()) << "turn " << moved->turn << ": " << moved->what;
        int late = 0;
        for (const auto& check : replay.checks) {
            EXPECT_FALSE(check.awaiting) << "turn " << check.turn << ": the side's value came";
            EXPECT_EQ(check.value, check.reported) << "turn " << check.turn;
            late += check.turn > live.sideLostAt ? 1 : 0;
        }
        EXPECT_GT(late, 0) << "syncs after the loss were checked";
        for (const std::string& line : log.Lines(engine::LogType::Error))
            EXPECT_EQ(line.find("sync fail"), std::string::npos) << line;
    }
}

// The server switches the player's side to the computer for one of its hero
// phases. Its client is still there and still waits for its own syncs, so
// the replay waits for them too: the same battle, each sync and think pass
// applied where the client applied it.
TEST_F(BattleSimTest, AReplayOfASideTheServerSwitchedPlaysBackAsRecorded)
{
    int switchedAt = -1;
    const BattleOutcome live = BattleSim::RunStage(SampleStage, 5, [&switchedAt](game::SceneBattle& scene) {
        const game::BattleGlobal& global = game::BattleGlobal::Instance();
        if (switchedAt >= 0 || global.CurSubTurnNumber() < 3 || global.CurTeamID() != 1 ||
            scene.CurState() != game::PhaseState::HeroReborn)
            return;
        game::PlayerStatePass pass;
        pass.playerID = global.MyPlayerID();
        pass.set = true;
        pass.bits = game::BattlePlayer::SYNC_STATE_S_SWITCH;
        scene.Queue().AddServerQueue(game::MakeFightPass(pass));
        switchedAt = global.CurSyncTurnNumber();
    });
    ASSERT_TRUE(live.finished) << live.error;
    ASSERT_GE(switchedAt, 0);
    ASSERT_TRUE(PassTypes(live.replay).contains(static_cast<int>(game::PlayerStatePass::Type)))
        << "the switch is recorded";
    const BattleOutcome replay = BattleSim::PlayReplay(live.replay);
    ASSERT_TRUE(replay.finished) << replay.error;
    EXPECT_EQ(replay.Lines(), live.Lines());
    EXPECT_FALSE(replay.FirstMismatch().has_value()) << "turn " << replay.FirstMismatch()->turn;
    const auto moved = BattleSim::FirstPhaseDifference(live, replay);
    EXPECT_FALSE(moved.has_value()) << "turn " << moved->turn << ": " << moved->what;
}

// Every sample stage fights to its end without the data faults a designer
// would have to chase: rows that are missing, ranges the board cannot search,
// units the opening places onto one another.
TEST_F(BattleSimTest, EverySampleStageFightsToItsEndWithoutAnErrorLine)
{
    for (int stage : {2,    3,    61,   62,   63,   64,   65,   101,  102,  103,   104,   105,   106,   107,   108,  109,
                      1001, 1002, 2001, 2002, 2101, 2201, 3001, 4001, 4002, 4003,  4101,  15001, 16001, 17001, 17501,
                      18001}) {
        testing_support::LogCapture log;
        const BattleOutcome live = BattleSim::RunStage(stage, 3);
        EXPECT_TRUE(live.finished) << "stage " << stage << ": " << live.error;
        for (engine::LogType type : {engine::LogType::Error, engine::LogType::Assert, engine::LogType::Exception}) {
            const std::vector<std::string> lines = log.Lines(type);
            EXPECT_TRUE(lines.empty()) << "stage " << stage << ": " << lines.size() << " lines like \"" << lines.front()
                                       << "\"";
        }
    }
}

// The training stage's events place nothing for the player: the battle is
// played with the player's side as the lobby sets it up, its chosen hero
// (Wren, hero 2, of a fresh client) on the cell the training set-up uses,
// set up with the sample player's summon skills (9 and 15); the replay
// places it alike. (Its weapon page goes with the set-up too, but the
// sample heroes' units keep the store of their default equipment.) A stage
// whose events place the player's heroes keeps heroes 1 and 2.
TEST_F(BattleSimTest, AStageWithoutPlayerUnitsIsPlayedWithTheLobbysHeroAndItsPages)
{
    const std::vector<int> skills = {9, 15};
    struct Seen {
        std::vector<std::pair<int, game::MapVector>> heroes;
        std::vector<int> skills;
    };
    auto look = [](Seen& seen) {
        return [&seen](game::SceneBattle& scene) {
            if (!seen.heroes.empty() || scene.CurState() < game::PhaseState::Start)
                return;
            for (const game::CharObject* unit : scene.chessFactory().CharList()) {
                if (!unit->isHero() || unit->ownPlayerID() != game::BattleGlobal::Instance().MyPlayerID())
                    continue;
                seen.heroes.emplace_back(unit->heroID, unit->chessPosition);
                seen.skills.insert(seen.skills.end(), unit->equipSkill.begin(), unit->equipSkill.end());
            }
        };
    };
    Seen training;
    const BattleOutcome live = BattleSim::RunStage(2, 4, look(training));
    ASSERT_TRUE(live.finished) << live.error;
    EXPECT_EQ(live.sideUnits, 1);
    ASSERT_EQ(training.heroes.size(), 1u);
    EXPECT_EQ(training.heroes[0].first, 2);
    EXPECT_EQ(training.heroes[0].second, (game::MapVector{3, 0}));
    EXPECT_EQ(training.skills, skills);
    const BattleOutcome replay = BattleSim::PlayReplay(live.replay);
    ASSERT_TRUE(replay.finished) << replay.error;
    EXPECT_EQ(replay.Lines(), live.Lines());

    Seen meadow;
    ASSERT_TRUE(BattleSim::RunStage(101, 4, look(meadow)).finished);
    ASSERT_EQ(meadow.heroes.size(), 2u);
    EXPECT_EQ(meadow.heroes[0].first, 1);
    EXPECT_EQ(meadow.heroes[1].first, 2);
}

// A computer player that asks for what the board then refuses has decided
// without the board's rules. In these stages scripted units that drew their
// own cell as the destination once asked for a move there (with each of
// these seeds in each stage); a stay now asks the battle for nothing.
TEST_F(BattleSimTest, NoComputerPlayerAsksTheBoardForWhatItRefuses)
{
    for (int stage : {102, 103, 107, 108}) {
        for (int seed : {1, 3}) {
            testing_support::LogCapture log;
            const BattleOutcome live = BattleSim::RunStage(stage, seed);
            EXPECT_TRUE(live.finished) << "stage " << stage << " seed " << seed << ": " << live.error;
            for (const std::string& line : log.Lines(engine::LogType::Warning)) {
                EXPECT_EQ(line.find("refused"), std::string::npos) << "stage " << stage << " seed " << seed << ": " << line;
            }
        }
    }
}

TEST_F(BattleSimTest, TheBattleCarriesThePlayersOwnPasses)
{
    const BattleOutcome live = BattleSim::RunStage(SampleStage, 5);
    const std::set<int> types = PassTypes(live.replay);
    // Set-up, syncs, computer turns, moves, skills, purchases, attacks, the
    // end and a weapon let go.
    for (int type : {1, 2, 3, 4, 8, 11, 12, 13, 14})
        EXPECT_TRUE(types.contains(type)) << "pass type " << type;
}

TEST_F(BattleSimTest, OneSeedPlaysOneBattleAndAnotherSeedAnother)
{
    const BattleOutcome first = BattleSim::RunStage(SampleStage, 11);
    const BattleOutcome second = BattleSim::RunStage(SampleStage, 11);
    const BattleOutcome other = BattleSim::RunStage(SampleStage, 12);
    EXPECT_EQ(first.Lines(), second.Lines());
    EXPECT_EQ(first.replay, second.replay) << "the same passes in the same bytes";
    EXPECT_NE(first.Lines(), other.Lines());
    EXPECT_NE(first.replay, other.replay);
}

// When a change to the battle rules moves these values, every recorded
// replay of the old rules stops playing back: re-record them knowingly, from
// the output of "battle-sim --stage 105 --seed 5".
TEST_F(BattleSimTest, ABattleMatchesItsRecordedCheckValues)
{
    const BattleOutcome live = BattleSim::RunStage(SampleStage, 5);
    const std::vector<std::string> lines = live.Lines();
    ASSERT_GE(lines.size(), 4u);
    std::string shown;
    for (const auto& line : lines)
        shown += line + "\n";
    EXPECT_EQ(lines[0], "turn 9 sync 27472") << shown;
    EXPECT_EQ(lines[1], "turn 17 sync 17451") << shown;
    EXPECT_EQ(lines[2], "turn 25 sync 7969") << shown;
    EXPECT_EQ(lines.back(), "winner 1 turns 15") << shown;
    EXPECT_EQ(lines.size(), 16u) << shown;
}

TEST_F(BattleSimTest, AReplayWhoseRecordedValueWasAlteredFailsAtThatTurn)
{
    const BattleOutcome live = BattleSim::RunStage(SampleStage, 5);
    game::ReplayFile file;
    std::string error;
    ASSERT_TRUE(game::ReplayFile::Read(live.replay, file, error)) << error;
    // The third full sync of the player: u16 turn and u16 flags after the
    // 12-byte head, then the i32 check value.
    int fullSyncs = 0;
    int alteredTurn = -1;
    for (auto& frame : file.Frames) {
        const int type = frame[10] | (frame[11] << 8);
        if (type != 2 || frame.size() < 20 || (frame[14] | frame[15]) == 0)
            continue;
        if (++fullSyncs == 3) {
            alteredTurn = frame[12] | (frame[13] << 8);
            frame[16] ^= 1;
            break;
        }
    }
    ASSERT_GT(alteredTurn, 0);
    const BattleOutcome replay = BattleSim::PlayReplay(game::ReplayFile::Write(file.Setup, file.Frames));
    const auto mismatch = replay.FirstMismatch();
    ASSERT_TRUE(mismatch.has_value());
    EXPECT_EQ(mismatch->turn, alteredTurn);
}

TEST_F(BattleSimTest, ADamagedReplayIsRefusedWithAnError)
{
    const BattleOutcome live = BattleSim::RunStage(SampleStage, 5);
    const std::vector<std::uint8_t> truncated(live.replay.begin(), live.replay.begin() + 9);
    const BattleOutcome replay = BattleSim::PlayReplay(truncated);
    EXPECT_FALSE(replay.finished);
    EXPECT_FALSE(replay.error.empty());
}

TEST_F(BattleSimTest, ReplayCheckAgreesWithBattleSimAndNamesTheFirstDifferingTurn)
{
    testing_support::TempDir dir;
    const std::string bin = TACTICS_BIN_DIR;
    const auto replayFile = dir.path() / "battle.rep";
    const auto liveLines = dir.path() / "live.txt";
    const auto replayLines = dir.path() / "replay.txt";
    const auto errors = dir.path() / "errors.txt";
    auto run = [](const std::string& command) { return std::system(command.c_str()); };
    ASSERT_EQ(run(bin + "/battle-sim --stage 105 --seed 5 --record " + replayFile.string() + " >" +
                  liveLines.string() + " 2>/dev/null"),
              0);
    ASSERT_EQ(run(bin + "/replay-check " + replayFile.string() + " >" + replayLines.string() + " 2>/dev/null"), 0);
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(read(replayLines), read(liveLines));
    EXPECT_NE(read(liveLines).find("winner "), std::string::npos);

    // The first full sync's check value, altered in place.
    std::vector<std::uint8_t> bytes;
    {
        const std::string text = read(replayFile);
        bytes.assign(text.begin(), text.end());
    }
    game::ReplayFile file;
    std::string error;
    ASSERT_TRUE(game::ReplayFile::Read(bytes, file, error)) << error;
    for (auto& frame : file.Frames) {
        if ((frame[10] | (frame[11] << 8)) == 2 && frame.size() >= 20 && (frame[14] | frame[15]) != 0) {
            frame[16] ^= 1;
            break;
        }
    }
    {
        const auto altered = game::ReplayFile::Write(file.Setup, file.Frames);
        std::ofstream out(replayFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(altered.data()), static_cast<std::streamsize>(altered.size()));
    }
    EXPECT_NE(run(bin + "/replay-check " + replayFile.string() + " >/dev/null 2>" + errors.string()), 0);
    EXPECT_NE(read(errors).find("replay-check: turn 9:"), std::string::npos) << read(errors);
}

TEST_F(BattleSimTest, TheBattleToolsLeaveThePlayersSettingsAndCredentialsAlone)
{
    testing_support::TempDir dir;
    // A session with a data folder of its own and no session bus: a tool that
    // opened the player's settings would make the folder, one that asked for
    // a credential store would say that there is none.
    const std::filesystem::path data = dir.path() / "data";
    const std::string replay = (dir.path() / "battle.rep").string();
    const std::string output = (dir.path() / "output.txt").string();
    for (const std::string& tool : {"battle-sim --stage 105 --seed 5 --record " + replay, "replay-check " + replay,
                                    std::string("replay-check --battle-log 9")}) {
        SCOPED_TRACE(tool);
        const std::string command = "env -u DBUS_SESSION_BUS_ADDRESS TACTICS_DATA_DIR=" + data.string() + " " +
                                    TACTICS_BIN_DIR + "/" + tool + " >" + output + " 2>&1";
        std::ifstream printed;
        const int status = std::system(command.c_str());
        printed.open(output, std::ios::binary);
        const std::string lines((std::istreambuf_iterator<char>(printed)), std::istreambuf_iterator<char>());
        ASSERT_EQ(status, 0) << lines;
        EXPECT_EQ(lines.find("credential"), std::string::npos) << lines;
        EXPECT_EQ(lines.rfind("turn ", 0), 0u) << "the battle's lines come first: " << lines;
        EXPECT_FALSE(std::filesystem::exists(data)) << "no settings file of the player";
    }
}

} // namespace
