/*
 * Measures distances and directions between square footprints, rebuilds walks from breadth-first
 * search lists, and runs an object's actions on its board's processor. Geometry is worked out per
 * axis and then combined. Both path builders start at the destination and go back one distance
 * layer at a time, so their lists must be sorted by rising distance. The action methods share
 * processors_, the object's own task nodes, where waits are inserted to hold unfinished work back.
 * The board pointer is needed to start actions and is cleared by Destroy, after which new ones are
 * refused.
 */
#include "rules/board/BaseObject.h"

#include <algorithm>
#include <array>

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/Map.h"
#include "engine/core/Transform.h"
#include "rules/board/ChessFactory.h"
#include "core/QxBreakCoroutine.h"
#include "core/QxCoroutineExecuter.h"
#include "core/QxWaitForComplete.h"
#include "core/QxWaitForCoroutine.h"
#include "core/Log.h"
#include "core/Random.h"

namespace game {

namespace {

// Gap on one axis from a footprint (corner c, side v) to a coordinate p.
int GapToCell(int c, int v, int p)
{
    // A footprint with corner 3 and side 2 covers 3 and 4: p = 1 gives 2, p = 4 gives 0 and p = 6
    // gives 2.
    if (p < c) {
        return c - p;
    }
    return std::max(0, p - (c + v - 1));
}

// Gap on one axis between footprints a (side va) and b (side vb).
int GapBetween(int a, int va, int b, int vb)
{
    // Neighbouring footprints have gap 1, not 0; only a shared coordinate gives 0. With a covering
    // 2 to 3 and b starting at 5, the gap is 5 - 3 = 2.
    if (a < b) {
        return std::max(0, b - (a + va - 1));
    }
    return std::max(0, a - (b + vb - 1));
}

int DirectionToCell(int c, int v, int p)
{
    if (p < c) {
        return -1;
    }
    return p >= c + v ? 1 : 0;
}

int DirectionBetween(int a, int va, int b, int vb)
{
    // Gives the side on which b lies as seen from a; 0 means that the two overlap on this axis,
    // even if only partly.
    if (b + vb <= a) {
        return -1;
    }
    return b >= a + va ? 1 : 0;
}

// A tie among k candidates: the battle's draw with shuffle, else the first.
int ChooseAmong(int k, bool shuffle)
{
    // No number is drawn without a real tie, so the battle's random sequence advances only when
    // there is a choice to make.
    if (!shuffle || k < 2) {
        return 0;
    }
    QxRandom::Random* random = BattleSceneServices::BattleRandom();
    if (!random) {
        Log::Error("a path tie was to be drawn outside a battle; the first candidate is taken");
        return 0;
    }
    return random->Next(k);
}

} // namespace

BaseObject::BaseObject(ChessFactory* factory, int objectID, MapVector pos)
    : objID(objectID), chessPosition(pos), chessFactory_(factory)
{
    // Off the board until it is placed.
    if (engine::Transform* visual = root()) {
        // Without a factory the visual gets no parent but is still moved aside.
        if (factory) {
            visual->SetParent(factory->GetContainer(), false);
        }
        visual->SetLocalPosition({-100.0f, 0.0f, 0.0f});
    }
}

void BaseObject::SetRotate(MapVector dir)
{
    ModelObject::SetRotate(BattleGlobal::Instance().MyPlayerTeamID() != 2 ? -dir : dir);
}

void BaseObject::SetVisualPos(MapVector pos, float moveTime)
{
    if (IsRemoved()) {
        return;
    }
    SetModelPos(Map::MapToWorldPoint(pos, volume), moveTime);
}

void BaseObject::SetChessPos(MapVector pos)
{
    // For an object already removed the visual stays where it is, yet its board cell still
    // changes.
    SetVisualPos(pos, 0.0f);
    SetPos(pos);
}

bool BaseObject::IsOnPosition(MapVector pos) const
{
    return pos.x >= chessPosition.x && pos.x < chessPosition.x + volume && pos.y >= chessPosition.y &&
           pos.y < chessPosition.y + volume;
}

bool BaseObject::IsOnPosition(MapVector pos, int tVolume) const
{
    // The strict comparisons treat squares as half-open, so touching edges do not overlap: corner
    // 2 with side 2 covers 2 and 3, and a square starting at 4 fails 4 < 4.
    return pos.x < chessPosition.x + volume && chessPosition.x < pos.x + tVolume && pos.y < chessPosition.y + volume &&
           chessPosition.y < pos.y + tVolume;
}

bool BaseObject::IsOnPosition(const BaseObject& obj) const
{
    return IsOnPosition(obj.chessPosition, obj.volume);
}

int BaseObject::GetFinalDistance(MapVector pos) const
{
    return GetFinalDistance(pos, chessPosition);
}

int BaseObject::GetFinalDistance(MapVector pos, MapVector chessPos) const
{
    return GapToCell(chessPos.x, volume, pos.x) + GapToCell(chessPos.y, volume, pos.y);
}

int BaseObject::GetFinalDistance(const BaseObject& obj) const
{
    // Adds the two axis gaps, as for walking without diagonals; GetSightDistance takes the larger
    // one instead. Gaps of 2 and 1 give 3 here and 2 there.
    return GapBetween(chessPosition.x, volume, obj.chessPosition.x, obj.volume) +
           GapBetween(chessPosition.y, volume, obj.chessPosition.y, obj.volume);
}

int BaseObject::GetSightDistance(const BaseObject& obj) const
{
    return std::max(GapBetween(chessPosition.x, volume, obj.chessPosition.x, obj.volume),
                    GapBetween(chessPosition.y, volume, obj.chessPosition.y, obj.volume));
}

MapVector BaseObject::GetFinalDirection(MapVector pos) const
{
    return {DirectionToCell(chessPosition.x, volume, pos.x), DirectionToCell(chessPosition.y, volume, pos.y)};
}

MapVector BaseObject::GetFinalDirection(const BaseObject& obj) const
{
    return {DirectionBetween(chessPosition.x, volume, obj.chessPosition.x, obj.volume),
            DirectionBetween(chessPosition.y, volume, obj.chessPosition.y, obj.volume)};
}

std::optional<std::vector<MapNode>> BaseObject::GetFinalPath(const std::vector<MapNode>& path, int end, bool shuffle)
{
    if (end < 0 || end >= static_cast<int>(path.size())) {
        Log::Error("path end {0} is outside the search list of {1} nodes", end, static_cast<int>(path.size()));
        return std::nullopt;
    }
    std::vector<MapNode> result{path[static_cast<std::size_t>(end)]};
    int d = result.front().distance;
    // This index only ever moves down and is shared by all rounds, so the whole list is scanned
    // once.
    int i = end - 1;
    while (d > 0) {
        const std::size_t n = result.size();
        const MapVector last = result[n - 1].position;
        for (; i >= 0; --i) {
            const MapNode& node = path[static_cast<std::size_t>(i)];
            // Leaving without a decrement keeps this node as the first one looked at in the next
            // round, where its layer may be the one wanted.
            if (node.distance < d - 1) {
                break;
            }
            // Candidates are appended behind the chosen nodes for now; nodes in the same layer as
            // the last one are passed over.
            if (node.distance == d - 1 && MapVector::MoveDistance(node.position, last) == 1) {
                result.push_back(node);
            }
        }
        // Entries from n on are this round's candidates, in backward list order, so candidate 0 is
        // the one latest in the list.
        const int k = static_cast<int>(result.size() - n);
        if (k == 0) {
            return std::nullopt;
        }
        if (k > 1) {
            const MapNode kept = result[n + static_cast<std::size_t>(ChooseAmong(k, shuffle))];
            // Cuts all candidates off before the kept one goes back, leaving exactly one node per
            // distance. The copy above is needed because the cut destroys the original.
            result.resize(n);
            result.push_back(kept);
        }
        d -= 1;
    }
    // The nodes were gathered from the destination backwards.
    std::reverse(result.begin(), result.end());
    return result;
}

std::optional<std::vector<MapVector>> BaseObject::GetFinalScorePath(const std::vector<MapNode>& path, int end,
                                                                    bool shuffle)
{
    if (end < 0 || end >= static_cast<int>(path.size())) {
        Log::Error("path end {0} is outside the search list of {1} nodes", end, static_cast<int>(path.size()));
        return std::nullopt;
    }
    constexpr int W = MapVector::MAP_WIDTH;
    constexpr int H = MapVector::MAP_HEIGHT;
    std::array<std::array<std::int32_t, H>, W> score;
    for (auto& column : score) {
        // INT_MIN marks a cell without a score, so the first neighbour that reaches it passes the
        // comparison below.
        column.fill(INT_MIN);
    }
    std::array<std::array<int, H>, W> dirs{};
    // The order must agree with the bit numbers set below, since a bit number is used as an index
    // here.
    const std::array<MapVector, 4> directions{MapVector::up, MapVector::right, MapVector::down, MapVector::left};
    // Search lists hold board cells only; anything else means the list is broken.
    auto onBoard = [](MapVector cell) { return cell.isValid(); };

    const MapNode& destination = path[static_cast<std::size_t>(end)];
    if (!onBoard(destination.position)) {
        Log::Error("path end {0} is not a board cell", destination.position.ToString());
        return std::nullopt;
    }
    // Holds the cells of the layer last reached, beginning with the destination alone.
    std::vector<MapVector> frontier{destination.position};
    score[static_cast<std::size_t>(destination.position.x)][static_cast<std::size_t>(destination.position.y)] =
        destination.Attackvalue;
    int c = destination.distance;
    int i = end;
    while (c > 0) {
        // Only the first n entries are sources in this round; cells appended behind them belong to
        // the next layer.
        const std::size_t n = frontier.size();
        for (; i >= 0; --i) {
            const MapNode& e = path[static_cast<std::size_t>(i)];
            if (e.distance < c - 1) {
                break;
            }
            if (e.distance != c - 1 || !onBoard(e.position)) {
                continue;
            }
            auto& eScore = score[static_cast<std::size_t>(e.position.x)][static_cast<std::size_t>(e.position.y)];
            auto& eDirs = dirs[static_cast<std::size_t>(e.position.x)][static_cast<std::size_t>(e.position.y)];
            bool reached = false;
            for (std::size_t f = 0; f < n; ++f) {
                const MapVector b = frontier[f];
                if (MapVector::MoveDistance(b, e.position) != 1) {
                    continue;
                }
                const std::int32_t bScore = score[static_cast<std::size_t>(b.x)][static_cast<std::size_t>(b.y)];
                reached = true;
                if (bScore < eScore) {
                    continue;
                }
                // The scores are the battle's own 32-bit sums.
                eScore = static_cast<std::int32_t>(static_cast<std::uint32_t>(bScore) +
                                                   static_cast<std::uint32_t>(e.Attackvalue));
                if (eScore != bScore) {
                    eDirs = 0;
                }
                // The bit points from e towards b, the cell nearer the destination. With b at (4,
                // 2) and e at (3, 2) it is bit 1, so dirs gets 2 and the walk later takes
                // directions[1].
                int bit = 0;
                if (b.x > e.position.x) {
                    bit = 1;
                } else if (b.x < e.position.x) {
                    bit = 3;
                } else if (b.y > e.position.y) {
                    bit = 0;
                } else {
                    bit = 2;
                }
                eDirs |= 1 << bit;
            }
            if (reached) {
                frontier.push_back(e.position);
            }
        }
        // No cell of the next layer touches this one, so the list has no unbroken way back to the
        // start.
        if (frontier.size() == n) {
            return std::nullopt;
        }
        // Drops the old layer, so the next round measures only from the new cells.
        frontier.erase(frontier.begin(), frontier.begin() + static_cast<std::ptrdiff_t>(n));
        c -= 1;
    }

    // The frontier now holds the cells at distance 0. If the destination itself is at distance 0,
    // it has no direction bits and the walk is that single cell.
    std::vector<MapVector> walk{frontier.front()};
    MapVector p = frontier.front();
    // Each step leads to a cell one step closer to the destination, so the
    // walk ends after at most the destination's distance.
    while (dirs[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)] != 0) {
        const int bits = dirs[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)];
        std::array<int, 4> set{};
        int count = 0;
        // Lists the set bits in rising order: bits 6 gives set {1, 2} and count 2, and without
        // shuffle direction 1 is taken.
        for (int k = 0; k < 4; ++k) {
            if ((bits & (1 << k)) != 0) {
                set[static_cast<std::size_t>(count++)] = k;
            }
        }
        p = p + directions[static_cast<std::size_t>(set[static_cast<std::size_t>(ChooseAmong(count, shuffle))])];
        walk.push_back(p);
        // Must come before the loop condition reads dirs again, since a cell off the board would
        // index outside the array.
        if (!onBoard(p) || walk.size() > path.size() + 1) {
            Log::Error("a scored path left the search list");
            return std::nullopt;
        }
    }
    return walk;
}

QxCoroutine* BaseObject::Processor() const
{
    if (!chessFactory_) {
        Log::Error("object {0} is not on a board; its action is dropped", objID);
        return nullptr;
    }
    return &chessFactory_->processor();
}

void BaseObject::AddChainAction(const QxCoroutine& chain, const WyObjectActionPtr& action)
{
    QxCoroutine* processor = Processor();
    if (!processor || !action) {
        return;
    }
    QxCoroutine node = processor->NewParalleledTask();
    // The executor is set before the action starts; AddReferenceAction later relies on it to find
    // the running node.
    action->executor = node;
    if (chain) {
        // The wait is queued ahead of the action in the same node, which is what holds the action
        // back until the chain completes.
        node.AddOrderedTask(std::make_shared<QxWaitForComplete>(chain));
    }
    node.AddOrderedTask(action->Start());
    processors_.push_back(node);
}

void BaseObject::AddExclusiveAction(const WyObjectActionPtr& action)
{
    QxCoroutine* processor = Processor();
    if (!processor || !action) {
        return;
    }
    QxCoroutine exclusive = processor->NewParalleledTask();
    action->executor = exclusive;
    exclusive.AddOrderedTask(action->Start());
    // Walking backwards lets finished nodes be erased without skipping any of those still to be
    // visited.
    for (std::size_t i = processors_.size(); i-- > 0;) {
        if (processors_[i].isDone()) {
            processors_.erase(processors_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            processors_[i].InsertOrderedTask(std::make_shared<QxWaitForCoroutine>(exclusive));
        }
    }
    // Added only after the loop; otherwise the exclusive node would be given a wait for itself and
    // never end.
    processors_.push_back(exclusive);
}

void BaseObject::AddReferenceAction(const WyObjectActionPtr& action)
{
    if (!action || !action->executor) {
        Log::Error("object {0} was to take part in an action that has not been started", objID);
        return;
    }
    const QxCoroutine& running = action->executor;
    // A full pass comes first because finding the action among the object's own nodes must leave
    // all of them untouched; a wait inserted there would make the action wait for itself.
    for (std::size_t i = processors_.size(); i-- > 0;) {
        if (processors_[i].isDone()) {
            processors_.erase(processors_.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (processors_[i] == running) {
            return;
        }
    }
    // The shared node is not added to processors_, so IsActionDone sees it only through the
    // object's own nodes that wait for it.
    for (std::size_t i = processors_.size(); i-- > 0;) {
        processors_[i].InsertOrderedTask(std::make_shared<QxWaitForCoroutine>(running));
    }
}

void BaseObject::ClearAllAction()
{
    // The nodes stay in the list; they are erased by a later exclusive or reference action once
    // they are done.
    for (QxCoroutine& node : processors_) {
        node.InsertOrderedTask(QxCoroutine::Break);
    }
}

bool BaseObject::IsActionDone() const
{
    for (std::size_t i = processors_.size(); i-- > 0;) {
        if (!processors_[i].isDone()) {
            return false;
        }
    }
    // An object without any actions counts as done.
    return true;
}

void BaseObject::SpawnChar(bool /*preload*/)
{
    SetEvent();
    // The corner is assigned to itself here, so the call has an effect only in classes that
    // override SetPos.
    SetPos(chessPosition);
    SetVisualPos(chessPosition, 0.0f);
    // Idle as the resting animation, the entrance once over it.
    SetAnim(1, true, 1.0f, false);
    SetAnim(5, false, 1.0f, false);
}

void BaseObject::Destroy()
{
    // The board pointer doubles as the mark that the object has not been destroyed yet. It is
    // cleared last, so the hooks can still reach the board.
    if (!chessFactory_) {
        return;
    }
    V_BeforeDestroy();
    V_Destroy();
    RemoveEvent();
    chessFactory_->RemoveByID(objID);
    chessFactory_ = nullptr;
}

void BaseObject::OnTeamStartTurn(int /*teamid*/)
{
    onTurnStart.Raise();
}

void BaseObject::OnTeamEndTurn(int /*teamid*/)
{
    // Listeners run before the countdown and still see the old remaining life. With one turn left,
    // the event sees 1, and afterwards IsRemoved is true.
    onTurnEnd.Raise();
    if (removeTurn_ > 0) {
        removeTurn_ -= 1;
    }
}

} // namespace game
