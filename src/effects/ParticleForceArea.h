#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/Particle.h"

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

// Pushes the particles of the particle system beside it with a grid of
// forces computed once, before its first frame, from its force sources: a
// source pushes along its forward direction, growing from 0 at its centre to
// `forceDecayDistance` at its radius (the z of its local scale). A grid of no
// nodes or cells of no size cannot work: the component disables itself with
// one warning.
class ParticleForceArea final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> forces;
    float forceDecayDistance = 2.0f;
    float multipier = 1.0f;
    bool normalized = true;
    int cacheSizeX = 16;
    int cacheSizeY = 16;
    int cacheSizeZ = 16;
    glm::vec3 offset{0.0f};
    float cacheCellSize = 0.25f;
    // Kept for the templates; this engine has no debug view to draw the forces in.
    bool debug = false;

    glm::vec3 halfCacheBox() const;
    glm::vec3 center() const;
    // The sum of the sources' pushes at a world point.
    glm::vec3 GetForceCache(const glm::vec3& position) const;
    // The grid's force at a world point; zero outside the grid.
    glm::vec3 GetForce(const glm::vec3& position) const;
    static float frac(float v);

    // Builds the grid now (Start does it before the first frame); false,
    // with its warning, when the grid cannot be made.
    bool Build();

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec3 cache(int x, int y, int z) const;

    bool isPlaying_ = false;
    glm::vec3 m_halfCacheBox{0.0f};
    glm::vec3 m_center{0.0f};
    engine::Ref<engine::ParticleSystem> ps_;
    std::vector<engine::Particle> particles_;
    std::vector<glm::vec3> caches_;
};

} // namespace game
