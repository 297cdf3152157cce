/*
 * Plans a walk first and then looks for a strike along it. Think gathers the cells nearest to the
 * preferred kind of target, lets ScriptedAI draw one and build the path, and searches that path
 * for a place to attack from. A strike from the own cell happens at once; otherwise the unit
 * walks, and a later Think, with moving closed by the cooldown, can strike from where it arrived.
 */
#include "rules/ai/ComAI_0006.h"

#include "rules/ai/AIUnit.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/skills/SkillAction.h"

namespace game {

namespace {

// The numbers follow the order of Kind, which Attackable casts to int, so reordering one side
// alone changes which units are sought.
bool IsKind(const CharObject& unit, int kind)
{
    switch (kind) {
    case 0: return unit.isTower();
    case 1: return unit.isHero();
    default: return !unit.isTower() && !unit.isHero();
    }
}

// The first cell of the walk that reaches a tower, else a hero, else any
// other unit, with the first such unit reached from there.
struct Strike {
    std::size_t cell;
    CharObject* target;
};

// Kind outranks nearness: with a hero in reach at cell 1 and a tower at cell 3, the result is cell
// 3 and the tower.
std::optional<Strike> FirstStrike(const std::vector<std::vector<CharObject*>>& reach)
{
    for (int kind = 0; kind < 3; ++kind) {
        for (std::size_t j = 0; j < reach.size(); ++j) {
            for (CharObject* target : reach[j]) {
                if (IsKind(*target, kind)) return Strike{j, target};
            }
        }
    }
    return std::nullopt;
}

} // namespace

ComAI_0006::ComAI_0006(CharObject* obj, int aiIndex)
    : ScriptedAI(obj, aiIndex, Rules{false, 2, AttackOrder::ByOwnType, {}, false, false})
{
}

std::vector<const CharObject*> ComAI_0006::Attackable(Kind kind) const
{
    std::vector<const CharObject*> found;
    const SkillAction* attack = AIUnit::AttackAction(*Char());
    const ChessFactory* board = Char()->chessFactory();
    if (attack == nullptr || board == nullptr) return found;
    for (const CharObject* unit : board->CharList()) {
        if (!unit->isDead() && IsKind(*unit, static_cast<int>(kind)) && attack->IsCastTarget(*unit, false)) {
            found.push_back(unit);
        }
    }
    return found;
}

bool ComAI_0006::Think()
{
    CharObject& unit = *Char();
    const bool canMove = CanMoveNow();
    const bool canAttack = CanAttackNow();
    if (unit.chessFactory() == nullptr) return false;
    // A unit that may not move still asks for cells, with speed 0, so that it can strike from
    // where it stands.
    const std::vector<MapNode> cells =
        unit.chessFactory()->FindMovePosition(unit, unit.chessPosition, canMove ? unit.moveSpeed() : 0, false, false);

    std::vector<int> found;
    for (const Kind kind : {Kind::Tower, Kind::Hero, Kind::Other}) {
        NearestCells(cells, Attackable(kind), true, found);
        if (!found.empty()) break;
    }
    std::optional<std::vector<MapNode>> path = PathToDrawn(cells, found);
    if (!path) return false;

    if (canAttack) {
        // The targets from every cell of the walk, drawn in walk order.
        std::vector<std::vector<CharObject*>> reach(path->size());
        for (std::size_t j = 0; j < path->size(); ++j) {
            if (!(*path)[j].isPassOnly) reach[j] = AIUnit::AttackTargetsFrom(unit, (*path)[j].position, true);
        }
        if (const std::optional<Strike> strike = FirstStrike(reach)) {
            // Index 0 is the cell the unit stands on.
            if (strike->cell == 0) {
                const bool struck = StrikeAt(*strike->target);
                // Set even when the strike fails, which closes moving until the next Reset.
                attackUsed_ = true;
                return struck;
            }
            // The striking cell itself is kept: a strike at index 2 leaves cells 0, 1 and 2.
            path->resize(strike->cell + 1);
        }
    }
    if (path->size() < 2) return false;
    return Walk(*path);
}

} // namespace game
