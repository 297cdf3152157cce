#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "battle/board/DamageGroup.h"
#include "battle/board/MapNode.h"
#include "battle/board/MapVector.h"

namespace game {

class BattleRecord;
class CharObject;

// Small steps that several skill classes share.
namespace PatternSkillSupport {

// The battle record of a use, or null when there is none (or no battle).
BattleRecord* RecordOf(int recordID);
// The caster deals the use's hit to the unit and the record notes it.
int HitAndRecord(CharObject& caster, CharObject& target, const DamageGroup& damage, int recordID);
// Shows the unit's model at a cell (a one-cell footprint) plus an offset.
// The board cell is set apart, at once, by whoever decides the move.
void ShowModelAt(CharObject& unit, MapVector cell, glm::vec3 offset = glm::vec3(0.0f));
// The cells of nodes marked usable, as points.
std::vector<glm::vec2> UsablePoints(const std::vector<MapNode>& nodes);

} // namespace PatternSkillSupport

} // namespace game
