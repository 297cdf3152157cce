#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "rules/board/BattleEvent.h"
#include "rules/board/DamageGroup.h"
#include "rules/board/MapNode.h"
#include "rules/board/MapVector.h"

namespace game {

class BattleRecord;
class CharObject;

// Small steps that several skill classes share.
namespace PatternSkillSupport {

// The battle record of a use, or null when there is none (or no battle).
BattleRecord* RecordOf(int recordID);
// The caster deals the use's hit to the unit and the record notes it.
int HitAndRecord(CharObject& caster, CharObject& target, const DamageGroup& damage, int recordID);
// Tweens the unit's model to a cell (a one-cell footprint) plus an offset,
// easing out, after completing whatever tween ran on it. The board cell is
// set apart, at once, by whoever decides the move.
void TweenModelTo(CharObject& unit, MapVector cell, float seconds, glm::vec3 offset = glm::vec3(0.0f));
// The cells of nodes marked usable, as points.
std::vector<glm::vec2> UsablePoints(const std::vector<MapNode>& nodes);

// Handlers of board events that outlive the use which subscribed them: the
// handler holds the use, named by its address and a tag of its class, until
// it is unsubscribed by the same two.
template <class... Args, class F>
void SubscribeKept(BattleEvent<Args...>& event, const std::shared_ptr<const void>& use, int tag, F call)
{
    event.Subscribe(EventHandler<Args...>::Of(use.get(), tag, [use, call](Args... args) { call(args...); }));
}

template <class... Args>
void Unsubscribe(BattleEvent<Args...>& event, const void* use, int tag)
{
    event.Unsubscribe(EventHandler<Args...>::Of(use, tag, {}));
}

} // namespace PatternSkillSupport

} // namespace game
