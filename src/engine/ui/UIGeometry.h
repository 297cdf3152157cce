#pragma once

#include "engine/render/Color.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct UIVertex {
    glm::vec2 position{0.0f};  // widget space, y up
    glm::vec2 uv{0.0f};        // texture space, v down (0 at the top row)
    Color color;
};

// The triangles a widget draws, in its own space: filled by the widget when
// it changes, then moved to the screen by its panel.
struct UIGeometry {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
    // A quad from (x0, y0) bottom-left to (x1, y1) top-right with the texture
    // rectangle u0..u1 (left to right), v0..v1 (top to bottom).
    void AddQuad(glm::vec2 bottomLeft, glm::vec2 topRight, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, Color color);
    // A quad from four corners in the order bottom-left, top-left, top-right,
    // bottom-right (glyph quads a hook has bent, for example).
    void AddQuad(const UIVertex& bottomLeft, const UIVertex& topLeft, const UIVertex& topRight,
                 const UIVertex& bottomRight);
    // A convex polygon as a fan from its first vertex.
    void AddFan(const std::vector<UIVertex>& polygon);
};

} // namespace engine
