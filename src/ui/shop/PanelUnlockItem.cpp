#include "ui/shop/PanelUnlockItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIEventListener.h"

namespace game {

std::vector<std::string> PanelUnlockItem::MissingParts() const {
    if (!btnNext) return {"btnNext"};
    return {};
}

void PanelUnlockItem::OnPanelAwake() {
    // The kit's plain listener, not the panel's relay: the tap starts no task.
    if (engine::GameObject* next = btnNext.Get())
        engine::UIEventListener::Get(*next)->onClick.Add([self = engine::Ref<PanelUnlockItem>(this)](engine::GameObject&) {
            if (PanelUnlockItem* panel = self.Get()) panel->OnNext();
        });
}

} // namespace game
