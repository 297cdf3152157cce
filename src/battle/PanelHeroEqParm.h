#pragma once

#include <string>
#include <vector>

namespace game {

// The preparation screen's pages. The battle scene carries one in the
// screen's parameter; the screen chooses its first page itself.
enum class ePvpEqMode {
    None = 0,
    borrow = 1,
    Weapon = 2,
    Rune = 3,
    Skill = 4,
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
    ePvpEqMode pvpEqMode = ePvpEqMode::borrow;
};

} // namespace game
