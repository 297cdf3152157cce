#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ComponentRegistry;
class GameObject;
class Material;
class Transform;

// A tree of scene objects with their components and properties, stored as
// JSON (docs/template-format.md). Every instance is a new, independent copy
// of the tree; only the materials the template describes are shared by its
// instances, as they are its look.
//
//   { "name": "GridUI", "layer": 0, "active": true,
//     "position": [0, 0, 0], "rotation": [90, 0, 0], "scale": [1, 1, 1], "tag": "Untagged",
//     "components": [ { "type": "SpriteRenderer", "sprite": "art/atlas/board.json#cell_red" } ],
//     "children": [ { "name": "edge_top", ... } ] }
//
// Parsing checks the shape of the tree (names, kinds of the fixed keys,
// known component types) and refuses a damaged template with a message;
// the values of a component's properties are checked when it is built.
class ObjectTemplate {
public:
    static std::shared_ptr<ObjectTemplate> Parse(std::string_view json, std::string name,
                                                 const ComponentRegistry& registry);

    const std::string& Name() const { return name_; }
    // A new copy of the tree below `parent` (the scene's root when none).
    GameObject* Instantiate(Transform* parent = nullptr) const;
    // The component types of the root object, in order.
    std::vector<std::string> RootComponentTypes() const;
    // Errors reported while building the last instance (bad property values).
    const std::vector<std::string>& LastErrors() const { return lastErrors_; }

private:
    ObjectTemplate(nlohmann::json root, std::string name, const ComponentRegistry& registry);
    GameObject* build(const nlohmann::json& node, Transform* parent, class TemplateContext* context,
                      std::vector<std::pair<const nlohmann::json*, class Component*>>& components) const;

    nlohmann::json root_;
    std::string name_;
    const ComponentRegistry& registry_;
    mutable std::map<const void*, std::shared_ptr<Material>> materials_;
    mutable std::vector<std::string> lastErrors_;
};

} // namespace engine
