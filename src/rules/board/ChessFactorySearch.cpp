// The board searches of the board factory: reachable cells and knock-back
// landings. Their orders and draws are part of the lockstep.
#include <array>

#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "core/Log.h"
#include "core/Random.h"

namespace game {

namespace {

// The order decides in which order FindMovePosition lists cells of equal distance, so changing it
// changes the result every client must share.
const std::array<MapVector, 4> kSearchDirections{MapVector::up, MapVector::right, MapVector::down, MapVector::left};

} // namespace

// Linear scan for the first match. The pointer leads into the list and dangles once the list
// reallocates, so FindMovePosition copies a cached node before it adds to the cache.
const MapNode* ChessFactory::FindPosNode(const std::vector<MapNode>& list, MapVector tPose)
{
    for (const MapNode& node : list) {
        if (node.position == tPose) {
            return &node;
        }
    }
    return nullptr;
}

// Judges a single cell for obj, not its whole footprint. No occupant leaves both flags unset;
// isPassOnly marks a cell that may be crossed though somebody stands there, and isBlock one that
// may not be entered. Dead units, obj itself and units invisible to it do not count.
MapNode ChessFactory::CalMapNode(const CharObject& obj, MapVector pos, bool forcePassEnemy, int distance) const
{
    MapNode node(pos, distance);
    for (const CharObject* u : charList_) {
        if (u->isDead() || u == &obj || !u->IsOnPosition(pos) || u->IsInvisible(obj, false)) {
            continue;
        }
        if (u->IsStatusCantBePassed()) {
            node.isBlock = true;
            break;
        }
        if (u->IsStatusNoCollision()) {
            continue;
        }
        // A weight mover ignores lighter units: weight 3 walks through weight 2, but an equal or
        // heavier unit makes the cell pass-only or blocked. Team and forcePassEnemy play no part
        // in this branch.
        if (obj.IsStatusWeightMove()) {
            if (u->weight < obj.weight) {
                continue;
            }
            if (u->IsStatusCanBePassed()) {
                node.isPassOnly = true;
            } else {
                node.isBlock = true;
            }
            continue;
        }
        // The loop goes on after a pass-only finding, since a later unit on the same cell may
        // still block it.
        if (u->IsStatusCanBePassed()) {
            node.isPassOnly = true;
            continue;
        }
        // Enemies block unless forcePassEnemy or the mover's own magic opens the way; friends let
        // it through unless its magic forbids that.
        const bool sameTeam = u->ownTeamID() == obj.ownTeamID();
        const bool mayNotPass = (!sameTeam && !forcePassEnemy && !obj.IsMagicCanPassEnemy()) ||
                                (sameTeam && obj.IsMagicCantPassFriendly());
        if (mayNotPass) {
            node.isBlock = true;
            break;
        }
        node.isPassOnly = true;
    }
    return node;
}

std::vector<MapNode> ChessFactory::FindMovePosition(const CharObject& obj, int moveSpeed)
{
    return FindMovePosition(obj, obj.chessPosition, moveSpeed, false, false);
}

// Breadth-first search in layers: layer d is built from the cells of layer d - 1, so each cell is
// found at its shortest distance. Nodes stand for the unit's corner cell, and the start comes
// first with distance 0. With speed 2 and volume 1 on an open board the result holds 1 + 4 + 8 =
// 13 nodes. Pass-only cells are listed and searched onward too, so a caller has to check the flag
// before stopping on one.
std::vector<MapNode> ChessFactory::FindMovePosition(const CharObject& obj, MapVector start, int speed,
                                                    bool forcePassEnemy, bool /*unlimitLength*/)
{
    const int volume = obj.volume;
    std::vector<MapNode> result{MapNode(start, 0)};
    // Cells already looked at; the unit's own footprint counts as free.
    tempMapNode_.clear();
    // For volume 2 at (3,3) this seeds (4,3), (3,4) and (4,4). The cache is a member, so it must
    // be emptied first or findings for another unit would leak in.
    for (int dy = 0; dy < volume; ++dy) {
        for (int dx = 0; dx < volume; ++dx) {
            if (dx != 0 || dy != 0) {
                tempMapNode_.emplace_back(start.x + dx, start.y + dy, -1);
            }
        }
    }
    if (speed < 1) {
        return result;
    }

    std::size_t layerBegin = 0;
    for (int d = 1; d <= speed; ++d) {
        const std::size_t layerEnd = result.size();
        // Indices instead of iterators, because the push_back below may reallocate result.
        for (std::size_t index = layerBegin; index < layerEnd; ++index) {
            if (result[index].distance != d - 1) {
                continue;
            }
            for (MapVector direction : kSearchDirections) {
                const MapVector p = result[index].position + direction;
                if (!p.isValid() || FindPosNode(result, p)) {
                    continue;
                }
                MapNode node;
                bool fromScratch = false;
                if (const MapNode* cached = FindPosNode(tempMapNode_, p)) {
                    node = *cached;
                    fromScratch = true;
                } else {
                    node = CalMapNode(obj, p, forcePassEnemy, d);
                }
                // Kept apart from node, so that the cache stores what is true of the single cell p
                // and not of the footprint at p.
                bool blocked = node.isBlock;
                bool passOnly = node.isPassOnly;
                // The rest of the footprint at corner p.
                for (int dx = 0; dx < volume && !blocked; ++dx) {
                    for (int dy = 0; dy < volume; ++dy) {
                        if (dx == 0 && dy == 0) {
                            continue;
                        }
                        const MapVector q(p.x + dx, p.y + dy);
                        if (!q.isValid()) {
                            blocked = true;
                            break;
                        }
                        const MapNode* inResult = FindPosNode(result, q);
                        if (inResult && !inResult->isPassOnly) {
                            break;
                        }
                        const MapNode* seen = FindPosNode(tempMapNode_, q);
                        MapNode qNode;
                        if (seen) {
                            qNode = *seen;
                        } else {
                            qNode = CalMapNode(obj, q, forcePassEnemy, -1);
                            tempMapNode_.push_back(qNode);
                        }
                        blocked = qNode.isBlock;
                        passOnly = passOnly || qNode.isPassOnly;
                        if (blocked) {
                            break;
                        }
                    }
                }
                if (blocked) {
                    // A node that came from the cache is still in it; adding it again would make a
                    // duplicate.
                    if (!fromScratch) {
                        tempMapNode_.push_back(node);
                    }
                    continue;
                }
                node.isPassOnly = passOnly;
                if (fromScratch) {
                    // The cell becomes a result, so it leaves the cache and its placeholder
                    // distance of -1 is replaced by the real one.
                    for (auto it = tempMapNode_.begin(); it != tempMapNode_.end(); ++it) {
                        if (it->position == p) {
                            tempMapNode_.erase(it);
                            break;
                        }
                    }
                    node.distance = d;
                }
                result.push_back(node);
            }
        }
        // An empty layer means no later one can find anything, so the remaining speed is skipped.
        if (result.size() == layerEnd) {
            break;
        }
        layerBegin = layerEnd;
    }
    return result;
}

// Stricter than CalMapNode: a unit that could be walked through still occupies its place. The test
// uses obj's volume, not just the one cell.
bool ChessFactory::IsFreeLanding(const CharObject& obj, MapVector cell) const
{
    if (!cell.isValid()) {
        return false;
    }
    for (const CharObject* u : charList_) {
        if (u->isDead() || u == &obj || u->IsStatusNoCollision() || u->IsInvisible(obj, false)) {
            continue;
        }
        if (u->IsOnPosition(cell, obj.volume)) {
            return false;
        }
    }
    return true;
}

// Searches outward from the unit's corner, straight cells before diagonal ones in each round, and
// takes the first group with a free cell. Cells in front win over those behind within a group. If
// all 8 rounds fail, the present corner is returned and the unit stays put.
MapVector ChessFactory::FindBouncePosition(const CharObject& obj, MapVector dir) const
{
    const MapVector corner = obj.chessPosition;
    // Free candidates behind the push go last.
    auto sortCandidates = [&](std::vector<MapVector>& front, std::vector<MapVector>& behind) {
        // Walks backwards so that erasing an entry does not shift those still to be visited.
        for (std::size_t k = front.size(); k-- > 0;) {
            const MapVector c = front[k];
            if (!IsFreeLanding(obj, c)) {
                front.erase(front.begin() + static_cast<std::ptrdiff_t>(k));
            } else if (MapVector::LineDirection(c, corner) == dir) {
                behind.push_back(c);
                front.erase(front.begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
    };
    auto choose = [](const std::vector<MapVector>& cells) {
        // A single candidate uses no random draw. The battle's random sequence advances only for
        // two or more, so an added or dropped draw here would shift the later ones.
        if (cells.size() == 1) {
            return cells.front();
        }
        QxRandom::Random* random = BattleSceneServices::BattleRandom();
        if (!random) {
            Log::Error("a landing cell was to be drawn outside a battle; the first is taken");
            return cells.front();
        }
        return cells[static_cast<std::size_t>(random->Next(static_cast<std::int32_t>(cells.size())))];
    };

    const int x = corner.x;
    const int y = corner.y;
    for (int i = 1; i <= 8; ++i) {
        std::vector<MapVector> front{{x, y + i}, {x, y - i}, {x + i, y}, {x - i, y}};
        std::vector<MapVector> behind;
        sortCandidates(front, behind);
        if (!front.empty()) {
            return choose(front);
        }
        if (!behind.empty()) {
            return choose(behind);
        }
        front.clear();
        // These cells lie i + 1 steps away, counted along both axes. For i = 2 the first quadrant
        // gives (x+1, y+2) and (x+2, y+1). The list behind is empty here, as a filled one has
        // already returned.
        for (int j = 1; j <= i; ++j) {
            front.emplace_back(x + j, y + i + 1 - j);
            front.emplace_back(x - j, y - (i + 1 - j));
            front.emplace_back(x + j, y - (i + 1 - j));
            front.emplace_back(x - j, y + i + 1 - j);
        }
        sortCandidates(front, behind);
        if (!front.empty()) {
            return choose(front);
        }
        if (!behind.empty()) {
            return choose(behind);
        }
    }
    return corner;
}

} // namespace game

namespace game {

// Settles who has to leave when target shares cells with other units. Each loser is bounced in the
// winner's kinetic direction.
void ChessFactory::CheckCharOverLap(CharObject& target)
{
    if (target.isDead() || target.IsStatusNoCollision() || !target.chessPosition.isValid()) {
        return;
    }
    // Works on a copy, so the loop stays valid if a call inside it changes charList_. Units with a
    // move action still running are left out.
    for (CharObject* u : std::vector<CharObject*>(charList_)) {
        if (u == &target || u->isDead() || !u->IsOnPosition(target) || u->curMoveAction) {
            continue;
        }
        // Dead bodies are not pushed; their remove time is set to 0 instead.
        if (u->IsType(TARGET_TYPE::DEADBODY)) {
            u->SetRemoveTime(0);
            continue;
        }
        if (u->IsStatusNoCollision()) {
            continue;
        }
        // An immovable target pushes the others away; if both are immovable, they keep sharing the
        // cell.
        if (target.IsMagicCantBeMoved()) {
            if (!u->IsMagicCantBeMoved()) {
                u->GetBounced(target.kineticDir);
                u->ResetKinetic();
            }
            continue;
        }
        if (u->IsMagicCantBeMoved()) {
            target.GetBounced(u->kineticDir);
            break;
        }
        // The lighter unit yields, and at equal weight the one with less kinetic power. With
        // weights 2 and 2 and powers 1 and 3 the target goes; at 3 and 3 the other unit does. Once
        // the target is bounced the loop ends, as it has been sent off this place.
        const bool targetYields = target.weight < u->weight ||
                                  (target.weight == u->weight && target.kineticPower < u->kineticPower);
        if (targetYields) {
            target.GetBounced(u->kineticDir);
            break;
        }
        u->GetBounced(target.kineticDir);
        u->ResetKinetic();
    }
    // Reset only now, because the loop hands target's direction to each unit it pushes.
    target.ResetKinetic();
}

} // namespace game
