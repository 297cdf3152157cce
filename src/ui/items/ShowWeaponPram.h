#pragma once

#include "panels/EquipmentWidgets.h"

#include <glm/vec3.hpp>

namespace game {

enum class eShowItemType { WEAPON = 0, RUNE = 1 };

// What the item detail screen "Panel_show_weapon" opens with: one weapon or
// rune, the show type to start in and, for a flight out of a clicked card,
// that card's place.
struct ShowWeaponPram {
    static constexpr const char* PanelName = "Panel_show_weapon";

    int ItemId = 0;
    eShowType ShowType = eShowType::INFO;
    eShowItemType ItemType = eShowItemType::WEAPON;
    // The count to show and work with; 0: the player's owned count.
    int count = 0;
    // The hero and weapon page being edited, which a break may leave short.
    int HeroID = 0;
    int EquipID = 0;
    bool useAnim = false;
    // The clicked card's world position and local scale.
    glm::vec3 oPos{0.0f};
    glm::vec3 oScale{0.0f};
};

} // namespace game
