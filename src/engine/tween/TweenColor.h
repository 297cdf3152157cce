#pragma once

#include "engine/tween/TweenComponent.h"
#include "engine/render/Color.h"

namespace engine {

// Tints the widget on its object.
class TweenColor : public TweenComponent {
public:
    Color from = Color::White();
    Color to = Color::White();

protected:
    void OnUpdate(float eased) override;
};

} // namespace engine
