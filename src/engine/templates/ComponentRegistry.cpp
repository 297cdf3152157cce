/*
 * Maps component names to a function that adds the component and one that reads its properties.
 * The shared registry fills itself at first use, and callers add a component by name, then read
 * its properties under the same name.
 */
#include "engine/templates/ComponentRegistry.h"

#include "engine/templates/EngineComponents.h"
#include "engine/ui/UIComponents.h"

#include <nlohmann/json.hpp>

namespace engine {

ComponentRegistry& ComponentRegistry::Shared() {
    static ComponentRegistry registry = [] {
        // Filled as a local that is passed on by reference; calling Shared() during this step
        // would re-enter the initialisation.
        ComponentRegistry r;
        RegisterEngineComponents(r);
        RegisterUIComponents(r);
        return r;
    }();
    return registry;
}

void ComponentRegistry::Register(std::string name, Add add, Read read) {
    entries_[std::move(name)] = Entry{std::move(add), std::move(read)};
}

bool ComponentRegistry::Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }

Component* ComponentRegistry::AddComponent(std::string_view name, GameObject& object) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.add(object);
}

void ComponentRegistry::ReadProperties(std::string_view name, Component& component, const nlohmann::json& properties,
                                       TemplateContext& context) const {
    auto it = entries_.find(name);
    // An unknown name or an empty reader does nothing.
    if (it != entries_.end() && it->second.read) it->second.read(component, properties, context);
}

} // namespace engine
