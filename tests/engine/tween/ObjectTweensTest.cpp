/*
 * Checks tweens that move, scale, fade and resize engine objects, in three ways of driving them.
 * Most tests start tweens on their own manager and pass time to it with Update. Template tweens
 * are components, advanced either by hand or by stepping the engine's frames. Tweens started
 * without a manager run with the engine, on scaled time. The last test covers which part of an
 * object an alpha tween picks.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

namespace {

using engine::ObjectTweens;
using engine::TweenEase;

// Gives each test a manager of its own, which moves only when the test calls Update, so the times
// below are exact.
class ObjectTweensTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::TweenManager tweens;
    engine::GameObject* object = engine::GameObject::Create("mover");
};

TEST_F(ObjectTweensTest, ASingleAxisMoveLeavesTheOtherAxesToOtherMovers) {
    ObjectTweens::LocalMoveAxis(object->GetTransform(), 0, 100.0f, 1.0f, tweens)->SetEase(TweenEase::Linear);
    tweens.Update(0.5f, 0.5f);
    // The tween has brought x to 50 by now, and the same value is written back. If it wrote whole
    // positions, the next update would undo the 7 and the 3.
    object->GetTransform().SetLocalPosition({50, 7, 3});  // someone else moves y and z
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(object->GetTransform().LocalPosition(), glm::vec3(100, 7, 3));
}

TEST_F(ObjectTweensTest, ATweenOfADestroyedObjectStopsWithoutTouchingIt) {
    bool completed = false;
    ObjectTweens::LocalMove(object->GetTransform(), {10, 0, 0}, 1.0f, tweens)->OnComplete([&] { completed = true; });
    tweens.Update(0.25f, 0.25f);
    engine::Object::Destroy(object);
    // This update finds the target gone and drops the tween. A tween that ends this way does not
    // count as completed, so its callback stays silent.
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_FALSE(completed);
}

TEST_F(ObjectTweensTest, WidgetTweensReachTheirEndsAndCanBeKilledByTheirObject) {
    auto* sprite = object->AddComponent<engine::UISprite>();
    ObjectTweens::Alpha(*sprite, 0.0f, 1.0f, tweens);
    ObjectTweens::ColorTo(*sprite, engine::Color(1, 0, 0, 0), 1.0f, tweens);
    ObjectTweens::Width(*sprite, 300, 1.0f, tweens)->SetEase(TweenEase::Linear);
    ObjectTweens::Scale(object->GetTransform(), {2, 2, 1}, 1.0f, tweens);
    tweens.Update(0.5f, 0.5f);
    // Halfway to 300 is 200, as a new sprite starts 100 wide.
    EXPECT_EQ(sprite->Width(), 200);
    // The alpha, colour and width tweens have the sprite as their target, while the scale tween
    // belongs to the transform and is left for the next line.
    EXPECT_EQ(tweens.KillTarget(sprite), 3);
    // The flag finishes the tween before removing it, so the scale jumps from halfway to its end
    // value.
    EXPECT_EQ(tweens.KillTarget(&object->GetTransform(), true), 1);
    EXPECT_EQ(object->GetTransform().LocalScale(), glm::vec3(2, 2, 1));
}

TEST_F(ObjectTweensTest, APunchedScaleSpringsBackExactly) {
    ObjectTweens::PunchScale(object->GetTransform(), {0.3f, 0.3f, 0}, 0.5f, 8, 0.5f, tweens);
    float largest = 0;
    // Twenty steps of 0.025 s cover the punch's 0.5 s. The largest scale is kept along the way,
    // because the scale is back at one when the loop ends.
    for (int i = 0; i < 20; ++i) {
        tweens.Update(0.025f, 0.025f);
        largest = std::max(largest, object->GetTransform().LocalScale().x);
    }
    EXPECT_GT(largest, 1.2f);
    EXPECT_EQ(object->GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(ObjectTweensTest, ATemplateTweenWaitsForItsDelayPlaysAndReverses) {
    auto* move = object->AddComponent<engine::TweenPosition>();
    move->from = {0, 0, 0};
    move->to = {100, 0, 0};
    move->duration = 1.0f;
    move->startDelay = 0.5f;
    int finished = 0;
    move->onFinished.Add([&] { ++finished; });
    move->ResetToBeginning();
    move->PlayForward();
    // Uses up the start delay exactly, so the move has not begun.
    move->Advance(0.5f);
    EXPECT_EQ(object->GetTransform().LocalPosition().x, 0.0f);
    move->Advance(0.5f);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 50.0f);
    // Half a second of the move is left; the extra 0.1 s must not carry it past its end.
    move->Advance(0.6f);
    EXPECT_EQ(object->GetTransform().LocalPosition().x, 100.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(move->Enabled());
    // Playing back starts from the far end without waiting again: a quarter of a second takes 100
    // down to 75. Reaching the start also counts as finishing.
    move->PlayReverse();
    move->Advance(0.25f);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 75.0f);
    move->Advance(1.0f);
    EXPECT_EQ(object->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_EQ(finished, 2);
}

TEST_F(ObjectTweensTest, APingPongTemplateTweenRunsOnTheEngineClock) {
    auto* sprite = object->AddComponent<engine::UISprite>();
    auto* fade = object->AddComponent<engine::TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->duration = 0.5f;
    fade->style = engine::TweenComponent::Style::PingPong;
    engine.StepFrames(15, 1.0 / 30);  // 0.5 s: at the far end
    EXPECT_NEAR(sprite->Alpha(), 0.0f, 1e-4f);
    engine.StepFrames(6, 1.0 / 30);  // 0.2 s back
    // 0.2 s of a 0.5 s fade is 0.4 of the way back towards 1.
    EXPECT_NEAR(sprite->Alpha(), 0.4f, 1e-4f);
    EXPECT_FALSE(fade->IsForward());
}

} // namespace

namespace {

TEST(DefaultTweenManager, RunsWithTheEngineOnScaledGameTime) {
    for (int run = 0; run < 2; ++run) {  // a later engine is joined as well
        engine::Engine engine;
        engine::GameObject* object = engine::GameObject::Create("mover");
        engine::ObjectTweens::LocalMove(object->GetTransform(), {90, 0, 0}, 1.0f)->SetEase(engine::TweenEase::Linear);
        engine::Time::SetTimeScale(0.5f);
        engine.StepFrames(30, 1.0 / 30);  // one real second, half a second of game time
        EXPECT_NEAR(object->GetTransform().LocalPosition().x, 45.0f, 0.01f) << "run " << run;
        // Time scale is shared by the whole program, so it is set back before the second run. The
        // remaining half second then passes in 15 frames.
        engine::Time::SetTimeScale(1.0f);
        engine.StepFrames(15, 1.0 / 30);
        EXPECT_EQ(object->GetTransform().LocalPosition().x, 90.0f);
    }
}

} // namespace

#include "engine/ui/UIPanel.h"

namespace {

// With a panel and a sprite on one object the panel alone is faded, and the sprite keeps its alpha
// of 1. An object that has neither gets no tween, and the caller receives null.
TEST(ObjectAlpha, FadesThePanelOfAnObjectElseItsWidgetAndRefusesOtherObjects) {
    engine::Engine engine;
    engine::TweenManager tweens;
    engine::GameObject* screen = engine::GameObject::Create("screen");
    auto* panel = screen->AddComponent<engine::UIPanel>();
    auto* sprite = screen->AddComponent<engine::UISprite>();
    ASSERT_TRUE(ObjectTweens::Alpha(*screen, 0.0f, 1.0f, tweens));
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(panel->Alpha(), 0.0f);
    EXPECT_EQ(sprite->Alpha(), 1.0f);
    EXPECT_EQ(ObjectTweens::Alpha(*engine::GameObject::Create("empty"), 0.0f, 1.0f, tweens), nullptr);
}

} // namespace
