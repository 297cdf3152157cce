#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateValues.h"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace game::widget_values {

// Readers of the widget components' template values beyond the engine's
// kinds: references to components of the tree, named choices and lists.
// Each reports a bad value with the template's name and leaves the field.

// "@path" to an object of the tree; `assign` receives it once the tree exists.
inline void Reference(const nlohmann::json& p, const char* key, engine::TemplateContext& x,
                      std::function<void(engine::GameObject&)> assign) {
    auto found = p.find(key);
    if (found == p.end()) return;
    if (!found->is_string()) {
        x.Error(std::string("\"") + key + "\" must be a reference (\"@path\")");
        return;
    }
    x.Resolve(found->get<std::string>(), std::move(assign));
}

template <class T>
void ComponentRef(const nlohmann::json& p, const char* key, engine::TemplateContext& x, engine::Ref<T>& slot) {
    Reference(p, key, x, [&slot, &x, key = std::string(key)](engine::GameObject& object) {
        if (T* component = object.GetComponent<T>()) slot = component;
        else x.Error("\"" + key + "\" points at " + object.Name() + ", which has no such component");
    });
}

inline void ObjectRef(const nlohmann::json& p, const char* key, engine::TemplateContext& x,
                      engine::Ref<engine::GameObject>& slot) {
    Reference(p, key, x, [&slot](engine::GameObject& object) { slot = &object; });
}

// A choice written by name; `names[i]` is the name of the value i + `first`.
template <class Enum, std::size_t N>
std::optional<Enum> Choice(const nlohmann::json& p, const char* key, engine::TemplateContext& x,
                           const std::array<const char*, N>& names, int first = 0) {
    const auto value = engine::TemplateValues::String(p, key, x);
    if (!value) return std::nullopt;
    for (std::size_t i = 0; i < N; ++i) {
        if (*value == names[i]) return static_cast<Enum>(int(i) + first);
    }
    std::string known;
    for (const char* name : names) known += std::string(known.empty() ? "" : ", ") + name;
    x.Error(std::string("\"") + key + "\" cannot be \"" + *value + "\" (known: " + known + ")");
    return std::nullopt;
}

// A list whose entries `each` reads (with its index); a value that is no
// list is reported and read as none.
inline bool List(const nlohmann::json& p, const char* key, engine::TemplateContext& x,
                 const std::function<void(const nlohmann::json&, std::size_t)>& each) {
    auto found = p.find(key);
    if (found == p.end()) return false;
    if (!found->is_array()) {
        x.Error(std::string("\"") + key + "\" must be a list");
        return false;
    }
    for (std::size_t i = 0; i < found->size(); ++i) each((*found)[i], i);
    return true;
}

} // namespace game::widget_values
