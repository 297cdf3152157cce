#pragma once

#include "engine/render/Image.h"
#include "engine/render/Rect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace engine {

class Font;
class Texture;

// Rendered glyphs of one font packed into one texture, so that all labels of
// a font draw in one batch. Glyphs are added as labels need them; the
// texture takes the new pixels at `Flush` (once per draw pass).
class GlyphAtlas {
public:
    static constexpr int Size = 2048;

    // The atlas of a font, made on first use.
    static GlyphAtlas& For(const std::shared_ptr<Font>& font);
    // Hands new pixels of every atlas to its texture.
    static void FlushAll();

    explicit GlyphAtlas(std::shared_ptr<Font> font);
    ~GlyphAtlas();

    // The glyph's rectangle in the texture, in texture coordinates; none
    // for glyphs without pixels (spaces) or when the atlas is full.
    std::optional<Rect> Find(char32_t codepoint, int size);
    // Texture coordinates of a small white area (strike-through lines).
    Rect White() const;
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void Flush();

private:
    std::shared_ptr<Font> font_;
    Image image_;
    std::shared_ptr<Texture> texture_;
    std::unordered_map<std::uint64_t, std::optional<Rect>> entries_;
    int shelfX_ = 4;
    int shelfY_ = 0;
    int shelfHeight_ = 4;
    bool dirty_ = true;
    bool warnedFull_ = false;
};

} // namespace engine
