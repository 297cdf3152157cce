/*
 * Shows what a reward consists of, either on one card or as a bundle spread over a row of cards.
 * Opening the panel stores the parameter, picks one of three modes from the reward's type and id,
 * and marks the panel dirty. The redraw then fills the cards for that mode, switches on the
 * matching group and places the grid. Stored mode and parameter are the link between the two
 * steps, so a redraw before the first parameter does nothing.
 */
#include "ui/shop/PanelShowReward.h"

#include "core/Log.h"
#include "design/DropDataPacket.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/templates/TemplateParts.h"
#include "panels/QxEventListener.h"
#include "ui/shop/RewardItemHandler.h"

#include <string>

namespace game {
namespace {

// A drop row with this icon type is shown as a picture of the hero in its icon id, in place of the
// drop's own card.
constexpr int HeroPictureIcon = 12;
constexpr int MissionInfoString = 6;

} // namespace

// The table is built on the first call and shared afterwards. Parts marked optional may be absent
// from the template, so code that uses them has to test the reference first.
const engine::TemplateParts<PanelShowReward>& PanelShowReward::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts = engine::TemplateParts<PanelShowReward>()
                                  .Components("reward9S1", &PanelShowReward::reward9S1)
                                  .Component("rewardItem", &PanelShowReward::rewardItem)
                                  .Object("btnClose", &PanelShowReward::btnClose, optional)
                                  .Object("btnBack", &PanelShowReward::btnBack, optional)
                                  .Object("grp9S1", &PanelShowReward::grp9S1)
                                  .Object("grpDefault", &PanelShowReward::grpDefault)
                                  .Component("gridItem", &PanelShowReward::gridItem)
                                  .Component("lb9S1Info", &PanelShowReward::lb9S1Info, optional)
                                  .Component("lbRewardTitle", &PanelShowReward::lbRewardTitle, optional);
    return parts;
}

std::vector<std::string> PanelShowReward::MissingParts() const {
    return Parts().Missing(*this);
}

void PanelShowReward::OnPanelAwake() {}

// Either button may be missing; those present share one handler.
void PanelShowReward::OnPanelStart() {
    for (const auto& button : {btnClose, btnBack})
        if (engine::GameObject* object = button.Get())
            UIEvent(*object)->onClick = [this](engine::GameObject& tapped) { OnBtnClose(tapped); };
}

void PanelShowReward::OnBtnClose(engine::GameObject&) {
    HideUI();
}

// Both groups are hidden first, so the previous content does not show before the redraw chooses
// one. A value of another type stops there and keeps the earlier parameter and mode.
void PanelShowReward::OnSetActive(bool active, const std::any& value) {
    if (engine::GameObject* group = grp9S1.Get()) group->SetActive(false);
    if (engine::GameObject* group = grpDefault.Get()) group->SetActive(false);
    const auto* param = std::any_cast<ShowRewardParam>(&value);
    if (!param) return;
    _curParam = *param;
    // Type 10 is a bundle here just for drop 1001: type 10 with id 1002 falls to Default and gets
    // a single card, while type 27 is a bundle whatever its id.
    if (param->rewardType == 10 && param->rewardID == Choice9S1DropID) _showMode = eShowRewardMode::Choice9S1;
    else if (param->rewardType == 27) _showMode = eShowRewardMode::ChoiceDrop;
    else _showMode = eShowRewardMode::Default;
    MarkUIDirty();
}

// Returns the number of filled positions, which can exceed the cards on view. With five filled
// positions and one failing the record check, four cards show and the result is 5. A missing row
// hides the cards and returns 0.
int PanelShowReward::FillBundle(int dropID, bool checkRecords) {
    const DropGameData* drop = GameData::Instance().GetDropData(dropID);
    if (!drop) Log::Warn("Panel_show_reward: no drop row {0}; the bundle shows no cards", dropID);
    int n = 0;
    for (std::size_t i = 0; i < reward9S1.size(); ++i) {
        RewardItemHandler* card = reward9S1[i].Get();
        if (!card) continue;
        // A card past the row's positions, or of a missing row, has nothing to show.
        if (!drop || i >= std::size_t(DropGameData::MAX_ITEM_NUM)) {
            card->GetGameObject().SetActive(false);
            continue;
        }
        const int type = drop->itemtype[i], id = drop->itemid[i], count = drop->itemcount[i];
        // An empty position is hidden in both forms (the record check alone would pass it).
        const bool shown = type > 0 && (!checkRecords || RewardItemHandler::CheckRewardInfo(type, id));
        card->GetGameObject().SetActive(shown);
        card->SetInfo(type, id, count, IRewardItemHandler::LayoutSize::Small, shown);
        if (type > 0) ++n;
    }
    // OnPanelDirty hides the title before calling, so it reappears just for a ChoiceDrop bundle
    // whose row was found.
    if (drop && lbRewardTitle && !checkRecords) {
        lbRewardTitle->SetText(std::string(drop->name));
        lbRewardTitle->GetGameObject().SetActive(true);
    }
    return n;
}

void PanelShowReward::OnPanelDirty() {
    if (!_curParam) return;
    const ShowRewardParam& param = *_curParam;
    if (engine::UILabel* title = lbRewardTitle.Get()) title->GetGameObject().SetActive(false);
    int n = 0;
    switch (_showMode) {
    case eShowRewardMode::ChoiceDrop:
        n = FillBundle(param.rewardID, false);
        if (engine::UILabel* info = lb9S1Info.Get()) info->SetText(param.info9S1);
        break;
    case eShowRewardMode::Choice9S1:
        n = FillBundle(param.rewardID, true);
        if (engine::UILabel* info = lb9S1Info.Get())
            info->SetText(GameData::GetUIString(PanelUiDefine::PANEL_MISSION, MissionInfoString));
        break;
    case eShowRewardMode::Default: {
        RewardItemHandler* card = rewardItem.Get();
        // Without the card the layout below still runs, with the count at 0.
        if (!card) break;
        // Tested before the record check because the daily bonus is drawn from its icon type, icon
        // id and title, not from its reward type and id.
        if (param.info9S1 == ShowRewardParam::DailyBonusMarker) {
            card->GetGameObject().SetActive(true);
            card->SetInfo(param.rewardIconType, param.rewardIconID, param.rewardTitle,
                          IRewardItemHandler::LayoutSize::Small, true);
        } else if (!RewardItemHandler::CheckRewardInfo(param.rewardType, param.rewardID)) {
            // An empty popup that the close button still closes.
            card->GetGameObject().SetActive(false);
            // Returning here skips the group switch, so both groups stay as OnSetActive left them,
            // hidden.
            return;
        } else {
            card->GetGameObject().SetActive(true);
            card->SetInfo(param.rewardType, param.rewardID, param.rewardCount, IRewardItemHandler::LayoutSize::Small,
                          true);
            // The card already shows the drop itself; a drop with a hero picture overwrites that
            // with reward type 2, the hero's id, a count of 0 and the big layout.
            if (param.rewardType == 10) {
                const DropGameData* drop = GameData::Instance().GetDropData(param.rewardID);
                if (drop && drop->icontype == HeroPictureIcon)
                    card->SetInfo(2, drop->iconid, 0, IRewardItemHandler::LayoutSize::Big, true);
            }
        }
        break;
    }
    }
    const bool bundle = _showMode != eShowRewardMode::Default;
    if (engine::GameObject* group = grpDefault.Get()) group->SetActive(!bundle);
    if (engine::GameObject* group = grp9S1.Get()) group->SetActive(bundle);
    if (engine::UIGrid* grid = gridItem.Get()) {
        // Four or more counted positions put the grid at height 165, three or fewer at 60. The
        // single card leaves the count at 0 and so uses 60.
        grid->GetTransform().SetLocalPosition({0.0f, n > 3 ? 165.0f : 60.0f, 0.0f});
        grid->GetGameObject().SetActive(true);
        // Comes last, when the cards, their group and the grid have their final active state.
        grid->Reposition();
    }
}

} // namespace game
