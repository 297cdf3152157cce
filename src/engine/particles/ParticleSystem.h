#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSimulation.h"

#include <glm/mat4x4.hpp>

#include <span>
#include <vector>

namespace engine {

class Transform;

// A particle system on a scene object: the simulation, stepped once per
// frame with the game's frame time, fed the emitter's pose. Particle systems
// on objects below this one are its sub-systems: Play, Stop, Pause and
// IsAlive reach them too when asked `withChildren`.
//
// Particles live in the simulation space: the emitter's local space (they
// move with it), the world, or the space of a custom transform. In local
// space the scaling mode picks which scale of the emitter applies:
// Hierarchy the full world scale, Local only the emitter's own local scale,
// Shape none (the particles keep unit scale).
class ParticleSystem final : public Component {
public:
    ParticleSystem();

    ParticleSettings& Settings() { return simulation_.Settings(); }
    const ParticleSettings& Settings() const { return simulation_.Settings(); }
    void SettingsChanged() { simulation_.SettingsChanged(); }
    ParticleSimulation& Simulation() { return simulation_; }
    const ParticleSimulation& Simulation() const { return simulation_; }

    // The emission module's switch.
    bool EmissionEnabled() const { return Settings().emissionEnabled; }
    void SetEmissionEnabled(bool enabled) { Settings().emissionEnabled = enabled; }
    float EmissionRate() const { return Settings().rateOverTime; }
    void SetEmissionRate(float perSecond) { Settings().rateOverTime = perSecond; }

    Transform* CustomSimulationSpace() const { return customSpace_.Get(); }
    void SetCustomSimulationSpace(Transform* space) { customSpace_ = space; }

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Stops emitting; with `clear` the live particles go at once (stop and clear).
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count) { simulation_.Emit(count); }
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return simulation_.IsPlaying(); }
    bool IsPaused() const { return simulation_.IsPaused(); }
    bool IsStopped() const { return simulation_.IsStopped(); }
    bool IsEmitting() const { return simulation_.IsEmitting(); }
    float PlaybackTime() const { return simulation_.PlaybackTime(); }
    void SetPlaybackTime(float seconds) { simulation_.SetPlaybackTime(seconds); }
    float Duration() const { return Settings().duration; }
    int MaxParticles() const { return Settings().maxParticles; }
    int ParticleCount() const { return simulation_.ParticleCount(); }

    // The live particle buffer, for code that shapes particles each frame.
    int GetParticles(std::span<Particle> out) const { return simulation_.GetParticles(out); }
    void SetParticles(std::span<const Particle> in, int count) { simulation_.SetParticles(in, count); }

    // From simulation space to world space (identity for world simulation).
    glm::mat4 SimulationToWorld() const;
    // From the emitter's local space to simulation space.
    glm::mat4 EmitterToSimulation() const;

    // One step of the simulation; Update calls it with the frame time.
    void Simulate(float deltaTime);

protected:
    // Plays on awake at the start of the first frame, after the settings
    // made in the frame that created it.
    void Start() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> subSystems() const;
    glm::mat4 emitterMatrix() const;

    ParticleSimulation simulation_;
    Ref<Transform> customSpace_;
    bool playedOnAwake_ = false;
};

} // namespace engine
