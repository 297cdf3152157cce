/*
 * Groups related constants in small structs, so that equal names such as SELF or ALL can carry
 * different values in different scopes. Most structs number alternatives, of which a variable
 * holds one. TARGET_TYPE and CONFIG_TYPE are masks whose values can be combined with |. CHAR_ANI
 * and ANIM_DEF give the same animations once as text and once as numbers, so a new animation needs
 * an entry in both.
 */
#pragma once

// The small constant classes declared beside GameDef: the vocabulary of table
// columns and battle code. None of them has instances.

#include <cstdint>
#include <string_view>

namespace game {

// Animation clip names.
struct CHAR_ANI {
    static constexpr std::string_view ATK = "attack";
    static constexpr std::string_view HIT = "hit";
    static constexpr std::string_view KNOCKBACK = "knockback";
    static constexpr std::string_view INTO = "into";
    static constexpr std::string_view SKILL1 = "skill1";
    static constexpr std::string_view SKILL2 = "skill2";
    static constexpr std::string_view SKILL3 = "skill3";
    static constexpr std::string_view SKILL4 = "skill4";
    static constexpr std::string_view IDLE = "idle";
    static constexpr std::string_view SHOW = "show";
    static constexpr std::string_view WALK = "walk";
    // The text is "die" although the constant is DEAD; a lookup by the constant's own name would
    // not match it.
    static constexpr std::string_view DEAD = "die";
};

// Numbers the twelve animations of CHAR_ANI, with 0 kept for ERROR. The order differs: IDLE is 1
// here but ninth there, so a position in one list is not an index into the other.
struct ANIM_DEF {
    static constexpr std::int32_t ERROR = 0, IDLE = 1, ATK = 2, HIT = 3, KNOCKBACK = 4, INTO = 5, SKILL1 = 6,
                                  SKILL2 = 7, SKILL3 = 8, SKILL4 = 9, SHOW = 10, WALK = 11, DEAD = 12;
};

// Board touch codes.
struct MOUSE_EVENT {
    static constexpr std::int32_t NONE = 0, CLICK = 1, PRESS = 2, DRAGSTART = 3, DRAG = 4, DRAGEND = 5,
                                  LONG_PRESS = 6;
};

// Range shapes of the skill columns UseRange and FireRange.
struct GRID_TYPE {
    // Negative values stand beside the non-negative ones, so the type has to stay signed and a
    // value cannot index an array directly. The numbering also has gaps: 10, 12 and 16 to 18 are
    // not used here.
    static constexpr std::int32_t NONE = 0, SINGLE = 1, PLUS = 2, ASTERISK = 3, SQUARE = 4, T = 5, ALL = 6,
                                  CROSS = 7, DIAMOND = 8, CIRCLE = 9, LINE = 11, HORIZONTAL = 13, INVERSET = 14,
                                  E = 15, TRIGGERTAG = 19, SELF = -3, TAG_POS = -4, SHIFT_TARGET = -6,
                                  TRIGGER_TARGET = -7, SHIFTSKILL_POS = -10, TRIGGER_POS = -11,
                                  LASTTARGET_POS = -12, LASTCASTER_POS = -13;
};

struct MAP_SETTING {
    // Cells run from 0 to 5 across and 0 to 7 down. MAX_DISTANCE equals 6 + 8 but is written out,
    // so it does not follow a change of the board size.
    static constexpr std::int32_t WIDTH = 6, HEIGHT = 8, MAX_DISTANCE = 14;
};

// Skill columns Team and AffectTeam.
struct TEAM_TYPE {
    // ALL is 0 here but 3 in RELEASE_TYPE, so values of the two columns must not be exchanged,
    // even though SELF and ENEMY agree.
    static constexpr std::int32_t ALL = 0, SELF = 1, ENEMY = 2, CASTER = 3;
};

// Bit mask of the skill columns Target and AffectTarget.
struct TARGET_TYPE {
    // One bit per kind: HERO | MINION is 6, and `6 & TOWER` is 0. ERROR has no bits, so as a mask
    // it matches no kind.
    static constexpr std::int32_t ERROR = 0, SPACE = 1, HERO = 2, MINION = 4, TOWER = 8, SPA = 16, SKULL = 32,
                                  DEADBODY = 64, TRAP = 128;
};

// Skill column Release.
struct RELEASE_TYPE {
    static constexpr std::int32_t NONE = 0, SELF = 1, ENEMY = 2, ALL = 3;
};

// These eight values equal the first eight of BUFF_TRIGGER; change them in both places.
struct TRIGGER_TIME_TYPE {
    static constexpr std::int32_t INSTANT = 1, EVERYMOVE = 2, MY_TURN_START = 3, ENEMY_TURN_START = 4,
                                  ANY_TURN_START = 5, MY_TURN_END = 6, ENEMY_TURN_END = 7, ANY_TURN_END = 8;
};

// Skill column AffectCondition.
struct AFFECT_SELECT_TYPE {
    static constexpr std::int32_t PHP_HIGHTER = 1, PHP_LESS = 2, COST_BUFF = 3;
};

// Buff column TrigSkillCaster.
struct BUFF_TRIG_SKILL_CASTER {
    static constexpr std::int32_t BUFF_OWNER = 1;
};

// Kinds of the buff column TriggerTime.
struct BUFF_TRIGGER {
    // The numbers are not dense: 13, 17 to 20, 23 to 26 and 28 have no name here.
    static constexpr std::int32_t INSTANT = 1, EVERYMOVE = 2, MY_TURN_START = 3, ENEMY_TURN_START = 4,
                                  ANY_TURN_START = 5, MY_TURN_END = 6, ENEMY_TURN_END = 7, ANY_TURN_END = 8,
                                  NORMAL_ATTACK = 9, ON_ATTACKED = 10, SELF_DIE = 11, TARGET_DIE = 12,
                                  USE_SKILL = 14, AFTER_DAMAGE = 15, COLLIDE_SKILL = 16, KILL_BY_ATTACK = 21,
                                  KILL_BY_SKILL = 22, WHEN_BUFF_DIE = 27, CONVER_PROPERTY = 29,
                                  MY_REBORN_TURN = 30, SELF_DIE_BEFORE = 31, ON_ALLY_KILL = 32,
                                  ON_ENEMY_KILL = 33, TRANSFORM = 34, MOVEEND = 35;
};

struct STAGE_DIFFICULTY {
    // MAX_STAGE_LEVEL_NUM is not a difficulty but one more than the highest, so an array of that
    // length can be indexed by 1 to 5 directly.
    static constexpr std::int32_t NORMAL = 1, EXPERT = 2, HELL = 3, INFERNO = 4, NIGHTMARE = 5,
                                  MAX_STAGE_LEVEL_NUM = 6;
};

// Bit mask of match modes.
struct CONFIG_TYPE {
    // The modes combine: free and ranked 1v1 together are 1 | 2 = 3.
    static constexpr std::int32_t CONFIG_FLAG_1v1FREE = 1, CONFIG_FLAG_1v1RANK = 2, CONFIG_FLAG_1v1FRIEND = 4,
                                  CONFIG_FLAG_LEGEND = 8, CONFIG_FLAG_2v2FREE = 16, CONFIG_FLAG_2v2RANK = 32;
};

struct GUILD_GRADE {
    // CHIEF is 0, so a zero-initialised grade reads as CHIEF, not as no grade.
    static constexpr std::int32_t CHIEF = 0, VICECHIEF = 1, HEAD = 2, MEMBER = 3, JOIN = 4;
};

} // namespace game
