#pragma once

namespace game {

// What the hero list ("hero" sub scene) is opened for: the screen that
// opens it passes one of these as the sub scene's value.
struct PanelHeroParm {
    enum class ePanelHeroMode {
        None = 0,
        // Pick the hero for the next PvP or PvE battle.
        PVP_Select = 1,
        PVE_Select = 2,
        // Pick the hero whose skin becomes the player's or the guild's picture.
        ChangeHead = 3,
        // Open the chosen hero's weapon or rune page.
        HeroEquip = 4,
        HeroEquipRune = 5,
        ChangeGuildPic = 6,
    };

    ePanelHeroMode PanelHeroMode = ePanelHeroMode::None;
};

} // namespace game
