/*
 * Plays a chest's change from its closed sprite to its able one: a sound, a cross-fade and a jump
 * in scale. The tweens are all set up before the single wait, which lets a caller continue once
 * they have run. A missing sprite or sound only drops its own part.
 */
#include "panels/SpecialRewardChest.h"

#include "core/QxWaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UISprite.h"
#include "panels/UIEffectTriggers.h"

#include <glm/vec3.hpp>

namespace game {

Task PlayChestTurningAble(engine::Ref<engine::UISprite> closed, engine::Ref<engine::UISprite> able,
                          engine::Ref<QXUIPlaysound> sound, float jumpScale, float onScale)
{
    // A finished run leaves this sprite switched off, so it has to be switched on for a replay.
    if (engine::UISprite* sprite = closed.Get())
        sprite->GetGameObject().SetActive(true);
    if (engine::UISprite* sprite = able.Get()) {
        sprite->GetGameObject().SetActive(true);
        sprite->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    if (QXUIPlaysound* clip = sound.Get())
        clip->Play();
    if (engine::UISprite* sprite = able.Get()) {
        auto jump = engine::ObjectTweens::Scale(sprite->GetTransform(), glm::vec3(jumpScale), 0.4f);
        jump->SetDelay(0.2f).SetEase(engine::Ease::InOutSine).SetTarget(&sprite->GetTransform());
        // The sprite may be destroyed before the jump ends, so it is looked up again through the
        // Ref.
        jump->OnComplete([able, onScale] {
            if (engine::UISprite* settled = able.Get())
                engine::ObjectTweens::Scale(settled->GetTransform(), glm::vec3(onScale), 0.4f)
                    ->SetEase(engine::Ease::InOutSine)
                    .SetTarget(&settled->GetTransform());
        });
        sprite->SetAlpha(0.0f);
        engine::ObjectTweens::Alpha(*sprite, 1.0f, 0.5f);
    }
    if (engine::UISprite* sprite = closed.Get()) {
        sprite->SetAlpha(1.0f);
        engine::ObjectTweens::Alpha(*sprite, 0.005f, 0.5f)->OnComplete([closed] {
            if (engine::UISprite* faded = closed.Get())
                faded->GetGameObject().SetActive(false);
        });
    }
    // Covers the longest chain: 0.2 s delay, 0.4 s jump and 0.4 s settling.
    co_yield QxWaitForSeconds(1.0f);
}

} // namespace game
