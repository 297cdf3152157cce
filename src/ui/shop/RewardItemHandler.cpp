/*
 * Fills, reveals and flips a reward card. SetInfo clears the card, stores the reward and passes it
 * to one Fill method by type, which sets the text and icon and decides whether a tap opens
 * details. ShowContent reveals the result later from the stored type and size, so a card can be
 * filled while hidden and then flipped. The flips and the fold share FlipCardInternal, whose
 * callback swaps the visible side when the card is edge-on; EndFlip then restores scale and
 * depths. A static list shared by the cards holds those in a rare reveal.
 */
#include "ui/shop/RewardItemHandler.h"

#include "ui/items/HeroBigHandler.h"
#include "core/Log.h"
#include "design/ChestDataPacket.h"
#include "design/DropDataPacket.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerSkill.h"
#include "player/equip/ManagerWeapon.h"
#include "ui/items/ShowSkillParam.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/EquipmentWidgets.h"
#include "panels/ListRowBases.h"
#include "panels/PanelBase.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "ui/shop/ShopParts.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace game {
namespace {

// Icon kinds of the icon table the card draws from.
constexpr int IconSkill = 3;
constexpr int IconHeroPicture = 12;
constexpr int IconRewardType = 14;
constexpr int IconGachaPack = 18;
constexpr int IconChest = 26;
constexpr int IconAmount = 29;

constexpr int SkillIconSize = 119;
const engine::Color Disabled{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color DisabledText{0.5f, 0.5f, 0.5f, 0.75f};

// Names from the design data mark their line breaks with "_".
std::string WithLineBreaks(std::string text) {
    // For example, "Gold_Chest" becomes "Gold" and "Chest" on two lines. The text is taken by
    // value, so the record's own name stays unchanged.
    std::replace(text.begin(), text.end(), '_', '\n');
    return text;
}

// Every reference part of a card, by name, for a clone to find its own.
template <class Card, class F>
void ForEachPart(Card& card, F&& f) {
    // The name is the key under which CloneOnto stores a part's path and ResolveClonedParts looks
    // it up. A new reference field must be added here too, or it stays empty in clones. Card is a
    // template parameter so that the same list serves a const source and a writable copy.
    f("m_cardBig", card.m_cardBig);
    f("m_cardBigBackSprite", card.m_cardBigBackSprite);
    f("m_cardBigContentBorderSprite", card.m_cardBigContentBorderSprite);
    f("m_cardSmall", card.m_cardSmall);
    f("m_heroBig", card.m_heroBig);
    f("m_heroSmall", card.m_heroSmall);
    f("m_weaponCardBig", card.m_weaponCardBig);
    f("m_weaponCardSmall", card.m_weaponCardSmall);
    f("m_runeList", card.m_runeList);
    f("m_runeXForm", card.m_runeXForm);
    f("m_runeXForm_big", card.m_runeXForm_big);
    f("m_runeXForm_small", card.m_runeXForm_small);
    f("m_itemSprite", card.m_itemSprite);
    f("m_itemName", card.m_itemName);
    f("m_itemCount", card.m_itemCount);
    f("m_itemXForm", card.m_itemXForm);
    f("m_itemXForm_big", card.m_itemXForm_big);
    f("m_itemXForm_small", card.m_itemXForm_small);
    f("m_itemSkillFrame", card.m_itemSkillFrame);
    f("m_onSelectFxBig", card.m_onSelectFxBig);
    f("m_onSelectFxSmall", card.m_onSelectFxSmall);
    f("m_onShowContentFxBig", card.m_onShowContentFxBig);
    f("m_onShowContentFxSmall", card.m_onShowContentFxSmall);
}

template <class>
struct RefTarget;
// Recovers the component type from a handle, so that ResolveClonedParts knows what to ask
// GetComponent for. The general template has no body, which makes use with anything but a Ref a
// compile error.
template <class T>
struct RefTarget<engine::Ref<T>> {
    using type = T;
};

template <class T>
const engine::Transform* TransformOf(const engine::Ref<T>& part) {
    const T* found = part.Get();
    if (!found) return nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) return &found->GetTransform();
    else return &found->GetTransform();
}

} // namespace

std::vector<engine::Ref<RewardItemHandler>>& RewardItemHandler::PerformingCards() {
    // Weak handles: a card destroyed during its show leaves only an empty one.
    static std::vector<engine::Ref<RewardItemHandler>> cards;
    return cards;
}

void RewardItemHandler::Awake() {
    ResolveClonedParts();
}

// Turns the paths recorded by CloneOnto into handles, once: the map is emptied at the end and
// later calls return at once. A path that leads nowhere leaves its part empty and is not tried
// again, so this must not run before the clone's children exist. Methods that may be the first use
// of a clone call it themselves.
void RewardItemHandler::ResolveClonedParts() {
    if (clonedParts_.empty()) return;
    engine::Transform& root = GetTransform();
    ForEachPart(*this, [this, &root](const char* name, auto& part) {
        using T = typename RefTarget<std::remove_cvref_t<decltype(part)>>::type;
        auto path = clonedParts_.find(name);
        if (path == clonedParts_.end()) return;
        // "." stands for the card's own object, which has no path below itself.
        engine::Transform* found = path->second == "." ? &root : root.Find(path->second);
        if (!found) return;
        if constexpr (std::is_same_v<T, engine::GameObject>) part = &found->GetGameObject();
        else part = found->GetGameObject().template GetComponent<T>();
    });
    clonedParts_.clear();
}

// Copies the stored reward and layout, and records where each part lies relative to the card
// instead of copying the handles, which would point into the source card. Flip state, muted
// colliders and the tap flag are not carried over.
engine::Component* RewardItemHandler::CloneOnto(engine::GameObject& object) const {
    auto* copy = object.AddComponent<RewardItemHandler>();
    copy->m_shortenName = m_shortenName;
    copy->rewardType_ = rewardType_;
    copy->rewardID_ = rewardID_;
    copy->rewardCount_ = rewardCount_;
    copy->rarity_ = rarity_;
    copy->size_ = size_;
    const engine::Transform& root = GetTransform();
    ForEachPart(*this, [&](const char* name, const auto& part) {
        const engine::Transform* at = TransformOf(part);
        if (!at) return;
        const std::optional<std::string> path = RelativePath(root, *at);
        // An empty path means the part sits on the card's root and is stored as ".". A part for
        // which no relative path exists is left out, so the copy's handle stays empty.
        if (path) copy->clonedParts_[name] = path->empty() ? "." : *path;
    });
    // The copy's children are cloned after its components: it finds its parts on first use.
    return copy;
}

// Common starting point of both SetInfo forms, ShowCardBack and the turn to the content. It leaves
// the item count and the content effects alone: the Fill methods decide the first and ShowContent
// sets the second both ways.
void RewardItemHandler::Hide() {
    ResolveClonedParts();
    ShowPart(m_itemSkillFrame, false);
    ShowPart(m_cardBig, false);
    ShowPart(m_cardSmall, false);
    ShowPart(m_cardBigBackSprite, false);
    ShowPart(m_cardBigContentBorderSprite, false);
    ShowPart(m_heroBig, false);
    ShowPart(m_heroSmall, false);
    ShowPart(m_weaponCardBig, false);
    ShowPart(m_weaponCardSmall, false);
    ShowPart(m_runeXForm, false);
    ShowPart(m_itemXForm, false);
    ShowPart(m_onSelectFxBig, false);
    ShowPart(m_onSelectFxSmall, false);
}

// With active false the parts are filled but their frames stay hidden, which is how the flips
// prepare a card before ShowContent reveals it. The result is false only for type 15 with an
// unknown pack; other missing records are logged and still give true. Even then the new reward is
// already stored and the old content hidden.
bool RewardItemHandler::SetInfo(int type, int id, int count, LayoutSize size, bool active) {
    Hide();
    // The fields are set before the switch because the Fill methods take the reward and size from
    // them, not from arguments.
    rewardType_ = type;
    rewardID_ = id;
    rewardCount_ = count;
    // Only weapons and runes set a rarity afterwards. The reset keeps an earlier weapon's value
    // from giving the next reward a rare reveal.
    rarity_ = -1;
    size_ = size;
    // The click handler of an earlier fill stays on the icon, so this flag is what stops taps when
    // the card is reused for a hero, weapon or rune.
    tapBound_ = false;
    if (size == LayoutSize::Big) {
        ShowPart(m_cardBig, active);
        ShowPart(m_cardBigContentBorderSprite, active);
    } else {
        ShowPart(m_cardSmall, active);
    }
    switch (type) {
    case 2: FillHero(false, active); break;
    case 11: FillHero(true, active); break;
    case 3: FillWeapon(active); break;
    case 4: FillRune(active); break;
    case 14: FillSkill(active); break;
    case 10:
    case 27: FillDrop(active); break;
    case 15: return FillPack(active);
    case 24: FillChest(active); break;
    default: FillOther(active); break;
    }
    return true;
}

// Shows a caller's icon and name without looking up a record. Rarity is reset, so flipping a card
// filled this way takes the plain path even when rarityScaleUp is asked for.
void RewardItemHandler::SetInfo(int IconType, int IconID, const std::string& ItemName, LayoutSize size, bool active) {
    Hide();
    rarity_ = -1;
    size_ = size;
    if (size == LayoutSize::Big) {
        ShowPart(m_cardBig, active);
        ShowPart(m_cardBigContentBorderSprite, active);
    } else {
        ShowPart(m_cardSmall, active);
    }
    ShowPart(m_itemXForm, active);
    if (engine::UILabel* name = m_itemName.Get()) name->SetText(WithLineBreaks(ItemName));
    ShowPart(m_itemCount, false);
    if (engine::UISprite* icon = m_itemSprite.Get()) {
        PanelBase::SetUIIcon(icon, IconType, IconID, true, true, 180, 134);
        icon->SetType(IconType == IconHeroPicture && size != LayoutSize::Big ? engine::SpriteType::Inner
                                                                             : engine::SpriteType::Simple);
    }
    // The stored reward stays: a fresh card keeps type 0, on which a tap does nothing.
    tapBound_ = true;
    InitEventListener();
    ApplyAnchorScale(m_itemXForm.Get(), m_itemXForm_big.Get(), m_itemXForm_small.Get());
}

void RewardItemHandler::ShowMissingRecord(const char* kind) {
    // A reward whose record the data lacks shows its frame and nothing that
    // could mislead: no name, no icon, no tap.
    Log::Warn("RewardItemHandler: no {0} record for reward type {1} id {2}", kind, rewardType_, rewardID_);
    if (engine::UILabel* name = m_itemName.Get()) name->SetText({});
    if (engine::UISprite* icon = m_itemSprite.Get()) PanelBase::SetUIIcon(icon, 0, 0);
    ShowPart(m_itemCount, false);
    tapBound_ = false;
}

// A reward of type 11 is resolved to its hero and skin index first, because the big card needs
// both. Without a skin record the item part stands in, emptied by ShowMissingRecord, and no hero
// part is shown.
void RewardItemHandler::FillHero(bool skin, bool active) {
    ShowPart(m_itemCount, false);
    int heroID = rewardID_, skinIndex = 0;
    if (skin) {
        const SingleSkin* record = ManagerHero::Instance().GetSkin(rewardID_);
        if (!record) {
            ShowPart(m_itemXForm, active);
            ShowMissingRecord("skin");
            return;
        }
        heroID = record->heroID();
        skinIndex = record->IndexInHero();
    }
    if (size_ == LayoutSize::Big) {
        ShowPart(m_heroBig, active);
        if (HeroBigHandler* card = m_heroBig.Get()) card->SetHero(heroID, skinIndex);
    } else {
        ShowPart(m_heroSmall, active);
        // The small portrait is chosen by the reward's own type and ID, so the resolved hero and
        // index are not needed here.
        if (engine::UISprite* portrait = m_heroSmall.Get()) PanelBase::SetRewardIcon(portrait, rewardType_, rewardID_);
    }
}

void RewardItemHandler::FillWeapon(bool active) {
    ShowPart(m_itemCount, false);
    // A card made with the small weapon widget only (the shop's bundle rows)
    // shows that one in either size.
    if (size_ == LayoutSize::Big && (m_weaponCardBig || !m_weaponCardSmall)) {
        // The weapon widget takes the place of the general frame that SetInfo has just switched
        // on, so the frame goes off again.
        ShowPart(m_cardBig, false);
        ShowPart(m_weaponCardBig, active);
        if (WeaponCardHandler* card = m_weaponCardBig.Get())
            card->SetInfo(rewardID_, rewardCount_, EnumWeaponDisplayMode::Normal, eShowType::INFO);
    } else {
        ShowPart(m_cardSmall, false);
        ShowPart(m_weaponCardSmall, active);
        if (WeaponSmallHandler* icon = m_weaponCardSmall.Get()) {
            icon->SetInfo(rewardID_, true);
            icon->InitPressEvent();
        }
    }
    // The rarity is kept for FlipCardInternal. An unknown weapon leaves it at -1, which rules out
    // the rare reveal.
    if (const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(rewardID_)) rarity_ = weapon->Rarity();
}

void RewardItemHandler::FillRune(bool active) {
    ShowPart(m_runeXForm, active);
    ShowPart(m_itemCount, false);
    if (RuneListHandler* rune = m_runeList.Get())
        rune->SetRuneID(rewardID_, rewardCount_, EnumRuneDisplayMode::Normal, eShowType::INFO);
    if (const SingleRune* rune = ManagerRune::Instance().GetItem(rewardID_)) rarity_ = rune->Rarity();
    ApplyAnchorScale(m_runeXForm.Get(), m_runeXForm_big.Get(), m_runeXForm_small.Get());
}

// Prepares the item part that skills, drops, packs, chests and plain rewards share. The name is
// 200 wide on a big card whatever the caller passes; smallWidth applies to both small sizes, for
// example 360 for a skill and 190 for a chest.
void RewardItemHandler::ShowItemAnchor(bool active, int smallWidth) {
    ShowPart(m_itemXForm, active);
    if (engine::UILabel* name = m_itemName.Get()) name->SetWidth(size_ == LayoutSize::Big ? 200 : smallWidth);
    ApplyAnchorScale(m_itemXForm.Get(), m_itemXForm_big.Get(), m_itemXForm_small.Get());
}

void RewardItemHandler::FillSkill(bool active) {
    ShowPart(m_itemSkillFrame, true);
    if (engine::UISprite* icon = m_itemSprite.Get()) icon->SetDimensions(SkillIconSize, SkillIconSize);
    ShowItemAnchor(active, 360);
    SingleSkill* skill = ManagerSkill::Instance().GetItem(rewardID_);
    if (!skill) {
        ShowMissingRecord("skill");
        return;
    }
    // SmallNoName clears the label rather than leaving it, since the card may still carry the name
    // of an earlier reward.
    if (engine::UILabel* name = m_itemName.Get())
        name->SetText(size_ == LayoutSize::SmallNoName ? std::string() : WithLineBreaks(skill->SkillName()));
    ShowPart(m_itemCount, false);
    if (engine::UISprite* icon = m_itemSprite.Get()) {
        PanelBase::SetUIIcon(icon, IconSkill, rewardID_);
        icon->SetType(engine::SpriteType::Simple);
    }
    tapBound_ = true;
    InitEventListener();
}

// Types 10 and 27 read the same drop table. They differ only in the fallback picture, which is
// chosen by the stored reward type when the record has no icon type.
void RewardItemHandler::FillDrop(bool active) {
    ShowItemAnchor(active, 280);
    const DropGameData* drop = GameData::Instance().GetDropData(rewardID_);
    if (!drop) {
        ShowMissingRecord("drop");
        return;
    }
    if (engine::UILabel* name = m_itemName.Get()) name->SetText(WithLineBreaks(std::string(drop->name)));
    ShowPart(m_itemCount, false);
    if (engine::UISprite* icon = m_itemSprite.Get()) {
        if (drop->icontype != 0) PanelBase::SetUIIcon(icon, drop->icontype, drop->iconid, true);
        else PanelBase::SetUIIcon(icon, IconRewardType, rewardType_);
        // Only a hero picture on a small card is drawn as Inner. The type is written in every
        // case, so a reused icon does not keep the mode of its last picture.
        icon->SetType(size_ != LayoutSize::Big && drop->icontype == IconHeroPicture ? engine::SpriteType::Inner
                                                                                    : engine::SpriteType::Simple);
    }
    tapBound_ = true;
    InitEventListener();
}

bool RewardItemHandler::FillPack(bool active) {
    const auto pack = ManagerGashapon::Instance().GetItem(rewardID_);
    // An unknown pack is reported to the caller through SetInfo's result instead of
    // ShowMissingRecord. Nothing of the item part has been touched at this point, and tapBound_ is
    // still false.
    if (!pack) return false;
    ShowItemAnchor(active, 280);
    if (engine::UILabel* name = m_itemName.Get()) name->SetText(WithLineBreaks(pack->szName));
    if (engine::UILabel* label = m_itemCount.Get()) {
        label->SetText(fmt::format("x{0}", rewardCount_));
        // A single pack needs no number: a count of 1 hides the label, a count of 3 shows "x3".
        label->GetGameObject().SetActive(rewardCount_ > 1);
    }
    if (engine::UISprite* icon = m_itemSprite.Get()) {
        if (pack->nIcon != 0) PanelBase::SetUIIcon(icon, IconGachaPack, pack->nIcon, true);
        else PanelBase::SetUIIcon(icon, IconRewardType, 15, true);
        icon->SetType(engine::SpriteType::Simple);
    }
    tapBound_ = true;
    InitEventListener();
    return true;
}

void RewardItemHandler::FillChest(bool active) {
    ShowItemAnchor(active, 190);
    const ChestGameData* chest = GameData::Instance().GetChestData(rewardID_);
    if (!chest) {
        ShowMissingRecord("chest");
        return;
    }
    if (engine::UILabel* name = m_itemName.Get()) name->SetText(std::string(chest->Name));
    ShowPart(m_itemCount, false);
    if (engine::UISprite* icon = m_itemSprite.Get()) {
        // The picture must be set before the scale is chosen, because the test below reads the
        // name of the sprite now on the icon.
        PanelBase::SetUIIcon(icon, IconChest, chest->ShapeClose);
        icon->SetType(engine::SpriteType::Simple);
        // The treasure chests' pictures are drawn smaller in the atlas.
        const bool treasure = icon->SpriteName().find("treasure") != std::string::npos;
        const float scale = treasure ? 1.3f : 1.0f;
        // The scale is written for ordinary chests too, so that one shown after a treasure chest
        // goes back from 1.3 to 1.
        icon->GetTransform().SetLocalScale({scale, scale, scale});
    }
    tapBound_ = true;
    InitEventListener();
}

// Handles the types without a Fill method of their own. A count of 1500 reads as name and number
// on two lines on a big card, and as "name x 1500" on a small one. A negative count gives the name
// alone. With m_shortenName, types 5 to 8 show only the number and others only the name.
void RewardItemHandler::FillOther(bool active) {
    ShowItemAnchor(active, 190);
    const std::string rewardName = GameData::GetRewardName(rewardType_, 0);
    std::string text;
    if (rewardCount_ < 0) text = rewardName;
    else if (m_shortenName) text = rewardType_ >= 5 && rewardType_ <= 8 ? std::to_string(rewardCount_) : rewardName;
    else if (size_ == LayoutSize::Big) text = fmt::format("{0}\n{1}", rewardName, rewardCount_);
    else text = fmt::format("{0} x {1}", rewardName, rewardCount_);
    if (engine::UILabel* name = m_itemName.Get()) name->SetText(WithLineBreaks(text));
    ShowPart(m_itemCount, false);
    if (engine::UISprite* icon = m_itemSprite.Get()) {
        // Types 5, 6 and 7 have pictures that grow with the amount, so the count selects the icon.
        // Other types have one picture each, selected by the type.
        switch (rewardType_) {
        case 5: PanelBase::SetUIIcon(icon, IconAmount, GetCraftingNumSprite(rewardCount_), true); break;
        case 6: PanelBase::SetUIIcon(icon, IconAmount, GetUpgradeStoneNumSprite(rewardCount_), true); break;
        case 7: PanelBase::SetUIIcon(icon, IconAmount, GetMoneyNumSprite(rewardCount_), true); break;
        default: PanelBase::SetUIIcon(icon, IconRewardType, rewardType_, true); break;
        }
        icon->SetType(engine::SpriteType::Simple);
    }
    tapBound_ = true;
    InitEventListener();
}

// The big and small objects serve only as samples of the wanted scale; SmallNoName uses the small
// one. If the anchor or the sample is missing, the scale stays as it is.
void RewardItemHandler::ApplyAnchorScale(engine::GameObject* anchor, engine::GameObject* big,
                                         engine::GameObject* small) const {
    engine::GameObject* reference = size_ == LayoutSize::Big ? big : small;
    if (anchor && reference) anchor->GetTransform().SetLocalScale(reference->GetTransform().LocalScale());
}

void RewardItemHandler::InitEventListener() {
    engine::UISprite* icon = m_itemSprite.Get();
    if (!icon) return;
    // The handler sits on the icon and may be called when the card is gone, so it holds a weak
    // handle and checks it. Assigning onClick replaces the handler of an earlier fill, so
    // refilling a card does not make one tap count twice.
    engine::Ref<RewardItemHandler> self(this);
    QxEventListener::Get(*icon)->onClick = [self](engine::GameObject& tapped) {
        if (RewardItemHandler* card = self.Get()) card->OnBtnShowReward(tapped);
    };
}

// Switches parts on by the stored type and size and fills nothing, so SetInfo must have run
// before. It does not hide the back or other content either; TurnToContent calls Hide first for
// that reason.
void RewardItemHandler::ShowContent(bool showContentEffect) {
    ResolveClonedParts();
    const bool big = size_ == LayoutSize::Big, small = size_ == LayoutSize::Small;
    if (big) {
        ShowPart(m_cardBig, true);
        ShowPart(m_cardBigContentBorderSprite, true);
    } else {
        ShowPart(m_cardSmall, true);
    }
    switch (rewardType_) {
    case 2:
    case 11:
        ShowPart(m_heroBig, big);
        ShowPart(m_heroSmall, small);
        break;
    case 3:
        // Weapon widgets replace the general frame, so the frame switched on above goes off again,
        // as in FillWeapon.
        ShowPart(m_cardBig, false);
        ShowPart(m_cardSmall, false);
        ShowPart(m_weaponCardBig, big);
        ShowPart(m_weaponCardSmall, small);
        break;
    case 4: ShowPart(m_runeXForm, true); break;
    default: ShowPart(m_itemXForm, true); break;
    }
    // Both effects are written in either direction, because Hide does not reset them and one from
    // an earlier reveal would stay on.
    ShowPart(m_onShowContentFxBig, big && showContentEffect);
    ShowPart(m_onShowContentFxSmall, small && showContentEffect);
}

// The back exists in the big layout only, so m_cardBig is shown whatever size is stored. Content
// is only hidden, not cleared, and ShowContent can bring it back.
void RewardItemHandler::ShowCardBack(CardBackSprite spriteType) {
    Hide();
    ShowPart(m_cardBig, true);
    if (engine::UISprite* back = m_cardBigBackSprite.Get()) {
        const char* name = spriteType == CardBackSprite::Rune ? "RuneCard0" : "Card back";
        // The sprite is changed only when another back is on the card, which spares setting the
        // same one again.
        if (back->SpriteName() != name) back->SetSprite(std::string(CardAtlas) + "#" + name);
        back->GetGameObject().SetActive(true);
    }
    ShowPart(m_cardBigContentBorderSprite, false);
}

// The two effects follow the stored size, so this belongs after SetInfo. A SmallNoName card
// matches neither and shows no selection.
void RewardItemHandler::SetSelection(bool selected) {
    ShowPart(m_onSelectFxBig, size_ == LayoutSize::Big && selected);
    ShowPart(m_onSelectFxSmall, size_ == LayoutSize::Small && selected);
}

// Tints only the item icon and its name, half grey when disabled, with the name also slightly
// transparent. The tint is not reset by SetInfo, so it lasts until the next call.
void RewardItemHandler::SetItemEnable(bool enable) {
    if (engine::UISprite* icon = m_itemSprite.Get()) icon->SetColor(enable ? engine::Color::White() : Disabled);
    if (engine::UILabel* name = m_itemName.Get()) name->SetColor(enable ? engine::Color::White() : DisabledText);
}

void RewardItemHandler::SetCardEnabledState(bool enabledState) {
    const engine::Color color = enabledState ? engine::Color::White() : DisabledText;
    if (engine::UISprite* back = m_cardBigBackSprite.Get()) back->SetColor(color);
    if (engine::UISprite* border = m_cardBigContentBorderSprite.Get()) border->SetColor(color);
}

// Mutes or restores input on the hero, weapon and rune parts. The item icon is not passed to mute;
// its taps are governed by tapBound_. Inactive children are included, so parts hidden at the time
// are muted as well.
void RewardItemHandler::SetEventListener(bool enabled) {
    ResolveClonedParts();
    // A repeated call must stop here: a second mute would clear the list of switched-off
    // colliders, and nothing could switch them back on.
    if (enabled == listening_) return;
    listening_ = enabled;
    if (!enabled) {
        // Only the colliders the parts had are switched, so that switching
        // back on gives no part a collider it never had.
        mutedColliders_.clear();
        auto mute = [this](engine::Component* part) {
            if (!part) return;
            for (engine::UIWidget* widget : part->GetGameObject().GetComponentsInChildren<engine::UIWidget>(true)) {
                if (!widget->HasCollider()) continue;
                widget->SetCollider(false);
                mutedColliders_.emplace_back(widget);
            }
        };
        mute(m_heroBig.Get());
        mute(m_heroSmall.Get());
        mute(m_weaponCardBig.Get());
        mute(m_weaponCardSmall.Get());
        mute(m_runeList.Get());
        return;
    }
    for (const auto& widget : mutedColliders_)
        if (engine::UIWidget* found = widget.Get()) found->SetCollider(true);
    mutedColliders_.clear();
}

// Builds the step that FlipCardInternal runs when the card is edge-on. Hide comes first so that
// the back disappears, then the content, then the selection effect, which Hide would otherwise
// switch off. The weak handle makes the step do nothing once the card is destroyed.
std::function<void()> RewardItemHandler::TurnToContent(bool selected, bool showContentEffect) {
    engine::Ref<RewardItemHandler> self(this);
    return [self, selected, showContentEffect] {
        if (RewardItemHandler* card = self.Get()) {
            card->Hide();
            card->ShowContent(showContentEffect);
            card->SetSelection(selected);
        }
    };
}

void RewardItemHandler::FlipCard(bool selected, float delay, bool bounce, bool showContentEffect, bool rarityScaleUp) {
    FlipCardInternal(delay, bounce, rarityScaleUp, TurnToContent(selected, showContentEffect));
}

void RewardItemHandler::FlipCardSetInfo(int type, int id, int count, bool selected, float delay, bool bounce,
                                        bool showContentEffect, CardBackSprite spriteType) {
    // The new reward is filled with active false, so its content stays out of sight behind the
    // back until the turn. A reward set this way is always big and gets no rare reveal, since
    // rarityScaleUp is passed as false.
    SetInfo(type, id, count, LayoutSize::Big, false);
    ShowCardBack(spriteType);
    FlipCardInternal(delay, bounce, false, TurnToContent(selected, showContentEffect));
}

void RewardItemHandler::FlipCardChangeInfo(int type, int id, int count, bool selected, float delay, bool bounce,
                                           bool showContentEffect, CardBackSprite) {
    SetInfo(type, id, count, LayoutSize::Big, false);
    FlipCardInternal(delay, bounce, false, TurnToContent(selected, showContentEffect));
}

void RewardItemHandler::FoldCard(float delay, CardBackSprite spriteType) {
    engine::Ref<RewardItemHandler> self(this);
    // The same motion as a flip, but the step in the middle shows the back instead of the content.
    // The stored reward stays, so a later FlipCard can open the card again.
    FlipCardInternal(delay, false, false, [self, spriteType] {
        if (RewardItemHandler* card = self.Get()) card->ShowCardBack(spriteType);
    });
}

// Runs the whole motion as one sequence. After the delay, 0.3 s turn the card edge-on, onOpened
// swaps the side, and two steps of 0.05 s open it, 0.4 s in all. A bounce adds 0.1 s. A rare
// reveal adds 1.6 s: 0.3 out, 1.0 held, 0.3 back. EndFlip closes each path.
void RewardItemHandler::FlipCardInternal(float delay, bool bounce, bool rarityScaleUp, std::function<void()> onOpened) {
    ResolveClonedParts();
    // Needs both the caller's wish and a rarity of 3 or more. Rewards other than weapons and runes
    // have -1 and do not qualify.
    const bool perform = rarityScaleUp && rarity_ > 2;
    engine::Ref<RewardItemHandler> self(this);
    if (perform) PerformingCards().push_back(self);
    // Set before the delay starts and cleared in EndFlip, so the flag also covers the time in
    // which the card is still waiting.
    opening = true;

    // A flip that starts while another runs takes over from it: the depths
    // the last one raised go back first.
    for (const auto& widget : raisedWidgets_)
        if (engine::UIWidget* found = widget.Get()) found->SetDepth(found->Depth() - FlipDepthRaise);
    raisedWidgets_.clear();
    engine::Transform& card = GetTransform();
    // Works because each sequence below is given this transform as its target. Without it two
    // sequences would write the same scale and position.
    engine::TweenManager::Default().KillTarget(&card);
    for (engine::UIWidget* widget : GetGameObject().GetComponentsInChildren<engine::UIWidget>(true)) {
        widget->SetDepth(widget->Depth() + FlipDepthRaise);
        // Each raised widget is remembered, since the children may change during the flip and only
        // those raised here may be lowered again.
        raisedWidgets_.emplace_back(widget);
    }
    // Later steps are computed from the resting scale and position read here, so they must be
    // taken before any tween moves the card.
    const glm::vec3 S = card.LocalScale();
    const glm::vec3 P = card.LocalPosition();

    auto sequence = engine::TweenManager::Default().NewSequence();
    sequence->SetTarget(&card);
    // The tweens write to the card's transform, so the guard ties the sequence to the life of the
    // card.
    sequence->SetGuard([self] { return self.IsAlive(); });
    if (delay > 0.0f) sequence->AppendInterval(delay);
    sequence->AppendCallback([] { PanelBase::PlayAudio(FlipSound); });
    // A quarter turn leaves the card edge-on, so the change of content in the next callback cannot
    // be seen.
    sequence->Append(engine::ObjectTweens::Rotate(card, {0.0f, -90.0f, 0.0f}, 0.3f));
    sequence->Join(engine::ObjectTweens::Scale(card, {S.x * 1.2f, S.y * 1.2f, S.z}, 0.3f));
    sequence->AppendCallback([self, S, onOpened = std::move(onOpened)] {
        RewardItemHandler* turned = self.Get();
        if (!turned) return;
        // The second half is no rotation: the card faces front again with no width and widens by
        // scale. With a resting scale of 1 the width goes from 0 to 1.1 and then 1, while the
        // height goes from 1.2 to 1.1 and 1.
        turned->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        turned->GetTransform().SetLocalScale({0.0f, S.y * 1.2f, 1.0f});
        if (onOpened) onOpened();
    });
    auto linear = [](engine::TweenHandle tween) {
        tween->SetEase(engine::Ease::Linear);
        return tween;
    };
    sequence->Append(linear(engine::ObjectTweens::Scale(card, {S.x * 1.1f, S.y * 1.1f, S.z}, 0.05f)));
    sequence->Append(linear(engine::ObjectTweens::Scale(card, {S.x, S.y, S.z}, 0.05f)));
    if (bounce) {
        auto up = engine::ObjectTweens::Scale(card, S * 1.1f, 0.05f);
        up->SetEase(engine::Ease::InOutCubic);
        auto down = engine::ObjectTweens::Scale(card, S, 0.05f);
        down->SetEase(engine::Ease::InCubic);
        sequence->Append(up);
        sequence->Append(down);
    }
    if (perform) {
        const int rarity = rarity_;
        sequence->AppendCallback([self, rarity] {
            RewardItemHandler* shown = self.Get();
            if (!shown) return;
            const char* name = rarity == 3 ? "gui/uifx/fx_itempack_raritybg_03" : "gui/uifx/fx_itempack_raritybg_04";
            // The effect is placed under the card's parent, so it does not take part in the card's
            // own growing and moving.
            if (engine::GameObject* fx = engine::TemplateLibrary::Shared().Instantiate(
                    name, shown->GetTransform().Parent())) {
                // The delay outlasts the 1.6 s of growing, holding and returning that follow by
                // 0.1 s.
                engine::Object::Destroy(fx, 1.7);
            } else {
                Log::Warn("RewardItemHandler: no effect template {0}", name);
            }
        });
        // Rarity 3 grows to 1.8 times the resting scale, higher ones to 2.
        const float grow = rarity_ == 3 ? 1.8f : 2.0f;
        auto out = [](engine::TweenHandle tween) {
            tween->SetEase(engine::Ease::OutCubic);
            return tween;
        };
        // The local origin is that of the parent, so the card moves to its parent's centre point
        // and later back to P.
        sequence->Append(out(engine::ObjectTweens::LocalMove(card, {0.0f, 0.0f, 0.0f}, 0.3f)));
        sequence->Join(out(engine::ObjectTweens::Scale(card, S * grow, 0.3f)));
        sequence->AppendInterval(1.0f);
        sequence->Append(out(engine::ObjectTweens::LocalMove(card, P, 0.3f)));
        sequence->Join(out(engine::ObjectTweens::Scale(card, S, 0.3f)));
    }
    sequence->AppendCallback([self, S] {
        if (RewardItemHandler* done = self.Get()) done->EndFlip(S);
    });
}

// Last step of each sequence. It sets the resting scale exactly, lowers the widgets by the amount
// they were raised and only then clears opening.
void RewardItemHandler::EndFlip(const glm::vec3& scale) {
    GetTransform().SetLocalScale(scale);
    for (const auto& widget : raisedWidgets_)
        if (engine::UIWidget* found = widget.Get()) found->SetDepth(found->Depth() - FlipDepthRaise);
    raisedWidgets_.clear();
    auto& cards = PerformingCards();
    // Removes each entry of this card, so one that was entered twice by a restarted rare flip does
    // not stay in the list.
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [this](const engine::Ref<RewardItemHandler>& card) { return card.Get() == this; }),
                cards.end());
    opening = false;
}

// A card destroyed during its reveal does not reach EndFlip, so its empty handle is dropped here.
// Otherwise the answer would stay true with no card left to show.
bool RewardItemHandler::IsPeformingCard() {
    auto& cards = PerformingCards();
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [](const engine::Ref<RewardItemHandler>& card) { return !card.IsAlive(); }),
                cards.end());
    return !cards.empty();
}

// Each lower bound belongs to the higher picture: 999 gives 101, 1000 gives 102 and 5000 gives
// 103. Negative counts fall into the lowest step.
int RewardItemHandler::GetMoneyNumSprite(int RewardNum) {
    if (RewardNum < 1000) return 101;
    return RewardNum < 5000 ? 102 : 103;
}

// Steps at 100 and 500: 99 gives 201, 100 gives 202 and 500 gives 203.
int RewardItemHandler::GetCraftingNumSprite(int RewardNum) {
    if (RewardNum < 100) return 201;
    return RewardNum < 500 ? 202 : 203;
}

int RewardItemHandler::GetUpgradeStoneNumSprite(int RewardNum) {
    if (RewardNum < 100) return 301;
    return RewardNum < 500 ? 302 : 303;
}

// Tells whether the record behind a reward exists, without touching a card. Types without a case
// here return true unchecked, whatever the ID.
bool RewardItemHandler::CheckRewardInfo(int type, int id) {
    switch (type) {
    case 2: return ManagerHero::Instance().GetItem(id) != nullptr;
    case 3: return ManagerWeapon::Instance().GetItem(id) != nullptr;
    case 4: return ManagerRune::Instance().GetItem(id) != nullptr;
    case 10: return GameData::Instance().GetDropData(id) != nullptr;
    case 11: return ManagerHero::Instance().GetSkin(id) != nullptr;
    case 14: return ManagerSkill::Instance().GetItem(id) != nullptr;
    case 15: return ManagerGashapon::Instance().GetItem(id) != nullptr;
    case 24: return GameData::Instance().GetChestData(id) != nullptr;
    default: return true;
    }
}

void RewardItemHandler::PlaySound() {
    PanelBase::PlayAudio(FlipSound);
}

void RewardItemHandler::OnBtnShowReward(engine::GameObject&) {
    // The type test covers a card that was given only an icon and a name, whose stored type is
    // still 0.
    if (!tapBound_ || rewardType_ < 1 || !PanelManager::IsTouched()) return;
    PanelManager* panels = PanelManager::Instance();
    if (rewardType_ == 14 && !panels->PanelIsActive("Panel_SkillInfo")) {
        SingleSkill* skill = ManagerSkill::Instance().GetItem(rewardID_);
        // Without a record there is no title to show, so the tap ends here and does not go on to
        // the general reward panel.
        if (!skill) return;
        ShowSkillParam param;
        param.title = skill->SkillName();
        param.content = GameData::Instance().GetSkillFormatDes(rewardID_, nullptr);
        param.ID = rewardID_;
        param.showType = SkillShowMode::Equip;
        panels->SetPanelActive("Panel_SkillInfo", true, param);
        return;
    }
    // A panel that is already open is left as it is, so a further tap does not replace the reward
    // it shows.
    if (panels->PanelIsActive(ShowRewardParam::PanelName)) return;
    ShowRewardParam param;
    param.rewardType = rewardType_;
    param.rewardID = rewardID_;
    param.rewardCount = rewardCount_;
    panels->SetPanelActive(ShowRewardParam::PanelName, true, param);
}

} // namespace game
