#include "engine/tween/Sequence.h"

#include "engine/system/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

Sequence::Sequence() : Tween(0.0f) {
    // A sequence runs its children's own eases; its own timeline is linear
    // unless the caller sets an ease on it.
    SetEase(TweenEase::Linear);
}

bool Sequence::Accept(const TweenHandle& tween) {
    if (!tween || tween.get() == this) {
        Log::Warning("Sequence: a sequence takes other live tweens; the entry is ignored");
        return false;
    }
    if (!tween->IsActive() || tween->InSequence() || tween->Loops() < 0) {
        Log::Warning(fmt::format(
            "Sequence: tween {} is killed, already in a sequence or loops endlessly; it is not added", tween->Id()));
        return false;
    }
    return true;
}

void Sequence::Place(double at, const TweenHandle& tween) {
    tween->MarkInSequence();
    tween->Pause();
    Entry entry;
    entry.tween = tween;
    entry.at = at;
    entries_.push_back(std::move(entry));
    lastStart_ = at;
    end_ = std::max(end_, at + tween->Delay() + tween->FullDuration());
    SetDurationInternal(float(end_));
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (Accept(tween)) Place(end_, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (Accept(tween)) Place(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
    if (Accept(tween)) Place(std::max(0.0f, at), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    end_ += std::max(0.0f, seconds);
    SetDurationInternal(float(end_));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    // At the end itself: the timeline stops at `end_`, and a callback placed
    // at `end_` rounded to a float could lie past it and never be reached.
    PlaceCallback(end_, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
    PlaceCallback(std::max(0.0f, at), std::move(callback));
    return *this;
}

void Sequence::PlaceCallback(double at, Callback callback) {
    Entry entry;
    entry.callback = std::move(callback);
    entry.at = at;
    entries_.push_back(std::move(entry));
}

void Sequence::Apply(float eased, int loop, bool atEnd) {
    const double time = atEnd ? end_ : double(eased) * end_;
    // A new pass of a restarting loop puts the children back to their
    // starts (latest first) without firing the callbacks on the way back.
    const int pass = std::min(CompletedLoops(), std::max(0, Loops() - 1));
    if (pass != lastPass_ && Loops() != 1) {
        if (pass > lastPass_ && time < lastTime_ && !IsBackwards()) {
            Drive(0.0, false);
            lastTime_ = -1.0;
        }
        lastPass_ = pass;
    }
    Drive(time, true);
}

void Sequence::Drive(double time, bool callbacks) {
    const bool forward = time >= lastTime_;
    // Walking backwards visits the later children first, so that an earlier
    // child's value is the one left when two children move the same thing.
    const std::size_t count = entries_.size();
    for (std::size_t n = 0; n < count; ++n) {
        Entry& entry = entries_[forward ? n : count - 1 - n];
        if (!entry.tween) {
            const bool crossed = forward ? (lastTime_ < entry.at && entry.at <= time)
                                         : (time < entry.at && entry.at <= lastTime_);
            if (crossed && callbacks && entry.callback) entry.callback();
            continue;
        }
        Tween& child = *entry.tween;
        const double local = time - entry.at - child.Delay();
        double target;
        if (local >= 0.0) target = std::min(local, child.FullDuration());
        else if (entry.lastLocal > 0.0) target = 0.0;
        else continue;
        if (target == entry.lastLocal) continue;
        entry.lastLocal = target;
        child.SeekFromParent(target);
    }
    lastTime_ = time;
}

void Sequence::Killed() {
    for (Entry& entry : entries_) {
        if (entry.tween) entry.tween->Kill();
    }
}

} // namespace engine
