/*
 * Converts between UTF-8 bytes and code points. DecodeNext reads one code point and moves the
 * caller's position; Append writes one back. Sanitize and ToLower run the two in a loop until the
 * position reaches the end, so both return well-formed text even from malformed input.
 */
#include "core/Utf8.h"

namespace game {

// The caller must keep pos below text.size(), since the lead byte is read unchecked. Every path
// advances pos by at least one, which is what ends the callers' loops.
char32_t Utf8::DecodeNext(std::string_view text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return Replacement;
    }
    // A sequence cut off by the end of the text counts as malformed; this test also keeps the loop
    // below inside the view.
    if (pos + static_cast<std::size_t>(length) > text.size()) {
        ++pos;
        return Replacement;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return Replacement;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, values past Unicode's end and surrogates. C1 81 decodes to 0x41,
    // below the two-byte minimum of 0x80, so it does not pass as 'A'.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++pos;
        return Replacement;
    }
    pos += static_cast<std::size_t>(length);
    return codePoint;
}

void Utf8::Append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf8::Sanitize(std::string_view bytes)
{
    std::string out;
    // Only a first guess: a malformed byte becomes a three-byte U+FFFD, so the result can outgrow
    // the input.
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        Append(out, DecodeNext(bytes, pos));
    }
    return out;
}

std::string Utf8::ToLower(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = DecodeNext(text, pos);
        // The exclusions are the multiplication sign (0xD7) and an unassigned Greek position
        // (0x3A2), which have no lower case at +0x20.
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
            (c >= 0x410 && c <= 0x42F)) {
            c += 0x20;
        } else if (c >= 0x400 && c <= 0x40F) {
            // This Cyrillic block lies 0x50 below its lower case: 0x401 becomes 0x451.
            c += 0x50;
        }
        Append(out, c);
    }
    return out;
}

} // namespace game
