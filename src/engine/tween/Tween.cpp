/*
 * Moves a tween along its timeline and turns each position into an eased value for Apply. Advance
 * steps by time and uses up the delay first, while SeekFromParent is handed a position; both pass
 * through EnsureStarted, which runs Startup once, and then Render. The position counts seconds
 * over all loops, without the delay. The guard or a callback may kill the tween on the way, so
 * callers of EnsureStarted test the killed flag again before they go on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Tween::Tween(float duration) : duration_(duration > 0.0f ? duration : 0.0f) {}

Tween::~Tween() = default;

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0.0f ? seconds : 0.0f;
    // Once the tween has started, a new delay only takes effect at the next Restart.
    if (!started_) delayLeft_ = delay_;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // 0 and other negative counts mean one pass and endless, like -1.
    loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetEase(TweenEase ease) {
    ease_ = std::move(ease);
    return *this;
}

Tween& Tween::SetId(int id) {
    id_ = id;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetGuard(std::function<bool()> alive) {
    guard_ = std::move(alive);
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return *this;
}

double Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return double(duration_) * loops_;
}

int Tween::CompletedLoops() const {
    // A position cannot count passes of zero length, so the finished flag decides, and an endless
    // tween counts as one pass.
    if (duration_ <= 0.0f) return finished_ ? (loops_ < 0 ? 1 : loops_) : 0;
    return int(std::floor(position_ / duration_));
}

bool Tween::IsComplete() const {
    return finished_ && !backwards_;
}

void Tween::Play() {
    if (killed_) return;
    playing_ = true;
}

void Tween::Pause() {
    playing_ = false;
}

void Tween::PlayForward() {
    if (killed_) return;
    // Only a change of direction opens a new end to reach; a tween already complete forwards stays
    // complete and does not play.
    if (backwards_) finished_ = false;
    backwards_ = false;
    playing_ = !IsComplete();
}

void Tween::PlayBackwards() {
    if (killed_) return;
    if (!backwards_) finished_ = false;
    backwards_ = true;
    // At position 0 there is nothing to run back, so the tween counts as finished at once, without
    // a completion callback.
    playing_ = position_ > 0.0;
    if (!playing_) finished_ = true;
}

void Tween::Restart() {
    if (killed_) return;
    backwards_ = false;
    finished_ = false;
    playing_ = true;
    delayLeft_ = delay_;
    position_ = 0.0;
    // Before Startup has run there are no start values to render from.
    if (started_) Render();
}

void Tween::Complete() {
    // An endless tween has no end to jump to.
    if (killed_ || loops_ < 0) return;
    EnsureStarted();
    if (killed_) return;
    backwards_ = false;
    delayLeft_ = 0.0;
    // Taken before the jump so that skipped loops are still reported: from the middle of the first
    // of three loops, the step callback runs three times.
    const int loopsBefore = CompletedLoops();
    position_ = FullDuration();
    Render();
    FireStepCompletes(loopsBefore);
    if (!killed_) Finish();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !finished_) Complete();
    // Completing may already have killed the tween through auto-kill; this call then returns at
    // once, so the kill callback runs only once.
    RunKill();
}

void Tween::Goto(double position) {
    if (killed_) return;
    EnsureStarted();
    if (killed_) return;
    delayLeft_ = 0.0;
    position_ = std::clamp(position, 0.0, FullDuration());
    // Lets a later Play go on from here. No update, step or completion callback runs for a jump.
    finished_ = false;
    Render();
}

void Tween::RunKill() {
    if (killed_) return;
    // Set before Killed and the callback run, so that a Kill from inside them returns at once.
    killed_ = true;
    playing_ = false;
    Killed();
    if (onKill_) {
        // Moved out of the member so that its captures need not live as long as the handles to the
        // tween.
        Callback callback = std::move(onKill_);
        callback();
    }
}

void Tween::EnsureStarted() {
    if (started_) return;
    if (guard_ && !guard_()) {
        RunKill();
        return;
    }
    // Set before Startup and the start callback, so that a nested call cannot start the tween
    // twice.
    started_ = true;
    Startup();
    if (onStart_) onStart_();
}

void Tween::Advance(float seconds) {
    if (killed_ || !playing_ || finished_) return;
    double step = seconds;
    if (delayLeft_ > 0.0 && !backwards_) {
        delayLeft_ -= step;
        if (delayLeft_ > 0.0) return;
        // What the delay did not use moves the tween: with 0.1 s left, a step of 0.25 s goes on
        // with 0.15 s.
        step = -delayLeft_;
        delayLeft_ = 0.0;
    }
    EnsureStarted();
    if (killed_) return;

    const int loopsBefore = CompletedLoops();
    const double full = FullDuration();
    bool reachedEnd = false;
    if (backwards_) {
        position_ -= step;
        if (position_ <= 0.0) {
            position_ = 0.0;
            reachedEnd = true;
        }
    } else {
        position_ += step;
        if (position_ >= full) {
            position_ = full;
            reachedEnd = true;
        }
    }
    // EnsureStarted asks the guard only on the first step; this covers the later ones, before
    // Render touches the target.
    if (guard_ && !guard_()) {
        RunKill();
        return;
    }
    Render();
    if (killed_) return;
    if (onUpdate_) onUpdate_();
    FireStepCompletes(loopsBefore);
    if (reachedEnd && !killed_) Finish();
}

// Works on the difference in completed loops, so it serves both directions: with 1 s loops, going
// from 0.9 to 3.2 or back gives three calls. Zero-length tweens report their step in Finish
// instead.
void Tween::FireStepCompletes(int loopsBefore) {
    if (!onStepComplete_ || duration_ <= 0.0f) return;
    // Each loop boundary crossed counts, also several in one long step.
    for (int crossed = std::abs(CompletedLoops() - loopsBefore); crossed > 0 && !killed_; --crossed) onStepComplete_();
}

void Tween::Finish() {
    // Both flags are set first, so that the callbacks already see the tween as finished.
    finished_ = true;
    playing_ = false;
    if (duration_ <= 0.0f && onStepComplete_) onStepComplete_();
    if (onComplete_) onComplete_();
    // A tween that ran back to its start, or that a sequence drives, stays alive to be played
    // again.
    if (autoKill_ && !backwards_ && !inSequence_) RunKill();
}

void Tween::Render() {
    int loop = 0;
    float progress = 1.0f;
    if (duration_ > 0.0f) {
        const double full = FullDuration();
        loop = int(std::floor(position_ / duration_));
        double local = position_ - double(loop) * duration_;
        // The very end of a finite tween is the end of its last loop, not
        // the start of one more.
        if (position_ >= full && loops_ > 0) {
            loop = loops_ - 1;
            local = duration_;
        }
        progress = float(std::clamp(local / duration_, 0.0, 1.0));
    } else if (position_ <= 0.0 && backwards_) {
        progress = 0.0f;
    }
    // Odd loops run the other way: a quarter into loop 1 gives 0.75, and a yoyo of two loops ends
    // on its start value.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) progress = 1.0f - progress;
    // The numbered kinds start at 0 and end at 1 by definition; pinning the
    // ends keeps float rounding from leaving a value a hair short of its
    // target. A keyed curve may end anywhere (a punch returns to 0), and the
    // instant kind is at its end throughout.
    float eased;
    if (!ease_.PinsEnds()) eased = ease_.Evaluate(progress);
    else if (progress >= 1.0f) eased = 1.0f;
    else if (progress <= 0.0f) eased = 0.0f;
    else eased = ease_.Evaluate(progress);
    // Both conditions matter: a curve that ends anywhere but at 1 must not be snapped to the end
    // value.
    Apply(eased, loopType_ == LoopType::Incremental ? loop : 0, progress >= 1.0f && eased == 1.0f);
}

void Tween::SeekFromParent(double position) {
    if (killed_) return;
    const double full = FullDuration();
    const double clamped = std::clamp(position, 0.0, full);
    EnsureStarted();
    if (killed_) return;
    const bool wasFinished = finished_;
    position_ = clamped;
    Render();
    if (onUpdate_) onUpdate_();
    if (clamped >= full) {
        // Completion is reported once per arrival; seeking below the end clears the flag and so
        // arms it again.
        if (!wasFinished) {
            finished_ = true;
            if (onComplete_) onComplete_();
        }
    } else {
        finished_ = false;
    }
}

} // namespace engine
