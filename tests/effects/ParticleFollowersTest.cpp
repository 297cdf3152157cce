/*
 * Tests three components that read or move the particles of a system: one spreads them along a
 * path, one gives each a trail object, one places sprites on them. They use bursts of resting
 * particles, so that a position away from the emission point comes from the component under test.
 * The path tests keep their object inactive until the points and value are set. The trail tests
 * load their templates from rows held by the fixture and clear the shared template library
 * afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FxExpect.h"
#include "FxParticles.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/UISprite.h"
#include "effects/ParticleFollowers.h"
#include "support/EffectRows.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using fx_testing::ExpectNear;

using fx_testing::Live;

// Fixes what the tests here have in common: at most 16 particles, simulated in world space. The
// default lifetime of 10 s outlasts the tests that do not pass a shorter one.
engine::ParticleSystem* restingSystem(engine::GameObject* object, int burst, float lifetime = 10.0f)
{
    return fx_testing::RestingBurst(object, burst, 16, engine::SimulationSpace::World, lifetime);
}

class ParticleProgressTest : public ::testing::Test {
protected:
    ParticleProgressTest()
    {
        object = engine::GameObject::Create("progress");
        object->SetActive(false);
        system = restingSystem(object, 6);
        progress = object->AddComponent<ParticleProgress>();
        // Two points 4 apart along z, both at x 1, so a particle moved onto the path can be told
        // from one left at the origin.
        for (const glm::vec3& at : {glm::vec3(1, 0, 0), glm::vec3(1, 0, 4)}) {
            auto* point = engine::GameObject::Create("point");
            point->GetTransform().SetPosition(at);
            progress->points.emplace_back(&point->GetTransform());
        }
    }

    engine::Engine engine;
    engine::GameObject* object = nullptr;
    engine::ParticleSystem* system = nullptr;
    ParticleProgress* progress = nullptr;
};

TEST_F(ParticleProgressTest, AFullPathOfFourEmitsTwoHundredASecondAndSpreadsOverIt)
{
    progress->value = 1.0f;
    object->SetActive(true);
    engine.Frame(0.01);
    EXPECT_FLOAT_EQ(progress->MaxDistance(), 4.0f);
    // A covered length of 4 gives 200 a second, which is 50 for each unit of path.
    EXPECT_FLOAT_EQ(system->EmissionRate(), 200.0f);
    // Where a particle lands along the path is not fixed, so z is checked as a range while x must
    // match exactly.
    for (const auto& p : Live(*system)) {
        EXPECT_FLOAT_EQ(p.position.x, 1.0f);
        EXPECT_GE(p.position.z, 0.0f);
        EXPECT_LE(p.position.z, 4.0f);
    }
}

TEST_F(ParticleProgressTest, AtZeroNothingIsEmittedAndNewParticlesSitOnTheFirstPoint)
{
    object->SetActive(true);
    engine.Frame(0.01);
    // The value is still at its default. No length is covered, so the rate is 0 and the burst's
    // particles gather at the start of the path.
    EXPECT_FLOAT_EQ(system->EmissionRate(), 0.0f);
    for (const auto& p : Live(*system)) ExpectNear(p.position, {1, 0, 0});
}

TEST_F(ParticleProgressTest, PositionsAlongThePathStepOverCoincidentPoints)
{
    auto* corner = engine::GameObject::Create("corner");
    corner->GetTransform().SetPosition({1, 0, 4});
    auto* end = engine::GameObject::Create("end");
    end->GetTransform().SetPosition({3, 0, 4});
    // The points are now z 0, z 4, z 4 again, then x 3: segments of 4, 0 and 2, together 6.
    // Distance 5 lies 1 into the last segment, at x 2. The empty segment in between has no length
    // to divide by and has to be passed over.
    progress->points.emplace_back(&corner->GetTransform());
    progress->points.emplace_back(&end->GetTransform());
    object->SetActive(true);
    engine.Frame(0.01);
    EXPECT_FLOAT_EQ(progress->MaxDistance(), 6.0f);
    ExpectNear(progress->GetPosition(4.0f), {1, 0, 4}, "a segment's end stays in it");
    ExpectNear(progress->GetPosition(5.0f), {2, 0, 4}, "past the coincident points");
    ExpectNear(progress->GetPosition(9.0f), {3, 0, 4}, "beyond the end: the last point");
    ExpectNear(progress->GetPosition(-1.0f), {1, 0, 0}, "before the start: the first point");
}

TEST_F(ParticleProgressTest, WithOnePointNewParticlesGoToIt)
{
    // One point makes no segment, so a distance of 2 along the path still gives that point.
    progress->points.resize(1);
    progress->value = 1.0f;
    object->SetActive(true);
    engine.Frame(0.01);
    ExpectNear(progress->GetPosition(2.0f), {1, 0, 0});
    for (const auto& p : Live(*system)) ExpectNear(p.position, {1, 0, 0});
}

TEST(ParticleTrailIndexTest, TheIndexRoundsHalvesToEvenWithinTheList)
{
    // The fraction is multiplied by the count, rounded, then held within 0 and count - 1: 1.0 x 4
    // = 4 becomes 3, the last index, and -3 becomes 0.
    EXPECT_EQ(ParticleTrail::GetIndexFrom01(0.5f, 4), 2);
    EXPECT_EQ(ParticleTrail::GetIndexFrom01(1.0f, 4), 3);
    EXPECT_EQ(ParticleTrail::GetIndexFrom01(0.125f, 4), 0) << "0.5 rounds to 0";
    EXPECT_EQ(ParticleTrail::GetIndexFrom01(0.375f, 4), 2) << "1.5 rounds to 2";
    EXPECT_EQ(ParticleTrail::GetIndexFrom01(-3.0f, 4), 0);
}

class ParticleTrailTest : public ::testing::Test {
protected:
    // The library is shared by the whole process, so templates loaded from this fixture's rows are
    // dropped before another test can find them. The body runs before the rows and the engine are
    // destroyed.
    ~ParticleTrailTest() override { engine::TemplateLibrary::Shared().Clear(); }

    // Fills in the system and the single template after adding the component, so it has to be
    // called before the next frame runs.
    ParticleTrail* trailOn(engine::ParticleSystem* system, const char* templateName)
    {
        auto* trail = system->GetGameObject().AddComponent<ParticleTrail>();
        trail->particle = system;
        trail->templates = {templateName};
        return trail;
    }

    engine::Engine engine;
    // Two templates: one has a TrailRenderer that lasts 0.5 s, the other has no components and so
    // cannot serve as a trail.
    testing_support::EffectRows resources{
        {},
        {{"asset/fx/test_streak", R"({"name": "streak", "components": [{"type": "TrailRenderer", "time": 0.5}]})"},
         {"asset/fx/test_dot", R"({"name": "dot", "components": []})"}}};
};

TEST_F(ParticleTrailTest, EachParticleGetsATrailThatStandsItsTrailTimeAfterTheParticleDies)
{
    auto* object = engine::GameObject::Create("sparks");
    engine::ParticleSystem* system = restingSystem(object, 3, 0.3f);
    auto& s = system->Settings();
    // Gives the particles a speed and a direction each, since resting ones would draw no trail.
    // SettingsChanged has to follow such edits.
    s.startSpeed = 2.0f;
    s.shape = engine::ParticleSettings::Shape::Sphere;
    system->SettingsChanged();
    ParticleTrail* trail = trailOn(system, "asset/fx/test_streak");
    engine.StepFrames(2, 0.1);
    ASSERT_EQ(trail->Trails().size(), 3u);
    // A handle to the object itself, copied out because the entry in Trails() is removed later in
    // the test.
    const engine::Ref<engine::GameObject> first = trail->Trails()[0]->object;
    EXPECT_TRUE(first->ActiveSelf());
    // Now at 0.4 s, past the particles' life of 0.3 s. Six more frames reach 1.0 s, beyond the 0.5
    // s the trail lasts after that, and one further frame is given for the list to empty.
    engine.StepFrames(2, 0.1);
    ASSERT_EQ(system->ParticleCount(), 0) << "the particles are gone";
    EXPECT_TRUE(first.IsAlive()) << "the trail stands";
    engine.StepFrames(6, 0.1);
    EXPECT_FALSE(first.IsAlive()) << "after its trail time";
    engine.Frame(0.1);
    EXPECT_TRUE(trail->Trails().empty());
}

TEST_F(ParticleTrailTest, ATemplateWithoutATrailDisablesItWithItsWarningAndMakesNone)
{
    testing_support::LogCapture log;
    auto* object = engine::GameObject::Create("sparks");
    engine::ParticleSystem* system = restingSystem(object, 3);
    ParticleTrail* trail = trailOn(system, "asset/fx/test_dot");
    // Three particles over three frames could each have asked for a trail; the component is off
    // after the first failure, so one warning is logged.
    engine.StepFrames(3, 0.1);
    EXPECT_FALSE(trail->Enabled());
    EXPECT_TRUE(trail->Trails().empty());
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);

    auto* bare = engine::GameObject::Create("bare")->AddComponent<ParticleTrail>();
    engine.Frame(0.1);
    EXPECT_FALSE(bare->Enabled()) << "no particle system";
    // The log still holds the first warning, so the second component adds exactly one.
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 2u);
}

TEST(FollowParticlePositionTest, SpritesBeyondTheLiveParticlesShrinkOutOfSight)
{
    engine::Engine engine;
    auto* object = engine::GameObject::Create("sparks");
    engine::ParticleSystem* system = restingSystem(object, 3);
    object->GetTransform().SetPosition({2, 0, 0});
    auto* follow = object->AddComponent<FollowParticlePosition>();
    follow->particle = system;
    // Five sprites for three particles, so both the followed and the surplus case appear in one
    // frame.
    for (int i = 0; i < 5; ++i) {
        follow->sprites.emplace_back(engine::GameObject::Create("sprite")->AddComponent<engine::UISprite>());
    }
    engine.Frame(0.1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(follow->sprites[std::size_t(i)]->GetTransform().LocalScale(), glm::vec3(1.0f)) << i;
        // The particles rest at x 2 in world space, and the system's transform adds its own 2,
        // which makes 4.
        ExpectNear(follow->sprites[std::size_t(i)]->GetTransform().Position(), {4, 0, 0}, "through the system's transform");
    }
    for (int i = 3; i < 5; ++i) {
        // Surplus sprites are shrunk to a tiny scale, not to zero, and they stay in the list.
        EXPECT_EQ(follow->sprites[std::size_t(i)]->GetTransform().LocalScale(), glm::vec3(0.0001f)) << i;
    }
}

} // namespace
} // namespace game
