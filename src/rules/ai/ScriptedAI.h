#pragma once

#include <optional>
#include <vector>

#include "rules/ai/BaseAI.h"
#include "rules/board/MapNode.h"

namespace game {

// The players that follow fixed rules: attack what is in range, else walk
// toward the nearest target of a fixed kind, with cool-downs counted in team
// turns. Between two team-turn starts a unit attacks at most once and moves
// at most once; an attack forbids a later move in the same turn, a move does
// not forbid a later attack.
class ScriptedAI : public BaseAI {
public:
    // Who is struck first among the units in range.
    enum class AttackOrder {
        HeroesFirst,
        // Towers strike heroes first; other units strike normal units, then
        // towers, then heroes.
        ByOwnType,
    };
    // The kinds of units walked toward, one group after the other.
    enum class WalkTarget { MostAdvancedCells, EnemyTowers, EnemyHeroes };

    struct Rules {
        bool nameAsTitle = false;
        int startCooldown = 2;
        AttackOrder attackOrder = AttackOrder::ByOwnType;
        std::vector<WalkTarget> walkTargets;
        // Keep to the own column up to the last free cell straight ahead.
        bool laneRule = false;
        // Towers show their attack on the battle screen.
        bool showTowerAttack = false;
    };

    ScriptedAI(CharObject* obj, int aiIndex, Rules rules);

    bool Think() override;
    void Reset() override;

    int MoveCooldown() const { return moveCooldown_; }
    int AttackCooldown() const { return attackCooldown_; }
    bool AttackUsed() const { return attackUsed_; }

protected:
    bool CanMoveNow() const;
    bool CanAttackNow() const;
    // The indices of the nearest move cells, once per target that is that
    // near; the own cell counts only within one step unless `ownCellAlways`.
    static void NearestCells(const std::vector<MapNode>& cells, const std::vector<const CharObject*>& targets,
                             bool ownCellAlways, std::vector<int>& found);
    // Draws the destination among the found cells and walks there.
    std::optional<std::vector<MapNode>> PathToDrawn(const std::vector<MapNode>& cells, const std::vector<int>& found);
    bool Walk(const std::vector<MapNode>& path);
    // Queues the normal attack on the target; whether there was one.
    bool StrikeAt(CharObject& target);
    std::vector<const CharObject*> Enemies(WalkTarget kind) const;

    int moveCooldown_;
    int attackCooldown_;
    bool attackUsed_ = false;

private:
    void ApplyLaneRule(std::vector<MapNode>& cells) const;
    void MarchCells(const std::vector<MapNode>& cells, std::vector<int>& found) const;
    void SortByAttackOrder(std::vector<CharObject*>& targets) const;

    Rules rules_;
};

} // namespace game
