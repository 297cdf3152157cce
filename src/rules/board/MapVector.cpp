/*
 * Supplies the named cells and steps, the rounding of points to cells, and the distances and
 * directions between cells. The arithmetic works on plain coordinates and does not check that a
 * cell lies on the board.
 */
#include "rules/board/MapVector.h"

#include <cmath>
#include <cstdlib>

#include "core/TextFormat.h"

namespace game {

// These have a constexpr constructor and constant arguments, so they are ready before any dynamic
// initialisation and statics of other files can read them.
const MapVector MapVector::error{-1, -1};
const MapVector MapVector::down{0, -1};
const MapVector MapVector::left{-1, 0};
const MapVector MapVector::right{1, 0};
const MapVector MapVector::up{0, 1};
const MapVector MapVector::zero{0, 0};
const MapVector MapVector::one{1, 1};

namespace {

// Rounds half to even like the conversion every client performs; the default
// floating-point environment rounds to nearest even.
std::int32_t RoundHalfEven(float value)
{
    // 0.5 becomes 0, 1.5 and 2.5 both become 2. The value must be finite and fit 32 bits, as the
    // cast checks nothing.
    return static_cast<std::int32_t>(std::nearbyint(value));
}

int Sign(int value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

} // namespace

MapVector MapVector::FromVector(glm::vec2 v)
{
    return {RoundHalfEven(v.x), RoundHalfEven(v.y)};
}

MapVector MapVector::FromVector(glm::vec3 v)
{
    return {RoundHalfEven(v.x), RoundHalfEven(v.y)};
}

int MapVector::magnitude() const
{
    return std::abs(x) + std::abs(y);
}

// Counts steps along the axes: from (1, 1) to (3, 4) it is 2 + 3 = 5.
int MapVector::MoveDistance(MapVector a, MapVector b)
{
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// The larger of the two offsets, so a diagonal step counts as one: from (1, 1) to (3, 4) it is 3.
int MapVector::LineDistance(MapVector a, MapVector b)
{
    const int dx = std::abs(a.x - b.x);
    const int dy = std::abs(a.y - b.y);
    return dx > dy ? dx : dy;
}

MapVector MapVector::LineDirection(MapVector from, MapVector to)
{
    // Gives a diagonal even when the offsets differ, (1, 1) from (1, 1) to (3, 4), and zero for
    // the same cell.
    return {Sign(to.x - from.x), Sign(to.y - from.y)};
}

std::string MapVector::ToString() const
{
    return TextFormat::Format("[{0}, {1}]", x, y).text;
}

} // namespace game
