#pragma once

#include "rules/board/AttackType.h"

namespace game {

// The value a unit's damage events are handed. Handlers of the event raised
// before damage is applied may lower damageVal in place (buff shields); the
// struck unit then applies the lowered value.
class Damage {
public:
    Damage() = default;
    Damage(AttackType type, int val, int id) : attackType_(type), damageVal_(val), skillID_(id) {}

    AttackType attackType() const { return attackType_; }
    void SetAttackType(AttackType type) { attackType_ = type; }
    int damageVal() const { return damageVal_; }
    void SetDamageVal(int value) { damageVal_ = value; }
    int skillID() const { return skillID_; }
    void SetSkillID(int id) { skillID_ = id; }

private:
    AttackType attackType_ = AttackType::Skill;
    int damageVal_ = 0;
    int skillID_ = 0;
};

} // namespace game
