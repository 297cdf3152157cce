#pragma once

#include "core/Routine.h"
#include "scenes/MsgboxAck.h"

#include <functional>
#include <string>

namespace game {

// What the skill information box ("Panel_SkillInfo") shows when it opens
// with a text of its own rather than a skill id.
struct ShowSkillParam {
    // How the box lays the text out: a buff of a hero panel, a skill of the
    // hero detail page.
    enum Type { Equip = 1, Buff = 3, BattleSkill = 5 };
    std::string title;
    std::string content;
    int ID = 0; // the icon, or the skill id
    int showType = Buff;
    // The purchase the box's buy buttons run (MoneyBuy or GoldBuy); none:
    // the box sells nothing.
    std::function<RoutinePtr(MsgboxAck)> callBack;
};

} // namespace game
