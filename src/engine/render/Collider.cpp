/*
 * Tests a ray against a box and a sphere that follow their object's transform. The box takes the
 * ray into local space and clips it against three pairs of planes; the sphere is brought into
 * world space and solved as a quadratic.
 */
#include "engine/render/Collider.h"

#include "engine/core/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
    // In the box's local space the box is axis-aligned; distances along the
    // local ray are mapped back by the ratio of the two direction lengths.
    const Transform& t = GetTransform();
    const glm::vec3 origin = t.InverseTransformPoint(ray.origin);
    const glm::vec3 farPoint = t.InverseTransformPoint(ray.origin + ray.direction);
    const glm::vec3 direction = farPoint - origin;
    // The local direction is not normalised, so a step along it matches a step of the world ray
    // and enter needs no conversion. The length only catches a direction that shrinks to nothing.
    const float localPerWorld = glm::length(direction);
    if (localPerWorld <= 0.0f) return std::nullopt;
    const glm::vec3 half = glm::abs(size) * 0.5f;
    const glm::vec3 lo = center - half, hi = center + half;
    // Starting at 0 makes a ray from inside return 0, and rejects a box behind the ray, whose
    // leave turns negative.
    float enter = 0.0f, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these planes would divide by almost zero; it can only hit if it
        // already runs between them.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float a = (lo[axis] - origin[axis]) / direction[axis];
        float b = (hi[axis] - origin[axis]) / direction[axis];
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

std::optional<float> SphereCollider::Intersect(const Ray& ray, float maxDistance) const {
    const Transform& t = GetTransform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    // The largest axis scale keeps the shape round: radius 0.5 under scale (1, 3, 2) becomes 1.5.
    const float worldRadius = radius * std::max({scale.x, scale.y, scale.z});
    const glm::vec3 offset = ray.origin - t.TransformPoint(center);
    const float b = glm::dot(offset, ray.direction);
    const float c = glm::dot(offset, offset) - worldRadius * worldRadius;
    if (c <= 0.0f) return 0.0f;
    // This form needs a ray direction of unit length. With the centre 5 ahead and radius 1, b is
    // -5 and c is 24, so the discriminant is 1 and the distance 4.
    const float discriminant = b * b - c;
    if (discriminant < 0.0f || b > 0.0f) return std::nullopt;
    const float distance = -b - std::sqrt(discriminant);
    if (distance > maxDistance) return std::nullopt;
    return distance;
}

} // namespace engine
