/*
 * Turns a list of points into a ribbon mesh each time it is drawn and hands the mesh to the render
 * context. Draw and WorldBounds both read points through worldPoint, so they agree on local or
 * world positions.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

#include <algorithm>

namespace engine {
namespace {

const std::shared_ptr<Material>& defaultLineMaterial() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>("Tactics/Sprite", "Default-Line");
    return material;
}

} // namespace

void LineRenderer::SetPositionCount(int count) { positions_.resize(std::size_t(std::max(0, count)), glm::vec3(0.0f)); }

glm::vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions_[std::size_t(index)] : glm::vec3(0.0f);
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index >= 0 && index < PositionCount()) positions_[std::size_t(index)] = position;
}

glm::vec3 LineRenderer::worldPoint(int index) const {
    const glm::vec3& p = positions_[std::size_t(index)];
    return useWorldSpace ? p : GetTransform().TransformPoint(p);
}

Bounds LineRenderer::WorldBounds() const {
    // With no points the bounds shrink to a point at the object, since worldPoint(0) below needs
    // one.
    if (positions_.empty()) return {GetTransform().Position(), glm::vec3(0.0f)};
    Bounds bounds{worldPoint(0), glm::vec3(0.0f)};
    for (int i = 1; i < PositionCount(); ++i) bounds.Encapsulate(worldPoint(i));
    return bounds;
}

void LineRenderer::Draw(RenderContext& context) {
    const int count = PositionCount();
    // Fewer than two points make no line, and the division by count - 1 below needs at least two.
    if (count < 2) return;
    points_.resize(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // Of 5 points, index 2 gets t 0.5, so widths 0.1 to 0.5 give 0.3 there.
        const float t = float(i) / float(count - 1);
        points_[std::size_t(i)] = {worldPoint(i), startWidth + (endWidth - startWidth) * t,
                                   Color::Lerp(startColor, endColor, t), t};
    }
    float depth = 0.0f;
    if (!Ribbon::Build(context, points_, vertices_, indices_, depth)) return;
    // Lines without a material share one default, created on first use.
    const auto& material = SharedMaterial() ? SharedMaterial() : defaultLineMaterial();
    context.AddWithMaterial(*material, Overrides(), SortingOrder(), depth, vertices_, indices_);
}

} // namespace engine
