/*
 * Draws one small weapon icon and keeps the state that goes with it. SetInfo stores the id, draws
 * either a slot look or the weapon's record, and ends in SetEnable, which hands the flag to the
 * drag component. Methods that touch the parts call Resolve first, so a copy made by CloneOnto
 * finds its own children before anything is written to them. Parts are checked for null before
 * use, so a template may leave some out. A press reads the stored id and opens the details panel
 * for it.
 */
#include "ui/items/WeaponSmallHandler.h"

#include "design/IconDefineDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/ManagerWeapon.h"
#include "panels/PanelBase.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UIDragDropItems.h"
#include "ui/items/ShowWeaponPram.h"

namespace game {

// One table for the whole class: icons of the same rarity share the loaded effect resource, while
// each icon keeps its own instance in _gemEffect.
ItemEffects::SharedTable WeaponSmallHandler::gemEffects_;

// References go through RowRefs with this icon's root, so that the copy ends up with parts below
// itself and not with the original's. Plain state is copied directly. No press listener is set up
// here.
engine::Component* WeaponSmallHandler::CloneOnto(engine::GameObject& object) const {
    auto* copy = object.AddComponent<WeaponSmallHandler>();
    const engine::Transform& root = GetTransform();
    RowRefs& refs = copy->clonedRefs_;
    refs.Copy(root, spIcon, copy->spIcon);
    refs.Copy(root, spFrame, copy->spFrame);
    refs.Copy(root, spGem, copy->spGem);
    refs.Copy(root, lbPrice, copy->lbPrice);
    refs.Copy(root, lbName, copy->lbName);
    refs.Copy(root, spSelect, copy->spSelect);
    refs.Copy(root, _gemEffect, copy->_gemEffect);
    copy->_weaponID = _weaponID;
    copy->_enable = _enable;
    copy->enoughMoney_ = enoughMoney_;
    copy->_rarity = _rarity;
    return copy;
}

namespace {
void Show(engine::UISprite* sprite, bool shown) {
    if (sprite) sprite->GetGameObject().SetActive(shown);
}
} // namespace

void WeaponSmallHandler::SetInfo(int weaponID, bool enable) {
    Resolve();
    _weaponID = weaponID;
    _enable = enable;
    constexpr int Frame = IconDefineGameData::ICON_DEF_WEAPON_FRAME;
    // Ids below 1 are slots, not weapons: 0 gives frame 15 and -1 gives frame 14.
    if (weaponID < 1) {
        Show(spIcon.Get(), false);
        Show(spGem.Get(), false);
        if (engine::UILabel* name = lbName.Get()) name->SetText("");
        if (engine::UILabel* price = lbPrice.Get()) price->SetText("");
        // Frame 15 is the empty slot, 14 the locked one.
        if (engine::UISprite* frame = spFrame.Get()) PanelBase::SetUIIcon(frame, Frame, weaponID + 15);
        // A slot has no rarity and can't be dragged, even when the caller passed enable as true.
        _rarity = 0;
        _enable = false;
    } else {
        // Brings back the picture and gem that an earlier slot look may have hidden.
        Show(spIcon.Get(), true);
        Show(spGem.Get(), true);
        if (const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(weaponID)) {
            if (engine::UILabel* name = lbName.Get()) name->SetText(weapon->Name());
            if (engine::UILabel* price = lbPrice.Get()) price->SetText(std::to_string(weapon->Price()));
            _rarity = weapon->Rarity();
            if (engine::UISprite* icon = spIcon.Get())
                PanelBase::SetUIIcon(icon, IconDefineGameData::ICON_DEF_WEAPON, weapon->Shape());
            // The frame and gem icons sit in the same icon kind at different offsets: rarity 3
            // takes frame 7 and gem 11.
            if (engine::UISprite* frame = spFrame.Get()) PanelBase::SetUIIcon(frame, Frame, _rarity + 4);
            if (engine::UISprite* gem = spGem.Get()) {
                PanelBase::SetUIIcon(gem, Frame, _rarity + 8);
                // Outside 1 to 4 no effect is asked for, and _gemEffect is left as it was.
                if (_rarity >= 1 && _rarity <= 4) {
                    const std::string name = ItemEffects::TwoDigits("gui/uifx/fx_weaponsmall_", _rarity);
                    auto resource = ItemEffects::Shared(gemEffects_, _rarity, name);
                    if (engine::GameObject* effect = ItemEffects::Keep(_gemEffect, name, resource.get(), gem->GetTransform()))
                        effect->SetActive(true);
                }
            }
        }
    }
    // Passes the member, not the parameter, because the slot branch may have cleared it:
    // SetInfo(0, true) still ends with dragging off.
    SetEnable(_enable);
}

void WeaponSmallHandler::SetEnable(bool enable) {
    _enable = enable;
    if (auto* drag = GetGameObject().GetComponent<UIDragDropWeapon>()) drag->interactable = enable;
}

bool WeaponSmallHandler::isSelected() const {
    Resolve();
    const engine::UISprite* select = spSelect.Get();
    return select && select->GetGameObject().ActiveSelf();
}

void WeaponSmallHandler::isSelected(bool selected) {
    Resolve();
    if (engine::UISprite* select = spSelect.Get()) select->GetGameObject().SetActive(selected);
}

void WeaponSmallHandler::SetAlpha(float alpha) {
    // The casts give the sprites and labels one pointer type, which the braced list needs.
    Resolve();
    for (engine::UIWidget* widget : {static_cast<engine::UIWidget*>(spIcon.Get()), static_cast<engine::UIWidget*>(spFrame.Get()),
                                     static_cast<engine::UIWidget*>(spGem.Get()), static_cast<engine::UIWidget*>(lbPrice.Get()),
                                     static_cast<engine::UIWidget*>(lbName.Get()), static_cast<engine::UIWidget*>(spSelect.Get())})
        if (widget) widget->SetAlpha(alpha);
}

void WeaponSmallHandler::SetEnoughMoney(bool enough) {
    Resolve();
    enoughMoney_ = enough;
    const float v = enough ? 1.0f : DimmedColour;
    // The alpha is read from the picture and then given to all four sprites. With a picture at
    // alpha 0.5 and too little money, each becomes (0.45, 0.45, 0.45, 0.5).
    const float a = spIcon ? spIcon->Alpha() : 1.0f;
    for (engine::UISprite* sprite : {spIcon.Get(), spFrame.Get(), spGem.Get(), spSelect.Get()})
        if (sprite) sprite->SetColor(engine::Color(v, v, v, a));
}

void WeaponSmallHandler::SetNameShow(bool state) {
    Resolve();
    // Hides by alpha, so the object stays active; a later SetAlpha overrides this and can show the
    // name again.
    if (engine::UILabel* name = lbName.Get()) name->SetAlpha(state ? 1.0f : 0.0f);
}

void WeaponSmallHandler::SetName(const std::string& name) {
    Resolve();
    if (engine::UILabel* label = lbName.Get()) label->SetText(name);
    if (engine::UILabel* price = lbPrice.Get()) price->GetGameObject().SetActive(false);
}

void WeaponSmallHandler::SetNameColor(const engine::Color& color) {
    Resolve();
    if (engine::UILabel* name = lbName.Get()) name->SetColor(color);
}

void WeaponSmallHandler::SetActive(bool active) { GetGameObject().SetActive(active); }

void WeaponSmallHandler::InitPressEvent() {
    // The listener lives on the icon's own object, so never outlives it.
    QxEventListener::Get(GetGameObject())->onClick = [this](engine::GameObject&) { OnPress(); };
}

void WeaponSmallHandler::OnPress() {
    PanelManager* panels = PanelManager::Instance();
    // Slots open nothing, and a second press is ignored while the details panel is up.
    if (_weaponID < 1 || !panels || panels->PanelIsActive(ShowWeaponPram::PanelName)) return;
    ShowWeaponPram pram;
    pram.ItemId = _weaponID;
    pram.ItemType = eShowItemType::WEAPON;
    pram.ShowType = eShowType::INFO;
    pram.count = 1;
    panels->SetPanelActive(ShowWeaponPram::PanelName, true, pram);
}

} // namespace game
