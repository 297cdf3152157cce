#pragma once

#include "engine/render/Ray.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0.0f;
};

// Ray casts against the enabled colliders of active objects.
class Physics {
public:
    // The nearest hit on the layers of `layerMask`; ties go to the collider
    // created first, so the answer does not depend on hashing or timing.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                             std::uint32_t layerMask = 0xFFFFFFFFu);
};

} // namespace engine
