/*
 * Plays a unit by fixed rules instead of scores: strike if something is in range, otherwise walk
 * toward the first goal that yields a cell. Think gathers targets or cells, the helpers rank them,
 * and ties between cells are settled by a random draw. Two cooldowns and attackUsed_ carry state
 * between calls; Reset lowers the cooldowns and clears the flag. Lists are kept in a fixed order
 * because the draw picks by index.
 */
#include "rules/ai/ScriptedAI.h"

#include <algorithm>
#include <climits>

#include "rules/ai/AIRequestServices.h"
#include "rules/ai/AIUnit.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"

namespace game {

namespace {

// The last rows that ApplyLaneRule examines: team 1 walks up in y as far as 4, the others down as
// far as 3.
constexpr int Team1LaneEnd = 4;
constexpr int OtherLaneEnd = 3;

const MapNode* CellAt(const std::vector<MapNode>& cells, MapVector pos)
{
    for (const MapNode& node : cells) {
        if (node.position == pos) return &node;
    }
    return nullptr;
}

} // namespace

// Both cooldowns start alike; a start value of 2 opens them after two calls of Reset.
ScriptedAI::ScriptedAI(CharObject* obj, int aiIndex, Rules rules)
    : BaseAI(obj, aiIndex), moveCooldown_(rules.startCooldown), attackCooldown_(rules.startCooldown),
      rules_(std::move(rules))
{
    if (rules_.nameAsTitle && obj != nullptr) SetTitle(obj->name);
}

void ScriptedAI::Reset()
{
    // The counters may run below 0, which is why the checks ask for 0 or less.
    --moveCooldown_;
    --attackCooldown_;
    attackUsed_ = false;
}

// A strike ends moving until the next Reset, while a move does not by itself set anything that
// CanAttackNow reads here.
bool ScriptedAI::CanMoveNow() const
{
    return !attackUsed_ && moveCooldown_ <= 0 && Char()->CanActionMove(0);
}

// A strike does not raise attackCooldown_, so this cooldown only delays the first attack.
bool ScriptedAI::CanAttackNow() const { return attackCooldown_ <= 0 && Char()->CanActionAttack(false); }

// Only towers and heroes can match; for MostAdvancedCells the list stays empty.
std::vector<const CharObject*> ScriptedAI::Enemies(WalkTarget kind) const
{
    std::vector<const CharObject*> found;
    const ChessFactory* board = Char()->chessFactory();
    if (board == nullptr) return found;
    for (const CharObject* unit : board->CharList()) {
        // Dead bodies stay on the board until they leave; nobody walks to them.
        if (unit->isDead() || unit->ownTeamID() == Char()->ownTeamID()) continue;
        if ((kind == WalkTarget::EnemyTowers && unit->isTower()) || (kind == WalkTarget::EnemyHeroes && unit->isHero())) {
            found.push_back(unit);
        }
    }
    return found;
}

void ScriptedAI::SortByAttackOrder(std::vector<CharObject*>& targets) const
{
    const CharObject& self = *Char();
    const bool heroesFirst = rules_.attackOrder == AttackOrder::HeroesFirst || self.isTower();
    // Lower ranks are struck first. Without heroesFirst, another unit at distance 3 comes before a
    // tower at 2, and both before a hero at 1.
    const auto rank = [heroesFirst](const CharObject& unit) {
        if (heroesFirst) return unit.isHero() ? 0 : 1;
        return unit.isHero() ? 2 : unit.isTower() ? 1 : 0;
    };
    // Units of one rank go by distance, and the drawn order of the targets
    // settles what is still equal, so every client strikes the same unit.
    std::stable_sort(targets.begin(), targets.end(), [&](const CharObject* a, const CharObject* b) {
        const int ra = rank(*a);
        const int rb = rank(*b);
        if (ra != rb) return ra < rb;
        return self.GetFinalDistance(*a) < self.GetFinalDistance(*b);
    });
}

// The action is registered on both sides, as exclusive for the attacker and as a reference for the
// target. If Attack yields none, neither unit is changed here.
bool ScriptedAI::StrikeAt(CharObject& target)
{
    const WyObjectActionPtr action = Char()->Attack(target);
    if (action == nullptr) return false;
    Char()->AddExclusiveAction(action);
    target.AddReferenceAction(action);
    return true;
}

// Holds a unit to its column while it is on its starting side of rows 3 and 4. For team 1 at
// column 2, row 1, with rows 2 and 3 of that column free and row 4 not reachable, last is 3: cells
// below row 1 go, and so do cells of other columns below row 3.
void ScriptedAI::ApplyLaneRule(std::vector<MapNode>& cells) const
{
    const MapVector at = Char()->chessPosition;
    const bool team1 = Char()->ownTeamID() == 1;
    if (team1 ? at.y > 3 : at.y < 4) return;
    const int step = team1 ? 1 : -1;
    int last = INT_MIN;
    for (int y = at.y + step; team1 ? y <= Team1LaneEnd : y >= OtherLaneEnd; y += step) {
        const MapNode* node = CellAt(cells, MapVector(at.x, y));
        if (node == nullptr) break;
        // A cell that can only be passed does not end the lane, but the unit cannot stop there, so
        // it does not count as the last one.
        if (!node->isPassOnly) last = y;
    }
    // With no free cell ahead the list is left whole, so the unit can go around.
    if (last == INT_MIN) return;
    // Never back, and other columns only from the end of the lane on.
    std::erase_if(cells, [&](const MapNode& node) {
        const MapVector p = node.position;
        if (team1) return p.y < at.y || (p.x != at.x && p.y < last);
        return p.y > at.y || (p.x != at.x && p.y > last);
    });
}

void ScriptedAI::MarchCells(const std::vector<MapNode>& cells, std::vector<int>& found) const
{
    const int team = Char()->ownTeamID();
    if (team != 1 && team != 2) return;
    int best = INT_MAX;
    for (int i = static_cast<int>(cells.size()) - 1; i >= 0; --i) {
        const MapNode& node = cells[static_cast<std::size_t>(i)];
        if (node.isPassOnly) continue;
        // The key is the number of rows left to the far edge: row 0 for team 2, the highest row
        // for team 1. For team 2, cells in rows 5, 3 and 3 leave the two in row 3.
        const int key = team == 2 ? node.position.y : MapVector::MAP_HEIGHT - 1 - node.position.y;
        if (key > best) continue;
        if (key < best) {
            found.clear();
            best = key;
        }
        found.push_back(i);
    }
}

// Keeps the indexes of the cells at the smallest distance to any of the targets. A cell equally
// near to two targets is listed twice, which gives it two chances in the draw.
void ScriptedAI::NearestCells(const std::vector<MapNode>& cells, const std::vector<const CharObject*>& targets,
                              bool ownCellAlways, std::vector<int>& found)
{
    int best = INT_MAX;
    for (const CharObject* target : targets) {
        for (int i = static_cast<int>(cells.size()) - 1; i >= 0; --i) {
            const MapNode& node = cells[static_cast<std::size_t>(i)];
            if (node.isPassOnly) continue;
            const int d = target->GetFinalDistance(node.position);
            // Unless ownCellAlways is set, the cell the unit stands on counts only for a target
            // nearer than 2; otherwise the unit could draw its own cell and stay far away.
            if (d > best || (!ownCellAlways && d >= 2 && node.distance == 0)) continue;
            if (d < best) {
                found.clear();
                best = d;
            }
            found.push_back(i);
        }
    }
}

std::optional<std::vector<MapNode>> ScriptedAI::PathToDrawn(const std::vector<MapNode>& cells,
                                                            const std::vector<int>& found)
{
    // No random number is used when there is nothing to choose from.
    if (found.empty()) return std::nullopt;
    const int pick = found[static_cast<std::size_t>(RandNext(static_cast<int>(found.size())))];
    return BaseObject::GetFinalPath(cells, pick, true);
}

bool ScriptedAI::Walk(const std::vector<MapNode>& path)
{
    // Set before the request, so a refused move also closes moving until the next Reset.
    moveCooldown_ = 1;
    // The own cell drawn as the destination is a stay: nothing is asked of
    // the battle (a move to the own cell is refused there), yet it counts as
    // the turn's move, so the next question goes on to an attack or to the
    // next unit alike on every client.
    if (path.size() < 2) return true;
    std::vector<MapVector> cells;
    cells.reserve(path.size());
    for (const MapNode& node : path) cells.push_back(node.position);
    return RequestMove(cells);
}

bool ScriptedAI::Think()
{
    CharObject& unit = *Char();
    const bool canMove = CanMoveNow();
    bool triedAttack = false;
    if (CanAttackNow()) {
        std::vector<CharObject*> targets = AIUnit::AttackTargetsFrom(unit, unit.chessPosition, true);
        if (!targets.empty()) {
            SortByAttackOrder(targets);
            const bool struck = StrikeAt(*targets.front());
            if (struck && rules_.showTowerAttack && unit.isTower() &&
                !unit.IsInvisible(BattleGlobal::Instance().MyPlayerTeamID(), true)) {
                if (SkillSlot* slot = AIUnit::AttackSlot(unit)) slot->skillParam = targets.front();
                if (AIRequestServices* services = AIRequestServices::Instance()) {
                    services->ShowTowerAttack(unit, *targets.front());
                }
            }
            // Whether or not the strike succeeded, the unit does not go on to walk in this call,
            // and CanMoveNow stays false until Reset.
            attackUsed_ = true;
            return struck;
        }
        triedAttack = true;
    }
    if (!canMove || unit.chessFactory() == nullptr) return false;
    std::vector<MapNode> cells = unit.chessFactory()->FindMovePosition(unit, unit.moveSpeed());
    if (cells.empty()) return false;
    // Must come before the goals are searched, since erasing cells shifts the indexes that found
    // holds.
    if (rules_.laneRule) ApplyLaneRule(cells);

    std::vector<int> found;
    for (const WalkTarget kind : rules_.walkTargets) {
        if (kind == WalkTarget::MostAdvancedCells) {
            MarchCells(cells, found);
        } else {
            NearestCells(cells, Enemies(kind), false, found);
        }
        if (!found.empty()) break;
    }
    std::optional<std::vector<MapNode>> path = PathToDrawn(cells, found);
    if (!path) return false;
    // The attack is ready but nothing was in range, so the walk stops at the first cell from which
    // it reaches. Index 0 is skipped as already tried; reaching from index 2 of a five-cell path
    // keeps three cells.
    if (triedAttack) {
        for (std::size_t j = 1; j < path->size(); ++j) {
            if ((*path)[j].isPassOnly) continue;
            if (AIUnit::AttackReachesFrom(unit, (*path)[j].position)) {
                path->resize(j + 1);
                break;
            }
        }
    }
    return Walk(*path);
}

} // namespace game
