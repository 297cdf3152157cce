/*
 * Turns four 32-bit words of state into random integers, floats and points. Seed fills the words,
 * NextUInt advances them, and every other draw ends in NextUInt, by way of Value and the float
 * Range for the points. The integer Range and the point methods draw again when a result is
 * rejected, so the number of steps a call uses varies, and an added or moved call changes what is
 * drawn after it.
 */
#include "engine/core/RandomSource.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <random>

namespace engine {
namespace {

// Advances `x` in the caller, so repeated calls on one variable give successive words.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// `k` must lie in 1 to 31: with 0 the right shift would be by 32, which is undefined for a 32-bit
// value.
std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t DeviceSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace

RandomSource::RandomSource() : RandomSource(DeviceSeed()) {}

RandomSource::RandomSource(std::uint64_t seed) { Seed(seed); }

RandomSource& RandomSource::Shared() {
    static RandomSource shared;
    return shared;
}

void RandomSource::Seed(std::uint64_t seed) {
    // SplitMix spreads any seed (0 included) over the whole state, which
    // xoshiro needs to be non-zero.
    const std::uint64_t a = SplitMix(seed);
    const std::uint64_t b = SplitMix(seed);
    // SplitMix maps each counter value to a different result and the two counters differ, so `a`
    // and `b` cannot both be 0.
    state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
              static_cast<std::uint32_t>(b >> 32)};
}

std::uint32_t RandomSource::NextUInt() {
    const std::uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
    // Taken now because state_[1] is overwritten before `t` is used.
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

// 24 bits fit a float exactly, so the largest result is 16777215/16777216; converting all 32 bits
// could round up to 1.
float RandomSource::Value() { return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f); }

int RandomSource::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Subtracted in 64 bits because the distance between two ints can overflow an int.
    const std::uint32_t span =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(min));
    // Lemire's multiply-and-reject: no modulo bias for spans that do not
    // divide 2^32.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span. For a span of 6 it is 4, so low halves 0 to 3 are drawn again.
        // The division is only paid for when low < span.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    // The high half lies in [0, span). For Range(1, 7), a draw of 0xC0000000 times 6 is 4.5 *
    // 2^32, so the high half is 4 and the result 5.
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

glm::vec2 RandomSource::InsideUnitCircle() {
    for (;;) {
        const glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points in the corners of the square are redrawn, not scaled inwards, which would crowd
        // the rim; about 79% pass.
        if (glm::dot(p, p) < 1.0f) return p;
    }
}

glm::vec3 RandomSource::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) < 1.0f) return p;
    }
}

glm::vec3 RandomSource::OnUnitSphere() {
    for (;;) {
        const glm::vec3 p = InsideUnitSphere();
        const float lengthSquared = glm::dot(p, p);
        // Too close to the centre to give a trustworthy direction.
        if (lengthSquared > 1e-6f) return p / std::sqrt(lengthSquared);
    }
}

} // namespace engine
