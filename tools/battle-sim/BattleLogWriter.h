#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace game::sim {

// Writes a recorded battle in the layout of the built-in battle logs that
// the game ships among its resources (docs/replay-format.md): the same set-up
// and the same frames as the replay file, another head. The game only reads
// these logs; the sample ones are made from battle-sim's recordings.
struct BattleLogWriter {
    // The built-in log of a replay file; empty with `error` set when the
    // replay cannot be read or a frame does not fit a u16 length.
    static std::vector<std::uint8_t> FromReplay(std::span<const std::uint8_t> replayFile, std::string& error);
};

} // namespace game::sim
