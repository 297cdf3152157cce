/*
 * Runs particle systems as components inside an engine: frames advance them, and the tests read
 * the results through the component. Covered are the particle buffer shared with a modifier,
 * stopping with and without child systems, simulation space, scaling modes, and switching emission
 * off. Settings are changed in place through a reference, mostly before the first frame so that
 * the first emission already uses them.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ParticleSystem;

// Moves every live particle one unit up after each frame, through the buffer.
class Lifter final : public engine::Component {
public:
    std::vector<engine::Particle> buffer;
    // Count from the latest LateUpdate; it shows the test that the modifier ran after the burst
    // had been emitted.
    int seenLastFrame = 0;

protected:
    // Works on a copy: GetParticles fills the buffer, and the lift takes effect only when
    // SetParticles hands the same entries back. It needs a ParticleSystem on the same object.
    void LateUpdate() override {
        auto* system = GetComponent<ParticleSystem>();
        // Follows the system's maximum each frame, so the copy always has room for every live
        // particle.
        buffer.resize(std::size_t(system->MaxParticles()));
        const int count = system->GetParticles(buffer);
        seenLastFrame = count;
        for (int i = 0; i < count; ++i) buffer[std::size_t(i)].position.y += 1.0f;
        system->SetParticles(buffer, count);
    }
};

// Zero speed and a point shape leave the particles at the emitter's origin, so an offset seen
// later comes from the test itself. The 1 s lifetime outlasts the one or two frames of 0.1 s that
// follow.
ParticleSystem* burstSystem(engine::GameObject* object, int count) {
    auto* system = object->AddComponent<ParticleSystem>();
    auto& settings = system->Settings();
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, count, 1, 0.01f}};
    settings.startSpeed = 0.0f;
    settings.startLifetime = 1.0f;
    settings.looping = false;
    settings.duration = 0.5f;
    settings.shape = engine::ParticleSettings::Shape::Point;
    return system;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    engine::Engine engine;
};

TEST_F(ParticleSystemTest, AModifierThatMovesEveryParticleIsSeenInTheNextFramesBuffer) {
    auto* object = engine::GameObject::Create("fx");
    auto* system = burstSystem(object, 50);
    auto* lifter = object->AddComponent<Lifter>();
    engine.Frame(0.1);
    ASSERT_EQ(lifter->seenLastFrame, 50);
    engine.Frame(0.1);
    std::vector<engine::Particle> read(50);
    ASSERT_EQ(system->GetParticles(read), 50);
    // Lifted to 1 in the first frame and from there to 2 in the second. If the written positions
    // were dropped, y would be 0 here.
    for (const auto& p : read) EXPECT_FLOAT_EQ(p.position.y, 2.0f) << "two frames, one lift each";
}

TEST_F(ParticleSystemTest, StopAndClearEmptiesTheSystemAtOnceAndItsSubSystemsToo) {
    auto* parent = engine::GameObject::Create("fx");
    auto* system = burstSystem(parent, 50);
    auto* child = burstSystem(engine::GameObject::Create("sparks", &parent->GetTransform()), 10);
    engine.Frame(0.1);
    ASSERT_EQ(system->ParticleCount(), 50);
    ASSERT_EQ(child->ParticleCount(), 10);
    // The first argument extends the call to child systems, the second removes the live particles
    // at once. Here the child is left alone and keeps its 10.
    system->Stop(false, true);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsAlive(false));
    EXPECT_TRUE(system->IsAlive(true)) << "the sub-system still has particles";
    // The parent has already stopped, yet the call must still go on to the child.
    system->Stop(true, true);
    EXPECT_FALSE(system->IsAlive(true));
    EXPECT_TRUE(child->IsStopped());
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheEmitterAndWorldParticlesStay) {
    auto* localObject = engine::GameObject::Create("local");
    auto* local = burstSystem(localObject, 1);
    auto* worldObject = engine::GameObject::Create("world");
    auto* world = burstSystem(worldObject, 1);
    // Set before the first frame, so the particle is emitted in world space while the emitter is
    // still at the origin.
    world->Settings().simulationSpace = engine::SimulationSpace::World;
    engine.Frame(0.1);
    localObject->GetTransform().SetPosition({5, 0, 0});
    worldObject->GetTransform().SetPosition({5, 0, 0});
    // No frame runs after the move, so only the matrix can have changed. The local particle is
    // still at 0 in its own space and the emitter adds 5; the world particle gets no offset.
    const glm::vec3 localWorld = glm::vec3(local->SimulationToWorld() * glm::vec4(local->Simulation().Particles()[0].position, 1));
    const glm::vec3 worldWorld = glm::vec3(world->SimulationToWorld() * glm::vec4(world->Simulation().Particles()[0].position, 1));
    EXPECT_FLOAT_EQ(localWorld.x, 5.0f);
    EXPECT_FLOAT_EQ(worldWorld.x, 0.0f);
}

TEST_F(ParticleSystemTest, ScalingModesPickWhichScaleAppliesToLocalParticles) {
    auto* parent = engine::GameObject::Create("parent");
    parent->GetTransform().SetLocalScale({2, 2, 2});
    auto* emitter = engine::GameObject::Create("emitter", &parent->GetTransform());
    emitter->GetTransform().SetLocalScale({3, 3, 3});
    auto* system = burstSystem(emitter, 1);
    // With w = 1 and all objects at the origin, x comes out as the applied scale: 2 * 3 = 6 for
    // the hierarchy, 3 for the emitter alone, 1 for none.
    const glm::vec4 unitX(1, 0, 0, 1);
    system->Settings().scalingMode = engine::ScalingMode::Hierarchy;
    EXPECT_FLOAT_EQ((system->SimulationToWorld() * unitX).x, 6.0f);
    system->Settings().scalingMode = engine::ScalingMode::Local;
    EXPECT_FLOAT_EQ((system->SimulationToWorld() * unitX).x, 3.0f);
    system->Settings().scalingMode = engine::ScalingMode::Shape;
    EXPECT_FLOAT_EQ((system->SimulationToWorld() * unitX).x, 1.0f);
}

TEST_F(ParticleSystemTest, EmissionCanBeSwitchedOffAndPausedSystemsKeepTheirParticles) {
    auto* object = engine::GameObject::Create("fx");
    auto* system = object->AddComponent<ParticleSystem>();
    system->Settings().rateOverTime = 50.0f;
    engine.Frame(0.1);
    const int afterFirst = system->ParticleCount();
    EXPECT_GT(afterFirst, 0);
    system->SetEmissionEnabled(false);
    engine.Frame(0.1);
    // The system goes on playing, so an equal count means that nothing was emitted and that no
    // particle reached its end.
    EXPECT_EQ(system->ParticleCount(), afterFirst);
    system->Pause();
    EXPECT_TRUE(system->IsPaused());
    // Read after Pause, so the frame below is the only thing that could move it.
    const float time = system->PlaybackTime();
    engine.Frame(0.1);
    EXPECT_FLOAT_EQ(system->PlaybackTime(), time);
}

} // namespace
