/*
 * Builds the points of a shake as offsets from the start value. The constructor clamps the
 * settings once, and MakeOffsets derives the whole list from them, the duration and the seed, so
 * equal inputs give equal offsets. A seed set after a list is made does not alter that list.
 */
#include "engine/tween/ShakeTween.h"

#include "engine/core/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

} // namespace

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, glm::vec3 strength, int vibrato,
                       float randomness, bool fadeOut)
    : OffsetPathTween(std::move(getter), std::move(setter), duration), strength_(strength),
      vibrato_(std::max(1, vibrato)), randomness_(std::clamp(randomness, 0.0f, 180.0f)), fadeOut_(fadeOut),
      seed_(RandomSource::Shared().NextUInt()) {}

ShakeTween& ShakeTween::SetSeed(std::uint32_t seed) {
    seed_ = seed;
    return *this;
}

std::vector<glm::vec3> ShakeTween::MakeOffsets() {
    std::mt19937 generator(seed_);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Never fewer than two, so at least one swing precedes the closing zero; vibrato 10 over 0.5 s
    // gives four swings and the zero.
    const int count = std::max(2, int(std::lround(float(vibrato_) * Duration())));
    std::vector<glm::vec3> offsets;
    offsets.reserve(std::size_t(count));
    float angle = unit(generator) * 360.0f;
    for (int i = 0; i < count - 1; ++i) {
        // With 5 points the factors are 0.8, 0.6, 0.4 and 0.2, which makes the closing zero the
        // next even step.
        const float fade = fadeOut_ ? float(count - 1 - i) / float(count) : 1.0f;
        // Turn around, scattered by the randomness, so the shake swings
        // back and forth instead of drifting.
        angle += 180.0f + (unit(generator) * 2.0f - 1.0f) * randomness_;
        // Tilts out of the XY plane by at most half the randomness: 90 gives up to 45 degrees
        // either way, 0 stays flat.
        const float lift = (unit(generator) * 2.0f - 1.0f) * randomness_ * DegreesToRadians * 0.5f;
        const glm::vec3 direction(std::cos(angle * DegreesToRadians) * std::cos(lift),
                                  std::sin(angle * DegreesToRadians) * std::cos(lift), std::sin(lift));
        offsets.push_back(direction * strength_ * fade);
    }
    offsets.push_back(glm::vec3(0.0f));
    return offsets;
}

} // namespace engine
