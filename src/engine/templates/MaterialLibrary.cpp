/*
 * Turns a named JSON file of the resource store into one material and keeps it, so a repeated name
 * returns the same object. Failures return null and are not cached, so the next call asks the
 * store again.
 */
#include "engine/templates/MaterialLibrary.h"

#include "engine/core/ResourceStore.h"
#include "engine/render/Material.h"
#include "engine/system/BoundedJson.h"
#include "engine/system/Log.h"
#include "engine/templates/TemplateContext.h"

#include <nlohmann/json.hpp>

namespace engine {

MaterialLibrary& MaterialLibrary::Shared() {
    static MaterialLibrary library(ResourceStore::Shared());
    return library;
}

std::shared_ptr<const Material> MaterialLibrary::Load(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    const auto data = store_.Load(std::string(name) + ".json");
    if (!data) {
        Log::Error("material " + std::string(name) + ": " + data.Error());
        return nullptr;
    }
    const nlohmann::json description = ParseBoundedJson(data.Text());
    if (description.is_discarded()) {
        Log::Error("material " + std::string(name) + " is not valid JSON (or nests too deep)");
        return nullptr;
    }
    // No material cache is set here: its keys are node addresses, and `description` is gone after
    // this call.
    TemplateContext context{std::string(name)};
    std::shared_ptr<Material> material = context.SharedMaterial(description);
    if (!material) return nullptr;
    // "asset/material/hero_01" gives "hero_01". Without a slash, npos + 1 wraps to 0 and keeps the
    // whole name.
    if (material->Name().empty()) material->SetName(std::string(name.substr(name.rfind('/') + 1)));
    cache_.emplace(std::string(name), material);
    return material;
}

} // namespace engine
