#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/PanelBase.h"

namespace engine {
class UILabel;
}

namespace game {

// The pre-login screen as it stands before sign-in exists: a status line and,
// in development builds, the button that starts the test battle.
class PanelPrelogin final : public PanelBase {
public:
    engine::Ref<engine::UILabel> status;
    engine::Ref<engine::GameObject> testBattle;

    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}
};

} // namespace game
