#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <functional>

namespace engine {

// One edge of a widget tied to a target: the edge sits at `relative`
// (0 = the target's left/bottom side, 1 = its right/top side) of the
// target's rectangle plus `absolute` UI units. The target is a widget (its
// rectangle), a panel (its clip region, or the screen when it does not
// clip) or any other object (its position as a point). Objects outside the
// UI (a unit on the board) are brought into UI space through `project`.
struct UIAnchorPoint {
    Ref<Transform> target;
    float relative = 0.0f;
    int absolute = 0;
    // World position of a non-UI target -> world position in UI space.
    std::function<glm::vec3(const glm::vec3&)> project;

    bool IsSet() const { return target.IsAlive(); }
};

} // namespace engine
