#pragma once

#include <memory>
#include <string>

#include "rules/board/ModelAssets.h"
#include "engine/render/Material.h"
#include "engine/templates/MaterialLibrary.h"
#include "engine/templates/TemplateLibrary.h"

namespace game::testing {

// The unit figures and frames of the built-in resources, loaded as the
// battle loads them: each piece gets its own copy of a shared material.
class BuiltInModels : public ModelAssets {
public:
    BuiltInModels() { SetInstance(this); }
    ~BuiltInModels() override { SetInstance(nullptr); }

    engine::GameObject* InstantiateObject(const std::string& path, const std::string&, engine::Transform* parent) override
    {
        return engine::TemplateLibrary::Shared().Instantiate(path, parent);
    }
    std::shared_ptr<engine::Material> LoadMaterial(const std::string& path, const std::string&) override
    {
        std::shared_ptr<const engine::Material> shared = engine::MaterialLibrary::Shared().Load(path);
        return shared ? shared->Copy() : nullptr;
    }
};

} // namespace game::testing
