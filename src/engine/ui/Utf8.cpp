/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of whatever is not valid.
 * Decode checks each sequence fully before accepting it, and Encode is a loop over Append, which
 * refuses the same surrogates and out-of-range values.
 */
#include "engine/ui/Utf8.h"

namespace engine {
namespace {
constexpr char32_t Replacement = 0xFFFD;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // Each byte yields at most one code point, so the byte count is enough room.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra;
        char32_t codepoint;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            codepoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            codepoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            codepoint = lead & 0x07;
        } else {
            // A continuation byte without a lead, or a lead of 0xF8 and above.
            out.push_back(Replacement);
            ++i;
            continue;
        }
        // The sequence runs past the end. Only the lead is consumed, so a final E2 82 becomes two
        // replacements, one per byte.
        if (i + std::size_t(extra) >= text.size()) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are refused.
        static constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
        // `Smallest` is indexed by the number of extra bytes: C0 80 decodes to 0, below 0x80, and
        // is refused.
        if (!valid || codepoint < Smallest[extra] || codepoint > 0x10FFFF ||
            (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
            out.push_back(Replacement);
            // Steps over the lead alone, so a valid character right after it is kept: E2 41 gives
            // U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(codepoint);
        i += std::size_t(extra) + 1;
    }
    return out;
}

// The limits must match those in Append; up to U+10FFFF the two agree, as a surrogate and its
// replacement both take three bytes.
std::size_t Utf8::EncodedLength(char32_t codepoint) {
    if (codepoint < 0x80) return 1;
    if (codepoint < 0x800) return 2;
    if (codepoint < 0x10000) return 3;
    return 4;
}

void Utf8::Append(std::string& out, char32_t codepoint) {
    // Replaced before the length is chosen, so the replacement is written in its own three bytes.
    if (codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) codepoint = Replacement;
    if (codepoint < 0x80) {
        out.push_back(char(codepoint));
    } else if (codepoint < 0x800) {
        // The lead carries the top bits and each following byte six more: U+00E9 becomes C3 A9.
        out.push_back(char(0xC0 | (codepoint >> 6)));
        out.push_back(char(0x80 | (codepoint & 0x3F)));
    } else if (codepoint < 0x10000) {
        out.push_back(char(0xE0 | (codepoint >> 12)));
        out.push_back(char(0x80 | ((codepoint >> 6) & 0x3F)));
        out.push_back(char(0x80 | (codepoint & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (codepoint >> 18)));
        out.push_back(char(0x80 | ((codepoint >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((codepoint >> 6) & 0x3F)));
        out.push_back(char(0x80 | (codepoint & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string out;
    // A lower bound that is exact for ASCII; longer characters make the string grow.
    out.reserve(text.size());
    for (char32_t c : text) Append(out, c);
    return out;
}

} // namespace engine
