#pragma once

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class ParticleSystem;
class TweenComponent;
class UIToggle;
} // namespace engine

namespace game {

// A component that takes the finish notification a `QXPlayParticleSystem`
// sends by message name; objects without one ignore the message.
class UIMessageReceiver {
public:
    virtual ~UIMessageReceiver() = default;
    virtual void OnUIMessage(std::string_view message) = 0;
};

// Starts or stops a particle system when its widget is clicked, hovered,
// pressed, selected or toggled: emission goes on for a forward play and off
// for a reverse one (the particles already out die away).
class QXPlayParticleSystem : public engine::Component, public engine::UIEventHandler {
public:
    // The UI kit's event triggers.
    enum class Trigger {
        OnClick = 0,
        OnHover = 1,
        OnPress = 2,
        OnHoverTrue = 3,
        OnHoverFalse = 4,
        OnPressTrue = 5,
        OnPressFalse = 6,
        OnActivate = 7,
        OnActivateTrue = 8,
        OnActivateFalse = 9,
        OnDoubleClick = 10,
        OnSelect = 11,
        OnSelectTrue = 12,
        OnSelectFalse = 13,
    };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };
    enum class EnableCondition { DoNothing = 0, EnableThenPlay = 1, IgnoreDisabledState = 2 };
    enum class DisableCondition { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };

    engine::Ref<engine::ParticleSystem> target;
    Trigger trigger = Trigger::OnClick;
    // Kept for templates; playing does not use them.
    Direction playDirection = Direction::Forward;
    bool resetOnPlay = false;
    EnableCondition ifDisabledOnPlay = EnableCondition::DoNothing;
    DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
    // Playing clears the UI selection when it is this object.
    bool clearSelection = false;
    engine::ListenerList<> onFinished;
    engine::Ref<engine::GameObject> eventReceiver;
    std::string callWhenFinished;

    // The component whose finish notifications are being sent.
    static QXPlayParticleSystem* current;

    bool DualState() const { return trigger == Trigger::OnHover || trigger == Trigger::OnPress; }
    bool Activated() const { return mActivated; }

    void Play(bool forward, bool onlyIfDifferent);
    void Play(bool forward) { Play(forward, true); }
    void PlayForward() { Play(true, true); }
    void PlayReverse() { Play(false, true); }
    void OnFinished();

    void OnHover(bool over) override;
    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDoubleClick() override;
    void OnSelect(bool selected) override;
    void OnDragOver(engine::GameObject* dragged) override;
    void OnDragOut(engine::GameObject* dragged) override;
    void OnDrop(engine::GameObject* dragged) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnToggleChanged(bool value);
    // Press and click events of mouse buttons other than the first count
    // only for a game controller.
    static bool IsPrimaryTouch();

    bool mStarted = false;
    bool mActivated = false;
    bool dragHighlight = false;
    engine::Ref<engine::UIToggle> toggle_;
    std::uint64_t toggleListener_ = 0;
};

// Plays a UI sound on a widget's events, through the kit's UI sound player.
class QXUIPlaysound : public engine::Component, public engine::UIEventHandler {
public:
    enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, Custom = 5, OnEnable = 6, OnDisable = 7 };

    std::shared_ptr<engine::AudioClip> audioClip;
    Trigger trigger = Trigger::OnClick;
    float volume = 1.0f;
    float pitch = 1.0f;

    void Play();
    // Stops the UI sound that is playing, then plays the clip.
    void PlaySingle();

    void OnHover(bool over) override;
    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnSelect(bool selected) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Enabled, and no kit button on the object or an enabled one.
    bool CanPlay() const;
    bool mIsOver = false;
};

// Restarts every widget tween of its object each time the object is shown,
// and hides the object again `time` seconds later (not positive: never).
class PlayTween : public engine::Component {
public:
    std::vector<engine::Ref<engine::TweenComponent>> tweeners;
    float time = -1.0f;
    double enabledTime = 0.0;

    // The tweens on the object and below it, longest start delay first
    // (what an editing tool's reset does; waking does it when none are set).
    void CollectTweeners();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

} // namespace game
