#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Ribbon.h"

#include <glm/vec3.hpp>

#include <deque>
#include <vector>

namespace engine {

// A ribbon behind a moving object. After every frame's updates the trail
// takes the object's world position as a new point when it has moved at
// least `minVertexDistance`; points older than `time` seconds (game time)
// drop off the tail. Width and colour run from the start values at the head
// (the object) to the end values at the tail.
class TrailRenderer final : public Renderer {
public:
    float time = 1.0f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.1f;
    // While off, the trail takes no points; the ones it has still age.
    bool emitting = true;

    void Clear() { points_.clear(); }
    int PositionCount() const { return int(points_.size()); }
    glm::vec3 GetPosition(int index) const;

    // The box of the drawn points (zero size at the object while it has none).
    Bounds WorldBounds() const override;
    void Draw(RenderContext& context) override;

protected:
    void LateUpdate() override;
    void OnEnable() override;

private:
    struct TimedPoint {
        glm::vec3 position;
        double born;
    };
    std::deque<TimedPoint> points_;
    std::vector<Ribbon::Point> ribbon_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

} // namespace engine
