/*
 * Converts label markup to styled characters and back to plain text. Parse decodes the UTF-8, then
 * scans once with a stack of colours and a strike flag, stamping both on each character it emits.
 * Strip reuses Parse, while Escape rewrites opening brackets so that Parse returns them literally.
 */
#include "engine/ui/TextMarkup.h"

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

int HexValue(char32_t c) {
    if (c >= '0' && c <= '9') return int(c - '0');
    if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
    return -1;
}

// The tag starting at `at` (which holds '['): its length including both
// brackets, or 0 when the text there is not a tag.
std::size_t TagLength(const std::u32string& text, std::size_t at) {
    // Only the closing bracket is checked, shortest length first. "[ab]" therefore gives 4, and
    // Parse, knowing no such tag, shows it as text.
    for (std::size_t length : {3u, 4u, 5u, 8u}) {
        if (at + length <= text.size() && text[at + length - 1] == U']') return length;
    }
    return 0;
}

} // namespace

std::vector<StyledChar> TextMarkup::Parse(std::string_view utf8, Color baseColor, bool markup) {
    const std::u32string text = Utf8::Decode(utf8);
    std::vector<StyledChar> out;
    out.reserve(text.size());
    // The base colour stays at the bottom and is never popped, so `back()` is always valid and a
    // surplus "[-]" has no effect.
    std::vector<Color> colors{baseColor};
    bool strike = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (markup && c == U'[') {
            const std::size_t length = TagLength(text, i);
            const std::u32string_view tag = length ? std::u32string_view(text).substr(i + 1, length - 2)
                                                   : std::u32string_view();
            if (tag == U"[") {
                out.push_back({U'[', colors.back(), strike});
                // The loop's own ++i steps over the tag's last character.
                i += length - 1;
                continue;
            }
            if (tag == U"-") {
                if (colors.size() > 1) colors.pop_back();
                i += length - 1;
                continue;
            }
            if (tag == U"s" || tag == U"/s") {
                // A flag, not a stack: one "[/s]" ends any number of "[s]".
                strike = tag == U"s";
                i += length - 1;
                continue;
            }
            if (tag.size() == 6) {
                int channels[3];
                bool hex = true;
                // Stops at the first bad pair, and `channels` is read only if all three were good.
                // "FF8000" gives 255, 128 and 0.
                for (int k = 0; k < 3 && hex; ++k) {
                    const int high = HexValue(tag[k * 2]), low = HexValue(tag[k * 2 + 1]);
                    hex = high >= 0 && low >= 0;
                    channels[k] = high * 16 + low;
                }
                if (hex) {
                    // The markup sets the hue; the label's own alpha still fades it.
                    colors.push_back(Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f,
                                           baseColor.a));
                    i += length - 1;
                    continue;
                }
            }
        }
        out.push_back({c, colors.back(), strike});
    }
    return out;
}

std::string TextMarkup::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        // Going by bytes works because UTF-8 never uses '[' inside a longer sequence. "[s]"
        // becomes "[[]s]", which Parse shows as "[s]".
        if (c == '[') out += "[[]";
        else out.push_back(c);
    }
    return out;
}

std::string TextMarkup::Strip(std::string_view text) {
    std::u32string plain;
    // Only the code points are read, so the colour passed has no influence.
    for (const StyledChar& c : Parse(text, Color::White())) plain.push_back(c.codepoint);
    return Utf8::Encode(plain);
}

} // namespace engine
