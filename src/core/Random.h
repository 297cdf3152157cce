#pragma once

#include <cstdint>

namespace game::QxRandom {

// The system's seeded generator. Every client of a battle, and every replay,
// makes one from the battle's seed and draws from it in the same order, so the
// sequence a seed yields is fixed draw for draw: a linear congruential step in
// 32 bits with a 15-bit output.
//
// The shared generator behind Randint/Randrange is seeded from the system clock
// and serves local choices only (tips, think delays, random texts); nothing that
// decides a battle may draw from it.
class Random {
public:
    // Seeded from the system's millisecond tick count.
    Random();
    explicit Random(std::int32_t seed);

    // Steps once; 0..32767.
    std::int32_t Next();
    // [0, bound); 0 without stepping when bound < 1.
    std::int32_t Next(std::int32_t bound);
    // [min, max); min without stepping when max - min (in 32 bits) is below 1.
    std::int32_t Next(std::int32_t min, std::int32_t max);

    static std::int32_t Randint(std::int32_t bound);
    static std::int32_t Randrange(std::int32_t min, std::int32_t max);

    // The whole state, for tests and for battle check values.
    std::int32_t State() const { return seed_; }

private:
    std::uint32_t Step();

    std::int32_t seed_;
};

} // namespace game::QxRandom
