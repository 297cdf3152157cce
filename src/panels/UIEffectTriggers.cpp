/*
 * Plays particles, sounds and tweens in answer to UI events. The particle component filters each
 * event by its trigger and sends it to Play, where mActivated can suppress a repeated state. The
 * sound component filters in the same way, but asks CanPlay for its pointer events and remembers
 * the last hover or press in mIsOver. The tween component needs no event: being enabled restarts
 * its tweens, and a set time later it deactivates its object.
 */
#include "panels/UIEffectTriggers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISoundPlayer.h"
#include "engine/ui/UIToggle.h"

#include <algorithm>

namespace game {

QXPlayParticleSystem* QXPlayParticleSystem::current = nullptr;

// A controller always counts. Otherwise the touch id must be -1 or higher, so ids from -2 down do
// not trigger anything.
bool QXPlayParticleSystem::IsPrimaryTouch() {
    const engine::UICamera* camera = engine::UICamera::Current();
    if (camera && camera->CurrentScheme() == engine::UICamera::ControlScheme::Controller) return true;
    return engine::UICamera::CurrentTouchId() >= -1;
}

void QXPlayParticleSystem::Awake() {
    // The kit's buttons do not light up under a dragged item, so there is no
    // drag highlight to copy from them.
    dragHighlight = false;
    // When onFinished has listeners, the receiver and its message are dropped, so that the end is
    // reported by one route.
    if (eventReceiver && onFinished.Count() > 0) {
        eventReceiver = nullptr;
        callWhenFinished.clear();
    }
}

// The search includes inactive children. A system that is already playing is stopped, so that it
// waits for its trigger.
void QXPlayParticleSystem::Start() {
    mStarted = true;
    if (!target) target = GetGameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    if (engine::ParticleSystem* system = target.Get(); system && system->IsPlaying()) system->Stop();
}

void QXPlayParticleSystem::OnEnable() {
    // Skipped until Start has run, since the target may not be known before then.
    if (mStarted) {
        const engine::UICamera* camera = engine::UICamera::Main();
        OnHover(camera && camera->HighlightedObject() == &GetGameObject());
    }
    if (const engine::UICamera::TouchState* touch = engine::UICamera::CurrentTouch()) {
        // Brings mActivated in line with the current touch, so that Play compares the next event
        // with the real state.
        if (trigger == Trigger::OnPress || trigger == Trigger::OnPressTrue)
            mActivated = touch->pressed.Get() == &GetGameObject();
        if (trigger == Trigger::OnHover || trigger == Trigger::OnHoverTrue)
            mActivated = touch->current.Get() == &GetGameObject();
    }
    if (auto* own = GetGameObject().GetComponent<engine::UIToggle>()) {
        toggle_ = own;
        toggleListener_ = own->onChange.Add([this](bool value) { OnToggleChanged(value); });
    }
}

// The listener captures this, so it must leave the toggle before the component goes away; the
// stored id identifies it.
void QXPlayParticleSystem::OnDisable() {
    if (engine::UIToggle* own = toggle_.Get()) own->onChange.Remove(toggleListener_);
    toggle_ = nullptr;
    toggleListener_ = 0;
}

// With onlyIfDifferent, a state equal to the last one is dropped: a second hover-in without a
// hover-out does nothing. Without it, mActivated is neither read nor changed.
void QXPlayParticleSystem::Play(bool forward, bool onlyIfDifferent) {
    engine::ParticleSystem* system = target.Get();
    if (!system) return;
    if (onlyIfDifferent) {
        if (forward == mActivated) return;
        mActivated = forward;
    }
    // Gives up the selection only when this object holds it, so another object's selection is left
    // alone.
    if (clearSelection) {
        engine::UICamera* camera = engine::UICamera::Main();
        if (camera && camera->SelectedObject() == &GetGameObject()) camera->SetSelectedObject(nullptr);
    }
    system->SetEmissionEnabled(forward);
    system->Play();
}

// The static current blocks nested calls, including those a listener makes on another instance.
// The receiver is cleared after the first run, so its message is sent once, while onFinished is
// invoked on each run.
void QXPlayParticleSystem::OnFinished() {
    if (current) return;
    current = this;
    onFinished.Invoke();
    if (engine::GameObject* receiver = eventReceiver.Get(); receiver && !callWhenFinished.empty()) {
        for (std::size_t i = 0; i < receiver->ComponentCount(); ++i) {
            if (auto* handler = dynamic_cast<UIMessageReceiver*>(receiver->ComponentAt(i)))
                handler->OnUIMessage(callWhenFinished);
        }
    }
    eventReceiver = nullptr;
    current = nullptr;
}

void QXPlayParticleSystem::OnHover(bool over) {
    if (!Enabled()) return;
    if (trigger == Trigger::OnHover || (trigger == Trigger::OnHoverTrue && over) ||
        (trigger == Trigger::OnHoverFalse && !over))
        Play(over, DualState());
}

void QXPlayParticleSystem::OnPress(bool pressed) {
    if (!Enabled() || !IsPrimaryTouch()) return;
    if (trigger == Trigger::OnPress || (trigger == Trigger::OnPressTrue && pressed) ||
        (trigger == Trigger::OnPressFalse && !pressed))
        Play(pressed, DualState());
}

// A click has no opposite state, so each one plays again regardless of mActivated.
void QXPlayParticleSystem::OnClick() {
    if (!Enabled() || !IsPrimaryTouch()) return;
    if (trigger == Trigger::OnClick) Play(true, false);
}

void QXPlayParticleSystem::OnDoubleClick() {
    if (!Enabled() || !IsPrimaryTouch()) return;
    if (trigger == Trigger::OnDoubleClick) Play(true, false);
}

void QXPlayParticleSystem::OnSelect(bool selected) {
    if (!Enabled()) return;
    if (trigger == Trigger::OnSelect || (trigger == Trigger::OnSelectTrue && selected) ||
        (trigger == Trigger::OnSelectFalse && !selected))
        Play(selected, DualState());
}

void QXPlayParticleSystem::OnToggleChanged(bool value) {
    if (!Enabled() || !engine::UIToggle::Current()) return;
    if (trigger == Trigger::OnActivate) Play(value, DualState());
    else if (trigger == Trigger::OnActivateTrue && value) Play(true, DualState());
    else if (trigger == Trigger::OnActivateFalse && !value) Play(false, DualState());
}

// Acts when this object is itself the one being dragged; for other dragged items dragHighlight and
// the OnPress trigger are both needed.
void QXPlayParticleSystem::OnDragOver(engine::GameObject*) {
    if (!Enabled() || !DualState()) return;
    const engine::UICamera::TouchState* touch = engine::UICamera::CurrentTouch();
    const bool draggingThis = touch && touch->dragged.Get() == &GetGameObject();
    if (draggingThis || (dragHighlight && trigger == Trigger::OnPress)) Play(true, true);
}

// Stays on while the camera still reports this object as hovered.
void QXPlayParticleSystem::OnDragOut(engine::GameObject*) {
    if (!Enabled() || !DualState()) return;
    const engine::UICamera* camera = engine::UICamera::Current();
    if (!camera || camera->HoveredObject() != &GetGameObject()) Play(false, true);
}

// Switches off after another object is dropped here; a drop of this object itself is ignored.
void QXPlayParticleSystem::OnDrop(engine::GameObject*) {
    if (!Enabled() || trigger != Trigger::OnPress) return;
    const engine::UICamera::TouchState* touch = engine::UICamera::CurrentTouch();
    if (!touch || touch->dragged.Get() != &GetGameObject()) Play(false, true);
}

// A button on the same object silences the sound while it is disabled; without a button only the
// component's own state counts.
bool QXUIPlaysound::CanPlay() const {
    if (!Enabled()) return false;
    const auto* button = GetGameObject().GetComponent<engine::UIButton>();
    return !button || button->IsEnabled();
}

void QXUIPlaysound::Play() {
    engine::UISoundPlayer::Play(audioClip, volume, pitch);
}

void QXUIPlaysound::PlaySingle() {
    engine::UISoundPlayer::StopAll();
    Play();
}

void QXUIPlaysound::OnEnable() {
    if (trigger == Trigger::OnEnable) Play();
}

// Does not ask CanPlay, whose Enabled() test could silence a component that is just being
// disabled.
void QXUIPlaysound::OnDisable() {
    if (trigger == Trigger::OnDisable) Play();
}

// Repeated events with the same value are dropped for OnMouseOver. The state is stored even when
// CanPlay refuses, so a later repeat stays silent too.
void QXUIPlaysound::OnHover(bool over) {
    if (trigger == Trigger::OnMouseOver) {
        if (mIsOver == over) return;
        mIsOver = over;
    }
    if (CanPlay() && ((over && trigger == Trigger::OnMouseOver) || (!over && trigger == Trigger::OnMouseOut))) Play();
}

// Can share mIsOver with OnHover because each uses it under a different trigger.
void QXUIPlaysound::OnPress(bool pressed) {
    if (trigger == Trigger::OnPress) {
        if (mIsOver == pressed) return;
        mIsOver = pressed;
    }
    if (CanPlay() && ((pressed && trigger == Trigger::OnPress) || (!pressed && trigger == Trigger::OnRelease))) Play();
}

void QXUIPlaysound::OnClick() {
    if (CanPlay() && trigger == Trigger::OnClick) Play();
}

// Treats selection as hovering. Gaining it counts only with a controller, while losing it is
// passed on under any scheme.
void QXUIPlaysound::OnSelect(bool selected) {
    const engine::UICamera* camera = engine::UICamera::Current();
    const bool controller = camera && camera->CurrentScheme() == engine::UICamera::ControlScheme::Controller;
    if (CanPlay() && (!selected || controller)) OnHover(selected);
}

void PlayTween::CollectTweeners() {
    std::vector<engine::TweenComponent*> found =
        GetGameObject().GetComponentsInChildren<engine::TweenComponent>(true);
    tweeners.assign(found.begin(), found.end());
}

// A list filled beforehand is kept; only an empty one is collected from the children, inactive
// ones included.
void PlayTween::Awake() {
    if (tweeners.empty()) CollectTweeners();
}

void PlayTween::OnEnable() {
    // Must come before the sort, whose comparison dereferences every entry.
    std::erase_if(tweeners, [](const auto& tween) { return !tween; });
    if (tweeners.empty()) {
        SetEnabled(false);
        return;
    }
    // Longest delay first: delays of 0, 0.5 and 0.2 are started in the order 0.5, 0.2, 0. Equal
    // delays keep their order.
    std::stable_sort(tweeners.begin(), tweeners.end(),
                     [](const auto& a, const auto& b) { return a->startDelay > b->startDelay; });
    for (const auto& tween : tweeners) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    // Holds the moment the effect ends, not the one it began: enabled at 10 with a time of 1.5, it
    // is 11.5.
    enabledTime = engine::Time::GameTime() + double(time);
}

// A time of zero or less keeps the object active. Activating it again after the end runs OnEnable
// and replays the tweens.
void PlayTween::Update() {
    if (time > 0.0f && engine::Time::GameTime() > enabledTime) GetGameObject().SetActive(false);
}

} // namespace game
