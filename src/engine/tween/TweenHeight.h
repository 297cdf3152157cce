#pragma once

#include "engine/tween/TweenComponent.h"

namespace engine {

// Sizes the height of the widget on its object.
class TweenHeight : public TweenComponent {
public:
    int from = 100;
    int to = 100;

protected:
    void OnUpdate(float eased) override;
};

} // namespace engine
