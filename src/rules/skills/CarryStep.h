#pragma once

#include <optional>
#include <vector>

#include "rules/board/MapNode.h"
#include "rules/board/MapVector.h"
#include "rules/skills/MoveAction.h"

namespace game {

class CharObject;
class SkillAction;

// What the steps of a carrying skill share: the units a carrying step took,
// kept on the first step's slot until a later carrying use of that slot
// replaces them, the moves that carry them, and the use range of a step
// that lets them go.
class CarryStep {
public:
    // The units, kept by object id: a unit that leaves the board between two
    // steps is then simply not carried on, never touched through a stale
    // pointer.
    struct Carried {
        std::vector<int> objIDs;
    };

    // Keeps the units on the caster's slot with that index; nothing without
    // such a slot.
    static void Store(CharObject& caster, int index, const std::vector<CharObject*>& units);
    // The kept units still on the board, in the order they were taken; none
    // when no carrying step has run on the slot.
    static std::optional<std::vector<CharObject*>> Held(const CharObject& caster, int index);

    // Starts a move of the unit to the cell as an exclusive action of the
    // unit; the use's own task node waits for it after the use's body, so
    // that nothing queued behind the use starts before the unit has landed.
    static void StartMove(const SkillAction& use, CharObject& unit, MoveType type, float seconds, MapVector cell,
                          int animType, bool animOnly);

    // The use range of a releasing step: the base range, with the cell picked
    // in the previous step usable again; with dropOnward, the cells that
    // continue the way from that cell through chessPos are not offered.
    static std::vector<MapNode> ReleaseRange(const SkillAction& use, std::vector<MapNode> nodes, MapVector chessPos,
                                             bool isSimulate, bool dropOnward);

    // Shows the unit's model shrinking into the caster (0) or growing back
    // (1) over the time; nothing for a unit without a model.
    static void ScaleModel(CharObject& unit, float scale, float seconds);

    // Appends a unit the use's damage logic is to treat as well, once.
    static void AddAffected(const SkillAction& use, CharObject& unit, std::vector<CharObject*>& affected);
};

} // namespace game
