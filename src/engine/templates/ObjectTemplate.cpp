/*
 * Checks a JSON tree once, then builds independent object trees from it. Parse refuses a tree of
 * the wrong shape, which is why the build step can read "name" and "type" without testing them
 * again. Building takes two passes: the recursion creates objects and components and notes which
 * JSON node describes which component, then the outermost call reads the properties, resolves
 * references and sets the root's active state. The stored JSON must stay unchanged, since the
 * notes and the material cache hold addresses of its nodes.
 */
#include "engine/templates/ObjectTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/system/BoundedJson.h"
#include "engine/system/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateValues.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 64;

// Checks the fixed shape of one node and its children; returns an error or empty.
std::string checkNode(const nlohmann::json& node, const ComponentRegistry& registry, const std::string& where, int depth) {
    // Tested before the children are visited, so it bounds this recursion and, with it, the one in
    // build.
    if (depth > kMaxDepth) return where + ": the tree is deeper than " + std::to_string(kMaxDepth) + " levels";
    if (!node.is_object()) return where + ": an object must be a JSON object";
    if (!node.contains("name") || !node["name"].is_string()) return where + ": an object needs a \"name\" text";
    // The path grows with the tree, so an error names its place: "prefabs/GridUI" with root
    // "GridUI" and child "edge_top" gives "prefabs/GridUI/GridUI/edge_top".
    const std::string here = where + "/" + node["name"].get<std::string>();
    if (node.contains("components")) {
        if (!node["components"].is_array()) return here + ": \"components\" must be a list";
        for (const auto& component : node["components"]) {
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string())
                return here + ": every component needs a \"type\" text";
            const auto type = component["type"].get<std::string>();
            if (!registry.Has(type)) return here + ": unknown component type \"" + type + "\"";
        }
    }
    if (node.contains("children")) {
        if (!node["children"].is_array()) return here + ": \"children\" must be a list";
        for (const auto& child : node["children"])
            if (auto error = checkNode(child, registry, here, depth + 1); !error.empty()) return error;
    }
    return {};
}

} // namespace

// The registry is kept by reference and used for every instance, so it must outlive the template.
ObjectTemplate::ObjectTemplate(nlohmann::json root, std::string name, const ComponentRegistry& registry)
    : root_(std::move(root)), name_(std::move(name)), registry_(registry) {}

std::shared_ptr<ObjectTemplate> ObjectTemplate::Parse(std::string_view json, std::string name,
                                                      const ComponentRegistry& registry) {
    // A tree node takes two levels of JSON (the node and its "children"),
    // its components a few more.
    bool tooDeep = false;
    // checkNode can count levels only once the JSON exists, so the parser gets its own limit: 2 *
    // 64 + 16 = 144.
    nlohmann::json root = ParseBoundedJson(json, &tooDeep, 2 * kMaxDepth + 16);
    if (root.is_discarded()) {
        Log::Error("template " + name + (tooDeep ? " nests deeper than a template may" : " is not valid JSON"));
        return nullptr;
    }
    if (auto error = checkNode(root, registry, name, 0); !error.empty()) {
        Log::Error("template " + error);
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<ObjectTemplate>(new ObjectTemplate(std::move(root), std::move(name), registry));
}

// Only the outermost call gets a null `context`. It makes one and passes it down, so `own` marks
// the root, and nested calls merely add to `components`.
GameObject* ObjectTemplate::build(const nlohmann::json& node, Transform* parent, TemplateContext* context,
                                  std::vector<std::pair<const nlohmann::json*, Component*>>& components) const {
    GameObject* object = GameObject::Create(node["name"].get<std::string>(), parent);
    // The context needs the root; the root is made first, with a context of its own.
    std::optional<TemplateContext> own;
    if (!context) {
        // The tree is built inactive, so that no component wakes before its
        // properties are read; the root is switched on at the end.
        object->SetActive(false);
        own.emplace(*object, name_);
        // The cache belongs to the template and outlives this call; the next instance finds its
        // materials under the same node addresses in root_.
        own->SetMaterialCache(&materials_);
        context = &*own;
    }
    Transform& t = object->GetTransform();
    if (auto p = TemplateValues::Vec3(node, "position", *context)) t.SetLocalPosition(*p);
    if (auto r = TemplateValues::Vec3(node, "rotation", *context)) t.SetLocalEulerAngles(*r);
    if (auto s = TemplateValues::Vec3(node, "scale", *context)) t.SetLocalScale(*s);
    if (auto layer = TemplateValues::Int(node, "layer", *context)) object->SetLayer(*layer);
    if (auto tag = TemplateValues::String(node, "tag", *context)) object->SetTag(*tag);
    if (node.contains("components"))
        for (const auto& description : node["components"]) {
            Component* component = registry_.AddComponent(description["type"].get<std::string>(), *object);
            // Properties wait for the second pass. A null component is left out here, so that pass
            // can dereference every entry.
            if (component) components.emplace_back(&description, component);
        }
    if (node.contains("children"))
        for (const auto& child : node["children"]) build(child, &t, context, components);
    // Inactive objects are switched off last so that their children were made below them.
    const auto active = TemplateValues::Bool(node, "active", *context);
    // The root is passed over, as its own value is applied after the properties are read.
    if (!own && active && !*active) object->SetActive(false);
    if (own) {
        // The whole tree exists by now; references that the readers queue are resolved right after
        // this loop.
        for (auto& [description, component] : components)
            registry_.ReadProperties((*description)["type"].get<std::string>(), *component, *description, *own);
        own->FinishReferences();
        // Copied after FinishReferences, which can add errors of its own. The list replaces that
        // of the previous instance.
        lastErrors_ = own->Errors();
        // The root was switched off above, so a template without "active" has to be switched on
        // here.
        object->SetActive(active.value_or(true));
    }
    return object;
}

std::vector<std::string> ObjectTemplate::RootComponentTypes() const {
    std::vector<std::string> types;
    // value() returns a copy, or the empty array when the root has no "components"; the loop keeps
    // that temporary alive.
    for (const auto& component : root_.value("components", nlohmann::json::array())) {
        if (component.is_object() && component.contains("type") && component["type"].is_string())
            types.push_back(component["type"].get<std::string>());
    }
    return types;
}

GameObject* ObjectTemplate::Instantiate(Transform* parent) const {
    std::vector<std::pair<const nlohmann::json*, Component*>> components;
    return build(root_, parent, nullptr, components);
}

} // namespace engine
