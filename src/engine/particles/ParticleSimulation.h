#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/particles/Particle.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Where the particles of a system live.
enum class SimulationSpace { Local = 0, World = 1, Custom = 2 };
// Which scale of the emitter's transform applies to its particles.
enum class ScalingMode { Hierarchy = 0, Local = 1, Shape = 2 };

// A random range: a value drawn uniformly between min and max.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

// The settings of a particle system, grouped as the modules an effect author
// switches on. Plain data: copy it, change it, hand it back.
struct ParticleSettings {
    // Main module.
    float duration = 5.0f;
    bool looping = true;
    FloatRange startLifetime{5.0f};
    FloatRange startSpeed{5.0f};
    FloatRange startSize{1.0f};
    FloatRange startRotation{0.0f};     // degrees
    Color startColorA = Color::White();  // start colour drawn between A and B
    Color startColorB = Color::White();
    float gravityModifier = 0.0f;        // times (0, -9.81, 0)
    SimulationSpace simulationSpace = SimulationSpace::Local;
    ScalingMode scalingMode = ScalingMode::Local;
    int maxParticles = 1000;
    float simulationSpeed = 1.0f;
    bool playOnAwake = true;
    // A fixed seed makes every play of the system draw the same particles
    // (reference images, replays of an effect); 0 draws a new sequence.
    std::uint32_t randomSeed = 0;

    // Emission module.
    struct Burst {
        float time = 0.0f;
        int count = 0;
        int cycles = 1;          // 0 repeats for ever
        float interval = 0.01f;  // between cycles
    };
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<Burst> bursts;

    // Shape module: where new particles start and which way they fly
    // (in the emitter's space).
    enum class Shape { Point, Sphere, Cone };
    Shape shape = Shape::Cone;
    float shapeRadius = 1.0f;
    float shapeAngle = 25.0f;  // cone half-angle in degrees, about +z

    // Over-lifetime modules (curves over the normalised age).
    bool sizeOverLifetimeEnabled = false;
    AnimationCurve sizeOverLifetime = AnimationCurve::Constant(1.0f);
    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime;
    FloatRange angularVelocity{0.0f};  // degrees per second

    // Velocity-limit module: speeds above the limit (a curve over the
    // particle's age) are pulled towards it by the dampen factor each frame.
    bool limitVelocityEnabled = false;
    AnimationCurve limitVelocity = AnimationCurve::Constant(1.0f);
    float limitDampen = 1.0f;
};

// The simulation of one particle system, apart from scene objects: it emits,
// ages, moves and kills particles. The ParticleSystem component feeds it the
// emitter's pose each frame; tests and benchmarks drive it directly.
class ParticleSimulation {
public:
    explicit ParticleSimulation(ParticleSettings settings = {}, std::uint32_t seed = 1);

    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }
    // Applies changed settings; a smaller maximum drops the youngest particles.
    void SettingsChanged();

    void Play();
    void Pause();
    // Stops emitting; with `clear` the live particles go at once as well.
    void Stop(bool clear);
    void Clear();
    // Emits `count` particles now (capped by the maximum).
    void Emit(int count);

    // One frame of `deltaTime` seconds. `emitterToSpace` takes points of the
    // emitter's local space into the simulation space (identity for local
    // simulation); new particles start there and keep their place in it.
    void Step(float deltaTime, const glm::mat4& emitterToSpace = glm::mat4(1.0f));

    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !playing_ && !paused_; }
    bool IsEmitting() const { return playing_ && !paused_ && !stopEmitting_; }
    // Alive while it emits or has particles left (sub-systems are the component's matter).
    bool IsAlive() const { return !particles_.empty() || IsEmitting(); }
    float PlaybackTime() const { return time_; }
    void SetPlaybackTime(float seconds) { time_ = seconds; }

    int ParticleCount() const { return int(particles_.size()); }
    std::span<const Particle> Particles() const { return particles_; }
    // Copies the live particles into `out`; returns how many were copied.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the live particles with the first `count` of `in`; particles
    // whose remaining lifetime is 0 or less are dropped.
    void SetParticles(std::span<const Particle> in, int count);

    // Current size and colour of a particle (start values through the over-lifetime modules).
    float CurrentSize(const Particle& particle) const;
    Color CurrentColor(const Particle& particle) const;

private:
    float random01();
    float range(const FloatRange& r);
    void spawn(const glm::mat4& emitterToSpace);
    void emit(float dt, const glm::mat4& emitterToSpace);
    void fireBursts(float from, float to, bool includeFrom, const glm::mat4& emitterToSpace);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    std::uint64_t rng_;
    float time_ = 0.0f;
    float emissionCarry_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
    bool stopEmitting_ = false;
    int pendingEmits_ = 0;
    std::vector<int> burstCyclesDone_;
};

} // namespace engine
