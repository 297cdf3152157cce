/*
 * Runs an endless scale tween on an icon between the two scales that InitIconScale records.
 * InitIconScale has to come first, with the icon at rest, or the pulse works from the default
 * scale of one.
 */
#include "ui/shop/ShopRowPulse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void ShopRowPulse::InitIconScale(engine::Transform& icon)
{
    _scaleIcon = icon.LocalScale();
    _scaleIconAnim = _scaleIcon * Factor;
}

void ShopRowPulse::SetIconScaleAnim(engine::Transform& icon, bool pulse)
{
    engine::TweenManager& tweens = engine::TweenManager::Default();
    const bool running = tweens.PlayingTargetCount(&icon) > 0;
    if (pulse && !running) {
        engine::ObjectTweens::Scale(icon, _scaleIconAnim, HalfPeriod)
            ->SetEase(engine::TweenEase(engine::Ease::InOutSine))
            .SetLoops(-1, engine::LoopType::Yoyo);
    } else if (!pulse && running) {
        // Killing the tween leaves the icon at whatever scale it had reached, so the rest scale is
        // written afterwards.
        tweens.KillTarget(&icon);
        icon.SetLocalScale(_scaleIcon);
    }
}

} // namespace game
