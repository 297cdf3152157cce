/*
 * Checks the vertices, indices and texture coordinates that the sprite builders append to a
 * UIGeometry for sliced, tiled, filled, grid, inner and simple sprites. The tests share one frame,
 * whose u runs from 0.1 to 0.5 and whose v runs from 0.2 at its top to 0.6. They do not compare
 * whole meshes: the area shows what is covered, the distinct x values show where columns are cut,
 * and single uv values show which part of the picture is sampled. Positions have y pointing up.
 */
#include "engine/ui/SpriteGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using engine::Color;
using engine::FillDirection;
using engine::SpriteFrame;
using engine::SpriteGeometry;
using engine::UIGeometry;
using engine::UIRect;

// A 40 x 40 sprite at (10, 20) of a 100 x 100 texture with 8-pixel borders.
SpriteFrame Frame() {
    SpriteFrame frame;
    frame.x = 10;
    frame.y = 20;
    frame.width = 40;
    frame.height = 40;
    frame.borderLeft = frame.borderRight = frame.borderTop = frame.borderBottom = 8;
    frame.textureWidth = frame.textureHeight = 100;
    return frame;
}

// Sums the triangles' areas from their cross products. The absolute value makes winding
// irrelevant, and overlapping triangles count twice, so a matching total speaks against both gaps
// and overlaps.
float Area(const UIGeometry& g) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        const glm::vec2 a = g.vertices[g.indices[i]].position, b = g.vertices[g.indices[i + 1]].position,
                        c = g.vertices[g.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Collects the distinct x positions. Comparison is exact, so two columns that differ by a rounding
// error would appear as two entries.
std::set<float> Xs(const UIGeometry& g) {
    std::set<float> xs;
    for (const auto& v : g.vertices) xs.insert(v.position.x);
    return xs;
}

TEST(SpriteGeometry, ASlicedSpriteKeepsItsBordersAtAnySize) {
    for (float width : {60.0f, 200.0f, 700.0f}) {
        UIGeometry g;
        SpriteGeometry::Sliced(g, {0, 0, width, 50}, Frame(), Color::White());
        // Three columns by three rows give nine quads of two triangles each.
        EXPECT_EQ(g.indices.size(), 9u * 6u);
        EXPECT_EQ(Xs(g), (std::set<float>{0, 8, width - 8, width})) << width;
        // The border columns map to the frame's border pixels whatever the width.
        for (const auto& v : g.vertices) {
            // The left border ends at pixel 10 + 8 = 18 of 100, and the right one starts at 50 - 8
            // = 42.
            if (v.position.x == 8) { EXPECT_FLOAT_EQ(v.uv.x, 0.18f); }
            if (v.position.x == width - 8) { EXPECT_FLOAT_EQ(v.uv.x, 0.42f); }
        }
        EXPECT_FLOAT_EQ(Area(g), width * 50);
    }
}

TEST(SpriteGeometry, BordersShrinkInProportionWhenTheSpriteIsSmallerThanThem) {
    UIGeometry g;
    SpriteFrame frame = Frame();
    frame.borderRight = 24;
    SpriteGeometry::Sliced(g, {0, 0, 16, 50}, frame, Color::White());
    // The borders need 8 + 24 = 32 units but have 16, so both are halved to 4 and 12. They meet at
    // x = 4 and leave no middle column. The height of 50 has room for its borders.
    EXPECT_EQ(Xs(g), (std::set<float>{0, 4, 16}));
}

TEST(SpriteGeometry, ASlicedSpriteWithoutItsCentreLeavesAHole) {
    UIGeometry g;
    SpriteGeometry::Sliced(g, {0, 0, 100, 100}, Frame(), Color::White(), false);
    // The hole is 100 - 2 * 8 = 84 units on each side.
    EXPECT_FLOAT_EQ(Area(g), 100 * 100 - 84 * 84);
}

TEST(SpriteGeometry, TilesRepeatAtTheSpriteSizeAndTheLastOnesAreCut) {
    UIGeometry g;
    SpriteGeometry::Tiled(g, {0, 0, 100, 40}, Frame(), Color::White());
    // A width of 100 holds tiles of 40, 40 and 20 units.
    EXPECT_EQ(g.indices.size(), 3u * 6u);
    EXPECT_FLOAT_EQ(Area(g), 4000);
    // The cut tile shows the left half of the picture.
    float maxU = 0;
    // Vertices 8 to 11 are the third tile's corners. It shows 20 of the frame's 40 pixels, so u
    // ends at (10 + 20) / 100 = 0.3.
    for (std::size_t i = 8; i < 12; ++i) maxU = std::max(maxU, g.vertices[i].uv.x);
    EXPECT_FLOAT_EQ(maxU, 0.3f);
}

TEST(SpriteGeometry, FilledSpritesCoverThePartOfTheirFillInEveryDirection) {
    // Radial fills turn by angle, so the covered area of a square follows
    // the angle only at these amounts.
    struct Case {
        FillDirection direction;
        float amount;
        float area;
    };
    // At 45 degrees the edge of a radial fill gives simple shapes. Radial90 at 0.5 cuts the square
    // along its diagonal, for 5000. Radial180 at 0.25 and Radial360 at 0.125 each cover a triangle
    // with two sides of 50, for 1250.
    const Case cases[] = {
        {FillDirection::Horizontal, 0.25f, 2500},  {FillDirection::Vertical, 0.8f, 8000},
        {FillDirection::Horizontal, 0.0f, 0},      {FillDirection::Radial90, 0.5f, 5000},
        {FillDirection::Radial90, 1.0f, 10000},    {FillDirection::Radial180, 0.25f, 1250},
        {FillDirection::Radial180, 0.5f, 5000},    {FillDirection::Radial180, 1.0f, 10000},
        {FillDirection::Radial360, 0.125f, 1250},  {FillDirection::Radial360, 0.5f, 5000},
        {FillDirection::Radial360, 0.75f, 7500},   {FillDirection::Radial360, 1.0f, 10000},
    };
    for (const Case& c : cases) {
        // Inverting changes the side a fill starts from but not how much it covers, so both runs
        // expect the same area.
        for (bool invert : {false, true}) {
            UIGeometry g;
            SpriteGeometry::Filled(g, {-50, -50, 50, 50}, Frame(), Color::White(), c.direction, c.amount, invert);
            EXPECT_NEAR(Area(g), c.area, 0.5f) << int(c.direction) << " " << c.amount << " " << invert;
        }
    }
}

TEST(SpriteGeometry, ARadialFillTurnsClockwiseFromTheTopAndInvertedTheOtherWay) {
    UIGeometry g;
    SpriteGeometry::Filled(g, {-50, -50, 50, 50}, Frame(), Color::White(), FillDirection::Radial360, 0.25f, false);
    for (const auto& v : g.vertices) {
        EXPECT_GE(v.position.x, -0.001f);
        EXPECT_GE(v.position.y, -0.001f);
    }
    // The loop above would also pass with no vertices at all, so the geometry must be shown to
    // exist.
    EXPECT_FALSE(g.vertices.empty());
    UIGeometry inverted;
    SpriteGeometry::Filled(inverted, {-50, -50, 50, 50}, Frame(), Color::White(), FillDirection::Radial360, 0.25f, true);
    EXPECT_FALSE(inverted.vertices.empty());
    for (const auto& v : inverted.vertices) {
        EXPECT_LE(v.position.x, 0.001f);
        EXPECT_GE(v.position.y, -0.001f);
    }
}

TEST(SpriteGeometry, AnInvertedHalfTurnStartsFromTheRight) {
    UIGeometry g;
    SpriteGeometry::Filled(g, {-50, -50, 50, 50}, Frame(), Color::White(), FillDirection::Radial180, 0.5f, true);
    ASSERT_FALSE(g.vertices.empty());
    for (const auto& v : g.vertices) EXPECT_GE(v.position.x, -0.001f);
}

TEST(SpriteGeometry, AGridSharesItsCornersBetweenQuads) {
    UIGeometry g;
    SpriteGeometry::Grid(g, {0, 0, 40, 40}, Frame(), Color::White(), 4, 2);
    // Sharing needs 5 * 3 = 15 vertices where eight separate quads would need 32.
    EXPECT_EQ(g.vertices.size(), 5u * 3u);
    EXPECT_EQ(g.indices.size(), 8u * 6u);
    EXPECT_FLOAT_EQ(Area(g), 1600);
    EXPECT_FLOAT_EQ(g.vertices.back().uv.x, 0.5f);
    EXPECT_FLOAT_EQ(g.vertices.back().uv.y, 0.2f) << "the top row samples the frame's top edge";
}

} // namespace

namespace {

TEST(SpriteGeometry, AnInnerSpriteStretchesTheFramesInsideOverTheWholeRectangle) {
    UIGeometry inner;
    SpriteGeometry::Inner(inner, {0, 0, 120, 90}, Frame(), Color::White());
    ASSERT_EQ(inner.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(Area(inner), 120 * 90);
    // The 8-pixel borders are cut off: u runs from 18 to 42 of 100, v from 28 to 52.
    std::set<float> us, vs;
    for (const auto& v : inner.vertices) {
        us.insert(v.uv.x);
        vs.insert(v.uv.y);
    }
    // The sets compare floats exactly, so the four corners may produce just two distinct values on
    // each axis.
    EXPECT_EQ(us, (std::set<float>{0.18f, 0.42f}));
    EXPECT_EQ(vs, (std::set<float>{0.28f, 0.52f}));

    // Without borders, or with borders that leave nothing inside, the whole frame shows.
    for (float border : {0.0f, 20.0f}) {
        // Borders of 20 on both sides use up all 40 pixels of the frame, which is the case with
        // nothing left inside.
        SpriteFrame frame = Frame();
        frame.borderLeft = frame.borderRight = frame.borderTop = frame.borderBottom = border;
        UIGeometry whole, simple;
        SpriteGeometry::Inner(whole, {0, 0, 120, 90}, frame, Color::White());
        SpriteGeometry::Simple(simple, {0, 0, 120, 90}, frame, Color::White());
        // Stops here on a mismatch, because the loop indexes both vertex lists with one counter.
        ASSERT_EQ(whole.vertices.size(), simple.vertices.size());
        for (std::size_t i = 0; i < whole.vertices.size(); ++i) EXPECT_EQ(whole.vertices[i].uv, simple.vertices[i].uv) << border;
    }
}

} // namespace
