#pragma once

#ifdef TACTICS_DEVELOPMENT

#include "core/QxCoroutine.h"
#include "core/QxCoroutineExecuter.h"

#include <functional>

namespace game {

// The common part of the unattended runs of a development build: once the
// connection is up, no request is pending and the player is in (`ready`),
// it starts the task `start` makes, once, and steps it every frame after.
class DevAutoStart {
public:
    DevAutoStart(std::function<bool()> ready, std::function<RoutinePtr()> start);

    void Step();
    bool Started() const { return started_; }
    bool Finished() const { return started_ && node_.isDone(); }

private:
    std::function<bool()> ready_;
    std::function<RoutinePtr()> start_;
    bool started_ = false;
    QxCoroutineExecuter executor_;
    QxCoroutine node_;
};

} // namespace game

#endif // TACTICS_DEVELOPMENT
