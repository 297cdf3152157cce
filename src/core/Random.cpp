/*
 * Draws integers by advancing a single 32-bit state. Ranged draws reduce one step's output by
 * remainder, and the static draws use one generator shared by all their callers.
 */
#include "core/Random.h"

#include "engine/system/SystemClock.h"

namespace game::QxRandom {
namespace {

// Remainder modulo 2^31 with the sign kept: every seed stays itself except
// -2147483648, which becomes 0.
std::int32_t Normalise(std::int32_t seed)
{
    return static_cast<std::int32_t>(static_cast<std::int64_t>(seed) % 2147483648LL);
}

Random& Shared()
{
    // Built on the first call, so a draw from another file's static initialiser also finds it
    // constructed.
    static Random holdRand;
    return holdRand;
}

// Created during static initialisation, before the first draw.
[[maybe_unused]] Random& sharedAtStart = Shared();

} // namespace

Random::Random() : seed_(Normalise(engine::SystemClock::TickCount())) {}

Random::Random(std::int32_t seed) : seed_(Normalise(seed)) {}

std::uint32_t Random::Step()
{
    // Unsigned arithmetic wraps modulo 2^32, where signed overflow would be undefined. Seed 0
    // gives state 2531011 and output 2531011 >> 16 = 38.
    const std::uint32_t state = static_cast<std::uint32_t>(seed_) * 214013u + 2531011u;
    seed_ = static_cast<std::int32_t>(state);
    return (state >> 16) & 0x7FFFu;
}

std::int32_t Random::Next() { return static_cast<std::int32_t>(Step()); }

std::int32_t Random::Next(std::int32_t bound)
{
    if (bound < 1) {
        return 0;
    }
    return static_cast<std::int32_t>(Step() % static_cast<std::uint32_t>(bound));
}

std::int32_t Random::Next(std::int32_t min, std::int32_t max)
{
    // The subtraction wraps too: from -2000000000 to 2000000000 it gives -294967296, so min is
    // returned.
    const auto difference = static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
    if (difference < 1) {
        return min;
    }
    const std::uint32_t offset = Step() % static_cast<std::uint32_t>(difference);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(min) + offset);
}

std::int32_t Random::Randint(std::int32_t bound) { return Shared().Next(bound); }

std::int32_t Random::Randrange(std::int32_t min, std::int32_t max) { return Shared().Next(min, max); }

} // namespace game::QxRandom
