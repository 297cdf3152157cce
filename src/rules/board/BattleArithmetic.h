#pragma once

#include <cstdint>

namespace game {

// Integer steps of the battle that must come out alike on every client and
// compiler. The battle's rules multiply and add 32-bit values that may wrap;
// here they wrap by definition (two's complement) instead of by accident.
namespace BattleArithmetic {

constexpr std::int32_t WrapMultiply(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrapSubtract(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Single precision to a 32-bit integer, truncating towards zero. A value out
// of range (or NaN) gives the integer minimum, which is what the processors
// of every client produce for it, instead of undefined behaviour.
std::int32_t TruncateToInt32(float value);
std::int32_t TruncateToInt32(double value);

} // namespace BattleArithmetic

} // namespace game
