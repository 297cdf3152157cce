/*
 * Reads a steady millisecond counter and the wall clock through std::chrono.
 */
#include "engine/system/SystemClock.h"

#include <chrono>

namespace engine {

std::int32_t SystemClock::TickCount()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    // Casting through unsigned keeps the low 32 bits: 2147483648 ms, about 25 days, becomes
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms)));
}

double SystemClock::EpochSeconds()
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

} // namespace engine
