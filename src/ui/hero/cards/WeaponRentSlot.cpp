/*
 * Implements the rent slot for the screens that have one, without state of its own: the support
 * weapon lives in ManagerWeapon. Lend changes it, Show draws it, and Click either explains the
 * empty slot or passes the weapon to OpenDetail.
 */
#include "ui/hero/cards/WeaponRentSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "player/equip/ManagerWeapon.h"
#include "scenes/SceneServices.h"
#include "panels/PanelManager.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/items/WeaponSmallHandler.h"

namespace game {

namespace {

// The dragged object's own icon wins; after it the direct children are tried from last to first.
// With three children the indexes are 2, 1, 0, and with none the loop does not run.
const WeaponSmallView* SmallIcon(engine::GameObject& dragged) {
    if (const auto* own = dragged.GetComponent<WeaponSmallView>()) return own;
    engine::Transform& t = dragged.GetTransform();
    for (std::size_t i = t.ChildCount(); i-- > 0;)
        if (const auto* child = t.GetChild(i)->GetGameObject().GetComponent<WeaponSmallView>()) return child;
    return nullptr;
}

} // namespace

bool WeaponRentSlot::Lend(engine::GameObject& dragged) {
    const WeaponSmallView* icon = SmallIcon(dragged);
    ManagerWeapon& weapons = ManagerWeapon::Instance();
    const SingleWeapon* weapon = icon ? weapons.GetItem(icon->GetWeaponID()) : nullptr;
    // No icon, an unknown id and a weapon without copies are refused alike, before the choice is
    // changed.
    if (!weapon || weapon->Count() == 0) return false;
    // Sent at once: the equip screen never sent it, and the next login's
    // player state would otherwise bring the old weapon back.
    weapons.ChooseSupportWeapon(weapon->ID());
    return true;
}

void WeaponRentSlot::Show(WeaponSmallHandler* icon) {
    const int support = ManagerWeapon::Instance().SupportWeaponID();
    if (!icon) return;
    icon->SetActive(support >= 1);
    if (support >= 1) icon->SetInfo(support, true);
}

void WeaponRentSlot::Click(const std::string& noWeaponText) {
    const int support = ManagerWeapon::Instance().SupportWeaponID();
    if (support == 0) {
        SceneServices::Global().RequestMsgbox_Confirm(noWeaponText, "");
        return;
    }
    // The count of 1 is shown as given; a 0 would make the detail screen use the owned count.
    if (support >= 1) OpenDetail(support, eShowType::INFO, 1);
}

void WeaponRentSlot::OpenDetail(int id, eShowType type, int count) {
    PanelManager* panels = PanelManager::Instance();
    if (!panels || panels->PanelIsActive(ShowWeaponPram::PanelName)) return;
    ShowWeaponPram pram;
    pram.ItemId = id;
    pram.ItemType = eShowItemType::WEAPON;
    pram.ShowType = type;
    pram.count = count;
    panels->SetPanelActive(ShowWeaponPram::PanelName, true, pram);
}

} // namespace game
