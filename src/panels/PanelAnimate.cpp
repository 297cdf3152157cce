/*
 * Animates panels opening and closing by tweening alpha, scale and position. Plain helpers start
 * tweens on the default TweenManager and return at once, while the tasks only wait for matching
 * times and order the steps. OpenPanelAnimation and ClosePanelAnimation use the pop, in which one
 * value drives the whole look. PanelIn and PanelInStep slide a part into place and can bring in a
 * button group afterwards through PanelBtnIn. Tweens and tasks run on after the call, so the
 * tweens hold weak references and are guarded by them.
 */
#include "panels/PanelAnimate.h"

#include "core/QxWaitForSeconds.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIPanel.h"
#include "scenes/ScopedColliderLock.h"

namespace game {

namespace {

engine::TweenManager& Tweens() {
    return engine::TweenManager::Default();
}

// Tweens outlive nothing: each one stops when the object it moves is gone.
std::function<bool()> AliveGuard(engine::Ref<engine::GameObject> object) {
    return [object] { return object.IsAlive(); };
}

void TweenPop(engine::GameObject& object, float from, float to, const engine::AnimationCurve& posCurve,
              const engine::AnimationCurve& scaleCurve) {
    engine::Ref<engine::GameObject> ref(&object);
    // The curves are captured by value because the tween goes on after this function, and perhaps
    // its caller's curves, are gone.
    auto tween = Tweens().To(from, to, PanelAnimate::PopSeconds, [ref, posCurve, scaleCurve](float v) {
        if (engine::GameObject* target = ref.Get()) PanelAnimate::ApplyPop(*target, v, posCurve, scaleCurve);
    });
    tween->SetGuard(AliveGuard(ref));
}

void TweenAlpha(engine::GameObject& object, float to, float duration, float delay) {
    auto* panel = object.GetComponent<engine::UIPanel>();
    if (!panel) return;
    engine::Ref<engine::UIPanel> ref(panel);
    // The starting alpha is read now and not when the delay has passed, so a caller that wants a
    // certain start must set it first, as PanelIn does with 0.1. An object without a UIPanel gets
    // no tween.
    auto tween = Tweens().To(panel->Alpha(), to, duration, [ref](float alpha) {
        if (engine::UIPanel* target = ref.Get()) target->SetAlpha(alpha);
    });
    tween->SetDelay(delay).SetGuard([ref] { return ref.IsAlive(); });
}

void TweenLocalY(engine::GameObject& object, float to, float duration, float delay,
                 const engine::AnimationCurve& ease) {
    engine::Ref<engine::GameObject> ref(&object);
    auto tween = Tweens().To<float>(
        [ref] { return ref ? ref->GetTransform().LocalPosition().y : 0.0f; },
        [ref](const float& y) {
            if (engine::GameObject* target = ref.Get()) {
                // Only y is replaced. x and z are read afresh at each step, so other changes to
                // them survive the slide.
                glm::vec3 position = target->GetTransform().LocalPosition();
                position.y = y;
                target->GetTransform().SetLocalPosition(position);
            }
        },
        to, duration);
    tween->SetDelay(delay).SetEase(engine::TweenEase([ease](float t) { return ease.Evaluate(t); }));
    tween->SetGuard(AliveGuard(ref));
}

void SetAlpha(engine::GameObject* object, float alpha) {
    if (!object) return;
    if (auto* panel = object->GetComponent<engine::UIPanel>()) panel->SetAlpha(alpha);
}

} // namespace

// One value sets the whole pose: at v = 0.5 the alpha is 0.5, and scale and y are whatever the
// curves give at 0.5. Running v from 1 to 0 therefore plays the entrance backwards. x and z are
// forced to 0, so a panel's own offset is lost.
void PanelAnimate::ApplyPop(engine::GameObject& object, float v, const engine::AnimationCurve& posCurve,
                            const engine::AnimationCurve& scaleCurve) {
    if (auto* panel = object.GetComponent<engine::UIPanel>()) panel->SetAlpha(v);
    const float s = scaleCurve.Evaluate(v);
    object.GetTransform().SetLocalScale(glm::vec3(s, s, 1.0f));
    object.GetTransform().SetLocalPosition(glm::vec3(0.0f, posCurve.Evaluate(v), 0.0f));
}

Task PanelAnimate::coPanelIn(engine::GameObject* thisPanel, engine::AnimationCurve posCurve,
                             engine::AnimationCurve scaleCurve) {
    if (thisPanel) TweenPop(*thisPanel, 0.0f, 1.0f, posCurve, scaleCurve);
    // The tween runs by itself, and this wait just lasts as long. It happens for a null panel too,
    // so callers see the same timing.
    co_yield QxWaitForSeconds(PopSeconds);
}

Task PanelAnimate::coPanelOut(engine::GameObject* thisPanel, engine::AnimationCurve posCurve,
                              engine::AnimationCurve scaleCurve) {
    if (thisPanel) {
        for (engine::ParticleSystem* particles : thisPanel->GetComponentsInChildren<engine::ParticleSystem>()) {
            particles->Stop(true, true);
        }
        TweenPop(*thisPanel, 1.0f, 0.0f, posCurve, scaleCurve);
    }
    co_yield QxWaitForSeconds(PopSeconds);
}

void PanelAnimate::OpenPanelAnimation(const engine::AnimationCurve& pos, const engine::AnimationCurve& scale) {
    GetWorker() / RoutinePtr(coPanelIn(&GetGameObject(), pos, scale));
}

void PanelAnimate::ClosePanelAnimation(const engine::AnimationCurve& pos, const engine::AnimationCurve& scale) {
    GetWorker() / RoutinePtr(coClose(pos, scale));
}

// The curves are taken by value because a coroutine outlives the call that started it, and
// references could dangle after the first co_yield. HideUI must follow the fade, or the panel
// would vanish before it is seen closing.
Task PanelAnimate::coClose(engine::AnimationCurve pos, engine::AnimationCurve scale) {
    RoutinePtr fade = coPanelOut(&GetGameObject(), std::move(pos), std::move(scale));
    co_yield fade;
    HideUI();
}

void PanelAnimate::PanelIn(engine::GameObject* thisPanel, const engine::AnimationCurve& curveSet,
                           engine::GameObject* BtnGroup, bool showBtn) {
    if (!thisPanel) return;
    engine::Transform& transform = thisPanel->GetTransform();
    transform.SetLocalPosition(glm::vec3(0.0f, 1.8f, transform.LocalPosition().z));
    SetAlpha(thisPanel, 0.1f);
    if (BtnGroup) {
        SetAlpha(BtnGroup, 0.1f);
        // The group is hidden even when showBtn is false, and in that case nothing here shows it
        // again.
        BtnGroup->SetActive(false);
    }
    // Starts after 0.1 s and takes 0.6 s, so the panel is fully visible at about 0.7 s.
    TweenAlpha(*thisPanel, 1.0f, 0.6f, 0.1f);
    if (showBtn && BtnGroup) {
        // PanelBtnIn starts the slide itself, with the same values as the other branch, so it must
        // not be started here as well.
        GetWorker() + RoutinePtr(PanelBtnIn(thisPanel, curveSet, BtnGroup));
    } else {
        TweenLocalY(*thisPanel, 0.0f, 0.4f, 0.1f, curveSet);
    }
}

// The parameters are weak references since either object may be destroyed during the waits, which
// is why BtnGroup is tested again after each one.
Task PanelAnimate::PanelBtnIn(engine::Ref<engine::GameObject> thisPanel, engine::AnimationCurve curveSet,
                              engine::Ref<engine::GameObject> BtnGroup) {
    // Held by this task: a panel destroyed or cleared mid-entrance unlocks too.
    ScopedColliderLock lock;
    if (thisPanel) TweenLocalY(*thisPanel, 0.0f, 0.4f, 0.1f, curveSet);
    // The slide has a 0.1 s delay and lasts 0.4 s, so it is still finishing when this wait ends.
    co_yield QxWaitForSeconds(0.4f);
    // Raises the alpha from 0.1 to 0.2 while the group is still inactive. The second fade then
    // starts from the alpha reached here.
    if (BtnGroup) TweenAlpha(*BtnGroup, 0.2f, 0.2f, 0.0f);
    co_yield QxWaitForSeconds(0.2f);
    if (BtnGroup) {
        BtnGroup->SetActive(true);
        TweenAlpha(*BtnGroup, 1.0f, 0.8f, 0.0f);
    }
    // Input returns at about 0.6 s, as the last fade begins, and not at about 1.4 s when it ends.
    lock.Release();
}

void PanelAnimate::PanelInStep(engine::GameObject* FirstPart, engine::GameObject* SecondPart,
                               const engine::AnimationCurve& curveSet, engine::GameObject* BtnGroup, bool showBtn) {
    (void)FirstPart;
    if (!SecondPart) return;
    SecondPart->GetTransform().SetLocalPosition(glm::vec3(0.0f, 2.0f, 0.0f));
    if (BtnGroup) {
        SetAlpha(BtnGroup, 0.1f);
        BtnGroup->SetActive(false);
    }
    // Starts without a delay, so it ends at 0.4 s, together with the first wait of PanelBtnIn.
    // That task gets a null panel below, which keeps its timing but avoids a second slide.
    TweenLocalY(*SecondPart, 0.0f, 0.4f, 0.0f, curveSet);
    // The second part is already sliding; the task only brings the buttons in.
    if (showBtn && BtnGroup) GetWorker() + RoutinePtr(PanelBtnIn(nullptr, curveSet, BtnGroup));
}

} // namespace game
