#pragma once

#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

namespace engine {
class GameObject;
}

namespace game {

// "Panel_journey", the journey page: the top banner shows over it, and its
// back button returns to the remembered lobby page, or home.
class PanelJourney final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_journey";

    engine::Ref<engine::GameObject> btnBack;

    void OnBack();

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}
};

} // namespace game
