/*
 * Exercises the animator from controller to visible result: states and their clips, playback
 * speed, override clips, sprite frames and transitions driven by bool parameters. Each test gives
 * the animator a controller, usually picks a state, and advances time by hand with Step so the
 * expected numbers are exact. Results are read from the state info and from the animated object
 * itself. Normalised time is elapsed time divided by clip length, and it keeps growing past 1.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorOverrideController;
using engine::Keyframe;

// The clip moves x in a straight line from 0 to `to`, so the object's x shows how far playback has
// come: halfway through, x is to / 2.
std::shared_ptr<AnimationClip> clipMovingX(const char* name, float to, float seconds, bool loop) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->AddCurve("", AnimationClip::Property::PositionX, AnimationCurve::Linear(0, 0, seconds, to));
    clip->SetLoops(loop);
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = std::make_shared<AnimatorController>("base");
        idle = clipMovingX("idle", 0.0f, 1.0f, true);
        attack = clipMovingX("attack", 1.0f, 1.0f, false);
        // Order matters: the first state added is the default one, which the tests expect to be
        // idle.
        base->AddState("idle", idle);
        base->AddState("attack", attack);
        object = engine::GameObject::Create("piece");
        // No controller is set here, because some tests supply an override or one of their own.
        animator = object->AddComponent<Animator>();
    }
    engine::Engine engine;
    std::shared_ptr<AnimatorController> base;
    std::shared_ptr<AnimationClip> idle, attack;
    engine::GameObject* object = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StatesAreFoundByTheHashOfTheirName) {
    animator->SetController(base);
    EXPECT_EQ(Animator::StringToHash("attack"), Animator::StringToHash("attack"));
    EXPECT_NE(Animator::StringToHash("attack"), Animator::StringToHash("idle"));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("attack")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("skill4")));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle")) << "the first state is the default";
    animator->Play(Animator::StringToHash("attack"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("attack"));
    animator->Play("skill4");  // unknown: ignored
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("attack"));
}

TEST_F(AnimatorTest, NormalisedTimeOfTheFirstLayerAdvancesWithTheSpeed) {
    animator->SetController(base);
    animator->Play("attack");
    animator->Step(0.25f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    animator->SetSpeed(2.0f);
    // At speed 2 this step counts as 0.5 s, taking 0.25 to 0.75. The next adds 1.0 and gives 1.75,
    // while x stops at the clip's end value of 1.
    animator->Step(0.25f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5f);
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 0.75f, 1e-5f);
    animator->Step(0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.75f, 1e-5f) << "time runs on past the end";
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 1.0f, 1e-5f) << "a clip that does not loop holds its end";
    // The engine's frame time drives it too.
    engine.StepFrames(2, 0.125);
    // Two frames of 0.125 s at speed 2 add 0.5 to 1.75.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.25f, 1e-4f);
}

TEST_F(AnimatorTest, AnOverrideClipReplacesItsStatesClip) {
    auto overrides = std::make_shared<AnimatorOverrideController>(base);
    auto heavyAttack = clipMovingX("heavy_attack", 3.0f, 2.0f, false);
    // The replacement is keyed by the original clip, not by the state, so the state is still
    // played as "attack" although its clip is now called "heavy_attack".
    overrides->SetOverride(attack, heavyAttack);
    animator->SetController(overrides);
    animator->Play("attack");
    const auto clips = animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip, heavyAttack);
    animator->Step(1.0f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f) << "measured by the 2 s clip";
    // Halfway through a move to 3 gives 1.5; the replaced clip would have ended at 1.
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 1.5f, 1e-5f);

    const auto pairs = overrides->GetOverrides();
    // Each clip of the base controller is listed in state order, with a null second entry where
    // nothing replaces it.
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].first, idle);
    EXPECT_EQ(pairs[0].second, nullptr) << "idle is not replaced";
    EXPECT_EQ(pairs[1].first->Name(), "attack");
    EXPECT_EQ(pairs[1].second, heavyAttack);
}

// How the game's auto-replay component uses the animator: a clip that does
// not loop is started again once its state has played through.
TEST_F(AnimatorTest, AStateThatHasPlayedThroughIsReplayedFromItsStart) {
    animator->SetController(base);
    animator->Play("attack");
    int replays = 0;
    // Replays fall after steps 10 and 20, and the five steps left bring the last run to 0.5.
    for (int frame = 0; frame < 25; ++frame) {
        animator->Step(0.1f);
        const auto state = animator->GetCurrentAnimatorStateInfo(0);
        const auto clips = animator->GetCurrentAnimatorClipInfo(0);
        // The emptiness test must come first, since clips[0] is read after it. The name test
        // compares the state with its clip, so it matches only where both share a name, as they do
        // in this fixture; a renamed override clip would never be replayed.
        if (!clips.empty() && state.normalizedTime >= 1.0f && state.IsName(clips[0].clip->Name())) {
            animator->CrossFade(clips[0].clip->Name(), 0.0f);
            ++replays;
        }
    }
    EXPECT_EQ(replays, 2) << "2.5 s of a 1 s clip";
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, RebindReturnsToTheDefaultStateAtItsStart) {
    animator->SetController(base);
    animator->Play("attack");
    animator->Step(0.5f);
    // No Step follows, so Rebind itself has to bring x back from 0.5 to 0.
    animator->Rebind();
    const auto state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("idle"));
    EXPECT_FLOAT_EQ(state.normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 0.0f);
}

TEST_F(AnimatorTest, SpriteFramesFollowTheClipTime) {
    auto* body = engine::GameObject::Create("body", &object->GetTransform());
    auto* sprite = body->AddComponent<engine::SpriteRenderer>();
    std::vector<engine::Sprite> frames(3);
    for (int i = 0; i < 3; ++i) frames[std::size_t(i)].name = "frame" + std::to_string(i);
    auto walk = std::make_shared<AnimationClip>("walk");
    walk->AddSpriteFrames("body", 10.0f, frames);
    // This path leads to no child. The binding must be ignored without disturbing the one for
    // "body".
    walk->AddSpriteFrames("missing/path", 10.0f, frames);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("walk", walk);
    animator->SetController(controller);
    // Three frames at 10 per second last 0.3 s.
    EXPECT_FLOAT_EQ(walk->Length(), 0.3f);
    // 0.15 s at 10 frames a second is position 1.5, so frame 1 shows. The next step reaches 0.35
    // s, which wraps to 0.05 s and frame 0. SetLoops was not called, so a clip loops by default.
    animator->Step(0.15f);
    EXPECT_EQ(sprite->GetSprite()->name, "frame1");
    animator->Step(0.2f);
    EXPECT_EQ(sprite->GetSprite()->name, "frame0") << "a looping clip wraps";
}

// A sign that shows and hides on a switch, and shakes once before it settles
// shown: the switch is read at each step, the shake leaves at its end.
TEST_F(AnimatorTest, TransitionsFollowTheBoolParametersAndLeaveAPlayedThroughStateAtItsEnd) {
    auto controller = std::make_shared<AnimatorController>("sign");
    controller->AddState("hidden", clipMovingX("hidden", 0.0f, 0.5f, true));
    controller->AddState("shown", clipMovingX("shown", 0.0f, 0.5f, true));
    controller->AddState("shake", clipMovingX("shake", 2.0f, 0.4f, false));
    controller->AddBool("isVisible");
    controller->AddTransition(0, "hidden", "shown", {{Animator::StringToHash("isVisible"), true}});
    // Applies whatever the current state is, so it must not fire when "hidden" is already playing;
    // otherwise that state would restart at each step while the switch is off.
    controller->AddTransition(0, "", "hidden", {{Animator::StringToHash("isVisible"), false}});
    // Has no condition; the final flag makes it wait until the shake has played through.
    controller->AddTransition(0, "shake", "shown", {}, true);
    animator->SetController(controller);
    auto is = [this](const char* name) { return animator->GetCurrentAnimatorStateInfo(0).IsName(name); };

    EXPECT_FALSE(animator->GetBool("isVisible")) << "the start value";
    animator->Step(0.1f);
    EXPECT_TRUE(is("hidden"));
    animator->SetBool("isVisible", true);
    EXPECT_TRUE(is("hidden")) << "the switch is read at the next step";
    // The step that takes a transition does not also advance the new state, which is why its time
    // reads 0 and not 0.2.
    animator->Step(0.1f);
    EXPECT_TRUE(is("shown"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f) << "a new state starts at its beginning";

    // The switch is still on, so the rule leading to "hidden" cannot cut the shake short.
    animator->Play("shake");
    // Half of the 0.4 s clip, so x is half of 2. The next step passes the end at 0.45 s.
    animator->Step(0.2f);
    EXPECT_TRUE(is("shake")) << "half-way through";
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 1.0f);
    animator->Step(0.25f);
    EXPECT_TRUE(is("shown")) << "played through";

    animator->SetBool("isVisible", false);
    animator->Step(0.1f);
    EXPECT_TRUE(is("hidden")) << "from any state";
    // The step before this one entered "hidden" at 0, so this one alone counts: 0.1 s of a 0.5 s
    // clip is 0.2.
    animator->Step(0.1f);
    EXPECT_TRUE(is("hidden")) << "an any-state transition does not restart its own target";
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);

    animator->SetBool("isShaking", true);  // unknown: ignored
    EXPECT_FALSE(animator->GetBool("isShaking"));
    animator->SetBool("isVisible", true);
    animator->Rebind();
    EXPECT_FALSE(animator->GetBool("isVisible")) << "a rebind restores the start values";
}

} // namespace
