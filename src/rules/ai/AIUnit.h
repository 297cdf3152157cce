#pragma once

#include <memory>
#include <vector>

#include "rules/board/MapNode.h"
#include "rules/board/MapVector.h"

namespace game {

class BattleTeam;
class CharObject;
class SkillAction;
class SkillSlot;

// What the computer players ask of a unit's skill slots: the slots by kind,
// and where the normal attack reaches. Every answer reads battle state only,
// so every client answers alike.
class AIUnit {
public:
    static SkillSlot* AttackSlot(const CharObject& unit);
    // Hero skills 0..2 and summoner skills 0..1; null when the slot is empty.
    static SkillSlot* HeroSkill(const CharObject& unit, int index);
    static SkillSlot* SummonerSkill(const CharObject& unit, int index);
    // The prototype of the normal attack, for range questions; null without one.
    static const SkillAction* AttackAction(const CharObject& unit);

    // Whether the attack from `from` (not simulated) would have a target.
    static bool AttackReachesFrom(const CharObject& unit, MapVector from);
    // The attack's targets from `from` over its cast range.
    static std::vector<CharObject*> AttackTargetsFrom(const CharObject& unit, MapVector from, bool shuffle);

    // The side that the scoring players measure danger from: the first team
    // whose id differs from the unit's; null when there is none.
    static const BattleTeam* EnemyTeam(const CharObject& unit);
};

} // namespace game
