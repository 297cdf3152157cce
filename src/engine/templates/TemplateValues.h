#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/render/Color.h"

#include <nlohmann/json.hpp>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string>

namespace engine {

class TemplateContext;

// Readers of the value kinds templates use. Each returns none when the key
// is absent, and reports a value of the wrong kind through the context
// (then also none), so a bad template shows what is wrong and still loads.
namespace TemplateValues {

std::optional<float> Float(const nlohmann::json& properties, const char* key, TemplateContext& context);
std::optional<int> Int(const nlohmann::json& properties, const char* key, TemplateContext& context);
std::optional<bool> Bool(const nlohmann::json& properties, const char* key, TemplateContext& context);
std::optional<std::string> String(const nlohmann::json& properties, const char* key, TemplateContext& context);
// [x, y] and [x, y, z]
std::optional<glm::vec2> Vec2(const nlohmann::json& properties, const char* key, TemplateContext& context);
std::optional<glm::vec3> Vec3(const nlohmann::json& properties, const char* key, TemplateContext& context);
// [r, g, b] or [r, g, b, a], 0..1, or "#RRGGBB" / "#RRGGBBAA"
std::optional<Color> ColorValue(const nlohmann::json& properties, const char* key, TemplateContext& context);
// A list of keys, [time, value] (flat tangents) or [time, value, inTangent, outTangent].
std::optional<AnimationCurve> Curve(const nlohmann::json& properties, const char* key, TemplateContext& context);
// {"from": colour, "to": colour}, or {"colors": [[time, colour], ...], "alphas": [[time, alpha], ...]}.
std::optional<Gradient> GradientValue(const nlohmann::json& properties, const char* key, TemplateContext& context);

} // namespace TemplateValues
} // namespace engine
