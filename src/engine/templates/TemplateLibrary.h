#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ComponentRegistry;
class GameObject;
class ObjectTemplate;
class ResourceStore;
class Transform;

// Templates among the built-in resources, by name: the template "prefabs/GridUI"
// is the file "prefabs/GridUI.json" of the resource store; panel templates
// live under "gui/panels/" the same way. Parsed templates are kept, so
// instantiating a name again reads nothing; each instance is a deep copy.
class TemplateLibrary {
public:
    static TemplateLibrary& Shared();
    TemplateLibrary(ResourceStore& store, ComponentRegistry& registry) : store_(store), registry_(registry) {}

    // None (after a log line) when the name is refused, missing or the template damaged.
    std::shared_ptr<const ObjectTemplate> Load(std::string_view name);
    GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    bool Exists(std::string_view name) const;
    void Clear() { cache_.clear(); }

private:
    ResourceStore& store_;
    ComponentRegistry& registry_;
    std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>> cache_;
};

} // namespace engine
