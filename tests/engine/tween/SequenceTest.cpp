/*
 * Plays sequences by hand: a test builds a manager, adds child tweens, intervals and callbacks to
 * a sequence, and steps the manager's clock with Update. The getters, setters and callbacks
 * capture locals by reference, so those locals must stay alive for as long as the manager is
 * updated. Results are read from the animated variables, from logs and counters filled by
 * callbacks, and from the handles. The timings are traced by hand, so changing a duration or a
 * step also changes the expected numbers.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::TweenEase;
using engine::TweenManager;

TEST(Sequence, AppendedTweensRunInTurnAndChainFromEachOther) {
    TweenManager tweens;
    float x = 0.0f;
    auto get = [&] { return x; };
    auto set = [&](const float& v) { x = v; };
    auto sequence = tweens.NewSequence();
    // SetEase returns a reference to the tween, so shared_from_this is needed to get back the
    // shared pointer that Append takes.
    sequence->Append(tweens.To<float>(get, set, 10.0f, 1.0f)->SetEase(TweenEase::Linear).shared_from_this());
    sequence->Append(tweens.To<float>(get, set, 20.0f, 1.0f)->SetEase(TweenEase::Linear).shared_from_this());
    EXPECT_EQ(sequence->Duration(), 2.0f);
    EXPECT_EQ(tweens.ActiveCount(), 1u) << "the children run inside the sequence only";
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    // This step crosses the border between the children. At 1.5 s the first has finished at 10,
    // and the second, which starts from that 10, is halfway to 20, giving 15.
    tweens.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(x, 15.0f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(x, 20.0f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST(Sequence, JoinInsertIntervalsAndCallbacksShareOneTimeline) {
    TweenManager tweens;
    float a = 0.0f, b = 0.0f;
    std::string log;
    auto sequence = tweens.NewSequence();
    auto tweenA = tweens.To<float>([&] { return a; }, [&](const float& v) { a = v; }, 1.0f, 1.0f);
    auto tweenB = tweens.To<float>([&] { return b; }, [&](const float& v) { b = v; }, 1.0f, 0.5f);
    tweenA->SetEase(TweenEase::Linear);
    tweenB->SetEase(TweenEase::Linear).OnComplete([&] { log += "b"; });
    // Join starts tweenB together with tweenA at 0 s instead of after it. The interval then moves
    // the end from 1 s to 2 s, and the appended callback lands there.
    sequence->Append(tweenA).Join(tweenB).AppendInterval(1.0f).AppendCallback([&] { log += "end"; });
    // The time given here counts from the start of the sequence, so the callback falls inside
    // tweenA and leaves the duration at 2 s.
    sequence->InsertCallback(0.75f, [&] { log += "mid,"; });
    EXPECT_EQ(sequence->Duration(), 2.0f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    // tweenB lasts only 0.5 s, so it is complete while tweenA is halfway, and its own OnComplete
    // runs although the sequence drives it.
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(log, "b");
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(log, "bmid,");
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(log, "bmid,end");
}

// Durations whose sum in double lies just below its nearest float: the
// closing callback still runs when the sequence ends.
TEST(Sequence, ACallbackAppendedAtTheEndRunsWhateverTheSumOfTheDurations) {
    TweenManager tweens;
    float x = 0.0f;
    bool ended = false;
    auto sequence = tweens.NewSequence();
    sequence->AppendInterval(0.3f);
    for (float seconds : {0.3f, 0.05f, 0.05f})
        sequence->Append(tweens.To<float>([&] { return x; }, [&](const float& v) { x = v; }, 1.0f, seconds)
                             ->SetEase(TweenEase::Linear)
                             .shared_from_this());
    sequence->AppendCallback([&] { ended = true; });
    // Sixty frames make 2 s, far beyond the 0.7 s of the sequence. The limit only keeps the loop
    // from running forever if the sequence does not end.
    for (int frame = 0; frame < 60 && sequence->IsActive(); ++frame) tweens.Update(1.0f / 30.0f, 1.0f / 30.0f);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_TRUE(ended);
}

TEST(Sequence, KillingTheSequenceKillsItsChildren) {
    TweenManager tweens;
    float x = 0.0f;
    auto child = tweens.To<float>([&] { return x; }, [&](const float& v) { x = v; }, 1.0f, 1.0f);
    auto sequence = tweens.NewSequence();
    sequence->Append(child).SetId(9);
    // The count is 1 because only the sequence carries the id; the child stops with it but is not
    // counted.
    EXPECT_EQ(tweens.Kill(9), 1);
    EXPECT_FALSE(child->IsActive());
}

TEST(Sequence, RefusesAChildThatLoopsForever) {
    TweenManager tweens;
    // The last argument makes the call repeat, so it has no finite length that could be added to a
    // timeline.
    auto endless = tweens.Call(1.0f, [] {}, 0, true);
    auto sequence = tweens.NewSequence();
    sequence->Append(endless);
    EXPECT_EQ(sequence->Duration(), 0.0f);
    EXPECT_FALSE(endless->InSequence());
}

} // namespace

namespace {

TEST(Sequence, ARestartingLoopStartsItsChildrenAndCallbacksAfresh) {
    engine::TweenManager tweens;
    float x = 0.0f;
    int calls = 0;
    auto get = [&] { return x; };
    auto set = [&](const float& v) { x = v; };
    auto sequence = tweens.NewSequence();
    sequence->Append(tweens.To<float>(get, set, 10.0f, 0.5f)->SetEase(engine::TweenEase::Linear).shared_from_this());
    sequence->Append(tweens.To<float>(get, set, 20.0f, 0.5f)->SetEase(engine::TweenEase::Linear).shared_from_this());
    sequence->InsertCallback(0.75f, [&] { ++calls; });
    // One pass lasts 1 s, or four steps of 0.25 s. The callback at 0.75 s falls on the third step
    // of each pass, which gives three calls in twelve steps.
    sequence->SetLoops(3, engine::LoopType::Restart);
    std::vector<float> seen;
    for (int step = 0; step < 12; ++step) {
        tweens.Update(0.25f, 0.25f);
        seen.push_back(x);
    }
    EXPECT_EQ(calls, 3) << "once per pass, never while wrapping back";
    // A loop boundary shows the next pass's start; the last pass ends at the end.
    EXPECT_EQ(seen, (std::vector<float>{5, 10, 15, 0, 5, 10, 15, 0, 5, 10, 15, 20}));
}

} // namespace
