#pragma once

#include "core/Yielded.h"

namespace game {

// A resumable piece of work that a task executor steps once per frame.
//
// Step runs the routine to its next pause point and answers whether it paused
// (true) or has finished (false); after a pause, Current says what it waits
// for. Routines are shared: a node's task list holds one reference and callers
// keep their own to read a result after the routine has left the list.
//
// Most routines are written as coroutines returning Task; wait objects, awaitable
// requests and operations derive from this class directly.
class Routine {
public:
    Routine() = default;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    virtual ~Routine() = default;

    virtual bool Step() = 0;

    const Yielded& Current() const { return current_; }

    // Break markers abort the node that would run them; the executor asks this
    // without a virtual call because it does so for every routine it steps.
    bool IsBreakMarker() const { return kind_ == Kind::BreakMarker; }
    // A coroutine body (Task), which the executor steps without a virtual call.
    bool IsTask() const { return kind_ == Kind::Task; }

protected:
    // Task is 0: the executor's most common test is one compare with zero.
    enum class Kind : unsigned char { Task, Plain, BreakMarker };
    explicit Routine(Kind kind) : kind_(kind) {}
    // Wait objects are built in place and moved into their shared home
    // (co_yield QxWaitForSeconds(1.0f)); once shared they stay put.
    Routine(Routine&&) = default;
    Routine& operator=(Routine&&) = default;

    Yielded current_;

private:
    Kind kind_ = Kind::Plain;
};

} // namespace game
