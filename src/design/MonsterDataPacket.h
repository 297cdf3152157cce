/*
 * Declares the row type for unit kinds, with its flag bits, and the table type that holds the
 * rows. A row is plain data: its members start at zero or empty, and VisitFields presents them to
 * a visitor by name.
 */
#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A unit kind on the board: heroes, monsters, minions, towers, traps and dead bodies.
class MonsterGameData : public DesignDataItem {
public:
    // Each constant is one bit of the flag member, so values add up and are tested with a mask: a
    // flag of 80 is 64 + 16, FLAG_BOSS with FLAG_TEAM_COLOR. A new constant needs a power of two
    // that is not taken yet.
    static constexpr std::int32_t FLAG_NO_COLLIDER = 2;
    static constexpr std::int32_t FLAG_INVISIBLE = 4;
    static constexpr std::int32_t FLAG_CANT_BE_SKILLED = 8;
    static constexpr std::int32_t FLAG_TEAM_COLOR = 16;
    static constexpr std::int32_t FLAG_ELITE = 32;
    static constexpr std::int32_t FLAG_BOSS = 64;
    static constexpr std::int32_t FLAG_HIDE_INFO = 128;
    static constexpr std::int32_t FLAG_HIDE_HP = 256;
    static constexpr std::int32_t FLAG_CANT_BE_ATTACKED = 512;
    // Passing uses two separate bits, 1024 and 2048, so a row can also leave both clear. A clear
    // FLAG_CAN_PASS therefore does not amount to FLAG_CANT_PASS.
    static constexpr std::int32_t FLAG_CAN_PASS = 1024;
    static constexpr std::int32_t FLAG_CANT_PASS = 2048;
    static constexpr std::int32_t FLAG_SUMMONED = 4096;
    static constexpr std::int32_t FLAG_CANT_BE_MOVED = 8192;
    static constexpr std::int32_t FLAG_FADE_OUT = 16384;
    static constexpr std::int32_t FLAG_NO_TEAM = 32768;
    static constexpr std::int32_t FLAG_IMMUNE_NO_ATTACK = 65536;
    static constexpr std::int32_t FLAG_KILLED_NO_COUNT = 131072;
    static constexpr std::int32_t FLAG_MOVE_LOOK_WEIGHT = 262144;

    DesignString name;
    std::int32_t logicid = 0;
    std::int32_t headIcon = 0;
    std::int32_t modelid2d = 0;
    std::int32_t modelid3d = 0;
    std::int32_t borderid2d = 0;
    std::int32_t borderid = 0;
    std::int32_t chartype = 0;
    std::int32_t volume = 0;
    std::int32_t weight = 0;
    std::int32_t deadbody = 0;
    DesignFixedArray<std::int32_t, 7> charsound;
    std::int32_t diesprite = 0;
    std::int32_t intofx = 0;
    std::int32_t AttackSkill = 0;
    // The three skill lists have fixed sizes of 3, 9 and 2, so an index that fits Skill may lie
    // outside the other two.
    DesignFixedArray<std::int32_t, 3> PSkill;
    DesignFixedArray<std::int32_t, 9> Skill;
    DesignFixedArray<std::int32_t, 2> SSkill;
    std::int32_t flag = 0;
    std::int32_t Hp = 0;
    std::int32_t RealHurt = 0;
    std::int32_t VAttackDamage = 0;
    std::int32_t VAttackResistance = 0;
    std::int32_t VAttackPenetration = 0;
    std::int32_t VMagicDamage = 0;
    std::int32_t VMagicResistance = 0;
    std::int32_t VMagicPenetration = 0;
    std::int32_t LifeRecover = 0;
    std::int32_t LifeSteal = 0;
    std::int32_t AttackReflect = 0;
    std::int32_t Speed = 0;
    std::int32_t SightRange = 0;
    std::int32_t income = 0;
    DesignArray<std::int32_t> residentBuff;
    std::int32_t aimode = 0;
    // SimAI and SimAI_Title both have five slots, so an index valid in one is valid in the other.
    DesignFixedArray<std::int32_t, 5> SimAI;
    DesignFixedArray<DesignString, 5> SimAI_Title;
    std::int32_t deathmoney = 0;
    std::int32_t killminionmoney = 0;
    std::int32_t killminionhprecover = 0;
    DesignArray<std::int32_t> default_equip;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class MonsterDataPacket : public DesignDataTable<MonsterDataPacket, MonsterGameData> {
public:
    static constexpr std::string_view ClassName = "MonsterDataPacket";
    static constexpr std::string_view TagName = "monster";
    static constexpr bool AutoId = false;
};

} // namespace game
