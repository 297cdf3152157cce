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
#include <vector>

namespace engine::TemplateValues {

// Readers of component values beyond the plain kinds: references to
// components and objects of the tree, named choices and lists. Each reports
// a bad value with the template's name and leaves the field.

// "@path" to an object of the tree; `assign` receives it once the tree exists.
inline void Reference(const nlohmann::json& p, const char* key, TemplateContext& x,
                      std::function<void(GameObject&)> assign) {
    auto found = p.find(key);
    if (found == p.end()) return;
    if (!found->is_string()) {
        x.Error(std::string("\"") + key + "\" must be a reference (\"@path\")");
        return;
    }
    x.Resolve(found->get<std::string>(), std::move(assign));
}

template <class T>
void ComponentRef(const nlohmann::json& p, const char* key, TemplateContext& x, Ref<T>& slot) {
    Reference(p, key, x, [&slot, &x, key = std::string(key)](GameObject& object) {
        if (T* component = object.GetComponent<T>()) slot = component;
        else x.Error("\"" + key + "\" points at " + object.Name() + ", which has no such component");
    });
}

inline void ObjectRef(const nlohmann::json& p, const char* key, TemplateContext& x,
                      Ref<GameObject>& slot) {
    Reference(p, key, x, [&slot](GameObject& object) { slot = &object; });
}

// A choice written by name; `names[i]` is the name of the value i + `first`.
template <class Enum, std::size_t N>
std::optional<Enum> Choice(const nlohmann::json& p, const char* key, TemplateContext& x,
                           const std::array<const char*, N>& names, int first = 0) {
    const auto value = String(p, key, x);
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
inline bool List(const nlohmann::json& p, const char* key, TemplateContext& x,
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

// A list of "@path" references to components of type T, assigned in order
// once the tree exists (an entry that leads nowhere stays empty).
template <class T>
void ComponentRefs(const nlohmann::json& p, const char* key, TemplateContext& x, std::vector<Ref<T>>& slots) {
    List(p, key, x, [&](const nlohmann::json& entry, std::size_t i) {
        if (slots.size() <= i) slots.resize(i + 1);
        if (!entry.is_string()) {
            x.Error(std::string("\"") + key + "\" must be a list of references");
            return;
        }
        x.Resolve(entry.get<std::string>(), [&slots, &x, i, key = std::string(key)](GameObject& object) {
            if (T* component = object.GetComponent<T>()) slots[i] = component;
            else x.Error("\"" + key + "\" points at " + object.Name() + ", which has no such component");
        });
    });
}

// The same for objects.
inline void ObjectRefs(const nlohmann::json& p, const char* key, TemplateContext& x, std::vector<Ref<GameObject>>& slots) {
    List(p, key, x, [&](const nlohmann::json& entry, std::size_t i) {
        if (slots.size() <= i) slots.resize(i + 1);
        if (!entry.is_string()) {
            x.Error(std::string("\"") + key + "\" must be a list of references");
            return;
        }
        x.Resolve(entry.get<std::string>(), [&slots, i](GameObject& object) { slots[i] = &object; });
    });
}

} // namespace engine::TemplateValues
