#pragma once

#include "engine/core/Component.h"
#include "engine/render/Ray.h"

#include <glm/vec3.hpp>

#include <optional>

namespace engine {

// A shape that ray casts hit (touches on the board and on 3D pieces).
// Shapes are given in the object's local space and follow its transform,
// rotation and scale included.
class Collider : public Component {
public:
    // Distance along the ray to the first point of the shape, when the ray
    // meets it within `maxDistance`. A ray starting inside hits at distance 0.
    virtual std::optional<float> Intersect(const Ray& ray, float maxDistance) const = 0;
};

class BoxCollider final : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    std::optional<float> Intersect(const Ray& ray, float maxDistance) const override;
};

class SphereCollider final : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    std::optional<float> Intersect(const Ray& ray, float maxDistance) const override;
};

} // namespace engine
