/*
 * Rasterises filled shapes into an Image by two routes. Rectangles, rounded rectangles and discs
 * are drawn into a small patch that Image::Blit lays over the target. Lines, ellipses and ring
 * sections become outlines for Polygon, which works out how much of each pixel is covered and
 * blends it in directly; Line also borrows Circle for its round ends. Nothing is kept between
 * calls, so later shapes simply lie over earlier ones.
 */
#include "artgen/Painter.h"

#include <algorithm>
#include <cmath>

namespace artgen {

using engine::Color;
using engine::Image;

void Painter::FillRect(Image& image, int x, int y, int w, int h, Color color) {
    Image patch(std::max(0, w), std::max(0, h), color);
    image.Blit(patch, x, y);
}

void Painter::RoundRect(Image& image, int x, int y, int w, int h, int radius, Color color, int thickness) {
    // The radius is cut to half the shorter side, or the corner circles would overlap: a 20 by 8
    // box asked for 10 gets 4.
    radius = std::clamp(radius, 0, std::min(w, h) / 2);
    Image patch(w, h);
    auto inside = [&](float px, float py, float inset) {
        const float r = std::max(0.0f, float(radius) - inset);
        const float left = inset + r, right = float(w) - inset - r, top = inset + r, bottom = float(h) - inset - r;
        const float cx = std::clamp(px, left, right), cy = std::clamp(py, top, bottom);
        if (px < inset || py < inset || px > float(w) - inset || py > float(h) - inset) return false;
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
    };
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const float fx = float(px) + 0.5f, fy = float(py) + 0.5f;
            bool on = inside(fx, fy, 0.0f);
            // An outline keeps the pixels inside the outer shape but outside the same shape inset
            // by `thickness`. The inset also shrinks the corner radius, so the band stays even
            // round the corners.
            if (on && thickness > 0) on = !inside(fx, fy, float(thickness));
            if (on) patch.SetPixel(px, py, color);
        }
    image.Blit(patch, x, y);
}

void Painter::Circle(Image& image, float cx, float cy, float radius, Color color) {
    const int x0 = int(std::floor(cx - radius)), y0 = int(std::floor(cy - radius));
    // Two spare pixels take in the fraction lost by flooring the corner and the half pixel of soft
    // edge.
    const int size = int(std::ceil(radius * 2)) + 2;
    Image patch(size, size);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            const float dx = float(x0 + px) + 0.5f - cx, dy = float(y0 + py) + 0.5f - cy;
            // One pixel of soft edge keeps round shapes from looking jagged.
            const float coverage = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            if (coverage > 0) patch.SetPixel(px, py, Color(color.r, color.g, color.b, color.a * coverage));
        }
    image.Blit(patch, x0, y0);
}

void Painter::Gradient(Image& image, int x, int y, int w, int h, Color top, Color bottom) {
    // Dividing by h - 1 makes the last row exactly `bottom`; a single row takes `top`, which also
    // avoids dividing by zero.
    for (int row = 0; row < h; ++row)
        FillRect(image, x, y + row, w, 1, Color::Lerp(top, bottom, h > 1 ? float(row) / float(h - 1) : 0.0f));
}

namespace {

// Blends `color` at `coverage` (0..1) over one pixel, as Image::Blit does.
void blend(Image& image, int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) return;
    const float sa = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    const Color d = image.GetPixel(x, y);
    // Colours are not premultiplied, so the mix is weighted by alpha and divided by the new alpha:
    // half covered white over an empty pixel stays white, with alpha 0.5.
    const float outA = sa + d.a * (1.0f - sa);
    auto mix = [&](float s, float dc) { return outA > 0 ? (s * sa + dc * d.a * (1.0f - sa)) / outA : 0.0f; };
    image.SetPixel(x, y, Color(mix(color.r, d.r), mix(color.g, d.g), mix(color.b, d.b), outA));
}

constexpr int SubRows = 4;

} // namespace

void Painter::Polygon(Image& image, const std::vector<Point>& points, Color color) {
    if (points.size() < 3) return;
    float top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int y0 = std::max(0, int(std::floor(top))), y1 = std::min(image.Height(), int(std::ceil(bottom)));
    const int width = image.Width();
    if (y0 >= y1 || width <= 0) return;
    std::vector<float> coverage(std::size_t(width), 0.0f);
    std::vector<float> crossings;
    for (int py = y0; py < y1; ++py) {
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        int left = width, right = -1;
        for (int sub = 0; sub < SubRows; ++sub) {
            const float sy = float(py) + (float(sub) + 0.5f) / SubRows;
            crossings.clear();
            for (std::size_t i = 0; i < points.size(); ++i) {
                const Point& a = points[i];
                const Point& b = points[(i + 1) % points.size()];
                // An edge counts only when its ends lie on different sides of the sample line.
                // That drops level edges, keeps the division below from meeting zero, and keeps
                // the number of crossings even when the line runs through a corner.
                if ((a.y <= sy) == (b.y <= sy)) continue;
                crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            // Even-odd: the spans between each pair of crossings are inside.
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                const float xa = std::max(0.0f, crossings[i]), xb = std::min(float(width), crossings[i + 1]);
                if (xb <= xa) continue;
                for (int px = int(std::floor(xa)); px < int(std::ceil(xb)) && px < width; ++px) {
                    const float overlap = std::min(xb, float(px + 1)) - std::max(xa, float(px));
                    if (overlap <= 0) continue;
                    // A span from 2.25 to 4.5 overlaps pixels 2, 3 and 4 by 0.75, 1 and 0.5. A
                    // quarter of each is added per sub-row, so four full ones reach 1.
                    coverage[std::size_t(px)] += overlap / SubRows;
                    left = std::min(left, px);
                    right = std::max(right, px);
                }
            }
        }
        for (int px = left; px <= right; ++px) blend(image, px, py, color, coverage[std::size_t(px)]);
    }
}

void Painter::Line(Image& image, Point from, Point to, float width, Color color) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float half = width / 2;
    // A stroke of no length has no direction to divide by, so just the end discs are drawn, as a
    // dot.
    if (length > 0) {
        const float nx = -dy / length * half, ny = dx / length * half;
        Polygon(image, {{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}},
                color);
    }
    Circle(image, from.x, from.y, half, color);
    Circle(image, to.x, to.y, half, color);
}

void Painter::Ellipse(Image& image, float cx, float cy, float rx, float ry, Color color) {
    std::vector<Point> points;
    constexpr int Steps = 64;
    for (int i = 0; i < Steps; ++i) {
        const float angle = float(i) * 6.2831853f / Steps;
        points.push_back({cx + std::cos(angle) * rx, cy + std::sin(angle) * ry});
    }
    Polygon(image, points, color);
}

void Painter::Arc(Image& image, float cx, float cy, float outer, float inner, float from, float to, Color color) {
    const float span = to - from;
    // A full turn gets 64 steps and a quarter turn 16; short arcs get at least 8.
    const int steps = std::max(8, int(std::abs(span) / 6.2831853f * 64));
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = from + span * float(i) / float(steps);
        points.push_back({cx + std::cos(angle) * outer, cy + std::sin(angle) * outer});
    }
    // The inner rim is walked backwards so the outline is one loop. Over a full turn the two
    // joining edges fall on each other, and the even-odd rule leaves no seam.
    for (int i = steps; i >= 0; --i) {
        const float angle = from + span * float(i) / float(steps);
        points.push_back({cx + std::cos(angle) * inner, cy + std::sin(angle) * inner});
    }
    Polygon(image, points, color);
}

} // namespace artgen
