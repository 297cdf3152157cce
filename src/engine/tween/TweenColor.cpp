/*
 * Blends each channel, alpha included, by the same eased factor; the widget is looked up on each
 * call, and without one nothing happens.
 */
#include "engine/tween/TweenColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void TweenColor::OnUpdate(float eased) {
    if (auto* widget = GetGameObject().GetComponent<UIWidget>()) {
        widget->SetColor(Color(from.r + (to.r - from.r) * eased, from.g + (to.g - from.g) * eased,
                               from.b + (to.b - from.b) * eased, from.a + (to.a - from.a) * eased));
    }
}

} // namespace engine
