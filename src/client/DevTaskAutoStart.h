#pragma once

#ifdef TACTICS_DEVELOPMENT

#include "core/QxCoroutine.h"
#include "core/QxCoroutineExecuter.h"
#include "core/Routine.h"

#include <functional>

namespace game {

// For unattended runs of a development build: once the connection is up,
// no request is pending and `ready` holds, it runs the task (made then) on
// its own executor. Step it once per frame; it acts once.
class DevTaskAutoStart {
public:
    DevTaskAutoStart(std::function<RoutinePtr()> task, std::function<bool()> ready);

    void Step();
    bool Started() const { return started_; }
    bool Finished() const { return started_ && node_.isDone(); }

private:
    std::function<RoutinePtr()> task_;
    std::function<bool()> ready_;
    bool started_ = false;
    QxCoroutineExecuter executor_;
    QxCoroutine node_;
};

} // namespace game

#endif // TACTICS_DEVELOPMENT
