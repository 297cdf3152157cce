/*
 * Drives the particle modifiers through real engine frames and checks velocities, positions and
 * rotations against hand-computed numbers. A typical test lets one frame emit a burst, calls
 * place() to age the particles and set them at rest at chosen points, then steps again and reads
 * the outcome through Live(). The ageing matters because some modifiers treat newborn particles
 * differently. The force area tests build on the same fixture, add a pushing source, and partly
 * query the force grid directly with no particle system.
 */
#include <gtest/gtest.h>

#include "FxParticles.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "effects/ParticleForceArea.h"
#include "effects/ParticleModifiers.h"
#include "support/LogCapture.h"

namespace game {
namespace {

constexpr double Frame60 = 1.0 / 60.0;

using fx_testing::Live;
using fx_testing::RestingBurst;

// Puts the live particles at `positions`, at rest, born a second ago.
void place(engine::ParticleSystem& system, const std::vector<glm::vec3>& positions)
{
    std::vector<engine::Particle> particles = Live(system);
    // A fatal assertion returns from this helper only, so the calling test goes on after the
    // failure is recorded. The counts must match because positions are paired with particles by
    // index.
    ASSERT_EQ(particles.size(), positions.size());
    for (std::size_t i = 0; i < particles.size(); ++i) {
        particles[i].position = positions[i];
        particles[i].velocity = glm::vec3(0.0f);
        // Needs a start lifetime above one second, or the particle would have no time left.
        particles[i].remainingLifetime = particles[i].startLifetime - 1.0f;
    }
    system.SetParticles(particles, int(particles.size()));
}

class ParticleModifiersTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("fx");
};

TEST_F(ParticleModifiersTest, TheAttractorPullsAt60FpsOneSixtiethOfTheWayAtAnyDistanceButNotTheNewborn)
{
    engine::ParticleSystem* system = RestingBurst(object, 2, 8);
    object->AddComponent<ParticleAttractor>();  // at the world origin: no attractor, no offset
    engine.Frame(Frame60);
    for (const auto& p : Live(*system)) EXPECT_EQ(p.velocity, glm::vec3(0.0f)) << "born this frame";

    // Two distances, one expected pull: both particles aim for a velocity of x = -1, so each gains
    // (-1 - 0) / 60, about -0.0167, whether 1 or 100 units away.
    place(*system, {{1, 0, 0}, {100, 0, 0}});
    engine.Frame(Frame60);
    std::vector<engine::Particle> once = Live(*system);
    for (const auto& p : once) EXPECT_NEAR(p.velocity.x, -1.0f / 60.0f, 1e-6f);
    engine.Frame(Frame60);
    // The step is a share of what is left, not a constant: -0.01667 - 0.98333 / 60 gives about
    // -0.03306.
    for (std::size_t i = 0; i < 2; ++i) {
        const float before = once[i].velocity.x;
        EXPECT_NEAR(Live(*system)[i].velocity.x, before + (-1.0f - before) / 60.0f, 1e-5f);
    }
}

TEST_F(ParticleModifiersTest, NoiseInItsInitialModeActsOnlyInAParticlesFirstTwoFrames)
{
    engine::ParticleSystem* system = RestingBurst(object, 1, 4);
    auto* noise = object->AddComponent<ParticleNoiseVelocity>();
    noise->x = engine::AnimationCurve::Constant(1.0f);
    noise->random = glm::vec3(0.0f);
    engine.Frame(Frame60);
    EXPECT_FLOAT_EQ(Live(*system)[0].velocity.x, 1.0f) << "new: nudged once per pass";
    // Besides ageing the particle, this clears the first nudge, so a reading of 0 after the next
    // frame shows that nothing was added.
    place(*system, {{0, 0, 0}});
    engine.Frame(Frame60);
    EXPECT_FLOAT_EQ(Live(*system)[0].velocity.x, 0.0f) << "older particles keep their motion";

    noise->updateMode = ParticleNoiseVelocity::UpdateMode::Current;
    engine.Frame(Frame60);
    engine.Frame(Frame60);
    EXPECT_FLOAT_EQ(Live(*system)[0].velocity.x, 2.0f) << "in every pass";
}

TEST_F(ParticleModifiersTest, TheWavesShapesAndTheTriangleRamp)
{
    auto* wave = object->AddComponent<ParticleWaveVelocity>();
    using W = ParticleWaveVelocity;
    // These points fit a ramp of 2t - 1 that wraps at 1, so t = 1 starts over at -1 instead of
    // reaching +1.
    EXPECT_FLOAT_EQ(W::Tri(0.0f), -1.0f);
    EXPECT_FLOAT_EQ(W::Tri(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(W::Tri(1.0f), -1.0f);
    wave->scale = 2.0f;
    // Time counts in half turns: sin(0.5 pi) = 1 and cos(pi) = -1, each times the scale of 2. The
    // ramp at 0.25 is -0.5, scaled to -1.
    EXPECT_NEAR(wave->GetWave(0.5f, W::WaveType::Sin), 2.0f, 1e-6f);
    EXPECT_NEAR(wave->GetWave(1.0f, W::WaveType::Cos), -2.0f, 1e-6f);
    EXPECT_FLOAT_EQ(wave->GetWave(0.25f, W::WaveType::Triangle), -1.0f);
    EXPECT_FLOAT_EQ(wave->GetWave(0.25f, W::WaveType::None), 0.0f);
}

TEST_F(ParticleModifiersTest, RotateTurnsParticlesAboutTheAxisThroughThePivot)
{
    engine::ParticleSystem* system = RestingBurst(object, 1, 4, engine::SimulationSpace::Local);
    object->AddComponent<ParticleRotate>();
    engine.Frame(Frame60);
    place(*system, {{1, 0, 3}});
    engine.Frame(0.5);
    // The particle was at rest, so only the turn moved it: (1, 0) became (cos 45, sin 45).
    const engine::Particle p = Live(*system)[0];
    EXPECT_NEAR(p.position.x, 0.70710678f, 1e-5f) << "45 degrees in half a second";
    EXPECT_NEAR(p.position.y, 0.70710678f, 1e-5f);
    EXPECT_NEAR(p.position.z, 3.0f, 1e-5f) << "the pivot takes the particle's own z";
}

TEST_F(ParticleModifiersTest, ABurstWhoseMaximumRisesBetweenPlaysIsShapedWhole)
{
    engine::ParticleSystem* system = RestingBurst(object, 40, 5);
    auto* facing = object->AddComponent<ParticleWorldFacing>();
    facing->updateMode = ParticleWorldFacing::UpdateMode::Current;
    facing->offset = {10, 20, 30};
    engine.Frame(Frame60);
    // The burst asks for 40 but the maximum caps it at 5. Once the maximum is raised, the same
    // component has to shape all 40; one still sized for the first play would leave 35 without the
    // offset.
    ASSERT_EQ(system->ParticleCount(), 5);
    system->Stop(true, true);
    system->Settings().maxParticles = 40;
    system->SettingsChanged();
    system->Play();
    engine.Frame(Frame60);
    const auto particles = Live(*system);
    ASSERT_EQ(particles.size(), 40u);
    for (const auto& p : particles) EXPECT_EQ(p.rotation3D, glm::vec3(10, 20, 30));
}

class ParticleForceAreaTest : public ParticleModifiersTest {
protected:
    // Adds a new component and a new source at each call and repoints `source` to the latest one.
    ParticleForceArea* area(float cell, int size)
    {
        auto* a = object->AddComponent<ParticleForceArea>();
        a->cacheCellSize = cell;
        a->cacheSizeX = a->cacheSizeY = a->cacheSizeZ = size;
        source = engine::GameObject::Create("push");
        source->GetTransform().SetLocalScale({1, 1, 1});  // radius 1, pushing along +z
        a->forces = {&source->GetTransform()};
        return a;
    }
    engine::GameObject* source = nullptr;
};

TEST_F(ParticleForceAreaTest, ASourcePushesHalfItsStrengthHalfwayToItsRadiusThroughTheGrid)
{
    ParticleForceArea* a = area(0.25f, 16);
    // GetForceCache works from the source itself: halfway to radius 1 the push is (1 - 0.5) * 2 =
    // 1 along z. GetForce reads the grid that Build filled, which is why moving the source 100
    // units away below changes nothing.
    EXPECT_EQ(a->GetForceCache({0, 0.5f, 0}), glm::vec3(0, 0, 1)) << "half of forceDecayDistance 2";
    EXPECT_EQ(a->GetForceCache({0, 1.5f, 0}), glm::vec3(0.0f)) << "outside the radius";
    ASSERT_TRUE(a->Build());
    EXPECT_NEAR(a->GetForce({0, 0.5f, 0}).z, 1.0f, 1e-5f) << "on a node";
    EXPECT_EQ(a->GetForce({5, 0, 0}), glm::vec3(0.0f)) << "outside the grid";
    source->GetTransform().SetPosition({0, 0, 100});
    EXPECT_NEAR(a->GetForce({0, 0.5f, 0}).z, 1.0f, 1e-5f) << "the grid stays as it was computed";
}

TEST_F(ParticleForceAreaTest, TheGridSteersTheParticlesVelocity)
{
    engine::ParticleSystem* system = RestingBurst(object, 1, 4);
    area(0.25f, 16);
    engine.Frame(Frame60);
    place(*system, {{0, 0.5f, 0}});
    engine.Frame(0.01);
    EXPECT_NEAR(Live(*system)[0].velocity.z, 0.2f, 1e-4f) << "a fifth of the way in 0.01 s, normalised";
}

TEST_F(ParticleForceAreaTest, ACellOfNoSizeOrAGridOfNoNodesDisablesItWithOneWarning)
{
    struct Case {
        float cell;
        int size;
    };
    for (const Case c : {Case{0.0f, 16}, Case{-1.0f, 16}, Case{0.25f, 0}}) {
        // Opened before the component exists and closed with its case, so the count of 1 belongs
        // to this case alone. The second frame would expose a repeated warning.
        testing_support::LogCapture log;
        ParticleForceArea* a = area(c.cell, c.size);
        engine.Frame(Frame60);
        engine.Frame(Frame60);
        EXPECT_FALSE(a->Enabled()) << c.cell << " " << c.size;
        EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u) << c.cell << " " << c.size;
        EXPECT_EQ(a->GetForce({0, 0.5f, 0}), glm::vec3(0.0f));
        // One object serves all the cases, so the component goes, and a frame runs, before the
        // next case adds its own.
        engine::Object::Destroy(a);
        engine.Frame(Frame60);
    }
}

} // namespace
} // namespace game
