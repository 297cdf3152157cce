#pragma once

#include "engine/ui/TextMarkup.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Font;

// What a label does with text that does not fit its box.
enum class TextOverflow {
    ShrinkContent,  // smaller font sizes until it fits
    ClampContent,   // lines that do not fit are dropped
    ResizeFreely,   // no wrapping; the box takes the text's size
    ResizeHeight,   // wraps to the width; the box takes the text's height
};

// Justified: a line that wrapped into the next one is spread over the whole
// width by widening its spaces; the last line of a paragraph, a line without
// spaces and text that does not wrap stay on the left.
enum class TextAlignment { Left, Center, Right, Justified };

struct TextLayoutSettings {
    int fontSize = 20;
    // The box; a width of 0 or less means no wrapping.
    float width = 0.0f;
    float height = 0.0f;
    TextOverflow overflow = TextOverflow::ShrinkContent;
    TextAlignment alignment = TextAlignment::Left;
    float spacingX = 0.0f;
    float spacingY = 0.0f;
    // 0 = no limit.
    int maxLines = 0;
    bool multiLine = true;
    // ShrinkContent never goes below this size.
    int minFontSize = 4;
};

// One drawn character: its box in label space (origin at the top-left of
// the text, y down), the pen range it takes and its style.
struct PlacedGlyph {
    char32_t codepoint = 0;
    int face = 0;
    glm::vec2 position{0.0f};  // top-left of the glyph's box
    glm::vec2 size{0.0f};
    float penX = 0.0f;  // where the character's advance starts
    float advance = 0.0f;
    int line = 0;
    Color color;
    bool strike = false;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    float lineHeight = 0.0f;
    float ascent = 0.0f;
    // The size the text takes (the widest line, all lines).
    glm::vec2 printedSize{0.0f};
    // The font size used after shrinking.
    int fontSize = 0;
    // Whether every character was placed (clamping drops lines).
    bool fits = true;
};

// Lays out styled text in a box: word wrap (CJK characters break anywhere),
// explicit new lines, character and line spacing, a line limit, alignment
// within the box and the overflow modes.
class TextLayout {
public:
    static TextLayoutResult Layout(const std::vector<StyledChar>& text, Font& font, const TextLayoutSettings& settings);
    // Whether a line may break before or after this character without a space.
    static bool BreaksAnywhere(char32_t codepoint);
};

} // namespace engine
