#pragma once

#include "engine/ui/UIWidget.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <array>

namespace testing_support {

// The box a widget is drawn in, in world units (its corners' bounds, so a
// turned widget gives the box around it).
struct WidgetBox {
    float left, bottom, right, top;

    static WidgetBox Of(const engine::UIWidget& widget) { return Around(widget.WorldCorners()); }

    // The bounds of four world corners (a widget's, a panel's clip).
    static WidgetBox Around(const std::array<glm::vec3, 4>& corners) {
        WidgetBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const glm::vec3& corner : corners) {
            box.left = std::min(box.left, corner.x);
            box.right = std::max(box.right, corner.x);
            box.bottom = std::min(box.bottom, corner.y);
            box.top = std::max(box.top, corner.y);
        }
        return box;
    }

    // Whether the two boxes share more than an edge.
    bool Overlaps(const WidgetBox& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

} // namespace testing_support
