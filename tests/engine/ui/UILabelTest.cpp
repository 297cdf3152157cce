/*
 * Checks what labels, a grid sprite and a panel produce by reading their results back: laid-out
 * glyphs, quad vertices with colours and texture coordinates, and callback counts. Tests read
 * Geometry() and Layout() straight after the setters, without running a frame, so both must
 * reflect the latest settings. Only the tests that need the glyph texture or the panel's geometry
 * callback build a draw list.
 */
#include "UITestScene.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <algorithm>
#include <set>

namespace {

using engine::Color;
using engine::UILabel;

class Label : public ui_testing::UITestScene {
protected:
    // Hides the scene's own Make, so in these tests Make returns a label under the root instead of
    // an empty object. MakeWith still uses the scene's version, being compiled in the base class.
    UILabel* Make(const std::string& text, int width = 400, int height = 40) {
        auto* label = MakeWith<UILabel>("label");
        label->SetDimensions(width, height);
        label->SetFontSize(24);
        label->SetText(text);
        return label;
    }
    // Distinct vertex colours of the label's quads (glyphs and lines).
    static std::set<std::array<float, 3>> Colours(UILabel& label) {
        std::set<std::array<float, 3>> colours;
        for (const auto& v : label.Geometry().vertices) colours.insert({v.color.r, v.color.g, v.color.b});
        return colours;
    }
};

TEST_F(Label, MarkupColoursItsGlyphsAndStrikesWithALine) {
    UILabel* plain = Make("ab");
    UILabel* marked = Make("a[FF0000]b[-][s]c[/s]");
    EXPECT_EQ(Colours(*plain), (std::set<std::array<float, 3>>{{1, 1, 1}}));
    EXPECT_EQ(Colours(*marked), (std::set<std::array<float, 3>>{{1, 1, 1}, {1, 0, 0}}));
    // Three glyph quads and one strike quad.
    EXPECT_EQ(marked->Geometry().vertices.size(), 4u * 4u);
    // Lines are appended after the glyphs: three glyphs of four vertices fill indices 0 to 11, so
    // the strike's quad begins at 12.
    const auto& strike = marked->Geometry().vertices[12];
    const engine::Rect white = engine::GlyphAtlas::For(marked->GetFont()).White();
    EXPECT_TRUE(strike.uv.x >= white.x && strike.uv.x <= white.Right() && strike.uv.y >= white.y &&
                strike.uv.y <= white.Bottom())
        << "the strike is drawn with the atlas' white corner";
}

TEST_F(Label, EscapedTextKeepsItsBracketsAndItsColour) {
    UILabel* label = Make(engine::TextMarkup::Escape("[FF0000]x[-]"));
    // With the markup escaped, its characters are drawn as text: 8 for "[FF0000]", 1 for "x" and 3
    // for "[-]".
    EXPECT_EQ(label->Layout().glyphs.size(), 12u);
    EXPECT_EQ(Colours(*label), (std::set<std::array<float, 3>>{{1, 1, 1}}));
}

TEST_F(Label, ChineseTextDrawsWithTheCjkFaceIntoTheGlyphTexture) {
    UILabel* label = Make("中文");
    ASSERT_EQ(label->Layout().glyphs.size(), 2u);
    EXPECT_EQ(label->Layout().glyphs[0].face, 1);
    EXPECT_EQ(label->Geometry().vertices.size(), 8u);
    engine::DrawList list;
    // Building the draw list comes before the pixels are read, because that is when the label's
    // new glyphs are flushed into the texture.
    root->BuildDrawList(list);
    const engine::Texture* glyphs = label->GetDrawState().texture;
    ASSERT_NE(glyphs, nullptr);
    // The glyph's rectangle of the flushed texture holds coverage.
    const auto uv = label->Geometry().vertices[1].uv;  // top-left of the first glyph
    const auto& pixels = glyphs->Pixels();
    int covered = 0;
    // Scans 16 x 16 texels right and down from the glyph's top-left corner, counting those more
    // than half covered. An empty or misplaced glyph would leave the count near zero.
    for (int dy = 0; dy < 16; ++dy)
        for (int dx = 0; dx < 16; ++dx)
            covered += pixels.GetPixel(int(uv.x * float(glyphs->CoordinateWidth())) + dx,
                                       int(uv.y * float(glyphs->CoordinateHeight())) + dy)
                           .a > 0.5f;
    EXPECT_GT(covered, 10);
}

TEST_F(Label, ResizeFreelyTakesThePrintedSizeAndShrinkFitsTheBox) {
    UILabel* free = Make("Sized by its text");
    free->SetOverflow(engine::TextOverflow::ResizeFreely);
    const glm::vec2 printed = free->PrintedSize();
    EXPECT_EQ(free->Width(), int(std::ceil(printed.x)));
    // No overflow mode is set on this label, so shrinking is the default: the font size drops
    // below 24 until the text fits 120 units.
    UILabel* shrunk = Make("This is far too long for the box", 120, 30);
    EXPECT_LT(shrunk->FinalFontSize(), 24);
    EXPECT_LE(shrunk->PrintedSize().x, 120.0f);
}

TEST_F(Label, EffectsAndGradientsAddShadedCopiesAndColourTheGlyphEdges) {
    UILabel* label = Make("A");
    const std::size_t glyphVertices = label->Geometry().vertices.size();
    label->SetEffect(UILabel::Effect::Outline);
    label->SetEffectColor(Color(0, 0, 0, 1));
    // An outline adds four shaded copies to the glyph itself, so the single quad of "A" grows from
    // 4 vertices to 20.
    EXPECT_EQ(label->Geometry().vertices.size(), glyphVertices * 5);
    EXPECT_EQ(label->Geometry().vertices.front().color, Color(0, 0, 0, 1)) << "outlines are drawn first, behind";
    label->SetEffect(UILabel::Effect::None);
    label->SetApplyGradient(true);
    // The first colour is the top one and the second the bottom one. A quad starts at its
    // bottom-left corner, so vertex 0 is blue and vertex 1, above it, is red.
    label->SetGradient(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
    const auto& v = label->Geometry().vertices;
    EXPECT_EQ(v[0].color, Color(0, 0, 1, 1)) << "bottom-left";
    EXPECT_EQ(v[1].color, Color(1, 0, 0, 1)) << "top-left";
}

TEST_F(Label, AHookOnTheGlyphQuadsCanBendThem) {
    UILabel* label = Make("ab");
    label->onPostFill = [](engine::UIWidget&, engine::UIGeometry& geometry) {
        for (auto& v : geometry.vertices) v.position.y += 12.0f;
    };
    // The hook is assigned as a plain field, so the label is told explicitly to fill its geometry
    // again.
    label->MarkAsChanged();
    UILabel* flat = Make("ab");
    ASSERT_EQ(label->Geometry().vertices.size(), flat->Geometry().vertices.size());
    EXPECT_FLOAT_EQ(label->Geometry().vertices[0].position.y, flat->Geometry().vertices[0].position.y + 12.0f);
}

TEST_F(Label, AGridSpriteLetsADeformationMoveItsVertices) {
    auto* sprite = MakeWith<engine::UISprite>("portrait");
    sprite->SetType(engine::SpriteType::Grid);
    sprite->SetGrid(2, 2);
    sprite->SetDimensions(100, 100);
    // A 2 x 2 grid has 3 x 3 vertices stored row by row: index 4 is the centre at x = 0, and index
    // 3 the middle of the left edge at x = -50.
    sprite->SetDeformation([](std::vector<engine::UIVertex>& vertices) { vertices[4].position.x += 8.0f; });
    EXPECT_FLOAT_EQ(sprite->Geometry().vertices[4].position.x, 8.0f) << "the centre vertex moved";
    EXPECT_FLOAT_EQ(sprite->Geometry().vertices[3].position.x, -50.0f);
}

TEST_F(Label, APanelReportsItsClipMovesAndItsGeometry) {
    int moves = 0, updates = 0;
    rootPanel->onClipMove = [&](engine::UIPanel&) { ++moves; };
    rootPanel->onGeometryUpdated = [&](engine::UIPanel&) { ++updates; };
    Make("x");
    rootPanel->SetClipOffset({0, 10});
    // Setting the same offset again is no move, so the count stays at 1.
    rootPanel->SetClipOffset({0, 10});
    engine::DrawList list;
    root->BuildDrawList(list);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(updates, 1);
}

} // namespace

namespace {

class LabelMetrics : public ui_testing::UITestScene {};

// GlyphAdvance with a previous character includes the pair's kerning; subtracting V's plain
// advance leaves the kerning alone.
TEST_F(LabelMetrics, GlyphAdvancesAndLineHeightMatchTheLayout) {
    auto* label = MakeWith<engine::UILabel>("metrics");
    label->SetOverflow(engine::TextOverflow::ResizeFreely);
    label->SetFontSize(30);
    label->SetSpacing(0, 6);
    // The line break places no glyph, so A, V and x have indices 0, 1 and 2.
    label->SetText("AV\nx");
    const auto& layout = label->Layout();
    // The layout puts V after A's advance and their kerning.
    EXPECT_FLOAT_EQ(layout.glyphs[1].penX,
                    label->GlyphAdvance(U'A') + label->GlyphAdvance(U'V', U'A') - label->GlyphAdvance(U'V'));
    // The second line's baseline lies one final line height below the first's.
    auto baseline = [&](const engine::PlacedGlyph& g) {
        // A glyph's position is its top edge with y growing downwards, so adding its height above
        // the baseline makes letters of different heights comparable. The size 30 must match the
        // label's font size.
        return g.position.y + float(engine::Font::Default()->GetGlyph(g.codepoint, 30).maxY);
    };
    EXPECT_FLOAT_EQ(baseline(layout.glyphs[2]) - baseline(layout.glyphs[0]), label->FinalLineHeight());
    EXPECT_FLOAT_EQ(label->FinalLineHeight(), layout.lineHeight + 6);
}

} // namespace
