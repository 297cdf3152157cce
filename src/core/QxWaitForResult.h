#pragma once

#include "core/QxCoroutine.h"
#include "core/Routine.h"

namespace game {

// Waits while a routine is an entry of a node's list, then takes the routine's
// current object as its own, so that QxCoroutine::GetResult on the wait reads
// the routine's result. Pattern: add the routine to a node with AddOrderedTask
// and hand `QxWaitForResult(node, routine)` to the caller to yield.
class QxWaitForResult final : public Routine {
public:
    QxWaitForResult(QxCoroutine node, RoutinePtr routine)
        : _dispatcher(std::move(node)), _routine(std::move(routine)) {}

    bool Step() override {
        if (_routine && _dispatcher.Contains(_routine)) return true;
        if (_routine) current_ = _routine->Current();
        return false;
    }

private:
    QxCoroutine _dispatcher;
    RoutinePtr _routine;
};

} // namespace game
