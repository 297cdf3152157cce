/*
 * Evaluates a float curve from keys sorted by strictly increasing time. AddKey maintains that
 * order, and the constructor and factories go through it, so evaluation can use binary search and
 * never divides by a zero-length segment. Evaluate first maps the time into the key range by the
 * wrap modes, then interpolates between the two surrounding keys.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const auto& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times get slope 0 instead of a division by zero; the second key then replaces the
    // first, leaving a single key with v1.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve{Keyframe(t0, v0, slope, slope), Keyframe(t1, v1, slope, slope)};
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve{Keyframe(0, value), Keyframe(1, value)}; }

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
    } else {
        // Inserting may reallocate, so the iterator is taken anew before the index is computed.
        // Indices of later keys move up by one.
        at = keys_.insert(at, key);
    }
    return int(at - keys_.begin());
}

float AnimationCurve::wrapTime(float time) const {
    const float first = keys_.front().time, last = keys_.back().time;
    const float span = last - first;
    if (span <= 0.0f) return first;
    // A time inside the range, both end keys included, is left unchanged by Clamp. Sampling a
    // repeating curve exactly at its last key therefore gives that key's value, not the first
    // one's.
    const WrapMode mode = time < first ? preWrap_ : (time > last ? postWrap_ : WrapMode::Clamp);
    switch (mode) {
    case WrapMode::Clamp: return std::clamp(time, first, last);
    case WrapMode::Repeat: {
        float offset = std::fmod(time - first, span);
        // fmod keeps the sign of its first argument. With keys from 1 to 3, time 0 gives offset
        // -1, corrected to 1, and so maps to time 2.
        if (offset < 0.0f) offset += span;
        return first + offset;
    }
    case WrapMode::PingPong: {
        float offset = std::fmod(time - first, 2.0f * span);
        if (offset < 0.0f) offset += 2.0f * span;
        // The second half of the double span runs backwards: with keys from 0 to 2, time 3 has
        // offset 3 and maps to 4 - 3 = 1.
        return first + (offset <= span ? offset : 2.0f * span - offset);
    }
    }
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1 || !std::isfinite(time)) return keys_.front().value;
    time = wrapTime(time);
    // The segment whose end key is the first key after `time`.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // Must come before the Hermite sum, where an infinite tangent times a zero weight would give
    // NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the segment. From (0, 0) to (2,
    // 10) with flat tangents, time 0.5 gives s = 0.25, h01 = 0.15625 and a value of 1.5625; with
    // both slopes 5 it gives the linear 2.5.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

} // namespace engine
