#include "engine/anim/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Blend (or hold) between the two keys around `time`.
template <typename Key, typename Value, typename Get, typename Mix>
Value sample(const std::vector<Key>& keys, float time, Gradient::Mode mode, Get get, Mix mix) {
    if (time <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            if (mode == Gradient::Mode::Fixed) return get(keys[i]);
            const float span = keys[i].time - keys[i - 1].time;
            const float t = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
            return mix(get(keys[i - 1]), get(keys[i]), t);
        }
    }
    return get(keys.back());
}

} // namespace

Gradient::Gradient() : colors_{{Color::White(), 0.0f}, {Color::White(), 1.0f}}, alphas_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas, Mode mode)
    : colors_(std::move(colors)), alphas_(std::move(alphas)), mode_(mode) {
    if (colors_.empty()) colors_ = {{Color::White(), 0.0f}};
    if (alphas_.empty()) alphas_ = {{1.0f, 0.0f}};
    std::stable_sort(colors_.begin(), colors_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

Gradient Gradient::TwoColors(Color from, Color to) {
    return Gradient({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

Color Gradient::Evaluate(float time) const {
    Color rgb = sample<ColorKey, Color>(
        colors_, time, mode_, [](const ColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); });
    rgb.a = sample<AlphaKey, float>(
        alphas_, time, mode_, [](const AlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return a + (b - a) * t; });
    return rgb;
}

} // namespace engine
