#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace engine {

// What a suspended routine waits for before its next step.
struct RoutineWait {
    enum class Kind {
        NextFrame,    // the routine phase of the next frame
        GameSeconds,  // game time (scaled) reaching `until`
        RealSeconds,  // real time since start reaching `until`
        EndOfFrame,   // the end-of-frame phase (of this frame when still ahead)
        Condition,    // `condition` returning true, looked at once per frame
    };
    Kind kind = Kind::NextFrame;
    double until = 0.0;
    std::function<bool()> condition;
    // The frame in which the routine suspended; only later frames resume it
    // (except for EndOfFrame).
    std::int64_t frame = 0;
};

// The engine's own routine: a C++ coroutine that a component starts with
// Component::StartRoutine and that the engine steps once per frame. Inside,
// `co_await` one of the waits below, or another Routine to run it to its end
// in place (a nested call):
//
//   engine::Routine Blink(Light& light) {
//       for (;;) {
//           light.Toggle();
//           co_await engine::WaitForSeconds(0.5);
//       }
//   }
//
// These are not the system's task executors; they exist for engine-level
// behaviours (fades, blinking, delayed calls) that belong to one object.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type* root = this;           // the outermost routine of a nested chain
        std::coroutine_handle<> parent;      // the routine awaiting this one
        std::coroutine_handle<> leaf;        // root only: the innermost routine to resume
        RoutineWait wait;                    // root only
        bool failed = false;                 // root only: a step threw
        std::string failure;                 // root only

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it nested, from its first step, in the same
    // frame; the awaiting routine continues when it has finished.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
    };
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_}; }

    // Runner side: one step up to the next wait; false once finished or failed.
    bool Resume();
    bool Done() const { return !handle_ || handle_.done(); }
    bool Failed() const { return handle_ && handle_.promise().failed; }
    const std::string& Failure() const { return handle_.promise().failure; }
    const RoutineWait& Wait() const { return handle_.promise().wait; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// Waits until `seconds` of game time (scaled by the time scale) have passed;
// resumes in the routine phase of the first frame that reaches it, and never
// in the frame it began waiting.
struct WaitForSeconds {
    explicit WaitForSeconds(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// The same on real time: unaffected by the time scale (pauses, slow motion).
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the end-of-frame phase, after LateUpdate and rendering; in this
// frame when that phase is still ahead, else in the next one.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the routine phase of the first later frame in which `condition`
// returns true.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) noexcept;
    void await_resume() const noexcept {}
};

} // namespace engine
