#pragma once

#include <string>
#include <vector>

namespace game {

// How the preparation screen offers a hero's loadout.
enum class PvpEqMode {
    Borrow = 0,
    Own = 1,
};

// What the hero preparation screen "Panel_hero_prepare" is opened with: the
// hero to equip and, in battles against other players, the opponents shown
// beside it (one entry per opponent, in opponent order).
struct PanelHeroEqParm {
    int objID = 0;
    int heroID = 0;
    int skinIndex = 0;
    std::vector<int> enemyID;
    std::vector<int> enemySkinIndex;
    std::vector<std::string> enemyName;
    std::vector<int> enemyRank;
    PvpEqMode pvpEqMode = PvpEqMode::Borrow;
};

} // namespace game
