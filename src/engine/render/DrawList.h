#pragma once

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Texture;

// The draw API of the engine, used by the world renderers (through cameras)
// and by the UI kit directly.
//
// Everything is drawn as textured triangles in logical screen pixels
// (720 x 1280 in portrait, y down; the device scales and letterboxes them to
// the window). A draw list collects triangles with their draw state in the
// order they are added; `RenderDevice::Draw` sends them to the screen or to
// the current render texture in that order, so the caller decides what is in
// front by the order of its calls.
//
//   DrawList list;
//   list.PushClip({0, 0, 300, 200});                      // clip rectangles nest
//   list.AddQuad({texture.get()}, {10, 10, 64, 64}, {0, 0, 1, 1}, Color::White());
//   DrawState glow{texture.get(), BlendMode::Additive};
//   list.AddTriangles(glow, vertices, indices);           // any mesh
//   list.PopClip();
//   device.Draw(list);
//
// A state without a texture draws flat colour. Draw states express what the
// materials need: tint (vertex colour times texture), additive and multiply
// blending, desaturation towards grey, and the silhouette mode that keeps
// only the texture's alpha (for additive colour overlays).
enum class BlendMode : std::uint8_t { Alpha, Additive, Multiply, Opaque };

struct DrawState {
    const Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    // 0 draws the texture as it is, 1 fully grey; stepped in eighths.
    float desaturation = 0.0f;
    // Draw the texture's shape in plain white (times the vertex colour).
    bool silhouette = false;

    bool operator==(const DrawState&) const = default;
};

// One vertex: logical pixel position, 8-bit colour, texture coordinate (0..1).
struct Vertex {
    glm::vec2 position{0.0f};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    glm::vec2 uv{0.0f};

    Vertex() = default;
    Vertex(glm::vec2 p, Color c, glm::vec2 t)
        : position(p), color{Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)}, uv(t) {}
};

class DrawList {
public:
    struct Command {
        DrawState state;
        std::optional<Rect> clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();

    // Clip rectangles nest: the pushed one is intersected with the current one.
    void PushClip(const Rect& clip);
    void PopClip();
    std::optional<Rect> CurrentClip() const;

    // Triangles by index into `vertices` (three indices per triangle).
    // Indices outside `vertices` are a caller error: the call is dropped.
    void AddTriangles(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    // A rectangle with a texture rectangle `uv` (0..1 units) and one colour.
    void AddQuad(const DrawState& state, const Rect& destination, const Rect& uv, Color color);
    // A line of `width` pixels from a to b, as a quad.
    void AddLine(const DrawState& state, glm::vec2 a, glm::vec2 b, float width, Color colorA, Color colorB);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Command>& Commands() const { return commands_; }
    std::size_t TriangleCount() const { return indices_.size() / 3; }

private:
    Command& commandFor(const DrawState& state);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Command> commands_;
    std::vector<Rect> clips_;
};

} // namespace engine
