/*
 * Runs coroutines that wait and that await one another. The root promise of a nested chain holds
 * what the chain shares: the current wait, the failure and the innermost routine. Resume continues
 * that innermost routine; an awaiter then records the next wait in the root, where Wait() reads
 * it. Nesting moves `leaf` down to the child, and finishing moves it back to the parent.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

#include <exception>

namespace engine {
namespace {

RoutineWait& WaitOf(Routine::Handle routine) { return routine.promise().root->wait; }

void SetWait(Routine::Handle routine, RoutineWait::Kind kind, double until) {
    RoutineWait& wait = WaitOf(routine);
    wait.kind = kind;
    wait.until = until;
    // Drops the previous condition along with whatever it captured.
    wait.condition = nullptr;
    wait.frame = Time::FrameCount();
}

} // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    // After a failure the parent is not continued, so it cannot catch a nested routine's
    // exception; control returns to Resume, which reports false.
    if (promise.parent && !promise.root->failed) {
        promise.root->leaf = promise.parent;
        return promise.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    root->failed = true;
    try {
        // Rethrows the exception being handled, only to learn its type.
        throw;
    } catch (const std::exception& error) {
        root->failure = error.what();
    } catch (...) {
        root->failure = "unknown exception";
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& childPromise = child.promise();
    childPromise.parent = parent;
    // The parent's root, not the parent: when A awaits B and B awaits C, C also points to A.
    childPromise.root = parent.promise().root;
    childPromise.root->leaf = child;
    // Returning the handle starts the child at once, within the same Resume call.
    return child;
}

bool Routine::Resume() {
    if (Done()) return false;
    promise_type& root = handle_.promise();
    // A failed nested routine leaves the root suspended rather than done, so Done() alone would
    // not catch this.
    if (root.failed) return false;
    // A routine runs until its next wait; a wait it does not set keeps the
    // default: the next frame.
    SetWait(handle_, RoutineWait::Kind::NextFrame, 0.0);
    // `leaf` is null until the first nested await.
    std::coroutine_handle<> leaf = root.leaf ? root.leaf : std::coroutine_handle<>(handle_);
    leaf.resume();
    return !handle_.done() && !root.failed;
}

void WaitForSeconds::await_suspend(Routine::Handle routine) const noexcept {
    // Stored as a point in time: 0.5 s begun at 10.0 is due at 10.5.
    SetWait(routine, RoutineWait::Kind::GameSeconds, Time::GameTime() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const noexcept {
    SetWait(routine, RoutineWait::Kind::RealSeconds, Time::RealtimeSinceStartup() + seconds);
}

void NextFrame::await_suspend(Routine::Handle routine) const noexcept {
    SetWait(routine, RoutineWait::Kind::NextFrame, 0.0);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle routine) const noexcept {
    SetWait(routine, RoutineWait::Kind::EndOfFrame, 0.0);
}

void WaitUntil::await_suspend(Routine::Handle routine) noexcept {
    // Must come first, since SetWait clears the condition.
    SetWait(routine, RoutineWait::Kind::Condition, 0.0);
    WaitOf(routine).condition = std::move(condition);
}

} // namespace engine

