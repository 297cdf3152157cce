#pragma once

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/tween/TweenEase.h"

namespace engine {

// A tween placed on an object in a template: it animates one property of
// its object from `from` to `to` (in the derived class) while enabled,
// once, looping or ping-pong, after an optional start delay. Screens reset
// it, play it forward or in reverse, and hear when a pass finishes.
class TweenComponent : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    Style style = Style::Once;
    float duration = 1.0f;
    float startDelay = 0.0f;
    TweenEase ease = TweenEase::Linear;
    bool ignoreTimeScale = false;
    // Tweens of one object can be addressed by group (0: any).
    int group = 0;
    ListenerList<> onFinished;

    // 0 at `from`, 1 at `to`.
    float Factor() const { return factor_; }
    bool IsForward() const { return direction_ > 0; }

    // Back to the start of the current direction (applied at once); the
    // start delay runs again.
    void ResetToBeginning();
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Enables the tween and runs it in that direction from where it is.
    void Play(bool forward);
    // Applies the property at a factor.
    void Sample(float factor);
    // One step of `seconds` (Update calls it with the frame's time).
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void Update() override;
    // Applies the property for the eased factor.
    virtual void OnUpdate(float eased) = 0;

private:
    float factor_ = 0.0f;
    int direction_ = 1;
    double delayLeft_ = -1.0;  // below 0: the delay has not been armed yet
};

} // namespace engine
