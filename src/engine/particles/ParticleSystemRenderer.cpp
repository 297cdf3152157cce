/*
 * Draws the particles of the ParticleSystem on the same object as camera-facing quads. Each
 * particle goes from simulation space to the world and then to the screen, where its quad is built
 * in pixels. All quads go to the render context as one batch with one material and one sorting
 * depth.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderContext.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {
namespace {

// Created on first use and then shared by the renderers that have no material of their own.
const std::shared_ptr<Material>& defaultParticleMaterial() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>("Tactics/Additive", "Default-Particle");
    return material;
}

} // namespace

Bounds ParticleSystemRenderer::WorldBounds() const {
    const auto* system = GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) return {GetTransform().Position(), glm::vec3(0.0f)};
    const glm::mat4 toWorld = system->SimulationToWorld();
    const auto particles = system->Simulation().Particles();
    // The box starts at the first particle rather than at the origin, which would otherwise be
    // included wherever the particles are.
    Bounds bounds{glm::vec3(toWorld * glm::vec4(particles.front().position, 1.0f)), glm::vec3(0.0f)};
    for (const auto& p : particles) bounds.Encapsulate(glm::vec3(toWorld * glm::vec4(p.position, 1.0f)));
    return bounds;
}

void ParticleSystemRenderer::Draw(RenderContext& context) {
    const auto* system = GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) return;
    const glm::mat4 toWorld = system->SimulationToWorld();
    const auto& simulation = system->Simulation();
    vertices_.clear();
    indices_.clear();
    float depthSum = 0.0f;
    int drawn = 0;
    for (const auto& particle : simulation.Particles()) {
        glm::vec2 centre;
        float depth = 0.0f;
        if (!context.Project(glm::vec3(toWorld * glm::vec4(particle.position, 1.0f)), centre, depth)) continue;
        // A size of 0.5 at 100 pixels per unit gives a half-width of 25 pixels.
        const float half = simulation.CurrentSize(particle) * context.PixelsPerUnit(depth) * 0.5f;
        const float angle = glm::radians(particle.rotation);
        const glm::vec2 x = glm::vec2(std::cos(angle), std::sin(angle)) * half;
        // This is x turned by a quarter, so the quad stays square at any rotation.
        const glm::vec2 y(-x.y, x.x);
        const Color color = simulation.CurrentColor(particle);
        // Taken from the buffer, not the particle's index, because skipped particles add no
        // vertices. The third drawn quad starts at 8 and uses 8, 9, 10 and 8, 10, 11.
        const auto base = std::uint32_t(vertices_.size());
        vertices_.emplace_back(centre - x - y, color, glm::vec2(0, 0));
        vertices_.emplace_back(centre + x - y, color, glm::vec2(1, 0));
        vertices_.emplace_back(centre + x + y, color, glm::vec2(1, 1));
        vertices_.emplace_back(centre - x + y, color, glm::vec2(0, 1));
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        depthSum += depth;
        ++drawn;
    }
    // Also keeps the average depth below from dividing by zero.
    if (drawn == 0) return;
    const auto& material = SharedMaterial() ? SharedMaterial() : defaultParticleMaterial();
    context.AddWithMaterial(*material, Overrides(), SortingOrder(), depthSum / float(drawn), vertices_, indices_);
}

} // namespace engine
