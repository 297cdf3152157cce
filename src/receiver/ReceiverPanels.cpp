/*
 * Passes panel names on to PanelManager; both functions test IsTouched before using the instance,
 * and IsActive answers false while there is no manager.
 */
#include "receiver/ReceiverPanels.h"

#include "panels/PanelManager.h"

namespace game::ReceiverPanels {

void MarkDirty(std::initializer_list<std::string_view> names)
{
    if (!PanelManager::IsTouched()) return;
    PanelManager& panels = *PanelManager::Instance();
    for (std::string_view name : names)
        panels.MarkPanelDirty(name);
}

bool IsActive(std::string_view name) { return PanelManager::IsTouched() && PanelManager::Instance()->PanelIsActive(name); }

} // namespace game::ReceiverPanels
