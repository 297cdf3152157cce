#pragma once

#include "engine/tween/OffsetPathTween.h"

namespace engine {

// Pushes a 3D value by `punch` and lets it spring back: `vibrato`
// oscillations per second, each swing past the start reaching `elasticity`
// (0..1) of the shrinking forward swing. Ends exactly at the start value.
class PunchTween final : public OffsetPathTween {
public:
    PunchTween(Getter getter, Setter setter, float duration, glm::vec3 punch, int vibrato = 10,
               float elasticity = 1.0f);

protected:
    std::vector<glm::vec3> MakeOffsets() override;

private:
    glm::vec3 punch_;
    int vibrato_;
    float elasticity_;
};

} // namespace engine
