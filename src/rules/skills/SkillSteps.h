#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace game {

class CharObject;
class MoveAction;
class SkillAction;
class DamageGroup;

// Steps that several skill classes share in their own action sequences.
class SkillSteps {
public:
    // The caster's skill animation of the row, played once at normal speed.
    static void Animate(const SkillAction& use);

    // The caster's jump onto the use's target cell, made the caster's current
    // move at once and run later inside the use's task; a jump cut short
    // drops the rest of that task with it.
    static std::shared_ptr<MoveAction> MakeJump(const SkillAction& use);

    // Deals the use's damage group to each unit in turn, each blow merged
    // into the use's history record before the next one lands: a blow may
    // kill, and the next one then sees the board as it is. bonus, when given,
    // raises the group's true damage for one unit's blow only.
    static void Strike(const SkillAction& use, const std::vector<CharObject*>& units, DamageGroup& group,
                       bool lastToFirst, const std::function<int(const CharObject&)>& bonus = {});
};

} // namespace game
