/*
 * Fills and drives one weapon card: picture, frame, ribbon, texts, count badge, effects and click.
 * SetInfo stores the id, mode and rarity, fills the widgets from the ManagerWeapon record and
 * passes the count to SetWeaponCount, which relies on that stored rarity and mode. SetWeaponCount
 * can then be called alone when only the number changes. OnClick opens the detail screen from the
 * stored values. Widgets with an empty reference are skipped, and an id without a record counts as
 * rarity 0.
 */
#include "ui/items/WeaponCardHandler.h"

#include "design/GameData.h"
#include "design/IconDefineDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/ManagerWeapon.h"
#include "panels/PanelBase.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UIDragDropItems.h"
#include "ui/items/ShowWeaponPram.h"

#include <cstdlib>

namespace game {

// One table for all cards, so cards of the same rarity can share a back effect resource.
ItemEffects::SharedTable WeaponCardHandler::backEffects_;

namespace {
template <class T>
void Activate(const engine::Ref<T>& part, bool active) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(active);
}
void Text(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* found = label.Get()) found->SetText(text);
}
} // namespace

void WeaponCardHandler::SetInfo(int id, int count, EnumWeaponDisplayMode mode, eShowType type) {
    // Reset on each fill, so a caller that shows a temporary count has to set the flag after
    // SetInfo.
    IsTmpWeaponCount = false;
    _weaponID = id;
    _showType = type;
    _mode = mode;
    const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(id);
    _rarity = weapon ? weapon->Rarity() : 0;
    if (engine::UISprite* shadow = Sprite_WeaponShadow.Get())
        shadow->SetSprite(std::string(Atlas) + "weapon_r" + std::to_string(_rarity - 1));
    const bool normal = mode == EnumWeaponDisplayMode::Normal;
    const int shape = weapon ? weapon->Shape() : 0;
    // A negative icon number asks for the variant used outside Normal mode: shape 7 becomes -7,
    // and the frame below treats the rarity the same way.
    if (engine::UISprite* picture = Sprite_WeaponPic.Get())
        PanelBase::SetUIIcon(picture, IconDefineGameData::ICON_DEF_WEAPON, normal ? shape : -shape);
    if (engine::UISprite* frame = Sprite_background.Get())
        PanelBase::SetUIIcon(frame, IconDefineGameData::ICON_DEF_WEAPON_FRAME, normal ? _rarity : -_rarity);
    // In Normal mode this white is provisional, because SetWeaponCount further down recolours the
    // card by its count. The Enabled and Disabled tints stay.
    SetColor(normal ? engine::Color::White()
                    : (mode == EnumWeaponDisplayMode::Enabled ? EnabledTint : DisabledTint));
    if (engine::UISprite* ribbon = Sprite_ribbon.Get()) {
        const int prefix = weapon ? weapon->PrefixID() : 0;
        if (prefix >= 1) ribbon->SetSprite(ItemEffects::TwoDigits(std::string(Atlas) + "weribbon", prefix));
        // Without a prefix the ribbon is only disabled and keeps its former sprite.
        ribbon->SetEnabled(prefix >= 1);
    }
    if (weapon) {
        Text(Label_affix, weapon->Prefix());
        Text(Label_money, std::to_string(weapon->Price()));
        // A consumable has its description in the ability label and leaves the other text labels
        // empty. Other weapons use both: description in Label_text01, ability text in
        // Label_attr00.
        if (weapon->IsConsumable()) {
            Text(Label_text01, "");
            Text(Label_attr00, weapon->Description());
            Text(Label_attr01, "");
            Text(Label_attr02, "");
        } else {
            Text(Label_text01, weapon->Description());
            Text(Label_attr00, weapon->AbilityText());
            Activate(Label_attr01, false);
            Activate(Label_attr02, false);
        }
    }
    // Rarity 3 and 4 have the long name label.
    const bool longName = _rarity == 3 || _rarity == 4;
    // Exactly one of the two name labels is active, and only that one gets the name.
    Activate(Label_name01, longName);
    Activate(Label_name00, !longName);
    if (weapon) Text(longName ? Label_name01 : Label_name00, weapon->Name());
    // Has to follow the assignments of _rarity and _mode, which choose the badge and decide
    // whether the count may change the tint.
    SetWeaponCount(count);

    if (_rarity >= 1 && _rarity <= 4 && showCardBackEffect) {
        const std::string name = ItemEffects::TwoDigits("gui/uifx/fx_weaponcard_", _rarity);
        auto resource = ItemEffects::Shared(backEffects_, _rarity, name);
        if (engine::UISprite* frame = Sprite_background.Get()) {
            // Compared before Keep is handed the reference, so it tells whether the card held no
            // effect or one for another rarity.
            const bool fresh = !_cardbackEffect || _cardbackEffect->Name() != name;
            if (engine::GameObject* effect = ItemEffects::Keep(_cardbackEffect, name, resource.get(), frame->GetTransform())) {
                effect->SetActive(true);
                // Depths are set only for a new effect, relative to the frame, so that it draws
                // above it; a kept effect retains the depths it was given.
                if (fresh) ItemEffects::DepthsAbove(*effect, frame->Depth());
            }
        }
    }

    // The weapon effect is looked up by shape, and only shapes with an icon row of this kind have
    // one. It plays in Normal mode only.
    const IconDefineGameData* fx = GameData::Instance().GetIconDefine(IconDefineGameData::ICON_DEF_WEAPON_FX, shape);
    engine::UISprite* picture = Sprite_WeaponPic.Get();
    if (fx && normal && picture) {
        const std::string name(fx->atlas);
        auto resource = engine::TemplateLibrary::Shared().Load(name);
        if (engine::GameObject* effect = ItemEffects::Keep(_weaponEffect, name, resource.get(), picture->GetTransform()))
            effect->SetActive(true);
    } else if (engine::GameObject* effect = _weaponEffect.Get()) {
        // The effect is switched off but stays referenced, so a later fill can use it again.
        effect->SetActive(false);
    }

    if (engine::UILabel* ability = Label_attr00.Get()) {
        ability->SetMaxLines(0);
        ability->SetMultiLine(true);
        ability->SetPivot(engine::UIPivot::Top);
        // Only the line spacing changes; the horizontal spacing is read back and kept.
        ability->SetSpacing(ability->SpacingX(), 5.0f);
        // Set after the pivot, so the final position is this one whatever the pivot change does to
        // it.
        ability->GetTransform().SetLocalPosition({0.0f, -95.0f, 0.0f});
        ability->SetDimensions(400, 160);
    }
}

// Badge groups are indexed by rarity - 1: rarity 3 with count 5 shows group 2 with "5" and hides
// the others. A negative count or a rarity outside 1 to 4 gives -1, which matches no group, so all
// badges are hidden.
void WeaponCardHandler::SetWeaponCount(int count) {
    _weaponCount = count;
    const int badge = count >= 0 && _rarity >= 1 && _rarity <= 4 ? _rarity - 1 : -1;
    // Only a card with at least one copy can be dragged.
    if (auto* drag = GetGameObject().GetComponent<UIDragDropWeapon>()) drag->interactable = count > 0;
    for (std::size_t i = 0; i < Group_count.size(); ++i) {
        engine::GameObject* group = Group_count[i].Get();
        if (!group) continue;
        const bool shown = static_cast<int>(i) == badge;
        group->SetActive(shown);
        if (!shown) continue;
        if (auto* label = group->GetComponentInChildren<engine::UILabel>(true)) {
            label->SetText(std::to_string(count));
            label->SetColor(engine::Color::White());
        }
    }
    // With count 0 the card turns dark while its badge still reads "0" in white, as SetColor does
    // not reach the badge labels. A negative count leaves the card white.
    if (_mode == EnumWeaponDisplayMode::Normal) SetColor(std::abs(count) < 1 ? darkCard : engine::Color::White());
}

// Reads the groups' own active flags, so the result is the badge index (rarity - 1), or -1 when
// none is on, even if a parent is inactive.
int WeaponCardHandler::ShownBadge() const {
    for (std::size_t i = 0; i < Group_count.size(); ++i)
        if (const engine::GameObject* group = Group_count[i].Get(); group && group->ActiveSelf()) return static_cast<int>(i);
    return -1;
}

// The shadow, ribbon and count badges are left out and keep their own colours.
void WeaponCardHandler::SetColor(const engine::Color& c) {
    for (engine::UIWidget* widget :
         {static_cast<engine::UIWidget*>(Sprite_WeaponPic.Get()), static_cast<engine::UIWidget*>(Sprite_background.Get()),
          static_cast<engine::UIWidget*>(Label_name00.Get()), static_cast<engine::UIWidget*>(Label_name01.Get()),
          static_cast<engine::UIWidget*>(Label_affix.Get()), static_cast<engine::UIWidget*>(Label_money.Get()),
          static_cast<engine::UIWidget*>(Label_text01.Get()), static_cast<engine::UIWidget*>(Label_attr00.Get()),
          static_cast<engine::UIWidget*>(Label_attr01.Get()), static_cast<engine::UIWidget*>(Label_attr02.Get())})
        if (widget) widget->SetColor(c);
}

void WeaponCardHandler::SetActive(bool active) { GetGameObject().SetActive(active); }

void WeaponCardHandler::InitClickEvent() {
    QxEventListener::Get(GetGameObject())->onClick = [this](engine::GameObject&) { OnClick(); };
}

void WeaponCardHandler::OnClick() {
    PanelManager* panels = PanelManager::Instance();
    if (_weaponID < 1 || !panels || panels->PanelIsActive(ShowWeaponPram::PanelName)) return;
    int count = _weaponCount;
    // With a temporary count on the card, the detail screen gets the owned count from the manager.
    // If the weapon is not found there, the shown count is passed.
    if (IsTmpWeaponCount)
        if (const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(_weaponID)) count = weapon->Count();
    ShowWeaponPram pram;
    pram.ItemId = _weaponID;
    pram.ItemType = eShowItemType::WEAPON;
    pram.ShowType = _showType;
    pram.count = count;
    pram.useAnim = true;
    pram.oPos = GetTransform().Position();
    pram.oScale = GetTransform().LocalScale();
    panels->SetPanelActive(ShowWeaponPram::PanelName, true, pram);
}

// Hides the card by scaling it to zero, so its object stays active. The scale is saved first for
// showDetial; hiding twice in a row would save the zero, so the two calls have to alternate.
void WeaponCardHandler::hideDetail() {
    _cardScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    Activate(Sprite_WeaponShadow, false);
}

void WeaponCardHandler::showDetial() {
    GetTransform().SetLocalScale(_cardScale);
    Activate(Sprite_WeaponPic, true);
}

} // namespace game
