// battle-sim --stage N --seed S [--record FILE] [--battle-log FILE] [--quiet] [--resources DIR]
//
// Plays a solo battle of a sample stage headless and prints one line per
// full turn sync, then the winner; --record writes the replay file,
// --battle-log the same battle in the layout of the built-in battle logs;
// --quiet leaves the lines out (the build records logs with it). A stage
// that places no units for the player is not a battle to record: it says so
// and exits with status 3.

#include "battle-sim/BattleLogWriter.h"
#include "battle-sim/BattleSim.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// The exit status for a stage that gives the player nothing to play.
constexpr int NoUnits = 3;

int Usage()
{
    std::fprintf(stderr, "usage: battle-sim --stage N --seed S [--record FILE] [--battle-log FILE] [--quiet] [--resources DIR]\n");
    return 2;
}

bool ParseInt(const char* text, long long& value)
{
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}

// Written beside the target and renamed over it, so that a failed write
// never leaves half a replay file.
bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
        std::filesystem::remove(temporary, error);
    return !error;
}

} // namespace

int main(int argc, char** argv)
{
    long long stage = -1;
    long long seed = 0;
    bool hasSeed = false;
    std::string record;
    std::string battleLog;
    std::filesystem::path resources = TACTICS_DEFAULT_RESOURCE_DIR;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--quiet") {
            quiet = true;
            continue;
        }
        if (i + 1 >= argc)
            return Usage();
        if (arg == "--stage") {
            if (!ParseInt(argv[++i], stage))
                return Usage();
        } else if (arg == "--seed") {
            if (!ParseInt(argv[++i], seed))
                return Usage();
            hasSeed = true;
        } else if (arg == "--record") {
            record = argv[++i];
        } else if (arg == "--battle-log") {
            battleLog = argv[++i];
        } else if (arg == "--resources") {
            resources = argv[++i];
        } else {
            return Usage();
        }
    }
    if (stage < 0 || !hasSeed)
        return Usage();

    std::string error;
    game::sim::BattleSim::KeepSettingsInMemory();
    if (!game::sim::BattleSim::LoadDesignData(resources, error)) {
        std::fprintf(stderr, "battle-sim: %s\n", error.c_str());
        return 1;
    }
    const game::sim::BattleOutcome outcome =
        game::sim::BattleSim::RunStage(static_cast<int>(stage), static_cast<std::int32_t>(seed));
    if (outcome.finished && outcome.sideUnits == 0) {
        // Only syncs and the computer's think passes: nothing a replay of it
        // would show or check.
        std::fprintf(stderr, "battle-sim: stage %lld places no units for the player: no hero to set up, no command to give; "
                             "nothing is recorded\n", stage);
        return NoUnits;
    }
    if (!quiet) {
        for (const std::string& line : outcome.Lines())
            std::printf("%s\n", line.c_str());
    }
    if (!outcome.finished) {
        std::fprintf(stderr, "battle-sim: %s\n", outcome.error.c_str());
        return 1;
    }
    if ((!record.empty() || !battleLog.empty()) && outcome.replay.empty()) {
        std::fprintf(stderr, "battle-sim: the battle wrote no replay\n");
        return 1;
    }
    if (!record.empty() && !WriteFile(record, outcome.replay)) {
        std::fprintf(stderr, "battle-sim: cannot write %s\n", record.c_str());
        return 1;
    }
    if (!battleLog.empty()) {
        const std::vector<std::uint8_t> log = game::sim::BattleLogWriter::FromReplay(outcome.replay, error);
        if (log.empty()) {
            std::fprintf(stderr, "battle-sim: %s\n", error.c_str());
            return 1;
        }
        if (!WriteFile(battleLog, log)) {
            std::fprintf(stderr, "battle-sim: cannot write %s\n", battleLog.c_str());
            return 1;
        }
    }
    return 0;
}
