#pragma once

#include "engine/tween/TweenEase.h"

#include <functional>
#include <memory>

namespace engine {

class Sequence;
class TweenManager;

// How a looping tween starts each new loop.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // back and forth (ping-pong)
    Incremental,  // each loop goes on from where the last one ended
};

// One timed animation. A tween has a duration, an optional delay before it
// starts, a number of loops (-1 for endless) and an ease; it is driven by a
// `TweenManager` (or by the sequence it belongs to) and plays forward or
// backwards along its timeline.
//
// Settings return the tween so that they chain:
//   manager.To(getter, setter, 100.0f, 1.0f)->SetEase(TweenEase::OutQuad).SetId(7);
//
// A tween is shared: the manager keeps it while it is alive, callers may keep
// the handle (`std::shared_ptr`) to steer or kill it; a killed tween stays a
// valid object that answers `IsActive() == false`.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetEase(TweenEase ease);
    Tween& SetId(int id);
    Tween& SetTarget(const void* target);
    // Runs on unscaled real time instead of the scaled game time.
    Tween& SetIgnoreTimeScale(bool ignore);
    // Kill the tween once it completes forwards (default); off keeps it for
    // replays such as PlayBackwards.
    Tween& SetAutoKill(bool autoKill);
    // Asked before every step; when it answers false the tween is killed
    // without applying anything further (its target has gone).
    Tween& SetGuard(std::function<bool()> alive);

    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    // Back to the start (the delay runs again) and playing forwards.
    void Restart();
    // Jumps to the end, applies the end value and completes.
    void Complete();
    // Stops the tween for good; with `complete` its end value is applied and
    // the completion callback runs first.
    void Kill(bool complete = false);
    // Moves to a position on the timeline (seconds from the start, loops
    // included) and applies the value there.
    void Goto(double position);

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return playing_ && !killed_; }
    bool IsBackwards() const { return backwards_; }
    // Playing forwards and still waiting out its delay: nothing of it has
    // been applied yet.
    bool IsWaiting() const { return IsPlaying() && !backwards_ && delayLeft_ > 0.0; }
    bool IsComplete() const;
    int Id() const { return id_; }
    const void* Target() const { return target_; }
    bool IgnoresTimeScale() const { return ignoreTimeScale_; }
    float Delay() const { return delay_; }
    // One loop's duration.
    float Duration() const { return duration_; }
    int Loops() const { return loops_; }
    // All loops; infinite for endless loops.
    double FullDuration() const;
    // Seconds along the timeline (delay excluded).
    double Position() const { return position_; }
    int CompletedLoops() const;
    // Owned by a sequence, which drives it instead of the manager.
    bool InSequence() const { return inSequence_; }

    // Advances the tween by `seconds` of its clock. The manager calls this.
    void Advance(float seconds);

protected:
    explicit Tween(float duration);

    // Called once, when the tween first leaves its delay: read start values.
    virtual void Startup() {}
    // Applies the tween at `eased` (the ease applied to the loop's progress)
    // in loop `loop` (0-based). `atEnd` is set when the loop's progress is
    // exactly 1, so that end values can be applied exactly.
    virtual void Apply(float eased, int loop, bool atEnd) = 0;
    // Called once when the tween is killed, before the kill callback.
    virtual void Killed() {}

    // Subclasses whose length is known only once they are built (sequences).
    void SetDurationInternal(float duration) { duration_ = duration > 0.0f ? duration : 0.0f; }
    void MarkInSequence() { inSequence_ = true; }

private:
    friend class Sequence;
    friend class TweenManager;

    void EnsureStarted();
    void Render();
    void Finish();
    void FireStepCompletes(int loopsBefore);
    void RunKill();
    // A sequence drives its children by position instead of by time.
    void SeekFromParent(double position);

    float duration_;
    float delay_ = 0.0f;
    double delayLeft_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    TweenEase ease_;
    int id_ = 0;
    const void* target_ = nullptr;
    bool ignoreTimeScale_ = false;
    bool autoKill_ = true;
    std::function<bool()> guard_;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    double position_ = 0.0;
    bool playing_ = true;
    bool backwards_ = false;
    bool started_ = false;
    bool killed_ = false;
    bool inSequence_ = false;
    // Set once the end in the current direction has been reached.
    bool finished_ = false;
};

using TweenHandle = std::shared_ptr<Tween>;

} // namespace engine
