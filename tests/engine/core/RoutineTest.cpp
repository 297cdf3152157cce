/*
 * Checks coroutines that a component runs step by step. StartRoutine runs a routine up to its
 * first wait, and each engine frame then resumes the routines whose wait is over. The tests count
 * steps or record a trail, and use a counted local to see when a stopped coroutine's frame is
 * freed. Stopping can come from the component, from its object being deactivated or destroyed,
 * from the routine itself or from an exception.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::GameObject;
using engine::Routine;
using engine::RoutineId;

// Counts live instances, to see a routine's frame freed when it stops.
struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    // A copy would raise the count only through a constructor that counts, so copying is ruled out
    // to keep the number exact.
    Counted(const Counted&) = delete;
    ~Counted() { --alive; }
};

class Host : public engine::Component {};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter is static and outlives each fixture, so a leak in one test would otherwise
        // show up in the next.
        Counted::alive = 0;
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    engine::Engine engine;
    Host* host = nullptr;
};

// The coroutine keeps only a reference to the counter, so the caller's variable must live as long
// as the routine may be resumed. The same holds for the other routines here that take references.
Routine CountSteps(int& steps) {
    for (;;) {
        ++steps;
        co_await engine::NextFrame{};
    }
}

Routine MarkAfterSeconds(double seconds, bool& done) {
    co_await engine::WaitForSeconds(seconds);
    done = true;
}

Routine MarkAfterRealSeconds(double seconds, bool& done) {
    co_await engine::WaitForSecondsRealtime(seconds);
    done = true;
}

TEST_F(RoutineTest, ARoutineRunsItsFirstStepAtOnceAndOneStepPerFrameAfter) {
    int steps = 0;
    const RoutineId id = host->StartRoutine(CountSteps(steps));
    EXPECT_TRUE(id.IsValid());
    EXPECT_EQ(steps, 1);
    // One step at the start and one in each of three frames make 4.
    engine.StepFrames(3, 0.1);
    EXPECT_EQ(steps, 4);
}

TEST_F(RoutineTest, WaitForSecondsCountsGameTimeAndRealtimeIgnoresTheTimeScale) {
    bool game = false;
    bool real = false;
    host->StartRoutine(MarkAfterSeconds(1.0, game));
    host->StartRoutine(MarkAfterRealSeconds(1.0, real));
    engine::Time::SetTimeScale(0.5f);
    // Ten frames give 1.0 s of real time but, at half speed, only 0.5 s of game time. Nine more
    // bring game time to 0.95 s, and the twentieth frame completes the second.
    engine.StepFrames(10, 0.1);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    engine.StepFrames(9, 0.1);
    EXPECT_FALSE(game);
    engine.Frame(0.1);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, ThirtyFramesOfAThirtiethMakeOneSecond) {
    bool done = false;
    host->StartRoutine(MarkAfterSeconds(1.0, done));
    // A thirtieth is not exact in binary, so thirty of them may add up to slightly less than 1.0.
    // The wait must still end on frame 30 and not slip to frame 31.
    engine.StepFrames(29, 1.0 / 30.0);
    EXPECT_FALSE(done);
    engine.Frame(1.0 / 30.0);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, AZeroSecondWaitStillWaitsForTheNextFrame) {
    bool done = false;
    host->StartRoutine(MarkAfterSeconds(0.0, done));
    EXPECT_FALSE(done);
    // The frame advances time by nothing, so it is the new frame alone that ends the wait.
    engine.Frame(0.0);
    EXPECT_TRUE(done);
}

Routine Inner(std::vector<std::string>& trail) {
    trail.push_back("inner.begin");
    co_await engine::NextFrame{};
    trail.push_back("inner.end");
}

Routine Outer(std::vector<std::string>& trail) {
    trail.push_back("outer.begin");
    co_await Inner(trail);
    trail.push_back("outer.after");
    co_await Inner(trail);
    trail.push_back("outer.end");
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsNestedAndTheCallerContinuesInTheSameStep) {
    std::vector<std::string> trail;
    host->StartRoutine(Outer(trail));
    EXPECT_EQ(trail, (std::vector<std::string>{"outer.begin", "inner.begin"}));
    // One frame resumes the first Inner, which ends. Outer goes on within the same step and enters
    // the second Inner, which runs to its own wait. Three entries are therefore added at once.
    engine.Frame(0.1);
    EXPECT_EQ(trail, (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end", "outer.after",
                                               "inner.begin"}));
    engine.Frame(0.1);
    EXPECT_EQ(trail.back(), "outer.end");
    EXPECT_EQ(engine.GetWorld().Routines().RunningCount(), 0u);
}

Routine WaitForFlag(const bool& flag, bool& done) {
    // The condition is bound first: g++ 12 destroys a closure made inside a
    // co_await operand twice.
    auto raised = [&flag] { return flag; };
    co_await engine::WaitUntil(raised);
    done = true;
}

TEST_F(RoutineTest, WaitUntilLooksAtItsConditionOncePerFrame) {
    bool flag = false;
    bool done = false;
    host->StartRoutine(WaitForFlag(flag, done));
    engine.StepFrames(3, 0.1);
    EXPECT_FALSE(done);
    flag = true;
    // Changing the flag resumes nothing by itself, since the condition is looked at only during a
    // frame.
    EXPECT_FALSE(done);
    engine.Frame(0.1);
    EXPECT_TRUE(done);
}

Routine HoldCounted(int& steps) {
    // This local lives in the coroutine's frame and the loop never ends, so its destructor runs
    // only when the frame is destroyed. Counted::alive thus tells how many such routines still
    // exist.
    Counted held;
    for (;;) {
        ++steps;
        co_await engine::NextFrame{};
    }
}

TEST_F(RoutineTest, StoppingARoutineFreesItsFrameAndNeverResumesIt) {
    int steps = 0;
    const RoutineId id = host->StartRoutine(HoldCounted(steps));
    EXPECT_EQ(Counted::alive, 1);
    host->StopRoutine(id);
    EXPECT_EQ(Counted::alive, 0);
    engine.Frame(0.1);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(engine.GetWorld().Routines().IsRunning(id));
}

TEST_F(RoutineTest, RoutinesStopWhenTheirObjectIsDeactivatedOrDestroyed) {
    int first = 0;
    int second = 0;
    host->StartRoutine(HoldCounted(first));
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartRoutine(HoldCounted(second));

    host->GetGameObject().SetActive(false);
    // Deactivating frees the host's routine at once, without waiting for a frame. The one left
    // belongs to the other object.
    EXPECT_EQ(Counted::alive, 1);
    host->GetGameObject().SetActive(true);
    engine::Object::Destroy(&other->GetGameObject());
    engine.Frame(0.1);
    EXPECT_EQ(first, 1) << "a deactivated object's routines do not come back";
    EXPECT_EQ(second, 1) << "an object being destroyed runs no routine step";
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(RoutineTest, AComponentStopsOnlyItsOwnRoutines) {
    int mine = 0;
    int theirs = 0;
    Host* sibling = host->GetGameObject().AddComponent<Host>();
    host->StartRoutine(CountSteps(mine));
    host->StartRoutine(CountSteps(mine));
    sibling->StartRoutine(CountSteps(theirs));
    const RoutineId siblings = sibling->StartRoutine(CountSteps(theirs));
    host->StopAllRoutines();
    // The id is valid but belongs to the sibling, so this call must change nothing. In the frame
    // below both sibling routines step, 2 + 2 = 4, while the host's two keep only their first
    // steps.
    host->StopRoutine(siblings);
    engine.Frame(0.1);
    EXPECT_EQ(mine, 2);
    EXPECT_EQ(theirs, 4) << "a component stops only its own routines";
}

// The id is taken by reference because StartRoutine returns it only after the first step has run.
// A copy would hold the invalid id from before the start.
Routine StopSelf(Host& host, RoutineId& self, int& steps) {
    for (;;) {
        ++steps;
        co_await engine::NextFrame{};
        host.StopRoutine(self);
        // Still running to the next wait: the frame is freed after this step.
    }
}

TEST_F(RoutineTest, ARoutineMayStopItselfWhileRunning) {
    int steps = 0;
    RoutineId self;
    self = host->StartRoutine(StopSelf(*host, self, steps));
    // The start makes step 1. The first frame stops the routine, which still loops round to step 2
    // and its next wait, and the other two frames add nothing.
    engine.StepFrames(3, 0.1);
    EXPECT_EQ(steps, 2);
}

Routine Throws() {
    // Waiting first makes the exception arise inside an engine frame and not inside StartRoutine.
    co_await engine::NextFrame{};
    throw std::runtime_error("broken");
}

TEST_F(RoutineTest, AFailingRoutineIsStoppedAndTheOthersGoOn) {
    int steps = 0;
    host->StartRoutine(Throws());
    host->StartRoutine(CountSteps(steps));
    engine.StepFrames(2, 0.1);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(engine.GetWorld().Routines().RunningCount(), 1u);
}

Routine Instant(bool& ran) {
    ran = true;
    co_return;
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObjectAndOneThatEndsAtOnceHasNoId) {
    bool ran = false;
    // Both cases return an invalid id, so the id alone does not tell whether the routine ran. The
    // flag does: here the body finished during the start, while on the inactive object below it is
    // never entered.
    EXPECT_FALSE(host->StartRoutine(Instant(ran)).IsValid());
    EXPECT_TRUE(ran);
    ran = false;
    host->GetGameObject().SetActive(false);
    EXPECT_FALSE(host->StartRoutine(Instant(ran)).IsValid());
    EXPECT_FALSE(ran);
}

} // namespace
