#pragma once

namespace engine {

// Where one sprite sits in its atlas texture (pixels, y down) and which of
// its edges keep their size when it is stretched (the borders of a sliced
// sprite).
struct SpriteFrame {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float borderLeft = 0.0f;
    float borderRight = 0.0f;
    float borderTop = 0.0f;
    float borderBottom = 0.0f;
    int textureWidth = 1;
    int textureHeight = 1;

    bool HasBorder() const { return borderLeft > 0 || borderRight > 0 || borderTop > 0 || borderBottom > 0; }
};

// A rectangle in widget space, y up.
struct UIRect {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
    bool Contains(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
    bool operator==(const UIRect&) const = default;
};

} // namespace engine
