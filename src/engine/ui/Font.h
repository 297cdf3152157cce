#pragma once

#include "engine/render/Image.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A TrueType font made of faces tried in turn for each character: the first
// face that has a glyph draws it, so a Latin face can be followed by a CJK
// face for Chinese text. Sizes are in pixels. Metrics and rendered glyphs are
// cached per size.
class Font {
public:
    struct Glyph {
        int face = 0;          // which face draws it; -1 when none has it
        float advance = 0.0f;  // pen movement
        // The glyph's box relative to the pen on the baseline, y up.
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
    };

    // None (after a log line) when the first face cannot be opened; later
    // faces that fail are left out with a warning.
    static std::shared_ptr<Font> Load(const std::vector<std::filesystem::path>& faces);
    // The UI's font: DejaVu Sans with WenQuanYi Micro Hei for CJK text.
    static std::shared_ptr<Font> Default();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int FaceCount() const;
    const Glyph& GetGlyph(char32_t codepoint, int size);
    // Kerning between two characters drawn by the same face (else 0).
    float Kerning(char32_t left, char32_t right, int size);
    // Distance between baselines of two lines.
    float LineHeight(int size);
    // Baseline below the top of a line.
    float Ascent(int size);
    // The glyph in white with its coverage in alpha (empty for spaces).
    Image RenderGlyph(char32_t codepoint, int size);
    // A number unique among live fonts, for caches keyed by font.
    std::uint64_t Serial() const { return serial_; }

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    std::uint64_t serial_;
};

} // namespace engine
