/*
 * Plays the splash pictures while the next scene loads. Awake hides them behind an opaque mask and
 * Start runs coSplash, which shows each one by fading the mask out, holding and, except for the
 * last, fading it in again. The whole takes about 3.3 seconds, 0.3 + 1.2 + 0.3 and then 0.3 + 1.2,
 * and only then may the loaded scene take over.
 */
#include "scenes/SceneSplash.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneLoadOperation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITooltip.h"
#include "engine/ui/UIWidget.h"
#include "scenes/SceneNameDefine.h"

namespace game {

void SceneSplash::Awake() {
    engine::UITooltip::SetOn(false);
    engine::Time::SetTargetFrameRate(30);
    if (mask) mask->SetAlpha(1.0f);
    for (engine::GameObject* splash : splashes) {
        if (splash) splash->SetActive(false);
    }
}

void SceneSplash::Start() {
    StartRoutine(coSplash());
}

engine::Routine SceneSplash::coSplash() {
    auto operation = engine::Engine::Current().Scenes().LoadSceneAsync(SceneNameDefine::MAIN_SCENE_INIT);
    // Set before the first wait, so that a quick load cannot cut the pictures short.
    operation->SetAllowSceneActivation(false);
    co_await engine::NextFrame();
    // Position 1 is not shown.
    const std::size_t order[] = {2, 0};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t index = order[i];
        // A position beyond the list becomes null: its turn keeps its full time but shows no
        // picture.
        co_await coShowSplash(index < splashes.size() ? splashes[index] : nullptr, i == 1);
    }
    operation->SetAllowSceneActivation(true);
}

engine::Routine SceneSplash::coShowSplash(engine::GameObject* splash, bool last) {
    if (splash) splash->SetActive(true);
    co_await coFadeMask(0.0f);
    co_await engine::WaitForSeconds(HoldSeconds);
    if (last) co_return;  // stays visible until "init" replaces the scene
    co_await coFadeMask(1.0f);
    if (splash) splash->SetActive(false);
}

engine::Routine SceneSplash::coFadeMask(float to) {
    if (!mask) {
        // Waits as long as the fade would, so the timing is the same without a mask.
        co_await engine::WaitForSeconds(FadeSeconds);
        co_return;
    }
    engine::Ref<engine::UIWidget> maskRef(mask);
    auto tween = engine::TweenManager::Default().To(
        mask->Alpha(), to, FadeSeconds, [maskRef](float alpha) {
            // The mask may be gone while the tween still runs.
            if (maskRef) maskRef->SetAlpha(alpha);
        });
    tween->SetEase(engine::TweenEase::Linear);
    // Built outside the co_await: g++ 12 destroys closures made inside its operand twice.
    engine::WaitUntil faded([tween] { return !tween->IsActive(); });
    co_await faded;
}

} // namespace game
