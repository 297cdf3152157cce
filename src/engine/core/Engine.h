#pragma once

#include "engine/core/FramePacer.h"
#include "engine/core/Input.h"
#include "engine/core/ListenerList.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <functional>

namespace engine {

// The main loop and the owner of the engine's state: the world of scene
// objects, the scenes, the input, and the application notifications. One engine exists
// at a time; static helpers (GameObject::Create, FindObjectOfType, routines)
// reach it through Engine::Current().
//
// A frame (Frame) runs, in this order:
//   1. clocks         Time::BeginFrame with the frame's real duration
//   2. input          the queued input events become this frame's snapshot,
//                     then the FrameStart listeners run
//   3. Start          components enabled since the last frame
//   4. FixedUpdate    once per Time::FixedDeltaTime of game time accumulated
//   5. Update
//   6. routines       routines whose wait is over
//   7. LateUpdate
//   8. render         Render listeners (cameras and drawing live there)
//   9. end of frame   routines waiting for the end of the frame
//  10. destroy sweep  objects and components destroyed during the frame (and
//                     those whose Destroy delay ran out)
//  11. scene loads    queued loads and unloads, one build step per frame
//  12. quit           the quit notification, once, after Quit was asked
class Engine {
public:
    // Game time that FixedUpdate catches up with after a long frame at most;
    // the rest of a stall is dropped rather than replayed in a burst.
    static constexpr double MaximumFixedCatchUp = 1.0 / 3.0;

    // Resets the clocks (Time::Reset) and starts in an empty scene.
    Engine();
    // Sends the quit notification if it was not sent, then destroys every
    // object with its hooks.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    World& GetWorld() { return world_; }
    SceneManager& Scenes() { return scenes_; }
    Input& GetInput() { return input_; }

    // One frame that lasted `unscaledSeconds` of real time. Not from inside a
    // frame (refused with an error).
    void Frame(double unscaledSeconds);
    // Headless runner: `frames` frames of `secondsEach` each.
    void StepFrames(int frames, double secondsEach);
    // Windowed runner: until Quit, pumps the platform's events, runs a frame
    // with the measured real time, and waits to keep Time::TargetFrameRate.
    // While paused it only pumps events.
    void Run(const std::function<void(Engine&)>& pumpEvents);

    // Asks the application to end: the loop stops after the current frame,
    // which ends with the quit notification.
    void Quit();
    bool IsQuitRequested() const { return quitRequested_; }
    bool HasQuit() const { return quitNotified_; }
    // The application went to the background (true) or came back (false);
    // notifies on a change only. Going to the background lets go of all
    // input held.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    ListenerList<>& FrameStart() { return frameStart_; }
    ListenerList<>& Render() { return render_; }
    ListenerList<>& QuitListeners() { return quitListeners_; }
    ListenerList<bool>& PauseListeners() { return pauseListeners_; }

private:
    void RunFixedSteps();
    void NotifyQuit();

    Engine* previous_;
    World world_;
    SceneManager scenes_;
    Input input_;
    FramePacer pacer_;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
    bool quitNotified_ = false;
    bool paused_ = false;
    bool inFrame_ = false;
    ListenerList<> frameStart_;
    ListenerList<> render_;
    ListenerList<> quitListeners_;
    ListenerList<bool> pauseListeners_;
};

} // namespace engine
