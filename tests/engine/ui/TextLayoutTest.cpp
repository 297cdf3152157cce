/*
 * Lays out short texts with the default font and checks the resulting glyph positions, line
 * numbers and printed size. Each test fills in settings and passes them with its text to the
 * fixture's helper, which parses the markup first and then runs the layout. Real fonts are used,
 * so most expectations are limits, or comparisons between two layouts of the same text, and not
 * fixed widths. The last test leaves layout aside and compares a rendered glyph with its metrics.
 */
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Font;
using engine::TextAlignment;
using engine::TextLayout;
using engine::TextLayoutSettings;
using engine::TextMarkup;
using engine::TextOverflow;

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = Font::Default();
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // the font freely.
        ASSERT_TRUE(font) << "the DejaVu and WenQuanYi fonts are installed by scripts/setup";
    }
    // The text passes through the markup parser, so a tag in square brackets would be taken as
    // styling. Settings are passed by value, which lets a test change one field and lay out again.
    engine::TextLayoutResult Lay(const std::string& text, TextLayoutSettings settings) {
        return TextLayout::Layout(TextMarkup::Parse(text, Color::White()), *font, settings);
    }
    std::shared_ptr<Font> font;
};

TEST_F(TextLayoutTest, WordWrapKeepsEveryLineWithinTheWidthAndBreaksAtSpaces) {
    TextLayoutSettings settings;
    settings.fontSize = 20;
    settings.width = 120;
    settings.overflow = TextOverflow::ResizeHeight;
    const auto result = Lay("The quick brown fox jumps over the lazy dog", settings);
    EXPECT_GT(result.lineCount, 2);
    EXPECT_LE(result.printedSize.x, 120.0f);
    for (const auto& glyph : result.glyphs) {
        // The half unit allows for rounding in the pen positions.
        EXPECT_LE(glyph.penX + glyph.advance, 120.5f);
        EXPECT_FALSE(glyph.codepoint == U' ' && glyph.penX == 0.0f && glyph.line > 0) << "no space starts a line";
    }
    // Words stay whole: every line is a run of complete words.
    std::vector<std::u32string> lines(std::size_t(result.lineCount));
    // Rebuilds each line's text from its glyphs; the line numbers have to stay below lineCount.
    for (const auto& glyph : result.glyphs) lines[std::size_t(glyph.line)].push_back(glyph.codepoint);
    const std::u32string original = U" The quick brown fox jumps over the lazy dog ";
    // The spaces around the line demand word boundaries at both ends: "quick bro" would not be
    // found. A space kept at the end of a line would fail too, because it would be doubled here.
    for (const auto& line : lines) EXPECT_NE(original.find(U" " + line + U" "), std::u32string::npos);
}

TEST_F(TextLayoutTest, ShrinkReducesTheFontUntilTheTextFitsTheBox) {
    TextLayoutSettings settings;
    settings.fontSize = 40;
    settings.width = 150;
    settings.height = 30;
    settings.overflow = TextOverflow::ShrinkContent;
    const auto result = Lay("Shrink me to fit", settings);
    EXPECT_LT(result.fontSize, 40);
    EXPECT_LE(result.printedSize.x, 150.0f);
    EXPECT_LE(result.printedSize.y, 30.0f);
    EXPECT_TRUE(result.fits);
    // One size larger would not have fitted.
    settings.fontSize = result.fontSize + 1;
    // Clamping keeps the requested size, so this lays the text out one size larger in the same
    // box. At least one of the three conditions has to fail, which proves that shrinking stopped
    // at the largest size that fits.
    settings.overflow = TextOverflow::ClampContent;
    const auto bigger = Lay("Shrink me to fit", settings);
    EXPECT_FALSE(bigger.fits && bigger.printedSize.x <= 150.0f && bigger.printedSize.y <= 30.0f);
}

TEST_F(TextLayoutTest, ClampDropsTheLinesBeyondTheBoxOrTheLineLimit) {
    TextLayoutSettings settings;
    settings.fontSize = 20;
    settings.width = 400;
    settings.overflow = TextOverflow::ClampContent;
    settings.maxLines = 2;
    const auto result = Lay("one\ntwo\nthree", settings);
    EXPECT_EQ(result.lineCount, 2);
    EXPECT_FALSE(result.fits);
    // "one" and "two" give six glyphs: the line break produces none, and "three" is dropped.
    EXPECT_EQ(result.glyphs.size(), 6u);
}

TEST_F(TextLayoutTest, ResizeFreelyNeverWrapsAndReportsThePrintedSize) {
    TextLayoutSettings settings;
    settings.fontSize = 20;
    settings.width = 10;
    settings.overflow = TextOverflow::ResizeFreely;
    const auto one = Lay("no wrapping here", settings);
    EXPECT_EQ(one.lineCount, 1);
    // The text is far wider than the width of 10, which this mode ignores.
    EXPECT_GT(one.printedSize.x, 100.0f);
    EXPECT_EQ(one.printedSize.y, one.lineHeight);
}

TEST_F(TextLayoutTest, SpacingWidensLinesAndMovesLinesApart) {
    TextLayoutSettings settings;
    settings.fontSize = 20;
    settings.overflow = TextOverflow::ResizeFreely;
    const auto plain = Lay("abcd\nefgh", settings);
    settings.spacingX = 3;
    settings.spacingY = 5;
    const auto spaced = Lay("abcd\nefgh", settings);
    // Four characters have three gaps of 3 units, so nothing is added after the last one. Two
    // lines have a single gap of 5.
    EXPECT_FLOAT_EQ(spaced.printedSize.x, plain.printedSize.x + 9.0f);
    EXPECT_FLOAT_EQ(spaced.printedSize.y, plain.printedSize.y + 5.0f);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    TextLayoutSettings settings;
    settings.fontSize = 20;
    settings.width = 300;
    settings.overflow = TextOverflow::ClampContent;
    for (auto [alignment, expectedLeft] : {std::pair{TextAlignment::Left, 0.0f}}) {
        settings.alignment = alignment;
        EXPECT_EQ(Lay("ab", settings).glyphs[0].penX, expectedLeft);
    }
    settings.alignment = TextAlignment::Right;
    const auto right = Lay("ab", settings);
    // The end of the last glyph's advance, not its ink, touches the right edge.
    EXPECT_FLOAT_EQ(right.glyphs[1].penX + right.glyphs[1].advance, 300.0f);
    settings.alignment = TextAlignment::Center;
    const auto centred = Lay("ab", settings);
    // Half the free space lies to the left; the tolerance leaves room for a start rounded to a
    // whole unit.
    EXPECT_NEAR(centred.glyphs[0].penX, (300.0f - centred.printedSize.x) / 2, 0.5f);
}

TEST_F(TextLayoutTest, JustifiedLinesReachBothEdgesExceptEachParagraphsLast) {
    TextLayoutSettings settings;
    settings.fontSize = 20;
    settings.width = 200;
    settings.overflow = TextOverflow::ResizeHeight;
    settings.alignment = TextAlignment::Justified;
    const std::string text = "The quick brown fox jumps over the lazy dog\nA short one\nWordlongerthanthewholewidthofthebox x";
    const auto justified = Lay(text, settings);
    settings.alignment = TextAlignment::Left;
    const auto left = Lay(text, settings);
    // The left-aligned layout serves as the baseline, and its lines can be compared one by one
    // only if both layouts break alike.
    ASSERT_EQ(justified.lineCount, left.lineCount) << "the spread moves no word to another line";
    ASSERT_GE(justified.lineCount, 5);
    // The extent of one line. The first edge starts far to the right so that any glyph lowers it.
    struct Edge {
        float first = 1e9f, last = 0.0f;
        bool hasSpace = false;
    };
    auto edges = [](const engine::TextLayoutResult& result) {
        std::vector<Edge> lines(std::size_t(result.lineCount));
        for (const auto& glyph : result.glyphs) {
            Edge& edge = lines[std::size_t(glyph.line)];
            edge.first = std::min(edge.first, glyph.penX);
            // Spaces do not count towards the right end, so it marks the last visible character.
            if (glyph.codepoint != U' ') edge.last = std::max(edge.last, glyph.penX + glyph.advance);
            edge.hasSpace = edge.hasSpace || glyph.codepoint == U' ';
        }
        return lines;
    };
    const std::vector<Edge> spread = edges(justified), plain = edges(left);
    // Lines: the first paragraph wraps into three or more, its last line
    // ends it; "A short one" is a paragraph of one line; the long word breaks
    // between characters and its pieces have no space to widen.
    int reachedTheRightEdge = 0;
    for (std::size_t l = 0; l < spread.size(); ++l) {
        SCOPED_TRACE(l);
        EXPECT_FLOAT_EQ(spread[l].first, 0.0f) << "every line starts at the left edge";
        // Counts only lines that justification really widened: they end at 200 now and ended short
        // of 199 when left-aligned.
        if (std::abs(spread[l].last - 200.0f) < 0.5f && plain[l].last < 199.0f) ++reachedTheRightEdge;
        if (!spread[l].hasSpace) {
            EXPECT_FLOAT_EQ(spread[l].last, plain[l].last) << "no space: nothing to widen";
        }
    }
    EXPECT_GE(reachedTheRightEdge, 2) << "the wrapped lines of the first paragraph";
    // Each paragraph's last line keeps its left-aligned width.
    int shortLine = -1;
    // The only capital A in the text opens the second paragraph, so its first glyph tells which
    // line that is.
    for (const auto& glyph : justified.glyphs)
        if (glyph.codepoint == U'A' && shortLine < 0) shortLine = glyph.line;
    // With at least one line before it, the index shortLine - 1 below is valid.
    ASSERT_GE(shortLine, 1);
    EXPECT_FLOAT_EQ(spread[std::size_t(shortLine)].last, plain[std::size_t(shortLine)].last);
    EXPECT_FLOAT_EQ(spread[std::size_t(shortLine - 1)].last, plain[std::size_t(shortLine - 1)].last)
        << "the first paragraph's last line";
}

TEST_F(TextLayoutTest, ChineseTextIsDrawnByTheCjkFaceAndBreaksBetweenCharacters) {
    // The face numbers below rely on there being exactly two faces: 0 is the first choice and 1
    // the fallback.
    ASSERT_EQ(font->FaceCount(), 2);
    TextLayoutSettings settings;
    settings.fontSize = 20;
    settings.width = 70;
    settings.overflow = TextOverflow::ResizeHeight;
    const auto result = Lay("購買尚未完成abc", settings);
    // Six Chinese characters and three Latin letters; the count also guards the fixed indices
    // below.
    ASSERT_EQ(result.glyphs.size(), 9u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(result.glyphs[i].face, 1) << "CJK falls back to the second face";
        EXPECT_GT(result.glyphs[i].size.x, 0.0f);
    }
    EXPECT_EQ(result.glyphs[6].face, 0) << "Latin stays with the first face";
    // Full-width characters are about as wide as the font size, so three of them take about 60 of
    // the 70 units. Six fill two lines, and "abc" needs a third.
    EXPECT_GE(result.lineCount, 3);
    EXPECT_LE(result.printedSize.x, 70.0f);
}

TEST_F(TextLayoutTest, AGlyphRendersAsCoverageOfItsMetricBox) {
    const auto& glyph = font->GetGlyph(U'W', 32);
    const engine::Image image = font->RenderGlyph(U'W', 32);
    // The image has to be exactly as large as the glyph's box, with no padding around it.
    EXPECT_EQ(image.Width(), glyph.maxX - glyph.minX);
    EXPECT_EQ(image.Height(), glyph.maxY - glyph.minY);
    // A uniform image would hold no shape, only blank or solid coverage.
    EXPECT_FALSE(image.IsUniform());
    const engine::Image han = font->RenderGlyph(U'文', 32);
    EXPECT_FALSE(han.IsUniform()) << "the CJK face draws what the Latin face lacks";
}

} // namespace
