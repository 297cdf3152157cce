/*
 * Finds the nearest collider along a ray by testing the enabled ones in turn and keeping the best
 * hit so far.
 */
#include "engine/render/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/render/Collider.h"

#include <glm/geometric.hpp>

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    const float length = glm::length(ray.direction);
    // Written as a negation so that a NaN length is rejected too.
    if (!(length > 0.0f)) return std::nullopt;
    // Normalising makes distances world units whatever the caller's direction length.
    const Ray unit{ray.origin, ray.direction / length};
    std::optional<RaycastHit> best;
    for (Collider* collider : GameObject::FindObjectsOfType<Collider>()) {
        if (!collider->Enabled()) continue;
        const int layer = collider->GetGameObject().Layer();
        // Layer 3 passes when bit 3 (value 8) is set.
        if (!((layerMask >> layer) & 1u)) continue;
        const auto distance = collider->Intersect(unit, maxDistance);
        // On equal distances the collider met first stays.
        if (!distance || (best && *distance >= best->distance)) continue;
        best = RaycastHit{collider, unit.GetPoint(*distance), *distance};
    }
    return best;
}

} // namespace engine
