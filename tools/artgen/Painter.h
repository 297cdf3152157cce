#pragma once

#include "engine/render/Color.h"
#include "engine/render/Image.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace artgen {

// Draws the simple shapes that placeholder art is made of onto an image, and
// the small identity tags it carries. Text uses one TrueType font; without the
// font, tags are left out (the shapes still tell the pieces apart) and
// HasFont says so.
class Painter {
public:
    explicit Painter(const std::filesystem::path& fontFile);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    bool HasFont() const { return font_ != nullptr; }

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

    // The rectangle a text was printed into (empty when nothing was printed).
    struct Printed {
        int x = 0, y = 0, w = 0, h = 0;
        bool Empty() const { return w <= 0 || h <= 0; }
    };
    // Text centred in the rectangle, at most `pixelHeight` high, shrunk to fit the width.
    Printed Label(engine::Image& image, int x, int y, int w, int h, const std::string& text, engine::Color color,
                  int pixelHeight);

private:
    struct Font;
    Font* font_ = nullptr;
};

} // namespace artgen
