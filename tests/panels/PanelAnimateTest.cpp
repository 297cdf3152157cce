/*
 * Checks a panel's pop-in, close and slide-in animations by starting them, stepping frames and
 * reading alpha, scale, position and the input lock. The fixture shows a panel named "Anim" with a
 * child group that has a UIPanel of its own, so the two alphas can be read apart. The animations
 * run on the panel's worker, which is why they can be watched through isDone and cut short with
 * Clear. Input locked during the group's entrance must be free again when the entrance finishes,
 * is stopped or loses its panel.
 */
#include "PanelTestWorld.h"

#include "engine/particles/ParticleSystem.h"
#include "panels/PanelAnimate.h"
#include "panels/QxEventListener.h"

#include <gtest/gtest.h>

namespace {

using panel_testing::PanelTestWorld;

// The hooks do nothing, so whatever moves or fades in these tests comes from the animation code.
class AnimatedPanel final : public game::PanelAnimate {
protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}
};

class PanelAnimateTest : public PanelTestWorld {
protected:
    PanelAnimateTest() {
        panel = MakePanel<AnimatedPanel>("Anim", {10});
        panel->SetActive(true);
        group = engine::GameObject::Create("buttons", &panel->GetTransform());
        group->SetLayer(UILayer);
        group->AddComponent<engine::UIPanel>();
        // Gets the panel's first frame over with before a test starts an animation and counts
        // frames.
        Run(1);
    }
    float Alpha(engine::GameObject& object) { return object.GetComponent<engine::UIPanel>()->Alpha(); }
    // With a mask of zero the camera accepts events from no layer.
    bool Locked() const { return camera->eventReceiverMask == 0u; }

    AnimatedPanel* panel = nullptr;
    engine::GameObject* group = nullptr;
};

TEST_F(PanelAnimateTest, ThePopInEndsInPlaceFullyVisibleAtItsOwnSize) {
    panel->OpenPanelAnimation();
    Run(2);
    EXPECT_LT(Alpha(panel->GetGameObject()), 1.0f);
    EXPECT_FALSE(panel->GetWorker().isDone()) << "the pop is an ordered task of the panel";
    // The pop has to be over within seven frames in total, counting the two above.
    Run(5);
    EXPECT_TRUE(panel->GetWorker().isDone());
    engine::Transform& transform = panel->GetTransform();
    EXPECT_FLOAT_EQ(Alpha(panel->GetGameObject()), 1.0f);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(0.0f));
}

TEST_F(PanelAnimateTest, ThePopFollowsItsCurvesAlongTheWay) {
    // ApplyPop takes the progress directly, so single points of the curves can be checked without
    // stepping frames.
    game::PanelAnimate::ApplyPop(panel->GetGameObject(), 0.0f, panel->posCurve, panel->scaleCurve);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalPosition().y, -32.0f);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(Alpha(panel->GetGameObject()), 0.0f);
    game::PanelAnimate::ApplyPop(panel->GetGameObject(), 0.5f, panel->posCurve, panel->scaleCurve);
    // The path overshoots: y goes from -32 at the start to +32 halfway, and the scale from 0.8 to
    // 1.1, before both settle at 0 and 1.
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalPosition().y, 32.0f);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().z, 1.0f);
}

TEST_F(PanelAnimateTest, TheCloseAnimationStopsParticlesThenHidesThePanel) {
    engine::GameObject* sparks = engine::GameObject::Create("sparks", &panel->GetTransform());
    auto* particles = sparks->AddComponent<engine::ParticleSystem>();
    particles->Play();
    Run(1);
    panel->ClosePanelAnimation();
    Run(1);
    EXPECT_FALSE(particles->IsPlaying());
    // Particles stop first while the panel stays active, as it is still needed for its own closing
    // animation.
    EXPECT_TRUE(panel->IsActive());
    Run(6);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(manager->PanelState("Anim"));
}

TEST_F(PanelAnimateTest, AClickDuringTheCloseAnimationIsIgnored) {
    engine::GameObject* button = MakeButton("ok", &panel->GetGameObject());
    int clicks = 0;
    panel->UIEvent(*button)->onClick = [&clicks](engine::GameObject&) { ++clicks; };
    Run(1);
    panel->ClosePanelAnimation();
    // One tap in the frame the close begins and another a frame later: neither may reach the
    // handler.
    Tap();
    Run(1);
    Tap();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PanelAnimateTest, ASlideInWithoutButtonsNeverLocksInput) {
    engine::AnimationCurve ease = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The group is passed but the flag is false, so no entrance is played for it and there is
    // nothing to lock input for.
    panel->PanelIn(&panel->GetGameObject(), ease, group, false);
    for (int i = 0; i < 30; ++i) {
        Run(1);
        // Checked after every frame, because a lock held only for part of the slide would not show
        // at the end.
        EXPECT_FALSE(Locked());
    }
    EXPECT_NEAR(panel->GetTransform().LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(Alpha(panel->GetGameObject()), 1.0f, 1e-4f);
}

TEST_F(PanelAnimateTest, TheButtonGroupComesInWhileTheScenesPanelsAreLocked) {
    engine::AnimationCurve ease = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    panel->PanelIn(&panel->GetGameObject(), ease, group, true);
    // The group is switched off in the call itself, before any frame runs.
    EXPECT_FALSE(group->ActiveSelf());
    Run(2);
    EXPECT_TRUE(Locked());
    // 0.4 s of slide and 0.2 s of the first fade: 18 frames at 30 a second.
    Run(18);
    EXPECT_TRUE(group->ActiveSelf());
    EXPECT_FALSE(Locked());
    Run(30);
    EXPECT_NEAR(Alpha(*group), 1.0f, 1e-4f);
}

TEST_F(PanelAnimateTest, AButtonGroupEntranceStoppedEarlyStillUnlocksInput) {
    engine::AnimationCurve ease = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    panel->PanelInStep(nullptr, &panel->GetGameObject(), ease, group, true);
    Run(3);
    ASSERT_TRUE(Locked());
    panel->GetWorker().Clear();
    // No frame is stepped after Clear, so the unlock has to happen while the tasks are being
    // dropped, not in a later step of the entrance.
    EXPECT_FALSE(Locked());
}

TEST_F(PanelAnimateTest, DestroyingThePanelMidEntranceUnlocksInput) {
    engine::AnimationCurve ease = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    panel->PanelIn(&panel->GetGameObject(), ease, group, true);
    Run(3);
    ASSERT_TRUE(Locked());
    // Here nobody clears the worker; the panel's destruction has to release the lock, and two
    // frames are allowed for it.
    engine::Object::Destroy(&panel->GetGameObject());
    Run(2);
    EXPECT_FALSE(Locked());
}

} // namespace
