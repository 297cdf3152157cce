#pragma once

namespace game {

// The hero equipment screen "Panel_hero_equip" as the reward reveal reaches
// it: after the reveal has shown a skin just obtained, it tells the screen
// which skin the hero is to wear. The reveal opens the hero screens by name
// and knows them only by this; the screen implements it. While no screen
// that implements it is loaded, the reveal writes the hero record itself.
class IHeroSkinScreen {
public:
    static constexpr const char* PanelName = "Panel_hero_equip";

    virtual ~IHeroSkinScreen() = default;
    // The hero is to wear its skin of `index` (the skin's index within the hero).
    virtual void ChangeBuySkin(int heroID, int index) = 0;
};

} // namespace game
