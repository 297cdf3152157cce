/*
 * Keeps one scoring tree per usable AI-state row and lets triggers choose which one ComAI_0009's
 * ThinkWith uses. While no tree is in force, Think tests the triggers and takes the first that
 * passes. That tree then serves each decision until one does nothing, after which the next call
 * tests the triggers again.
 */
#include "rules/ai/ComAI_0011.h"

#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "design/AIStateDataPacket.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"

namespace game {

namespace {

enum TriggerType { OwnHp = 1, EnemyHeroHp = 2, EnemyHeroDistance = 3 };

// Both ends count: limits 30 and 50 accept 30 and 50 themselves.
bool Between(double value, const AIStateGameData& data)
{
    return value >= static_cast<double>(data.trigValue1) && value <= static_cast<double>(data.trigValue2);
}

// A unit without maximum hit points never meets a hit-point trigger.
bool HpBetween(const CharObject& unit, const AIStateGameData& data)
{
    // Compares a percentage: 150 of 600 hit points is 25. The test for 0 also prevents a division
    // by zero.
    return unit.maxHp() != 0 &&
           Between(static_cast<double>(unit.hpBase()) * 100.0 / static_cast<double>(unit.maxHp()), data);
}

} // namespace

// The row's entries are ids of AI-state rows here, and the tree's group is that row's actionValue.
// Entries without a state row or a positive group are left out.
ComAI_0011::ComAI_0011(CharObject* obj, int /*aiIndex*/) : ComAI_0009(obj)
{
    const MonsterGameData* row = obj != nullptr ? GameData::Instance().GetMonsterData(obj->dataID()) : nullptr;
    if (row == nullptr) return;
    for (auto entry = row->SimAI.rbegin(); entry != row->SimAI.rend(); ++entry) {
        if (*entry <= 0) continue;
        const AIStateGameData* data = GameData::Instance().GetAIStateData(*entry);
        if (data == nullptr || data->actionValue <= 0) continue;
        simAIs_.push_back(TempAIData{std::make_unique<AINode>(data->actionValue), data});
    }
}

// For the enemy triggers, one living hero of another team that fits is enough.
bool ComAI_0011::Triggered(const AIStateGameData& data) const
{
    const CharObject& unit = *Char();
    if (data.trigType == OwnHp) return HpBetween(unit, data);
    if (data.trigType != EnemyHeroHp && data.trigType != EnemyHeroDistance) return false;
    std::vector<const CharObject*> heroes;
    if (const ChessFactory* board = unit.chessFactory()) {
        for (const CharObject* other : board->CharList()) {
            if (other->isHero() && !other->isDead() && other->ownTeamID() != unit.ownTeamID()) heroes.push_back(other);
        }
    }
    for (auto hero = heroes.rbegin(); hero != heroes.rend(); ++hero) {
        if (data.trigType == EnemyHeroDistance ? Between(unit.GetFinalDistance(**hero), data) : HpBetween(**hero, data)) {
            return true;
        }
    }
    return false;
}

bool ComAI_0011::Think()
{
    if (inForce_ == nullptr) {
        // Built from the last entry to the first, so walking back from the
        // end examines the triggers in the row's order.
        for (auto trigger = simAIs_.rbegin(); trigger != simAIs_.rend(); ++trigger) {
            // The chance is drawn before the situation is checked, so every trigger examined uses
            // one random number; swapping the two tests would shift later draws.
            if (RandNext(100) > trigger->data->trigChance) continue;
            if (Triggered(*trigger->data)) {
                // The pointer stays valid because the list is filled only in the constructor.
                inForce_ = &*trigger;
                break;
            }
        }
        if (inForce_ == nullptr) return false;
    }
    if (ThinkWith(*inForce_->node)) return true;
    inForce_ = nullptr;
    return false;
}

} // namespace game
