/*
 * Plays effects from table rows and checks their lifetime, their place in the scene and the cases
 * that give none. PlayEffect returns a handle to an active effect that counts down by itself,
 * while CreateEffect returns the bare inactive instance. The row supplies the template, the
 * lifetime and whether the parent's rotation is kept, and the particle space in the template
 * decides how a position under a parent is applied. Effects end only as the engine is stepped or
 * when Destroy is called, and the handle then reads null.
 */
#include <gtest/gtest.h>

#include "FxExpect.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "effects/EffectObject.h"
#include "support/EffectRows.h"

namespace game {
namespace {

using testing_support::EffectRows;

// The values are the row ids of the fixture's table, where each name stands for the one property
// its row is there to test. Id 99, used further down, has no row.
enum Row { Default = 1, TwoSeconds = 2, Owned = 3, WorldSpace = 4, LocalSpace = 5, KeepsRotation = 6, Missing = 7 };

using fx_testing::ExpectNear;

class EffectObjectTest : public ::testing::Test {
protected:
    EffectObjectTest()
    {
        parent = engine::GameObject::Create("unit");
        // Position, rotation and layer all differ from the defaults, so a test can tell inherited
        // values from untouched ones.
        parent->GetTransform().SetPosition({1, 2, 3});
        parent->GetTransform().SetEulerAngles({0, 90, 0});
        parent->SetLayer(9);
    }

    engine::Engine engine;
    // A row lists its id, template, lifetime in seconds and the flag for keeping the rotation;
    // values left out take their defaults. The second list holds template text by path. WorldSpace
    // and KeepsRotation share one template, so only the flag sets them apart.
    EffectRows rows{{{Default},
                     {TwoSeconds, "asset/fx/test_plain", 2.0f},
                     {Owned, "asset/fx/test_plain", -1.0f},
                     {WorldSpace, "asset/fx/test_world", -1.0f},
                     {LocalSpace, "asset/fx/test_local", -1.0f},
                     {KeepsRotation, "asset/fx/test_world", -1.0f, true},
                     {Missing, "asset/fx/test_none"}},
                    {{"asset/fx/test_world",
                      R"({"name": "world", "components": [{"type": "ParticleSystem", "simulationSpace": "world"}],
                          "children": [{"name": "spark"}]})"},
                     {"asset/fx/test_local",
                      R"({"name": "local", "components": [{"type": "ParticleSystem", "simulationSpace": "local"}]})"}}};
    engine::GameObject* parent = nullptr;
};

// The frame counts fall on either side of an expiry and never on it, so rounding of the summed
// time cannot decide the result: 0.4 and 0.6 s around 0.5, then 1.9 and 2.1 s around 2.
TEST_F(EffectObjectTest, TheRowsLifetimeEndsTheEffectAndTheHandleThenReadsNull)
{
    ASSERT_TRUE(rows.Loaded());
    engine::Ref<EffectObject> brief = EffectObject::PlayEffect(Default, {0, 0, 0});
    engine::Ref<EffectObject> longer = EffectObject::PlayEffect(TwoSeconds, {0, 0, 0});
    engine::Ref<EffectObject> owned = EffectObject::PlayEffect(Owned, {0, 0, 0});
    ASSERT_TRUE(brief && longer && owned);
    engine.StepFrames(4, 0.1);
    EXPECT_TRUE(brief.IsAlive()) << "0.4 s of 0.5";
    engine.StepFrames(2, 0.1);
    EXPECT_FALSE(brief) << "the default lifetime is 0.5 s";
    engine.StepFrames(13, 0.1);
    EXPECT_TRUE(longer.IsAlive()) << "1.9 s of 2";
    engine.StepFrames(2, 0.1);
    EXPECT_FALSE(longer);
    engine.StepFrames(50, 0.1);
    ASSERT_TRUE(owned.IsAlive()) << "a negative lifetime lasts until Destroy";
    EXPECT_FALSE(owned->Enabled()) << "it does not count down";
    // The effect stops being alive at once, while the handle is tested for null only after a frame
    // has completed the destruction.
    owned->Destroy();
    EXPECT_FALSE(owned.IsAlive()) << "gone at once";
    engine.Frame(0.1);
    EXPECT_FALSE(owned);
}

// The effect stays hidden for 1 s, twice its lifetime of 0.5 s, and survives. Once shown again,
// the 0.6 s that follow use up what was left.
TEST_F(EffectObjectTest, AHiddenEffectPausesItsCountdown)
{
    engine::Ref<EffectObject> brief = EffectObject::PlayEffect(Default, {0, 0, 0});
    brief->SetActive(false);
    engine.StepFrames(10, 0.1);
    ASSERT_TRUE(brief.IsAlive());
    brief->SetActive(true);
    engine.StepFrames(6, 0.1);
    EXPECT_FALSE(brief);
}

TEST_F(EffectObjectTest, WithoutAParentItStandsUnderTheSharedContainerAtItsWorldPosition)
{
    engine::Ref<EffectObject> effect = EffectObject::PlayEffect(Owned, {4, 0, 5});
    engine::Transform* container = effect->GetTransform().Parent();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetGameObject().Name(), "EffectObjs");
    EXPECT_EQ(effect->GetTransform().Position(), glm::vec3(4, 0, 5));
    EXPECT_TRUE(effect->GetGameObject().ActiveSelf());

    // The container is shared by effects without a parent, so a destroyed one must not be used
    // again: the next effect has to find or build a living container.
    engine::Object::Destroy(&container->GetGameObject());
    engine.Frame(0.1);
    engine::Ref<EffectObject> next = EffectObject::PlayEffect(Owned, {1, 0, 1});
    ASSERT_TRUE(next);
    ASSERT_NE(next->GetTransform().Parent(), nullptr);
    EXPECT_EQ(next->GetTransform().Parent()->GetGameObject().Name(), "EffectObjs") << "a new container";
}

// World-space particles get pos added to the parent's position, (1, 2, 3) + (0, 1, 0) = (1, 3, 3),
// and ignore its quarter turn. Local-space ones take pos as a local position, along the parent's
// turned axes.
TEST_F(EffectObjectTest, UnderAParentTheParticleSpaceDecidesHowThePositionApplies)
{
    engine::Ref<EffectObject> world = EffectObject::PlayEffect(WorldSpace, {0, 1, 0}, &parent->GetTransform());
    ASSERT_TRUE(world);
    EXPECT_EQ(world->GetTransform().Parent(), &parent->GetTransform());
    ExpectNear(world->GetTransform().Position(), {1, 3, 3}, "the parent's position plus pos, in the world");
    ExpectNear(world->GetTransform().EulerAngles(), {0, 0, 0}, "unrotated in the world");

    engine::Ref<EffectObject> local = EffectObject::PlayEffect(LocalSpace, {1, 0, 0}, &parent->GetTransform());
    ExpectNear(local->GetTransform().LocalPosition(), {1, 0, 0}, "at local pos");

    // The flag outranks the particle space: this template is the world-space one, yet the effect
    // sits at the parent's origin, turned with it, and pos is ignored.
    engine::Ref<EffectObject> kept = EffectObject::PlayEffect(KeepsRotation, {7, 7, 7}, &parent->GetTransform());
    ExpectNear(kept->GetTransform().LocalPosition(), {0, 0, 0}, "at the parent's origin whatever pos is");
    ExpectNear(kept->GetTransform().LocalEulerAngles(), {0, 0, 0}, "along the parent's axes");
}

// The caller receives an instance it must activate and end itself, since nothing on it counts
// down. The layer is passed on to descendants as well, so the whole effect is on the parent's
// layer.
TEST_F(EffectObjectTest, CreateEffectGivesAnInactiveInstanceOnTheParentsLayerOrNone)
{
    engine::GameObject* effect = EffectObject::CreateEffect(WorldSpace, &parent->GetTransform());
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(effect->Layer(), 9);
    EXPECT_EQ(effect->GetTransform().Find("spark")->GetGameObject().Layer(), 9) << "descendants too";
    EXPECT_EQ(effect->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(effect->GetComponent<EffectObject>(), nullptr) << "the raw instance counts nothing down";

    // A parent is required here, unlike in PlayEffect, which falls back on the shared container.
    EXPECT_EQ(EffectObject::CreateEffect(WorldSpace, nullptr), nullptr);
    EXPECT_EQ(EffectObject::CreateEffect(99, &parent->GetTransform()), nullptr) << "no such row";
    EXPECT_EQ(EffectObject::CreateEffect(Missing, &parent->GetTransform()), nullptr) << "the template does not load";
    // PlayEffect reports the same failures through an empty handle, so callers test the handle
    // before using it.
    EXPECT_FALSE(EffectObject::PlayEffect(Missing, {0, 0, 0}));
    EXPECT_FALSE(EffectObject::PlayEffect(99, {0, 0, 0}));
}

} // namespace
} // namespace game
