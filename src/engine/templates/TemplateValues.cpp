/*
 * Turns the JSON properties of a template into typed values: numbers, texts, vectors, colours,
 * curves and gradients. Each public reader looks its key up through find and returns an empty
 * optional, without a report, when the key is absent. A value of the wrong kind is reported
 * through the context and also comes back empty, so a caller such as TemplateParts::ReadValue
 * keeps what it had in both cases. The two-colour form of GradientValue differs: it puts white in
 * place of a colour it cannot read.
 */
#include "engine/templates/TemplateValues.h"

#include "engine/templates/TemplateContext.h"

#include <array>
#include <cmath>

namespace engine::TemplateValues {
namespace {

// The pointer leads into `properties` itself, so it holds only while that JSON lives unchanged.
// Properties that are no object count as having no keys.
const nlohmann::json* find(const nlohmann::json& properties, const char* key) {
    if (!properties.is_object()) return nullptr;
    auto it = properties.find(key);
    return it == properties.end() ? nullptr : &*it;
}

// Only reports, for example "speed" must be a number; the reader that calls it still has to return
// empty.
void wrongKind(TemplateContext& context, const char* key, const char* wanted) {
    context.Error(std::string("\"") + key + "\" must be " + wanted);
}

std::optional<float> number(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return float(d);
}

template <int N>
std::optional<std::array<float, N>> numbers(const nlohmann::json& value) {
    // The length must match exactly, which lets callers tell forms apart by trying one N after
    // another: 4 or 3 for a colour, 4 or 2 for a curve key. One bad element refuses the whole
    // list.
    if (!value.is_array() || value.size() != N) return std::nullopt;
    std::array<float, N> out{};
    for (int i = 0; i < N; ++i) {
        const auto n = number(value[std::size_t(i)]);
        if (!n) return std::nullopt;
        out[std::size_t(i)] = *n;
    }
    return out;
}

} // namespace

std::optional<float> Float(const nlohmann::json& properties, const char* key, TemplateContext& context) {
    const auto* value = find(properties, key);
    if (!value) return std::nullopt;
    if (auto n = number(*value)) return n;
    wrongKind(context, key, "a number");
    return std::nullopt;
}

std::optional<int> Int(const nlohmann::json& properties, const char* key, TemplateContext& context) {
    const auto* value = find(properties, key);
    if (!value) return std::nullopt;
    // A number written with a fraction, even 3.0, is a float to the JSON library and is refused
    // here.
    if (value->is_number_integer()) {
        const auto v = value->get<long long>();
        if (v >= -2147483647ll && v <= 2147483647ll) return int(v);
    }
    wrongKind(context, key, "a whole number");
    return std::nullopt;
}

std::optional<bool> Bool(const nlohmann::json& properties, const char* key, TemplateContext& context) {
    const auto* value = find(properties, key);
    if (!value) return std::nullopt;
    if (value->is_boolean()) return value->get<bool>();
    wrongKind(context, key, "true or false");
    return std::nullopt;
}

std::optional<std::string> String(const nlohmann::json& properties, const char* key, TemplateContext& context) {
    const auto* value = find(properties, key);
    if (!value) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    wrongKind(context, key, "a text");
    return std::nullopt;
}

std::optional<glm::vec2> Vec2(const nlohmann::json& properties, const char* key, TemplateContext& context) {
    const auto* value = find(properties, key);
    if (!value) return std::nullopt;
    if (auto v = numbers<2>(*value)) return glm::vec2((*v)[0], (*v)[1]);
    wrongKind(context, key, "[x, y]");
    return std::nullopt;
}

std::optional<glm::vec3> Vec3(const nlohmann::json& properties, const char* key, TemplateContext& context) {
    const auto* value = find(properties, key);
    if (!value) return std::nullopt;
    if (auto v = numbers<3>(*value)) return glm::vec3((*v)[0], (*v)[1], (*v)[2]);
    wrongKind(context, key, "[x, y, z]");
    return std::nullopt;
}

std::optional<Color> ColorValue(const nlohmann::json& properties, const char* key, TemplateContext& context) {
    const auto* value = find(properties, key);
    if (!value) return std::nullopt;
    if (auto v = numbers<4>(*value)) return Color((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
    // Three numbers give an opaque colour.
    if (auto v = numbers<3>(*value)) return Color((*v)[0], (*v)[1], (*v)[2], 1.0f);
    if (value->is_string()) {
        const auto text = value->get<std::string>();
        // Length and digits are checked first because std::stoul throws on text it cannot convert;
        // at most eight hex digits also fit the 32 bits of `rgba`.
        const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (hex) {
            std::uint32_t rgba = std::uint32_t(std::stoul(text.substr(1), nullptr, 16));
            // Six digits carry no alpha, so they move up a byte and the low one becomes 255:
            // "#FF8000" gives 0xFF8000, then 0xFF8000FF.
            if (text.size() == 7) rgba = (rgba << 8) | 0xFFu;
            return Color::FromRgba(rgba);
        }
    }
    wrongKind(context, key, "a colour ([r, g, b, a] or \"#RRGGBBAA\")");
    return std::nullopt;
}

std::optional<AnimationCurve> Curve(const nlohmann::json& properties, const char* key, TemplateContext& context) {
    const nlohmann::json* value = find(properties, key);
    if (!value) return std::nullopt;
    if (!value->is_array()) {
        wrongKind(context, key, "a list of [time, value] keys");
        return std::nullopt;
    }
    // An empty list yields a curve to which no key was added, not an empty optional.
    AnimationCurve out;
    for (const auto& entry : *value) {
        if (const auto full = numbers<4>(entry)) {
            out.AddKey(Keyframe((*full)[0], (*full)[1], (*full)[2], (*full)[3]));
        } else if (const auto pair = numbers<2>(entry)) {
            out.AddKey(Keyframe((*pair)[0], (*pair)[1]));
        } else {
            // One bad key gives up the whole curve, including the keys already added.
            wrongKind(context, key, "a list of [time, value] or [time, value, inTangent, outTangent] keys");
            return std::nullopt;
        }
    }
    return out;
}

std::optional<Gradient> GradientValue(const nlohmann::json& properties, const char* key, TemplateContext& context) {
    const nlohmann::json* value = find(properties, key);
    if (!value) return std::nullopt;
    if (!value->is_object()) {
        wrongKind(context, key, "{\"from\", \"to\"} or {\"colors\", \"alphas\"}");
        return std::nullopt;
    }
    // Either key alone selects this form, and "colors" and "alphas" are then ignored. A bad colour
    // is reported under "from" or "to", not under the gradient's key.
    if (value->contains("from") || value->contains("to")) {
        return Gradient::TwoColors(ColorValue(*value, "from", context).value_or(Color::White()),
                                   ColorValue(*value, "to", context).value_or(Color::White()));
    }
    std::vector<Gradient::ColorKey> colors;
    std::vector<Gradient::AlphaKey> alphas;
    for (const auto& entry : value->value("colors", nlohmann::json::array())) {
        const auto time = entry.is_array() && entry.size() == 2 ? number(entry[0]) : std::nullopt;
        // ColorValue reads from an object by key, so the bare colour is wrapped in one under "c".
        // A bad colour is therefore reported twice, first for "c" and then for the gradient.
        const nlohmann::json holder = {{"c", entry.is_array() && entry.size() == 2 ? entry[1] : nlohmann::json()}};
        const auto color = time ? ColorValue(holder, "c", context) : std::nullopt;
        if (!color) {
            wrongKind(context, key, "a gradient whose colour keys are [time, colour]");
            return std::nullopt;
        }
        colors.push_back({*color, *time});
    }
    for (const auto& entry : value->value("alphas", nlohmann::json::array())) {
        const auto pair = numbers<2>(entry);
        if (!pair) {
            wrongKind(context, key, "a gradient whose alpha keys are [time, alpha]");
            return std::nullopt;
        }
        // The template writes the time first, while the key takes it last: [0.5, 1] becomes {1,
        // 0.5}.
        alphas.push_back({(*pair)[1], (*pair)[0]});
    }
    // Each missing list gets constant keys at 0 and 1, white or opaque, so a gradient that gives
    // only "alphas" fades plain white.
    if (colors.empty()) colors = {{Color::White(), 0.0f}, {Color::White(), 1.0f}};
    if (alphas.empty()) alphas = {{1.0f, 0.0f}, {1.0f, 1.0f}};
    return Gradient(std::move(colors), std::move(alphas));
}

} // namespace engine::TemplateValues
