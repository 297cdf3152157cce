#pragma once

#include "engine/core/Ref.h"
#include "scenes/IPreloginPanel.h"
#include "ui/framework/PanelBase.h"

namespace engine {
class UILabel;
}

namespace game {

// The pre-login screen: the status line of the pre-login scene and, in
// development builds, the button that starts the test battle. A tap on the
// status line retries an aborted update.
class PanelPrelogin final : public PanelBase, public IPreloginPanel {
public:
    void UpdateText(const std::string& text) override;

    engine::Ref<engine::UILabel> status;
    engine::Ref<engine::GameObject> testBattle;

    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override { IPreloginPanel::Unregister(this); }
};

} // namespace game
