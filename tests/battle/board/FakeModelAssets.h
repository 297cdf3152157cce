#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/board/ModelAssets.h"
#include "design/ModelDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game::testing {

// Stands in for the asset manager: every template is an object with one model
// child holding a skinned mesh and, below it, the three effect anchors; every
// material is a sprite material of the path.
class FakeAssets : public ModelAssets {
public:
    FakeAssets() { SetInstance(this); }
    ~FakeAssets() override { SetInstance(nullptr); }

    engine::GameObject* InstantiateObject(const std::string& path, const std::string&, engine::Transform* parent) override
    {
        ++instances;
        engine::GameObject* instance = engine::GameObject::Create(path, parent);
        engine::GameObject* model = engine::GameObject::Create("model", &instance->GetTransform());
        model->AddComponent<engine::SkinnedMeshRenderer>();
        engine::GameObject* body = engine::GameObject::Create("body", &model->GetTransform());
        for (const char* anchor : {"HP_head", "HP_weapon_L", "HP_weapon_R"}) {
            engine::GameObject::Create(anchor, &body->GetTransform());
        }
        return instance;
    }
    std::shared_ptr<engine::Material> LoadMaterial(const std::string& path, const std::string& name) override
    {
        auto& material = shared[path + "#" + name];
        if (!material && !name.ends_with("_mask")) {
            material = std::make_shared<engine::Material>("Tactics/Sprite", name);
        }
        return material;
    }

    int instances = 0;
    std::map<std::string, std::shared_ptr<engine::Material>> shared;
};

// A model row whose template and material are named after its id.
inline ModelGameData ModelRow(int id)
{
    ModelGameData row;
    row.id = id;
    row.AssetName = "asset/model/m" + std::to_string(id);
    row.MaterialName = "asset/material/m" + std::to_string(id);
    return row;
}

} // namespace game::testing
