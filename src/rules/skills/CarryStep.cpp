/*
 * Passes carried units from one step of a skill to the next through the slot's free value, and
 * supplies the moves, ranges and scaling those steps need. Store writes object ids and Held turns
 * them back into units, so both must be given the same slot index. StartMove ties each carried
 * unit's move to the use that caused it.
 */
#include "rules/skills/CarryStep.h"

#include <algorithm>

#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"
#include "core/QxWaitForCoroutine.h"
#include "engine/core/Transform.h"
#include "engine/tween/ObjectTweens.h"

namespace game {

namespace {

SkillSlot* SlotOf(const CharObject& caster, int index)
{
    UnitSkills* skills = UnitSkills::Of(caster);
    return skills ? skills->GetOwnSkill(index) : nullptr;
}

} // namespace

void CarryStep::Store(CharObject& caster, int index, const std::vector<CharObject*>& units)
{
    SkillSlot* slot = SlotOf(caster, index);
    if (!slot) {
        return;
    }
    Carried carried;
    for (const CharObject* unit : units) {
        carried.objIDs.push_back(unit->objID);
    }
    // Replaces whatever the slot held, even when the list is empty; Held then returns an empty
    // list, not none.
    slot->skillParam = std::move(carried);
}

std::optional<std::vector<CharObject*>> CarryStep::Held(const CharObject& caster, int index)
{
    const SkillSlot* slot = SlotOf(caster, index);
    // The pointer form of any_cast gives null when the slot holds nothing or another type, so no
    // exception is thrown.
    const Carried* carried = slot ? std::any_cast<Carried>(&slot->skillParam) : nullptr;
    if (!carried) {
        return std::nullopt;
    }
    std::vector<CharObject*> units;
    for (int id : carried->objIDs) {
        // An id that no longer resolves to a CharObject is skipped, so the result can be shorter
        // than what was stored.
        if (auto* unit = dynamic_cast<CharObject*>(caster.chessFactory()->GetObjectByID(id))) {
            units.push_back(unit);
        }
    }
    return units;
}

void CarryStep::StartMove(const SkillAction& use, CharObject& unit, MoveType type, float seconds, MapVector cell,
                          int animType, bool animOnly)
{
    std::shared_ptr<MoveAction> move = MoveAction::GetMoveAction(type, &unit);
    move->SetMoveTime(seconds);
    move->SetAnimOnly(animOnly);
    move->SetAnimType(animType);
    move->SetPath(cell);
    move->recordID = use.recordID;
    // Scheduling must come before the wait below, because it is what sets move->executor.
    unit.AddExclusiveAction(move);
    QxCoroutine useNode = use.executor;
    useNode.AddOrderedTask(std::make_shared<QxWaitForCoroutine>(move->executor));
}

std::vector<MapNode> CarryStep::ReleaseRange(const SkillAction& use, std::vector<MapNode> nodes, MapVector chessPos,
                                             bool isSimulate, bool dropOnward)
{
    const CharObject& caster = *use.actor();
    MapVector previous = caster.activeSkillPos();
    // MapVector::down stands for no cell picked. The simulated pick is consulted only in a
    // simulation and only when there is no real one.
    if (previous == MapVector::down && isSimulate) {
        previous = caster.simulateSkillPos();
    }
    if (previous == MapVector::down) {
        return nodes;
    }
    // If the way from previous to chessPos is (1,0) and chessPos is (3,3), cells such as (4,3) and
    // (5,3) are removed.
    if (dropOnward) {
        const MapVector way = MapVector::LineDirection(previous, chessPos);
        std::erase_if(nodes, [chessPos, way](const MapNode& node) {
            return MapVector::LineDirection(chessPos, node.position) == way;
        });
    }
    // Runs after the removal, so the previous cell is offered whatever was dropped. If the range
    // already has it, it is only marked usable, which avoids a duplicate node.
    const auto again = std::find_if(nodes.begin(), nodes.end(),
                                    [previous](const MapNode& node) { return node.position == previous; });
    if (again != nodes.end()) {
        again->isSkillUseable = true;
    } else {
        MapNode node(previous, 0);
        node.isSkillUseable = true;
        nodes.push_back(node);
    }
    return nodes;
}

void CarryStep::ScaleModel(CharObject& unit, float scale, float seconds)
{
    if (engine::Transform* root = unit.root()) {
        engine::ObjectTweens::Scale(*root, glm::vec3(scale), seconds);
    }
}

void CarryStep::AddAffected(const SkillAction& use, CharObject& unit, std::vector<CharObject*>& affected)
{
    // The search keeps a unit that is already listed from being treated twice.
    if (use.IsAffectTarget(unit) && std::find(affected.begin(), affected.end(), &unit) == affected.end()) {
        affected.push_back(&unit);
    }
}

} // namespace game
