#include "engine/ui/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/system/Log.h"
#include "engine/ui/Font.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {
std::map<std::uint64_t, std::unique_ptr<GlyphAtlas>>& Atlases() {
    static std::map<std::uint64_t, std::unique_ptr<GlyphAtlas>> atlases;
    return atlases;
}
} // namespace

GlyphAtlas& GlyphAtlas::For(const std::shared_ptr<Font>& font) {
    auto& slot = Atlases()[font->Serial()];
    if (!slot) slot = std::make_unique<GlyphAtlas>(font);
    return *slot;
}

GlyphAtlas::GlyphAtlas(std::shared_ptr<Font> font) : font_(std::move(font)) {
    Image image(Size, FirstRows);
    // A white corner for lines drawn with the glyphs.
    image.FillRect(0, 0, 4, 4, Color::White());
    texture_ = Texture::FromImage(std::move(image), "glyphs", Texture::Filter::Linear);
    texture_->SetCoordinateSize(Size, Size);
}

int GlyphAtlas::Rows() const { return texture_->Height(); }

bool GlyphAtlas::growTo(int bottom) {
    if (bottom > Size) return false;
    int rows = Rows();
    if (bottom <= rows) return true;
    while (rows < bottom) rows *= 2;
    // The rows held so far stay where they are, so every glyph keeps its
    // coordinates; the new rows are empty.
    const Image& held = texture_->Pixels();
    Image grown(Size, rows);
    std::copy(held.Bytes().begin(), held.Bytes().end(), grown.Bytes().begin());
    texture_->SetPixels(std::move(grown));
    return true;
}

GlyphAtlas::~GlyphAtlas() = default;

Rect GlyphAtlas::White() const {
    return {1.0f / Size, 1.0f / Size, 2.0f / Size, 2.0f / Size};
}

std::optional<Rect> GlyphAtlas::Find(char32_t codepoint, int size) {
    const std::uint64_t key = (std::uint64_t(size) << 32) | codepoint;
    if (auto found = entries_.find(key); found != entries_.end()) return found->second;
    const Image glyph = font_->RenderGlyph(codepoint, size);
    std::optional<Rect> entry;
    if (!glyph.Empty()) {
        // One pixel of space around each glyph keeps filtering from bleeding.
        const int w = glyph.Width() + 1, h = glyph.Height() + 1;
        if (shelfX_ + w > Size) {
            shelfX_ = 0;
            shelfY_ += shelfHeight_;
            shelfHeight_ = 0;
        }
        if (w > Size || !growTo(shelfY_ + h)) {
            if (!warnedFull_) Log::Warning("GlyphAtlas: the glyph texture is full; further new glyphs are not drawn");
            warnedFull_ = true;
            return std::nullopt;  // not remembered: a later atlas may have room
        }
        texture_->AddPixels(glyph, shelfX_, shelfY_);
        entry = Rect{float(shelfX_) / Size, float(shelfY_) / Size, float(glyph.Width()) / Size,
                     float(glyph.Height()) / Size};
        shelfX_ += w;
        shelfHeight_ = std::max(shelfHeight_, h);
    }
    entries_.emplace(key, entry);
    return entry;
}

} // namespace engine
