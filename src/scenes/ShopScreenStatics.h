#pragma once

#include <vector>

namespace game {

// The class-wide state of the shop and hero screens that the lobby's shop
// page and the player's shop read and set. The screens live above the
// scenes and the player data; they keep these values here.
struct PanelShopStatics {
    // The shop's pages.
    enum class eShopMode { Cardpack = 1, Skill = 2, Hero = 3, Skin = 4, Popular = 5, Cash = 6 };
    // The value of the lobby's "shop" page: one integer, the page to show.
    using PageValue = std::vector<int>;

    // The shop opened the hero view for a hero or skin item.
    static inline bool isFromPanelShop = false;
    // The item the shop selects when it next rebuilds its list; -1: none.
    static inline int selectItemID = -1;
};

// The reward reveal "Panel_reward" is opened with its mode (boxed; a plain
// int of the same number is taken too): the reward pages, the single
// lottery card, or the unlock scenes of a hero or skin bought in the hero view.
struct PanelRewardStatics {
    static constexpr const char* PanelName = "Panel_reward";
    enum class eRewardMode { Default = 0, Lottery = 1, UnlockSkin = 2 };
};

struct PanelHeroStatusStatics {
    // The hero view was left for the shop it came from.
    static inline bool isFromHeroStatus = false;
};

} // namespace game
