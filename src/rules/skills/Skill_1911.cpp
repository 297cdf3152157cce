/*
 * Narrows the base class's use range with a push test. V_CalcSkillUseRange can clear a node's
 * usable flag but never sets one, and CanPushBack checks the units on that cell against the cell
 * behind them.
 */
#include "rules/skills/Skill_1911.h"

#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "design/SkillDataPacket.h"

namespace game {

std::vector<MapNode> Skill_1911::V_CalcSkillUseRange(MapVector chessPos, bool /*isSimulate*/) const
{
    std::vector<MapNode> range = SkillAction::V_CalcSkillUseRange(chessPos, false);
    for (MapNode& node : range) {
        if (!node.isSkillUseable) {
            continue;
        }
        node.isSkillUseable = node.position != chessPos && CanPushBack(chessPos, node);
    }
    return range;
}

bool Skill_1911::CanPushBack(MapVector from, const MapNode& node) const
{
    const CharObject& caster = *actor();
    // Zero means no guard buff is set; otherwise units carrying the buff do not count as pushable.
    const int guardBuff = skillData_->Buff.empty() ? 0 : skillData_->Buff.front();
    const std::vector<CharObject*>& units = caster.chessFactory()->CharList();
    for (const CharObject* unit : units) {
        if (!unit->IsOnPosition(node.position) || !IsCastTarget(*unit, false) ||
            (guardBuff != 0 && unit->ContainBuff(guardBuff, 0))) {
            continue;
        }
        // With the caster at (2,2) and the target at (4,2) the direction is (1,0), so the cell to
        // test is (5,2).
        const MapVector beyond = node.position + MapVector::LineDirection(from, node.position);
        if (!beyond.isValid()) {
            continue;
        }
        bool blocked = false;
        for (const CharObject* other : units) {
            // Dead, collision-free and unseen units do not block, so a cell held by them alone
            // counts as free.
            if (!other->isDead() && other->IsOnPosition(beyond) && !other->IsStatusNoCollision() &&
                !other->IsInvisible(caster, false)) {
                blocked = true;
                break;
            }
        }
        if (!blocked) {
            return true;
        }
    }
    return false;
}

} // namespace game
