#pragma once

#include "engine/tween/TweenComponent.h"
#include <glm/vec3.hpp>

namespace engine {

// Moves its object's local position.
class TweenPosition : public TweenComponent {
public:
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};

protected:
    void OnUpdate(float eased) override;
};

} // namespace engine
