/*
 * Holds a task back until the network and the caller's condition allow it, then drives it from
 * Step on its own executor.
 */
#include "client/DevAutoStart.h"

#ifdef TACTICS_DEVELOPMENT

#include "net/NetManager.h"

namespace game {

DevAutoStart::DevAutoStart(std::function<bool()> ready, std::function<RoutinePtr()> start)
    : ready_(std::move(ready)), start_(std::move(start))
{
}

void DevAutoStart::Step()
{
    if (!started_) {
        NetManager& net = NetManager::Instance();
        // An empty ready function counts as ready.
        if (!net.IsConnected() || net.IsBlocking() || (ready_ && !ready_()))
            return;
        started_ = true;
        node_ = executor_.AddParalleledTask(start_());
    }
    executor_.Update();
}

} // namespace game

#endif // TACTICS_DEVELOPMENT
