#pragma once

namespace engine {

// The numbered ease kinds and their evaluation: how a tween turns elapsed time
// into the eased fraction it applies (0 at the start, 1 at the end; some kinds
// leave 0..1 on the way). The numbers are those that design data and screens
// name, so they never change:
//   0 unset (the default curve, out-quadratic), 1 linear,
//   2..31 sine, quadratic, cubic, quartic, quintic, exponential, circular,
//         elastic, back and bounce, each as in, out, in-out,
//   32..35 flash, in-flash, out-flash, in-out-flash,
//   36 an instant tween (always at its end), 37 a custom curve given elsewhere
//      (evaluated as linear when there is none).
class Ease {
public:
    enum Kind : int {
        Unset = 0,
        Linear = 1,
        InSine, OutSine, InOutSine,
        InQuad, OutQuad, InOutQuad,
        InCubic, OutCubic, InOutCubic,
        InQuart, OutQuart, InOutQuart,
        InQuint, OutQuint, InOutQuint,
        InExpo, OutExpo, InOutExpo,
        InCirc, OutCirc, InOutCirc,
        InElastic, OutElastic, InOutElastic,
        InBack, OutBack, InOutBack,
        InBounce, OutBounce, InOutBounce,
        Flash, InFlash, OutFlash, InOutFlash,
        InternalZero, InternalCustom,
    };
    static constexpr int KindCount = InternalCustom + 1;

    // The back curves' customary overshoot.
    static constexpr float DefaultOvershoot = 1.70158f;

    // One curve, for `elapsed` seconds of `duration`:
    // - back kinds: `overshootOrAmplitude` is the overshoot (0: none);
    // - elastic kinds: it is the amplitude (below 1: 1) and `period` the period
    //   in seconds (0: 0.3 of the duration, 0.45 for in-out);
    // - flash kinds: it is the number of flashes (below 1: one): the fraction
    //   runs up and down that many times, each run shaped by the kind (linear,
    //   quadratic in, out, in-out), ending at 1 for an odd count and 0 for an
    //   even one; `period` is not used.
    // A duration of 0 or less is over at once (1).
    using Function = float (*)(float elapsed, float duration, float overshootOrAmplitude, float period);

    // The curve of a kind; kinds outside 0..37 get the default curve.
    static Function Get(int kind);

    static float Evaluate(int kind, float elapsed, float duration, float overshootOrAmplitude, float period);
    // Progress 0..1 with the customary parameters (overshoot or amplitude
    // DefaultOvershoot, default period, one flash).
    static float Evaluate(int kind, float progress);
};

} // namespace engine
