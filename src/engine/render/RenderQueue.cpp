/*
 * Copies each piece's geometry into two shared pools and keeps an item with its ranges, so that
 * sorting moves the items while the geometry stays where it is. Clear starts afresh, Add fills,
 * and Emit sorts and writes out.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

namespace engine {

void RenderQueue::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
}

void RenderQueue::Add(int queue, int sortingOrder, float depth, const DrawState& state, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices) {
    if (vertices.empty() || indices.size() < 3) return;
    Item item;
    item.queue = queue;
    item.sortingOrder = sortingOrder;
    item.depth = depth;
    // Makes the sort order total: std::sort is not stable, so pieces equal in all other keys need
    // this to stay as added.
    item.sequence = std::uint32_t(items_.size());
    item.state = state;
    item.firstVertex = std::uint32_t(vertices_.size());
    item.vertexCount = std::uint32_t(vertices.size());
    item.firstIndex = std::uint32_t(indices_.size());
    // Whole triangles only: of 8 indices 6 are kept.
    item.indexCount = std::uint32_t(indices.size() - indices.size() % 3);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.begin() + item.indexCount);
    items_.push_back(item);
}

void RenderQueue::Emit(DrawList& list, const Rect& clip) {
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // The comparison is reversed here, so a depth of 9 is painted before a depth of 2.
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
    list.PushClip(clip);
    for (const Item& item : items_) {
        list.AddTriangles(item.state, std::span(vertices_).subspan(item.firstVertex, item.vertexCount),
                          std::span(indices_).subspan(item.firstIndex, item.indexCount));
    }
    list.PopClip();
}

} // namespace engine
