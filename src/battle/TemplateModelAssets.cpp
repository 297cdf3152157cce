/*
 * Supplies the board with models instantiated from loaded templates and with copies of library
 * materials, giving null when nothing was loaded. An object registers itself as the current
 * instance when built and withdraws when destroyed.
 */
#include "battle/TemplateModelAssets.h"

#include "assets/QxAssetManager.h"
#include "engine/render/Material.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/MaterialLibrary.h"

namespace game {

TemplateModelAssets::TemplateModelAssets() { SetInstance(this); }

TemplateModelAssets::~TemplateModelAssets()
{
    // A later object may have registered itself in the meantime; its registration must survive
    // this one's end.
    if (Instance() == this)
        SetInstance(nullptr);
}

engine::GameObject* TemplateModelAssets::InstantiateObject(const std::string& assetPath, const std::string& assetName,
                                                           engine::Transform* parent)
{
    std::shared_ptr<engine::ObjectTemplate> model =
        QxAssetManager::Instance()->LoadObject<engine::ObjectTemplate>(assetPath, assetName);
    return model ? model->Instantiate(parent) : nullptr;
}

// The material is found by its path alone; the asset name is ignored.
std::shared_ptr<engine::Material> TemplateModelAssets::LoadMaterial(const std::string& assetPath, const std::string&)
{
    // The library's materials are shared read-only: the board gets a copy
    // of its own.
    std::shared_ptr<const engine::Material> shared = engine::MaterialLibrary::Shared().Load(assetPath);
    return shared ? shared->Copy() : nullptr;
}

} // namespace game
