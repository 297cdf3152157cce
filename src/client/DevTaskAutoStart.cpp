/*
 * Waits for an idle connection and the caller's condition, then makes the task and steps it
 * through a private executor.
 */
#include "client/DevTaskAutoStart.h"

#ifdef TACTICS_DEVELOPMENT

#include "net/NetManager.h"

namespace game {

DevTaskAutoStart::DevTaskAutoStart(std::function<RoutinePtr()> task, std::function<bool()> ready)
    : task_(std::move(task)), ready_(std::move(ready))
{
}

void DevTaskAutoStart::Step()
{
    if (!started_) {
        NetManager& net = NetManager::Instance();
        if (!net.IsConnected() || net.IsBlocking() || (ready_ && !ready_()))
            return;
        started_ = true;
        node_ = executor_.AddParalleledTask(task_());
    }
    // Also reached in the frame that starts the task, so there is no extra frame of delay here.
    executor_.Update();
}

} // namespace game

#endif // TACTICS_DEVELOPMENT
