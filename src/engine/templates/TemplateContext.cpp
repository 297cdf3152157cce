/*
 * Serves the property readers while one tree or one material file is read: it gathers errors,
 * holds back references and makes materials. Readers queue references through Resolve;
 * FinishReferences later looks up each path below the root and passes the object found to its
 * callback. Materials are made at once, and reused only when a cache has been set. A context made
 * from a file name has no root, so a reference queued there ends as an error.
 */
#include "engine/templates/TemplateContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Material.h"
#include "engine/system/Log.h"
#include "engine/templates/TemplateValues.h"

#include <nlohmann/json.hpp>

namespace engine {

TemplateContext::TemplateContext(GameObject& root, std::string templateName)
    : root_(&root), templateName_(std::move(templateName)) {}

TemplateContext::TemplateContext(std::string fileName) : root_(nullptr), templateName_(std::move(fileName)) {}

void TemplateContext::Error(const std::string& message) {
    errors_.push_back(message);
    Log::Error("template " + templateName_ + ": " + message);
}

void TemplateContext::Resolve(const std::string& reference, std::function<void(GameObject&)> assign) {
    pending_.emplace_back(reference, std::move(assign));
}

void TemplateContext::FinishReferences() {
    // The list is moved out first, so a callback may call Resolve without disturbing this loop;
    // its entry then waits for another FinishReferences call.
    auto pending = std::move(pending_);
    for (auto& [reference, assign] : pending) {
        if (!root_) {
            Error("\"" + reference + "\": references are only resolved inside a template");
            continue;
        }
        // The empty test comes first, as it guards the access to the first character.
        if (reference.empty() || reference[0] != '@') {
            Error("\"" + reference + "\" is not a reference (references start with @)");
            continue;
        }
        const std::string path = reference.substr(1);
        // "@arm/hand" looks up "arm/hand" below the root, while "@" leaves an empty path and means
        // the root itself.
        Transform* target = path.empty() ? &root_->GetTransform() : root_->GetTransform().Find(path);
        if (!target) {
            Error("nothing at " + reference);
            continue;
        }
        assign(target->GetGameObject());
    }
}

std::shared_ptr<Material> TemplateContext::SharedMaterial(const nlohmann::json& description) {
    // The key is the node's address, not its content: two nodes with equal text get two materials.
    // Keys hold only while the JSON stays in place.
    if (materials_)
        if (auto it = materials_->find(&description); it != materials_->end()) return it->second;
    if (!description.is_object()) {
        Error("a material must be an object with a \"shader\"");
        return nullptr;
    }
    const auto shader = TemplateValues::String(description, "shader", *this).value_or("Tactics/Sprite");
    auto material = std::make_shared<Material>(shader, TemplateValues::String(description, "name", *this).value_or(""));
    if (auto texture = TemplateValues::String(description, "texture", *this))
        material->SetMainTexture(ArtLibrary::Shared().GetTexture(*texture));
    if (auto queue = TemplateValues::Int(description, "renderQueue", *this)) material->SetRenderQueue(*queue);
    if (auto offset = TemplateValues::Vec2(description, "textureOffset", *this)) material->SetMainTextureOffset(*offset);
    if (auto scale = TemplateValues::Vec2(description, "textureScale", *this)) material->SetMainTextureScale(*scale);
    // Each entry is read by itself, so one that yields no value is left unset and the others still
    // apply.
    if (description.contains("floats") && description["floats"].is_object())
        for (const auto& [key, value] : description["floats"].items())
            if (auto f = TemplateValues::Float(description["floats"], key.c_str(), *this)) material->SetFloat(key, *f);
    if (description.contains("colors") && description["colors"].is_object())
        for (const auto& [key, value] : description["colors"].items())
            if (auto c = TemplateValues::ColorValue(description["colors"], key.c_str(), *this)) material->SetColor(key, *c);
    // Reached only by a description that is an object; a refused one is not cached and is reported
    // again at the next request.
    if (materials_) (*materials_)[&description] = material;
    return material;
}

} // namespace engine
