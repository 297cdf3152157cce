#pragma once

#include <memory>

#include "core/QxCoroutine.h"
#include "core/Task.h"

namespace game {

class CharObject;

// The base of every battle action (a move, an attack, a skill, a hit, a
// death, a wait): a task on the board's action processor, scheduled by its
// board object. The skill subsystem derives its actions from it.
class WyObjectAction : public std::enable_shared_from_this<WyObjectAction> {
public:
    virtual ~WyObjectAction() = default;

    CharObject* actor() const { return actor_; }
    void SetActor(CharObject* obj) { actor_ = obj; }
    // The processor node that runs the action; set when it is scheduled.
    QxCoroutine executor;
    // The battle history record the action adds to; -1 for none.
    int recordID = -1;

    // The action's routine: V_Start, the body to its end, then V_Complete.
    // An action whose actor has left the board ends without doing anything.
    RoutinePtr Start();

protected:
    virtual Task Action() = 0;
    virtual void V_Start() {}
    virtual void V_Complete() {}

private:
    static Task Run(std::shared_ptr<WyObjectAction> self);

    CharObject* actor_ = nullptr;
};

using WyObjectActionPtr = std::shared_ptr<WyObjectAction>;

} // namespace game
