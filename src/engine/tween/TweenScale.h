/*
 * Holds the two ends of a scale tween, both starting at one so that untouched axes keep unit
 * scale.
 */
#pragma once

#include "engine/tween/TweenComponent.h"
#include <glm/vec3.hpp>

namespace engine {

// Scales its object.
class TweenScale : public TweenComponent {
public:
    glm::vec3 from{1.0f};
    glm::vec3 to{1.0f};

protected:
    void OnUpdate(float eased) override;
};

} // namespace engine
