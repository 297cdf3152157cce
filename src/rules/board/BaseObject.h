#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/board/BattleEvent.h"
#include "rules/board/MapNode.h"
#include "rules/board/MapVector.h"
#include "rules/board/ModelObject.h"
#include "rules/board/WyObjectAction.h"
#include "core/QxCoroutine.h"

namespace game {

class ChessFactory;

// Every piece that stands on the board: its identity, its square footprint,
// the distances, directions and paths measured from it, and its life span in
// team turns.
class BaseObject : public ModelObject {
public:
    using VoidDelegate = BattleEvent<>;

    BaseObject(ChessFactory* factory, int objectID, MapVector pos);
    ~BaseObject() override = default;
    BaseObject(const BaseObject&) = delete;
    BaseObject& operator=(const BaseObject&) = delete;

    std::int32_t objID = 0;
    std::int32_t heroID = 0;
    std::int32_t skinIndex = 0;
    // A transformation in force, 0 when none.
    std::int32_t transID = 0;
    // The footprint's corner: the covered cell with the smallest x and y.
    MapVector chessPosition;
    // Side of the square footprint.
    std::int32_t volume = 1;
    // Compared when units are pushed into or pass each other.
    std::int32_t weight = 0;

    VoidDelegate onTurnStart;
    VoidDelegate onTurnEnd;

    ChessFactory* chessFactory() const { return chessFactory_; }
    // The transformation when one is in force: a transformed unit is looked
    // up in the design data as what it became.
    std::int32_t dataID() const { return transID >= 1 ? transID : dataID_; }
    void SetDataID(std::int32_t id) { dataID_ = id; }
    // The piece's own design-data id, whatever form it has taken.
    std::int32_t OwnDataID() const { return dataID_; }

    bool IsOnPosition(MapVector pos) const;
    // Whether the tVolume x tVolume square with corner pos overlaps the footprint.
    bool IsOnPosition(MapVector pos, int tVolume) const;
    bool IsOnPosition(const BaseObject& obj) const;

    int GetFinalDistance(MapVector pos) const;
    // As if the footprint stood at corner chessPos.
    int GetFinalDistance(MapVector pos, MapVector chessPos) const;
    int GetFinalDistance(const BaseObject& obj) const;
    int GetSightDistance(const BaseObject& obj) const;
    MapVector GetFinalDirection(MapVector pos) const;
    MapVector GetFinalDirection(const BaseObject& obj) const;

    // The walk from the start node of a breadth-first search list to
    // path[end], one node per distance; ties are broken by the battle's
    // generator with shuffle, else by the node latest in the list. None when
    // the list has no neighbour one step closer at some distance.
    static std::optional<std::vector<MapNode>> GetFinalPath(const std::vector<MapNode>& path, int end, bool shuffle);
    // Among the shortest walks, the one with the highest sum of Attackvalue.
    static std::optional<std::vector<MapVector>> GetFinalScorePath(const std::vector<MapNode>& path, int end,
                                                                   bool shuffle);

    virtual void OnTeamStartTurn(int teamid);
    // Also counts the life span down.
    virtual void OnTeamEndTurn(int teamid);
    void OnTurnStart() { onTurnStart.Raise(); }
    void OnTurnEnd() { onTurnEnd.Raise(); }
    // Remaining life in team-turn ends; a negative value means forever and
    // 0 removes the object at the board's next update.
    void SetRemoveTime(int turn) { removeTurn_ = turn < 0 ? INT_MAX : turn; }
    bool IsRemoved() const { return removeTurn_ < 1; }
    int RemoveTurn() const { return removeTurn_; }

    virtual void SetPos(MapVector pos) { chessPosition = pos; }

    // Hooks of the board's frame and of the object's end.
    virtual void V_Update() {}
    virtual void V_BeforeDestroy() {}
    virtual void V_Destroy() {}
    virtual void SetEvent() {}
    virtual void RemoveEvent() {}
    // The first appearance on the board.
    virtual void SpawnChar(bool preload);
    // Leaves the board: the destruction hooks run, the object is unhooked and
    // the board forgets it. Nothing the second time.
    void Destroy();

    // Actions on the board's processor. A chained action starts when `chain`
    // has completed (at once without one) and never when `chain` was broken.
    void AddChainAction(const QxCoroutine& chain, const WyObjectActionPtr& action);
    // Starts at once; every unfinished action of this object pauses at its
    // next step until this one has ended.
    void AddExclusiveAction(const WyObjectActionPtr& action);
    // Takes part in an action already started for another object: this
    // object's unfinished actions wait for it.
    void AddReferenceAction(const WyObjectActionPtr& action);
    // Every action aborts at its next step.
    void ClearAllAction();
    bool IsActionDone() const;
    const std::vector<QxCoroutine>& Processors() const { return processors_; }

    // Removes every model for good; actions of this object end without acting.
    virtual void RemoveModel() { RemoveAllModel(); }
    bool IsModelDestroyed() const { return IsDestroyed(); }

    // The facing follows the drawing: the board is mirrored for every viewer
    // who is not on team 2, so the direction is negated for them.
    void SetRotate(MapVector dir) override;
    // Moves the visual to the footprint's world point; nothing once removed.
    virtual void SetVisualPos(MapVector pos, float moveTime);
    void SetChessPos(MapVector pos);

protected:
    ChessFactory* chessFactory_;

private:
    QxCoroutine* Processor() const;

    std::vector<QxCoroutine> processors_;
    std::int32_t dataID_ = 0;
    std::int32_t removeTurn_ = INT_MAX;
};

} // namespace game
