#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/PtInt32.h"

namespace game {

// A board cell type: integer x and y, constructible from them.
template <class Cell>
concept BoardCell = requires(const Cell& cell) {
    { cell.x } -> std::convertible_to<std::int32_t>;
    { cell.y } -> std::convertible_to<std::int32_t>;
} && std::constructible_from<Cell, std::int32_t, std::int32_t>;

// A board cell whose x and y are kept scrambled. The cell type belongs to the
// board, which sits above this layer; it names the instance it uses
// (`using PtMapVector = PtMapVectorOf<MapVector>`).
template <BoardCell Cell>
class PtMapVectorOf {
public:
    PtMapVectorOf() = default;
    PtMapVectorOf(const Cell& cell) : x(cell.x), y(cell.y) {}

    operator Cell() const { return Decrypt(); }
    Cell Decrypt() const { return Cell(x.Plain(), y.Plain()); }
    Cell Plain() const { return Decrypt(); }
    operator glm::vec2() const { return {static_cast<float>(x.Plain()), static_cast<float>(y.Plain())}; }
    operator glm::vec3() const { return {static_cast<float>(x.Plain()), static_cast<float>(y.Plain()), 0.0f}; }

    bool Equals(const PtMapVectorOf& other) const { return x.Plain() == other.x.Plain() && y.Plain() == other.y.Plain(); }
    bool Equals(const Cell& cell) const { return x.Plain() == cell.x && y.Plain() == cell.y; }
    // Vectors are first turned into a cell by the cell type's own conversion.
    bool Equals(const glm::vec2& vector) const
        requires std::constructible_from<Cell, glm::vec2>
    {
        return Equals(Cell(vector));
    }
    bool Equals(const glm::vec3& vector) const
        requires std::constructible_from<Cell, glm::vec3>
    {
        return Equals(Cell(vector));
    }

    friend bool operator==(const PtMapVectorOf& a, const PtMapVectorOf& b) { return a.Equals(b); }
    friend bool operator==(const PtMapVectorOf& a, const Cell& b) { return a.Equals(b); }

    PtInt32 x;
    PtInt32 y;
};

} // namespace game
