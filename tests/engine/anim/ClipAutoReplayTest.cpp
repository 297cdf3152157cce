/*
 * Runs a model with ClipAutoReplay through simulated frames and checks when its clip starts over.
 * The fixture builds a model with an Animator, Show gives it a one-state controller, and
 * CountRestarts steps the engine while watching the state's normalizedTime. A state named like its
 * clip is expected to restart at each end, while one with a different name, or without a clip, is
 * left alone. Show has to come before CountRestarts, which reads the state of layer 0.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipAutoReplay.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;

// A power of two, so eight steps add up to exactly 1.0 in binary floating point and the end of a
// play falls on a frame. A step such as 0.1 would gather rounding error and could move a restart
// by a frame.
constexpr double Frame = 0.125;  // eight frames to one clip length, exactly
constexpr int FramesPerPlay = 8;

// A model whose "show" state plays a one-second clip moving x from 0 to 1.
class ClipAutoReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The longest run here is 28 frames of 0.125 s, 3.5 s in all, far short of one fixed step
        // of 1000 s.
        engine::Time::SetFixedDeltaTime(1000.0f);
        model = engine::GameObject::Create("model");
        animator = model->AddComponent<Animator>();
    }
    void Show(const char* clipName, bool loops) {
        auto clip = std::make_shared<AnimationClip>(clipName);
        // Value equals time on this line, so within a play x reads the same as normalizedTime: 0.5
        // s in, x is 0.5.
        clip->AddCurve("", AnimationClip::Property::PositionX, engine::AnimationCurve::Linear(0, 0, 1, 1));
        clip->SetLoops(loops);
        auto controller = std::make_shared<AnimatorController>("model");
        controller->AddState("show", clip);
        animator->SetController(controller);
    }
    // Frames in which the state went back to its start.
    int CountRestarts(int frames) {
        int restarts = 0;
        float last = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        for (int i = 0; i < frames; ++i) {
            engine.Frame(Frame);
            const float now = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
            // Without a restart normalizedTime keeps growing, even past 1, so a drop such as 0.875
            // to 0 can be counted as one restart.
            if (now < last) ++restarts;
            last = now;
        }
        return restarts;
    }
    engine::Engine engine;
    engine::GameObject* model = nullptr;
    Animator* animator = nullptr;
};

TEST_F(ClipAutoReplayTest, AShowClipThatDoesNotLoopPlaysAgainEachTimeItEnds) {
    Show("show", false);
    model->AddComponent<engine::ClipAutoReplay>();
    EXPECT_EQ(CountRestarts(3 * FramesPerPlay), 3);
    const auto state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("show"));
    // Reading 0 here, not 1, means the restart happens in the same frame that completes the clip.
    EXPECT_FLOAT_EQ(state.normalizedTime, 0.0f) << "back at the start after the third play";
    EXPECT_FLOAT_EQ(model->GetTransform().LocalPosition().x, 0.0f);
    engine.StepFrames(FramesPerPlay / 2, Frame);
    EXPECT_FLOAT_EQ(model->GetTransform().LocalPosition().x, 0.5f) << "the fourth play is under way";
}

TEST_F(ClipAutoReplayTest, WithoutItTheClipHoldsItsEnd) {
    Show("show", false);
    EXPECT_EQ(CountRestarts(3 * FramesPerPlay), 0);
    // The state's time runs on past the end, 24 * 0.125 = 3, while the pose stays at the last key,
    // x = 1.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f);
    EXPECT_FLOAT_EQ(model->GetTransform().LocalPosition().x, 1.0f);
}

TEST_F(ClipAutoReplayTest, AStateNotNamedAfterItsClipIsLeftToRunOn) {
    // The state is still called "show" but its clip is "appear", and this mismatch is what keeps
    // the replay off.
    Show("appear", false);
    model->AddComponent<engine::ClipAutoReplay>();
    EXPECT_EQ(CountRestarts(2 * FramesPerPlay), 0);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f);
}

TEST_F(ClipAutoReplayTest, WithNoClipPlayingNothingHappens) {
    auto controller = std::make_shared<AnimatorController>("empty");
    // A state may have no clip: the state is still reported by name, but the list of playing clips
    // is empty.
    controller->AddState("show", nullptr);
    animator->SetController(controller);
    model->AddComponent<engine::ClipAutoReplay>();
    engine.StepFrames(3 * FramesPerPlay, Frame);
    EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo(0).empty());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("show"));

    // No controller at all, and no animator at all.
    engine::GameObject::Create("bare")->AddComponent<Animator>()->GetGameObject().AddComponent<engine::ClipAutoReplay>();
    engine::GameObject::Create("none")->AddComponent<engine::ClipAutoReplay>();
    engine.StepFrames(2, Frame);
}

} // namespace
