/*
 * Gathers triangles into one vertex array, one index array and commands that each cover a
 * contiguous stretch of the indices. Quads and lines become four corners and six indices and go
 * through AddTriangles, which takes its command from commandFor. The clip is read at that moment,
 * so later pushes and pops don't touch earlier triangles.
 */
#include "engine/render/DrawList.h"

#include <glm/geometric.hpp>

#include <cassert>

namespace engine {

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clips_.clear();
}

void DrawList::PushClip(const Rect& clip) {
    // Each entry is already cut by those below it, so the top alone is the current clip.
    clips_.push_back(clips_.empty() ? clip : Rect::Intersect(clips_.back(), clip));
}

void DrawList::PopClip() {
    assert(!clips_.empty() && "PopClip without PushClip");
    if (!clips_.empty()) clips_.pop_back();
}

std::optional<Rect> DrawList::CurrentClip() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back();
}

DrawList::Command& DrawList::commandFor(const DrawState& state) {
    const auto clip = CurrentClip();
    // Only the last command may grow; joining an earlier one would break the drawing order.
    if (commands_.empty() || !(commands_.back().state == state) || commands_.back().clip != clip) {
        Command command;
        command.state = state;
        command.clip = clip;
        command.firstIndex = std::uint32_t(indices_.size());
        commands_.push_back(command);
    }
    return commands_.back();
}

void DrawList::AddTriangles(const DrawState& state, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices) {
    if (indices.size() < 3 || vertices.empty()) return;
    for (auto index : indices)
        if (index >= vertices.size()) return;
    // Everything clipped away costs nothing further.
    if (const auto clip = CurrentClip(); clip && clip->Empty()) return;
    // Taken after the checks, so a dropped call leaves no empty command behind.
    auto& command = commandFor(state);
    // With 4 vertices stored, a second quad's indices 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
    const auto base = std::uint32_t(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    const std::size_t whole = indices.size() - indices.size() % 3;
    for (std::size_t i = 0; i < whole; ++i) indices_.push_back(base + indices[i]);
    command.indexCount += std::uint32_t(whole);
}

void DrawList::AddQuad(const DrawState& state, const Rect& d, const Rect& uv, Color color) {
    const Vertex quad[4] = {
        {{d.x, d.y}, color, {uv.x, uv.y}},
        {{d.Right(), d.y}, color, {uv.Right(), uv.y}},
        {{d.Right(), d.Bottom()}, color, {uv.Right(), uv.Bottom()}},
        {{d.x, d.Bottom()}, color, {uv.x, uv.Bottom()}},
    };
    static constexpr std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(state, quad, indices);
}

void DrawList::AddLine(const DrawState& state, glm::vec2 a, glm::vec2 b, float width, Color colorA, Color colorB) {
    const glm::vec2 along = b - a;
    const float length = glm::length(along);
    if (length <= 0.0f) return;
    // For (0, 0) to (10, 0) and width 4, side is (0, 2) and the quad spans y -2 to 2.
    const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width * 0.5f);
    const Vertex quad[4] = {
        {a - side, colorA, {0, 0}},
        {b - side, colorB, {1, 0}},
        {b + side, colorB, {1, 1}},
        {a + side, colorA, {0, 1}},
    };
    static constexpr std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(state, quad, indices);
}

} // namespace engine
