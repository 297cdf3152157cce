/*
 * Drives each frame through its phases, paces the windowed loop and sends the pause and quit
 * notifications. A file-level pointer registers the running engine for Current and Exists.
 * quitRequested_ ends the loop, while quitNotified_ lets the notification go out once, whether
 * Frame, Run or the destructor gets to it first.
 */
#include "engine/core/Engine.h"

#include "engine/core/Time.h"
#include "engine/system/Log.h"

#include <algorithm>
#include <cassert>
#include <thread>

namespace engine {
namespace {

Engine* current = nullptr;

} // namespace

Engine::Engine() : previous_(current), world_(), scenes_(world_) {
    assert(!current && "one engine at a time");
    // The members are already built at this point, so their constructors cannot reach this engine
    // through Engine::Current().
    current = this;
    Time::Reset();
}

Engine::~Engine() {
    if (!quitNotified_) NotifyQuit();
    world_.DestroyAll();
    // Restored only after DestroyAll, because the hooks it runs may still call Engine::Current().
    current = previous_;
}

Engine& Engine::Current() {
    assert(current && "create an engine::Engine before using scene objects");
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::Frame(double unscaledSeconds) {
    if (inFrame_) {
        // A frame started from inside a frame would walk and sweep the lists
        // the outer frame is walking.
        Log::Error("Engine::Frame was called from inside a frame; the inner call is ignored");
        return;
    }
    // Cleared however the frame ends, so that one failure does not refuse
    // every later frame.
    struct FrameScope {
        bool& flag;
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        ~FrameScope() { flag = false; }
    } scope(inFrame_);
    Time::BeginFrame(unscaledSeconds);
    input_.BeginFrame();
    frameStart_.Invoke();
    world_.RunStarts();
    RunFixedSteps();
    world_.RunUpdates();
    world_.Routines().StepFrame();
    world_.RunLateUpdates();
    render_.Invoke();
    world_.Routines().StepEndOfFrame();
    world_.RunDelayedDestroys();
    world_.Sweep();
    scenes_.StepLoading();
    if (quitRequested_ && !quitNotified_) NotifyQuit();
}

void Engine::RunFixedSteps() {
    const double step = Time::FixedDeltaTime();
    // What is left below one step carries over to the next frame. With a step of 0.02 and an empty
    // accumulator, a frame of 0.05 runs two steps and keeps about 0.01. The cap applies to each
    // frame's share, before it is added.
    fixedAccumulator_ += std::min<double>(Time::DeltaTime(), MaximumFixedCatchUp);
    Time::SetInFixedStep(true);
    while (fixedAccumulator_ >= step) {
        fixedAccumulator_ -= step;
        world_.RunFixedUpdates();
    }
    Time::SetInFixedStep(false);
}

void Engine::StepFrames(int frames, double secondsEach) {
    for (int i = 0; i < frames; ++i) Frame(secondsEach);
}

void Engine::Run(const std::function<void(Engine&)>& pumpEvents) {
    using Clock = FramePacer::Clock;
    auto last = Clock::now();
    while (!quitRequested_) {
        if (pumpEvents) pumpEvents(*this);
        // The event pump may have called Quit; this skips the wait and the frame, and the
        // notification is then sent after the loop.
        if (quitRequested_) break;
        if (paused_) {
            // In the background nothing runs; look for the way back now and then.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // Moves the reference time along, so that the time spent paused is not handed to the
            // next frame as its duration.
            last = Clock::now();
            continue;
        }
        pacer_.SetTargetFrameRate(Time::TargetFrameRate());
        std::this_thread::sleep_for(pacer_.WaitBeforeFrame(Clock::now()));
        // Read again after the sleep, so that the measured duration includes the pacing wait.
        const auto now = Clock::now();
        Frame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    if (!quitNotified_) NotifyQuit();
}

void Engine::Quit() { quitRequested_ = true; }

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // Held input is released before any listener or component hears of the pause.
    if (paused) input_.ReleaseAll();
    pauseListeners_.Invoke(paused);
    world_.BroadcastApplicationPause(paused);
}

void Engine::NotifyQuit() {
    // Both flags are set before the listeners run, so code they call already sees the quit as
    // sent. quitRequested_ matters when the destructor gets here without a call to Quit.
    quitNotified_ = true;
    quitRequested_ = true;
    quitListeners_.Invoke();
    world_.BroadcastApplicationQuit();
}

} // namespace engine
