#pragma once

#include "core/QxCoroutine.h"
#include "core/Routine.h"

namespace game {

// Waits while a node has a task; ends once its list is empty, whether it
// finished, was aborted or was cleared. It never aborts the waiter.
class QxWaitForCoroutine final : public Routine {
public:
    explicit QxWaitForCoroutine(QxCoroutine node) : _dispatcher(std::move(node)) {}
    bool Step() override { return !_dispatcher.isDone(); }

private:
    QxCoroutine _dispatcher;
};

} // namespace game
