#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

// A progress band drawn as a mesh it builds itself every frame: a strip of
// constant width along a path of marker points, coloured `less` before the
// value, `near` at it and `greater` after it, with an optional indicator on
// the value's point and particle systems that emit while the bar runs
// (0 < value < 1). The battle HUD's turn-timer bars set Value and Alpha.
// Needs a MeshFilter and a MeshRenderer on the same object.
class MeshProgress final : public engine::Component {
public:
    float Value() const { return m_value; }
    void SetValue(float value);
    float Alpha() const { return m_alpha; }
    // 0 builds the bar once more, fully transparent, then hides it until the
    // opacity rises again.
    void SetAlpha(float alpha);

    void CacheComponents();
    void UpdateMesh();

    // Template settings.
    std::vector<engine::Ref<engine::Transform>> points;
    float width = 1.0f;
    // The spacing of the samples along the path, in world units; above 0.
    float stepDistance = 0.1f;
    engine::Color less = engine::Color(0, 0, 0, 0);
    engine::Color near = engine::Color(1, 0, 0, 1);
    engine::Color greater = engine::Color(0.5f, 0.5f, 0.5f, 1);
    engine::Ref<engine::Transform> indicator;
    std::vector<engine::Ref<engine::ParticleSystem>> indicatorParticles;

    // The last build, for those who look at it.
    const std::vector<glm::vec3>& WorldSamples() const { return worlds_; }
    const std::shared_ptr<engine::Mesh>& BuiltMesh() const { return mesh_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void buildArrays(int sampleCount);

    float m_alpha = 1.0f;
    float m_value = 1.0f;
    engine::Ref<engine::MeshFilter> mf_;
    engine::Ref<engine::MeshRenderer> mr_;
    std::shared_ptr<engine::Mesh> mesh_;
    float recentAlpha_ = -1.0f;
    bool warnedStep_ = false;
    std::vector<glm::vec3> worlds_;
    std::vector<glm::vec3> locals_;
    std::vector<float> distances_;
    // Filled each build and swapped into the mesh, which hands back last
    // build's storage: nothing is allocated once the bar is warm.
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uvs_;
    std::vector<engine::Color> colors_;
    std::vector<std::uint32_t> triangles_;
};

} // namespace game
