#pragma once

#include "core/QxReturnCoroutine.h"
#include "core/Routine.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace game {

// The coroutine type of the system's routines: a function returning Task is a
// routine body. Nothing runs until an executor steps it (lazy); the first step
// runs the body to its first co_yield. A Task is handed to a node (or yielded) as
// a shared RoutinePtr; until then it owns the coroutine alone.
//
//   Task coFadeIn() {
//       co_yield QxWaitForSeconds(0.5f);       // a nested routine, stepped at once
//       co_yield nullptr;                      // wait for the next frame
//       co_yield QxCoroutine::Return(true);    // end with a result
//   }
//
// co_yield takes nothing (nullptr), a routine (a RoutinePtr, a wait object by
// value, another Task), a return marker, or any other value, which the executor
// does not interpret and treats like nothing.
//
// Never write a lambda expression inside a co_yield (or co_await) operand:
// g++ 12 destroys such a closure twice. Bind it to a local first:
//   auto onHit = [this] { ... };
//   co_yield coPlayHit(std::move(onHit));
// Nor make the whole operand a conditional expression (`co_yield a ? f() :
// g()`): g++ 12 evaluates the chosen branch twice. Choose into a local first.
// tests/core/CoroutineOperandRuleTest.cpp holds every source file to both.
class [[nodiscard]] Task {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    class promise_type final : public Routine {
    public:
        promise_type() : Routine(Kind::Task) {}
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure_ = std::current_exception(); }

        // Waiting for the next frame is by far the most common pause.
        std::suspend_always yield_value(std::nullptr_t) {
            if (!current_.IsNothing()) current_ = nullptr;
            return {};
        }

        template <class T>
        std::suspend_always yield_value(T&& value) {
            using V = std::remove_cvref_t<T>;
            if constexpr (std::is_same_v<V, Task>) {
                static_assert(!std::is_lvalue_reference_v<T>, "yield a Task by value: co_yield coOther()");
                current_ = Yielded(RoutinePtr(std::move(value)));
            } else if constexpr (std::is_convertible_v<T, Yielded>) {
                current_ = Yielded(std::forward<T>(value));
            } else if constexpr (std::is_base_of_v<Routine, V>) {
                current_ = Yielded(RoutinePtr(std::make_shared<V>(std::forward<T>(value))));
            } else {
                current_ = Yielded::Other(std::make_shared<std::decay_t<T>>(std::forward<T>(value)));
            }
            return {};
        }

        bool Step() override {
            Handle handle = Handle::from_promise(*this);
            if (handle.done()) [[unlikely]]
                return false;
            handle.resume();
            if (handle.done()) [[unlikely]] {
                current_ = nullptr;
                // A failure leaves the body through its end: the body is over,
                // and the next step reports it finished.
                if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
                return false;
            }
            return true;
        }

    private:
        std::exception_ptr failure_;
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    // Hands the coroutine over as a shared routine; the Task is empty afterwards.
    operator RoutinePtr() && {
        Handle handle = std::exchange(handle_, {});
        if (!handle) return nullptr;
        return RoutinePtr(&handle.promise(), [](Routine* routine) {
            Handle::from_promise(*static_cast<promise_type*>(routine)).destroy();
        });
    }

private:
    explicit Task(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    Handle handle_;
};

// One step of a routine; a coroutine body's without the virtual call (the
// executors step one routine per node and frame).
[[gnu::always_inline]] inline bool StepRoutine(Routine& routine) {
    if (routine.IsTask()) [[likely]]
        return static_cast<Task::promise_type&>(routine).Step();
    return routine.Step();
}

} // namespace game
