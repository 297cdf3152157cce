/*
 * Samples the summed pushes of the force sources once into a world-space grid, then steers
 * particle velocities from that grid each frame. Build fixes the grid's centre and half size and
 * fills the nodes through GetForceCache; Update copies the live particles out, looks each one up
 * with GetForce and writes them back. Moving a source or the object later does not change the grid
 * until Build runs again.
 */
#include "effects/ParticleForceArea.h"

#include <cmath>
#include <string>

#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/system/Log.h"
#include "effects/FxMath.h"

namespace game {

float ParticleForceArea::frac(float v) { return v - std::floor(v); }

glm::vec3 ParticleForceArea::halfCacheBox() const
{
    if (isPlaying_) {
        return m_halfCacheBox;
    }
    return glm::vec3(float(cacheSizeX), float(cacheSizeY), float(cacheSizeZ)) * 0.5f * cacheCellSize;
}

glm::vec3 ParticleForceArea::center() const { return isPlaying_ ? m_center : GetTransform().Position() + offset; }

glm::vec3 ParticleForceArea::GetForceCache(const glm::vec3& position) const
{
    glm::vec3 sum(0.0f);
    for (const auto& force : forces) {
        const engine::Transform* source = force.Get();
        if (!source) {
            continue;
        }
        const float d = glm::distance(source->Position(), position);
        const float r = source->LocalScale().z;
        // A radius of zero or less never passes this test, so the division is never by zero. With
        // forceDecayDistance 2, radius 4 and distance 1 the push is 2 x 1 / 4 = 0.5.
        if (d < r) {
            sum += source->Forward() * forceDecayDistance * d / r;
        }
    }
    return sum;
}

glm::vec3 ParticleForceArea::cache(int x, int y, int z) const
{
    // GetForce rounds up, so a point in the last cell asks for one node too many: with 16 nodes,
    // 15.5 becomes 16 and is held at 15.
    x = std::clamp(x, 0, cacheSizeX - 1);
    y = std::clamp(y, 0, cacheSizeY - 1);
    z = std::clamp(z, 0, cacheSizeZ - 1);
    return caches_[std::size_t(x + cacheSizeX * (y + cacheSizeY * z))];
}

glm::vec3 ParticleForceArea::GetForce(const glm::vec3& position) const
{
    if (caches_.empty()) {
        return glm::vec3(0.0f);
    }
    // From here on positions count in cells from the grid's low corner: 16 cells of 0.25 put the
    // centre at 8.
    const glm::vec3 c = (position - m_center + m_halfCacheBox) / cacheCellSize;
    // The first three tests are negated as a group so that a NaN coordinate is also turned away
    // before it is cast to an index.
    if (!(c.x >= 0.0f && c.y >= 0.0f && c.z >= 0.0f) || c.x >= float(cacheSizeX) || c.y >= float(cacheSizeY) ||
        c.z >= float(cacheSizeZ)) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 a = cache(int(std::ceil(c.x)), int(std::ceil(c.y)), int(std::ceil(c.z)));
    const glm::vec3 b = cache(int(std::floor(c.x)), int(std::floor(c.y)), int(std::floor(c.z)));
    if (a == glm::vec3(0.0f) && b == glm::vec3(0.0f)) {
        return glm::vec3(0.0f);
    }
    // Only the two opposite corner nodes are blended, each force component by its own axis: at c.x
    // = 8.4, x is 0.6 of node 8 plus 0.4 of node 9.
    return {fxmath::Lerp(b.x, a.x, frac(c.x)), fxmath::Lerp(b.y, a.y, frac(c.y)), fxmath::Lerp(b.z, a.z, frac(c.z))};
}

bool ParticleForceArea::Build()
{
    isPlaying_ = true;
    m_halfCacheBox = glm::vec3(float(cacheSizeX), float(cacheSizeY), float(cacheSizeZ)) * 0.5f * cacheCellSize;
    m_center = GetTransform().Position() + offset;
    ps_ = GetComponent<engine::ParticleSystem>();
    // Emptied before the checks, so a failed Build leaves no grid: GetForce then returns zero and
    // Update does nothing.
    caches_.clear();
    // A zero cell divides by 0 (and its NaN passes the bounds test); a size
    // below 1 leaves no node to read.
    if (!(cacheCellSize > 0.0f) || cacheSizeX < 1 || cacheSizeY < 1 || cacheSizeZ < 1) {
        engine::Log::Warning("ParticleForceArea on \"" + GetGameObject().Name() + "\": cacheCellSize " +
                             std::to_string(cacheCellSize) + " and cache sizes " + std::to_string(cacheSizeX) + " x " +
                             std::to_string(cacheSizeY) + " x " + std::to_string(cacheSizeZ) +
                             " give no grid; the force area is disabled");
        SetEnabled(false);
        return false;
    }
    if (ps_) {
        particles_.resize(std::size_t(ps_->MaxParticles()));
    }
    caches_.resize(std::size_t(cacheSizeX) * std::size_t(cacheSizeY) * std::size_t(cacheSizeZ));
    for (int z = 0; z < cacheSizeZ; ++z) {
        for (int y = 0; y < cacheSizeY; ++y) {
            for (int x = 0; x < cacheSizeX; ++x) {
                caches_[std::size_t(x + cacheSizeX * (y + cacheSizeY * z))] =
                    GetForceCache(glm::vec3(float(x), float(y), float(z)) * cacheCellSize + m_center - m_halfCacheBox);
            }
        }
    }
    return true;
}

void ParticleForceArea::Start()
{
    if (caches_.empty()) {
        Build();
    }
}

void ParticleForceArea::Update()
{
    engine::ParticleSystem* ps = ps_.Get();
    if (!ps || caches_.empty()) {
        return;
    }
    if (particles_.size() != std::size_t(ps->MaxParticles())) {
        particles_.resize(std::size_t(ps->MaxParticles()));
    }
    const bool world = ps->Settings().simulationSpace == engine::SimulationSpace::World;
    const glm::mat4 toWorld = ps->SimulationToWorld();
    const glm::mat4 fromObject = glm::inverse(GetTransform().LocalToWorldMatrix());
    const float dt = engine::Time::DeltaTime();
    const int n = ps->GetParticles(particles_);
    for (int i = 0; i < n; ++i) {
        engine::Particle& p = particles_[std::size_t(i)];
        glm::vec3 f = world ? GetForce(p.position)
                            : fxmath::TransformVector(fromObject, GetForce(fxmath::TransformPoint(toWorld, p.position)));
        // Particles that feel no force keep their velocity; blending them toward a zero force
        // would brake them.
        if (f == glm::vec3(0.0f)) {
            continue;
        }
        if (normalized) {
            f = fxmath::Unit(f);
        }
        // The velocity is drawn toward the force instead of adding it up; a frame of 0.02 s gives
        // a weight of 0.4.
        p.velocity = fxmath::Lerp(p.velocity, f * multipier, dt * 20.0f);
    }
    ps->SetParticles(particles_, n);
}

} // namespace game
