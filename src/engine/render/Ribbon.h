#pragma once

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class RenderContext;

// A strip of quads along world points that always faces the camera: each
// point is widened across the screen direction of the path, by its width in
// world units at its depth. Line and trail renderers share it.
class Ribbon {
public:
    struct Point {
        glm::vec3 position{0.0f};
        float width = 1.0f;
        Color color;
        float u = 0.0f;  // texture coordinate along the strip
    };

    // Builds the strip into `vertices` and `indices` (replacing their
    // content); false when fewer than two points can be projected. The
    // average view depth is stored in `depth`.
    static bool Build(const RenderContext& context, std::span<const Point> points, std::vector<Vertex>& vertices,
                      std::vector<std::uint32_t>& indices, float& depth);
};

} // namespace engine
