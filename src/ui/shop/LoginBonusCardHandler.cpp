/*
 * Shows a bonus card's back or its reward face, and marks it as chosen or not. SetReardInfo stores
 * the reward and fills the part that fits its type (3 a weapon, 4 a rune, otherwise an item),
 * while ShowContent later makes that part visible. SetChioce reads the stored type and the rarity
 * of the filled part, so it belongs after SetReardInfo.
 */
#include "ui/shop/LoginBonusCardHandler.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "panels/EquipmentWidgets.h"
#include "panels/PanelBase.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/shop/RewardItemHandler.h"
#include "ui/shop/ShopParts.h"

#include <fmt/format.h>

#include <exception>
#include <string>

namespace game {
namespace {

constexpr int RewardTypeIcon = 14;
const engine::Color DimmedCard{0.5f, 0.5f, 0.5f, 0.75f};

// Rarity 3 gives the atlas name followed by "#weapon_r3".
std::string RaritySprite(int rarity) {
    return std::string(RewardItemHandler::CardAtlas) + "#weapon_r" + std::to_string(rarity);
}

} // namespace

// Clears the stored numbers only; the widgets keep what they show until the next fill.
void LoginBonusCardHandler::InitHandler() {
    rewardType_ = rewardID_ = rewardNum_ = 0;
}

void LoginBonusCardHandler::SetReardInfo(std::int32_t rewardType, std::int32_t rewardID, std::int32_t rewardNum) {
    rewardType_ = rewardType;
    rewardID_ = rewardID;
    rewardNum_ = rewardNum;
    UpdateContent();
}

// A weapon or rune id without a record returns early, leaving that part with its earlier content.
// A failure while filling is logged and goes no further, so the caller carries on.
void LoginBonusCardHandler::UpdateContent() {
    try {
        if (rewardType_ == 3) {
            if (!ManagerWeapon::Instance().GetItem(rewardID_)) return;
            if (WeaponCardHandler* card = _weaponHandler.Get())
                card->SetInfo(rewardID_, rewardNum_, EnumWeaponDisplayMode::Normal, eShowType::INFO);
        } else if (rewardType_ == 4) {
            if (!ManagerRune::Instance().GetItem(rewardID_)) return;
            if (RuneListHandler* rune = _runeHandler.Get())
                rune->SetRuneID(rewardID_, rewardNum_, EnumRuneDisplayMode::Normal, eShowType::INFO);
        } else {
            // The icon and the name come from the reward type alone; rewardID_ plays no part for
            // an item.
            PanelBase::SetUIIcon(_spItem.Get(), RewardTypeIcon, rewardType_);
            if (engine::UILabel* label = _lbItem.Get())
                label->SetText(fmt::format("{0} \n x {1}", GameData::GetRewardName(rewardType_, 0), rewardNum_));
        }
    } catch (const std::exception& failure) {
        Log::Warn("LoginBonusCardHandler: {0}", failure.what());
    }
}

void LoginBonusCardHandler::SetCardSprite(const char* name) {
    if (engine::UISprite* card = _spCard.Get()) {
        card->SetSprite(std::string(RewardItemHandler::CardAtlas) + "#" + name);
        card->GetGameObject().SetActive(true);
    }
}

void LoginBonusCardHandler::ShowContent() {
    try {
        // This must come first: SetCardSprite also switches _spCard on, and the weapon branch
        // below has to switch it off again.
        SetCardSprite("Card back2");
        if (rewardType_ == 3) {
            ShowPart(_runeHandler, false);
            ShowPart(_weaponHandler, true);
            // A weapon card brings its own face.
            ShowPart(_spCard, false);
        } else if (rewardType_ == 4) {
            ShowPart(_runeHandler, true);
            ShowPart(_weaponHandler, false);
        } else {
            // The weapon and rune parts are not touched here; Hide, which both card-back methods
            // call, is what clears them.
            ShowPart(_itemObj, true);
        }
    } catch (const std::exception& failure) {
        Log::Warn("LoginBonusCardHandler: {0}", failure.what());
    }
}

void LoginBonusCardHandler::Hide() {
    ShowPart(_runeHandler, false);
    ShowPart(_weaponHandler, false);
    ShowPart(_itemObj, false);
    ShowPart(_spCard, false);
}

void LoginBonusCardHandler::ShowCardBack() {
    // Hide also switches _spCard off, so the back sprite has to be set after it.
    Hide();
    SetCardSprite("Card back");
}

void LoginBonusCardHandler::ShowCardBackRune() {
    Hide();
    SetCardSprite("RuneCard0");
}

void LoginBonusCardHandler::HideCardBack() {
    ShowPart(_spCard, false);
}

// Changes the tint only, to white or to half brightness at 0.75 alpha; whether the card is visible
// stays as it was.
void LoginBonusCardHandler::SetCardbackState(bool enable) {
    if (engine::UISprite* card = _spCard.Get()) card->SetColor(enable ? engine::Color::White() : DimmedCard);
}

// Looks up the id held by the rune or weapon part, not rewardID_, so the result follows what was
// last put into that part. A missing part or record gives 0.
int LoginBonusCardHandler::Rarity() const {
    if (rewardType_ == 4) {
        const RuneListHandler* rune = _runeHandler.Get();
        const SingleRune* record = rune ? ManagerRune::Instance().GetItem(rune->RuneID()) : nullptr;
        return record ? record->Rarity() : 0;
    }
    const WeaponCardHandler* card = _weaponHandler.Get();
    const SingleWeapon* weapon = card ? ManagerWeapon::Instance().GetItem(card->GetWeaponID()) : nullptr;
    return weapon ? weapon->Rarity() : 0;
}

void LoginBonusCardHandler::SetChioce(bool isChoice, bool hideUnSelect) {
    ShowPart(_choice, isChoice);
    const bool weapon = rewardType_ == 3;
    const int rarity = Rarity();
    // With isChoice false and hideUnSelect true this branch clears all marks, because isChoice is
    // also what the chosen marks are shown with. With isChoice true alone, the marks of an
    // unchosen card keep their state.
    if (hideUnSelect || isChoice) {
        if (weapon) {
            if (engine::UISprite* frame = _choiceWeapon.Get()) frame->SetSprite(RaritySprite(rarity));
            ShowPart(_choiceWeapon, isChoice);
            ShowPart(_choiceOther, false);
        } else {
            ShowPart(_choiceWeapon, false);
            ShowPart(_choiceOther, isChoice);
        }
        if (hideUnSelect) {
            ShowPart(UnSelectWeapon, false);
            ShowPart(UnSelectOther, false);
        }
        return;
    }
    ShowPart(_choiceWeapon, false);
    ShowPart(_choiceOther, false);
    // For a weapon of rarity 4 the chosen frame uses "weapon_r4" and this mark "weapon_r3".
    if (weapon) {
        // The mark of an unchosen weapon is one rarity below the chosen frame's.
        if (engine::UISprite* mark = lbUnSelectWeapon.Get()) mark->SetSprite(RaritySprite(rarity - 1));
        ShowPart(UnSelectWeapon, true);
        ShowPart(UnSelectOther, false);
    } else {
        ShowPart(UnSelectWeapon, false);
        ShowPart(UnSelectOther, true);
    }
}

} // namespace game
