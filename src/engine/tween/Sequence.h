#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace engine {

// Tweens and callbacks placed on one timeline. The sequence owns its
// children: they no longer run on their own, the sequence moves them to its
// own position (so easing, loops and reverse play of the sequence apply to
// all of them). A child's start values are read when the timeline first
// reaches it, so consecutive moves chain from where the previous one ended.
class Sequence final : public Tween {
public:
    Sequence();

    // After everything placed so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the last appended or inserted tween.
    Sequence& Join(const TweenHandle& tween);
    // At a position in seconds.
    Sequence& Insert(float at, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float at, Callback callback);

protected:
    void Apply(float eased, int loop, bool atEnd) override;
    void Killed() override;

private:
    struct Entry {
        TweenHandle tween;  // null for a callback
        Callback callback;
        double at = 0.0;
        double lastLocal = -1.0;
    };

    bool Accept(const TweenHandle& tween);
    void Place(double at, const TweenHandle& tween);
    void PlaceCallback(double at, Callback callback);
    void Drive(double time, bool callbacks);

    std::vector<Entry> entries_;
    double end_ = 0.0;
    double lastStart_ = 0.0;
    double lastTime_ = -1.0;
    int lastPass_ = 0;
};

} // namespace engine
