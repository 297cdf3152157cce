#pragma once

#include <memory>

#include "rules/board/MapVector.h"

namespace game {

class AINode;
class CharObject;
class SkillGameData;
class SkillSlot;

// The candidate generators of the scoring players: they fill a scoring tree
// with one candidate per reachable cell (and what could be done from it),
// per usable attack or skill, for the weapon most worth buying and the emote
// most worth showing, each with the facts the decision rows can weigh. The
// order of additions is part of the lockstep: it decides ties and the order
// of the battle generator's draws, which every cell, target cell, weapon and
// emote candidate makes whether or not a row accepts the fact.
class AITable {
public:
    // Situation bits of a generator call.
    static constexpr int AfterMove = 4;
    static constexpr int BeforeMove = 32;
    static constexpr int AfterAttack = 64;
    static constexpr int BeforeAttack = 128;
    static constexpr int OtherPhase = 256;
    static constexpr int MyPhase = 512;
    static constexpr int MultiStep = 1024;

    static void AddMove(AINode* MoveNode, int turn, CharObject* actor, int flag);
    static void AddStep(AINode* StepNode, int turn, CharObject* actor, MapVector pos, int flag);
    static void AddAttack(AINode* AttackNode, int turn, CharObject* attacker, MapVector pos, int flag);
    // `slot` is the slot the skill is used from (null for a next step), which
    // the skill's own range questions may consult.
    static void AddSkillList(AINode* SkillNode, int turn, const SkillGameData& skillData, CharObject* attacker,
                             MapVector pos, int if_value, int if_parm, int flag, SkillSlot* slot = nullptr);
    static void AddHurtList(int turn, AINode* SkillPosNode, const SkillGameData& skillData, CharObject* attacker,
                            CharObject* target, int dParm, int dParm2, int flag);
    static void AddSkillStatusList(AINode* SkillPosNode, int turn, CharObject* attacker, int dParm, int flag);

    // The weapon most worth buying: a separate tree of the root's group that
    // holds the wanted weapons, and its chosen child (null when none).
    struct WantedWeapon {
        std::unique_ptr<AINode> want;
        AINode* best = nullptr;
    };
    static WantedWeapon GetMostWantWeapon(const AINode& root, int turn, CharObject* actor, int flag);
    static void AddBuyWeapon(AINode* BuyNode, int turn, CharObject* actor, int flag);
    // The 56 comparisons of the last living enemy hero's stats with the
    // unit's own.
    static void AddEnemyStatusList(AINode* WeaponNode, int turn, CharObject* actor, int weapon, int flag);
    static void AddUseEmote(AINode* emoteNode, int turn, CharObject* actor, int usedEmote, int flag);

private:
    static void AddSkillListAt(AINode* SkillNode, int turn, const SkillGameData& skillData, CharObject* attacker,
                               MapVector pos, int if_value, int if_parm, int flag, SkillSlot* slot, int depth);
};

} // namespace game
