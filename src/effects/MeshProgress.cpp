/*
 * Builds a strip mesh along a path of points and colours it by a progress value. Each Update looks
 * up the missing components and then rebuilds: the path is sampled in world space, the samples are
 * turned into local positions and running distances, and buildArrays makes the vertex data from
 * those. The indicator and the particle switches follow from the same samples. Opacity decides
 * last whether the renderer is hidden.
 */
#include "effects/MeshProgress.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Log.h"

namespace game {
namespace {

// The end samples lack a neighbour on one side; a zero result there keeps them free of a division
// by zero.
glm::vec3 unit(const glm::vec3& v)
{
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
}

// +90 and -90 degrees about the local z axis.
glm::vec3 turnLeft(const glm::vec3& v) { return {-v.y, v.x, v.z}; }
glm::vec3 turnRight(const glm::vec3& v) { return {v.y, -v.x, v.z}; }

} // namespace

void MeshProgress::SetValue(float value) { m_value = std::clamp(value, 0.0f, 1.0f); }

void MeshProgress::SetAlpha(float alpha) { m_alpha = std::clamp(alpha, 0.0f, 1.0f); }

void MeshProgress::CacheComponents()
{
    if (!mf_) {
        mf_ = GetComponent<engine::MeshFilter>();
    }
    if (!mr_) {
        mr_ = GetComponent<engine::MeshRenderer>();
    }
}

void MeshProgress::Update()
{
    CacheComponents();
    UpdateMesh();
}

void MeshProgress::OnDisable()
{
    // A later build makes a new mesh.
    if (engine::MeshFilter* filter = mf_.Get(); filter && filter->SharedMesh() == mesh_) {
        filter->SetSharedMesh(nullptr);
    }
    mesh_.reset();
}

void MeshProgress::UpdateMesh()
{
    m_value = std::clamp(m_value, 0.0f, 1.0f);
    m_alpha = std::clamp(m_alpha, 0.0f, 1.0f);
    engine::MeshRenderer* renderer = mr_.Get();
    engine::MeshFilter* filter = mf_.Get();
    if (!renderer || !filter) {
        return;
    }
    // `recentAlpha_` tells shown from hidden and is not updated with every change of opacity:
    // above 0 the bar has been shown, 0 means hidden here, and the initial -1 lets the first
    // update settle either state.
    if (m_alpha > 0.0f && recentAlpha_ <= 0.0f) {
        renderer->SetEnabled(true);
        recentAlpha_ = m_alpha;
    }
    // A renderer switched off elsewhere while the bar counts as shown stays off, and building
    // stops.
    if (!renderer->Enabled()) {
        return;
    }
    // An unset point stops the build; the mesh of the last build stays on the filter.
    if (points.size() < 2 || std::any_of(points.begin(), points.end(), [](const auto& p) { return !p; })) {
        return;
    }
    if (stepDistance == 0.0f) {
        // Every segment would need endless samples.
        if (!warnedStep_) {
            warnedStep_ = true;
            engine::Log::Warning("MeshProgress on \"" + GetGameObject().Name() +
                                 "\": stepDistance is 0, so the bar is not built");
        }
        return;
    }

    worlds_.clear();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec3 from = points[i]->Position();
        const glm::vec3 to = points[i + 1]->Position();
        const float d = glm::distance(from, to);
        if (!(d > 0.0f)) {
            continue;
        }
        // Each segment gives its start and the steps inside it, but not its end, which the next
        // segment supplies. A length of 2.5 with step 1 gives k = 3 and t = 0.4, so samples at 0,
        // 1 and 2.
        const float k = std::ceil(d / stepDistance);
        const float t = std::clamp(stepDistance / d, 0.0f, 1.0f);
        for (int j = 0; float(j) < k; ++j) {
            worlds_.push_back(from + (to - from) * std::min(1.0f, t * float(j)));
        }
    }
    // No segment follows the last point, so it is added here.
    worlds_.push_back(points.back()->Position());
    // Points that coincide add no samples. If too few remain, for example one sample for two equal
    // points, the last mesh is kept.
    if (worlds_.size() < points.size()) {
        return;
    }
    if (!mesh_) {
        mesh_ = std::make_shared<engine::Mesh>();
        mesh_->name = "MeshProgress";
        mesh_->MarkDynamic();
    }

    const engine::Transform& own = GetTransform();
    const int m = int(worlds_.size());
    locals_.resize(worlds_.size());
    distances_.resize(worlds_.size());
    for (int i = 0; i < m; ++i) {
        locals_[std::size_t(i)] = own.InverseTransformPoint(worlds_[std::size_t(i)]);
        // Running length in world units, so progress is measured along the path and is not
        // affected by this object's scale.
        distances_[std::size_t(i)] =
            i == 0 ? 0.0f : distances_[std::size_t(i - 1)] + glm::distance(worlds_[std::size_t(i - 1)], worlds_[std::size_t(i)]);
    }
    // Must come before the swaps: they leave the arrays holding older data, which buildArrays
    // resizes and overwrites in full.
    buildArrays(m);
    mesh_->SwapVertices(vertices_);
    mesh_->SwapNormals(normals_);
    mesh_->SwapColors(colors_);
    mesh_->SwapUVs(uvs_);
    mesh_->SwapTriangles(triangles_);
    mesh_->RecalculateBounds();
    filter->SetSharedMesh(mesh_);

    const float total = distances_.back();
    // Finds the samples on both sides of the value and interpolates. With distances 0, 1, 2, 2.5
    // and value 0.6 the target is 1.5: `lo` is 1, `hi` is 2 and t is 0.5.
    if (engine::Transform* mark = indicator.Get()) {
        int lo = 0;
        int hi = m - 1;
        for (int i = 0; i < m; ++i) {
            const float f = total > 0.0f ? distances_[std::size_t(i)] / total : 0.0f;
            if (f <= m_value) {
                lo = i;
            }
        }
        for (int i = 0; i < m; ++i) {
            const float f = total > 0.0f ? distances_[std::size_t(i)] / total : 0.0f;
            if (f >= m_value) {
                hi = i;
                break;
            }
        }
        const glm::vec3& a = worlds_[std::size_t(lo)];
        const glm::vec3& b = worlds_[std::size_t(hi)];
        // When the value falls right on a sample, `lo` and `hi` are the same and `span` would be
        // 0.
        if (a == b) {
            mark->SetPosition(a);
        } else {
            const float span = distances_[std::size_t(hi)] - distances_[std::size_t(lo)];
            const float t = (m_value * total - distances_[std::size_t(lo)]) / span;
            mark->SetPosition(a + (b - a) * t);
        }
    }
    const bool running = m_value > 0.0f && m_value < 1.0f;
    for (const auto& particles : indicatorParticles) {
        if (engine::ParticleSystem* system = particles.Get()) {
            system->SetEmissionEnabled(running);
        }
    }
    // Comes after the build, so that the mesh already has its transparent colours. Setting 0 lets
    // the next rise in opacity show the bar again.
    if (m_alpha == 0.0f && recentAlpha_ != 0.0f) {
        renderer->SetEnabled(false);
        recentAlpha_ = 0.0f;
    }
}

void MeshProgress::buildArrays(int m)
{
    const std::size_t count = std::size_t(2 * m);
    vertices_.resize(count);
    normals_.resize(count);
    uvs_.resize(count);
    colors_.resize(count);
    // m samples make m - 1 quads. The six spare indices stay 0 and form triangles without area.
    triangles_.assign(std::size_t(6 * m), 0u);
    const float total = distances_.back();
    // Half a step as a share of the path: the reach of the `near` colour on either side of the
    // value.
    const float h = total > 0.0f ? stepDistance / total * 0.5f : 0.0f;
    for (int v = 0; v < 2 * m; ++v) {
        const int s = v / 2;
        const glm::vec3& here = locals_[std::size_t(s)];
        const glm::vec3 forward = s + 1 < m ? unit(locals_[std::size_t(s + 1)] - here) : glm::vec3(0.0f);
        const glm::vec3 back = s > 0 ? unit(locals_[std::size_t(s - 1)] - here) : glm::vec3(0.0f);
        // Both turns point to the same side of the path, so their sum halves the angle at a
        // corner. An end sample uses its one neighbour alone.
        const glm::vec3 side = unit(turnLeft(forward) + turnRight(back));
        const float f = total > 0.0f ? distances_[std::size_t(s)] / total : 0.0f;
        const bool odd = v % 2 == 1;
        vertices_[std::size_t(v)] = here + side * width * (odd ? 0.5f : -0.5f);
        uvs_[std::size_t(v)] = glm::vec2(f, odd ? 1.0f : 0.0f);
        engine::Color color = near;
        // With path length 10, step 1 and value 0.5, h is 0.05: samples below 0.45 are `less`,
        // those from 0.55 on `greater`, and the one at 0.5 is `near`. At exactly 0 or 1 the whole
        // bar has one colour, without a `near` part.
        if ((m_value < 1.0f && f >= m_value + h) || m_value == 0.0f) {
            color = greater;
        } else if (m_value == 1.0f || f < m_value - h) {
            color = less;
        }
        colors_[std::size_t(v)] = color * m_alpha;
        normals_[std::size_t(v)] = glm::vec3(0.0f, 0.0f, 1.0f);
    }
    for (int q = 0; q + 1 < m; ++q) {
        // Sample q owns vertices 2q and 2q + 1, one on each edge, and neighbouring quads share
        // them.
        const std::uint32_t b = std::uint32_t(2 * q);
        const std::size_t at = std::size_t(6 * q);
        triangles_[at + 0] = b;
        triangles_[at + 1] = b + 1;
        triangles_[at + 2] = b + 2;
        triangles_[at + 3] = b + 2;
        triangles_[at + 4] = b + 1;
        triangles_[at + 5] = b + 3;
    }
}

} // namespace game
