#include "core/ProtectUtils.h"

#include <random>

#include "engine/system/SystemClock.h"

namespace game {
namespace {

std::int32_t sharedKey4 = ProtectUtils::InitialKey;

std::mt19937& Source()
{
    static std::mt19937 source;
    return source;
}

} // namespace

void ProtectUtils::SetEncryptKey()
{
    if (sharedKey4 == InitialKey) {
        Source().seed(static_cast<std::uint32_t>(engine::SystemClock::TickCount()));
    }
    std::uniform_int_distribution<int> byte(0, 255);
    std::uint32_t key = 0;
    for (int i = 0; i < 4; ++i) {
        key |= static_cast<std::uint32_t>(byte(Source())) << (8 * i);
    }
    // Lowest and highest bytes never zero: the byte-sized values use the lowest
    // byte, and a mask of zero would leave values in the clear.
    key |= 0x01000001u;
    sharedKey4 = static_cast<std::int32_t>(key);
}

std::int32_t ProtectUtils::SharedKey() { return sharedKey4; }

} // namespace game
