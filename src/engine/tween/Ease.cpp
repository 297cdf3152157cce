/*
 * Turns elapsed time into an eased fraction through one table of functions that share a signature.
 * Ease::Evaluate settles empty durations first, then calls the function that Get picks for the
 * kind. Wrappers adapt Tweeny's curves to that signature, while the local curves compute their own
 * formulas and use the two extra parameters where they need them. Nothing here keeps state, so the
 * same arguments give the same result.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float Pi = 3.14159265358979323846f;
constexpr float TwoPi = 2.0f * Pi;

// The polynomial, sine, circular and bounce curves are Tweeny's, which match
// the standard curves exactly; the others take parameters Tweeny fixes (back,
// elastic), need exact end points Tweeny leaves off by 2^-10 (exponential), or
// are not in Tweeny (flash), and are written here.
template <class Curve>
float Standard(float t) {
    return Curve::run(t, 0.0f, 1.0f);
}

// Drops the two extra parameters so that a Tweeny curve fits Ease::Function and can stand in the
// table.
template <class Curve>
float Tweeny(float elapsed, float duration, float, float) {
    return Standard<Curve>(elapsed / duration);
}

float LinearCurve(float elapsed, float duration, float, float) { return elapsed / duration; }

// The power alone would start at 2^-10, about 0.001, so the start is answered apart; at the end
// the exponent is 0 and gives exactly 1.
float InExpoCurve(float elapsed, float duration, float, float) {
    return elapsed == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (elapsed / duration - 1.0f));
}

float OutExpoCurve(float elapsed, float duration, float, float) {
    return elapsed == duration ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * elapsed / duration);
}

float InOutExpoCurve(float elapsed, float duration, float, float) {
    if (elapsed == 0.0f) return 0.0f;
    if (elapsed == duration) return 1.0f;
    // t runs 0..2, one unit for each half. Both halves give 0.5 at t = 1, so the curve has no jump
    // there.
    const float t = elapsed / (duration * 0.5f);
    if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

struct Elastic {
    float amplitude;
    float phase;
    float period;
};

// Settles the wave's parameters. The phase is chosen so that amplitude * sin(phase * TwoPi /
// period) is 1, which makes the curves meet their end points. For amplitude 2 and period 0.3,
// asin(0.5) is Pi / 6 and the phase 0.025. An amplitude below 1 has no such phase, as asin takes
// nothing above 1, so it becomes 1 with a quarter period.
Elastic ElasticShape(float duration, float amplitude, float period, float defaultPeriodShare) {
    if (period == 0.0f) period = duration * defaultPeriodShare;
    if (amplitude < 1.0f) return {1.0f, period / 4.0f, period};
    return {amplitude, period / TwoPi * std::asin(1.0f / amplitude), period};
}

float InElasticCurve(float elapsed, float duration, float amplitude, float period) {
    if (elapsed == 0.0f) return 0.0f;
    const float t = elapsed / duration;
    if (t == 1.0f) return 1.0f;
    const Elastic e = ElasticShape(duration, amplitude, period, 0.3f);
    const float u = t - 1.0f;
    return -(e.amplitude * std::pow(2.0f, 10.0f * u) * std::sin((u * duration - e.phase) * TwoPi / e.period));
}

float OutElasticCurve(float elapsed, float duration, float amplitude, float period) {
    if (elapsed == 0.0f) return 0.0f;
    const float t = elapsed / duration;
    if (t == 1.0f) return 1.0f;
    const Elastic e = ElasticShape(duration, amplitude, period, 0.3f);
    return e.amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t * duration - e.phase) * TwoPi / e.period) + 1.0f;
}

float InOutElasticCurve(float elapsed, float duration, float amplitude, float period) {
    if (elapsed == 0.0f) return 0.0f;
    const float t = elapsed / (duration * 0.5f);
    if (t == 2.0f) return 1.0f;
    const Elastic e = ElasticShape(duration, amplitude, period, 0.45f);
    // u runs -1..1 and changes sign at the middle, where wave is -1 / amplitude and both branches
    // give 0.5.
    const float u = t - 1.0f;
    const float wave = std::sin((u * duration - e.phase) * TwoPi / e.period);
    if (t < 1.0f) return -0.5f * e.amplitude * std::pow(2.0f, 10.0f * u) * wave;
    return e.amplitude * std::pow(2.0f, -10.0f * u) * wave * 0.5f + 1.0f;
}

float InBackCurve(float elapsed, float duration, float overshoot, float) {
    const float t = elapsed / duration;
    // Below t = overshoot / (overshoot + 1) the bracket is negative and the value dips under 0:
    // with 1.70158, t = 0.5 gives about -0.088.
    return t * t * ((overshoot + 1.0f) * t - overshoot);
}

float OutBackCurve(float elapsed, float duration, float overshoot, float) {
    const float u = elapsed / duration - 1.0f;
    return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
}

float InOutBackCurve(float elapsed, float duration, float overshoot, float) {
    const float s = overshoot * 1.525f;
    const float t = elapsed / (duration * 0.5f);
    if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    const float u = t - 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

// One run up of a flash, shaped by the form.
enum class FlashForm { Plain, In, Out, InOut };

float FlashRun(FlashForm form, float v) {
    switch (form) {
    case FlashForm::In: return v * v;
    case FlashForm::Out: return v * (2.0f - v);
    case FlashForm::InOut: return v < 0.5f ? 2.0f * v * v : 1.0f - 2.0f * (1.0f - v) * (1.0f - v);
    case FlashForm::Plain: break;
    }
    return v;
}

template <FlashForm Form>
float FlashCurve(float elapsed, float duration, float flashes, float) {
    // A NaN or infinite count has no valid integer form, so it counts as one flash; fractions
    // round down, 2.9 to 2.
    const int count = std::max(1, static_cast<int>(std::floor(std::isfinite(flashes) ? flashes : 1.0f)));
    const float progress = std::clamp(elapsed / duration, 0.0f, 1.0f) * static_cast<float>(count);
    // At the very end progress equals count, and the cap keeps the last run with v = 1 rather than
    // opening a new one. With 3 flashes at half time, progress is 1.5, run 1 and v 0.5.
    const int run = std::min(static_cast<int>(progress), count - 1);
    const float v = progress - static_cast<float>(run);
    // Even runs go up, odd runs come back down.
    return run % 2 == 0 ? FlashRun(Form, v) : 1.0f - FlashRun(Form, v);
}

float InstantCurve(float, float, float, float) { return 1.0f; }

using E = tweeny::easing;

// Indexed by Ease::Kind, so the order must follow that enum. Too few entries would still compile
// and leave null pointers at the end.
const std::array<Ease::Function, Ease::KindCount> Curves = {
    &Tweeny<E::quadraticOutEasing>,  // unset: the default curve
    &LinearCurve,
    &Tweeny<E::sinusoidalInEasing>,  &Tweeny<E::sinusoidalOutEasing>,  &Tweeny<E::sinusoidalInOutEasing>,
    &Tweeny<E::quadraticInEasing>,   &Tweeny<E::quadraticOutEasing>,   &Tweeny<E::quadraticInOutEasing>,
    &Tweeny<E::cubicInEasing>,       &Tweeny<E::cubicOutEasing>,       &Tweeny<E::cubicInOutEasing>,
    &Tweeny<E::quarticInEasing>,     &Tweeny<E::quarticOutEasing>,     &Tweeny<E::quarticInOutEasing>,
    &Tweeny<E::quinticInEasing>,     &Tweeny<E::quinticOutEasing>,     &Tweeny<E::quinticInOutEasing>,
    &InExpoCurve,                    &OutExpoCurve,                    &InOutExpoCurve,
    &Tweeny<E::circularInEasing>,    &Tweeny<E::circularOutEasing>,    &Tweeny<E::circularInOutEasing>,
    &InElasticCurve,                 &OutElasticCurve,                 &InOutElasticCurve,
    &InBackCurve,                    &OutBackCurve,                    &InOutBackCurve,
    &Tweeny<E::bounceInEasing>,      &Tweeny<E::bounceOutEasing>,      &Tweeny<E::bounceInOutEasing>,
    &FlashCurve<FlashForm::Plain>,   &FlashCurve<FlashForm::In>,       &FlashCurve<FlashForm::Out>,
    &FlashCurve<FlashForm::InOut>,
    &InstantCurve,
    &LinearCurve,  // custom: the curve itself lives with the tween that has one
};

} // namespace

Ease::Function Ease::Get(int kind) {
    if (kind < 0 || kind >= KindCount) return Curves[Unset];
    return Curves[static_cast<std::size_t>(kind)];
}

float Ease::Evaluate(int kind, float elapsed, float duration, float overshootOrAmplitude, float period) {
    // Written as a negation so that a NaN duration also ends here. The curves that divide by
    // duration don't check it, so code calling a Get result directly has to rule out 0 itself.
    if (!(duration > 0.0f)) return 1.0f;
    return Get(kind)(elapsed, duration, overshootOrAmplitude, period);
}

// With duration 1, progress serves as the elapsed time.
float Ease::Evaluate(int kind, float progress) { return Evaluate(kind, progress, 1.0f, DefaultOvershoot, 0.0f); }

} // namespace engine
