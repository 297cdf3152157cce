/*
 * Cuts a triangle list to the panel's clip box and scales the vertex alpha by the soft fade or the
 * mask. Apply maps the vertices into box coordinates, cuts the triangles into convex pieces,
 * scales the alpha at their corners and writes the pieces out as triangle fans. The caller's
 * vectors are replaced at the end, so vertex numbering from before the call no longer holds.
 */
#include "engine/render/WorldClip.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

// A vertex together with its clip-box position; both are interpolated by the same t, so a corner
// made by a cut needs no new call to toWorld.
struct Corner {
    Vertex vertex;
    glm::vec2 q;
};
using Piece = std::vector<Corner>;

Corner lerpCorner(const Corner& a, const Corner& b, float t) {
    Corner c;
    c.vertex.position = a.vertex.position + (b.vertex.position - a.vertex.position) * t;
    c.vertex.uv = a.vertex.uv + (b.vertex.uv - a.vertex.uv) * t;
    // Channels are rounded rather than truncated: 0 to 255 at t = 0.5 gives 128.
    for (int i = 0; i < 4; ++i)
        c.vertex.color[i] = std::uint8_t(std::lround(a.vertex.color[i] + (b.vertex.color[i] - a.vertex.color[i]) * t));
    c.q = a.q + (b.q - a.q) * t;
    return c;
}

// The part of a convex piece on one side of q[axis] = value (below it when `keepBelow`).
Piece cut(const Piece& piece, int axis, float value, bool keepBelow) {
    Piece out;
    const std::size_t n = piece.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Corner& a = piece[i];
        const Corner& b = piece[(i + 1) % n];
        // A corner exactly on the line counts as inside whichever side is kept, so both halves of
        // a split share that border.
        const bool aIn = keepBelow ? a.q[axis] <= value : a.q[axis] >= value;
        const bool bIn = keepBelow ? b.q[axis] <= value : b.q[axis] >= value;
        if (aIn) out.push_back(a);
        // One end is inside and the other is not, so the two q values differ and the divisor is
        // not zero. Keeping below 1, an edge from q = 0.5 to q = 1.5 gets a new corner at t = 0.5.
        if (aIn != bIn) out.push_back(lerpCorner(a, b, (value - a.q[axis]) / (b.q[axis] - a.q[axis])));
    }
    return out;
}

// Splits a convex piece at q[axis] = value into both sides.
void split(const Piece& piece, int axis, float value, std::vector<Piece>& out) {
    Piece below = cut(piece, axis, value, true), above = cut(piece, axis, value, false);
    // Fewer than three corners enclose no area; a piece wholly on one side leaves an empty result
    // for the other.
    if (below.size() >= 3) out.push_back(std::move(below));
    if (above.size() >= 3) out.push_back(std::move(above));
}

float maskAlpha(const Texture* mask, glm::vec2 q) {
    if (!mask) return 1.0f;
    const Image& pixels = mask->Pixels();
    // Without mask pixels the alpha stays as it is; returning here also keeps the clamps below
    // from getting an upper bound of -1.
    if (pixels.Empty()) return 1.0f;
    // The mask's rows run from its top; q.y grows upwards.
    const float u = q.x * 0.5f + 0.5f, v = 0.5f - q.y * 0.5f;
    // At q.x = 1, u is 1 and the product equals the width, one past the last column, so the clamp
    // brings it back.
    const int x = std::clamp(int(u * float(pixels.Width())), 0, pixels.Width() - 1);
    const int y = std::clamp(int(v * float(pixels.Height())), 0, pixels.Height() - 1);
    return pixels.Pixel(x, y)[3] / 255.0f;
}

} // namespace

WorldClip::Kind WorldClip::KindOf(const Shader& shader) {
    const std::string_view name = shader.Name();
    // Both the prefix and one of the suffixes are needed; a shader with the suffix alone is not
    // clipped.
    if (!name.starts_with("Hidden/")) return Kind::None;
    if (name.ends_with(" (World Clip)")) return Kind::Soft;
    if (name.ends_with(" (TextureClip)")) return Kind::Texture;
    return Kind::None;
}

float WorldClip::SoftFactor(glm::vec2 q, glm::vec2 sharpness) {
    // The axis with the smaller factor decides. For q = (0.9, 0) and sharpness (5, 5) the factors
    // are 0.5 and 5, so the result is 0.5.
    const glm::vec2 factor = (glm::vec2(1.0f) - glm::abs(q)) * sharpness;
    return std::clamp(std::min(factor.x, factor.y), 0.0f, 1.0f);
}

void WorldClip::Apply(Kind kind, const Material& material, const std::function<glm::vec3(glm::vec2)>& toWorld,
                      std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    if (kind == Kind::None) return;
    const glm::vec4 range = material.GetVector("_ClipRange0");
    const glm::vec4 args = material.GetVector("_ClipArgs0");
    const glm::vec2 sharpness(args.x, args.y);
    const std::shared_ptr<Texture> mask = kind == Kind::Texture ? material.GetTexture("_ClipTex") : nullptr;
    // Worked out once per vertex, since triangles may share vertices through the indices.
    std::vector<glm::vec2> qs(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3 world = toWorld(vertices[i].position);
        qs[i] = glm::vec2(world.x * range.z + range.x, world.y * range.w + range.y);
    }
    // The fade's inner lines, where it reaches full alpha.
    std::vector<float> inner[2];
    for (int axis = 0; axis < 2; ++axis) {
        if (kind == Kind::Soft && sharpness[axis] > 1.0f && std::isfinite(sharpness[axis])) {
            // With sharpness 4 the lines lie at -0.75 and 0.75, because (1 - 0.75) * 4 = 1. An
            // infinite sharpness would put them on the box's edges, which are cut anyway.
            const float edge = 1.0f - 1.0f / sharpness[axis];
            inner[axis] = {-edge, edge};
        }
    }
    std::vector<Vertex> outVertices;
    std::vector<std::uint32_t> outIndices;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        Piece triangle;
        for (int k = 0; k < 3; ++k) triangle.push_back({vertices[indices[t + k]], qs[indices[t + k]]});
        bool allInside = true;
        for (const Corner& c : triangle) allInside = allInside && std::abs(c.q.x) <= 1.0f && std::abs(c.q.y) <= 1.0f;
        std::vector<Piece> pieces{triangle};
        // Triangles wholly inside skip the four edge cuts, but still go through the fade lines
        // below.
        if (!allInside) {
            Piece kept = triangle;
            for (int axis = 0; axis < 2 && kept.size() >= 3; ++axis) {
                kept = cut(kept, axis, 1.0f, true);
                if (kept.size() >= 3) kept = cut(kept, axis, -1.0f, false);
            }
            pieces.clear();
            if (kept.size() >= 3) pieces.push_back(std::move(kept));
        }
        for (int axis = 0; axis < 2; ++axis) {
            for (float line : inner[axis]) {
                std::vector<Piece> next;
                // Each line cuts the pieces left by the lines before it, so the list is rebuilt
                // every time.
                for (const Piece& piece : pieces) split(piece, axis, line, next);
                pieces.swap(next);
            }
        }
        for (Piece& piece : pieces) {
            const auto base = std::uint32_t(outVertices.size());
            for (Corner& c : piece) {
                const float factor = kind == Kind::Soft ? SoftFactor(c.q, sharpness) : maskAlpha(mask.get(), c.q);
                // The factor is applied after the last cut, so lerpCorner works on unfaded alpha
                // and no corner is faded twice.
                c.vertex.color[3] = std::uint8_t(std::lround(float(c.vertex.color[3]) * factor));
                outVertices.push_back(c.vertex);
            }
            // Cutting a convex piece keeps it convex, so a fan from its first corner covers it:
            // five corners give (0, 1, 2), (0, 2, 3), (0, 3, 4).
            for (std::uint32_t i = 1; i + 1 < piece.size(); ++i) outIndices.insert(outIndices.end(), {base, base + i, base + i + 1});
        }
    }
    vertices.swap(outVertices);
    indices.swap(outIndices);
}

} // namespace engine
