/*
 * Steps a particle simulation by hand, with no engine or scene, and checks how many particles live
 * and how they move. Settings go in at construction, each Step advances time by the seconds given,
 * and the tests then read the counts, the state flags or the particles themselves. A step of zero
 * seconds emits what is due without moving or ageing it, which several tests use to get a known
 * start.
 */
#include "engine/particles/ParticleSimulation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ParticleSettings;
using engine::ParticleSimulation;

// With the rate at zero, the burst at time 0 is the only emission, so a test knows the exact
// count. The emitter runs for 1 s and does not loop unless the caller changes that.
ParticleSettings burstOf(int count, float lifetime) {
    ParticleSettings settings;
    settings.rateOverTime = 0.0f;
    settings.looping = false;
    settings.duration = 1.0f;
    settings.startLifetime = lifetime;
    settings.bursts = {{0.0f, count, 1, 0.01f}};
    return settings;
}

TEST(ParticleSimulationTest, ABurstOfFiftyLivesItsLifetimeAndIsGone) {
    ParticleSimulation simulation(burstOf(50, 0.5f));
    simulation.Step(0.1f);
    EXPECT_EQ(simulation.ParticleCount(), 50);
    EXPECT_TRUE(simulation.IsAlive());
    for (int frame = 0; frame < 3; ++frame) simulation.Step(0.1f);
    EXPECT_EQ(simulation.ParticleCount(), 50) << "0.4 s into a 0.5 s life";
    // 0.4 + 0.15 = 0.55 s goes clearly past the 0.5 s life, so rounding in the summed steps cannot
    // decide the result.
    simulation.Step(0.15f);
    EXPECT_EQ(simulation.ParticleCount(), 0);
    // Another second takes the system past its 1 s duration, which it needs to count as stopped.
    for (int frame = 0; frame < 10; ++frame) simulation.Step(0.1f);
    EXPECT_EQ(simulation.ParticleCount(), 0) << "a burst fires once";
    EXPECT_FALSE(simulation.IsAlive());
    EXPECT_TRUE(simulation.IsStopped());
}

TEST(ParticleSimulationTest, ParticlesWrittenBackAreWhatTheNextFrameMovesOn) {
    ParticleSettings settings = burstOf(10, 5.0f);
    settings.startSpeed = 0.0f;
    ParticleSimulation simulation(settings);
    simulation.Step(0.0f);
    // Room for the maximum, so that the buffer's size cannot limit the copy.
    std::vector<engine::Particle> buffer(std::size_t(settings.maxParticles));
    const int count = simulation.GetParticles(buffer);
    ASSERT_EQ(count, 10);
    for (int i = 0; i < count; ++i) {
        // A different x for each entry shows that the particles come back in the order they were
        // written; y then moves 1 * 0.5 = 0.5 by velocity alone.
        buffer[std::size_t(i)].position = {float(i), 0, 0};
        buffer[std::size_t(i)].velocity = {0, 1, 0};
    }
    simulation.SetParticles(buffer, count);
    simulation.Step(0.5f);
    const auto live = simulation.Particles();
    ASSERT_EQ(live.size(), 10u);
    for (std::size_t i = 0; i < live.size(); ++i) {
        EXPECT_FLOAT_EQ(live[i].position.x, float(i));
        EXPECT_FLOAT_EQ(live[i].position.y, 0.5f);
    }
}

TEST(ParticleSimulationTest, StopAndClearEmptiesTheBufferAtOnceWhileStopKeepsItAlive) {
    ParticleSettings settings;
    settings.rateOverTime = 100.0f;
    ParticleSimulation simulation(settings);
    simulation.Step(0.5f);
    ASSERT_GT(simulation.ParticleCount(), 0);
    simulation.Stop(false);
    EXPECT_FALSE(simulation.IsEmitting());
    EXPECT_TRUE(simulation.IsAlive()) << "stopping lets the live particles play out";
    const int before = simulation.ParticleCount();
    simulation.Step(0.1f);
    // The count holds only because emission has ended and the default lifetime is longer than the
    // 0.6 s played.
    EXPECT_EQ(simulation.ParticleCount(), before);
    simulation.Stop(true);
    EXPECT_EQ(simulation.ParticleCount(), 0);
    EXPECT_FALSE(simulation.IsAlive());
}

TEST(ParticleSimulationTest, PausedSystemsStandStillAndTheMaximumCapsEmission) {
    ParticleSettings settings;
    settings.rateOverTime = 1000.0f;
    settings.maxParticles = 25;
    ParticleSimulation simulation(settings);
    // 1000 per second for 0.1 s asks for 100 particles; 25 are let in.
    simulation.Step(0.1f);
    EXPECT_EQ(simulation.ParticleCount(), 25);
    simulation.Pause();
    const auto before = simulation.Particles()[0].position;
    simulation.Step(0.5f);
    EXPECT_EQ(simulation.Particles()[0].position, before);
    EXPECT_TRUE(simulation.IsPaused());
    simulation.Play();
    EXPECT_TRUE(simulation.IsPlaying());
}

TEST(ParticleSimulationTest, AHugeEmitRequestIsCappedByTheMaximum) {
    ParticleSettings settings = burstOf(0, 5.0f);
    settings.maxParticles = 30;
    ParticleSimulation simulation(settings);
    simulation.Emit(2000000000);
    // The two requests add up to 4,000,000,000, more than a 32-bit int holds, so the cap has to
    // work before a plain sum could overflow.
    simulation.Emit(2000000000);
    simulation.Step(0.0f);
    EXPECT_EQ(simulation.ParticleCount(), 30);
}

TEST(ParticleSimulationTest, VelocityLimitDampsFastParticlesTowardsTheLimit) {
    ParticleSettings settings = burstOf(1, 5.0f);
    settings.startSpeed = 10.0f;
    settings.limitVelocityEnabled = true;
    settings.limitVelocity = engine::AnimationCurve::Constant(2.0f);
    settings.limitDampen = 0.5f;
    ParticleSimulation simulation(settings);
    simulation.Step(0.0f);
    simulation.Step(0.1f);
    // The speed of 10 is 8 over the limit, and a dampen of 0.5 removes half of that: 10 - 4 = 6. A
    // second damping in the zero step would have left 4.
    EXPECT_NEAR(glm::length(simulation.Particles()[0].velocity), 6.0f, 1e-4f);
}

TEST(ParticleSimulationTest, LoopingBurstsFireAgainEachCycle) {
    ParticleSettings settings = burstOf(5, 10.0f);
    settings.looping = true;
    settings.duration = 1.0f;
    ParticleSimulation simulation(settings);
    // 2.5 s ends in the middle of the third cycle, so rounding cannot add or lose a burst, and the
    // 10 s lifetime keeps all 3 * 5 particles.
    for (int frame = 0; frame < 25; ++frame) simulation.Step(0.1f);
    EXPECT_EQ(simulation.ParticleCount(), 15) << "bursts at 0, 1 and 2 seconds";
}

} // namespace
