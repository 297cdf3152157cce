#include "engine/render/RenderContext.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {
namespace {

Vertex lerpVertex(const Vertex& a, const Vertex& b, float t) {
    Vertex v;
    v.position = a.position + (b.position - a.position) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    for (int c = 0; c < 4; ++c) v.color[c] = std::uint8_t(std::lround(a.color[c] + (b.color[c] - a.color[c]) * t));
    return v;
}

// Keeps the part of a triangle whose u is at most `limit`; appends the
// resulting polygon (0, 3 or 4 corners) as a triangle fan.
void clipTriangle(const Vertex* corners, float limit, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    Vertex polygon[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const Vertex& a = corners[i];
        const Vertex& b = corners[(i + 1) % 3];
        const bool aIn = a.uv.x <= limit, bIn = b.uv.x <= limit;
        if (aIn) polygon[count++] = a;
        if (aIn != bIn && count < 4) polygon[count++] = lerpVertex(a, b, (limit - a.uv.x) / (b.uv.x - a.uv.x));
    }
    if (count < 3) return;
    const auto base = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), polygon, polygon + count);
    for (int i = 1; i + 1 < count; ++i) indices.insert(indices.end(), {base, base + std::uint32_t(i), base + std::uint32_t(i + 1)});
}

std::array<std::uint8_t, 4> multiply(const std::array<std::uint8_t, 4>& c, const Color& by) {
    return {Color::ToByte(c[0] / 255.0f * by.r), Color::ToByte(c[1] / 255.0f * by.g), Color::ToByte(c[2] / 255.0f * by.b),
            Color::ToByte(c[3] / 255.0f * by.a)};
}

} // namespace

RenderContext::RenderContext(const Camera& camera, RenderQueue& queue)
    : camera_(camera), queue_(queue), worldToCamera_(camera.WorldToCameraMatrix()), orthographic_(camera.Orthographic()),
      tanHalf_(std::tan(glm::radians(camera.FieldOfView()) * 0.5f)), halfHeight_(camera.OrthographicSize()),
      aspect_(camera.Aspect()) {
    const Rect pixels = camera.PixelRect();
    left_ = pixels.x;
    width_ = pixels.width;
    height_ = pixels.height;
    top_ = float(camera.TargetHeight()) - (pixels.y + pixels.height);
    right_ = camera.GetTransform().Right();
    up_ = camera.GetTransform().Up();
}

float RenderContext::ViewDepth(const glm::vec3& world) const { return (worldToCamera_ * glm::vec4(world, 1.0f)).z; }

bool RenderContext::Project(const glm::vec3& world, glm::vec2& pixel, float& depth) const {
    const glm::vec4 view = worldToCamera_ * glm::vec4(world, 1.0f);
    depth = view.z;
    if (!orthographic_ && view.z < camera_.NearClipPlane()) return false;
    const float halfHeight = orthographic_ ? halfHeight_ : view.z * tanHalf_;
    const float halfWidth = halfHeight * aspect_;
    const float vx = view.x / halfWidth * 0.5f + 0.5f;
    const float vy = view.y / halfHeight * 0.5f + 0.5f;
    pixel = {left_ + vx * width_, top_ + (1.0f - vy) * height_};
    return true;
}

float RenderContext::PixelsPerUnit(float depth) const {
    const float halfHeight = orthographic_ ? halfHeight_ : std::max(depth, 1e-4f) * tanHalf_;
    return halfHeight > 0 ? height_ * 0.5f / halfHeight : 0.0f;
}

void RenderContext::AddWithMaterial(const Material& material, const MaterialPropertyBlock* overrides, int sortingOrder,
                                    float depth, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                                    const Texture* texture) {
    Material::Resolved look = material.Resolve(overrides);
    if (texture) look.base.texture = texture;
    if (look.mode == DrawMode::FullScreen) return;  // image-effect shaders draw no geometry
    scratch_.clear();
    scratchIndices_.clear();
    if (look.mode == DrawMode::Clip) {
        if (look.progress <= 0.0f) return;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vertex corners[3] = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
            clipTriangle(corners, look.progress, scratch_, scratchIndices_);
        }
    } else {
        scratch_.assign(vertices.begin(), vertices.end());
        scratchIndices_.assign(indices.begin(), indices.end());
    }
    if (scratch_.empty()) return;
    const bool transformsUV = look.uvOffset != glm::vec2(0.0f) || look.uvScale != glm::vec2(1.0f);
    const bool tints = look.color != Color::White();
    for (auto& v : scratch_) {
        if (transformsUV) v.uv = v.uv * look.uvScale + look.uvOffset;
        if (tints) v.color = multiply(v.color, look.color);
    }
    queue_.Add(look.renderQueue, sortingOrder, depth, look.base, scratch_, scratchIndices_);
    const bool adds = look.addColor.a > 0.0f && (look.addColor.r > 0 || look.addColor.g > 0 || look.addColor.b > 0);
    if (adds && look.base.texture && look.mode == DrawMode::Tint) {
        DrawState overlay = look.base;
        overlay.blend = BlendMode::Additive;
        overlay.silhouette = true;
        overlay.desaturation = 0.0f;
        const Color add{look.addColor.r * look.addColor.a, look.addColor.g * look.addColor.a,
                        look.addColor.b * look.addColor.a, look.color.a};
        for (auto& v : scratch_) v.color = {Color::ToByte(add.r), Color::ToByte(add.g), Color::ToByte(add.b), v.color[3]};
        queue_.Add(look.renderQueue, sortingOrder, depth, overlay, scratch_, scratchIndices_);
    }
}

} // namespace engine
