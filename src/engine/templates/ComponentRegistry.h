#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Component;
class GameObject;
class TemplateContext;

// The component types that templates may name, each with the code that adds
// one to an object and reads its properties from the template. The engine
// registers its own components; each subsystem registers the components of
// its templates (panels, effects, board pieces) before loading them.
class ComponentRegistry {
public:
    using Add = std::function<Component*(GameObject&)>;
    using Read = std::function<void(Component&, const nlohmann::json& properties, TemplateContext&)>;

    static ComponentRegistry& Shared();

    // Registers a type under a name; a second registration of a name replaces the first.
    void Register(std::string name, Add add, Read read);
    template <typename T>
    void Register(std::string name, std::function<void(T&, const nlohmann::json&, TemplateContext&)> read) {
        Register(
            std::move(name), [](GameObject& object) -> Component* { return AddTo<T>(object); },
            [read = std::move(read)](Component& component, const nlohmann::json& json, TemplateContext& context) {
                read(static_cast<T&>(component), json, context);
            });
    }

    bool Has(std::string_view name) const;
    // Adds the named component to `object`; null when the name is unknown.
    Component* AddComponent(std::string_view name, GameObject& object) const;
    void ReadProperties(std::string_view name, Component& component, const nlohmann::json& properties,
                        TemplateContext& context) const;

private:
    template <typename T>
    static Component* AddTo(GameObject& object);
    struct Entry {
        Add add;
        Read read;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <typename T>
Component* ComponentRegistry::AddTo(GameObject& object) {
    return object.AddComponent<T>();
}
} // namespace engine
