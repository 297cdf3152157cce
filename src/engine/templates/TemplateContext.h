#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Material;
class Transform;

// What a component's property reader may use while a template is being
// instantiated: where the object sits in the new tree, references to other
// objects of the same tree, and a place to report bad values. References are
// written "@path" (a path below the template's root, "@" alone for the root)
// and are resolved after the whole tree exists, so they may point forward.
class TemplateContext {
public:
    TemplateContext(GameObject& root, std::string templateName);
    // For reading values outside a tree (a material file): no references.
    explicit TemplateContext(std::string fileName);

    GameObject& Root() const { return *root_; }
    const std::string& TemplateName() const { return templateName_; }

    // Reports a bad value of the template (with the template's name); the
    // instance is built all the same, without that value.
    void Error(const std::string& message);
    const std::vector<std::string>& Errors() const { return errors_; }

    // Resolves `reference` ("@arm/hand") to an object of the new tree and
    // calls `assign` with it once the tree is complete; a reference that leads
    // nowhere is reported and assigns nothing.
    void Resolve(const std::string& reference, std::function<void(GameObject&)> assign);
    void FinishReferences();

    // The material a template describes at `json`, made once per template and
    // shared by all its instances (as instances of one template share their look).
    std::shared_ptr<Material> SharedMaterial(const nlohmann::json& description);
    void SetMaterialCache(std::map<const void*, std::shared_ptr<Material>>* cache) { materials_ = cache; }

private:
    GameObject* root_;
    std::string templateName_;
    std::vector<std::string> errors_;
    std::vector<std::pair<std::string, std::function<void(GameObject&)>>> pending_;
    std::map<const void*, std::shared_ptr<Material>>* materials_ = nullptr;
};

} // namespace engine
