#pragma once

#include "engine/tween/TweenComponent.h"

namespace engine {

// Fades the panel on its object, else its widget.
class TweenAlpha : public TweenComponent {
public:
    float from = 1.0f;
    float to = 1.0f;

protected:
    void OnUpdate(float eased) override;
};

} // namespace engine
