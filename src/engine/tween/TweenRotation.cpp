/*
 * Blends each Euler angle on its own, so 350 to 10 turns back through 180.
 */
#include "engine/tween/TweenRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void TweenRotation::OnUpdate(float eased) {
    GetTransform().SetLocalEulerAngles(from + (to - from) * eased);
}

} // namespace engine
