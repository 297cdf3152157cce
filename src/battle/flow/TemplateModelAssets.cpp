/*
 * Supplies battle objects and materials from the engine's shared libraries, for callers that reach
 * it through the registered instance. It registers itself on construction and holds no assets of
 * its own.
 */
#include "battle/flow/TemplateModelAssets.h"

#include "engine/render/Material.h"
#include "engine/templates/MaterialLibrary.h"
#include "engine/templates/TemplateLibrary.h"

namespace game {

TemplateModelAssets::TemplateModelAssets() { SetInstance(this); }

TemplateModelAssets::~TemplateModelAssets()
{
    // Unregisters only itself, so a successor that is already registered stays.
    if (Instance() == this)
        SetInstance(nullptr);
}

// The path alone picks the template; the unnamed second string is ignored.
engine::GameObject* TemplateModelAssets::InstantiateObject(const std::string& assetPath, const std::string&,
                                                           engine::Transform* parent)
{
    return engine::TemplateLibrary::Shared().Instantiate(assetPath, parent);
}

std::shared_ptr<engine::Material> TemplateModelAssets::LoadMaterial(const std::string& assetPath, const std::string&)
{
    // The library's materials are shared read-only: the board gets a copy
    // of its own.
    std::shared_ptr<const engine::Material> shared = engine::MaterialLibrary::Shared().Load(assetPath);
    // A material that cannot be loaded comes back as null, which the caller has to handle.
    return shared ? shared->Copy() : nullptr;
}

} // namespace game
