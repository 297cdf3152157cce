/*
 * Turns a Picture into a drawing. Pictures::Draw looks its kind up in a table of small functions,
 * lets the one it finds draw on a layer of the rectangle's size, and lays that layer over the
 * target. Nearly all kinds draw through a Canvas, which maps a unit square onto pixels and hands
 * each shape to Painter, so a drawing scales with its rectangle. Ids become looks by remainders,
 * so an id gives the same picture on every run. Skills go on to a second table, signs(), and
 * equipment to a switch numbered by weaponKinds(). The tables are built on first use and only read
 * afterwards.
 */
#include "artgen/Pictures.h"

#include "artgen/Painter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace artgen {
namespace {

using engine::Color;
using engine::Image;
using Point = Painter::Point;

constexpr float Pi = 3.14159265f;

// Eight light colours an emblem is drawn in and seven deep ones a backdrop
// is, each far enough from the others in some channel that no two of them
// are taken for one.
Color bright(int i) {
    static const Color colours[] = {Color::FromRgba(0xFFE070FF), Color::FromRgba(0xFF6060FF), Color::FromRgba(0x70F070FF),
                                    Color::FromRgba(0x70B0FFFF), Color::FromRgba(0xD080FFFF), Color::FromRgba(0x60F0F0FF),
                                    Color::FromRgba(0xFFA040FF), Color::FromRgba(0xFF80C0FF)};
    // The second remainder lifts negative numbers into range, so -1 gives entry 7 and 8 gives
    // entry 0. Callers lean on this wrap and pass sums such as n % 5 + 5.
    return colours[((i % 8) + 8) % 8];
}
Color deep(int i) {
    static const Color colours[] = {Color::FromRgba(0x1E328CFF), Color::FromRgba(0x821E28FF), Color::FromRgba(0x1E6E2DFF),
                                    Color::FromRgba(0x69237DFF), Color::FromRgba(0x146978FF), Color::FromRgba(0x966414FF),
                                    Color::FromRgba(0x5A5A5FFF)};
    return colours[((i % 7) + 7) % 7];
}

// Scales the channels towards black and leaves alpha alone. Here `f` is the share that remains, so
// 0.6 keeps 60 percent and a smaller number is darker, the opposite sense to lighter().
Color darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
// Moves each channel the fraction `f` of its way to white, so 0.2 at f 0.45 becomes 0.2 + 0.8 x
// 0.45 = 0.56. With f at most 1 no channel in range passes 1.
Color lighter(Color c, float f) { return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a}; }
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// A square of side s at (x, y) that pictures draw on in units of 0 to 1.
struct Canvas {
    // A reference, so the image must outlive the canvas. inner(), flame() and the chest badge in
    // portrait() make further canvases over the same image.
    Image& image;
    float x, y, s;

    // v grows downwards like the pixel rows, so a smaller v is higher on the picture. Nothing
    // holds u and v to 0..1; values beyond it land outside the square.
    Point P(float u, float v) const { return {x + u * s, y + v * s}; }
    void poly(const std::vector<std::pair<float, float>>& uv, Color c) const {
        std::vector<Point> points;
        points.reserve(uv.size());
        for (const auto& [u, v] : uv) points.push_back(P(u, v));
        Painter::Polygon(image, points, c);
    }
    void circle(float u, float v, float r, Color c) const { Painter::Circle(image, x + u * s, y + v * s, r * s, c); }
    void ellipse(float u, float v, float ru, float rv, Color c) const {
        Painter::Ellipse(image, x + u * s, y + v * s, ru * s, rv * s, c);
    }
    void line(float u0, float v0, float u1, float v1, float w, Color c) const {
        Painter::Line(image, P(u0, v0), P(u1, v1), w * s, c);
    }
    // Because v points down, Pi to 2 * Pi is the upper half of a ring, as the hair and the
    // padlock's shackle use it, and 0 to Pi is the lower half, as the smiles use it.
    void arc(float u, float v, float outer, float inner, float from, float to, Color c) const {
        Painter::Arc(image, x + u * s, y + v * s, outer * s, inner * s, from, to, c);
    }
    void rect(float u, float v, float w, float h, float radius, Color c) const {
        // RoundRect works on whole pixels, so position, size and radius are each rounded here,
        // while the other shapes keep their fractions. On a small canvas a rectangle can therefore
        // sit a fraction of a pixel off the curves beside it.
        Painter::RoundRect(image, int(std::lround(x + u * s)), int(std::lround(y + v * s)), int(std::lround(w * s)),
                           int(std::lround(h * s)), int(std::lround(radius * s)), c);
    }
};

// A regular star of `points` tips about (u, v).
std::vector<std::pair<float, float>> starPoints(float u, float v, float outer, float inner, int points) {
    std::vector<std::pair<float, float>> out;
    for (int i = 0; i < points * 2; ++i) {
        // Starting at -Pi / 2 puts the first tip straight up. Outer and inner points alternate, so
        // 5 tips give 10 points 36 degrees apart, and the ratio of `inner` to `outer` sets how
        // sharp the star looks.
        const float angle = -Pi / 2 + float(i) * Pi / float(points);
        const float r = i % 2 == 0 ? outer : inner;
        out.emplace_back(u + std::cos(angle) * r, v + std::sin(angle) * r);
    }
    return out;
}

// The eleven emblems that skills, buffs and other marks are told apart by,
// drawn about the middle at a size `k` (1 fills the middle three fifths).
void emblem(const Canvas& c, int shape, Color color, float k = 1.0f) {
    // Scales about the middle and not about the corner, so the emblem stays centred: at k 0.75 a
    // point at 0.16 moves to 0.5 - 0.34 x 0.75 = 0.245. Radii and stroke widths are lengths, so
    // they are multiplied by k directly.
    auto sc = [k](float t) { return 0.5f + (t - 0.5f) * k; };
    auto pts = [&](std::vector<std::pair<float, float>> uv) {
        for (auto& [u, v] : uv) u = sc(u), v = sc(v);
        return uv;
    };
    const Color light = lighter(color, 0.45f);
    // Shapes wrap at 11, the number Design takes its remainder by. Badges, signs and some picture
    // kinds ask for shapes 1, 2, 3, 7 and 8 by number, so reordering the cases would change those
    // pictures too.
    switch (((shape % 11) + 11) % 11) {
    case 0: c.poly(starPoints(0.5f, sc(0.52f), 0.3f * k, 0.13f * k, 5), color); break;
    case 1:
        c.poly(pts({{0.58f, 0.16f}, {0.28f, 0.56f}, {0.47f, 0.56f}, {0.38f, 0.86f}, {0.74f, 0.42f}, {0.54f, 0.42f},
                    {0.66f, 0.16f}}),
               color);
        break;
    case 2: {  // a flame: a drop turned up with a lighter heart
        std::vector<std::pair<float, float>> outer, inner;
        for (int i = 0; i <= 24; ++i) {
            const float t = Pi * float(i) / 24.0f;
            // The round bottom of the flame: cos(t + Pi) runs the arc from its left end through
            // the lowest point to the right. It is reversed afterwards so that the left end comes
            // last and the tips can be added from left to right.
            outer.emplace_back(sc(0.5f + 0.24f * std::cos(t + Pi)), sc(0.6f + 0.22f * std::sin(t)));
            inner.emplace_back(sc(0.5f + 0.12f * std::cos(t + Pi)), sc(0.66f + 0.12f * std::sin(t)));
        }
        std::reverse(outer.begin(), outer.end());
        outer.emplace_back(sc(0.26f), sc(0.6f));
        outer.emplace_back(sc(0.44f), sc(0.14f));
        outer.emplace_back(sc(0.5f), sc(0.36f));
        outer.emplace_back(sc(0.6f), sc(0.2f));
        outer.emplace_back(sc(0.74f), sc(0.6f));
        c.poly(outer, color);
        std::reverse(inner.begin(), inner.end());
        inner.emplace_back(sc(0.38f), sc(0.66f));
        inner.emplace_back(sc(0.5f), sc(0.4f));
        inner.emplace_back(sc(0.62f), sc(0.66f));
        c.poly(inner, light);
        break;
    }
    case 3: {  // a drop
        std::vector<std::pair<float, float>> drop{{sc(0.5f), sc(0.14f)}};
        for (int i = 0; i <= 24; ++i) {
            // The arc runs 240 degrees, from 30 degrees above the right side round the bottom to
            // 30 degrees above the left side. The open top is closed by the two straight edges to
            // the tip at v 0.14.
            const float t = -Pi / 6 + (Pi + Pi / 3) * float(i) / 24.0f;
            drop.emplace_back(sc(0.5f + 0.22f * std::cos(t)), sc(0.6f + 0.22f * std::sin(t)));
        }
        c.poly(drop, color);
        c.circle(sc(0.43f), sc(0.6f), 0.05f * k, light);
        break;
    }
    case 4: {  // a leaf with its vein
        std::vector<std::pair<float, float>> leaf;
        for (int i = 0; i < 32; ++i) {
            const float t = 2 * Pi * float(i) / 32.0f;
            // An ellipse with half axes 0.14 and 0.32, turned by 45 degrees (0.7071 is both the
            // sine and the cosine of that). Its long axis runs from lower left to upper right,
            // which is where the vein is drawn.
            const float a = 0.14f * std::cos(t), b = 0.32f * std::sin(t);
            leaf.emplace_back(sc(0.5f + (a - b) * 0.7071f), sc(0.5f + (a + b) * 0.7071f));
        }
        c.poly(leaf, color);
        c.line(sc(0.3f), sc(0.7f), sc(0.66f), sc(0.34f), 0.03f * k, darker(color, 0.6f));
        break;
    }
    case 5: {  // a crescent
        std::vector<std::pair<float, float>> moon;
        for (int i = 0; i <= 32; ++i) {
            // Both arcs pass through the left side. The second has a smaller radius and a centre
            // moved right and up, which leaves the moon thick on the left with its horns to the
            // right, and it is walked backwards so that the outline is one loop.
            const float t = Pi * 0.28f + Pi * 1.44f * float(i) / 32.0f;
            moon.emplace_back(sc(0.5f + 0.3f * std::cos(t)), sc(0.5f + 0.3f * std::sin(t)));
        }
        for (int i = 32; i >= 0; --i) {
            const float t = Pi * 0.36f + Pi * 1.28f * float(i) / 32.0f;
            moon.emplace_back(sc(0.62f + 0.24f * std::cos(t)), sc(0.46f + 0.24f * std::sin(t)));
        }
        c.poly(moon, color);
        break;
    }
    case 6:  // a sun
        for (int i = 0; i < 8; ++i) {
            const float t = Pi / 4 * float(i);
            // Eight rays 45 degrees apart. They start 0.2 from the middle, so a gap stays between
            // them and the disc of radius 0.15 drawn next.
            c.line(sc(0.5f + 0.2f * std::cos(t)), sc(0.5f + 0.2f * std::sin(t)), sc(0.5f + 0.32f * std::cos(t)),
                   sc(0.5f + 0.32f * std::sin(t)), 0.05f * k, color);
        }
        c.circle(0.5f, 0.5f, 0.15f * k, color);
        c.circle(0.5f, 0.5f, 0.08f * k, light);
        break;
    case 7:  // a heart
        c.circle(sc(0.38f), sc(0.42f), 0.14f * k, color);
        c.circle(sc(0.62f), sc(0.42f), 0.14f * k, color);
        // The triangle begins at v 0.47, within the lower half of both discs (they reach down to
        // 0.56), so the three shapes join without a gap.
        c.poly(pts({{0.25f, 0.47f}, {0.75f, 0.47f}, {0.5f, 0.8f}}), color);
        break;
    case 8:  // a shield with a boss
        c.poly(pts({{0.24f, 0.22f}, {0.5f, 0.15f}, {0.76f, 0.22f}, {0.74f, 0.52f}, {0.64f, 0.7f}, {0.5f, 0.84f},
                    {0.36f, 0.7f}, {0.26f, 0.52f}}),
               color);
        c.circle(sc(0.5f), sc(0.45f), 0.08f * k, light);
        break;
    case 9:  // an arrow up
        c.poly(pts({{0.5f, 0.16f}, {0.8f, 0.48f}, {0.63f, 0.48f}, {0.63f, 0.84f}, {0.37f, 0.84f}, {0.37f, 0.48f},
                    {0.2f, 0.48f}}),
               color);
        break;
    default:  // a crystal with a lit facet
        c.poly(pts({{0.5f, 0.14f}, {0.74f, 0.4f}, {0.5f, 0.86f}, {0.26f, 0.4f}}), color);
        c.poly(pts({{0.5f, 0.14f}, {0.74f, 0.4f}, {0.5f, 0.4f}}), light);
        break;
    }
}

// A disc, a tile or a diamond behind an emblem, with a ring inside its rim.
void backdrop(const Canvas& c, int outline, Color color) {
    const Color rim = darker(color, 0.6f);
    switch (((outline % 3) + 3) % 3) {
    case 0:
        // The rim is the whole shape in a darker colour, and the face is laid on it a little
        // smaller: 0.47 against 0.43 leaves a rim of 0.04. The order matters, since the larger
        // shape would cover the face.
        c.circle(0.5f, 0.5f, 0.47f, rim);
        c.circle(0.5f, 0.5f, 0.43f, color);
        c.arc(0.5f, 0.5f, 0.4f, 0.37f, 0, 2 * Pi, lighter(color, 0.3f));
        break;
    case 1:
        c.rect(0.04f, 0.04f, 0.92f, 0.92f, 0.16f, rim);
        c.rect(0.08f, 0.08f, 0.84f, 0.84f, 0.13f, color);
        break;
    default:
        c.poly({{0.5f, 0.02f}, {0.98f, 0.5f}, {0.5f, 0.98f}, {0.02f, 0.5f}}, rim);
        c.poly({{0.5f, 0.08f}, {0.92f, 0.5f}, {0.5f, 0.92f}, {0.08f, 0.5f}}, color);
        break;
    }
}

// The parts a thing of many is told apart by, each the id's remainder by a
// number prime to the others': neighbouring ids differ in every part, and
// two ids share all of them only when they differ by a multiple of
// 11 x 8 x 7 x 3 = 1848.
struct Design {
    int shape, bright, deep, outline;
    explicit Design(int id) {
        // The sign is dropped, so ids 5 and -5 look alike. Id 2702 gives shape 7, bright 6, deep 0
        // and outline 2: an orange heart on a blue diamond.
        const int n = id < 0 ? -id : id;
        shape = n % 11;
        bright = n % 8;
        deep = n % 7;
        outline = n % 3;
    }
};

// A skill: one of eleven emblems in one of eight colours on a backdrop of
// one of seven colours and three outlines.
void skill(const Canvas& c, int id) {
    // This is the plain look of an id. The skill() that also takes a sign falls back to it when
    // that sign is not in the table.
    const Design d(id);
    backdrop(c, d.outline, deep(d.deep));
    emblem(c, d.shape, bright(d.bright));
}

void sword(const Canvas& c, Color metal, Color grip, bool mirrored = false) {
    // Mirroring swaps u for 1 - u at each point, so swords() gets its crossed pair from one set of
    // coordinates.
    auto u = [mirrored](float t) { return mirrored ? 1 - t : t; };
    c.poly({{u(0.36f), 0.6f}, {u(0.72f), 0.18f}, {u(0.8f), 0.2f}, {u(0.78f), 0.28f}, {u(0.4f), 0.64f}}, metal);
    c.line(u(0.28f), 0.54f, u(0.46f), 0.72f, 0.06f, grip);
    c.line(u(0.36f), 0.64f, u(0.22f), 0.78f, 0.06f, darker(grip, 0.8f));
    c.circle(u(0.2f), 0.8f, 0.045f, grip);
}

// The kinds of equipment a weapon picture shows; a sprite names its own
// (`variant`), else the id picks one of the first eight.
const std::vector<std::string>& weaponKinds() {
    // The place in this list is the number equipment() switches on, so moving an entry changes
    // what its name draws. A new kind goes at the end and needs its own case there, because a
    // number without one is drawn as the book. The first eight are also what ids choose from.
    static const std::vector<std::string> kinds{"sword", "axe", "bow", "staff", "spear", "hammer", "dagger", "shield",
                                                "armour", "cloak", "boots", "potion", "book"};
    return kinds;
}

void equipment(const Canvas& c, int kind, Color metal, Color grip, Color jewel);

// A piece of equipment on a tile: its kind, the tile, a band in its corner
// and its metal are the id's remainders by 8 (or the named kind), 7, 11 and 5.
void weapon(const Canvas& c, int id, const std::string& variant) {
    const int n = id < 0 ? -id : id;
    const Color tile = deep(n % 7);
    c.rect(0.04f, 0.04f, 0.92f, 0.92f, 0.14f, darker(tile, 0.7f));
    c.rect(0.08f, 0.08f, 0.84f, 0.84f, 0.12f, tile);
    // A remainder by 11 goes into eight colours, so 8, 9 and 10 wrap round to the first three and
    // the band alone does not tell all eleven apart.
    c.poly({{0.46f, 0.92f}, {0.92f, 0.46f}, {0.92f, 0.8f}, {0.8f, 0.92f}}, bright(n % 11));
    // Metal, grip and jewel start from the bright entries k, k + 3 and k + 5, with k = n % 5.
    // Modulo 8 these are three different entries for any k, so no two parts share a source colour.
    // Metal and grip are then mixed with a steel and a wood tone.
    const Color metal = Color::Lerp(Color(0.86f, 0.88f, 0.92f), bright(n % 5), 0.6f);
    const Color grip = Color::Lerp(Color(0.55f, 0.36f, 0.2f), bright(n % 5 + 3), 0.25f);
    const Color jewel = bright(n % 5 + 5);
    const auto& kinds = weaponKinds();
    const auto named = std::find(kinds.begin(), kinds.end(), variant);
    // A variant that is not in the list falls back to the id without complaint: id 2702 gives 2702
    // % 8 = 6, the dagger. KnownVariant is the way to find out beforehand.
    equipment(c, named != kinds.end() ? int(named - kinds.begin()) : n % 8, metal, grip, jewel);
}

// One piece of equipment of the kinds above (its place in weaponKinds), in its metal, grip and jewel colours.
void equipment(const Canvas& c, int kind, Color metal, Color grip, Color jewel) {
    switch (kind) {
    case 0: sword(c, metal, grip); break;
    case 1:
        c.line(0.3f, 0.84f, 0.6f, 0.18f, 0.06f, grip);
        c.poly({{0.54f, 0.2f}, {0.8f, 0.24f}, {0.82f, 0.52f}, {0.6f, 0.42f}}, metal);
        break;
    case 2:
        // The bow is a ring section reaching 1.15 radians to either side of due right. The middle
        // of its band ends near u 0.34 + 0.33 x cos(1.15) = 0.475, which is why the string stands
        // at 0.48.
        c.arc(0.34f, 0.5f, 0.36f, 0.3f, -1.15f, 1.15f, grip);
        c.line(0.48f, 0.18f, 0.48f, 0.82f, 0.015f, lighter(metal, 0.5f));
        c.line(0.26f, 0.5f, 0.82f, 0.5f, 0.03f, metal);
        c.poly({{0.84f, 0.5f}, {0.74f, 0.44f}, {0.74f, 0.56f}}, metal);
        break;
    case 3:
        c.line(0.3f, 0.84f, 0.58f, 0.32f, 0.06f, grip);
        c.circle(0.62f, 0.25f, 0.12f, jewel);
        c.circle(0.58f, 0.21f, 0.04f, lighter(jewel, 0.7f));
        break;
    case 4:
        c.line(0.2f, 0.84f, 0.66f, 0.34f, 0.045f, grip);
        c.poly({{0.8f, 0.18f}, {0.7f, 0.42f}, {0.58f, 0.3f}}, metal);
        break;
    case 5:
        c.line(0.3f, 0.84f, 0.56f, 0.34f, 0.06f, grip);
        c.poly({{0.42f, 0.26f}, {0.66f, 0.14f}, {0.8f, 0.42f}, {0.56f, 0.54f}}, metal);
        break;
    case 6:
        c.poly({{0.46f, 0.52f}, {0.7f, 0.24f}, {0.72f, 0.3f}, {0.5f, 0.56f}}, metal);
        c.line(0.38f, 0.48f, 0.54f, 0.62f, 0.05f, jewel);
        c.line(0.46f, 0.56f, 0.32f, 0.72f, 0.06f, grip);
        break;
    case 7:
        c.poly({{0.24f, 0.22f}, {0.5f, 0.15f}, {0.76f, 0.22f}, {0.74f, 0.52f}, {0.64f, 0.7f}, {0.5f, 0.84f},
                {0.36f, 0.7f}, {0.26f, 0.52f}},
               metal);
        // The right half is laid over in darker metal with its edge on the middle line, so the
        // shield looks folded. The outline above repeats the points of emblem 8, so change both to
        // keep them alike.
        c.poly({{0.5f, 0.2f}, {0.7f, 0.25f}, {0.68f, 0.5f}, {0.5f, 0.76f}}, darker(metal, 0.8f));
        c.circle(0.5f, 0.45f, 0.08f, jewel);
        break;
    case 8:  // a breastplate or vest
        c.poly({{0.3f, 0.2f}, {0.42f, 0.2f}, {0.5f, 0.3f}, {0.58f, 0.2f}, {0.7f, 0.2f}, {0.8f, 0.34f}, {0.72f, 0.42f},
                {0.7f, 0.8f}, {0.3f, 0.8f}, {0.28f, 0.42f}, {0.2f, 0.34f}},
               metal);
        c.line(0.5f, 0.34f, 0.5f, 0.78f, 0.025f, darker(metal, 0.7f));
        c.line(0.34f, 0.58f, 0.66f, 0.58f, 0.03f, grip);
        break;
    case 9:  // a cloak with its hood
        c.poly({{0.4f, 0.24f}, {0.6f, 0.24f}, {0.78f, 0.84f}, {0.22f, 0.84f}}, jewel);
        c.arc(0.5f, 0.3f, 0.13f, 0.07f, Pi, 2 * Pi, darker(jewel, 0.75f));
        c.line(0.5f, 0.34f, 0.5f, 0.82f, 0.02f, darker(jewel, 0.6f));
        c.circle(0.5f, 0.36f, 0.035f, metal);
        break;
    case 10:  // a boot
        c.poly({{0.36f, 0.18f}, {0.58f, 0.18f}, {0.58f, 0.6f}, {0.8f, 0.66f}, {0.8f, 0.8f}, {0.32f, 0.8f}}, grip);
        // The sole is drawn after the boot and reaches 0.02 past it at both ends.
        c.rect(0.3f, 0.76f, 0.52f, 0.07f, 0.02f, darker(grip, 0.55f));
        c.line(0.36f, 0.3f, 0.58f, 0.3f, 0.035f, metal);
        break;
    case 11:  // a flask
        // The glass comes first, partly see-through so that the tile shows. The liquid is a
        // smaller disc set slightly lower, which leaves 0.06 of glass above it and 0.02 below. The
        // cork is drawn after the neck and covers its top.
        c.circle(0.5f, 0.62f, 0.22f, Color(0.85f, 0.92f, 1.0f, 0.6f));
        c.circle(0.5f, 0.64f, 0.18f, jewel);
        c.rect(0.44f, 0.22f, 0.12f, 0.22f, 0.02f, Color(0.85f, 0.92f, 1.0f, 0.7f));
        c.rect(0.42f, 0.16f, 0.16f, 0.08f, 0.02f, grip);
        c.circle(0.44f, 0.58f, 0.04f, lighter(jewel, 0.7f));
        break;
    default:  // a book
        // Three layers from back to front: the back cover ends at u 0.76, the pages at 0.74 and
        // the front cover at 0.70, so a strip of pages shows along the right edge.
        c.rect(0.24f, 0.18f, 0.52f, 0.64f, 0.04f, darker(jewel, 0.7f));
        c.rect(0.3f, 0.2f, 0.44f, 0.6f, 0.03f, Color(0.95f, 0.92f, 0.82f));
        c.rect(0.26f, 0.18f, 0.44f, 0.64f, 0.04f, jewel);
        c.poly(starPoints(0.48f, 0.48f, 0.12f, 0.05f, 4), lighter(jewel, 0.7f));
        break;
    }
}

void rune(const Canvas& c, int id) {
    std::vector<std::pair<float, float>> stone;
    for (int i = 0; i < 6; ++i) {
        // The extra Pi / 6 turns the hexagon so that it has a corner at the top and one at the
        // bottom.
        const float t = Pi / 3 * float(i) + Pi / 6;
        stone.emplace_back(0.5f + 0.4f * std::cos(t), 0.5f + 0.42f * std::sin(t));
    }
    const Design d(id);
    const Color base = bright(d.bright);
    c.poly(stone, darker(base, 0.6f));
    // The stone has just been filled in the dark colour. Its own points are now pulled in to 88
    // percent about the middle and filled again, which leaves the dark rim.
    for (auto& [u, v] : stone) u = 0.5f + (u - 0.5f) * 0.88f, v = 0.5f + (v - 0.5f) * 0.88f;
    c.poly(stone, base);
    // The colours are used the other way round from a skill: the stone takes the bright one and
    // the mark the deep one. The design's outline is not used, so two positive ids look alike as
    // runes when they differ by 11 x 8 x 7 = 616.
    emblem(c, d.shape, deep(d.deep), 0.75f);
}

// A figure from the chest up: head, hair or headwear by id, shoulders in a
// tunic of the id's colour.
void portrait(const Canvas& c, int id, bool monster) {
    // The backdrop, tunic, headwear, skin and the badge on the chest are the
    // id's remainders by 7, 8, 5, 3 and 11.
    const int n = id < 0 ? -id : id;
    // The parts go from back to front: tile, long hair, shoulders, badge, neck, head, eyes, then
    // headwear and mouth. A new part has to be added at its own depth or it will be covered.
    c.rect(0.02f, 0.02f, 0.96f, 0.96f, 0.14f, darker(deep(n % 7), 0.7f));
    c.rect(0.06f, 0.06f, 0.88f, 0.88f, 0.12f, deep(n % 7));
    c.poly({{0.06f, 0.5f}, {0.5f, 0.06f}, {0.72f, 0.06f}, {0.06f, 0.72f}}, withAlpha(darker(bright(n % 11), 0.75f), 0.85f));
    const Color tunic = bright(n % 8);
    static const Color skins[] = {Color(0.96f, 0.82f, 0.68f), Color(0.78f, 0.58f, 0.42f), Color(0.5f, 0.34f, 0.24f)};
    const int style = n % 5;
    // This is three places further on in the list than the tunic's colour, so a monster's skin
    // never matches its clothes. People take one of three skin tones instead.
    const Color skin = monster ? bright(n % 8 + 3) : skins[n % 3];
    const Color hair = monster ? darker(skin, 0.5f) : darker(bright(n % 11), 0.55f);
    // Long hair hangs behind the head and shoulders.
    if (!monster && style == 1) c.ellipse(0.5f, 0.52f, 0.22f, 0.26f, hair);
    // The ellipse is centred close to the bottom edge, so about half of it hangs below the square.
    // The layer in Pictures::Draw cuts it off at the picture's rectangle.
    c.ellipse(0.5f, 0.98f, 0.38f, 0.3f, tunic);
    {
        // A small canvas for the badge, from 0.36 to 0.64 across and from 0.7 to 0.98 down. The
        // emblem is enlarged by 1.5 because at 1 it would fill just the middle three fifths of
        // that square.
        const Canvas chest{c.image, c.x + c.s * 0.36f, c.y + c.s * 0.7f, c.s * 0.28f};
        emblem(chest, n % 11, darker(tunic, 0.45f), 1.5f);
    }
    c.rect(0.44f, 0.56f, 0.12f, 0.14f, 0.02f, darker(skin, 0.85f));
    c.circle(0.5f, 0.44f, 0.18f, skin);
    c.circle(0.44f, 0.45f, 0.025f, Color(0.1f, 0.1f, 0.12f));
    c.circle(0.56f, 0.45f, 0.025f, Color(0.1f, 0.1f, 0.12f));
    if (monster) {
        const Color horn = lighter(hair, 0.6f);
        // The style is n % 5, so the default is style 4, a band arched over the head. Style 1 uses
        // the skin colour, because its side points belong to the head itself.
        switch (style) {
        case 0:
            c.poly({{0.34f, 0.34f}, {0.28f, 0.12f}, {0.42f, 0.28f}}, horn);
            c.poly({{0.66f, 0.34f}, {0.72f, 0.12f}, {0.58f, 0.28f}}, horn);
            break;
        case 1:
            c.poly({{0.34f, 0.4f}, {0.14f, 0.3f}, {0.34f, 0.5f}}, skin);
            c.poly({{0.66f, 0.4f}, {0.86f, 0.3f}, {0.66f, 0.5f}}, skin);
            break;
        case 2: c.poly({{0.4f, 0.3f}, {0.5f, 0.08f}, {0.6f, 0.3f}}, horn); break;
        case 3:
            c.line(0.42f, 0.3f, 0.34f, 0.12f, 0.025f, hair);
            c.line(0.58f, 0.3f, 0.66f, 0.12f, 0.025f, hair);
            c.circle(0.34f, 0.12f, 0.035f, horn);
            c.circle(0.66f, 0.12f, 0.035f, horn);
            break;
        default: c.arc(0.5f, 0.44f, 0.2f, 0.15f, Pi * 1.15f, Pi * 1.85f, horn); break;
        }
        // Monsters end here with a straight mouth; the headwear and the smile below are for
        // people.
        c.line(0.42f, 0.54f, 0.58f, 0.54f, 0.03f, darker(skin, 0.4f));
        return;
    }
    switch (style) {
    case 0:
    // Style 1 shares this cap of hair with style 0 and differs by the long hair already drawn
    // behind the head.
    case 1: c.arc(0.5f, 0.44f, 0.2f, 0.12f, Pi, 2 * Pi, hair); break;
    // The hood covers 1.3 Pi, so it comes down past the middle of the head on both sides, and it
    // takes the tunic's colour to look like one garment.
    case 2: c.arc(0.5f, 0.46f, 0.26f, 0.17f, Pi * 0.85f, Pi * 2.15f, tunic); break;
    case 3:
        c.arc(0.5f, 0.44f, 0.21f, 0.1f, Pi, 2 * Pi, Color(0.7f, 0.72f, 0.78f));
        c.line(0.5f, 0.3f, 0.5f, 0.46f, 0.035f, Color(0.6f, 0.62f, 0.68f));
        break;
    case 4:
        c.arc(0.5f, 0.44f, 0.2f, 0.13f, Pi, 2 * Pi, hair);
        c.poly({{0.36f, 0.28f}, {0.36f, 0.16f}, {0.43f, 0.22f}, {0.5f, 0.13f}, {0.57f, 0.22f}, {0.64f, 0.16f}, {0.64f, 0.28f}},
               Color(0.95f, 0.78f, 0.25f));
        break;
    default:
        c.arc(0.5f, 0.44f, 0.2f, 0.12f, Pi, 2 * Pi, hair);
        c.line(0.34f, 0.34f, 0.66f, 0.34f, 0.04f, Pictures::HueOf(id + 2, 0.7f, 0.9f));
        break;
    }
    // From 0.3 to Pi - 0.3 is the lower part of a ring, so the ends point up and the mouth smiles.
    c.arc(0.5f, 0.5f, 0.08f, 0.06f, 0.3f, Pi - 0.3f, darker(skin, 0.6f));
}

void padlock(const Canvas& c, Color color) {
    c.arc(0.5f, 0.46f, 0.19f, 0.12f, Pi, 2 * Pi, Color(0.72f, 0.74f, 0.8f));
    c.line(0.34f, 0.46f, 0.34f, 0.5f, 0.07f, Color(0.72f, 0.74f, 0.8f));
    c.line(0.66f, 0.46f, 0.66f, 0.5f, 0.07f, Color(0.72f, 0.74f, 0.8f));
    // The body is drawn over the lower ends of the shackle, so the legs can run past v 0.46
    // without showing and no gap opens where they meet.
    c.rect(0.26f, 0.46f, 0.48f, 0.36f, 0.06f, darker(color, 0.7f));
    c.rect(0.28f, 0.48f, 0.44f, 0.32f, 0.05f, color);
    c.circle(0.5f, 0.6f, 0.05f, Color(0.15f, 0.12f, 0.1f));
    c.poly({{0.48f, 0.62f}, {0.52f, 0.62f}, {0.54f, 0.72f}, {0.46f, 0.72f}}, Color(0.15f, 0.12f, 0.1f));
}

void coin(const Canvas& c, float u, float v, float r, Color gold) {
    c.circle(u, v, r, darker(gold, 0.6f));
    // All radii are shares of `r`, so the piles and the coin signs can ask for any size and get
    // the same look. Rim, face, ring and star follow each other from large to small, each on top
    // of the last.
    c.circle(u, v, r * 0.86f, gold);
    c.arc(u, v, r * 0.7f, r * 0.6f, 0, 2 * Pi, lighter(gold, 0.4f));
    c.poly(starPoints(u, v, r * 0.42f, r * 0.18f, 5), darker(gold, 0.78f));
}

void gem(const Canvas& c, float u, float v, float k, Color color) {
    // Maps a gem drawn about 0.5 to one of size `k` about (u, v): with u 0.3 and k 0.5, the corner
    // at 0.84 lands at 0.3 + 0.34 x 0.5 = 0.47. stone() uses the same mapping.
    auto at = [&](float a, float b) { return std::pair<float, float>{u + (a - 0.5f) * k, v + (b - 0.5f) * k}; };
    c.poly({at(0.3f, 0.3f), at(0.7f, 0.3f), at(0.84f, 0.44f), at(0.5f, 0.84f), at(0.16f, 0.44f)}, color);
    // The lit upper facet and the dark lower one share the edge from 0.38 to 0.62 at height 0.44,
    // so moving it in one means moving it in the other.
    c.poly({at(0.3f, 0.3f), at(0.7f, 0.3f), at(0.62f, 0.44f), at(0.38f, 0.44f)}, lighter(color, 0.45f));
    c.poly({at(0.38f, 0.44f), at(0.62f, 0.44f), at(0.5f, 0.84f)}, darker(color, 0.8f));
}

void chest(const Canvas& c, Color wood, bool open) {
    const Color band = darker(wood, 0.55f), gold(0.95f, 0.78f, 0.3f);
    if (open) {
        c.poly({{0.22f, 0.4f}, {0.28f, 0.14f}, {0.72f, 0.14f}, {0.78f, 0.4f}}, darker(wood, 0.8f));
        c.poly({{0.2f, 0.46f}, {0.8f, 0.46f}, {0.76f, 0.36f}, {0.24f, 0.36f}}, Color(0.12f, 0.08f, 0.06f));
        c.circle(0.42f, 0.4f, 0.06f, gold);
        c.circle(0.56f, 0.39f, 0.07f, lighter(gold, 0.3f));
    } else {
        c.rect(0.16f, 0.26f, 0.68f, 0.24f, 0.1f, darker(wood, 0.9f));
        c.line(0.18f, 0.46f, 0.82f, 0.46f, 0.04f, band);
    }
    // The box comes after the lid. A closed lid reaches down to v 0.5 and its band is centred on
    // 0.46, so the box hides everything from 0.46 down and leaves a clean seam.
    c.rect(0.16f, 0.46f, 0.68f, 0.36f, 0.05f, wood);
    c.line(0.3f, 0.48f, 0.3f, 0.8f, 0.05f, band);
    c.line(0.7f, 0.48f, 0.7f, 0.8f, 0.05f, band);
    // On a closed chest the lock starts at v 0.42 and spans the seam at 0.46 between lid and box.
    // On an open one it stays on the box, below the seam.
    c.rect(0.44f, open ? 0.48f : 0.42f, 0.12f, 0.14f, 0.03f, gold);
}

void socket(const Canvas& c) {
    // Black and white at part strength, so whatever lies under the socket on the image still
    // shows. The light lower edge and the dark upper edge make it look sunk in.
    c.circle(0.5f, 0.5f, 0.27f, Color(0, 0, 0, 0.55f));
    c.arc(0.5f, 0.5f, 0.27f, 0.23f, Pi * 0.1f, Pi * 0.9f, Color(1, 1, 1, 0.25f));
    c.arc(0.5f, 0.5f, 0.27f, 0.24f, Pi * 1.1f, Pi * 1.9f, Color(0, 0, 0, 0.45f));
}

void glow(Image& image, float x, float y, float w, float h, Color color) {
    for (int py = int(y); py < int(y + h); ++py)
        for (int px = int(x); px < int(x + w); ++px) {
            // Each axis is scaled to -1..1 on its own, so a rectangle that is not square gets an
            // oval glow. It fills the whole rectangle and not the centred square that most kinds
            // draw in.
            const float dx = ((float(px) + 0.5f - x) / w) * 2 - 1, dy = ((float(py) + 0.5f - y) / h) * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // A bright ring at distance 0.62 with a faint fill inside. The middle gets 0.35, the
            // ring is clamped to 1, and the middle of an edge, at distance 1, gets exp(-4.8),
            // about 0.008, so no hard border shows.
            const float ring = std::exp(-(d - 0.62f) * (d - 0.62f) / 0.03f) + 0.35f * std::max(0.0f, 1 - d);
            const float a = std::clamp(ring, 0.0f, 1.0f) * color.a;
            if (a > 0.004f) {
                Image dot(1, 1, Color(color.r, color.g, color.b, a));
                image.Blit(dot, px, py);
            }
        }
}

// A digit of seven segments.
void digit(const Canvas& c, int value, Color color, float left = 0.32f, float top = 0.16f, float w = 0.36f, float h = 0.68f) {
    // Bit i of an entry lights stroke i of `lines` below, in the order top, upper right, lower
    // right, bottom, lower left, upper left, middle. The two arrays have to change together.
    static const int segments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // Just the last digit is shown, so 12 is drawn as 2. A longer number would need one call per
    // digit with its own box.
    const int bits = segments[((value % 10) + 10) % 10];
    const float r = left + w, m = top + h / 2, b = top + h, t = w * 0.22f;
    const std::pair<std::pair<float, float>, std::pair<float, float>> lines[7] = {
        {{left, top}, {r, top}}, {{r, top}, {r, m}}, {{r, m}, {r, b}}, {{left, b}, {r, b}},
        {{left, m}, {left, b}},  {{left, top}, {left, m}}, {{left, m}, {r, m}}};
    for (int i = 0; i < 7; ++i)
        if (bits & (1 << i)) c.line(lines[i].first.first, lines[i].first.second, lines[i].second.first, lines[i].second.second, t, color);
}

void check(const Canvas& c, Color color) {
    // Both strokes meet at (0.43, 0.72), where their round ends fill the corner.
    c.line(0.24f, 0.52f, 0.43f, 0.72f, 0.13f, color);
    c.line(0.43f, 0.72f, 0.78f, 0.3f, 0.13f, color);
}

void cross(const Canvas& c, Color color) {
    c.line(0.3f, 0.3f, 0.7f, 0.7f, 0.12f, color);
    c.line(0.7f, 0.3f, 0.3f, 0.7f, 0.12f, color);
}

void arrow(const Canvas& c, Color color) {
    c.poly({{0.2f, 0.4f}, {0.5f, 0.4f}, {0.5f, 0.22f}, {0.82f, 0.5f}, {0.5f, 0.78f}, {0.5f, 0.6f}, {0.2f, 0.6f}}, color);
}

void eye(const Canvas& c, Color color) {
    std::vector<std::pair<float, float>> almond;
    for (int i = 0; i <= 24; ++i) {
        const float t = Pi * float(i) / 24.0f;
        almond.emplace_back(0.5f - 0.36f * std::cos(t), 0.5f - 0.2f * std::sin(t));
    }
    // The lower lid runs back from right to left. It leaves out steps 0 and 24, the two corners,
    // because the upper lid has already added them.
    for (int i = 1; i < 24; ++i) {
        const float t = Pi * float(i) / 24.0f;
        almond.emplace_back(0.5f + 0.36f * std::cos(t), 0.5f + 0.2f * std::sin(t));
    }
    c.poly(almond, Color(0.95f, 0.95f, 0.97f));
    c.circle(0.5f, 0.5f, 0.14f, color);
    c.circle(0.5f, 0.5f, 0.06f, Color(0.08f, 0.08f, 0.1f));
    c.circle(0.46f, 0.46f, 0.025f, Color::White());
}

void hourglass(const Canvas& c, Color color) {
    const Color sand(0.95f, 0.8f, 0.4f);
    c.line(0.28f, 0.18f, 0.72f, 0.18f, 0.06f, color);
    c.line(0.28f, 0.82f, 0.72f, 0.82f, 0.06f, color);
    // The glass is one outline pinched to a width of 0.04 in the middle. It is partly see-through,
    // so the sand is drawn after it to keep its full colour.
    c.poly({{0.32f, 0.22f}, {0.68f, 0.22f}, {0.52f, 0.5f}, {0.68f, 0.78f}, {0.32f, 0.78f}, {0.48f, 0.5f}}, Color(0.85f, 0.9f, 1.0f, 0.7f));
    c.poly({{0.4f, 0.3f}, {0.6f, 0.3f}, {0.5f, 0.46f}}, sand);
    c.poly({{0.5f, 0.6f}, {0.64f, 0.76f}, {0.36f, 0.76f}}, sand);
}

void magnifier(const Canvas& c, Color color) {
    // The pale lens has radius 0.19, a little more than the ring's inner 0.18, so the ring covers
    // its edge and no gap shows between them.
    c.circle(0.44f, 0.44f, 0.19f, Color(0.8f, 0.9f, 1.0f, 0.45f));
    c.arc(0.44f, 0.44f, 0.25f, 0.18f, 0, 2 * Pi, color);
    c.line(0.62f, 0.62f, 0.8f, 0.8f, 0.11f, darker(color, 0.7f));
}

void exclamation(const Canvas& c, Color color) {
    c.poly({{0.42f, 0.16f}, {0.58f, 0.16f}, {0.54f, 0.6f}, {0.46f, 0.6f}}, color);
    c.circle(0.5f, 0.74f, 0.075f, color);
}

void skull(const Canvas& c, Color color) {
    c.circle(0.5f, 0.44f, 0.27f, color);
    c.rect(0.36f, 0.58f, 0.28f, 0.2f, 0.05f, color);
    const Color hole(0.1f, 0.08f, 0.08f);
    c.circle(0.4f, 0.46f, 0.07f, hole);
    c.circle(0.6f, 0.46f, 0.07f, hole);
    c.poly({{0.5f, 0.54f}, {0.46f, 0.62f}, {0.54f, 0.62f}}, hole);
    for (float u : {0.43f, 0.5f, 0.57f}) c.line(u, 0.7f, u, 0.77f, 0.02f, hole);
}

void crown(const Canvas& c, Color color, int pips) {
    c.poly({{0.2f, 0.66f}, {0.2f, 0.3f}, {0.35f, 0.46f}, {0.5f, 0.24f}, {0.65f, 0.46f}, {0.8f, 0.3f}, {0.8f, 0.66f}}, color);
    c.rect(0.2f, 0.62f, 0.6f, 0.08f, 0.02f, darker(color, 0.75f));
    c.circle(0.5f, 0.5f, 0.05f, Color(0.85f, 0.2f, 0.3f));
    // Pips stand 0.09 apart about the middle, so 3 of them land at u 0.41, 0.5 and 0.59. The limit
    // of 10 keeps the row inside the square, from 0.095 to 0.905, and a count of zero or less
    // draws none.
    const int n = std::clamp(pips, 0, 10);
    for (int i = 0; i < n; ++i) {
        const float u = 0.5f + (float(i) - float(n - 1) / 2) * 0.09f;
        c.circle(u, 0.8f, 0.03f, lighter(color, 0.5f));
    }
}

// A grade badge: a shield with one chevron per step.
void badge(const Canvas& c, int grade, int chevrons) {
    static const Color grades[] = {Color(0.72f, 0.46f, 0.26f), Color(0.75f, 0.78f, 0.82f), Color(0.95f, 0.78f, 0.28f),
                                   Color(0.5f, 0.85f, 0.82f),  Color(0.55f, 0.7f, 1.0f),   Color(0.85f, 0.45f, 0.95f)};
    // The `badge` kind passes the id less one, so id 1 takes the first colour, id 6 the last, and
    // id 7 starts again. Id 0 arrives as -1 and wraps to the last.
    const Color color = grades[((grade % 6) + 6) % 6];
    emblem(c, 8, darker(color, 0.6f), 1.3f);
    emblem(c, 8, color, 1.18f);
    // At least one chevron and at most five. They sit 0.1 apart from v 0.3 down, so the fifth
    // starts at 0.7 and is still on the shield.
    const int n = std::clamp(chevrons, 1, 5);
    for (int i = 0; i < n; ++i) {
        const float v = 0.3f + float(i) * 0.1f;
        c.line(0.36f, v, 0.5f, v + 0.07f, 0.04f, darker(color, 0.45f));
        c.line(0.5f, v + 0.07f, 0.64f, v, 0.04f, darker(color, 0.45f));
    }
}

// A face for an emote: eyes and mouth by its number.
void face(const Canvas& c, int id) {
    c.circle(0.5f, 0.5f, 0.42f, Color(0.8f, 0.6f, 0.15f));
    c.circle(0.5f, 0.5f, 0.38f, Color(1.0f, 0.84f, 0.3f));
    const Color ink(0.3f, 0.18f, 0.08f);
    // Eyes, brows, tear and mouth are picked by separate tests on this one number, so changing a
    // mood means looking at each of them. Mood 3 is the one with brows, 5 winks, 6 has a tear and
    // 7 has red eyes.
    const int mood = ((id % 8) + 8) % 8;
    if (mood == 7) {
        c.circle(0.36f, 0.4f, 0.06f, Color(0.9f, 0.2f, 0.3f));
        c.circle(0.64f, 0.4f, 0.06f, Color(0.9f, 0.2f, 0.3f));
    } else if (mood == 5) {
        c.circle(0.38f, 0.42f, 0.045f, ink);
        c.line(0.57f, 0.42f, 0.7f, 0.42f, 0.035f, ink);
    } else {
        const float r = mood == 4 ? 0.06f : 0.045f;
        c.circle(0.38f, 0.42f, r, ink);
        c.circle(0.62f, 0.42f, r, ink);
    }
    if (mood == 3) {
        c.line(0.3f, 0.3f, 0.44f, 0.35f, 0.035f, ink);
        c.line(0.7f, 0.3f, 0.56f, 0.35f, 0.035f, ink);
    }
    if (mood == 6) c.ellipse(0.34f, 0.58f, 0.04f, 0.07f, Color(0.4f, 0.7f, 1.0f));
    switch (mood) {
    case 0:
    case 5:
    case 7: c.arc(0.5f, 0.55f, 0.2f, 0.16f, 0.35f, Pi - 0.35f, ink); break;
    case 1:
        c.poly({{0.3f, 0.58f}, {0.7f, 0.58f}, {0.62f, 0.72f}, {0.5f, 0.76f}, {0.38f, 0.72f}}, ink);
        break;
    case 2:
    // The top of a ring centred well below the mouth, so the ends curve down in a frown. The smile
    // above uses the bottom of a ring instead.
    case 6: c.arc(0.5f, 0.82f, 0.2f, 0.16f, Pi + 0.45f, 2 * Pi - 0.45f, ink); break;
    case 3: c.line(0.38f, 0.68f, 0.62f, 0.68f, 0.04f, ink); break;
    default: c.circle(0.5f, 0.66f, 0.07f, ink); break;
    }
}

void pack(const Canvas& c, int id) {
    // Three parts of the design are used and the outline is not, since a pack has one shape. The
    // band and the emblem share the bright colour.
    const Design d(id);
    const Color color = deep(d.deep);
    c.rect(0.22f, 0.1f, 0.56f, 0.8f, 0.08f, darker(color, 0.6f));
    c.rect(0.25f, 0.13f, 0.5f, 0.74f, 0.06f, color);
    c.rect(0.25f, 0.62f, 0.5f, 0.08f, 0.0f, bright(d.bright));
    emblem(c, d.shape, bright(d.bright), 0.62f);
}

void bag(const Canvas& c, Color color) {
    c.ellipse(0.5f, 0.6f, 0.3f, 0.26f, color);
    c.poly({{0.38f, 0.38f}, {0.62f, 0.38f}, {0.7f, 0.22f}, {0.3f, 0.22f}}, color);
    c.line(0.36f, 0.38f, 0.64f, 0.38f, 0.05f, darker(color, 0.6f));
    c.circle(0.5f, 0.62f, 0.08f, lighter(color, 0.45f));
}

void ticket(const Canvas& c, Color color) {
    c.rect(0.1f, 0.3f, 0.8f, 0.4f, 0.06f, color);
    c.line(0.66f, 0.32f, 0.66f, 0.68f, 0.02f, darker(color, 0.6f));
    c.poly(starPoints(0.4f, 0.5f, 0.13f, 0.06f, 5), lighter(color, 0.7f));
}

void flag(const Canvas& c, Color color) {
    c.line(0.3f, 0.16f, 0.3f, 0.86f, 0.05f, Color(0.55f, 0.4f, 0.25f));
    c.poly({{0.32f, 0.18f}, {0.78f, 0.3f}, {0.32f, 0.44f}}, color);
}

void stone(const Canvas& c, float u, float v, float k, Color color) {
    auto at = [&](float a, float b) { return std::pair<float, float>{u + (a - 0.5f) * k, v + (b - 0.5f) * k}; };
    c.poly({at(0.3f, 0.3f), at(0.62f, 0.22f), at(0.8f, 0.45f), at(0.7f, 0.74f), at(0.36f, 0.78f), at(0.2f, 0.54f)}, color);
    c.poly({at(0.3f, 0.3f), at(0.62f, 0.22f), at(0.55f, 0.42f), at(0.36f, 0.46f)}, lighter(color, 0.35f));
}

void dust(const Canvas& c, float u, float v, float k, Color color) {
    const float offsets[][2] = {{0, 0}, {-0.12f, 0.06f}, {0.12f, 0.06f}, {-0.06f, -0.06f}, {0.06f, -0.07f}, {0, 0.1f}};
    // Grains lower in the heap come out lighter: an offset of 0.1 gives a fraction of 0.3, and
    // -0.07 gives 0.045. An offset under -0.1 would make the fraction negative and darken the
    // grain.
    for (const auto& o : offsets) c.circle(u + o[0] * k, v + o[1] * k, 0.07f * k, lighter(color, (o[1] + 0.1f) * 1.5f));
}

// A pile of `count` of one thing, spread side by side.
void pile(const Canvas& c, int count, const std::function<void(float, float, float)>& one) {
    // Counts outside 1 to 3 are clamped. `one` is called straight away, from left to right, with a
    // centre and a scale: three things sit at u 0.24, 0.5 and 0.76 at half size, the middle one
    // 0.08 lower than the others.
    const int n = std::clamp(count, 1, 3);
    const float k = n == 1 ? 0.8f : n == 2 ? 0.6f : 0.5f;
    for (int i = 0; i < n; ++i) {
        const float u = 0.5f + (float(i) - float(n - 1) / 2) * 0.26f;
        const float v = 0.52f + (i % 2 == 1 ? 0.08f : 0.0f);
        one(u, v, k);
    }
}

void play(const Canvas& c, int count, Color color) {
    // Zero or less draws a single arrowhead with a faded bar beside it. From 1 up, the count is
    // the number of arrowheads, three at most.
    if (count <= 0) {
        c.poly({{0.36f, 0.34f}, {0.58f, 0.5f}, {0.36f, 0.66f}}, color);
        c.line(0.66f, 0.34f, 0.66f, 0.66f, 0.06f, withAlpha(color, 0.5f));
        return;
    }
    const int n = std::clamp(count, 1, 3);
    for (int i = 0; i < n; ++i) {
        // The arrowheads are 0.26 wide at a pitch of 0.22, so neighbours overlap a little. Each
        // reaches 0.2 to the right of `u` but 0.06 to the left, and the 0.06 taken off here brings
        // the row back to about the middle.
        const float u = 0.5f + (float(i) - float(n - 1) / 2) * 0.22f - 0.06f;
        c.poly({{u - 0.06f, 0.3f}, {u + 0.2f, 0.5f}, {u - 0.06f, 0.7f}}, color);
    }
}

void range(const Canvas& c, int id) {
    const Color on = Pictures::HueOf(id, 0.6f, 0.95f), off(1, 1, 1, 0.15f);
    const int pattern = ((id % 6) + 6) % 6;
    for (int gy = 0; gy < 5; ++gy)
        for (int gx = 0; gx < 5; ++gx) {
            // Distances from the middle cell of the 5 by 5 grid. The patterns come from comparing
            // them: a limit on their sum gives a diamond, a limit on the larger one a square, and
            // equality the diagonals.
            const int dx = std::abs(gx - 2), dy = std::abs(gy - 2);
            bool lit = false;
            switch (pattern) {
            case 0: lit = dx == 0 || dy == 0; break;
            case 1: lit = std::max(dx, dy) == 1; break;
            // The two cells straight above the middle, the one pattern here that points in a
            // single direction.
            case 2: lit = gx == 2 && gy < 2; break;
            case 3: lit = dx + dy <= 2 && dx + dy > 0; break;
            case 4: lit = std::max(dx, dy) <= 1 && (dx || dy); break;
            default: lit = dx == dy && dx > 0; break;
            }
            // The middle cell is tested first and is near white in all patterns. Pattern 0 would
            // light it too, and this order keeps it from taking the lit colour.
            const Color cell = gx == 2 && gy == 2 ? Color(1, 1, 1, 0.8f) : lit ? on : off;
            // Cells of 0.16 at a pitch of 0.18 leave thin gaps and fit five of them between 0.06
            // and 0.94.
            c.rect(0.06f + 0.18f * float(gx), 0.06f + 0.18f * float(gy), 0.16f, 0.16f, 0.03f, cell);
        }
}

void paper(Image& image, float x, float y, float w, float h, Color color, int frame) {
    Painter::RoundRect(image, int(x), int(y), int(w), int(h), int(std::min(w, h) / 8), color);
    // Fibres that shift by frame, so the frames of its animation differ.
    for (int i = 0; i < 9; ++i) {
        // The offsets are remainders of the frame and the line number, nothing random, so a frame
        // looks the same on each run. They divide by 4 and 5, so the pattern repeats after 20
        // frames. This shift is in pixels, unlike the shares of w and h around it.
        const float v = y + h * (0.1f + 0.1f * float(i)) + float((frame * 3 + i * 7) % 5);
        const float u0 = x + w * (0.08f + 0.05f * float((i + frame) % 4));
        const float u1 = u0 + w * (0.3f + 0.1f * float((i * 5 + frame) % 5));
        // The right end is held at 0.92 of the width, so the longest fibres stop short of the
        // sheet's edge.
        Painter::Line(image, {u0, v}, {std::min(u1, x + w * 0.92f), v + 1}, 1.2f, darker(color, 0.82f));
    }
}

void water(Image& image, float x, float y, float w, float h, Color color, int level) {
    // Level 4 is full: level 2 gives 0.5 and puts the surface halfway down, and levels above 4 are
    // clamped.
    const float fill = std::clamp(float(level) / 4.0f, 0.0f, 1.0f);
    Painter::RoundRect(image, int(x), int(y), int(w), int(h), int(w / 6), darker(color, 0.35f));
    const float top = y + h * (1 - fill);
    std::vector<Point> wave;
    for (int i = 0; i <= 16; ++i) {
        const float u = x + w * float(i) / 16.0f;
        // The level also moves the phase of the sine, so the waves themselves change from one
        // level to the next. The swing of 3 is in pixels and does not grow with the picture.
        wave.push_back({u, top + std::sin(float(i) * 0.8f + float(level)) * 3.0f});
    }
    wave.push_back({x + w, y + h});
    wave.push_back({x, y + h});
    Painter::Polygon(image, wave, color);
}

void cardBack(const Canvas& c, Color color) {
    c.rect(0.12f, 0.04f, 0.76f, 0.92f, 0.08f, darker(color, 0.55f));
    c.rect(0.15f, 0.07f, 0.7f, 0.86f, 0.06f, color);
    for (int i = 0; i < 6; ++i) {
        const float v = 0.1f + 0.12f * float(i);
        c.line(0.18f, v, 0.82f, v + 0.2f, 0.012f, withAlpha(lighter(color, 0.4f), 0.5f));
        c.line(0.82f, v, 0.18f, v + 0.2f, 0.012f, withAlpha(lighter(color, 0.4f), 0.5f));
    }
    c.poly(starPoints(0.5f, 0.5f, 0.16f, 0.07f, 4), lighter(color, 0.6f));
}

void swords(const Canvas& c, Color color) {
    const Color grip(0.5f, 0.32f, 0.18f);
    sword(c, color, grip, false);
    sword(c, color, grip, true);
}

// The lobby's pages, each a thing the page is about.
void worldMap(const Canvas& c, Color color) {
    const Color fold = darker(color, 0.8f);
    // Neighbouring panels share their edges at u 0.38 and 0.62. The middle one is darker and
    // slants the other way, which makes the sheet look folded, so a shared corner has to be moved
    // in both panels.
    c.poly({{0.14f, 0.24f}, {0.38f, 0.16f}, {0.38f, 0.76f}, {0.14f, 0.84f}}, color);
    c.poly({{0.38f, 0.16f}, {0.62f, 0.24f}, {0.62f, 0.84f}, {0.38f, 0.76f}}, fold);
    c.poly({{0.62f, 0.24f}, {0.86f, 0.16f}, {0.86f, 0.76f}, {0.62f, 0.84f}}, color);
    const Color path(0.75f, 0.25f, 0.2f);
    // The dots climb from (0.24, 0.66) to (0.6, 0.41). The odd ones are lifted by a further 0.1,
    // which bends the trail on its way to the cross at the upper right.
    for (int i = 0; i < 4; ++i) c.circle(0.24f + 0.12f * float(i), 0.66f - 0.1f * float(i % 2) - 0.05f * float(i), 0.025f, path);
    c.line(0.66f, 0.34f, 0.76f, 0.44f, 0.035f, path);
    c.line(0.76f, 0.34f, 0.66f, 0.44f, 0.035f, path);
}

void scroll(const Canvas& c, Color color) {
    c.rect(0.24f, 0.2f, 0.52f, 0.6f, 0.02f, color);
    for (const float v : {0.2f, 0.8f}) {
        c.rect(0.18f, v - 0.05f, 0.64f, 0.1f, 0.05f, darker(color, 0.8f));
        c.circle(0.18f, v, 0.05f, darker(color, 0.6f));
        c.circle(0.82f, v, 0.05f, darker(color, 0.6f));
    }
    // The fourth line stops at 0.54 and not 0.68, like the last line of a paragraph.
    for (int i = 0; i < 4; ++i) c.line(0.32f, 0.34f + 0.1f * float(i), i == 3 ? 0.54f : 0.68f, 0.34f + 0.1f * float(i), 0.025f, darker(color, 0.5f));
}

void house(const Canvas& c, Color color) {
    c.poly({{0.5f, 0.16f}, {0.86f, 0.48f}, {0.14f, 0.48f}}, darker(color, 0.75f));
    c.rect(0.24f, 0.46f, 0.52f, 0.36f, 0.02f, color);
    c.rect(0.44f, 0.58f, 0.12f, 0.24f, 0.02f, darker(color, 0.5f));
}

void helmet(const Canvas& c, Color color) {
    std::vector<std::pair<float, float>> dome;
    for (int i = 0; i <= 24; ++i) {
        // The dome runs over the top from left to right, and the points added after it go down the
        // right cheek, round the face opening and back along the left cheek. Since this is a
        // single outline, the opening is left empty and shows what lies behind.
        const float t = Pi + Pi * float(i) / 24.0f;
        dome.emplace_back(0.5f + 0.3f * std::cos(t), 0.52f + 0.32f * std::sin(t));
    }
    dome.emplace_back(0.8f, 0.78f);
    dome.emplace_back(0.62f, 0.78f);
    dome.emplace_back(0.62f, 0.56f);
    dome.emplace_back(0.38f, 0.56f);
    dome.emplace_back(0.38f, 0.78f);
    dome.emplace_back(0.2f, 0.78f);
    c.poly(dome, color);
    c.rect(0.47f, 0.2f, 0.06f, 0.5f, 0.02f, darker(color, 0.7f));
    c.poly({{0.5f, 0.08f}, {0.6f, 0.2f}, {0.4f, 0.2f}}, Color(0.85f, 0.25f, 0.25f));
}

void envelope(const Canvas& c, Color color) {
    c.rect(0.16f, 0.28f, 0.68f, 0.46f, 0.03f, color);
    c.poly({{0.16f, 0.3f}, {0.84f, 0.3f}, {0.5f, 0.56f}}, darker(color, 0.78f));
}

void crest(const Canvas& c, Color color) {
    c.line(0.24f, 0.14f, 0.76f, 0.14f, 0.04f, Color(0.55f, 0.4f, 0.25f));
    // The point at (0.5, 0.66) lies above the two lower corners and cuts the notch in the banner's
    // end.
    c.poly({{0.28f, 0.16f}, {0.72f, 0.16f}, {0.72f, 0.8f}, {0.5f, 0.66f}, {0.28f, 0.8f}}, color);
    c.poly(starPoints(0.5f, 0.42f, 0.14f, 0.06f, 5), lighter(color, 0.7f));
}

// A square of the canvas shrunk by `k` about its middle.
Canvas inner(const Canvas& c, float k) { return {c.image, c.x + c.s * (1 - k) / 2, c.y + c.s * (1 - k) / 2, c.s * k}; }

// An arrow from (u0, v0) to its head at (u1, v1), with fletching at its tail.
void shaft(const Canvas& c, float u0, float v0, float u1, float v1, float width, Color color) {
    // The two ends must differ, since the direction is divided by the length. (eu, ev) points
    // along the shaft and (nu, nv) across it; head and feathers are built from these two, so the
    // arrow can lie at any angle.
    const float du = u1 - u0, dv = v1 - v0, length = std::sqrt(du * du + dv * dv);
    const float eu = du / length, ev = dv / length, nu = -ev, nv = eu, head = width * 3.2f;
    // The line stops one `head` short of the tip while the triangle starts 1.6 back, so the line's
    // round end is hidden under the head. For a width of 0.045 the head spreads 0.144 to each side
    // and is 0.23 long.
    c.line(u0, v0, u1 - eu * head, v1 - ev * head, width, color);
    c.poly({{u1, v1}, {u1 - eu * head * 1.6f + nu * head, v1 - ev * head * 1.6f + nv * head},
            {u1 - eu * head * 1.6f - nu * head, v1 - ev * head * 1.6f - nv * head}},
           color);
    for (const float side : {1.0f, -1.0f})
        c.line(u0 + eu * width * 2, v0 + ev * width * 2, u0 - eu * width * 0.5f + nu * side * width * 2.4f,
               v0 - ev * width * 0.5f + nv * side * width * 2.4f, width * 0.8f, darker(color, 0.8f));
}

// Short strokes trailing behind something that moves towards +u.
void speed(const Canvas& c, float u, float v, float spread, Color color) {
    for (int i = 0; i < 3; ++i) {
        const float dv = (float(i) - 1) * spread;
        // The middle stroke starts 0.05 later than the outer two, and all three end at `u`, which
        // callers place just behind the moving thing.
        c.line(u - 0.22f + 0.05f * float(i % 2), v + dv, u, v + dv, 0.035f, withAlpha(color, 0.75f));
    }
}

// A burst of `points` sharp rays.
void burst(const Canvas& c, float u, float v, float outer, int points, Color color) {
    c.poly(starPoints(u, v, outer, outer * 0.45f, points), color);
    c.circle(u, v, outer * 0.3f, lighter(color, 0.6f));
}

// A flame about (u, v), `k` its size.
void flame(const Canvas& c, float u, float v, float k, Color color) {
    // The new canvas has the side k of the old one, and its corner is moved back by half of that
    // so its middle falls on (u, v).
    const Canvas f{c.image, c.x + (u - 0.5f * k) * c.s, c.y + (v - 0.5f * k) * c.s, c.s * k};
    emblem(f, 2, color, 1.3f);
}

// A hand from the wrist up, its fingers open or curled round.
void hand(const Canvas& c, Color color, bool closed) {
    c.rect(0.34f, 0.44f, 0.32f, 0.3f, 0.08f, color);
    c.rect(0.4f, 0.7f, 0.2f, 0.14f, 0.03f, darker(color, 0.85f));
    const float top = closed ? 0.36f : 0.18f;
    for (int i = 0; i < 4; ++i) {
        const float u = 0.37f + 0.087f * float(i);
        // The outer two fingers are 0.06 shorter than the middle two. Closing the hand lowers the
        // tops from 0.18 to 0.36, which leaves short stubs above the palm at 0.44.
        c.line(u, 0.48f, u, top + (i == 0 || i == 3 ? 0.06f : 0.0f), 0.07f, color);
    }
    c.line(0.34f, 0.6f, 0.22f, closed ? 0.5f : 0.42f, 0.07f, color);
    if (closed) c.line(0.34f, 0.42f, 0.64f, 0.42f, 0.025f, darker(color, 0.7f));
}

// A circling arrow of `turn` radians ending in its head.
void circling(const Canvas& c, float u, float v, float r, float from, float turn, Color color) {
    c.arc(u, v, r, r - 0.07f, from, from + turn, color);
    // The arc's band is 0.07 wide, so its middle runs at r - 0.035. The head is centred there, at
    // the angle where the arc ends.
    const float end = from + turn, hu = u + std::cos(end) * (r - 0.035f), hv = v + std::sin(end) * (r - 0.035f);
    const float tu = -std::sin(end), tv = std::cos(end);  // the way it turns
    const float nu = std::cos(end), nv = std::sin(end);
    c.poly({{hu + tu * 0.12f, hv + tv * 0.12f}, {hu + nu * 0.08f, hv + nv * 0.08f}, {hu - nu * 0.08f, hv - nv * 0.08f}}, color);
}

using Sign = std::function<void(const Canvas&, Color)>;

// What a skill does, drawn as a sign in its element's colour: its weapon for
// a plain strike, an arrow for a shot, a flame, a drop, a cross for a heal,
// a trail for a blink, and so on. The design rows' skill kinds are named here.
const std::map<std::string, Sign>& signs() {
    // The lambdas that use these two colours capture them by value. References would dangle,
    // because the table is static and outlives this call. `slash` and `bolt` write the same wood
    // colour out in full, so a new tone has to be set there as well.
    const Color steel(0.86f, 0.88f, 0.92f), wood(0.55f, 0.36f, 0.2f);
    static const std::map<std::string, Sign> table{
        {"sword", [=](const Canvas& c, Color e) { equipment(inner(c, 0.9f), 0, lighter(e, 0.3f), wood, e); }},
        {"spear", [=](const Canvas& c, Color e) { equipment(inner(c, 0.9f), 4, lighter(e, 0.3f), wood, e); }},
        {"dagger", [=](const Canvas& c, Color e) { equipment(inner(c, 1.0f), 6, lighter(e, 0.3f), wood, darker(e, 0.7f)); }},
        {"hammer", [=](const Canvas& c, Color e) { equipment(inner(c, 0.9f), 5, e, wood, e); }},
        {"armour", [=](const Canvas& c, Color e) { equipment(inner(c, 0.9f), 8, e, darker(e, 0.6f), e); }},
        {"boots", [=](const Canvas& c, Color e) {
             // Boots take their leather from the grip colour, so the element goes in there and the
             // steel is left for the strap.
             equipment(inner(c, 0.9f), 10, steel, e, e);
             speed(c, 0.3f, 0.58f, 0.08f, e);
         }},
        {"shield", [](const Canvas& c, Color e) { emblem(c, 8, e, 1.1f); }},
        {"bash", [](const Canvas& c, Color e) {
             emblem(inner(c, 0.8f), 8, e, 1.1f);
             // The strokes start 0.14 apart and end 0.18 apart, so they fan out from the shield's
             // edge.
             for (int i = 0; i < 3; ++i) c.line(0.7f, 0.3f + 0.14f * float(i), 0.82f, 0.26f + 0.18f * float(i), 0.035f, lighter(e, 0.5f));
         }},
        {"push", [](const Canvas& c, Color e) {
             burst(c, 0.34f, 0.5f, 0.16f, 6, lighter(e, 0.3f));
             shaft(c, 0.46f, 0.5f, 0.84f, 0.5f, 0.05f, e);
         }},
        {"fang", [](const Canvas& c, Color e) {
             for (const float u : {0.32f, 0.5f, 0.68f}) {
                 // The upper teeth reach down to v 0.48 and the lower ones up to 0.54, which
                 // leaves a narrow gap. The bars drawn after the loop cover the roots.
                 c.poly({{u - 0.08f, 0.26f}, {u + 0.08f, 0.26f}, {u, 0.48f}}, lighter(e, 0.6f));
                 c.poly({{u - 0.08f, 0.76f}, {u + 0.08f, 0.76f}, {u, 0.54f}}, lighter(e, 0.6f));
             }
             c.rect(0.2f, 0.2f, 0.6f, 0.07f, 0.03f, e);
             c.rect(0.2f, 0.74f, 0.6f, 0.07f, 0.03f, e);
         }},
        {"claws", [](const Canvas& c, Color e) {
             for (int i = 0; i < 3; ++i) {
                 const float d = 0.13f * float(i - 1);
                 c.line(0.3f + d, 0.22f, 0.58f + d, 0.8f, 0.05f, lighter(e, 0.3f));
             }
         }},
        {"slash", [](const Canvas& c, Color e) {
             // The trail of the swing, about a quarter turn from just left of straight up round to
             // the right. It is drawn first so that the sword lies over it.
             c.arc(0.42f, 0.6f, 0.36f, 0.28f, -Pi * 0.55f, 0.05f, lighter(e, 0.4f));
             equipment(inner(c, 0.7f), 0, lighter(e, 0.3f), Color(0.55f, 0.36f, 0.2f), e);
         }},
        {"sweep", [](const Canvas& c, Color e) {
             for (int i = 0; i < 3; ++i) c.line(0.2f, 0.32f + 0.18f * float(i), 0.62f, 0.32f + 0.18f * float(i), 0.05f, e);
             c.poly({{0.66f, 0.22f}, {0.84f, 0.5f}, {0.66f, 0.78f}}, lighter(e, 0.3f));
         }},
        {"orb", [](const Canvas& c, Color e) {
             c.circle(0.5f, 0.5f, 0.24f, e);
             c.circle(0.5f, 0.5f, 0.17f, lighter(e, 0.3f));
             c.circle(0.43f, 0.42f, 0.06f, lighter(e, 0.85f));
         }},
        {"bolt", [](const Canvas& c, Color e) {
             c.circle(0.62f, 0.4f, 0.14f, e);
             c.circle(0.62f, 0.4f, 0.08f, lighter(e, 0.7f));
             speed(c, 0.46f, 0.4f, 0.07f, e);
             c.line(0.2f, 0.78f, 0.52f, 0.5f, 0.05f, Color(0.55f, 0.36f, 0.2f));
         }},
        {"fireball", [](const Canvas& c, Color e) {
             c.poly({{0.2f, 0.2f}, {0.6f, 0.46f}, {0.46f, 0.6f}}, withAlpha(e, 0.6f));
             c.circle(0.6f, 0.6f, 0.2f, e);
             c.circle(0.6f, 0.6f, 0.11f, lighter(e, 0.7f));
         }},
        {"flame", [](const Canvas& c, Color e) { emblem(c, 2, e, 1.35f); }},
        {"nova", [](const Canvas& c, Color e) {
             for (int i = 0; i < 6; ++i) {
                 // Six flames 60 degrees apart on a circle of 0.28. All of them stand upright,
                 // because flame() moves and scales its drawing but does not turn it.
                 const float t = Pi / 3 * float(i);
                 flame(c, 0.5f + 0.28f * std::cos(t), 0.5f + 0.28f * std::sin(t), 0.36f, e);
             }
             c.circle(0.5f, 0.5f, 0.08f, lighter(e, 0.6f));
         }},
        {"burst", [](const Canvas& c, Color e) { burst(c, 0.5f, 0.5f, 0.36f, 8, e); }},
        {"drop", [](const Canvas& c, Color e) { emblem(c, 3, e, 1.3f); }},
        {"wave", [](const Canvas& c, Color e) {
             for (int row = 0; row < 3; ++row) {
                 std::vector<std::pair<float, float>> band;
                 const float v = 0.32f + 0.18f * float(row);
                 // The upper edge runs from left to right and the lower edge comes back along the
                 // same sine, 0.07 further down, so the band keeps an even height.
                 for (int i = 0; i <= 16; ++i) band.emplace_back(0.18f + 0.04f * float(i), v + 0.05f * std::sin(float(i) * 0.8f));
                 for (int i = 16; i >= 0; --i) band.emplace_back(0.18f + 0.04f * float(i), v + 0.07f + 0.05f * std::sin(float(i) * 0.8f));
                 c.poly(band, row == 1 ? lighter(e, 0.3f) : e);
             }
         }},
        {"heal", [](const Canvas& c, Color e) {
             c.rect(0.4f, 0.18f, 0.2f, 0.64f, 0.04f, e);
             c.rect(0.18f, 0.4f, 0.64f, 0.2f, 0.04f, e);
             c.rect(0.44f, 0.22f, 0.12f, 0.56f, 0.03f, lighter(e, 0.5f));
         }},
        {"rise", [](const Canvas& c, Color e) {
             c.arc(0.5f, 0.24f, 0.16f, 0.12f, 0, 2 * Pi, lighter(e, 0.5f));
             c.poly({{0.5f, 0.34f}, {0.72f, 0.56f}, {0.58f, 0.56f}, {0.58f, 0.84f}, {0.42f, 0.84f}, {0.42f, 0.56f},
                     {0.28f, 0.56f}},
                    e);
         }},
        {"heart", [](const Canvas& c, Color e) {
             emblem(c, 7, e, 1.2f);
             c.circle(0.4f, 0.42f, 0.05f, lighter(e, 0.6f));
         }},
        {"blink", [](const Canvas& c, Color e) {
             // The dots grow from 0.025 to 0.049 and from 0.4 to 0.85 alpha on their way to the
             // burst, so the trail fades towards the place it started from.
             for (int i = 0; i < 4; ++i) c.circle(0.22f + 0.11f * float(i), 0.66f - 0.08f * float(i), 0.025f + 0.008f * float(i), withAlpha(e, 0.4f + 0.15f * float(i)));
             burst(c, 0.66f, 0.36f, 0.2f, 4, e);
         }},
        {"dash", [](const Canvas& c, Color e) {
             speed(c, 0.42f, 0.5f, 0.14f, e);
             c.poly({{0.46f, 0.26f}, {0.82f, 0.5f}, {0.46f, 0.74f}, {0.56f, 0.5f}}, e);
         }},
        {"charge", [](const Canvas& c, Color e) {
             for (int i = 0; i < 3; ++i) {
                 const float u = 0.2f + 0.2f * float(i);
                 // Each chevron is 0.16 thick, and its notch is as deep as its point, so they line
                 // up at a pitch of 0.2. The first two are faded (0.5 and 0.7) and the last is
                 // solid, which gives the forward motion.
                 c.poly({{u, 0.26f}, {u + 0.16f, 0.26f}, {u + 0.32f, 0.5f}, {u + 0.16f, 0.74f}, {u, 0.74f}, {u + 0.16f, 0.5f}},
                        i == 2 ? lighter(e, 0.3f) : withAlpha(e, 0.5f + 0.2f * float(i)));
             }
         }},
        {"leap", [](const Canvas& c, Color e) {
             c.arc(0.5f, 0.66f, 0.32f, 0.26f, Pi, Pi * 1.75f, e);
             c.poly({{0.72f, 0.34f}, {0.86f, 0.56f}, {0.64f, 0.5f}}, e);
             c.ellipse(0.74f, 0.78f, 0.12f, 0.04f, withAlpha(lighter(e, 0.4f), 0.8f));
         }},
        {"arrow", [](const Canvas& c, Color e) { shaft(c, 0.24f, 0.76f, 0.8f, 0.2f, 0.045f, e); }},
        {"quick", [](const Canvas& c, Color e) {
             shaft(c, 0.3f, 0.5f, 0.86f, 0.5f, 0.045f, e);
             speed(c, 0.28f, 0.5f, 0.12f, e);
         }},
        {"pierce", [](const Canvas& c, Color e) {
             // The two targets are drawn before the shaft, so it is seen to run across both of
             // them.
             for (const float u : {0.36f, 0.56f}) c.circle(u, 0.5f, 0.09f, withAlpha(lighter(e, 0.5f), 0.7f));
             shaft(c, 0.14f, 0.5f, 0.88f, 0.5f, 0.045f, e);
         }},
        {"arrows", [](const Canvas& c, Color e) {
             for (int i = 0; i < 3; ++i) {
                 const float u = 0.3f + 0.2f * float(i), v = i == 1 ? 0.08f : 0.0f;
                 // The tails are at the top and the heads below, so these arrows fall; the middle
                 // one is 0.08 lower than the others.
                 shaft(c, u - 0.08f, 0.2f + v, u + 0.06f, 0.72f + v, 0.035f, e);
             }
         }},
        {"volley", [](const Canvas& c, Color e) {
             for (int i = 0; i < 3; ++i) {
                 // Three shafts leave one point, 0.6 radians apart about straight up. They reach
                 // 0.4 sideways but 0.62 upwards, which makes the fan taller than it is wide.
                 const float t = -Pi / 2 + (float(i) - 1) * 0.6f;
                 shaft(c, 0.5f, 0.84f, 0.5f + 0.4f * std::cos(t), 0.84f + 0.62f * std::sin(t), 0.035f, e);
             }
         }},
        {"bomb", [](const Canvas& c, Color e) {
             c.circle(0.46f, 0.58f, 0.24f, Color(0.18f, 0.18f, 0.2f));
             c.circle(0.38f, 0.5f, 0.05f, Color(0.5f, 0.5f, 0.55f));
             c.line(0.58f, 0.38f, 0.68f, 0.26f, 0.04f, Color(0.7f, 0.55f, 0.35f));
             burst(c, 0.72f, 0.22f, 0.1f, 6, e);
         }},
        {"trap", [](const Canvas& c, Color e) {
             c.arc(0.5f, 0.56f, 0.3f, 0.24f, Pi, 2 * Pi, e);
             for (int i = 0; i < 5; ++i) {
                 // The teeth stand at 0.1, 0.3, 0.5, 0.7 and 0.9 of the half turn, so half a step
                 // stays free at each end. Each one points from the jaw's inner edge at 0.24
                 // inwards to 0.12 from the middle.
                 const float t = Pi + Pi * (0.1f + 0.2f * float(i));
                 const float u = 0.5f + 0.24f * std::cos(t), v = 0.56f + 0.24f * std::sin(t);
                 c.poly({{u - 0.04f, v}, {u + 0.04f, v}, {0.5f + 0.12f * std::cos(t), 0.56f + 0.12f * std::sin(t)}}, lighter(e, 0.5f));
             }
             c.rect(0.16f, 0.56f, 0.68f, 0.08f, 0.03f, darker(e, 0.8f));
         }},
        {"hut", [](const Canvas& c, Color e) {
             c.poly({{0.5f, 0.18f}, {0.84f, 0.78f}, {0.16f, 0.78f}}, e);
             c.poly({{0.5f, 0.46f}, {0.62f, 0.78f}, {0.38f, 0.78f}}, Color(0.08f, 0.06f, 0.1f));
         }},
        {"hand", [](const Canvas& c, Color e) { hand(c, e, false); }},
        {"lift", [](const Canvas& c, Color e) {
             hand(inner(c, 0.8f), e, true);
             c.poly({{0.78f, 0.2f}, {0.9f, 0.36f}, {0.66f, 0.36f}}, lighter(e, 0.4f));
         }},
        {"hold", [](const Canvas& c, Color e) {
             hand(inner(c, 0.8f), e, true);
             c.arc(0.5f, 0.5f, 0.42f, 0.37f, 0, 2 * Pi, lighter(e, 0.3f));
         }},
        {"swirl", [](const Canvas& c, Color e) { circling(c, 0.5f, 0.5f, 0.32f, -Pi / 2, Pi * 1.5f, e); }},
        {"return", [](const Canvas& c, Color e) {
             circling(c, 0.5f, 0.5f, 0.3f, 0.0f, -Pi * 1.4f, e);
             c.circle(0.5f, 0.5f, 0.08f, lighter(e, 0.4f));
         }},
        {"swap", [](const Canvas& c, Color e) {
             // The two arrows start on opposite sides and cover 0.8 Pi each, which leaves 0.2 Pi
             // after each arc for its head.
             circling(c, 0.5f, 0.5f, 0.3f, Pi, Pi * 0.8f, e);
             circling(c, 0.5f, 0.5f, 0.3f, 0.0f, Pi * 0.8f, lighter(e, 0.3f));
         }},
        {"quake", [](const Canvas& c, Color e) {
             c.rect(0.14f, 0.6f, 0.72f, 0.22f, 0.03f, e);
             c.poly({{0.44f, 0.6f}, {0.52f, 0.7f}, {0.46f, 0.74f}, {0.56f, 0.82f}, {0.5f, 0.82f}, {0.42f, 0.72f},
                     {0.48f, 0.68f}, {0.4f, 0.6f}},
                    Color(0.1f, 0.08f, 0.06f));
             for (const float u : {0.26f, 0.5f, 0.74f}) c.line(u, 0.44f, u + 0.04f, 0.24f, 0.035f, lighter(e, 0.4f));
         }},
        {"rock", [](const Canvas& c, Color e) {
             c.poly({{0.16f, 0.8f}, {0.34f, 0.34f}, {0.48f, 0.48f}, {0.62f, 0.22f}, {0.86f, 0.8f}}, e);
             c.poly({{0.62f, 0.22f}, {0.7f, 0.42f}, {0.6f, 0.4f}, {0.54f, 0.36f}}, lighter(e, 0.5f));
         }},
        {"spore", [](const Canvas& c, Color e) {
             const float dots[][3] = {{0.5f, 0.46f, 0.16f}, {0.32f, 0.54f, 0.12f}, {0.68f, 0.54f, 0.12f},
                                      {0.4f, 0.34f, 0.1f},  {0.62f, 0.32f, 0.09f}, {0.5f, 0.64f, 0.1f}};
             for (const auto& d : dots) c.circle(d[0], d[1], d[2], withAlpha(e, 0.75f));
             // A second pass over the same dots, so that no puff covers the highlight of one drawn
             // before it.
             for (const auto& d : dots) c.circle(d[0] - 0.03f, d[1] - 0.03f, d[2] * 0.35f, lighter(e, 0.5f));
         }},
        {"eye", [](const Canvas& c, Color e) { eye(c, e); }},
        {"mark", [](const Canvas& c, Color e) {
             c.arc(0.5f, 0.5f, 0.3f, 0.24f, 0, 2 * Pi, e);
             c.circle(0.5f, 0.5f, 0.07f, e);
             for (int i = 0; i < 4; ++i) {
                 const float t = Pi / 2 * float(i);
                 // The four ticks run from 0.18 to 0.4 from the middle, so they cross the ring at
                 // 0.24 to 0.3 and stick out on both sides like a sight.
                 c.line(0.5f + 0.18f * std::cos(t), 0.5f + 0.18f * std::sin(t), 0.5f + 0.4f * std::cos(t),
                        0.5f + 0.4f * std::sin(t), 0.04f, lighter(e, 0.3f));
             }
         }},
        {"roar", [](const Canvas& c, Color e) {
             c.poly({{0.2f, 0.38f}, {0.36f, 0.38f}, {0.5f, 0.24f}, {0.5f, 0.76f}, {0.36f, 0.62f}, {0.2f, 0.62f}}, e);
             for (int i = 0; i < 3; ++i) {
                 const float r = 0.16f + 0.1f * float(i);
                 // Sound waves at radii 0.16, 0.26 and 0.36 with alpha 1, 0.8 and 0.6, fainter the
                 // further they have travelled.
                 c.arc(0.46f, 0.5f, r, r - 0.04f, -0.7f, 0.7f, withAlpha(lighter(e, 0.3f), 1.0f - 0.2f * float(i)));
             }
         }},
        {"taunt", [](const Canvas& c, Color e) {
             exclamation(inner(c, 0.9f), e);
             c.arc(0.5f, 0.5f, 0.42f, 0.37f, 0, 2 * Pi, withAlpha(e, 0.6f));
         }},
        {"flag", [](const Canvas& c, Color e) { flag(c, e); }},
        {"star", [](const Canvas& c, Color e) { c.poly(starPoints(0.5f, 0.54f, 0.36f, 0.16f, 5), e); }},
        {"coin", [](const Canvas& c, Color e) { coin(c, 0.5f, 0.5f, 0.3f, e); }},
        {"coins", [](const Canvas& c, Color e) {
             for (int i = 0; i < 3; ++i) coin(c, 0.34f + 0.16f * float(i), 0.42f + (i == 1 ? 0.16f : 0.0f), 0.16f, e);
         }},
    };
    return table;
}

// A skill with its sign: the sign in its element's colour over a disc of that
// colour's depth. Without a sign (the sample icons that stand for no skill),
// the emblem its id picks.
void skill(const Canvas& c, int id, const std::string& sign, Color element) {
    // A misspelt sign is not reported here and just gives the emblem; KnownVariant is the test for
    // that.
    const auto found = signs().find(sign);
    if (found == signs().end()) {
        skill(c, id);
        return;
    }
    c.circle(0.5f, 0.5f, 0.47f, darker(element, 0.35f));
    // Rim and face keep 0.35 and 0.22 of the element's brightness, so the sign, which starts from
    // the full colour, stands out on them. The arc at 0.6 then lights the top of the rim.
    c.circle(0.5f, 0.5f, 0.43f, darker(element, 0.22f));
    c.arc(0.5f, 0.5f, 0.47f, 0.43f, Pi * 1.1f, Pi * 1.9f, darker(element, 0.6f));
    // The sign's square is as wide as the face of the disc (2 x 0.43 = 0.86), so the square's
    // corners lie outside the disc. A new sign has to keep its shapes away from them.
    found->second(inner(c, 0.86f), element);
}

using Draw = std::function<void(Image&, const Picture&, const Canvas&, float, float, float, float)>;

const std::map<std::string, Draw>& table() {
    // The keys are the kinds a Picture can name. Kinds() and Known() read them from here, so a new
    // entry is listed and accepted at once. Just glow, paper and water use the image and the four
    // numbers, which are the rectangle on the layer; the rest draw on the canvas. Signs are a
    // separate set of names: `bolt` here is a lightning zigzag, while the sign `bolt` is an orb
    // with a trail.
    static const std::map<std::string, Draw> kinds{
        {"skill", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { skill(c, p.id, p.variant, p.color); }},
        {"emblem",
         [](Image&, const Picture& p, const Canvas& c, float, float, float, float) {
             // This draws the same as a skill without a sign, whatever variant or colour the
             // picture carries.
             const Design d(p.id);
             backdrop(c, d.outline, deep(d.deep));
             emblem(c, d.shape, bright(d.bright));
         }},
        {"weapon", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { weapon(c, p.id, p.variant); }},
        {"rune", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { rune(c, p.id); }},
        {"portrait", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { portrait(c, p.id, false); }},
        {"monster", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { portrait(c, p.id, true); }},
        {"padlock", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { padlock(c, p.color); }},
        {"coin", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { coin(c, 0.5f, 0.5f, 0.4f, p.color); }},
        {"coins",
         [](Image&, const Picture& p, const Canvas& c, float, float, float, float) {
             // Capturing by reference works because pile() calls the function before it returns.
             // The radius of 0.4 x k is the single coin's radius scaled down, so both kinds keep
             // the same proportions.
             pile(c, p.count, [&](float u, float v, float k) { coin(c, u, v, 0.4f * k, p.color); });
         }},
        {"gem", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { gem(c, 0.5f, 0.5f, 0.9f, p.color); }},
        {"gems",
         [](Image&, const Picture& p, const Canvas& c, float, float, float, float) {
             pile(c, p.count, [&](float u, float v, float k) { gem(c, u, v, 0.9f * k, p.color); });
         }},
        {"stones",
         [](Image&, const Picture& p, const Canvas& c, float, float, float, float) {
             pile(c, p.count, [&](float u, float v, float k) { stone(c, u, v, 0.9f * k, p.color); });
         }},
        {"dust",
         [](Image&, const Picture& p, const Canvas& c, float, float, float, float) {
             pile(c, p.count, [&](float u, float v, float k) { dust(c, u, v, 1.4f * k, p.color); });
         }},
        {"chest", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { chest(c, p.color, p.open); }},
        {"socket", [](Image&, const Picture&, const Canvas& c, float, float, float, float) { socket(c); }},
        {"glow", [](Image& image, const Picture& p, const Canvas&, float x, float y, float w, float h) { glow(image, x, y, w, h, p.color); }},
        {"digit", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { digit(c, p.count, p.color); }},
        {"medal",
         [](Image&, const Picture& p, const Canvas& c, float, float, float, float) {
             c.poly({{0.3f, 0.04f}, {0.46f, 0.04f}, {0.56f, 0.4f}, {0.42f, 0.42f}}, Color(0.8f, 0.25f, 0.3f));
             c.poly({{0.7f, 0.04f}, {0.54f, 0.04f}, {0.44f, 0.4f}, {0.58f, 0.42f}}, Color(0.25f, 0.4f, 0.8f));
             c.circle(0.5f, 0.62f, 0.3f, darker(p.color, 0.6f));
             c.circle(0.5f, 0.62f, 0.26f, p.color);
             // The digit's box is 0.16 by 0.32 and starts at (0.42, 0.46), so its middle is (0.5,
             // 0.62), the middle of the disc. Moving one means moving the other.
             digit(c, p.count, darker(p.color, 0.4f), 0.42f, 0.46f, 0.16f, 0.32f);
         }},
        {"star",
         [](Image&, const Picture& p, const Canvas& c, float, float, float, float) {
             // A larger, darker star about the same point goes behind the real one and serves as
             // its outline.
             c.poly(starPoints(0.5f, 0.54f, 0.44f, 0.2f, 5), darker(p.color, 0.7f));
             c.poly(starPoints(0.5f, 0.54f, 0.36f, 0.16f, 5), p.color);
         }},
        {"check", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { check(c, p.color); }},
        {"cross", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { cross(c, p.color); }},
        {"arrow", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { arrow(c, p.color); }},
        {"up",
         [](Image&, const Picture& p, const Canvas& c, float, float, float, float) {
             c.poly({{0.5f, 0.2f}, {0.82f, 0.72f}, {0.18f, 0.72f}}, p.color);
         }},
        {"down",
         [](Image&, const Picture& p, const Canvas& c, float, float, float, float) {
             c.poly({{0.5f, 0.8f}, {0.82f, 0.28f}, {0.18f, 0.28f}}, p.color);
         }},
        {"eye", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { eye(c, p.color); }},
        {"swords", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { swords(c, p.color); }},
        {"hourglass", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { hourglass(c, p.color); }},
        {"magnifier", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { magnifier(c, p.color); }},
        {"exclamation", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { exclamation(c, p.color); }},
        {"skull", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { skull(c, p.color); }},
        {"plus",
         [](Image&, const Picture& p, const Canvas& c, float, float, float, float) {
             c.line(0.5f, 0.26f, 0.5f, 0.74f, 0.13f, p.color);
             c.line(0.26f, 0.5f, 0.74f, 0.5f, 0.13f, p.color);
         }},
        {"minus", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { c.line(0.26f, 0.5f, 0.74f, 0.5f, 0.13f, p.color); }},
        {"crown", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { crown(c, p.color, p.count); }},
        {"badge", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { badge(c, p.id - 1, p.count); }},
        {"face", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { face(c, p.id); }},
        {"pack", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { pack(c, p.id); }},
        {"bag", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { bag(c, p.color); }},
        {"ticket", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { ticket(c, p.color); }},
        {"flag", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { flag(c, p.color); }},
        {"map", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { worldMap(c, p.color); }},
        {"scroll", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { scroll(c, p.color); }},
        {"house", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { house(c, p.color); }},
        {"helmet", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { helmet(c, p.color); }},
        {"envelope", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { envelope(c, p.color); }},
        {"crest", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { crest(c, p.color); }},
        {"blade",
         [](Image&, const Picture& p, const Canvas& c, float, float, float, float) {
             sword(c, p.color, Color(0.55f, 0.36f, 0.2f));
         }},
        {"bolt",
         [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { emblem(c, 1, p.color, 1.3f); }},
        {"drop",
         [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { emblem(c, 3, p.color, 1.3f); }},
        {"heart",
         [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { emblem(c, 7, p.color, 1.3f); }},
        {"friends",
         [](Image&, const Picture& p, const Canvas& c, float, float, float, float) {
             for (const float u : {0.36f, 0.64f}) {
                 c.circle(u, 0.4f, 0.12f, p.color);
                 c.ellipse(u, 0.74f, 0.16f, 0.14f, darker(p.color, 0.8f));
             }
         }},
        {"play", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { play(c, p.count, p.color); }},
        {"range", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { range(c, p.id); }},
        {"paper", [](Image& image, const Picture& p, const Canvas&, float x, float y, float w, float h) { paper(image, x, y, w, h, p.color, p.count); }},
        {"water", [](Image& image, const Picture& p, const Canvas&, float x, float y, float w, float h) { water(image, x, y, w, h, p.color, p.count); }},
        {"cardback", [](Image&, const Picture& p, const Canvas& c, float, float, float, float) { cardBack(c, p.color); }},
    };
    return kinds;
}

} // namespace

const std::vector<std::string>& Pictures::Kinds() {
    static const std::vector<std::string> names = [] {
        // The list is filled once, on the first call. std::map keeps its keys sorted, so the names
        // come out in alphabetical order and not in the order the table is written in.
        std::vector<std::string> out;
        for (const auto& [name, draw] : table()) out.push_back(name);
        return out;
    }();
    return names;
}

bool Pictures::Known(const std::string& kind) { return table().count(kind) != 0; }

bool Pictures::KnownVariant(const std::string& kind, const std::string& variant) {
    // Skills and weapons are the two kinds with variants, so any other kind answers false whatever
    // the variant is.
    if (kind == "skill") return signs().count(variant) != 0;
    const auto& kinds = weaponKinds();
    return kind == "weapon" && std::find(kinds.begin(), kinds.end(), variant) != kinds.end();
}

std::vector<std::string> Pictures::Variants(const std::string& kind) {
    // Reads the same two sources as KnownVariant, so what is listed here is what that accepts.
    // Signs come sorted by name, weapon kinds in the order of their numbers, and any other kind
    // gives an empty list.
    std::vector<std::string> out;
    if (kind == "skill")
        for (const auto& [name, draw] : signs()) out.push_back(name);
    else if (kind == "weapon")
        out = weaponKinds();
    return out;
}

void Pictures::Draw(Image& image, const Picture& picture, float x, float y, float w, float h) {
    const auto found = table().find(picture.kind);
    // An unknown kind or a rectangle less than one pixel wide or high draws nothing and reports
    // nothing. A caller that needs to tell the difference asks Known() first.
    if (found == table().end() || w < 1 || h < 1) return;
    // Drawn on a layer of the rectangle's size and laid over the image, so
    // that nothing of a picture (a figure's shoulders) spills past its rectangle.
    const int left = int(std::floor(x)), top = int(std::floor(y));
    // The edges are rounded outwards so that partly covered pixels are kept: x 10.5 and w 20 give
    // left 10 and a layer of 31 - 10 = 21 pixels, on which the picture starts at lx 0.5.
    Image layer(int(std::ceil(x + w)) - left, int(std::ceil(y + h)) - top);
    const float lx = x - float(left), ly = y - float(top), s = std::min(w, h);
    // The largest square that fits, centred in the rectangle: in 100 by 60 it has side 60 and
    // starts 20 from the left. This is what keeps round things round in a long rectangle.
    const Canvas canvas{layer, lx + (w - s) / 2, ly + (h - s) / 2, s};
    found->second(layer, picture, canvas, lx, ly, w, h);
    image.Blit(layer, left, top);
}

Color Pictures::HueOf(int id, float saturation, float value) {
    // The id picks one of 13 evenly spaced hues, so ids 13 apart share a colour, and the double
    // remainder sends -1 to hue 12.
    const int hue = ((id % 13) + 13) % 13;
    const float h = float(hue) / 13.0f * 6.0f;
    const int sector = int(h) % 6;
    const float f = h - std::floor(h);
    // The usual conversion from hue, saturation and value: p is the lowest channel, q falls and t
    // rises through a sector. Id 5 at 0.6 and 0.95 gives h 2.31, so sector 2 and f 0.31; red is p
    // = 0.38, green 0.95 and blue t = 0.56.
    const float p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
    switch (sector) {
    case 0: return {value, t, p};
    case 1: return {q, value, p};
    case 2: return {p, value, t};
    case 3: return {p, q, value};
    case 4: return {t, p, value};
    default: return {value, p, q};
    }
}

} // namespace artgen
