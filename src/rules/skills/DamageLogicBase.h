#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "rules/board/AttackType.h"
#include "rules/board/MapNode.h"
#include "rules/board/MapVector.h"
#include "core/QxCoroutine.h"
#include "core/Task.h"

namespace game {

class CharObject;
class SkillGameData;
class UnitSkills;

// The last step of a skill use: what the row's DamageLogic number stands for,
// plus what every row may carry (stat gifts, the condition buff's
// consumption, the row's buffs and its follow-up skills). Work that lands
// later runs in chains on the board's processor; the use's node waits for
// every chain.
class DamageLogicBase {
public:
    // A task node whose end the use waits for; none when nothing was started.
    using Chain = std::optional<QxCoroutine>;

    explicit DamageLogicBase(CharObject* self) : self_(self) {}
    virtual ~DamageLogicBase() = default;

    // The node of the skill use that runs the logic.
    QxCoroutine executor;

    void SetSkillData(const SkillGameData* data) { skillData_ = data; }
    void SetTrigTarget(CharObject* obj) { trigTarget_ = obj; }
    void SetShiftTarget(CharObject* obj) { shiftTarget_ = obj; }
    void SetTargetPos(MapVector pos) { targetPos_ = pos; }
    void SetReservedShiftSkill(int index) { reservedShiftSkill_ = index; }
    void SetRecordID(int id) { recordID_ = id; }
    void SetHurtType(AttackType type) { hurtType_ = type; }
    // The caster's slots, which the follow-up skills come from.
    void SetUnitSkills(UnitSkills* skills) { unitSkills_ = skills; }

    // Does all its work in its first step: the cells, then the units.
    virtual Task ProcessLogic(std::vector<MapNode> posList, std::vector<CharObject*> targets);

protected:
    virtual Chain ProcessLogicPos(const MapNode& /*pos*/) { return std::nullopt; }
    virtual Chain ProcessLogicTarget(CharObject* /*target*/) { return std::nullopt; }

    // Chains a follow-up skill of the caster behind `chain`, unpaid; the
    // chain unchanged when the caster cannot use it now.
    Chain DoShiftSkill(const Chain& chain, int skillID, MapVector pos, CharObject* shiftTarget,
                       CharObject* trigTarget);
    // Whether the delayed action reports to the use's history record or
    // keeps its own.
    enum class RecordSharing { Share, KeepOwn };
    // The chain of a hit, heal or taunt that lands after the row's distance
    // delay: a wait of the unit on a new node of the caster, then the action.
    Chain DelayedChain(CharObject* target, const std::shared_ptr<class WyObjectAction>& action,
                       RecordSharing sharing = RecordSharing::Share);
    float DistanceDelay(const CharObject& target) const;

    CharObject* self_;
    CharObject* trigTarget_ = nullptr;
    CharObject* shiftTarget_ = nullptr;
    MapVector targetPos_;
    const SkillGameData* skillData_ = nullptr;
    int reservedShiftSkill_ = 0;
    int recordID_ = -1;
    AttackType hurtType_ = AttackType::Skill;
    UnitSkills* unitSkills_ = nullptr;

private:
    Chain ChainShiftSkills(Chain chain, MapVector pos, CharObject* shiftTarget);
    void WaitFor(const Chain& chain);
};

} // namespace game
