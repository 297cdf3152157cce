/*
 * Forwards requests from the board's units to the screens that carry them out: tips, chat and
 * coins to the HUD it was built with, floating texts to the UIHUDManager, bars and dirty marks
 * through the PanelManager. It holds that HUD by reference, so the panel has to outlive it.
 */
#include "ui/battle/hud/HudScreenServices.h"

#include "ui/battle/hud/PanelBattle.h"
#include "ui/battle/hud/PanelBattlefield.h"
#include "ui/battle/hud/UIHUDManager.h"
#include "scenes/SceneServices.h"
#include "panels/PanelManager.h"

namespace game {

void HudScreenServices::AddText(MapVector pos, int volume, const std::string& text, glm::vec4 colour,
                                UITextType type)
{
    // Without a texts manager the text is dropped silently.
    if (UIHUDManager* texts = UIHUDManager::Instance())
        texts->AddText(pos, volume, text, colour, type);
}

void HudScreenServices::AddWeaponIcon(MapVector pos, int volume, int weaponID)
{
    if (UIHUDManager* texts = UIHUDManager::Instance())
        texts->AddWeaponIcon(pos, volume, weaponID);
}

void HudScreenServices::PlayCoinFlyAnimation(const CharObject& killer, glm::vec3 chessPos, int coinCount,
                                             int moneyBefore, int moneyAfter)
{
    hud_.PlayCoinFlyAnimation(killer, chessPos, coinCount, moneyBefore, moneyAfter);
}

void HudScreenServices::AddChatShow(const CharObject& obj, const std::string& content, int emoteID)
{
    hud_.AddChatShow(obj, content, emoteID);
}

void HudScreenServices::CleanChatShow(const CharObject& obj)
{
    hud_.CleanChatShow(obj);
}

void HudScreenServices::MarkPanelDirty(const std::string& panelName)
{
    PanelManager::Instance()->MarkPanelDirty(panelName);
}

HPHandler* HudScreenServices::RequestHP()
{
    // The board screen is looked up anew on each call because it may not exist; callers have to
    // expect null.
    auto* field = PanelManager::Instance()->GetPanel<PanelBattlefield>(PanelBattlefield::PanelName);
    return field ? field->RequestHP() : nullptr;
}

void HudScreenServices::SetSkillTip(const std::string& tip, bool show)
{
    hud_.SetSkillTip(tip, show);
}

void HudScreenServices::SetBigTip(const std::string& content)
{
    hud_.SetBigTip(content);
}

void HudScreenServices::ShowConfirmBox(const std::string& content)
{
    // The box belongs to the scene services, not to the HUD panel.
    SceneServices::Global().RequestMsgbox_Confirm(content, "");
}

} // namespace game
