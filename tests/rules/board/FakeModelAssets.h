#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/board/ModelAssets.h"
#include "design/ModelDataPacket.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/DesignValues.h"

namespace game::testing {

// Stands in for the asset manager: every template is an object with one model
// child holding a skinned mesh and, below it, the three effect anchors; every
// material is a sprite material of the path. With `animatedStates`, every
// template also has an animator with a one-second clip of its own for each
// of those states.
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
        if (!animatedStates.empty()) {
            auto base = std::make_shared<engine::AnimatorController>("base");
            auto overrides = std::make_shared<engine::AnimatorOverrideController>(base);
            for (const std::string& state : animatedStates) {
                auto placeholder = std::make_shared<engine::AnimationClip>(state);
                base->AddState(state, placeholder);
                auto clip = std::make_shared<engine::AnimationClip>(state + "_own");
                clip->SetLength(1.0f);
                overrides->SetOverride(placeholder, clip);
            }
            instance->AddComponent<engine::Animator>()->SetController(overrides);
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
    std::vector<std::string> animatedStates;
    std::map<std::string, std::shared_ptr<engine::Material>> shared;
};

// A model row whose template and material are named after its id.
inline ModelGameData ModelRow(int id)
{
    ModelGameData row;
    row.id = id;
    row.AssetName = testing_support::HeldText("asset/model/m" + std::to_string(id));
    row.MaterialName = testing_support::HeldText("asset/material/m" + std::to_string(id));
    return row;
}

} // namespace game::testing
