/*
 * Appends quads and convex polygons to a widget's vertex and index lists as triangles.
 */
#include "engine/ui/UIGeometry.h"

namespace engine {

void UIGeometry::AddQuad(glm::vec2 bottomLeft, glm::vec2 topRight, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
                         Color color) {
    // v runs down while y runs up, so the bottom corners take v from uvBottomRight and the top
    // corners from uvTopLeft.
    AddQuad({bottomLeft, {uvTopLeft.x, uvBottomRight.y}, color}, {{bottomLeft.x, topRight.y}, uvTopLeft, color},
            {topRight, {uvBottomRight.x, uvTopLeft.y}, color}, {{topRight.x, bottomLeft.y}, uvBottomRight, color});
}

void UIGeometry::AddQuad(const UIVertex& bottomLeft, const UIVertex& topLeft, const UIVertex& topRight,
                         const UIVertex& bottomRight) {
    const auto base = std::uint32_t(vertices.size());
    vertices.push_back(bottomLeft);
    vertices.push_back(topLeft);
    vertices.push_back(topRight);
    vertices.push_back(bottomRight);
    // With 4 vertices already stored, the triangles are 4, 5, 6 and 4, 6, 7, sharing the
    // bottom-left to top-right diagonal.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UIGeometry::AddFan(const std::vector<UIVertex>& polygon) {
    if (polygon.size() < 3) return;
    const auto base = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    // A polygon of n corners gives n - 2 triangles: five corners give (0, 1, 2), (0, 2, 3) and (0,
    // 3, 4), offset by base.
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
}

} // namespace engine
