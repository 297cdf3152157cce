#pragma once

#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UILabel;
} // namespace engine

namespace game {

// "Panel_unlock_item": the page that names an unlocked function, with a next
// button. Nothing in the client opens it yet; its next button does nothing.
class PanelUnlockItem final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_unlock_item";

    engine::Ref<engine::GameObject> btnNext;
    std::vector<engine::Ref<engine::GameObject>> unlockFuncHandler;
    engine::Ref<engine::UILabel> lbUnlockFuncName;

    void OnNext() {}
    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelUnlockItem>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}
};

} // namespace game
