#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>

namespace engine {

// The engine's random numbers for looks only: particle spreads, shakes,
// idle variations. The same seed gives the same sequence on every platform
// (xoshiro128**, no standard-library distributions), which keeps tests
// stable. Nothing that decides a battle may draw from it: battles draw from
// their own seeded generator, so that every client computes alike.
class RandomSource {
public:
    // Seeded from the device's entropy.
    RandomSource();
    explicit RandomSource(std::uint64_t seed);

    // The engine-wide source (seeded from the device at first use).
    static RandomSource& Shared();

    void Seed(std::uint64_t seed);
    std::uint32_t NextUInt();
    // [0, 1)
    float Value();
    // [min, maxExclusive); min when the range is empty. Every value of the
    // range is equally likely.
    int Range(int min, int maxExclusive);
    // From min towards max, max itself excluded.
    float Range(float min, float max);
    // A point inside the unit circle / ball, evenly spread; a direction.
    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    glm::vec3 OnUnitSphere();

private:
    std::array<std::uint32_t, 4> state_{};
};

} // namespace engine
