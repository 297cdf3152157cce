#include "ui/battle/hud/HudScreenServices.h"

#include "ui/battle/hud/PanelBattle.h"
#include "ui/framework/PanelManager.h"

namespace game {

void HudScreenServices::AddText(MapVector, int, const std::string&, glm::vec4, UITextType) {}

void HudScreenServices::MarkPanelDirty(const std::string& panelName)
{
    PanelManager::Instance()->MarkPanelDirty(panelName);
}

HPHandler* HudScreenServices::RequestHP()
{
    return nullptr;
}

void HudScreenServices::SetSkillTip(const std::string& tip, bool show)
{
    hud_.SetSkillTip(tip, show);
}

void HudScreenServices::SetBigTip(const std::string& content)
{
    hud_.SetBigTip(content);
}

} // namespace game
