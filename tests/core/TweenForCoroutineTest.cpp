/*
 * Steps tween coroutines by hand and checks the values they set, when they end and whether the
 * done callback runs. A test adds a tween to the executor with +, calls Update once to start it at
 * time zero, then runs frames of a quarter second. The values and the number of done calls collect
 * in the fixture, whose two callbacks are handed to the tweens. The other tests cover what can
 * interrupt a tween: a destroyed object, an action that returns false, stopped game time and an
 * aborted node.
 */
#include "core/QxCoroutineExecuter.h"
#include "core/TweenForCoroutine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include <vector>

namespace {

using engine::Ease;
using game::TweenForCoroutine;

// A quarter is exact in binary, and so are its sums and the fractions of a one-second tween. This
// is why the tests can compare floats for equality.
constexpr double FrameTime = 0.25;

class TweenForCoroutineTest : public ::testing::Test {
protected:
    // One frame of the main loop with the executor stepped in it, as a screen does.
    void Frame() {
        // The clock has to move before the executor steps: the first frame after the start then
        // already gives a quarter of the way.
        engine.Frame(FrameTime);
        executor.Update();
    }

    // Declared before the executor and therefore destroyed after it, so the engine is still there
    // while the executor and its tasks are torn down.
    engine::Engine engine;
    game::QxCoroutineExecuter executor;
    std::vector<float> values;
    int doneCalls = 0;
    TweenForCoroutine::Setter record = [this](float value) { values.push_back(value); };
    TweenForCoroutine::Callback done = [this] { ++doneCalls; };
};

TEST_F(TweenForCoroutineTest, ALinearTweenSetsTheStartAtOnceAndTheExactEndOnceItsTimeIsPast) {
    executor + TweenForCoroutine::To(record, 0.0f, 10.0f, 1.0f, 0.0f, Ease::Linear, done);
    // Starts the tween without a frame, so no time has passed and the start value 0 is set.
    executor.Update();
    EXPECT_EQ(values, (std::vector<float>{0.0f}));
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(values, (std::vector<float>{0.0f, 2.5f, 5.0f, 7.5f, 10.0f}));
    // After four frames the time is 1.0, which reaches the duration but isn't past it. The value
    // is already 10, yet the tween still runs. The fifth frame sets 10 once more, hence six
    // values, and then calls done.
    EXPECT_EQ(doneCalls, 0);
    Frame();
    EXPECT_EQ(values.back(), 10.0f);
    EXPECT_EQ(values.size(), 6u);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_TRUE(executor.isIdle());
}

TEST_F(TweenForCoroutineTest, OvershootingCurvesAreLimitedToTheRangeOfTheTween) {
    // OutElastic swings beyond its end before it settles. Without the limit some values would be
    // greater than 4.
    executor + TweenForCoroutine::To(record, 2.0f, 4.0f, 1.0f, 0.0f, Ease::OutElastic, done);
    executor.Update();
    for (int i = 0; i < 6; ++i) Frame();
    ASSERT_FALSE(values.empty());
    for (float value : values) {
        EXPECT_GE(value, 2.0f);
        EXPECT_LE(value, 4.0f);
    }
    EXPECT_EQ(values.back(), 4.0f);
}

TEST_F(TweenForCoroutineTest, ADelayedMoveStartsFromWhereTheObjectIsAfterTheDelay) {
    engine::GameObject* card = engine::GameObject::Create("card");
    engine::Transform& transform = card->GetTransform();
    executor + TweenForCoroutine::DOLocalMove(&transform, glm::vec3(10.0f, 0.0f, 0.0f), 1.0f, 2.0f, Ease::Linear, done);
    executor.Update();
    // Moves the object during the delay. A start position read when the tween was created would be
    // the origin, and the checks below would fail.
    transform.SetLocalPosition(glm::vec3(2.0f, 4.0f, 0.0f));
    for (int i = 0; i < 8; ++i) Frame();  // 2 s: the delay is over, the move starts
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(2.0f, 4.0f, 0.0f));
    Frame();
    // A quarter of the way from (2, 4, 0) to (10, 0, 0): x is 2 + 8 / 4 = 4 and y is 4 - 4 / 4 =
    // 3.
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(4.0f, 3.0f, 0.0f));
    for (int i = 0; i < 3; ++i) Frame();
    // Twelve frames make exactly 3 s, the delay plus the duration. As with a tween without delay,
    // the end needs one frame more.
    EXPECT_EQ(doneCalls, 0);
    Frame();  // past 3 s after the routine started
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(TweenForCoroutineTest, AMoveOfOneCoordinateLeavesTheOthersToOtherMovers) {
    engine::GameObject* card = engine::GameObject::Create("card");
    engine::Transform& transform = card->GetTransform();
    executor + TweenForCoroutine::DOLocalMoveY(&transform, 8.0f, 1.0f, 0.0f, Ease::Linear, done);
    executor.Update();
    Frame();
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
    // Stands for another mover that changes x and z. The next step has to write y alone: 8 * 0.5 =
    // 4, with 5 and -1 kept.
    transform.SetLocalPosition(glm::vec3(5.0f, 2.0f, -1.0f));
    Frame();
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(5.0f, 4.0f, -1.0f));
}

TEST_F(TweenForCoroutineTest, AMoveWhoseObjectIsDestroyedStopsAppliesNothingAndCallsOnDone) {
    engine::GameObject* card = engine::GameObject::Create("card");
    executor + TweenForCoroutine::DOLocalMoveX(&card->GetTransform(), 8.0f, 1.0f, 0.0f, Ease::Linear, done);
    executor.Update();
    Frame();
    EXPECT_EQ(card->GetTransform().LocalPosition().x, 2.0f);
    engine::Object::Destroy(card);
    // Steps the executor alone, without an engine frame. The transform is still read below, and
    // the end can't come from elapsed time, since just 0.25 s of 1 s have run.
    executor.Update();
    EXPECT_EQ(card->GetTransform().LocalPosition().x, 2.0f);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_TRUE(executor.isIdle());
}

TEST_F(TweenForCoroutineTest, AnActionThatAsksToStopGetsNoEndValueButOnDoneIsCalled) {
    std::vector<float> fractions;
    auto action = [&fractions](float fraction) {
        fractions.push_back(fraction);
        // True on the first call, false on the second. The tween stops there, so the second frame
        // adds nothing and the closing fraction 1 is missing from the list.
        return fractions.size() < 2;
    };
    executor + TweenForCoroutine::Updator(action, 1.0f, Ease::Linear, done);
    executor.Update();
    Frame();
    Frame();
    EXPECT_EQ(fractions, (std::vector<float>{0.0f, 0.25f}));
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(TweenForCoroutineTest, WhileGameTimeStandsStillATweenNeitherAdvancesNorEnds) {
    executor + TweenForCoroutine::To(record, 0.0f, 1.0f, 0.5f, 0.0f, Ease::Linear, done);
    executor.Update();
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 20; ++i) Frame();
    for (float value : values) EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(doneCalls, 0);
    // Game time runs again from where it stood. The tween lasts 0.5 s, so the third frame, at 0.75
    // s, is the first one past it.
    engine::Time::SetTimeScale(1.0f);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(TweenForCoroutineTest, ATweenOfANodeThatIsAbortedGetsNeitherItsEndValueNorOnDone) {
    game::QxCoroutine worker = executor.AddParalleledTask(TweenForCoroutine::To(record, 0.0f, 1.0f, 1.0f, 0.0f,
                                                                                Ease::Linear, done));
    executor.Update();
    // Break aborts the node that runs the tween. The eight frames that follow cover twice its
    // duration, so an end value or a done call would have shown up.
    worker.InsertOrderedTask(game::QxCoroutine::Break);
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(values, (std::vector<float>{0.0f}));
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(TweenForCoroutineTest, WaitAndDoRunsTheActionAfterTheWaitOrAtOnce) {
    executor + TweenForCoroutine::WaitAndDo(0.5f, done);
    executor + TweenForCoroutine::WaitAndDo(0.0f, done);
    executor.Update();
    // The wait of zero has run its action in the first step, while the other one still waits. That
    // one ends on the second frame, when 0.5 s is reached: unlike a tween, it needs no frame
    // beyond.
    EXPECT_EQ(doneCalls, 1);
    Frame();
    EXPECT_EQ(doneCalls, 1);
    Frame();
    EXPECT_EQ(doneCalls, 2);
}

TEST_F(TweenForCoroutineTest, WaitAndDoOnAConditionWaitsWhileItHolds) {
    int checks = 0;
    // True for the first two checks and false on the third. With one check per step, the start and
    // two frames use up all three, and the final count shows that the condition isn't asked again.
    auto holding = [&checks] { return ++checks < 3; };
    executor + TweenForCoroutine::WaitAndDo(holding, done);
    executor + TweenForCoroutine::WaitAndDo([] { return false; }, done);
    executor.Update();
    EXPECT_EQ(doneCalls, 1);
    Frame();
    EXPECT_EQ(doneCalls, 1);
    Frame();
    EXPECT_EQ(doneCalls, 2);
    EXPECT_EQ(checks, 3);
}

} // namespace
