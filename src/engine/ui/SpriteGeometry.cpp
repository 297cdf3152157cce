/*
 * Turns a sprite frame and a rectangle into vertices and triangles appended to the caller's
 * UIGeometry. UvOf first converts the frame's pixels to texture coordinates; Simple, Sliced and
 * Tiled then emit quads, Filled cuts polygons, and Grid writes the vertex and index arrays
 * directly. Inner narrows the frame and hands it to Simple, which Sliced and Tiled also fall back
 * on. Widget space has y up while v runs down the texture, so the rectangle's bottom is paired
 * with the frame's larger v. Nothing is kept between calls.
 */
#include "engine/ui/SpriteGeometry.h"

#include "engine/system/Log.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float Pi = 3.14159265358979f;

// Texture coordinates of the frame's pixel rectangle.
struct UvBox {
    float u0, v0, u1, v1;  // left, top, right, bottom
};

UvBox UvOf(const SpriteFrame& frame) {
    // A texture size of 0 or less counts as 1, so the divisions below stay finite.
    const float tw = float(std::max(1, frame.textureWidth)), th = float(std::max(1, frame.textureHeight));
    return {frame.x / tw, frame.y / th, (frame.x + frame.width) / tw, (frame.y + frame.height) / th};
}

// The texture coordinate of a point of the rectangle, the frame stretched over it.
glm::vec2 UvAt(const UIRect& rect, const UvBox& uv, glm::vec2 p) {
    // A rectangle without width or height has no fraction to compute; 0 picks its left or bottom
    // edge instead of dividing by zero.
    const float fx = rect.Width() != 0.0f ? (p.x - rect.left) / rect.Width() : 0.0f;
    const float fy = rect.Height() != 0.0f ? (p.y - rect.bottom) / rect.Height() : 0.0f;
    return {uv.u0 + (uv.u1 - uv.u0) * fx, uv.v1 + (uv.v0 - uv.v1) * fy};
}

// Keeps the part of a convex polygon where `side` of the point is not negative.
template <typename Side>
std::vector<glm::vec2> ClipPolygon(const std::vector<glm::vec2>& polygon, Side side) {
    std::vector<glm::vec2> out;
    // Walks the edges a to b, the last one closing back to the first point. A kept corner is
    // copied, and an edge that changes sides adds its crossing point, so the order of the corners
    // is preserved.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float sa = side(a), sb = side(b);
        if (sa >= 0.0f) out.push_back(a);
        if ((sa >= 0.0f) != (sb >= 0.0f)) {
            // The sides differ in sign here, so sa - sb is never zero. With sa = 3 and sb = -1, t
            // is 0.75: the crossing lies three quarters of the way to b.
            const float t = sa / (sa - sb);
            out.push_back(a + (b - a) * t);
        }
    }
    return out;
}

// With y up, positive when b points counter-clockwise of a, negative when clockwise.
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The rectangle's part inside the wedge that turns clockwise from angle
// `from` by `sweep` radians (at most half a turn) about `origin`.
std::vector<glm::vec2> Wedge(const UIRect& rect, glm::vec2 origin, float from, float sweep) {
    std::vector<glm::vec2> polygon{
        {rect.left, rect.bottom}, {rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}};
    const glm::vec2 start(std::cos(from), std::sin(from));
    const glm::vec2 end(std::cos(from - sweep), std::sin(from - sweep));
    // Two half-plane cuts make the wedge: first what lies clockwise of the start ray, then what
    // lies counter-clockwise of the end ray. For a quarter turn from straight up these reduce to x
    // >= 0 and y >= 0 about the origin. Beyond half a turn the two half-planes no longer describe
    // the wedge, hence the limit on `sweep`.
    polygon = ClipPolygon(polygon, [&](glm::vec2 p) { return -Cross(start, p - origin); });
    polygon = ClipPolygon(polygon, [&](glm::vec2 p) { return Cross(end, p - origin); });
    return polygon;
}

void AddPolygon(UIGeometry& out, const std::vector<glm::vec2>& points, const UIRect& rect, const UvBox& uv,
                Color color) {
    // A wedge that misses the rectangle is clipped to fewer than three points and adds nothing.
    // Texture coordinates come from the full `rect`, not from the polygon, so a partial fill cuts
    // the picture rather than squeezing it.
    if (points.size() < 3) return;
    std::vector<UIVertex> polygon;
    polygon.reserve(points.size());
    for (glm::vec2 p : points) polygon.push_back({p, UvAt(rect, uv, p), color});
    out.AddFan(polygon);
}

} // namespace

void SpriteGeometry::Simple(UIGeometry& out, const UIRect& rect, const SpriteFrame& frame, Color color) {
    const UvBox uv = UvOf(frame);
    // The first texture pair carries the v of the rectangle's top edge, the second that of its
    // bottom edge. Sliced and Tiled pass theirs in the same order.
    out.AddQuad({rect.left, rect.bottom}, {rect.right, rect.top}, {uv.u0, uv.v0}, {uv.u1, uv.v1}, color);
}

void SpriteGeometry::Inner(UIGeometry& out, const UIRect& rect, const SpriteFrame& frame, Color color) {
    SpriteFrame inner = frame;
    // Borders wider than the frame leave nothing inside; draw it whole then.
    if (frame.borderLeft + frame.borderRight < frame.width && frame.borderTop + frame.borderBottom < frame.height) {
        // A frame at x = 10 of width 100 with borders 20 and 30 becomes x = 30, width 50. Both
        // axes must have room, otherwise neither is narrowed.
        inner.x = frame.x + frame.borderLeft;
        inner.y = frame.y + frame.borderTop;
        inner.width = frame.width - frame.borderLeft - frame.borderRight;
        inner.height = frame.height - frame.borderTop - frame.borderBottom;
    }
    inner.borderLeft = inner.borderRight = inner.borderTop = inner.borderBottom = 0.0f;
    Simple(out, rect, inner, color);
}

void SpriteGeometry::Sliced(UIGeometry& out, const UIRect& rect, const SpriteFrame& frame, Color color,
                            bool fillCenter) {
    if (!frame.HasBorder()) {
        Simple(out, rect, frame, color);
        return;
    }
    const UvBox uv = UvOf(frame);
    float left = frame.borderLeft, right = frame.borderRight, bottom = frame.borderBottom, top = frame.borderTop;
    const float width = std::abs(rect.Width()), height = std::abs(rect.Height());
    // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5. The middle column then
    // has no width and is skipped in the loop below.
    if (left + right > width && left + right > 0.0f) {
        const float scale = width / (left + right);
        left *= scale;
        right *= scale;
    }
    if (bottom + top > height && bottom + top > 0.0f) {
        const float scale = height / (bottom + top);
        bottom *= scale;
        top *= scale;
    }
    const float tw = float(std::max(1, frame.textureWidth)), th = float(std::max(1, frame.textureHeight));
    const float xs[4] = {rect.left, rect.left + left, rect.right - right, rect.right};
    const float ys[4] = {rect.bottom, rect.bottom + bottom, rect.top - top, rect.top};
    // These use the frame's unscaled borders, so a shrunken border still shows its whole picture,
    // only smaller.
    const float us[4] = {uv.u0, uv.u0 + frame.borderLeft / tw, uv.u1 - frame.borderRight / tw, uv.u1};
    // v runs down the texture: the bottom row of the rectangle is the frame's last pixel row.
    const float vs[4] = {uv.v1, uv.v1 - frame.borderBottom / th, uv.v0 + frame.borderTop / th, uv.v0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            if (xs[column + 1] - xs[column] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) continue;
            out.AddQuad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row + 1]},
                        {us[column + 1], vs[row]}, color);
        }
    }
}

void SpriteGeometry::Tiled(UIGeometry& out, const UIRect& rect, const SpriteFrame& frame, Color color) {
    // The loops below step by the frame's size; a size of 0 would never reach the far edge.
    if (frame.width <= 0.0f || frame.height <= 0.0f) return;
    const UvBox uv = UvOf(frame);
    // Kept as floats, so a huge rectangle cannot overflow an integer in the product. A width of
    // 250 with a frame of 100 counts 3 columns.
    const float columns = std::ceil(rect.Width() / frame.width), rows = std::ceil(rect.Height() / frame.height);
    if (columns * rows > float(MaxTiles)) {
        Log::Warning("SpriteGeometry: a tiled sprite would need more than 4096 tiles; it is stretched instead");
        Simple(out, rect, frame, color);
        return;
    }
    for (float y = rect.bottom; y < rect.top; y += frame.height) {
        const float y1 = std::min(rect.top, y + frame.height);
        const float cutY = (y1 - y) / frame.height;
        for (float x = rect.left; x < rect.right; x += frame.width) {
            const float x1 = std::min(rect.right, x + frame.width);
            // The share of the tile that is left, 1 for a whole one. In a width of 250 with a
            // frame of 100 the third tile runs from 200 to 250 and takes half of the u range.
            const float cutX = (x1 - x) / frame.width;
            // A cut tile keeps its bottom-left part of the picture.
            out.AddQuad({x, y}, {x1, y1}, {uv.u0, uv.v1 - (uv.v1 - uv.v0) * cutY},
                        {uv.u0 + (uv.u1 - uv.u0) * cutX, uv.v1}, color);
        }
    }
}

void SpriteGeometry::Filled(UIGeometry& out, const UIRect& rect, const SpriteFrame& frame, Color color,
                            FillDirection direction, float amount, bool invert) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const UvBox uv = UvOf(frame);
    switch (direction) {
    case FillDirection::Horizontal:
    case FillDirection::Vertical: {
        // For a rectangle from 0 to 200 and an amount of 0.25, the horizontal part is 0 to 50, or
        // 150 to 200 when inverted.
        UIRect part = rect;
        if (direction == FillDirection::Horizontal) {
            if (invert) part.left = rect.right - rect.Width() * amount;
            else part.right = rect.left + rect.Width() * amount;
        } else {
            if (invert) part.bottom = rect.top - rect.Height() * amount;
            else part.top = rect.bottom + rect.Height() * amount;
        }
        AddPolygon(out, {{part.left, part.bottom}, {part.left, part.top}, {part.right, part.top}, {part.right, part.bottom}},
                   rect, uv, color);
        return;
    }
    case FillDirection::Radial90:
    case FillDirection::Radial180:
    case FillDirection::Radial360: {
        glm::vec2 origin;
        // `from` is the angle where the clockwise fill begins and `total` the turn it makes at an
        // amount of 1.
        float from, total;
        if (direction == FillDirection::Radial90) {
            origin = {rect.left, rect.bottom};
            from = Pi / 2;
            total = Pi / 2;
        } else if (direction == FillDirection::Radial180) {
            origin = {(rect.left + rect.right) / 2, rect.bottom};
            from = Pi;
            total = Pi;
        } else {
            origin = {(rect.left + rect.right) / 2, (rect.bottom + rect.top) / 2};
            from = Pi / 2;
            total = 2 * Pi;
        }
        // Radial180 at 0.25 sweeps Pi/4. Inverted, `from` becomes Pi - Pi + Pi/4 = Pi/4, so the
        // wedge ends at angle 0, on the right.
        float sweep = total * amount;
        // Inverted fills turn counter-clockwise from where the clockwise fill
        // ends (for a full turn: where it starts), which is the clockwise
        // wedge that ends there.
        if (invert) from = from - total + sweep;
        // Wedges of at most half a turn are convex; a longer sweep is two.
        float at = from;
        // Radial360 at 0.75 sweeps 1.5 Pi: a first wedge of Pi, then one of Pi/2 starting where
        // the first ended.
        while (sweep > 0.0f) {
            const float part = std::min(sweep, Pi);
            AddPolygon(out, Wedge(rect, origin, at, part), rect, uv, color);
            at -= part;
            sweep -= part;
        }
        return;
    }
    }
}

void SpriteGeometry::Grid(UIGeometry& out, const UIRect& rect, const SpriteFrame& frame, Color color, int columns,
                          int rows) {
    // The upper limit of 256 cells matches `columnXU`, which holds the 257 points that many
    // columns need.
    columns = std::clamp(columns, 1, 256);
    rows = std::clamp(rows, 1, 256);
    const UvBox uv = UvOf(frame);
    // Indices count from the start of the whole vertex array, so the grid's own must be offset by
    // what is already there.
    const auto base = std::uint32_t(out.vertices.size());
    const auto stride = std::uint32_t(columns + 1);
    // A grid point's u follows from its column and its v from its row alone:
    // both are worked out once per column and row.
    std::array<glm::vec2, 257> columnXU;
    for (int c = 0; c <= columns; ++c) {
        const float x = rect.left + rect.Width() * float(c) / float(columns);
        columnXU[std::size_t(c)] = {x, UvAt(rect, uv, {x, rect.bottom}).x};
    }
    const std::size_t first = out.vertices.size();
    out.vertices.resize(first + std::size_t(rows + 1) * stride);
    // Taken after the resize, which may move the array. The writes below fill exactly the new
    // (rows + 1) * (columns + 1) entries.
    UIVertex* vertex = out.vertices.data() + first;
    for (int r = 0; r <= rows; ++r) {
        const float y = rect.bottom + rect.Height() * float(r) / float(rows);
        const float v = UvAt(rect, uv, {rect.left, y}).y;
        for (int c = 0; c <= columns; ++c) {
            const glm::vec2 xu = columnXU[std::size_t(c)];
            *vertex++ = {{xu.x, y}, {xu.y, v}, color};
        }
    }
    const std::size_t at = out.indices.size();
    out.indices.resize(at + std::size_t(rows) * std::size_t(columns) * 6);
    std::uint32_t* index = out.indices.data() + at;
    for (std::uint32_t r = 0; r < std::uint32_t(rows); ++r) {
        for (std::uint32_t c = 0; c < std::uint32_t(columns); ++c) {
            // The cell's corners, one stride apart between rows. With 2 columns the stride is 3,
            // so the first cell of the second row has bl = 3, br = 4, tl = 6 and tr = 7, plus
            // `base`.
            const std::uint32_t bl = base + r * stride + c, br = bl + 1, tl = bl + stride, tr = tl + 1;
            index[0] = bl;
            index[1] = tl;
            index[2] = tr;
            index[3] = bl;
            index[4] = tr;
            index[5] = br;
            index += 6;
        }
    }
}

} // namespace engine
