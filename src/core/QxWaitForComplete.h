#pragma once

#include "core/QxCoroutine.h"
#include "core/Routine.h"

namespace game {

// Waits while a node has a task. When the node finished, the wait ends; when it
// was aborted or cleared, the wait yields the break marker and so aborts the
// waiting node in the same step: aborting one battle action aborts every action
// chained behind it.
class QxWaitForComplete final : public Routine {
public:
    explicit QxWaitForComplete(QxCoroutine node) : _dispatcher(std::move(node)) {}
    bool Step() override {
        if (!_dispatcher.isDone()) return true;
        if (!_dispatcher.isBroken()) return false;
        current_ = QxCoroutine::Break;
        return true;
    }

private:
    QxCoroutine _dispatcher;
};

} // namespace game
