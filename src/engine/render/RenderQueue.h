#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// What one camera draws in one frame, in pieces that are sorted before they
// reach the device. Without a depth buffer the device paints in order, so
// pieces are sorted by render queue (lower first: 2000 opaque, 3000
// transparent), then sorting order, then distance from the camera (farther
// first), then the order they were added. Vertices are pooled: adding a
// piece allocates nothing once the pools have grown to a frame's size.
class RenderQueue {
public:
    void Clear();
    void Add(int queue, int sortingOrder, float depth, const DrawState& state, std::span<const Vertex> vertices,
             std::span<const std::uint32_t> indices);
    // Sorts the pieces and appends them to `list` inside the camera's clip rectangle.
    void Emit(DrawList& list, const Rect& clip);

    std::size_t ItemCount() const { return items_.size(); }
    std::size_t VertexCount() const { return vertices_.size(); }

    struct Item {
        int queue = 0;
        int sortingOrder = 0;
        float depth = 0.0f;
        std::uint32_t sequence = 0;
        DrawState state;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    // The pieces in drawing order (after Emit).
    const std::vector<Item>& Items() const { return items_; }

private:
    std::vector<Item> items_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

} // namespace engine
