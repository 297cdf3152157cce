/*
 * Turns a path of points into a strip of triangles in screen pixels. Each point that projects is
 * widened into a pair of vertices across the path, and neighbouring pairs are joined by two
 * triangles. The depth handed back is the mean over the projected points.
 */
#include "engine/render/Ribbon.h"

#include "engine/render/RenderContext.h"

#include <glm/geometric.hpp>

namespace engine {

bool Ribbon::Build(const RenderContext& context, std::span<const Point> points, std::vector<Vertex>& vertices,
                   std::vector<std::uint32_t>& indices, float& depth) {
    vertices.clear();
    indices.clear();
    struct Projected {
        glm::vec2 pixel;
        float depth;
        const Point* point;
    };
    std::vector<Projected> projected;
    projected.reserve(points.size());
    for (const auto& point : points) {
        Projected p{{}, 0.0f, &point};
        // A point that fails to project is dropped, so its neighbours are joined directly.
        if (context.Project(point.position, p.pixel, p.depth)) projected.push_back(p);
    }
    // Both buffers are left empty here and depth is untouched.
    if (projected.size() < 2) return false;
    float depthSum = 0.0f;
    for (std::size_t i = 0; i < projected.size(); ++i) {
        const auto& p = projected[i];
        // The direction of the path on screen here: towards the next point, or
        // from the previous one at the end; corners take the average.
        glm::vec2 along(0.0f);
        if (i + 1 < projected.size()) along += projected[i + 1].pixel - p.pixel;
        if (i > 0) along += p.pixel - projected[i - 1].pixel;
        const float length = glm::length(along);
        // Coinciding neighbours, or a path doubling back by equal steps, give a zero length; the
        // fixed side avoids dividing by it.
        const glm::vec2 side = length > 0 ? glm::vec2(-along.y, along.x) / length : glm::vec2(0.0f, 1.0f);
        const float halfWidth = p.point->width * context.PixelsPerUnit(p.depth) * 0.5f;
        vertices.emplace_back(p.pixel - side * halfWidth, p.point->color, glm::vec2(p.point->u, 0.0f));
        vertices.emplace_back(p.pixel + side * halfWidth, p.point->color, glm::vec2(p.point->u, 1.0f));
        depthSum += p.depth;
        if (i > 0) {
            // For i = 1, b is 2: triangles 0, 1, 2 and 2, 1, 3.
            const auto b = std::uint32_t(2 * i);
            indices.insert(indices.end(), {b - 2, b - 1, b, b, b - 1, b + 1});
        }
    }
    depth = depthSum / float(projected.size());
    return true;
}

} // namespace engine
