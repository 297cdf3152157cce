#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace game::fx_testing {

// A particle system that bursts `count` particles at rest from one point at
// its start, which live `lifetime` seconds.
inline engine::ParticleSystem* RestingBurst(engine::GameObject* object, int count, int maxParticles,
                                            engine::SimulationSpace space = engine::SimulationSpace::World,
                                            float lifetime = 10.0f)
{
    auto* system = object->AddComponent<engine::ParticleSystem>();
    auto& s = system->Settings();
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, count, 1, 0.01f}};
    s.startSpeed = 0.0f;
    s.startLifetime = lifetime;
    s.looping = false;
    s.duration = 1.0f;
    s.maxParticles = maxParticles;
    s.shape = engine::ParticleSettings::Shape::Point;
    s.simulationSpace = space;
    system->SettingsChanged();
    return system;
}

// The system's live particles.
inline std::vector<engine::Particle> Live(const engine::ParticleSystem& system)
{
    std::vector<engine::Particle> out(std::size_t(system.MaxParticles()));
    out.resize(std::size_t(system.GetParticles(out)));
    return out;
}

} // namespace game::fx_testing
