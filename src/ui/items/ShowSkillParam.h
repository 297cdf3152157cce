#pragma once

#include "core/Routine.h"
#include "scenes/MsgboxAck.h"

#include <functional>
#include <string>

namespace game {

// How the skill information popup lays out and fills what it shows. Buff
// and SideBuff show a battle buff; every other value (0 too) is a skill.
enum class SkillShowMode { Equip = 1, Skill = 2, Buff = 3, Status = 4, BattleSkill = 5, SideSkill = 6, SideBuff = 7 };

inline bool IsBuffKind(SkillShowMode mode) { return mode == SkillShowMode::Buff || mode == SkillShowMode::SideBuff; }

// The buy callback of the popup: called with MoneyBuy or GoldBuy, it returns
// the purchase's task, which the popup runs to its end before it closes.
using ShowSkillCallback = std::function<RoutinePtr(MsgboxAck)>;

// The value every opener shows the skill information popup
// ("Panel_SkillInfo") with, for one skill or one battle buff.
struct ShowSkillParam {
    static constexpr const char* PanelName = "Panel_SkillInfo";

    // A skill's id, or a buff's icon number.
    int ID = 0;
    // The skill whose built-in demonstration the popup plays: the skill
    // itself, or for a skill of a skin the one in its place on the hero's
    // first skin.
    int originID = 0;
    std::string title;
    std::string content;
    SkillShowMode showType{};
    // Without one the popup shows no buy buttons.
    ShowSkillCallback callBack;
    // The opener closes the popup itself (a long press that ends).
    bool closeType = false;
    // The hero whose equipment screen opens again after the demonstration;
    // negative: none.
    int openHeroID = -1;
};

} // namespace game
