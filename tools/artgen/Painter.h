#pragma once

#include "engine/render/Color.h"
#include "engine/render/Image.h"

#include <vector>

namespace artgen {

// Draws the simple shapes that placeholder art is made of onto an image. It
// draws no text: art tells things apart by shape and colour alone.
class Painter {
public:
    static void FillRect(engine::Image& image, int x, int y, int w, int h, engine::Color color);
    // A rectangle with rounded corners of `radius`, optionally only its outline of `thickness`.
    static void RoundRect(engine::Image& image, int x, int y, int w, int h, int radius, engine::Color color, int thickness = 0);
    static void Circle(engine::Image& image, float cx, float cy, float radius, engine::Color color);
    // A vertical gradient from `top` to `bottom`.
    static void Gradient(engine::Image& image, int x, int y, int w, int h, engine::Color top, engine::Color bottom);
    // A filled polygon (pixel coordinates, either winding), its edges smoothed
    // by four sub-rows per pixel and exact coverage along each row.
    struct Point {
        float x = 0, y = 0;
    };
    static void Polygon(engine::Image& image, const std::vector<Point>& points, engine::Color color);
    // A straight stroke of `width` with round ends.
    static void Line(engine::Image& image, Point from, Point to, float width, engine::Color color);
    // An ellipse about its centre.
    static void Ellipse(engine::Image& image, float cx, float cy, float rx, float ry, engine::Color color);
    // A ring between two radii, over the angles `from` to `to` (radians, 0 to
    // the right, growing clockwise on the picture); a full turn draws a whole ring.
    static void Arc(engine::Image& image, float cx, float cy, float outer, float inner, float from, float to,
                    engine::Color color);
};

} // namespace artgen
