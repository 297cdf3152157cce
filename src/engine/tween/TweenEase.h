#pragma once

#include <functional>

namespace engine {
class AnimationCurve;
}

namespace engine {

// How a tween turns its linear progress (0..1) into the eased fraction it
// applies. Either one of the numbered ease kinds (see `Ease`) or any function
// of progress, such as a keyed curve sampled over 0..1.
class TweenEase {
public:
    // The numbered kinds that code names directly.
    static constexpr int Unset = 0;
    static constexpr int Linear = 1;
    static constexpr int OutQuad = 6;
    static constexpr int OutCubic = 9;
    static constexpr int InstantKind = 36;

    TweenEase() = default;
    // One of the numbered kinds 0-37 (0 is the default curve, out-quad).
    TweenEase(int kind) : kind_(kind) {}
    explicit TweenEase(std::function<float(float)> curve) : curve_(std::move(curve)) {}

    // A keyed curve sampled over progress 0..1 (the curve is copied).
    static TweenEase FromCurve(const AnimationCurve& curve);

    int Kind() const { return kind_; }
    bool HasCurve() const { return static_cast<bool>(curve_); }
    // Whether the ease starts at exactly 0 and ends at exactly 1, so that a
    // tween may apply its start and end values as they are (not a keyed
    // curve, which may end anywhere, nor the instant kind, always at 1).
    bool PinsEnds() const { return !curve_ && kind_ != InstantKind; }

    float Evaluate(float progress) const;

private:
    int kind_ = OutQuad;
    std::function<float(float)> curve_;
};

} // namespace engine
