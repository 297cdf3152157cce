/*
 * Shows one reward on a card by its type, ID and count. SetInfo picks the content part for the
 * type, fills it from the hero, skill or drop data where a lookup is needed, and ends in
 * ShowCardFront. ShowOnly keeps the parts exclusive, so a card can be filled again for another
 * type without the old content staying visible. ShowCardBack uses the same method with null to
 * clear the content.
 */
#include "ui/shop/RewardHandler.h"

#include "ui/items/HeroBigHandler.h"
#include "core/Log.h"
#include "design/DropDataPacket.h"
#include "design/GameData.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerSkill.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/EquipmentWidgets.h"
#include "panels/PanelBase.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "ui/shop/ShopParts.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int IconSkill = 3;
constexpr int IconRewardType = 14;

template <class T>
const engine::GameObject* ObjectOf(const engine::Ref<T>& part) {
    if constexpr (std::is_same_v<T, engine::GameObject>) return part.Get();
    else return part.Get() ? &part.Get()->GetGameObject() : nullptr;
}

void SetName(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* found = label.Get()) found->SetText(text);
}

} // namespace

void RewardHandler::ShowCardBack() {
    ShowPart(cardBack, true);
    ShowPart(cardFront, false);
    ShowPart(cardFx, false);
    ShowOnly(nullptr);
}

void RewardHandler::ShowCardFx() {
    ShowPart(cardFx, true);
    if (engine::TweenComponent* glow = cardFxTween.Get()) {
        glow->ResetToBeginning();
        glow->PlayForward();
    }
}

void RewardHandler::ShowCardFront(int rewardType) {
    ShowPart(cardBack, false);
    // A weapon leaves cardFront as it was, since its own widget draws the front; other types
    // switch it on.
    if (rewardType != 3) ShowPart(cardFront, true);
}

void RewardHandler::ShowOnly(const engine::GameObject* part) {
    // Parts are matched by object identity. The test of part itself keeps an empty handle, whose
    // object is also null, from counting as a match when null is passed to hide everything.
    auto show = [part](const auto& ref) { ShowPart(ref, part && ObjectOf(ref) == part); };
    show(OtherReward);
    show(heroBig);
    show(weaponBig);
    show(weaponSmall);
    show(runeList);
}

void RewardHandler::SetInfo(int type, int id, int count) {
    switch (type) {
    case 2:
    case 11: {
        // A skin is shown on its hero, as the reveal shows it.
        int heroID = id, skinIndex = 0;
        // For type 11 the ID names a skin, not a hero, so it is turned into the owning hero and
        // the skin's index there. Type 2 uses the ID directly with index 0.
        if (type == 11) {
            const SingleSkin* skin = ManagerHero::Instance().GetSkin(id);
            if (!skin) {
                Log::Warn("RewardHandler: no skin record {0}", id);
                ShowOnly(nullptr);
                // This leaves the switch only: ShowCardFront below still runs, so the card turns
                // to a front without content.
                break;
            }
            heroID = skin->heroID();
            skinIndex = skin->IndexInHero();
        }
        ShowOnly(ObjectOf(heroBig));
        if (HeroBigHandler* hero = heroBig.Get()) {
            hero->isLock(false);
            hero->SetHero(heroID, skinIndex);
        }
        break;
    }
    case 3:
        // The big weapon card is preferred. A card made without one falls back to the small icon,
        // which takes no count.
        if (WeaponCardHandler* card = weaponBig.Get()) {
            ShowOnly(ObjectOf(weaponBig));
            card->SetInfo(id, count, EnumWeaponDisplayMode::Normal, eShowType::EQUIP);
        } else {
            ShowOnly(ObjectOf(weaponSmall));
            if (WeaponSmallHandler* icon = weaponSmall.Get()) icon->SetInfo(id, true);
        }
        break;
    case 4:
        ShowOnly(ObjectOf(runeList));
        if (RuneListHandler* rune = runeList.Get())
            rune->SetRuneID(id, count, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
        break;
    case 14:
        ShowOnly(OtherReward.Get());
        if (SingleSkill* skill = ManagerSkill::Instance().GetItem(id)) SetName(Label_name, skill->SkillName());
        else Log::Warn("RewardHandler: no skill record {0}", id);
        PanelBase::SetUIIcon(Sprite_RewardPic.Get(), IconSkill, id);
        break;
    case 10:
        ShowOnly(OtherReward.Get());
        if (const DropGameData* drop = GameData::Instance().GetDropData(id)) {
            SetName(Label_name, std::string(drop->name));
            // Icon type 0 means the drop has no picture of its own, so the general picture for the
            // reward type is used.
            if (drop->icontype != 0) PanelBase::SetUIIcon(Sprite_RewardPic.Get(), drop->icontype, drop->iconid);
            else PanelBase::SetUIIcon(Sprite_RewardPic.Get(), IconRewardType, type);
        } else {
            Log::Warn("RewardHandler: no drop record {0}", id);
        }
        break;
    default:
        ShowOnly(OtherReward.Get());
        SetName(Label_name, fmt::format("{0} x {1}", GameData::GetRewardName(type, id), count));
        PanelBase::SetUIIcon(Sprite_RewardPic.Get(), IconRewardType, type);
        break;
    }
    ShowCardFront(type);
}

} // namespace game
