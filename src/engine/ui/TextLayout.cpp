/*
 * Breaks styled text into lines and gives each kept character a position. Layout picks a font size
 * by calling Wrap again at smaller sizes while the text does not fit, then drops surplus lines,
 * and last walks a pen along the remaining ones. Lines hold indices into the text, so colour and
 * strike are looked up only when glyphs are placed. Wrapping and placing both measure through
 * AdvanceOf, and must use the same size and spacing for widths and positions to agree.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Tolerance for rounding in summed advances, so text that fills the box exactly is not wrapped,
// shrunk or dropped.
constexpr float Slack = 0.01f;

struct Line {
    std::vector<std::size_t> chars;  // indices into the text
    float width = 0.0f;
    // Wrap uses this to drop leading spaces, and Layout to tell whether the line before is the end
    // of a paragraph.
    bool wrapped = false;  // begun by wrapping, not by a new line
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

float AdvanceOf(Font& font, const std::vector<StyledChar>& text, std::size_t i, int size, float spacing) {
    float advance = font.GetGlyph(text[i].codepoint, size).advance + spacing;
    // Kerning looks at the next character of the text, not of the line. The result thus does not
    // depend on where lines break, and Wrap can subtract exactly what it added.
    if (i + 1 < text.size()) advance += font.Kerning(text[i].codepoint, text[i + 1].codepoint, size);
    return advance;
}

// Greedy wrapping into lines no wider than `maxWidth`.
std::vector<Line> Wrap(const std::vector<StyledChar>& text, Font& font, int size, float maxWidth, float spacing,
                       bool multiLine) {
    // Starts with one line, so `back()` is valid and an empty text still counts as one line.
    std::vector<Line> lines(1);
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = text[i].codepoint;
        if (c == U'\n') {
            // Without multiLine a new line is skipped and leaves no space: "a", new line, "b"
            // reads "ab".
            if (multiLine) lines.emplace_back();
            ++i;
            continue;
        }
        if (c == U'\r') {
            ++i;
            continue;
        }
        // A token: one space, one character that breaks anywhere, or a word.
        std::size_t end = i + 1;
        // Spaces are tested before BreaksAnywhere because U+3000 belongs to both and has to act as
        // a space.
        if (!IsSpace(c) && !TextLayout::BreaksAnywhere(c)) {
            while (end < text.size() && !IsSpace(text[end].codepoint) && text[end].codepoint != U'\n' &&
                   text[end].codepoint != U'\r' && !TextLayout::BreaksAnywhere(text[end].codepoint))
                ++end;
        }
        float tokenWidth = 0.0f;
        for (std::size_t k = i; k < end; ++k) tokenWidth += AdvanceOf(font, text, k, size, spacing);
        Line* line = &lines.back();
        if (IsSpace(c)) {
            // A space that would start a wrapped line is dropped.
            if (!(line->chars.empty() && line->wrapped)) {
                // Added without a width check: a space may overhang the box, and is trimmed below
                // if it ends up last on the line.
                line->chars.push_back(i);
                line->width += tokenWidth;
            }
            i = end;
            continue;
        }
        // With a limit of 100, a line at 70 and a word of 40, the word moves to a new line as a
        // whole.
        if (multiLine && !line->chars.empty() && line->width + tokenWidth > maxWidth + Slack) {
            lines.emplace_back();
            lines.back().wrapped = true;
            line = &lines.back();
        }
        for (std::size_t k = i; k < end; ++k) {
            const float advance = AdvanceOf(font, text, k, size, spacing);
            // A word longer than the whole width breaks between characters.
            if (multiLine && !line->chars.empty() && line->width + advance > maxWidth + Slack) {
                lines.emplace_back();
                lines.back().wrapped = true;
                line = &lines.back();
            }
            line->chars.push_back(k);
            line->width += advance;
        }
        i = end;
    }
    for (Line& line : lines) {
        // Spaces at the end of a line take no room; nor does the last
        // character's spacing.
        while (!line.chars.empty() && IsSpace(text[line.chars.back()].codepoint)) {
            line.width -= AdvanceOf(font, text, line.chars.back(), size, spacing);
            line.chars.pop_back();
        }
        if (!line.chars.empty()) line.width = std::max(0.0f, line.width - spacing);
    }
    return lines;
}

float TextHeight(std::size_t lineCount, float lineHeight, float spacingY) {
    if (lineCount == 0) return 0.0f;
    // Spacing lies between lines, not after the last: 3 lines of 20 with spacing 5 take 3 * 25 - 5
    // = 70.
    return float(lineCount) * (lineHeight + spacingY) - spacingY;
}

} // namespace

bool TextLayout::BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||   // CJK radicals, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
           (c >= 0x20000 && c <= 0x2FA1F);   // supplementary ideographs
}

TextLayoutResult TextLayout::Layout(const std::vector<StyledChar>& text, Font& font,
                                    const TextLayoutSettings& settings) {
    const bool wraps = settings.width > 0.0f && settings.overflow != TextOverflow::ResizeFreely;
    // An infinite limit lets Wrap run unchanged, breaking only at new lines.
    const float maxWidth = wraps ? settings.width : std::numeric_limits<float>::infinity();
    const bool limitHeight = settings.height > 0.0f && (settings.overflow == TextOverflow::ShrinkContent ||
                                                        settings.overflow == TextOverflow::ClampContent);
    int size = std::max(1, settings.fontSize);
    // Capped at the starting size, so a minimum above the font size means no shrinking.
    const int smallest = std::clamp(settings.minFontSize, 1, size);

    std::vector<Line> lines;
    float lineHeight = 0.0f;
    // Advances change with the size, so each step wraps anew. The size falls by one per pass and
    // stops at `smallest`, which ends the loop.
    for (;;) {
        lines = Wrap(text, font, size, maxWidth, settings.spacingX, settings.multiLine);
        lineHeight = font.LineHeight(size);
        if (settings.overflow != TextOverflow::ShrinkContent || size <= smallest) break;
        float widest = 0.0f;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        // Can still happen after wrapping, when multiLine is off or a single character is wider
        // than the box.
        const bool tooWide = settings.width > 0.0f && widest > settings.width + Slack;
        const bool tooTall = limitHeight && TextHeight(lines.size(), lineHeight, settings.spacingY) > settings.height + Slack;
        const bool tooMany = settings.maxLines > 0 && int(lines.size()) > settings.maxLines;
        if (!tooWide && !tooTall && !tooMany) break;
        --size;
    }

    TextLayoutResult result;
    result.fontSize = size;
    result.lineHeight = lineHeight;
    result.ascent = font.Ascent(size);
    // Lines beyond the limit or the box are dropped (shrinking that reached
    // its smallest size clamps too).
    std::size_t keep = lines.size();
    if (settings.maxLines > 0) keep = std::min(keep, std::size_t(settings.maxLines));
    // At least one line is kept, even if it is too tall. With lines of 20, spacing 5 and a height
    // of 50, two lines (45) stay and a third (70) goes.
    if (limitHeight) {
        while (keep > 1 && TextHeight(keep, lineHeight, settings.spacingY) > settings.height + Slack) --keep;
    }
    if (keep < lines.size()) {
        result.fits = false;
        lines.resize(keep);
    }

    float widest = 0.0f;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    // Without wrapping, the widest line serves as the box that the others are centred or
    // right-aligned in.
    const float boxWidth = wraps ? settings.width : widest;
    result.lineCount = int(lines.size());
    result.printedSize = {widest, TextHeight(lines.size(), lineHeight, settings.spacingY)};

    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float pen = 0.0f;
        if (settings.alignment == TextAlignment::Center) pen = std::round((boxWidth - line.width) * 0.5f);
        else if (settings.alignment == TextAlignment::Right) pen = boxWidth - line.width;
        float spaceWidening = 0.0f;
        // Surplus lines are already gone here, so the last kept line stays on the left even if its
        // paragraph went on.
        if (settings.alignment == TextAlignment::Justified && wraps && l + 1 < lines.size() && lines[l + 1].wrapped) {
            const auto spaces = std::count_if(line.chars.begin(), line.chars.end(),
                                              [&](std::size_t index) { return IsSpace(text[index].codepoint); });
            // A line of 180 in a box of 200 with 4 spaces widens each by 5.
            if (spaces > 0 && boxWidth > line.width) spaceWidening = (boxWidth - line.width) / float(spaces);
        }
        const float top = float(l) * (lineHeight + settings.spacingY);
        for (std::size_t index : line.chars) {
            const StyledChar& c = text[index];
            const Font::Glyph& glyph = font.GetGlyph(c.codepoint, size);
            const float advance = AdvanceOf(font, text, index, size, settings.spacingX);
            PlacedGlyph placed;
            placed.codepoint = c.codepoint;
            placed.face = glyph.face;
            // Glyph boxes measure y up from the baseline, label space runs down. With an ascent of
            // 16 and a maxY of 12, the box starts 4 below the line's top.
            placed.position = {pen + float(glyph.minX), top + result.ascent - float(glyph.maxY)};
            placed.size = {float(glyph.maxX - glyph.minX), float(glyph.maxY - glyph.minY)};
            placed.penX = pen;
            placed.advance = advance;
            placed.line = int(l);
            placed.color = c.color;
            placed.strike = c.strike;
            // Widening the stored advance moves the pen for the next character and keeps the pen
            // ranges free of gaps.
            if (IsSpace(c.codepoint)) placed.advance += spaceWidening;
            result.glyphs.push_back(placed);
            pen += placed.advance;
        }
    }
    return result;
}

} // namespace engine
