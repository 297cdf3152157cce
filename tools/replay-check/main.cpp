// replay-check FILE [--resources DIR]
// replay-check --battle-log NAME [--resources DIR]
//
// Plays a replay file (or a built-in battle log of the resources) headless,
// prints the same lines as battle-sim, and fails at the first turn whose
// check value differs from the recorded one, or names the turn where the
// file shows itself damaged (syncs that disagree, a short sync where a full
// one is due or the reverse, passes that end before the battle does).

#include "battle-sim/BattleSim.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: replay-check FILE [--resources DIR]\n"
                         "       replay-check --battle-log NAME [--resources DIR]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string file;
    std::string battleLog;
    std::filesystem::path resources = TACTICS_DEFAULT_RESOURCE_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--resources" && i + 1 < argc) {
            resources = argv[++i];
        } else if (arg == "--battle-log" && i + 1 < argc && battleLog.empty()) {
            battleLog = argv[++i];
        } else if (file.empty() && !arg.starts_with("--")) {
            file = argv[i];
        } else {
            return Usage();
        }
    }
    if (file.empty() == battleLog.empty())
        return Usage();
    std::vector<std::uint8_t> bytes;
    if (!file.empty()) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "replay-check: cannot read %s\n", file.c_str());
            return 1;
        }
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string error;
    game::sim::BattleSim::KeepSettingsInMemory();
    if (!game::sim::BattleSim::LoadDesignData(resources, error)) {
        std::fprintf(stderr, "replay-check: %s\n", error.c_str());
        return 1;
    }
    const game::sim::BattleOutcome outcome = file.empty() ? game::sim::BattleSim::PlayBattleLog(battleLog)
                                                          : game::sim::BattleSim::PlayReplay(bytes);
    for (const std::string& line : outcome.Lines())
        std::printf("%s\n", line.c_str());
    if (const auto mismatch = outcome.FirstMismatch()) {
        std::fprintf(stderr, "replay-check: turn %d: check value %d differs from the recorded %d\n", mismatch->turn,
                     mismatch->value, mismatch->reported);
        return 1;
    }
    if (!outcome.finished) {
        std::fprintf(stderr, "replay-check: %s\n", outcome.error.c_str());
        return 1;
    }
    return 0;
}
