#pragma once

#include <string>

namespace game {

// What the skill information box ("Panel_SkillInfo") shows when it opens
// with a text of its own rather than a skill id.
struct ShowSkillParam {
    enum Type { Skill = 0, Weapon = 1, Rune = 2, Buff = 3 };
    std::string title;
    std::string content;
    int ID = 0; // the icon
    int showType = Skill;
};

} // namespace game
