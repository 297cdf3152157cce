#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "rules/board/MapVector.h"
#include "rules/board/WyObjectAction.h"

namespace game {

// The kinds of timed move of the skills subsystem.
enum class MoveType { Normal = 0, Jump = 1, Dash = 2, Teleport = 3, Change = 4, CastSkill = 5, Bounce = 6, Throw = 7 };

// A timed move of a unit, as the skills subsystem implements it; the unit
// keeps the one in progress. That subsystem installs the maker of its moves.
class MoveActionBase : public WyObjectAction {
public:
    using Maker = std::function<std::shared_ptr<MoveActionBase>(MoveType type, CharObject* obj)>;

    static void SetMaker(Maker maker);
    // A move of the kind for the unit, or none (logged) without a maker.
    static std::shared_ptr<MoveActionBase> GetMoveAction(MoveType type, CharObject* obj);

    virtual void SetPath(const std::vector<MapVector>& path) = 0;
    virtual void SetPath(MapVector cell) = 0;
    virtual void SetAnimType(int type) = 0;
    virtual void SetMovedByOther(bool moved) = 0;
    virtual void SetForceMove(bool forceMove) = 0;
    // Ends a move in progress.
    virtual void OnMoveEnd() = 0;
};

} // namespace game
