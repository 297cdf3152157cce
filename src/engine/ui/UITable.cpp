/*
 * Arranges child objects in rows and columns sized to their content. Reposition measures each
 * child, takes the widest cell per column and the tallest per row, then places the children in
 * order. LateUpdate runs it when a reposition was requested, and it can also be called directly.
 */
#include "engine/ui/UITable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// A child's rectangle in its own space from all widgets of its tree.
UIRect CellBounds(Transform& child) {
    // Starts inside out so the first corner sets every side; a child without widgets gets an empty
    // cell.
    UIRect bounds{1e30f, 1e30f, -1e30f, -1e30f};
    bool any = false;
    for (UIWidget* widget : child.GetGameObject().GetComponentsInChildren<UIWidget>()) {
        for (const glm::vec3& corner : widget->WorldCorners()) {
            const glm::vec3 local = child.InverseTransformPoint(corner);
            bounds.left = std::min(bounds.left, local.x);
            bounds.right = std::max(bounds.right, local.x);
            bounds.bottom = std::min(bounds.bottom, local.y);
            bounds.top = std::max(bounds.top, local.y);
            any = true;
        }
    }
    return any ? bounds : UIRect{};
}

} // namespace

void UITable::LateUpdate() {
    if (repositionNow_) Reposition();
}

void UITable::Reposition() {
    // Cleared first, so a request raised during onReposition stays pending for the next
    // LateUpdate.
    repositionNow_ = false;
    std::vector<Transform*> children;
    for (Transform* child : GetTransform().Children()) {
        if (hideInactive && !child->GetGameObject().ActiveSelf()) continue;
        children.push_back(child);
    }
    // Without a positive column count all children share one row. The row count rounds up: 7
    // children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int perRow = columns > 0 ? columns : std::max<int>(1, int(children.size()));
    const int rows = children.empty() ? 0 : (int(children.size()) + perRow - 1) / perRow;
    std::vector<UIRect> cells;
    for (Transform* child : children) cells.push_back(CellBounds(*child));
    std::vector<float> widths(std::size_t(perRow), 0.0f), heights(std::size_t(rows), 0.0f);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Children fill row by row; with 3 columns, index 4 falls in column 1 of row 1.
        widths[i % std::size_t(perRow)] = std::max(widths[i % std::size_t(perRow)], cells[i].Width());
        heights[i / std::size_t(perRow)] = std::max(heights[i / std::size_t(perRow)], cells[i].Height());
    }
    float y = 0.0f;
    for (int row = 0; row < rows; ++row) {
        float x = 0.0f;
        const float rowHeight = heights[std::size_t(row)];
        for (int column = 0; column < perRow; ++column) {
            const std::size_t i = std::size_t(row * perRow + column);
            // The last row may be short.
            if (i >= children.size()) break;
            const UIRect& cell = cells[i];
            const float z = children[i]->LocalPosition().z;
            // The cell's top-left corner at the slot's top-left (bottom-left going up).
            const float cellX = x + padding.x - cell.left;
            const float cellY = direction == Direction::Down ? -(y + padding.y) - cell.top : y + padding.y - cell.bottom;
            children[i]->SetLocalPosition({cellX, cellY, z});
            // Padding counts on both sides, so a column 100 wide with padding 5 puts the next one
            // 110 further on.
            x += widths[std::size_t(column)] + padding.x * 2.0f;
        }
        y += rowHeight + padding.y * 2.0f;
    }
    if (onReposition) onReposition();
}

} // namespace engine
