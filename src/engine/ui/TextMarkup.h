#pragma once

#include "engine/render/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One character of a label after its markup has been read: the colour it is
// drawn with and whether it is struck through.
struct StyledChar {
    char32_t codepoint = 0;
    Color color;
    bool strike = false;
};

// The inline markup of labels:
//   "[RRGGBB]" starts a colour (six hexadecimal digits), "[-]" ends it and
//   returns to the colour before; "[s]" and "[/s]" strike text through.
// Anything else in brackets is shown as it stands. "[[]" is a literal "[":
// `Escape` uses it so that texts from other players cannot carry markup.
class TextMarkup {
public:
    // With `markup` off every character is literal.
    static std::vector<StyledChar> Parse(std::string_view utf8, Color baseColor, bool markup = true);
    // Makes `text` show exactly as written when parsed with markup.
    static std::string Escape(std::string_view text);
    // The plain text that Parse would show.
    static std::string Strip(std::string_view text);
};

} // namespace engine
