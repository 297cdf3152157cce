#pragma once

#include <string>

#include "battle/board/ModelEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game::testing {

// Stands in for the effects subsystem: an effect is an inactive object named
// after its row under its anchor.
class FakeEffects : public ModelEffects {
public:
    FakeEffects() { SetInstance(this); }
    ~FakeEffects() override { SetInstance(nullptr); }
    engine::GameObject* CreateEffect(int effectID, engine::Transform* parent) override
    {
        engine::GameObject* effect = engine::GameObject::Create("fx" + std::to_string(effectID), parent);
        effect->SetActive(false);
        return effect;
    }
};

} // namespace game::testing
