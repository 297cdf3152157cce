/*
 * Converts between world and pixel positions for one view and turns material-driven geometry into
 * queue entries. AddWithMaterial resolves the look, cuts the triangles by fill or progress,
 * applies world clipping, then transforms uv and colour, splits repeated textures into tiles and
 * queues the result, with a second additive entry when the look asks for one. The cuts work on
 * convex polygons in uv space, and new corners interpolate position, uv and colour together. The
 * scratch arrays are members reused by successive calls, so their contents last until the next
 * one.
 */
#include "engine/render/RenderContext.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldClip.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <glm/common.hpp>

#include <cmath>

namespace engine {
namespace {

Vertex lerpVertex(const Vertex& a, const Vertex& b, float t) {
    Vertex v;
    v.position = a.position + (b.position - a.position) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    // The bytes promote to int, so a falling channel gives a negative difference instead of
    // wrapping; halfway from 255 to 0 rounds to 128.
    for (int c = 0; c < 4; ++c) v.color[c] = std::uint8_t(std::lround(a.color[c] + (b.color[c] - a.color[c]) * t));
    return v;
}

using Polygon = std::vector<Vertex>;

// The part of a convex polygon on one side of the line uv[axis] = value
// (below it when `keepBelow`).
Polygon clipPolygon(const Polygon& polygon, int axis, float value, bool keepBelow) {
    Polygon out;
    const std::size_t n = polygon.size();
    // Walks the edges, keeping inside corners and adding a point where an edge crosses the line.
    // Corners on the line count as inside for both directions, so neighbouring pieces share their
    // cut edge.
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % n];
        const bool aIn = keepBelow ? a.uv[axis] <= value : a.uv[axis] >= value;
        const bool bIn = keepBelow ? b.uv[axis] <= value : b.uv[axis] >= value;
        if (aIn) out.push_back(a);
        // The ends lie on different sides, so their coordinates differ and the divisor is not
        // zero. An edge from 0.2 to 1.0 cut at 0.6 gives t = 0.5.
        if (aIn != bIn) out.push_back(lerpVertex(a, b, (value - a.uv[axis]) / (b.uv[axis] - a.uv[axis])));
    }
    return out;
}

// The part of a convex polygon where dot(uv, normal) >= offset.
Polygon clipPolygonByLine(const Polygon& polygon, glm::vec2 normal, float offset) {
    Polygon out;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % n];
        const float da = glm::dot(a.uv, normal) - offset, db = glm::dot(b.uv, normal) - offset;
        if (da >= 0.0f) out.push_back(a);
        // Signed distances of 0.3 and -0.1 put the crossing at t = 0.75.
        if ((da >= 0.0f) != (db >= 0.0f)) out.push_back(lerpVertex(a, b, da / (da - db)));
    }
    return out;
}

// A fan from the first corner covers a convex polygon: four corners at base 8 give 8, 9, 10 and 8,
// 10, 11. Cuts that leave fewer than three corners add nothing.
void appendFan(const Polygon& polygon, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    if (polygon.size() < 3) return;
    const auto base = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
}

// Keeps the part of a triangle whose u is at most `limit`.
void clipTriangle(const Vertex* corners, float limit, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    appendFan(clipPolygon(Polygon(corners, corners + 3), 0, limit, true), vertices, indices);
}

// The device takes texture coordinates in 0..1 only: a texture repeated over
// a triangle (a tiled line, a scrolled offset) is cut at every whole u and v,
// and each piece is drawn from its own copy of the tile.
void tileTriangles(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    // The common case, with all coordinates already in range, leaves both arrays untouched.
    bool inside = true;
    for (const auto& v : vertices)
        if (v.uv.x < 0.0f || v.uv.x > 1.0f || v.uv.y < 0.0f || v.uv.y > 1.0f || !std::isfinite(v.uv.x) || !std::isfinite(v.uv.y)) {
            inside = false;
            break;
        }
    if (inside) return;
    std::vector<Vertex> outVertices;
    std::vector<std::uint32_t> outIndices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Polygon triangle{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        float lo[2] = {triangle[0].uv.x, triangle[0].uv.y}, hi[2] = {lo[0], lo[1]};
        bool finite = true;
        for (const auto& v : triangle)
            for (int axis = 0; axis < 2; ++axis) {
                finite = finite && std::isfinite(v.uv[axis]);
                lo[axis] = std::min(lo[axis], v.uv[axis]);
                hi[axis] = std::max(hi[axis], v.uv[axis]);
            }
        // Far too many tiles means a broken material; such triangles are dropped.
        if (!finite || hi[0] - lo[0] > 64.0f || hi[1] - lo[1] > 64.0f) continue;
        // A range of u from -0.5 to 1.25 visits the columns starting at -1, 0 and 1. The equality
        // test lets a triangle with constant u on a whole number, say 2 to 2, still get its one
        // column.
        for (float u = std::floor(lo[0]); u < hi[0] || u == lo[0]; u += 1.0f) {
            const Polygon column = clipPolygon(clipPolygon(triangle, 0, u, false), 0, u + 1.0f, true);
            if (column.size() < 3) continue;
            for (float v = std::floor(lo[1]); v < hi[1] || v == lo[1]; v += 1.0f) {
                Polygon piece = clipPolygon(clipPolygon(column, 1, v, false), 1, v + 1.0f, true);
                // Subtracting the tile's origin maps u 2.25 in tile 2 to 0.25; the clamp removes
                // rounding error at the cut edges.
                for (auto& corner : piece) corner.uv = glm::clamp(corner.uv - glm::vec2(u, v), 0.0f, 1.0f);
                appendFan(piece, outVertices, outIndices);
                // A constant v needs a single row.
                if (hi[1] == lo[1]) break;
            }
            if (hi[0] == lo[0]) break;
        }
    }
    vertices.swap(outVertices);
    indices.swap(outIndices);
}

std::array<std::uint8_t, 4> multiply(const std::array<std::uint8_t, 4>& c, const Color& by) {
    return {Color::ToByte(c[0] / 255.0f * by.r), Color::ToByte(c[1] / 255.0f * by.g), Color::ToByte(c[2] / 255.0f * by.b),
            Color::ToByte(c[3] / 255.0f * by.a)};
}

} // namespace

// The view for drawing straight to the screen: the world origin falls on the centre and one unit
// is one pixel, y up. On 800 x 600, the point (100, 50) lands on pixel (500, 250). A zero height
// takes aspect 1 to avoid the division.
RenderContext::RenderContext(glm::vec2 screenSize, RenderQueue& queue, float alpha)
    : queue_(queue), alpha_(alpha), worldToCamera_(1.0f), orthographic_(true), tanHalf_(0.0f), halfHeight_(screenSize.y * 0.5f),
      aspect_(screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f), left_(0.0f), top_(0.0f), width_(screenSize.x),
      height_(screenSize.y), right_(1.0f, 0.0f, 0.0f), up_(0.0f, 1.0f, 0.0f) {}

// Copies what it needs from the camera, so later camera changes do not reach this context.
RenderContext::RenderContext(const Camera& camera, RenderQueue& queue)
    : queue_(queue), nearClip_(camera.NearClipPlane()), worldToCamera_(camera.WorldToCameraMatrix()),
      orthographic_(camera.Orthographic()), tanHalf_(std::tan(glm::radians(camera.FieldOfView()) * 0.5f)),
      halfHeight_(camera.OrthographicSize()), aspect_(camera.Aspect()) {
    const Rect pixels = camera.PixelRect();
    left_ = pixels.x;
    width_ = pixels.width;
    height_ = pixels.height;
    // The camera's rectangle measures y from the bottom, while pixels here count down from the
    // top: on a target 1080 high, a rectangle at y 0 with height 540 starts at row 540.
    top_ = float(camera.TargetHeight()) - (pixels.y + pixels.height);
    right_ = camera.GetTransform().Right();
    up_ = camera.GetTransform().Up();
}

float RenderContext::ViewDepth(const glm::vec3& world) const { return (worldToCamera_ * glm::vec4(world, 1.0f)).z; }

// On failure depth is still written but pixel is left alone. An orthographic view does not reject
// points by the near plane.
bool RenderContext::Project(const glm::vec3& world, glm::vec2& pixel, float& depth) const {
    const glm::vec4 view = worldToCamera_ * glm::vec4(world, 1.0f);
    depth = view.z;
    if (!orthographic_ && view.z < nearClip_) return false;
    // In perspective the visible half height grows with depth: at a 90 degree field of view and
    // depth 10 it is 10, so a view y of 5 lands a quarter of the way down.
    const float halfHeight = orthographic_ ? halfHeight_ : view.z * tanHalf_;
    const float halfWidth = halfHeight * aspect_;
    const float vx = view.x / halfWidth * 0.5f + 0.5f;
    const float vy = view.y / halfHeight * 0.5f + 0.5f;
    pixel = {left_ + vx * width_, top_ + (1.0f - vy) * height_};
    return true;
}

// Reverses Project for a chosen depth. A view without width or height answers for its centre line
// instead of dividing by zero.
glm::vec3 RenderContext::Unproject(glm::vec2 pixel, float depth) const {
    const float halfHeight = orthographic_ ? halfHeight_ : depth * tanHalf_;
    const float halfWidth = halfHeight * aspect_;
    const float vx = width_ > 0.0f ? (pixel.x - left_) / width_ : 0.5f;
    const float vy = height_ > 0.0f ? 1.0f - (pixel.y - top_) / height_ : 0.5f;
    const glm::vec4 view((vx - 0.5f) * 2.0f * halfWidth, (vy - 0.5f) * 2.0f * halfHeight, depth, 1.0f);
    return glm::vec3(glm::inverse(worldToCamera_) * view);
}

float RenderContext::PixelsPerUnit(float depth) const {
    // The lower limit on depth keeps the scale finite at or behind the camera. An orthographic
    // half height of 5 on 1000 pixels gives 100 pixels per unit.
    const float halfHeight = orthographic_ ? halfHeight_ : std::max(depth, 1e-4f) * tanHalf_;
    return halfHeight > 0 ? height_ * 0.5f / halfHeight : 0.0f;
}

void RenderContext::AddWithMaterial(const Material& material, const MaterialPropertyBlock* overrides, int sortingOrder,
                                    float depth, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                                    const Texture* texture) {
    Material::Resolved look = material.Resolve(overrides);
    // A texture passed by the caller wins over both the material's and the overrides'.
    if (texture) look.base.texture = texture;
    look.color.a *= alpha_;
    if (look.mode == DrawMode::FullScreen) return;  // image-effect shaders draw no geometry
    const bool tintLike = look.mode == DrawMode::Tint || look.mode == DrawMode::Clip || look.mode == DrawMode::Liquid;
    scratch_.clear();
    scratchIndices_.clear();
    if (look.mode == DrawMode::Liquid) {
        if (look.progress <= 0.0f) return;
        // The surface passes through the middle of the texture at the fill
        // level (v grows downwards) and tilts by the angle; below it is kept.
        const float angle = glm::radians(look.rotate);
        // Points towards growing v at angle 0, where the kept side is simply v at or beyond the
        // surface.
        const glm::vec2 down(-std::sin(angle), std::cos(angle));
        // With progress 0.25 and no tilt the surface lies at v 0.75, so the bottom quarter
        // remains.
        const glm::vec2 surface(0.5f, 1.0f - std::clamp(look.progress, 0.0f, 1.0f));
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Polygon triangle{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
            appendFan(clipPolygonByLine(triangle, down, glm::dot(surface, down)), scratch_, scratchIndices_);
        }
    } else if (look.mode == DrawMode::Clip) {
        // Stopping here matters because corners at exactly u = 0 would otherwise count as inside a
        // limit of 0.
        if (look.progress <= 0.0f) return;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vertex corners[3] = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
            clipTriangle(corners, look.progress, scratch_, scratchIndices_);
        }
    } else {
        scratch_.assign(vertices.begin(), vertices.end());
        scratchIndices_.assign(indices.begin(), indices.end());
    }
    // World clipping follows the progress cuts and works on screen vertices; the callback takes a
    // pixel back to the world at the draw's single depth.
    if (const WorldClip::Kind clip = WorldClip::KindOf(material.GetShader()); clip != WorldClip::Kind::None)
        WorldClip::Apply(clip, material, [this, depth](glm::vec2 pixel) { return Unproject(pixel, depth); }, scratch_,
                         scratchIndices_);
    // Any of the cuts may have removed everything.
    if (scratch_.empty()) return;
    const bool transformsUV = look.uvOffset != glm::vec2(0.0f) || look.uvScale != glm::vec2(1.0f);
    const bool tints = look.color != Color::White();
    for (auto& v : scratch_) {
        // Applied after the cuts, so progress and fill level refer to the mesh's own uv and do not
        // shift with a scrolled or tiled texture.
        if (transformsUV) v.uv = v.uv * look.uvScale + look.uvOffset;
        if (tints) v.color = multiply(v.color, look.color);
    }
    // Has to follow the uv transform, which can push coordinates out of 0..1: a scale of 3 turns
    // one tile into three. Untextured geometry needs no splitting.
    if (look.base.texture) tileTriangles(scratch_, scratchIndices_);
    queue_.Add(look.renderQueue, sortingOrder, depth, look.base, scratch_, scratchIndices_);
    const bool adds = look.addColor.a > 0.0f && (look.addColor.r > 0 || look.addColor.g > 0 || look.addColor.b > 0);
    if (adds && look.base.texture && tintLike) {
        // The overlay reuses the vertices already cut and tiled, so it covers the same shape as
        // the main pass.
        DrawState overlay = look.base;
        overlay.blend = BlendMode::Additive;
        overlay.silhouette = true;
        overlay.desaturation = 0.0f;
        // The colour is weighted by its own alpha beforehand: red 1 at alpha 0.5 adds 0.5.
        const Color add{look.addColor.r * look.addColor.a, look.addColor.g * look.addColor.a,
                        look.addColor.b * look.addColor.a, look.color.a};
        // Alpha stays that of the tinted vertex, so the overlay carries the same opacity as the
        // main pass. Overwriting the colours is possible because the main pass is already queued.
        for (auto& v : scratch_) v.color = {Color::ToByte(add.r), Color::ToByte(add.g), Color::ToByte(add.b), v.color[3]};
        queue_.Add(look.renderQueue, sortingOrder, depth, overlay, scratch_, scratchIndices_);
    }
}

} // namespace engine
