/*
 * Sets the local position to `from` at eased 0 and `to` at 1.
 */
#include "engine/tween/TweenPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void TweenPosition::OnUpdate(float eased) {
    GetTransform().SetLocalPosition(from + (to - from) * eased);
}

} // namespace engine
