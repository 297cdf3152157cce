/*
 * Describes each scripted turn as a list of actions, ordered by tick and closed by an End. Small
 * builders fill in the fields one kind of action needs, Round holds the lists and Actions gives
 * them out as spans. Unit ids and starting cells have to agree with the board the lesson has set
 * up, since the lists name both outright.
 */
#include "battle/TutorialTurnScript.h"

namespace game {

namespace {

using A = TutorialTurnAction;
using Op = TutorialTurnAction::Op;
using R = TutorialRole;

// The enemy hero is unit 2 and the player's hero unit 1 in every lesson; the
// second lesson's minions are the units 9 to 12 its reset script places.
constexpr int PlayerHero = 1;
constexpr int EnemyHero = 2;

// The meaning of value changes with the op: the target's unit id for Attack, the skill id for
// Skill, 1 or 0 for End. MapVector::down merely fills the from field where no start cell applies.
A Make(int tick, Op op, R who = R::None, int unitID = 0, int value = 0, MapVector from = MapVector::down,
       std::vector<MapVector> cells = {}, TutorialStep step = TutorialStep::None)
{
    return A{tick, op, who, unitID, value, from, std::move(cells), step};
}

A Range(int tick, Op op, R who = R::EnemyHero) { return Make(tick, op, who); }

// The steps are the cells entered, without the start: from (2, 0) by (2, 1) to (2, 2) is two
// steps.
A Move(int tick, R who, int unitID, MapVector from, std::vector<MapVector> steps)
{
    return Make(tick, Op::Move, who, unitID, 0, from, std::move(steps));
}

A Attack(int tick, int unitID, int targetID) { return Make(tick, Op::Attack, R::None, unitID, targetID); }

A Skill(int tick, int unitID, int skillID, std::vector<MapVector> cells)
{
    return Make(tick, Op::Skill, R::None, unitID, skillID, MapVector::down, std::move(cells));
}

A Wait(int tick, TutorialStep step) { return Make(tick, Op::WaitStep, R::None, 0, 0, MapVector::down, {}, step); }

A End(int tick, bool sendsSync) { return Make(tick, Op::End, R::None, 0, sendsSync ? 1 : 0); }

const std::vector<A>& Round(TutorialTurn turn)
{
    // All six lists are built on the first call, whichever turn is asked for, and then stay, so
    // references and spans to them remain valid.
    static const std::vector<A> t1Round01{
        Range(0, Op::ShowAttackRange),
        Make(5, Op::Equip, R::EnemyHero, 0, 5013),
        Range(5, Op::ShowMoveRange),
        Range(20, Op::HideAttackRange),
        Range(20, Op::HideMoveRange),
        Move(20, R::EnemyHero, EnemyHero, {2, 4}, {{2, 3}}),
        Range(40, Op::HideAttackRange),
        Attack(40, EnemyHero, PlayerHero),
        Range(50, Op::HideAttackRange),
        End(50, true),
    };
    static const std::vector<A> t2Round01{
        Range(0, Op::ShowMoveRange),
        Range(0, Op::ShowAttackRange),
        Range(20, Op::HideAttackRange),
        Range(20, Op::HideMoveRange),
        Move(20, R::EnemyHero, EnemyHero, {2, 0}, {{2, 1}, {2, 2}}),
        Range(25, Op::ShowAttackRange),
        Range(45, Op::HideAttackRange),
        End(45, true),
    };
    // Starts at (2, 2), where the hero's first round ended, so a change to that path means a
    // change here.
    static const std::vector<A> t2Round03{
        Range(0, Op::ShowMoveRange),
        Range(0, Op::ShowAttackRange),
        Range(20, Op::HideAttackRange),
        Range(20, Op::HideMoveRange),
        Move(20, R::EnemyHero, EnemyHero, {2, 2}, {{2, 3}}),
        Make(25, Op::AimSkill, R::EnemyHero, 0, 1),
        Range(55, Op::CancelAim),
        Skill(55, EnemyHero, 711, {{2, 4}}),
        Make(55, Op::CountKillMinion),
        Range(65, Op::ShowAttackRange),
        Range(75, Op::HideAttackRange),
        Attack(75, EnemyHero, PlayerHero),
        End(85, true),
    };
    // The waits at 60 and 75 match T3TowerRAttckRound01 and T3UseSummonSKillRound01, the ticks at
    // which the step script posts. The second wait names T3UseSummonSkill0102, although the step
    // posted at 75 is T3UseSummonSkill0101.
    static const std::vector<A> t3Round01{
        Make(0, Op::AimSkill, R::EnemyHero, 0, 1),
        Range(30, Op::CancelAim),
        Skill(30, EnemyHero, 731, {{4, 3}, {3, 2}}),
        Make(30, Op::HoldTowers),
        Range(40, Op::ShowOtherAttackRange, R::EnemyTowerR),
        Wait(60, TutorialStep::T3TowerAtk),
        Wait(75, TutorialStep::T3UseSummonSkill0102),
        Range(85, Op::ShowMoveRange),
        Range(95, Op::HideMoveRange),
        Move(95, R::EnemyHero, EnemyHero, {3, 3}, {{3, 4}, {2, 4}}),
        Range(105, Op::ShowAttackRange),
        Range(125, Op::HideAttackRange),
        Attack(125, EnemyHero, PlayerHero),
        End(135, true),
    };
    static const std::vector<A> t2EnemyMinion{
        Move(0, R::EnemyA, 9, {1, 1}, {{1, 2}, {1, 3}}),
        Move(10, R::EnemyB, 10, {3, 1}, {{3, 2}, {3, 3}}),
        End(20, false),
    };
    // Unit 11 stops on (1, 4), next to unit 9, whose own scripted move ends on (1, 3).
    static const std::vector<A> t2Minion{
        Move(0, R::MinionA, 11, {1, 6}, {{1, 5}, {1, 4}}),
        Attack(10, 11, 9),
        Move(20, R::MinionB, 12, {4, 6}, {{4, 5}, {4, 4}}),
        Attack(30, 12, 10),
        End(40, false),
    };
    switch (turn) {
    case TutorialTurn::T1sharkRound01: return t1Round01;
    case TutorialTurn::T2sharkRound01: return t2Round01;
    case TutorialTurn::T2sharkRound03: return t2Round03;
    case TutorialTurn::T3sharkRound01: return t3Round01;
    case TutorialTurn::T2EnemyMinion: return t2EnemyMinion;
    case TutorialTurn::T2Minion: return t2Minion;
    }
    // Reached only by a value outside the enum; it keeps the returned reference valid.
    return t1Round01;
}

} // namespace

std::span<const TutorialTurnAction> TutorialTurnScript::Actions(TutorialTurn turn) { return Round(turn); }

} // namespace game
