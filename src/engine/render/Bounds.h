/*
 * Keeps a box as centre and half extents and goes through its corners to grow it.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace engine {

// An axis-aligned box by centre and half extents.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }

    // Corners (0,0,0) and (4,2,2) give centre and extents (2,1,1). A min above max gives negative
    // extents.
    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    void Encapsulate(glm::vec3 point) {
        *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
    }
    bool operator==(const Bounds&) const = default;
};

} // namespace engine
