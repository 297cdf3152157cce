#pragma once

#include "core/Routine.h"

namespace game {

// The abort marker: reaching the head of a node's task list drops the node's
// whole list (the routine that yielded it and every task queued behind it) and
// marks the node broken. Any instance acts so, not only QxCoroutine::Break.
class QxBreakCoroutine final : public Routine {
public:
    QxBreakCoroutine() : Routine(Kind::BreakMarker) {}

    // The scheduler never steps a marker; something else that does sees it
    // waiting on itself for ever.
    bool Step() override {
        // A non-owning reference: the marker cannot keep itself alive.
        current_ = RoutinePtr(RoutinePtr(), this);
        return true;
    }
};

} // namespace game
