/*
 * Turns a sprite into a world-space quad, projects it and hands it to the render context. Bounds
 * and drawing both start from corners(), so they agree on size, pivot and transform; flipping
 * changes only the texture coordinates.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {

const std::shared_ptr<Material>& defaultSpriteMaterial() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>("Tactics/Sprite", "Sprites-Default");
    return material;
}

} // namespace

// Order: top-left, top-right, bottom-right, bottom-left; Draw's `uvs` must follow it. A 200 x 100
// pixel sprite at 100 pixels per unit with a centred pivot spans -1..1 by -0.5..0.5 before the
// transform. The caller must have checked `sprite_`.
void SpriteRenderer::corners(glm::vec3 out[4]) const {
    const glm::vec2 size = sprite_->SizeInUnits();
    const float left = -sprite_->pivot.x * size.x, bottom = -sprite_->pivot.y * size.y;
    const glm::vec3 local[4] = {{left, bottom + size.y, 0}, {left + size.x, bottom + size.y, 0}, {left + size.x, bottom, 0},
                                {left, bottom, 0}};
    const glm::mat4& world = GetTransform().LocalToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = glm::vec3(world * glm::vec4(local[i], 1.0f));
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!sprite_) return {GetTransform().Position(), glm::vec3(0.0f)};
    glm::vec3 c[4];
    corners(c);
    Bounds bounds{c[0], glm::vec3(0.0f)};
    for (int i = 1; i < 4; ++i) bounds.Encapsulate(c[i]);
    return bounds;
}

void SpriteRenderer::Draw(RenderContext& context) {
    if (!sprite_ || !sprite_->texture) return;
    glm::vec3 world[4];
    corners(world);
    Rect uv = sprite_->UV();
    // Starts at the far edge with a negative width: x 0.25, width 0.5 becomes x 0.75, width -0.5,
    // still inside the same part of the texture.
    if (flipX) uv = {uv.Right(), uv.y, -uv.width, uv.height};
    if (flipY) uv = {uv.x, uv.Bottom(), uv.width, -uv.height};
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.Right(), uv.y}, {uv.Right(), uv.Bottom()}, {uv.x, uv.Bottom()}};
    Vertex vertices[4];
    float depthSum = 0.0f;
    for (int i = 0; i < 4; ++i) {
        float depth = 0.0f;
        // One corner that cannot be projected drops the whole quad; nothing is clipped here.
        if (!context.Project(world[i], vertices[i].position, depth)) return;
        depthSum += depth;
        vertices[i] = Vertex(vertices[i].position, color_, uvs[i]);
    }
    static constexpr std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    const auto& shared = SharedMaterial() ? SharedMaterial() : defaultSpriteMaterial();
    context.AddWithMaterial(*shared, Overrides(), SortingOrder(), depthSum / 4.0f, vertices, indices, sprite_->texture.get());
}

} // namespace engine
