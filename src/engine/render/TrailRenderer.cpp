/*
 * Samples the object's world position into a queue that runs from oldest to newest, and turns that
 * queue into a ribbon when drawn. LateUpdate drops expired points at the front and appends at the
 * back; Draw walks the queue backwards behind a live head and reuses its buffers between frames.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

const std::shared_ptr<Material>& defaultTrailMaterial() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>("Tactics/Sprite", "Default-Trail");
    return material;
}

} // namespace

void TrailRenderer::OnEnable() { points_.clear(); }

void TrailRenderer::LateUpdate() {
    const double now = Time::GameTime();
    while (!points_.empty() && now - points_.front().born > double(time)) points_.pop_front();
    if (!emitting) return;
    const glm::vec3 position = GetTransform().Position();
    // The distance runs from the last stored point, not from the last frame, so slow movement adds
    // up until it reaches the threshold.
    if (points_.empty() || glm::distance(points_.back().position, position) >= minVertexDistance) {
        points_.push_back({position, now});
    }
}

glm::vec3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? points_[std::size_t(index)].position : glm::vec3(0.0f);
}

Bounds TrailRenderer::WorldBounds() const {
    if (points_.empty()) return {GetTransform().Position(), glm::vec3(0.0f)};
    Bounds bounds{points_.front().position, glm::vec3(0.0f)};
    for (const auto& p : points_) bounds.Encapsulate(p.position);
    return bounds;
}

void TrailRenderer::Draw(RenderContext& context) {
    // The head follows the object between samples, so the ribbon never lags it.
    const glm::vec3 head = GetTransform().Position();
    ribbon_.clear();
    const std::size_t count = points_.size() + 1;
    // The head alone makes no ribbon, and stopping here also keeps count - 1 below from being
    // zero.
    if (count < 2) return;
    for (std::size_t i = 0; i < count; ++i) {
        // With stored points A, B the order is head, B, A, and t is 0, 0.5, 1.
        const glm::vec3 position = i == 0 ? head : points_[points_.size() - i].position;
        const float t = float(i) / float(count - 1);  // 0 at the head, 1 at the tail
        ribbon_.push_back({position, startWidth + (endWidth - startWidth) * t, Color::Lerp(startColor, endColor, t), t});
    }
    float depth = 0.0f;
    if (!Ribbon::Build(context, ribbon_, vertices_, indices_, depth)) return;
    const auto& material = SharedMaterial() ? SharedMaterial() : defaultTrailMaterial();
    context.AddWithMaterial(*material, Overrides(), SortingOrder(), depth, vertices_, indices_);
}

} // namespace engine
