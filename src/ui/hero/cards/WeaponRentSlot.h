#pragma once

#include "panels/EquipmentWidgets.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class WeaponSmallHandler;

// The rent slot of the weapon inventory and of the weapon equip screen: the
// support weapon the player lends to friends, set by dropping a card on it.
class WeaponRentSlot {
public:
    // A drag object whose small weapon icon (its own or a direct child's)
    // names a weapon the player owns becomes the support weapon, sent to the
    // server at once; false when nothing was lent.
    static bool Lend(engine::GameObject& dragged);
    // The slot's icon shows the support weapon; hidden without one.
    static void Show(WeaponSmallHandler* icon);
    // Without a support weapon the box explains the slot; with one its
    // detail opens (not over an open detail).
    static void Click(const std::string& noWeaponText);
    // The detail screen for a weapon, unless it is open already.
    static void OpenDetail(int id, eShowType type, int count);
};

} // namespace game
