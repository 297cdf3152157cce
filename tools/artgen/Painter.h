#pragma once

#include "engine/render/Color.h"
#include "engine/render/Image.h"

#include <filesystem>
#include <memory>
#include <string>

namespace artgen {

// Draws the simple shapes and labels that placeholder art is made of onto
// an image. Text uses one TrueType font; without the font, labels are left
// out (the shapes still tell the pieces apart) and Ok says so.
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
    // Text centred in the rectangle, at most `pixelHeight` high, shrunk to fit the width.
    void Label(engine::Image& image, int x, int y, int w, int h, const std::string& text, engine::Color color,
               int pixelHeight);

private:
    struct Font;
    Font* font_ = nullptr;
};

} // namespace artgen
