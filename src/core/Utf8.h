#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// UTF-8 helpers for texts that arrive as bytes (the wire, stores, tokens).
class Utf8 {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    // The code point starting at `pos`, advancing `pos` past it. A malformed
    // sequence yields the replacement character and advances by one byte.
    static char32_t DecodeNext(std::string_view text, std::size_t& pos);
    static void Append(std::string& out, char32_t codePoint);
    // The text with every malformed sequence replaced by U+FFFD, as a decoder
    // of the bytes would read it.
    static std::string Sanitize(std::string_view bytes);
    // Lower case for ASCII, Latin-1, Greek and Cyrillic letters; others stay.
    static std::string ToLower(std::string_view text);
};

} // namespace game
