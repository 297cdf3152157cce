#pragma once

#include "battle/board/WyObjectAction.h"

namespace game {

// A timed move of a unit, as the skills subsystem implements it; the unit
// keeps the one in progress.
class MoveActionBase : public WyObjectAction {
public:
    // Ends a move in progress.
    virtual void OnMoveEnd() = 0;
};

} // namespace game
