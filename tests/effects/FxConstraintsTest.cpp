/*
 * Runs the components that re-parent, constrain, spring or detach an effect's objects, and reads
 * the resulting transforms after simulated frames. The fixture builds one small tree, a unit at x
 * 10 holding a head point and an effect, with a part below the effect. The tests add a component,
 * fill its public fields while no frame has run yet, and let engine.Frame do the work. The
 * spring's ease and wind are plain static functions and are also checked without a frame.
 */
#include <gtest/gtest.h>

#include "FxExpect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "effects/FxConstraints.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using fx_testing::ExpectNear;

class FxConstraintsTest : public ::testing::Test {
protected:
    FxConstraintsTest()
    {
        unit = engine::GameObject::Create("unit");
        unit->GetTransform().SetPosition({10, 0, 0});
        head = engine::GameObject::Create("HP_head", &unit->GetTransform());
        head->GetTransform().SetLocalPosition({0, 2, 0});
        effect = engine::GameObject::Create("effect", &unit->GetTransform());
        part = engine::GameObject::Create("part", &effect->GetTransform());
    }

    // Declared first, so the engine exists before the constructor body creates objects and is
    // destroyed after the other members. The pointers below do not own what they point to.
    engine::Engine engine;
    engine::GameObject* unit = nullptr;
    engine::GameObject* head = nullptr;
    engine::GameObject* effect = nullptr;
    engine::GameObject* part = nullptr;
};

TEST_F(FxConstraintsTest, FxParentMovesPartsOntoNamedPointsOrTheSceneRoot)
{
    auto* fx = effect->AddComponent<FxParent>();
    auto* lost = engine::GameObject::Create("lost", &effect->GetTransform());
    // HP_head lies beside the effect under the unit, not below it, so the lookup has to reach past
    // the effect's own children. The head stands at (10, 2, 0), and the offset (0, 1, 0) gives
    // (10, 3, 0). The second name matches nothing.
    fx->binds = {{"HP_head", &part->GetTransform(), {0, 1, 0}, {0, 0, 0}, {2, 2, 2}},
                 {"HP_nowhere", &lost->GetTransform(), {5, 0, 0}, {0, 90, 0}, {1, 1, 1}}};
    engine.Frame(0.1);
    EXPECT_EQ(part->GetTransform().Parent(), &head->GetTransform());
    ExpectNear(part->GetTransform().Position(), {10, 3, 0});
    EXPECT_EQ(part->GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(lost->GetTransform().Parent(), nullptr);
    ExpectNear(lost->GetTransform().Position(), {5, 0, 0}, "its placement becomes the world's");
}

TEST_F(FxConstraintsTest, FxPositionConstraintFollowsInactivePointsAndScalesByTheirRatio)
{
    head->SetActive(false);
    // The zero on y would be the divisor when the part's 3 is set against it; the result expected
    // there is 0, while x stays 4 and z stays 1.
    head->GetTransform().SetLocalScale({2, 0, 1});
    part->GetTransform().SetLocalScale({4, 3, 1});
    auto* fx = effect->AddComponent<FxPositionConstraint>();
    FxPositionConstraint::Bind bind;
    bind.hardpoint = "HP_head";
    bind.obj = &part->GetTransform();
    bind.offset = {1, 0, 0};
    bind.scaleMode = FxPositionConstraint::ScaleMode::Relative;
    fx->binds = {bind};
    engine.Frame(0.1);
    // x is the head's 10 plus the offset 1 times the head's x scale 2, which makes 12. After the
    // unit moves to the origin the same sum gives 2.
    ExpectNear(part->GetTransform().Position(), {12, 2, 0}, "offset along the target's right, by its scale");
    ExpectNear(part->GetTransform().LocalScale(), {4, 0, 1}, "a zero world scale gives a zero ratio");
    unit->GetTransform().SetPosition({0, 0, 0});
    engine.Frame(0.1);
    ExpectNear(part->GetTransform().Position(), {2, 2, 0}, "every frame");
    EXPECT_EQ(part->GetTransform().Parent(), &effect->GetTransform()) << "not re-parented";

    auto* orphan = engine::GameObject::Create("orphan")->AddComponent<FxPositionConstraint>();
    engine.Frame(0.1);
    EXPECT_FALSE(orphan->Enabled()) << "without a parent it switches itself off";
}

TEST_F(FxConstraintsTest, TheSpringEaseOvershootsAndTheWindAtTheOrigin)
{
    // A linear ease would give 0.25 here. At half way the value is already past its target of 1,
    // and progress beyond 1, as in the 3.0 case, ends exactly on the target.
    EXPECT_NEAR(FxSpring::Spring(0, 1, 0.25f), 0.663f, 1e-3f);
    EXPECT_NEAR(FxSpring::Spring(0, 1, 0.5f), 1.051f, 1e-3f);
    EXPECT_FLOAT_EQ(FxSpring::Spring(0, 1, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(FxSpring::Spring(2, 4, 3.0f), 4.0f);
    ExpectNear(FxSpring::Wind({0, 0, 0}, 0.0), {0, 0.5f, 0});
}

TEST_F(FxConstraintsTest, ASpringBoneWithoutAParentIsSkippedWithOneWarning)
{
    testing_support::LogCapture log;
    auto* spring = effect->AddComponent<FxSpring>();
    auto* loose = engine::GameObject::Create("loose");
    // The parentless bone is listed twice around a good one and two frames run, so it is met
    // repeatedly, yet one warning is expected in total.
    spring->bones = {&loose->GetTransform(), &part->GetTransform(), &loose->GetTransform()};
    engine.Frame(0.1);
    engine.Frame(0.1);
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);
}

TEST_F(FxConstraintsTest, ASpringBoneLagsBehindItsMovingParentAndSettles)
{
    // Moves the bone off its parent's origin, so that there is a direction between the two which
    // can swing.
    part->GetTransform().SetLocalPosition({0, 0, 1});
    auto* spring = effect->AddComponent<FxSpring>();
    spring->bones = {&part->GetTransform()};
    engine.Frame(0.02);
    const glm::quat resting = part->GetTransform().Rotation();
    effect->GetTransform().SetPosition({12, 0, 0});
    engine.Frame(0.02);
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means
    // unchanged, anything lower means turned away from rest.
    EXPECT_LT(std::abs(glm::dot(part->GetTransform().Rotation(), resting)), 0.99999f) << "it swings";
    engine.StepFrames(30, 0.02);
    const float settled = std::abs(glm::dot(part->GetTransform().Rotation(), resting));
    EXPECT_NEAR(settled, 1.0f, 1e-4f) << "and comes back to rest";
}

TEST_F(FxConstraintsTest, FxUnparentDetachesAtOnceAndIsGoneAfterItsWait)
{
    auto* fx = effect->AddComponent<FxUnparent>();
    fx->destroyWait = 2.0f;
    // The handle turns false once the object is destroyed, where the raw pointer could no longer
    // be used.
    engine::Ref<engine::GameObject> handle(effect);
    engine.Frame(0.1);
    EXPECT_EQ(effect->GetTransform().Parent(), nullptr);
    ExpectNear(effect->GetTransform().Position(), {10, 0, 0}, "where it was");
    // This reaches 1.9 s, just short of the 2 s wait, and the next two frames reach 2.1 s. Testing
    // on both sides of the limit keeps rounding of the summed steps out of the result.
    engine.StepFrames(18, 0.1);
    EXPECT_TRUE(handle);
    engine.StepFrames(2, 0.1);
    EXPECT_FALSE(handle);
}

TEST_F(FxConstraintsTest, FxUnparentWaitsItsTime)
{
    auto* fx = effect->AddComponent<FxUnparent>();
    fx->unparentWait = 0.5f;
    // Still attached at 0.4 s and detached at 0.6 s, on either side of the 0.5 s wait.
    engine.StepFrames(4, 0.1);
    EXPECT_EQ(effect->GetTransform().Parent(), &unit->GetTransform());
    engine.StepFrames(2, 0.1);
    EXPECT_EQ(effect->GetTransform().Parent(), nullptr);
}

} // namespace
} // namespace game
