#pragma once

#include "rules/board/ModelAssets.h"

namespace game {

// The board's models from the built-in resources: a model row's template is
// the template of its asset path ("asset/model/hero_01"), its material the
// material file of the same name. Registered while it lives.
class TemplateModelAssets final : public ModelAssets {
public:
    TemplateModelAssets();
    ~TemplateModelAssets() override;
    TemplateModelAssets(const TemplateModelAssets&) = delete;
    TemplateModelAssets& operator=(const TemplateModelAssets&) = delete;

    engine::GameObject* InstantiateObject(const std::string& assetPath, const std::string& assetName,
                                          engine::Transform* parent) override;
    std::shared_ptr<engine::Material> LoadMaterial(const std::string& assetPath, const std::string& assetName) override;
};

} // namespace game
