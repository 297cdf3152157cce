#pragma once

#include "engine/render/Color.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

// One live particle as the simulation keeps it. Positions and velocities are
// in the system's simulation space (the emitter's local space, the world, or
// a custom transform's space). Code outside the system (the effect
// modifiers) reads and writes particles through ParticleSystem::GetParticles
// and SetParticles; fields it does not touch pass through unchanged.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    // Unique enough to follow a particle from frame to frame.
    std::uint32_t randomSeed = 0;
    // Rotation about the view axis in degrees (billboards), and the angular speed.
    float rotation = 0.0f;
    float angularVelocity = 0.0f;
    glm::vec3 rotation3D{0.0f};  // Euler degrees, for meshes and world-facing particles
    glm::vec3 axisOfRotation{0.0f, 0.0f, 1.0f};
    Color startColor;
    float startSize = 1.0f;

    // The particle's age from 0 (born) to 1 (dies).
    float NormalizedAge() const { return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f; }
    float AgeSeconds() const { return startLifetime - remainingLifetime; }
};

} // namespace engine
