/*
 * Defines the buff row, its flag bits and its table. Most of the row is plain numbers filled
 * through VisitFields, while two integers, Flag and EffectPos, pack several yes/no settings each.
 * The small predicates unpack them by masking one bit, so they hold no state and follow any change
 * to the fields at once. The stat columns come from a second base class.
 */
#pragma once

#include "design/DesignColumnGroups.h"
#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A buff: stat modifiers per stack, the status flags it gives its unit, its duration and its trigger skill.
class BuffGameData : public DesignDataItem, public UnitStatColumns {
public:
    // Bits of Flag, combined by OR: 40 is 8 + 32, which sets FLAG_NO_ATTACK and FLAG_NO_MOVE
    // together. A new flag needs a power of two of its own.
    static constexpr std::int32_t FLAG_CONTINUE = 1;
    static constexpr std::int32_t FLAG_UNIQUE = 2;
    static constexpr std::int32_t FLAG_INDEPENDENT = 4;
    static constexpr std::int32_t FLAG_NO_ATTACK = 8;
    static constexpr std::int32_t FLAG_NO_SKILL = 16;
    static constexpr std::int32_t FLAG_NO_MOVE = 32;
    static constexpr std::int32_t FLAG_BLOCK_SKILL = 64;
    static constexpr std::int32_t FLAG_INVISIBLE = 128;
    static constexpr std::int32_t FLAG_HIDDEN = 256;
    static constexpr std::int32_t FLAG_CANT_PASS_FRIEND = 512;
    static constexpr std::int32_t FLAG_CANT_BE_MOVED = 1024;
    static constexpr std::int32_t FLAG_NO_MOVE_LENGTH = 2048;
    static constexpr std::int32_t FLAG_CAN_PASS_ENEMY = 4096;
    static constexpr std::int32_t FLAG_NOT_CLEAR_ON_DEAD = 8192;
    static constexpr std::int32_t FLAG_INGNORE_STACK = 16384;
    static constexpr std::int32_t FLAG_CONVER_PROPERTY = 32768;
    static constexpr std::int32_t FLAG_RESIST_ATTACK_DAMAGE = 65536;
    static constexpr std::int32_t FLAG_RESIST_SKILL_DAMAGE = 131072;
    // The sequence skips 262144, which has no name here.
    static constexpr std::int32_t FLAG_REBORN = 524288;
    // A second set of bits, for EffectPos. The numbers overlap those of Flag, where 1 is
    // FLAG_CONTINUE, so a mask tested against the wrong field still compiles but gives a wrong
    // answer.
    static constexpr std::int32_t FLAG_EFFECT_HEAD = 1;
    static constexpr std::int32_t FLAG_EFFECT_WEAPON_L = 2;
    static constexpr std::int32_t FLAG_EFFECT_WEAPON_R = 4;
    static constexpr std::int32_t FLAG_EFFECT_GROUND = 8;

    std::int32_t Icon = 0;
    DesignString BuffSound;
    std::int32_t BuffEffect = 0;
    // Several positions can be set at once: 6 makes both isWPLEffect and isWPREffect true.
    std::int32_t EffectPos = 0;
    DesignString Name;
    DesignString Description;
    std::int32_t Group = 0;
    std::int32_t Level = 0;
    std::int32_t StackLimit = 0;
    std::int32_t Duration = 0;
    // With the default of 0, every predicate that reads this field returns false.
    std::int32_t Flag = 0;
    std::int32_t RealHurt = 0;
    std::int32_t VMaxHp = 0;
    std::int32_t PMaxHp = 0;
    // VAttackDamage .. VShield: UnitStatColumns.
    std::int32_t Dollor = 0;
    std::int32_t PCriticalStrike = 0;
    std::int32_t PCriticalDamage = 0;
    std::int32_t AttackTimes = 0;
    std::int32_t MaxMp = 0;
    std::int32_t TriggerTime = 0;
    std::int32_t TriggerArg = 0;
    std::int32_t TriggerSkill = 0;
    std::int32_t TrigSkillCaster = 0;

    // Not all bits have a predicate; FLAG_NO_ATTACK, FLAG_NO_SKILL and FLAG_NO_MOVE, for example,
    // must be masked from Flag directly.
    bool isContinue() const { return (Flag & FLAG_CONTINUE) != 0; }
    bool isUnique() const { return (Flag & FLAG_UNIQUE) != 0; }
    bool isIndependent() const { return (Flag & FLAG_INDEPENDENT) != 0; }
    // Reads FLAG_BLOCK_SKILL, which is distinct from FLAG_NO_SKILL and FLAG_RESIST_SKILL_DAMAGE.
    bool IsBlockSkillDamage() const { return (Flag & FLAG_BLOCK_SKILL) != 0; }
    bool IsInvisible() const { return (Flag & FLAG_INVISIBLE) != 0; }
    bool IsHidden() const { return (Flag & FLAG_HIDDEN) != 0; }
    bool NotClearOnDead() const { return (Flag & FLAG_NOT_CLEAR_ON_DEAD) != 0; }
    bool IngnoreRoundStack() const { return (Flag & FLAG_INGNORE_STACK) != 0; }
    bool IsConverPropertyBuff() const { return (Flag & FLAG_CONVER_PROPERTY) != 0; }
    bool IsReBornBuff() const { return (Flag & FLAG_REBORN) != 0; }
    // From here on the predicates test EffectPos instead of Flag.
    bool isHeadEffect() const { return (EffectPos & FLAG_EFFECT_HEAD) != 0; }
    bool isWPLEffect() const { return (EffectPos & FLAG_EFFECT_WEAPON_L) != 0; }
    bool isWPREffect() const { return (EffectPos & FLAG_EFFECT_WEAPON_R) != 0; }
    bool isGroundEffect() const { return (EffectPos & FLAG_EFFECT_GROUND) != 0; }

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class BuffDataPacket : public DesignDataTable<BuffDataPacket, BuffGameData> {
public:
    static constexpr std::string_view ClassName = "BuffDataPacket";
    static constexpr std::string_view TagName = "buff";
    static constexpr bool AutoId = false;
};

} // namespace game
