#pragma once

#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

namespace engine {
class GameObject;
}

namespace game {

// The game-hall edition's VIP information page "PANEL_Wyvip": its content
// is its template; the lobby home opens it (PanelLobby::isOpenWyvip) and its
// back button closes it again.
class PanelWyvip final : public PanelBase {
public:
    static constexpr const char* PanelName = "PANEL_Wyvip";

    engine::Ref<engine::GameObject> btnBack;

    void OnBack();

protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override;
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDirty() override {}
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;
};

} // namespace game
