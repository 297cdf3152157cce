#pragma once

#include <span>
#include <vector>

#include "rules/board/MapVector.h"
#include "battle/TutorialStep.h"
#include "battle/TutorialTurn.h"

namespace game {

// A unit of a lesson that a scripted turn addresses by its place in the
// lesson rather than by id.
enum class TutorialRole { None, EnemyHero, EnemyTowerR, EnemyA, EnemyB, MinionA, MinionB };

// One action of a scripted turn, done in the tick of the turn's counter that
// it names.
struct TutorialTurnAction {
    enum class Op {
        ShowAttackRange,
        HideAttackRange,
        ShowMoveRange,
        HideMoveRange,
        // Aims the skill of slot `value` and shows its range.
        AimSkill,
        CancelAim,
        // The attack range of a unit of another side.
        ShowOtherAttackRange,
        // Equips weapon `value`.
        Equip,
        // Moves unit `unitID` along `cells` (its own cell left out) when `who`
        // stands on `from`.
        Move,
        // Unit `unitID` strikes unit `value` on the cell it then stands on.
        Attack,
        // Unit `unitID` uses skill `value`: one position list per cell.
        Skill,
        // Counts a killed minion for the selected enemy.
        CountKillMinion,
        // The towers leave passing units alone.
        HoldTowers,
        // The turn stands still while `step` is shown and not cleared.
        WaitStep,
        // The turn ends; `value` 1 sends the local player's short turn sync.
        End,
    };

    int tick = 0;
    Op op = Op::End;
    TutorialRole who = TutorialRole::None;
    int unitID = 0;
    int value = 0;
    MapVector from = MapVector::down;
    std::vector<MapVector> cells;
    TutorialStep step = TutorialStep::None;
};

// The scripted turns as data, in table order within each tick.
class TutorialTurnScript {
public:
    static std::span<const TutorialTurnAction> Actions(TutorialTurn turn);
};

} // namespace game
