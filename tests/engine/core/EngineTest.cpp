/*
 * Pins down the order of work inside one engine frame, how game time turns into fixed steps, and
 * how the listener list and the frame pacer behave. The engine tests build an Engine first, put
 * small probe components on objects, drive frames with hand-picked durations and then compare a
 * journal or counters. HookRecorder's journal is shared between tests, so a test that reads it
 * takes a fresh one before it records.
 */
#include "HookRecorder.h"

#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine_test::FreshJournal;
using engine_test::HookRecorder;
using Journal = std::vector<std::string>;
using namespace std::chrono_literals;

// The coroutine holds only a reference to the journal while it is suspended, so the journal must
// outlive it. The first entry is written in the frame that starts the routine, the other two in
// the frame after it.
engine::Routine NoteEveryPhase(Journal& journal) {
    journal.push_back("routine.first");
    co_await engine::NextFrame{};
    journal.push_back("routine.frame");
    co_await engine::WaitForEndOfFrame{};
    journal.push_back("routine.endOfFrame");
}

class FrameProbe : public HookRecorder {
protected:
    void Start() override {
        HookRecorder::Start();
        // Inside the class, Journal() finds the static function inherited from HookRecorder, which
        // hides the vector alias above. The alias would create a temporary, which cannot bind to
        // the routine's non-const reference.
        StartRoutine(NoteEveryPhase(Journal()));
    }
};

TEST(EngineTest, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    engine::Engine engine;
    engine.Scenes().RegisterScene("next", [](engine::Scene&) { HookRecorder::Journal().push_back("scene.build"); });
    Journal& journal = FreshJournal();
    engine::Time::SetFixedDeltaTime(0.02f);
    GameObject* object = GameObject::Create("a");
    object->AddComponent<FrameProbe>();
    engine.Render().Add([&] { journal.push_back("render"); });
    engine.FrameStart().Add([&] { journal.push_back("frameStart"); });
    engine.Frame(0.02);
    // Awake and OnEnable come from AddComponent, before the frame begins. The routine runs up to
    // its first co_await within Start, and 0.02 s of game time pays for one fixed step ahead of
    // Update. routine.frame is absent because its NextFrame has not come yet.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "frameStart", "a.Start", "routine.first", "a.FixedUpdate",
                                "a.Update", "a.LateUpdate", "render"}));

    journal.clear();
    engine::Object::Destroy(object);
    // LoadScene only requests the change. The builder runs late in the next frame, after the
    // teardown of the destroyed object, as the last entry below shows.
    engine.Scenes().LoadScene("next");
    engine.Frame(0.02);
    // A destroyed object is passed over by the walks and by its routines.
    EXPECT_EQ(journal, (Journal{"frameStart", "render", "a.OnDisable", "a.OnDestroy", "scene.build"}));
}

TEST(EngineTest, RoutinesResumeBetweenUpdateAndLateUpdateAndAtTheEndOfTheFrame) {
    engine::Engine engine;
    // A step of 1000 s cannot come due in 0.04 s of game time, which keeps FixedUpdate out of this
    // journal.
    engine::Time::SetFixedDeltaTime(1000.0f);
    Journal& journal = FreshJournal();
    GameObject::Create("a")->AddComponent<FrameProbe>();
    engine.Render().Add([&] { journal.push_back("render"); });
    engine.StepFrames(2, 0.02);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "routine.first", "a.Update", "a.LateUpdate",
                                "render", "a.Update", "routine.frame", "a.LateUpdate", "render",
                                "routine.endOfFrame"}));
}

class FixedCounter : public engine::Component {
public:
    int fixedSteps = 0;
    int updates = 0;
    float fixedDelta = 0.0f;
    float updateDelta = 0.0f;

protected:
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta = engine::Time::DeltaTime();
    }
    void Update() override {
        ++updates;
        updateDelta = engine::Time::DeltaTime();
    }
};

TEST(EngineTest, FixedUpdatesFollowAccumulatedGameTime) {
    engine::Engine engine;
    engine::Time::SetFixedDeltaTime(0.02f);
    auto* counter = GameObject::Create("a")->AddComponent<FixedCounter>();
    engine.Frame(0.0);  // Start
    // 30 frames per second against 50 fixed steps per second.
    engine.StepFrames(30, 1.0 / 30.0);
    // The zero-length frame runs Start and one Update without adding game time, so the count is 1
    // + 30.
    EXPECT_EQ(counter->updates, 31);
    // Thirty frames of 1/30 s make 1 s, or 50 steps of 0.02 s. Rounding may leave the sum a hair
    // short of the last step, so 49 passes too.
    EXPECT_GE(counter->fixedSteps, 49);
    EXPECT_LE(counter->fixedSteps, 50);

    // A paused game (time scale 0) runs updates but no fixed steps.
    const int before = counter->fixedSteps;
    engine::Time::SetTimeScale(0.0f);
    engine.StepFrames(10, 0.1);
    EXPECT_EQ(counter->fixedSteps, before);
}

// Fixed steps of components with one of their own, however far down their
// class tree, and of no others.
class Stepper : public engine::Component {
public:
    explicit Stepper(std::string label, Journal& journal) : label_(std::move(label)), journal_(journal) {}

protected:
    void FixedUpdate() override { journal_.push_back(label_); }
    std::string label_;
    // Borrowed, not owned. The test below declares its journal after the engine, so the journal is
    // destroyed first and a stepper must not write to it from a teardown hook.
    Journal& journal_;
};
// Declares no step of its own; the engine has to notice the one inherited from Stepper.
class InheritedStepper : public Stepper {
public:
    using Stepper::Stepper;
};
class ExtendedStepper : public Stepper {
public:
    using Stepper::Stepper;

protected:
    void FixedUpdate() override {
        Stepper::FixedUpdate();
        journal_.push_back(label_ + "+");
    }
};
class WithoutStep : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

TEST(EngineTest, OnlyComponentsWithAFixedStepAreSteppedInTheirOrder) {
    engine::Engine engine;
    engine::Time::SetFixedDeltaTime(0.25f);
    Journal journal;
    GameObject* a = GameObject::Create("a");
    auto* plain = a->AddComponent<WithoutStep>();
    a->AddComponent<Stepper>("a1", journal);
    a->AddComponent<WithoutStep>();
    a->AddComponent<InheritedStepper>("a2", journal);
    GameObject* b = GameObject::Create("b");
    b->AddComponent<ExtendedStepper>("b", journal);
    auto* late = b->AddComponent<Stepper>("late", journal);
    late->SetEnabled(false);
    engine.Frame(0.0);  // Start
    // A quarter of a second is exact in binary, so each frame yields one step and no rounding
    // remainder.
    for (int frame = 0; frame < 3; ++frame) engine.Frame(0.25);
    EXPECT_EQ(journal, (Journal{"a1", "a2", "b", "b+", "a1", "a2", "b", "b+", "a1", "a2", "b", "b+"}));
    EXPECT_EQ(plain->updates, 4) << "a component without a fixed step still updates";
    journal.clear();
    late->SetEnabled(true);
    engine.Frame(0.25);  // its Start, then its first step
    EXPECT_EQ(journal, (Journal{"a1", "a2", "b", "b+", "late"}));
}

TEST(EngineTest, InsideAFixedStepTheFrameTimeIsTheFixedStep) {
    engine::Engine engine;
    engine::Time::SetFixedDeltaTime(0.02f);
    auto* counter = GameObject::Create("a")->AddComponent<FixedCounter>();
    engine.Frame(0.0);
    engine.Frame(0.05);
    // 0.05 s holds two steps of 0.02 s, with 0.01 s left over.
    EXPECT_EQ(counter->fixedSteps, 2);
    EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(counter->updateDelta, 0.05f);
    EXPECT_FALSE(engine::Time::InFixedStep());
}

TEST(EngineTest, ALongStallCatchesUpOnlyAThirdOfASecondOfFixedSteps) {
    engine::Engine engine;
    engine::Time::SetFixedDeltaTime(0.02f);
    auto* counter = GameObject::Create("a")->AddComponent<FixedCounter>();
    engine.Frame(0.0);
    engine.Frame(5.0);
    // A third of a second holds 16 whole steps of 0.02 s (0.333 / 0.02 = 16.7). Without the cap,
    // the 5 s frame would run about 250.
    EXPECT_EQ(counter->fixedSteps, 16);
}

TEST(EngineTest, DestroyingTheEngineSendsQuitAndTearsEverythingDown) {
    Journal& journal = FreshJournal();
    {
        engine::Engine engine;
        GameObject::Create("a")->AddComponent<HookRecorder>();
        engine.Frame(0.0);
        // Drops the start-up and update entries, so what is compared below was written by the
        // Engine destructor at the closing brace. Quit is sent there even though the test never
        // asked for it.
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"a.Quit", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(HookRecorder::Alive(), 0);
    EXPECT_FALSE(engine::Engine::Exists());
}

TEST(EngineTest, TheWindowedRunnerPumpsEventsBeforeEachFrameUntilQuit) {
    engine::Engine engine;
    engine::Time::SetTargetFrameRate(-1);  // no pacing: the test must not wait
    int pumps = 0;
    int quits = 0;
    engine.QuitListeners().Add([&] { ++quits; });
    engine.Run([&](engine::Engine& running) {
        // The fourth pump quits before its frame can run, hence four pumps but three frames.
        if (++pumps == 4) running.Quit();
    });
    EXPECT_EQ(pumps, 4);
    EXPECT_EQ(engine::Time::FrameCount(), 3);
    EXPECT_EQ(quits, 1);
}

class StepsTheEngine : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override {
        ++updates;
        // If this call were not refused, it would run Update again and recurse without end.
        engine::Engine::Current().Frame(0.1);
    }
};

TEST(EngineTest, AFrameStartedInsideAFrameIsRefused) {
    engine::Engine engine;
    auto* stepper = GameObject::Create("a")->AddComponent<StepsTheEngine>();
    engine.StepFrames(2, 0.1);
    EXPECT_EQ(stepper->updates, 2);
    EXPECT_EQ(engine::Time::FrameCount(), 2);
}

TEST(ListenerListTest, ListenersMayRemoveThemselvesAndOthersWhileCalled) {
    engine::ListenerList<int> listeners;
    std::vector<std::string> calls;
    // Both ids are captured by reference and read when the first listener is called, by which time
    // Add has returned their real values.
    engine::ListenerList<int>::Id second = 0;
    engine::ListenerList<int>::Id first = 0;
    first = listeners.Add([&](int value) {
        calls.push_back("first " + std::to_string(value));
        // The listener goes on using its captures after removing itself, so the list must keep a
        // callable alive until its call returns.
        listeners.Remove(first);
        listeners.Remove(second);
        listeners.Add([&](int) { calls.push_back("added"); });
    });
    second = listeners.Add([&](int) { calls.push_back("second"); });
    listeners.Invoke(1);
    listeners.Invoke(2);
    // Invoke(1) neither reaches the removed second listener nor calls the one just added;
    // otherwise "added" would appear twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "added"}));
    EXPECT_FALSE(listeners.Remove(first));
    EXPECT_EQ(listeners.Count(), 1u);
}

// The current time is passed in and the wait comes back as a result, so invented times will do.
// Due times lie on a grid of 25, 50, 75 and 100 ms after start, whatever moment each frame really
// began.
TEST(FramePacerTest, KeepsASteadyCadenceAtTheTargetRate) {
    engine::FramePacer pacer;
    pacer.SetTargetFrameRate(40);  // 25 ms a frame
    const auto start = engine::FramePacer::Clock::time_point{} + 1s;
    EXPECT_EQ(pacer.WaitBeforeFrame(start), 0ms);
    // The frame took 10 ms: wait out the other 15.
    EXPECT_EQ(pacer.WaitBeforeFrame(start + 10ms), 15ms);
    // The next frame is due at 50 ms even though this one began at 25 ms + a bit.
    EXPECT_EQ(pacer.WaitBeforeFrame(start + 30ms), 20ms);
    // Slightly late: no wait, and the cadence stays (next due at 100 ms).
    EXPECT_EQ(pacer.WaitBeforeFrame(start + 80ms), 0ms);
    EXPECT_EQ(pacer.WaitBeforeFrame(start + 90ms), 10ms);
}

TEST(FramePacerTest, ALoopFarBehindStartsANewCadenceInsteadOfRushing) {
    engine::FramePacer pacer;
    pacer.SetTargetFrameRate(40);
    const auto start = engine::FramePacer::Clock::time_point{} + 1s;
    pacer.WaitBeforeFrame(start);
    EXPECT_EQ(pacer.WaitBeforeFrame(start + 500ms), 0ms);
    // At 500 ms the loop was 475 ms late, so the grid restarted there and the next frame is due at
    // 525 ms: 525 - 505 = 20. On the old grid the wait would still be 0.
    EXPECT_EQ(pacer.WaitBeforeFrame(start + 505ms), 20ms);
    pacer.SetTargetFrameRate(0);
    // Rate 0 turns pacing off. At 40 frames per second the next due time would be 550 ms, a wait
    // of 44 ms.
    EXPECT_EQ(pacer.WaitBeforeFrame(start + 506ms), 0ms);
}

} // namespace
