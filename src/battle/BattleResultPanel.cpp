/*
 * Swaps the battle's own panels for the result screen through the panel manager, after checking
 * that an engine exists. Without one it only logs the result, and the panel manager is never
 * touched.
 */
#include "battle/BattleResultPanel.h"

#include "battle/BattleSubPram.h"
#include "core/Log.h"
#include "engine/core/Engine.h"
#include "engine/templates/TemplateLibrary.h"
#include "panels/PanelManager.h"

#include <string>

namespace game {

bool BattleResultPanel::Open(const BattleSubPram& param)
{
    if (!engine::Engine::Exists()) {
        Log::Info("battle over on stage {0} (win type {1}); no screens to show it in", param.nBattleStageID,
                  param.winType);
        return false;
    }
    PanelManager* panels = PanelManager::Instance();
    panels->SetPanelActive("Panel_battle_main", false);
    panels->SetPanelActive("Panel_battlefield", false);
    const std::string templateName = std::string(PanelManager::PANELROOT) + "/" + PanelName;
    // A panel that already exists needs no template; only when both are missing is the opening
    // given up.
    if (!panels->PanelIsExist(PanelName) && !engine::TemplateLibrary::Shared().Exists(templateName)) {
        Log::Error("the result screen {0} has no template; the battle's result is not shown", PanelName);
        return false;
    }
    // Loaded on first use over the next frames.
    panels->SetPanelActive(PanelName, true, param);
    // True means that the opening was requested, not that the panel is already visible.
    return true;
}

} // namespace game
