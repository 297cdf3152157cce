/*
 * Turns a range shape into a list of board cells. It first works out on which side of the caster's
 * footprint the start lies, picks the centre to measure from, and adds the centre cells if the
 * range begins at zero. Then the shape's own loop appends cells, mostly ring by ring outwards, and
 * a last pass drops those off the board. The loop order is part of the result, so reordering the
 * appends changes what callers get.
 */
#include "rules/board/BoardSearch.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "design/GameDefTypes.h"

namespace game {

namespace {

constexpr int Single = GRID_TYPE::SINGLE;
constexpr int Plus = GRID_TYPE::PLUS;
constexpr int Asterisk = GRID_TYPE::ASTERISK;
constexpr int Square = GRID_TYPE::SQUARE;
constexpr int TShape = GRID_TYPE::T;
constexpr int All = GRID_TYPE::ALL;
constexpr int Cross = GRID_TYPE::CROSS;
constexpr int Diamond = GRID_TYPE::DIAMOND;
constexpr int Circle = GRID_TYPE::CIRCLE;
constexpr int Line = GRID_TYPE::LINE;
constexpr int Horizontal = GRID_TYPE::HORIZONTAL;

// Tells on one axis whether start lies before (-1), within (0) or after (1) the footprint. With
// origin 4 and volume 2, start 3 gives -1, 4 and 5 give 0, and 6 gives 1.
int Facing(int start, int origin, int volume)
{
    if (start < origin) {
        return -1;
    }
    return start < origin + volume ? 0 : 1;
}

// A square of side s with its lowest corner at (bx, by). The helpers give the column or row r
// steps outside it: with bx 4 and s 2, left(1) is 3 and right(1) is 6.
struct Centre {
    int bx;
    int by;
    int s;
    int left(int r) const { return bx - r; }
    int right(int r) const { return bx + s - 1 + r; }
    int bottom(int r) const { return by - r; }
    int top(int r) const { return by + s - 1 + r; }
};

// Adds the straight arms at distance r, as wide as the centre. With r 0 and s 1 it would add the
// same cell four times, which is why callers start at 1.
void AddPlus(std::vector<MapVector>& cells, const Centre& c, int r)
{
    for (int i = 0; i < c.s; ++i) {
        cells.emplace_back(c.left(r), c.by + i);
        cells.emplace_back(c.right(r), c.by + i);
        cells.emplace_back(c.bx + i, c.bottom(r));
        cells.emplace_back(c.bx + i, c.top(r));
    }
}

void AddCorners(std::vector<MapVector>& cells, const Centre& c, int r)
{
    cells.emplace_back(c.left(r), c.bottom(r));
    cells.emplace_back(c.left(r), c.top(r));
    cells.emplace_back(c.right(r), c.bottom(r));
    cells.emplace_back(c.right(r), c.top(r));
}

// Logs and nothing more; the caller then leaves its switch case, so centre cells already added are
// still returned.
void InvalidDirection()
{
    Log::Error("invalid range direction.");
}

} // namespace

std::vector<MapVector> BoardSearch::FindAttackPosition(MapVector start, MapVector origin, int volume, int rangeType,
                                                       int maxRange, int minRange)
{
    const int dirX = Facing(start.x, origin.x, volume);
    const int dirY = Facing(start.y, origin.y, volume);
    const bool onFootprint = dirX == 0 && dirY == 0;
    // A start on the footprint measures from the whole footprint; a start outside it is a centre
    // of one cell.
    const Centre c = onFootprint ? Centre{origin.x, origin.y, volume} : Centre{start.x, start.y, 1};
    // True when the start lies straight beside the footprint, false for a diagonal start or one on
    // the footprint.
    const bool oneAxis = (dirX != 0) != (dirY != 0);

    std::vector<MapVector> cells;
    bool centreAdded = false;
    if (minRange < 1) {
        for (int y = c.by; y < c.by + c.s; ++y) {
            for (int x = c.bx; x < c.bx + c.s; ++x) {
                cells.emplace_back(x, y);
            }
        }
        centreAdded = true;
        // The centre is in the list now, so the rings must begin at 1 or they would add it again.
        minRange = 1;
    }
    // The direction-bound shapes of a wide caster measure from the line at
    // the start instead of from its centre cells.
    const bool widen = volume >= 2 && centreAdded;

    switch (rangeType) {
    case Plus:
        for (int r = minRange; r <= maxRange; ++r) {
            AddPlus(cells, c, r);
        }
        break;
    case Asterisk:
        for (int r = minRange; r <= maxRange; ++r) {
            AddPlus(cells, c, r);
            AddCorners(cells, c, r);
        }
        break;
    case Square:
        for (int r = minRange; r <= maxRange; ++r) {
            // Each side stops one cell short of its far corner, which the neighbouring side adds.
            // For a single cell and r 1, n is 2 and the ring has 8 distinct cells.
            const int n = c.s - 1 + 2 * r;
            for (int i = 0; i < n; ++i) {
                cells.emplace_back(c.left(r), c.bottom(r) + i);
                cells.emplace_back(c.right(r), c.top(r) - i);
                cells.emplace_back(c.left(r) + i, c.top(r));
                cells.emplace_back(c.right(r) - i, c.bottom(r));
            }
        }
        break;
    case TShape: {
        if (!oneAxis) {
            InvalidDirection();
            break;
        }
        int first = minRange;
        if (widen) {
            // Drops the lone start cell, since the pass with r 0 below adds a full line as wide as
            // the footprint that contains it.
            cells.clear();
            first = 0;
        }
        for (int r = first; r <= maxRange; ++r) {
            if (dirX != 0) {
                // The line grows by one cell at both ends per step: volume 1 gives 1, 3 and 5
                // cells for r 0, 1 and 2.
                for (int y = origin.y - r; y <= origin.y + volume - 1 + r; ++y) {
                    cells.emplace_back(c.bx + dirX * r, y);
                }
            } else {
                for (int x = origin.x - r; x <= origin.x + volume - 1 + r; ++x) {
                    cells.emplace_back(x, c.by + dirY * r);
                }
            }
        }
        break;
    }
    case All:
        for (int x = 0; x < MapVector::MAP_WIDTH; ++x) {
            for (int y = 0; y < MapVector::MAP_HEIGHT; ++y) {
                // Leaves out the centre, which is listed already if minRange was below 1. This
                // shape does not use maxRange.
                if (x < c.bx || x >= c.bx + c.s || y < c.by || y >= c.by + c.s) {
                    cells.emplace_back(x, y);
                }
            }
        }
        break;
    case Cross:
        for (int r = minRange; r <= maxRange; ++r) {
            AddCorners(cells, c, r);
        }
        break;
    case Diamond:
        for (int r = minRange; r <= maxRange; ++r) {
            AddPlus(cells, c, r);
            // Fills the slanted edges between the arms. For a single cell and r 3, t 1 and 2 add
            // offsets such as (-2, -1) and (-1, -2); r 1 adds none.
            for (int t = 1; t <= r - 1; ++t) {
                cells.emplace_back(c.left(r) + t, c.by - t);
                cells.emplace_back(c.right(r) - t, c.by - t);
                cells.emplace_back(c.left(r) + t, c.by + c.s - 1 + t);
                cells.emplace_back(c.right(r) - t, c.by + c.s - 1 + t);
            }
        }
        break;
    case Circle: {
        // The half steps round the rim. For a range of 1 to 2 the limits become 0 and 6, so offset
        // (2, 1) with square 5 is in and (2, 2) with square 8 is out.
        const float outerRadius = static_cast<float>(maxRange) + 0.5f;
        const float innerRadius = static_cast<float>(minRange) - 0.5f;
        const int outer = static_cast<int>(std::floor(outerRadius * outerRadius));
        const int inner = static_cast<int>(std::floor(innerRadius * innerRadius));
        for (int dy = -maxRange; dy <= maxRange; ++dy) {
            for (int dx = -maxRange; dx <= maxRange; ++dx) {
                const int squared = dx * dx + dy * dy;
                if (inner < squared && squared <= outer) {
                    cells.emplace_back(c.bx + dx, c.by + dy);
                }
            }
        }
        break;
    }
    case Line: {
        // Diagonal starts are accepted here, unlike in the T and horizontal shapes; just a start
        // on the footprint has no direction.
        if (dirX == 0 && dirY == 0) {
            InvalidDirection();
            break;
        }
        int first = minRange;
        if (widen) {
            cells.clear();
            first = 0;
        }
        // The far end is excluded for this shape only.
        for (int r = first; r < maxRange; ++r) {
            // A diagonal line is one cell wide whatever the caster's volume.
            if (dirX != 0 && dirY != 0) {
                cells.emplace_back(c.bx + dirX * r, c.by + dirY * r);
            } else if (dirX != 0) {
                for (int i = 0; i < volume; ++i) {
                    cells.emplace_back(c.bx + dirX * r, origin.y + i);
                }
            } else {
                for (int i = 0; i < volume; ++i) {
                    cells.emplace_back(origin.x + i, c.by + dirY * r);
                }
            }
        }
        break;
    }
    case Horizontal: {
        if (!oneAxis) {
            InvalidDirection();
            break;
        }
        // The base lies in the start's column or row but is aligned with the footprint's corner,
        // so the line runs across the facing, level with the caster.
        const MapVector base = dirX != 0 ? MapVector(start.x, origin.y) : MapVector(origin.x, start.y);
        const MapVector step = dirX != 0 ? MapVector(0, 1) : MapVector(1, 0);
        if (widen) {
            cells.clear();
            for (int n = 0; n < volume; ++n) {
                cells.push_back(base + step * n);
            }
        }
        // The range counts the line's width, half to each side. With volume 1, maxRange 3 gives k
        // 1, one cell either side; maxRange 5 gives two.
        for (int k = (minRange + 1) / 2; k <= (maxRange - 1) / 2; ++k) {
            cells.push_back(base - step * k);
            cells.push_back(base + step * (volume - 1 + k));
        }
        break;
    }
    default:
        // Only the centre cells (none, single and the cells skills pick themselves).
        break;
    }

    // std::remove_if keeps the remaining cells in their order, so the shape's order survives the
    // filter.
    cells.erase(std::remove_if(cells.begin(), cells.end(), [](MapVector cell) { return !cell.isValid(); }),
                cells.end());
    return cells;
}

std::vector<MapVector> BoardSearch::FindAttackPosition(MapVector start, int volume, int rangeType, int maxRange,
                                                       int minRange)
{
    // These requests get at most the start cell, even for a wide caster, whose whole footprint the
    // longer overload would list.
    if (rangeType == Single || rangeType == TShape || rangeType == Line || rangeType == Horizontal) {
        Log::Error("invalid range type.");
        if (minRange < 1 && start.isValid()) {
            return {start};
        }
        return {};
    }
    // Passing start as the origin too puts it on the footprint, so the whole footprint becomes the
    // centre.
    return FindAttackPosition(start, start, volume, rangeType, maxRange, minRange);
}

} // namespace game
