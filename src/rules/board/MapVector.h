#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

class BaseObject;

// A cell of the 6 x 8 board, or a step between cells. x is the column (0..5),
// y the row (0..7). A unit's position is the corner of its footprint with the
// smallest x and y.
struct MapVector {
    static constexpr int MAP_WIDTH = 6;
    static constexpr int MAP_HEIGHT = 8;

    static const MapVector error; // (-1, -1): no cell
    static const MapVector down;
    static const MapVector left;
    static const MapVector right;
    static const MapVector up;
    static const MapVector zero;
    static const MapVector one;

    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr MapVector() = default;
    constexpr MapVector(std::int32_t x, std::int32_t y) : x(x), y(y) {}

    // Touch points and world points become cells by rounding each axis to the
    // nearest integer, halves to even (z is ignored).
    static MapVector FromVector(glm::vec2 v);
    static MapVector FromVector(glm::vec3 v);
    glm::vec2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    glm::vec3 ToVector3() const { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }

    constexpr bool isValid() const { return x >= 0 && x < MAP_WIDTH && y >= 0 && y < MAP_HEIGHT; }
    int magnitude() const;

    static int MoveDistance(MapVector a, MapVector b);
    static int LineDistance(MapVector a, MapVector b);
    static MapVector LineDirection(MapVector from, MapVector to);
    // From a unit's footprint to a cell: 0 on an axis where the cell lies
    // within the footprint's span.
    static MapVector LineDirection(const BaseObject& fromObj, MapVector to);
    // From one unit to another: 0 on an axis where the footprints overlap.
    static MapVector LineDirection(const BaseObject& from, const BaseObject& to);

    // The cell's bit index: rows are 8 bits apart, so board cells use 0..61.
    constexpr int GetHashCode() const { return x | (y << 3); }

    bool Equals(MapVector other) const { return *this == other; }
    bool Equals(glm::vec2 other) const { return *this == FromVector(other); }
    bool Equals(glm::vec3 other) const { return *this == FromVector(other); }

    std::string ToString() const;

    friend constexpr bool operator==(MapVector a, MapVector b) = default;
    friend constexpr MapVector operator+(MapVector a, MapVector b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr MapVector operator-(MapVector a, MapVector b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr MapVector operator-(MapVector a) { return {-a.x, -a.y}; }
    friend constexpr MapVector operator*(MapVector a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr MapVector operator*(int d, MapVector a) { return {a.x * d, a.y * d}; }
    // Integer division truncating towards zero, as C++ does.
    friend constexpr MapVector operator/(MapVector a, int d) { return {a.x / d, a.y / d}; }
};

} // namespace game
