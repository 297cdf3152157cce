/*
 * Picks the panel that explains a reward and opens it with the reward's data.
 */
#include "ui/items/SpecialRewardInfo.h"

#include "design/GameDef.h"
#include "panels/IRewardItemHandler.h"
#include "panels/PanelManager.h"
#include "ui/items/ShowWeaponPram.h"

namespace game {

void ShowSpecialRewardInfo(int rewardType, int rewardID, int rewardCount)
{
    if (rewardType == GameDef::REWARD_TYPE_NONE)
        return;
    PanelManager& panels = *PanelManager::Instance();
    if (rewardType == GameDef::REWARD_TYPE_WEAPON) {
        ShowWeaponPram pram;
        pram.ItemId = rewardID;
        pram.ShowType = eShowType::INFO;
        pram.ItemType = eShowItemType::WEAPON;
        // A count of 0 would make the detail screen use the player's owned count, so 1 is passed;
        // rewardCount is not used for weapons.
        pram.count = 1;
        panels.SetPanelActive(ShowWeaponPram::PanelName, true, pram);
        return;
    }
    // Keeps the reward already on show from being replaced by a second request.
    if (panels.PanelIsActive(ShowRewardParam::PanelName))
        return;
    ShowRewardParam param;
    param.rewardType = rewardType;
    param.rewardID = rewardID;
    param.rewardCount = rewardCount;
    panels.SetPanelActive(ShowRewardParam::PanelName, true, param);
}

} // namespace game
