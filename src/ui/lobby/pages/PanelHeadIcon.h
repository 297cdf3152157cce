#pragma once

#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace game {

class QxScrollView;

// "Panel_head_icon": a small list panel of head icons with a close button.
// Nothing opens it yet and nothing fills its title or list; its close
// button goes back to the remembered lobby page, or home.
class PanelHeadIcon final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_head_icon";

    engine::Ref<engine::UILabel> lbTitle;
    engine::Ref<QxScrollView> scvICONList;
    engine::Ref<engine::GameObject> btnClose;

    void OnBack();

protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override;
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}
};

} // namespace game
