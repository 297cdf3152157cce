#pragma once

#include "design/DesignColumnGroups.h"
#include "design/DesignDataTable.h"
#include "design/DesignGroupIndex.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A skill: targeting, affected area, amounts, the skill class and its damage logic.
class SkillGameData : public DesignDataItem, public UnitStatColumns {
public:
    static constexpr std::int32_t FLAG_CHAIN = 16;
    static constexpr std::int32_t FLAG_HIT_ONE_TIME = 32;
    static constexpr std::int32_t FLAG_TRANS = 512;
    static constexpr std::int32_t FLAG_DISPLACE = 1024;
    static constexpr std::int32_t FLAG_MULTISTEPS = 2048;
    static constexpr std::int32_t FLAG_NORMALATTACK = 4096;
    static constexpr std::int32_t FLAG_NOLENGTHLIMIT = 8192;
    static constexpr std::int32_t FLAG_CANPASSENEMY = 16384;
    static constexpr std::int32_t FLAG_MULTISTEPS_NEW = 32768;
    static constexpr std::int32_t FLAG_AFTERMOVE = 65536;
    static constexpr std::int32_t FLAG_NEED_MOVE = 131072;
    static constexpr std::int32_t FLAG_TARGET_CAN_MOVE = 262144;
    static constexpr std::int32_t FLAG_IGNORE_NEUTRAL = 524288;

    std::int32_t refID = 0;
    std::int32_t Icon = 0;
    std::int32_t SkillEffect = 0;
    DesignString Name;
    DesignString Description;
    DesignString TypeDescription;
    std::int32_t DescriptionIcon = 0;
    DesignString Tip;
    std::int32_t LockColor = 0;
    std::int32_t DamageColor = 0;
    float HitTime = 0.0f;
    float DistanceDelay = 0.0f;
    std::int32_t SkillLogic = 0;
    std::int32_t DamageLogic = 0;
    std::int32_t SkillParam1 = 0;
    std::int32_t SkillParam2 = 0;
    std::int32_t SkillParam3 = 0;
    std::int32_t Action = 0;
    std::int32_t NeedMp = 0;
    std::int32_t Type = 0;
    std::int32_t Release = 0;
    std::int32_t UseRange = 0;
    std::int32_t Distance = 0;
    std::int32_t MiniDistance = 0;
    std::int32_t Team = 0;
    std::int32_t Target = 0;
    std::int32_t RefFireRange = 0;
    std::int32_t FireRange = 0;
    std::int32_t DamageDistance = 0;
    std::int32_t DamageMiniDistance = 0;
    std::int32_t AffectTeam = 0;
    std::int32_t AffectTarget = 0;
    std::int32_t MaxAffectNum = 0;
    std::int32_t AffectCondition = 0;
    std::int32_t AffectArg1 = 0;
    std::int32_t AffectArg2 = 0;
    std::int32_t ColdDown = 0;
    std::int32_t RealHurt = 0;
    std::int32_t PRealHurt = 0;
    std::int32_t VMaxHp = 0;
    std::int32_t PMaxHp = 0;
    std::int32_t VHp = 0;
    std::int32_t PHp = 0;
    // VAttackDamage .. VShield: UnitStatColumns.
    std::int32_t PShield = 0;
    std::int32_t Dollor = 0;
    std::int32_t PCriticalStrike = 0;
    std::int32_t AttackTimes = 0;
    std::int32_t Mp = 0;
    std::int32_t MaxDamage = 0;
    DesignArray<std::int32_t> ShiftSkill;
    std::int32_t MaxUse = 0;
    DesignArray<std::int32_t> Buff;
    DesignArray<std::int32_t> ChangeSkill;
    std::int32_t Diamond = 0;

    bool IsSkillType(int skillType) const { return (Type & skillType) != 0; }

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class SkillDataPacket : public DesignDataTable<SkillDataPacket, SkillGameData> {
public:
    static constexpr std::string_view ClassName = "SkillDataPacket";
    static constexpr std::string_view TagName = "skill";
    static constexpr bool AutoId = false;

    // The next step of a multi-step skill, or none.
    const SkillGameData* GetNextStepSkill(int skillID) const;
    // Every step after `skillID`, in order. A chain that comes back to a step
    // already listed ends there.
    std::vector<const SkillGameData*> GetMultiStep(int skillID) const;
    // The skill whose range and ability numbers `skillID` shows: the end of its
    // RefFireRange chain; none when a row on the way is missing or the chain loops.
    const SkillGameData* GetFireRangeSkill(int skillID) const;

protected:
    // The id index, then every row takes the values of its refID row for its
    // empty fields (in table order), and an AffectTarget of 0 becomes Target.
    void OnInit() override;

private:
    void ReportLoops() const;
};

} // namespace game
