#pragma once

#include <algorithm>

namespace engine {

// An axis-aligned rectangle in float units: x and y of the top-left corner,
// width and height. Screen rectangles are in logical pixels, y down.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(float px, float py) const { return px >= x && py >= y && px < Right() && py < Bottom(); }

    // The overlap of two rectangles; empty (zero size) when they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b) {
        const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
        const float right = std::min(a.Right(), b.Right()), bottom = std::min(a.Bottom(), b.Bottom());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    bool operator==(const Rect&) const = default;
};

} // namespace engine
