#pragma once

namespace game {

// The hero equipment screen's page, face and skin opening. The screen lives
// above the lobby, which opens it, so these stand here rather than inside
// the screen's class; PanelHeroEquip names them as its own.
enum class eheroEqMode { None = 0, Skill = 1, Weapon = 2, Rune = 3 };
enum class eEntranceMode { Equipment = 0, Story = 1 };
enum class eSkinShowMode { normal = 0, ForceShow = 1, ForceHide = 2 };

// The value of the lobby page "heroequip" ("Panel_hero_equip").
struct HeroEquipPram {
    // None keeps the page the screen showed last.
    eheroEqMode heroEqMode = eheroEqMode::None;
    eEntranceMode entranceMode = eEntranceMode::Equipment;
    int HeroID = 0;
    // The skin's index within its hero; negative: the hero's used skin.
    int skinIndex = -1;
    // Whether the model viewer opens by itself for the first skin shown.
    eSkinShowMode skinMode = eSkinShowMode::normal;
};

} // namespace game
