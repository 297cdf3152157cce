/*
 * Shows one mission reward in the pop-up, or hands it to another panel. SetInfo has three routes:
 * a skill goes to Panel_SkillInfo, the nine-rune drop fills the cards of grp9S1, and anything else
 * fills the single card of grpDefault. Start makes the back button hide the whole object.
 */
#include "ui/lobby/home/ShowMissionItemDesc.h"

#include "design/DropDataPacket.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "player/equip/ManagerSkill.h"
#include "ui/items/ShowSkillParam.h"
#include "panels/IRewardItemHandler.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"

namespace game {

namespace {

using Size = IRewardItemHandler::LayoutSize;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

} // namespace

void ShowMissionItemDesc::Start() {
    if (engine::GameObject* back = btnBack.Get())
        QxEventListener::Get(*back)->onClick = [this](engine::GameObject&) { GetGameObject().SetActive(false); };
}

void ShowMissionItemDesc::SetInfo(int rewardType, int rewardID, int rewardCount) {
    if (rewardType == SkillReward) {
        // The skill's own box explains it; the pop-up stays hidden.
        SingleSkill* skill = ManagerSkill::Instance().GetItem(rewardID);
        // An id without a skill ends here, with neither the box nor the pop-up opened.
        if (!skill) return;
        ShowSkillParam param;
        param.title = skill->SkillName();
        param.content = GameData::Instance().GetSkillFormatDes(rewardID, nullptr);
        param.ID = rewardID;
        param.showType = SkillShowMode::Equip;
        PanelManager::Instance()->SetPanelActive("Panel_SkillInfo", true, param);
        return;
    }
    if (rewardType == DropReward && rewardID == NineRuneDrop) {
        // Stops at the shorter list, so six bound cards would show runes 1, 2, 3, 4, 5 and 7.
        for (std::size_t i = 0; i < reward9S1.size() && i < NineRunes.size(); ++i)
            if (IRewardItemHandler* card = reward9S1[i].Get()) card->SetInfo(RuneReward, NineRunes[i], 1, Size::Small, true);
        Show(grp9S1, true);
        Show(grpDefault, false);
        GetGameObject().SetActive(true);
        return;
    }
    if (IRewardItemHandler* card = rewardItem.Get()) {
        card->SetInfo(rewardType, rewardID, rewardCount, Size::Small, true);
        // A second SetInfo replaces the drop's card: icontype 12 with iconid 7 ends as a big card
        // of hero 7, count 0.
        if (rewardType == DropReward)
            if (const DropGameData* drop = GameData::Instance().GetDropData(rewardID); drop && drop->icontype == HeroIconType)
                card->SetInfo(HeroReward, drop->iconid, 0, Size::Big, true);
    }
    // Both groups are set on each route, since an earlier call may have left the other one
    // showing.
    Show(grpDefault, true);
    Show(grp9S1, false);
    GetGameObject().SetActive(true);
}

} // namespace game
