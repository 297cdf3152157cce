#pragma once

#include "engine/render/Rect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace engine {

class Font;
class Texture;

// Rendered glyphs of one font packed into one texture, so that all labels of
// a font draw in one batch. Glyphs are added as labels need them, straight
// into the texture's pixels: the atlas keeps no picture of its own, and a new
// glyph goes where no drawing so far has looked, so drawing already recorded
// need not be painted first.
//
// Texture coordinates are those of a Size x Size picture, of which the
// texture holds the rows filled so far: it starts FirstRows high and doubles
// when a glyph does not fit (a screen of text fills a few hundred rows; at
// 2048 x 2048 each copy, in memory and on the device, is 16 MB). Coordinates
// given out stay right through a growth, so labels keep their geometry.
class GlyphAtlas {
public:
    static constexpr int Size = 2048;
    static constexpr int FirstRows = 128;

    // The atlas of a font, made on first use.
    static GlyphAtlas& For(const std::shared_ptr<Font>& font);
    explicit GlyphAtlas(std::shared_ptr<Font> font);
    ~GlyphAtlas();

    // The glyph's rectangle in the texture, in texture coordinates; none
    // for glyphs without pixels (spaces) or when the atlas is full.
    std::optional<Rect> Find(char32_t codepoint, int size);
    // Texture coordinates of a small white area (strike-through lines).
    Rect White() const;
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    // The rows of the picture the texture holds now.
    int Rows() const;

private:
    // Doubles the rows held until `bottom` fits; false when it cannot.
    bool growTo(int bottom);

    std::shared_ptr<Font> font_;
    std::shared_ptr<Texture> texture_;
    std::unordered_map<std::uint64_t, std::optional<Rect>> entries_;
    int shelfX_ = 4;
    int shelfY_ = 0;
    int shelfHeight_ = 4;
    bool warnedFull_ = false;
};

} // namespace engine
