/*
 * Draws one day's card of the daily bonus. SetInfo first writes what does not depend on the day's
 * state, then its switch sets the look that does. SetSelection changes the indicator separately,
 * so filling a card leaves its selection as it was.
 */
#include "ui/shop/DailyBonusHandler.h"

#include "design/DailyBonusDataPacket.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/shop/RewardItemHandler.h"
#include "ui/shop/ShopParts.h"

#include <string>

namespace game {
namespace {

const engine::Color PastDay{0.5f, 0.5f, 0.5f, 1.0f};

} // namespace

// Groups 2 to 4 are blue and 5 is purple; any other value, such as 1 or 6, falls back to yellow.
const char* DailyBonusHandler::BackgroundOf(int group) {
    if (group >= 2 && group <= 4) return "dailyBonusBlue";
    if (group == 5) return "dailyBonusPurple";
    return "dailyBonusYellow";
}

// Null data leaves the card as it is.
void DailyBonusHandler::SetInfo(const DailyBonusData* data, DailyBonusState state, bool showNextDay) {
    if (!data) return;
    ShowPart(_goBonusNext, showNextDay);
    if (engine::UILabel* title = _lbItemTitle.Get())
        title->SetText(GameData::GetUIString(PanelUiDefine::PANEL_DAILY_BONUS, DayString, std::to_string(data->day)));
    if (engine::UISprite* frame = _spBackGround.Get())
        frame->SetSprite(std::string(RewardItemHandler::CardAtlas) + "#" + BackgroundOf(data->group));
    if (RewardItemHandler* card = _rewardHandler.Get()) {
        card->GetGameObject().SetActive(true);
        card->SetInfo(data->icontpye, data->iconid, std::string(data->title), IRewardItemHandler::LayoutSize::Small,
                      true);
    }
    if (engine::UILabel* count = _lbItemCount.Get()) count->SetText("x" + std::to_string(data->rewardnum[0]));
    // Every part one branch changes is also set by the other or above the switch, so a card filled
    // again keeps nothing of its old state. A past day of group 5 gets the purple frame and then
    // the gray one; filled again as Now, it is purple.
    switch (state) {
    case DailyBonusState::Now:
    case DailyBonusState::Future:
        ShowPart(_spBonusClear, false);
        if (RewardItemHandler* card = _rewardHandler.Get()) card->SetItemEnable(true);
        if (engine::UILabel* title = _lbItemTitle.Get()) title->SetColor(engine::Color::White());
        ShowPart(_teBackGround, true);
        ShowPart(_goDone, false);
        break;
    case DailyBonusState::Past:
        ShowPart(_spBonusClear, true);
        if (RewardItemHandler* card = _rewardHandler.Get()) card->SetItemEnable(false);
        if (engine::UILabel* title = _lbItemTitle.Get()) title->SetColor(PastDay);
        if (engine::UISprite* frame = _spBackGround.Get())
            frame->SetSprite(std::string(RewardItemHandler::CardAtlas) + "#dailyBonusGray");
        ShowPart(_teBackGround, false);
        ShowPart(_goDone, true);
        break;
    }
}

void DailyBonusHandler::SetSelection(bool selected) {
    ShowPart(selectIndicator, selected);
}

} // namespace game
