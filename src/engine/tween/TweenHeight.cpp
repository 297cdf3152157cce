/*
 * Blends the two heights in float and rounds to the nearest whole number: 100 to 105 at 0.5 gives
 * 103.
 */
#include "engine/tween/TweenHeight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIWidget.h"

#include <cmath>

namespace engine {

void TweenHeight::OnUpdate(float eased) {
    if (auto* widget = GetGameObject().GetComponent<UIWidget>())
        widget->SetHeight(int(std::lround(float(from) + float(to - from) * eased)));
}

} // namespace engine
