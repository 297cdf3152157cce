#pragma once

#include <initializer_list>
#include <limits>
#include <vector>

namespace engine {

// One key of a curve: a value at a time with the slopes that the curve
// arrives with (in) and leaves with (out). An infinite tangent makes the
// segment a step: the curve holds the key's value up to the next key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    // A key given by time and value only has flat tangents.
    Keyframe(float t, float v) : time(t), value(v) {}
    Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}

    static constexpr float Infinity() { return std::numeric_limits<float>::infinity(); }
};

// How a curve continues before its first and after its last key.
enum class WrapMode {
    Clamp,     // holds the end key's value
    Repeat,    // starts over from the first key
    PingPong,  // runs back and forth
};

// A keyed float curve with cubic Hermite segments between keys, as effects,
// trails and animations use it. Keys are kept sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // Linear from (t0, v0) to (t1, v1) (both tangents the segment's slope).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // The same value everywhere in 0..1.
    static AnimationCurve Constant(float value);

    // Adds a key; a key at an existing time replaces it. Returns its index.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return int(keys_.size()); }

    WrapMode PreWrapMode() const { return preWrap_; }
    WrapMode PostWrapMode() const { return postWrap_; }
    void SetPreWrapMode(WrapMode mode) { preWrap_ = mode; }
    void SetPostWrapMode(WrapMode mode) { postWrap_ = mode; }

    // The curve's value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    float wrapTime(float time) const;
    std::vector<Keyframe> keys_;
    WrapMode preWrap_ = WrapMode::Clamp;
    WrapMode postWrap_ = WrapMode::Clamp;
};

} // namespace engine
