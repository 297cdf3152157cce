#pragma once

#include <cstdint>

namespace game {

// The process-wide mask of the values kept scrambled in memory (hit points,
// money, counters a player could search for and alter in memory). Renewed each
// time the game switches into a battle, so every protected value of a battle
// is written and read under one mask; none may be kept into the next battle.
class ProtectUtils {
public:
    // A new random mask whose lowest and highest bytes are never zero, from a
    // generator of its own that the first renewal of the process seeds from
    // the system tick count; neither the engine's look source nor the
    // battle's generator is drawn from.
    static void SetEncryptKey();

    static std::int32_t SharedKey();
    static std::uint8_t SharedKeyLowByte() { return static_cast<std::uint8_t>(SharedKey() & 0xFF); }

    // The value the mask holds until the first renewal.
    static constexpr std::int32_t InitialKey = 0x2B5A1C3D;
};

} // namespace game
