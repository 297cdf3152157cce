#pragma once

#include "engine/ui/SpriteFrame.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

enum class SpriteType { Simple, Sliced, Tiled, Filled, Grid, Inner };

// Which way a filled sprite grows as its fill amount rises.
enum class FillDirection {
    Horizontal,  // from the left (inverted: from the right)
    Vertical,    // from the bottom (inverted: from the top)
    Radial90,    // a quarter turn about the bottom-left corner
    Radial180,   // a half turn about the middle of the bottom edge
    Radial360,   // a full turn about the centre, starting at the top
};

// The triangles of the sprite kinds, for a sprite frame drawn into a
// rectangle of widget space.
class SpriteGeometry {
public:
    static void Simple(UIGeometry& out, const UIRect& rect, const SpriteFrame& frame, Color color);
    // Only the part of the frame inside its borders, stretched over the whole
    // rectangle: a bordered picture (a hero's card art) shown without its
    // frame in a small slot. Without borders it draws as Simple.
    static void Inner(UIGeometry& out, const UIRect& rect, const SpriteFrame& frame, Color color);
    // Borders keep their pixel size; when the rectangle is smaller than two
    // borders, both shrink in proportion.
    static void Sliced(UIGeometry& out, const UIRect& rect, const SpriteFrame& frame, Color color,
                       bool fillCenter = true);
    // The sprite repeated at its own size from the bottom-left corner; the
    // last row and column are cut.
    static void Tiled(UIGeometry& out, const UIRect& rect, const SpriteFrame& frame, Color color);
    // The part of the rectangle that `amount` (0..1) of the fill covers.
    // Radial fills turn clockwise, inverted ones counter-clockwise.
    static void Filled(UIGeometry& out, const UIRect& rect, const SpriteFrame& frame, Color color,
                       FillDirection direction, float amount, bool invert);
    // A grid of `columns` x `rows` quads sharing their corners, so that a
    // deformation can move the vertices and bend the picture.
    static void Grid(UIGeometry& out, const UIRect& rect, const SpriteFrame& frame, Color color, int columns,
                     int rows);

    // The most tiles one tiled sprite draws.
    static constexpr int MaxTiles = 4096;
};

} // namespace engine
