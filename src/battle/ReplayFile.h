#pragma once

#include "battle/ReplayBattleSetup.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace game {

// A recorded battle: its set-up and the raw frames of the passes that were
// applied, each a received fight pass from its u16 message id on. The byte
// layouts are in docs/replay-format.md.
struct ReplayFile {
    ReplayBattleSetup Setup;
    std::vector<std::vector<std::uint8_t>> Frames;

    // The replay file the client writes at a battle's end (and uploads).
    // Frames that cannot be given a u16 length are left out, with an error.
    static std::vector<std::uint8_t> Write(const ReplayBattleSetup& setup,
                                           const std::vector<std::vector<std::uint8_t>>& frames);

    // Reads a replay file. Damaged data (a head or player list cut short, a
    // player with more than 2 heroes) gives false and says why in `error`;
    // `file` is then left as it was.
    static bool Read(std::span<const std::uint8_t> bytes, ReplayFile& file, std::string& error);

    // Reads a built-in battle log, played as `team`: that team's player
    // becomes the own player, and when the log asks for them the computer
    // players are added for the other team.
    static bool ReadBattleLog(std::span<const std::uint8_t> bytes, int team, ReplayFile& file, std::string& error);
};

} // namespace game
