/*
 * Steps single tweens through chosen times and checks the value they write, the callbacks they
 * fire and whether they stay active. A tween reads its start through a getter and writes through a
 * setter, both bound to a test variable. The first argument of Update is game time and the second
 * real time; a tween follows the first unless told to ignore the time scale. A finished tween
 * leaves the manager unless auto-kill is off, which is why the test that replays one turns it off.
 * The later blocks compare eased values with a keyed curve and with the numbered ease functions.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::LoopType;
using engine::TweenEase;
using engine::TweenManager;

// The lambdas from Getter and Setter capture this, so a Value must outlive its tween and stay in
// place; a tween made from one object does not follow a copy of it.
struct Value {
    float x = 0.0f;
    auto Getter() {
        return [this] { return x; };
    }
    auto Setter() {
        return [this](const float& v) { x = v; };
    }
};

TEST(Tween, AnOutQuadMoveIsAtItsEasedValueHalfwayAndExactlyAtItsEnd) {
    TweenManager tweens;
    Value v;
    tweens.To<float>(v.Getter(), v.Setter(), 100.0f, 1.0f)->SetEase(TweenEase::OutQuad);
    tweens.Update(0.5f, 0.5f);
    // OutQuad at half time gives 1 - (1 - 0.5)² = 0.75, hence 75 of 100.
    EXPECT_FLOAT_EQ(v.x, 75.0f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(v.x, 100.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(Tween, EndValueIsExactEvenWhenFloatStepsDoNotSumToTheDuration) {
    TweenManager tweens;
    Value v{0.1f};
    tweens.To<float>(v.Getter(), v.Setter(), 0.3f, 1.0f)->SetEase(TweenEase::Linear);
    // Eleven steps of 1/11 s may miss 1 s by a rounding error, so a twelfth makes sure that the
    // end is passed. The end must then be 0.3f itself, not 0.1f plus a rounded difference.
    for (int i = 0; i < 12; ++i) tweens.Update(1.0f / 11.0f, 0.0f);
    EXPECT_EQ(v.x, 0.3f);
}

TEST(Tween, ReadsItsStartValueOnlyAfterTheDelay) {
    TweenManager tweens;
    Value v{0.0f};
    int started = 0;
    tweens.To<float>(v.Getter(), v.Setter(), 10.0f, 1.0f)
        ->SetEase(TweenEase::Linear)
        .SetDelay(2.0f)
        .OnStart([&] { ++started; });
    tweens.Update(1.0f, 1.0f);
    v.x = 5.0f;  // someone else moves the value during the delay
    // This step uses up exactly the rest of the delay. The tween starts with no time left over,
    // reads 5 as its start and leaves it there; half a second later it is halfway from 5 to 10.
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(v.x, 5.0f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(v.x, 7.5f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(v.x, 10.0f);
    EXPECT_EQ(started, 1);
}

TEST(Tween, RelativeEndIsAnOffsetFromTheStart) {
    TweenManager tweens;
    Value v{4.0f};
    tweens.To<float>(v.Getter(), v.Setter(), 6.0f, 1.0f)->SetRelative().SetEase(TweenEase::Linear);
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(v.x, 10.0f);
}

TEST(Tween, LoopsRestartPingPongOrAccumulate) {
    struct Case {
        LoopType type;
        float afterOneAndAHalf;
        float atEnd;
    };
    // After 1.5 s Restart is halfway through its second pass at 5, Yoyo is halfway back from 10 at
    // 5, and Incremental has added half a pass to 10. The first two agree there, so only the value
    // at 2 s tells them apart.
    for (const Case& c : {Case{LoopType::Restart, 5.0f, 10.0f}, Case{LoopType::Yoyo, 5.0f, 0.0f},
                          Case{LoopType::Incremental, 15.0f, 20.0f}}) {
        TweenManager tweens;
        Value v;
        int steps = 0;
        tweens.To<float>(v.Getter(), v.Setter(), 10.0f, 1.0f)
            ->SetEase(TweenEase::Linear)
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; });
        // One step runs over the loop border, so the step callback must fire within it, once for
        // the finished pass. The end of the last pass counts as well, which makes two.
        tweens.Update(1.5f, 1.5f);
        EXPECT_FLOAT_EQ(v.x, c.afterOneAndAHalf) << int(c.type);
        EXPECT_EQ(steps, 1);
        tweens.Update(0.5f, 0.5f);
        EXPECT_EQ(v.x, c.atEnd) << int(c.type);
        EXPECT_EQ(steps, 2);
    }
}

TEST(Tween, EndlessLoopsKeepRunningAndCannotBeCompleted) {
    TweenManager tweens;
    Value v;
    auto tween = tweens.To<float>(v.Getter(), v.Setter(), 10.0f, 1.0f);
    tween->SetEase(TweenEase::Linear).SetLoops(-1, LoopType::Yoyo).SetId(3);
    // A hundred whole passes are an even number, so the Yoyo is moving forward again, and the
    // remaining 0.25 s gives 2.5.
    tweens.Update(100.25f, 0.0f);
    EXPECT_FLOAT_EQ(v.x, 2.5f);
    // The result counts the tween that matched the id. It does not mean that the tween ended: an
    // endless one has no end to jump to and plays on.
    EXPECT_EQ(tweens.Complete(3), 1);
    EXPECT_TRUE(tween->IsPlaying());
}

TEST(Tween, PlaysBackwardsToItsStartAndForwardAgain) {
    TweenManager tweens;
    Value v;
    int completions = 0;
    auto tween = tweens.To<float>(v.Getter(), v.Setter(), 10.0f, 1.0f);
    tween->SetEase(TweenEase::Linear).SetAutoKill(false).OnComplete([&] { ++completions; });
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(completions, 1);
    // Playing backwards continues from the current time, so 0.25 s later the tween is at 0.75 s
    // and the value at 7.5.
    tween->PlayBackwards();
    tweens.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(v.x, 7.5f);
    // The step is longer than the 0.75 s left, so the tween must stop at its start instead of
    // running below 0. Reaching the start also counts as a completion.
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(tween->IsPlaying());
    tween->PlayForward();
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(v.x, 5.0f);
}

TEST(Tween, RunsOnGameTimeUnlessToldToIgnoreTheTimeScale) {
    TweenManager tweens;
    Value scaled, real;
    tweens.To<float>(scaled.Getter(), scaled.Setter(), 10.0f, 1.0f)->SetEase(TweenEase::Linear);
    tweens.To<float>(real.Getter(), real.Setter(), 10.0f, 1.0f)->SetEase(TweenEase::Linear).SetIgnoreTimeScale(true);
    tweens.Update(0.0f, 0.5f);  // game paused
    EXPECT_EQ(scaled.x, 0.0f);
    // With a game step of 0 only the real step of 0.5 s counts, which takes this tween halfway
    // while the other stays at 0.
    EXPECT_FLOAT_EQ(real.x, 5.0f);
}

TEST(Tween, KillingByIdStopsOnlyThatTween) {
    TweenManager tweens;
    Value a, b;
    tweens.To<float>(a.Getter(), a.Setter(), 10.0f, 1.0f)->SetEase(TweenEase::Linear).SetId(1);
    tweens.To<float>(b.Getter(), b.Setter(), 10.0f, 1.0f)->SetEase(TweenEase::Linear).SetId(2);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(tweens.Kill(1), 1);
    tweens.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(a.x, 5.0f);
    EXPECT_FLOAT_EQ(b.x, 7.5f);
    EXPECT_FALSE(tweens.IsTweening(1));
    EXPECT_TRUE(tweens.IsTweening(2));
    EXPECT_EQ(tweens.Kill(0), 0) << "id 0 names no tween";
}

TEST(Tween, KillWithCompletionAppliesTheEndAndCallsBack) {
    TweenManager tweens;
    Value a, b;
    int doneA = 0, doneB = 0, killedB = 0;
    int target = 0;
    tweens.To<float>(a.Getter(), a.Setter(), 10.0f, 1.0f)->SetId(4).OnComplete([&] { ++doneA; });
    tweens.To<float>(b.Getter(), b.Setter(), 10.0f, 1.0f)
        ->SetTarget(&target)
        .OnComplete([&] { ++doneB; })
        .OnKill([&] { ++killedB; });
    tweens.Update(0.1f, 0.1f);
    EXPECT_EQ(tweens.Complete(4), 1);
    EXPECT_EQ(a.x, 10.0f);
    EXPECT_EQ(doneA, 1);
    // Passing false kills without completing: the value stays where it was, OnComplete stays
    // silent and OnKill still runs.
    EXPECT_EQ(tweens.KillTarget(&target, false), 1);
    EXPECT_LT(b.x, 10.0f);
    EXPECT_EQ(doneB, 0);
    EXPECT_EQ(killedB, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(Tween, KillingByHandleLeavesAnInactiveObject) {
    TweenManager tweens;
    Value v;
    auto tween = tweens.To<float>(v.Getter(), v.Setter(), 10.0f, 1.0f);
    // Passing true writes the end value first, even though no Update has run yet.
    tween->Kill(true);
    EXPECT_EQ(v.x, 10.0f);
    EXPECT_FALSE(tween->IsActive());
    tween->Restart();  // refused on a killed tween
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(v.x, 10.0f);
}

TEST(Tween, AGuardThatFailsStopsTheTweenWithoutApplyingMore) {
    TweenManager tweens;
    Value v;
    bool alive = true;
    int completed = 0;
    tweens.To<float>(v.Getter(), v.Setter(), 10.0f, 1.0f)
        ->SetEase(TweenEase::Linear)
        .SetGuard([&] { return alive; })
        .OnComplete([&] { ++completed; });
    tweens.Update(0.5f, 0.5f);
    alive = false;
    // This step would reach the end at 10, but the failed guard prevents both the write and the
    // completion, so the value stays at 5.
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(v.x, 5.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(Tween, TweensMadeInACallbackStartInTheNextUpdate) {
    TweenManager tweens;
    Value a, b;
    // The callback adds a tween while Update is still running. The new tween must not take part in
    // that same step, so it is still at 0 afterwards and reaches 5 in the next.
    tweens.To<float>(a.Getter(), a.Setter(), 1.0f, 0.5f)->OnComplete([&] {
        tweens.To<float>(b.Getter(), b.Setter(), 10.0f, 1.0f)->SetEase(TweenEase::Linear);
    });
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(b.x, 0.0f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(b.x, 5.0f);
}

TEST(Tween, AKeyedCurveIsAppliedAsItIsAtBothEnds) {
    TweenManager tweens;
    Value v;
    // A bump that returns to the start: the end is not forced to 1.
    tweens.To<float>(v.Getter(), v.Setter(), 10.0f, 1.0f)->SetEase(TweenEase([](float t) { return 4 * t * (1 - t); }));
    // The curve gives 4 · 0.5 · 0.5 = 1 at half time and 0 at the end, so the value finishes at 0
    // although the tween aims at 10.
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(v.x, 10.0f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(v.x, 0.0f);
}

} // namespace

#include "engine/anim/AnimationCurve.h"

namespace {

TEST(Tween, EasesByAKeyedCurve) {
    engine::TweenManager tweens;
    float x = 0.0f;
    // Holds at 0 for the first half, then rises straight to the end.
    const engine::AnimationCurve curve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 2.0f, 0.0f}};
    tweens.To<float>([&] { return x; }, [&](const float& v) { x = v; }, 10.0f, 1.0f)
        ->SetEase(engine::TweenEase::FromCurve(curve));
    tweens.Update(0.25f, 0.25f);
    EXPECT_NEAR(x, 0.0f, 1e-4f);
    // At 0.75 s the curve has been rising for 0.25 s at a slope of 2, so it gives 0.5 and x is 5.
    tweens.Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    tweens.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(x, 10.0f);
}

} // namespace

#include "engine/tween/Ease.h"

namespace {

TEST(Tween, EveryNumberedEaseKindMovesATweenAlongItsCurve) {
    for (int kind = 0; kind < engine::Ease::KindCount; ++kind) {
        // The times lie inside the curve, because its ends alone would not show which ease was
        // used. A new manager and tween for each time keep the checks independent.
        for (float at : {0.25f, 0.5f, 0.75f}) {
            engine::TweenManager tweens;
            float x = 0.0f;
            tweens.To<float>([&] { return x; }, [&](const float& v) { x = v; }, 100.0f, 1.0f)->SetEase(kind);
            tweens.Update(at, at);
            EXPECT_NEAR(x, 100.0f * engine::Ease::Evaluate(kind, at), 1e-3f) << "kind " << kind << " at " << at;
            // The time already spent plus one second always passes the end, so this step checks
            // the final value, compared exactly.
            tweens.Update(1.0f, 1.0f);
            EXPECT_EQ(x, 100.0f) << "kind " << kind << " ends exactly at its end";
        }
    }
}

} // namespace
