/*
 * Fills one lottery card with a weapon, a rune or an item and runs its highlight. SetReardInfo
 * stores the reward and lets Fill pick the visible part by type, 3 for a weapon and 4 for a rune.
 * SetChioce shows the highlight at once or fades it out through a tween kept in fade_, which later
 * calls check so that two fades never run together.
 */
#include "ui/shop/LotteryHandler.h"

#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "panels/EquipmentWidgets.h"
#include "panels/PanelBase.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "ui/shop/RewardItemHandler.h"

#include <exception>
#include <string>

namespace game {
namespace {

constexpr int AmountIcon = 29;
constexpr int RewardTypeIcon = 14;
constexpr int ItemIconWidth = 110;

template <class T>
void ShowPart(const engine::Ref<T>& part, bool active) {
    if (T* found = part.Get()) {
        // The choice is made at compile time: a GameObject is switched directly, a component
        // through the object it sits on.
        if constexpr (std::is_same_v<T, engine::GameObject>) found->SetActive(active);
        else found->GetGameObject().SetActive(active);
    }
}

} // namespace

void LotteryHandler::SetReardInfo(std::int32_t rewardType, std::int32_t rewardID, std::int32_t rewardNum) {
    RewardType = rewardType;
    RewardID = rewardID;
    RewardNum = rewardNum;
    try {
        Fill();
    } catch (const std::exception& failure) {
        // The card stays as far as it got.
        Log::Warn("LotteryHandler: {0}", failure.what());
    }
}

void LotteryHandler::Fill() {
    const bool weapon = RewardType == 3, rune = RewardType == 4;
    // The parts are switched before the id is looked up, so an unknown weapon or rune id still
    // changes which part is visible, while its content and the count text stay as they were.
    ShowPart(_spItem, !weapon && !rune);
    ShowPart(_runeHandler, rune);
    ShowPart(_weaponHandler, weapon);
    ShowPart(_lbCount, true);
    if (weapon) {
        if (!ManagerWeapon::Instance().GetItem(RewardID)) return;
        if (WeaponSmallHandler* icon = _weaponHandler.Get()) {
            icon->SetInfo(RewardID, true);
            icon->SetNameShow(false);
            icon->InitPressEvent();
        }
        // A weapon or rune card is one item, whatever the amount says.
        if (engine::UILabel* count = _lbCount.Get()) count->SetText("1");
        return;
    }
    if (rune) {
        if (!ManagerRune::Instance().GetItem(RewardID)) return;
        if (RuneListHandler* icon = _runeHandler.Get()) {
            icon->SetRuneID(RewardID, RewardNum, EnumRuneDisplayMode::Normal, eShowType::INFO);
            icon->InitClickEvent();
            // The board shows the rune's picture only; its detail tells the rest.
            icon->SetNameShow(RuneListHandler::NameFormat::Hidden);
            icon->SetDescriptionShow(false);
        }
        if (engine::UILabel* count = _lbCount.Get()) count->SetText("1");
        return;
    }
    // Types 5, 6 and 7 pick their picture by the amount, through the RewardItemHandler helpers;
    // other types have one picture each, whatever the amount.
    if (engine::UISprite* icon = _spItem.Get()) {
        switch (RewardType) {
        case 5: PanelBase::SetUIIcon(icon, AmountIcon, RewardItemHandler::GetCraftingNumSprite(RewardNum)); break;
        case 6: PanelBase::SetUIIcon(icon, AmountIcon, RewardItemHandler::GetUpgradeStoneNumSprite(RewardNum)); break;
        case 7: PanelBase::SetUIIcon(icon, AmountIcon, RewardItemHandler::GetMoneyNumSprite(RewardNum)); break;
        default: PanelBase::SetUIIcon(icon, RewardTypeIcon, RewardType); break;
        }
        // Set after the sprite, so that this width is the one that holds.
        icon->SetWidth(ItemIconWidth);
    }
    for (const auto& fx : _fxItem) ShowPart(fx, false);
    if (engine::UILabel* count = _lbCount.Get()) count->SetText(std::to_string(RewardNum));
}

void LotteryHandler::SetChioce(bool type) {
    engine::GameObject* highlight = _choice.Get();
    if (!highlight) return;
    // The highlight's widgets are gathered on first use and kept, so widgets added under it later
    // would not take part in the fade.
    if (!collected_) {
        for (engine::UIWidget* widget : highlight->GetComponentsInChildren<engine::UIWidget>(true))
            choiceSprites.emplace_back(widget);
        collected_ = true;
    }
    // A running fade is ended before the alpha is restored, or its next step would dim the frame
    // again. SetActive comes last, so it decides the visibility whatever the fade's completion
    // did.
    if (type || !highlight->ActiveSelf()) {
        if (fade_ && fade_->IsActive()) fade_->Kill(true);
        for (const auto& widget : choiceSprites)
            if (engine::UIWidget* found = widget.Get()) found->SetAlpha(1.0f);
        highlight->SetActive(type);
        return;
    }
    // Hiding a shown highlight: one fade at a time.
    if (fade_ && fade_->IsActive()) return;
    // The callbacks hold a Ref and test it on each use, because the card may be gone before the
    // tween ends.
    engine::Ref<LotteryHandler> self(this);
    auto tween = engine::TweenManager::Default().To(1.0f, 0.0f, HighlightFade, [self](float alpha) {
        if (LotteryHandler* card = self.Get())
            for (const auto& widget : card->choiceSprites)
                if (engine::UIWidget* found = widget.Get()) found->SetAlpha(alpha);
    });
    tween->SetTarget(this);
    // The frame is switched off only when the fade is complete; its widgets stay at alpha 0 until
    // the next show sets them to 1.
    tween->OnComplete([self] {
        if (LotteryHandler* card = self.Get())
            if (engine::GameObject* frame = card->_choice.Get()) frame->SetActive(false);
    });
    fade_ = tween;
}

} // namespace game
