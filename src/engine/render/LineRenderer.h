#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/render/Renderer.h"
#include "engine/render/Ribbon.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {

// A line through a list of points, widened to face the camera. Points are
// world positions, or local to the object when `useWorldSpace` is off. Width
// and colour run from the start values at the first point to the end values
// at the last; the texture stretches once over the whole line.
class LineRenderer final : public Renderer {
public:
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int PositionCount() const { return int(positions_.size()); }
    // Changing the count keeps the first points and adds points at the origin.
    void SetPositionCount(int count);
    glm::vec3 GetPosition(int index) const;
    void SetPosition(int index, const glm::vec3& position);
    void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    const std::vector<glm::vec3>& Positions() const { return positions_; }

    Bounds WorldBounds() const override;
    void Draw(RenderContext& context) override;

private:
    glm::vec3 worldPoint(int index) const;
    std::vector<glm::vec3> positions_;
    std::vector<Ribbon::Point> points_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

} // namespace engine
