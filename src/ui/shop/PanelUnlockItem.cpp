/*
 * Binds the template parts of the unlock page and connects its next button to OnNext when the
 * panel awakes.
 */
#include "ui/shop/PanelUnlockItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UILabel.h"

namespace game {

const engine::TemplateParts<PanelUnlockItem>& PanelUnlockItem::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    // Just the next button is required, so a template without the handler objects or the name
    // label is not reported by MissingParts.
    static const auto parts = engine::TemplateParts<PanelUnlockItem>()
                                  .Object("btnNext", &PanelUnlockItem::btnNext)
                                  .Objects("unlockFuncHandler", &PanelUnlockItem::unlockFuncHandler, optional)
                                  .Component("lbUnlockFuncName", &PanelUnlockItem::lbUnlockFuncName, optional);
    return parts;
}

std::vector<std::string> PanelUnlockItem::MissingParts() const {
    return Parts().Missing(*this);
}

void PanelUnlockItem::OnPanelAwake() {
    // The kit's plain listener, not the panel's relay: the tap starts no task.
    if (engine::GameObject* next = btnNext.Get())
        engine::UIEventListener::Get(*next)->onClick.Add([self = engine::Ref<PanelUnlockItem>(this)](engine::GameObject&) {
            // The listener keeps a Ref instead of a bare pointer and resolves it at each tap, so a
            // tap that finds the panel gone does nothing.
            if (PanelUnlockItem* panel = self.Get()) panel->OnNext();
        });
}

} // namespace game
