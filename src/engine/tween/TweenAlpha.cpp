/*
 * Blends linearly between the two alphas, looking up the panel on each call; with neither panel
 * nor widget it does nothing.
 */
#include "engine/tween/TweenAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void TweenAlpha::OnUpdate(float eased) {
    const float alpha = from + (to - from) * eased;
    if (auto* panel = GetGameObject().GetComponent<UIPanel>()) panel->SetAlpha(alpha);
    else if (auto* widget = GetGameObject().GetComponent<UIWidget>()) widget->SetAlpha(alpha);
}

} // namespace engine
