/*
 * Loads fonts through SDL_ttf and serves metrics and glyph pictures from a chain of faces. Load
 * tests the faces and keeps the usable paths; Impl::Open then opens a face at each size on first
 * need. GetGlyph picks the face for a character and caches the answer, and Kerning and RenderGlyph
 * build on that choice. A face of -1 runs through all three as the mark for a replacement box.
 * Line metrics come from the first face alone.
 */
#include "engine/ui/Font.h"

#include "engine/system/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

bool EnsureTtf() {
    // The static initialiser runs once, so a failed start is logged once and stays failed for the
    // whole process.
    static const bool ready = [] {
        if (TTF_Init() != 0) {
            Log::Error(fmt::format("Font: the TrueType renderer does not start: {}", TTF_GetError()));
            return false;
        }
        return true;
    }();
    return ready;
}

std::uint64_t NextSerial() {
    // Counts up and is not reused, so a cache keyed by serial cannot mistake a new font for a
    // destroyed one.
    static std::atomic<std::uint64_t> serial{1};
    return serial++;
}

} // namespace

struct Font::Impl {
    std::vector<std::filesystem::path> paths;
    std::map<std::pair<int, int>, TTF_Font*> opened;  // (face, size)
    std::unordered_map<std::uint64_t, Glyph> glyphs;  // size << 32 | codepoint

    ~Impl() {
        for (auto& [key, font] : opened) TTF_CloseFont(font);
    }

    // A failed open is stored as null too, so it is logged once per face and size instead of at
    // every glyph.
    TTF_Font* Open(int face, int size) {
        const auto key = std::make_pair(face, size);
        if (auto found = opened.find(key); found != opened.end()) return found->second;
        TTF_Font* font = TTF_OpenFontIndex(paths[std::size_t(face)].c_str(), size, 0);
        if (!font) {
            Log::Error(fmt::format("Font: cannot open {} at {} px: {}", paths[std::size_t(face)].string(), size,
                                   TTF_GetError()));
        } else {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        }
        opened.emplace(key, font);
        return font;
    }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)), serial_(NextSerial()) {}

// Defined here because the unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::vector<std::filesystem::path>& faces) {
    if (faces.empty() || !EnsureTtf()) return nullptr;
    auto impl = std::make_unique<Impl>();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // The probe only shows that the file opens; its size does not limit later ones.
        TTF_Font* probe = TTF_OpenFontIndex(faces[i].c_str(), 16, 0);
        if (!probe) {
            if (i == 0) {
                Log::Error(fmt::format("Font: cannot open the font {}: {}", faces[i].string(), TTF_GetError()));
                return nullptr;
            }
            Log::Warning(fmt::format("Font: the fallback face {} is left out: {}", faces[i].string(), TTF_GetError()));
            continue;
        }
        TTF_CloseFont(probe);
        // Face numbers index this list, not the argument: if the second of three faces fails, the
        // third becomes face 1.
        impl->paths.push_back(faces[i]);
    }
    return std::shared_ptr<Font>(new Font(std::move(impl)));
}

std::shared_ptr<Font> Font::Default() {
    // The weak pointer does not keep the font alive by itself, but a GlyphAtlas made for it does.
    // A failed load leaves it empty, so the next call tries again. The lock keeps two threads from
    // loading it at once.
    static std::weak_ptr<Font> shared;
    static std::mutex lock;
    std::lock_guard guard(lock);
    if (auto font = shared.lock()) return font;
    auto font = Load({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"});
    shared = font;
    return font;
}

int Font::FaceCount() const {
    return int(impl_->paths.size());
}

const Font::Glyph& Font::GetGlyph(char32_t codepoint, int size) {
    size = std::max(1, size);
    // Size in the high half, character in the low: 'A' (0x41) at 16 gives 0x1000000041.
    const std::uint64_t key = (std::uint64_t(size) << 32) | codepoint;
    if (auto found = impl_->glyphs.find(key); found != impl_->glyphs.end()) return found->second;
    Glyph glyph;
    glyph.face = -1;
    for (int face = 0; face < FaceCount(); ++face) {
        TTF_Font* font = impl_->Open(face, size);
        if (!font || !TTF_GlyphIsProvided32(font, codepoint)) continue;
        int advance = 0;
        if (TTF_GlyphMetrics32(font, codepoint, &glyph.minX, &glyph.maxX, &glyph.minY, &glyph.maxY, &advance) != 0)
            continue;
        glyph.face = face;
        glyph.advance = float(advance);
        break;
    }
    // The face stays -1, which tells RenderGlyph to draw U+FFFD and Kerning to return 0. A newline
    // that no face has keeps a zero advance and an empty box.
    if (glyph.face < 0 && codepoint != U'\n') {
        // No face has it: take the first face's replacement box so the
        // text keeps its shape.
        if (TTF_Font* font = impl_->Open(0, size)) {
            int advance = 0;
            TTF_GlyphMetrics32(font, 0xFFFD, &glyph.minX, &glyph.maxX, &glyph.minY, &glyph.maxY, &advance);
            glyph.advance = float(advance);
        }
    }
    // References into an unordered_map survive a rehash, so callers may hold one glyph while
    // asking for another, as Kerning does.
    return impl_->glyphs.emplace(key, glyph).first->second;
}

float Font::Kerning(char32_t left, char32_t right, int size) {
    const Glyph& a = GetGlyph(left, size);
    const Glyph& b = GetGlyph(right, size);
    if (a.face < 0 || a.face != b.face) return 0.0f;
    TTF_Font* font = impl_->Open(a.face, std::max(1, size));
    return font ? float(TTF_GetFontKerningSizeGlyphs32(font, left, right)) : 0.0f;
}

float Font::LineHeight(int size) {
    TTF_Font* font = FaceCount() ? impl_->Open(0, std::max(1, size)) : nullptr;
    return font ? float(TTF_FontLineSkip(font)) : float(size);
}

float Font::Ascent(int size) {
    TTF_Font* font = FaceCount() ? impl_->Open(0, std::max(1, size)) : nullptr;
    return font ? float(TTF_FontAscent(font)) : float(size);
}

Image Font::RenderGlyph(char32_t codepoint, int size) {
    const Glyph& glyph = GetGlyph(codepoint, size);
    const int face = glyph.face < 0 ? 0 : glyph.face;
    TTF_Font* font = FaceCount() ? impl_->Open(face, std::max(1, size)) : nullptr;
    // An empty box, as for a space, ends here before anything is rendered.
    if (!font || glyph.maxX <= glyph.minX || glyph.maxY <= glyph.minY) return {};
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font, glyph.face < 0 ? char32_t(0xFFFD) : codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return {};
    // RGBA32 puts the bytes in R, G, B, A order, which the four-byte copies below rely on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return {};
    // The rendered surface spans the whole line (ascent to descent) from the
    // pen; cut out the glyph's box so callers place it by its metrics.
    const int top = TTF_FontAscent(font) - glyph.maxY;
    // A glyph reaching left of the pen has a negative `minX`; reading then starts at column 0.
    const int left = std::max(0, glyph.minX);
    Image image(glyph.maxX - glyph.minX, glyph.maxY - glyph.minY);
    SDL_LockSurface(surface);
    for (int y = 0; y < image.Height(); ++y) {
        const int sy = top + y;
        if (sy < 0 || sy >= surface->h) continue;
        // Rows are stepped by pitch, which may be larger than width times four.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(sy) * surface->pitch;
        for (int x = 0; x < image.Width(); ++x) {
            const int sx = left + x;
            if (sx < 0 || sx >= surface->w) continue;
            std::memcpy(image.Pixel(x, y), row + std::size_t(sx) * 4, 4);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

} // namespace engine
