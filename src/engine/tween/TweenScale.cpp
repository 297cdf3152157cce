/*
 * Blends the local scale per axis; 1 to 3 at eased 0.5 gives 2.
 */
#include "engine/tween/TweenScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void TweenScale::OnUpdate(float eased) {
    GetTransform().SetLocalScale(from + (to - from) * eased);
}

} // namespace engine
