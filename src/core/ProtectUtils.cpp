#include "core/ProtectUtils.h"

#include "engine/core/RandomSource.h"
#include "engine/system/SystemClock.h"

namespace game {
namespace {

std::int32_t sharedKey4 = ProtectUtils::InitialKey;

// The masks' own generator, seeded from the tick count at the first renewal.
// The engine's look source is left to its own seed: reseeded from the clock
// here, no run could show the same looks twice after its first battle.
engine::RandomSource& MaskSource()
{
    static engine::RandomSource source(static_cast<std::uint32_t>(engine::SystemClock::TickCount()));
    return source;
}

} // namespace

void ProtectUtils::SetEncryptKey()
{
    std::uint32_t key = 0;
    for (int i = 0; i < 4; ++i) {
        key |= static_cast<std::uint32_t>(MaskSource().Range(0, 256)) << (8 * i);
    }
    // Lowest and highest bytes never zero: the byte-sized values use the lowest
    // byte, and a mask of zero would leave values in the clear.
    key |= 0x01000001u;
    sharedKey4 = static_cast<std::int32_t>(key);
}

std::int32_t ProtectUtils::SharedKey() { return sharedKey4; }

} // namespace game
