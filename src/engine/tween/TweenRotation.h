#pragma once

#include "engine/tween/TweenComponent.h"
#include <glm/vec3.hpp>

namespace engine {

// Turns its object through local Euler angles in degrees.
class TweenRotation : public TweenComponent {
public:
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};

protected:
    void OnUpdate(float eased) override;
};

} // namespace engine
