#pragma once

#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

namespace engine {
class GameObject;
}

namespace game {

// An empty demonstration page: one template reference and no behaviour.
class PanelDemo final : public PanelBase {
public:
    engine::Ref<engine::GameObject> content;

    void InitEventListener() {}
    void Reset() {}
    void OnChangeNameInput() {}

protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}
};

} // namespace game
