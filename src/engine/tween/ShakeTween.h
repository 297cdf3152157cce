#pragma once

#include "engine/tween/OffsetPathTween.h"

#include <cstdint>

namespace engine {

// Shakes a 3D value around its start: `vibrato` changes of direction per
// second, each turning roughly back with up to `randomness` degrees of
// scatter, at up to `strength` on each axis. With `fadeOut` the swing shrinks
// to zero towards the end; the value ends exactly where it started.
// The directions come from the tween's own generator (never the battle's),
// seeded from the engine's look source unless SetSeed fixes it: a run that
// seeds that source shakes alike every time.
class ShakeTween final : public OffsetPathTween {
public:
    ShakeTween(Getter getter, Setter setter, float duration, glm::vec3 strength, int vibrato = 10,
               float randomness = 90.0f, bool fadeOut = true);

    // Fixes the directions (tests, replays of an effect).
    ShakeTween& SetSeed(std::uint32_t seed);

protected:
    std::vector<glm::vec3> MakeOffsets() override;

private:
    glm::vec3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    std::uint32_t seed_;
};

} // namespace engine
