/*
 * Wraps an action's body in a coroutine that brackets it with the start and completion hooks.
 */
#include "rules/board/WyObjectAction.h"

#include "rules/board/CharObject.h"

namespace game {

RoutinePtr WyObjectAction::Start()
{
    return Run(shared_from_this());
}

// The shared pointer is a parameter, so the coroutine frame keeps the action alive until the
// routine is destroyed.
Task WyObjectAction::Run(std::shared_ptr<WyObjectAction> self)
{
    if (self->actor_ && self->actor_->IsModelDestroyed()) {
        co_return;
    }
    self->V_Start();
    co_yield self->Action();
    self->V_Complete();
}

} // namespace game
