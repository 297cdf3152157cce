/*
 * Holds an image as one tightly packed RGBA byte array and fills, blends, crops, compares, loads
 * and saves it. The methods that take coordinates check or clip them before they use Pixel, which
 * does no checking. Both loaders end in fromSurface, which turns whatever SDL decoded into this
 * layout.
 */
#include "engine/render/Image.h"

#include "engine/render/SdlSupport.h"
#include "engine/system/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <cstdlib>
#include <system_error>

namespace engine {

// Negative sizes become 0. The byte count starts from a size_t so that large sizes aren't
// multiplied as int.
Image::Image(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(std::size_t(width_) * height_ * 4) {
    FillRect(0, 0, width_, height_, fill);
}

Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const auto* p = Pixel(x, y);
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    auto* p = Pixel(x, y);
    p[0] = Color::ToByte(color.r);
    p[1] = Color::ToByte(color.g);
    p[2] = Color::ToByte(color.b);
    p[3] = Color::ToByte(color.a);
}

void Image::FillRect(int x, int y, int w, int h, Color color) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // The end is taken from the unclipped x, so a fill at x -2 with width 5 covers columns 0 to 2.
    const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    const std::uint8_t c[4] = {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                               Color::ToByte(color.a)};
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) std::copy(c, c + 4, Pixel(px, py));
}

void Image::Blit(const Image& source, int x, int y) {
    for (int sy = 0; sy < source.height_; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= height_) continue;
        for (int sx = 0; sx < source.width_; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= width_) continue;
            const auto* s = source.Pixel(sx, sy);
            auto* d = Pixel(dx, dy);
            const int sa = s[3];
            // A fully transparent source pixel leaves the destination bytes as they are, colour
            // included.
            if (sa == 0) continue;
            const int da = d[3];
            // Source over destination with straight alpha: 128 over 128 gives 128 + 128 * 127 /
            // 255 = 191.
            const int outA = sa + da * (255 - sa) / 255;
            for (int c = 0; c < 3; ++c) {
                const int blended = (s[c] * sa + d[c] * da * (255 - sa) / 255);
                d[c] = std::uint8_t(outA ? blended / outA : 0);
            }
            d[3] = std::uint8_t(outA);
        }
    }
}

Image Image::Crop(int x, int y, int w, int h) const {
    // The result has the size asked for, not that of the overlap: a crop of width 3 at x -1 has a
    // clear first column, then source columns 0 and 1.
    Image out(w, h);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const int sx = x + px, sy = y + py;
            if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
            std::copy(Pixel(sx, sy), Pixel(sx, sy) + 4, out.Pixel(px, py));
        }
    return out;
}

namespace {

// Takes ownership of `loaded` and frees it on every path; null stands for a failed load, so
// callers pass the loader's result unchecked.
std::optional<Image> fromSurface(SDL_Surface* loaded, const std::string& what) {
    if (!loaded) {
        LogSdlError("cannot read the image " + what);
        return std::nullopt;
    }
    // RGBA32 names a byte order in memory, not a packed integer, so the rows match Image's bytes
    // on any platform.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        LogSdlError("cannot convert the image " + what);
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad rows, so each one is found through pitch and only its w * 4 pixel bytes are
        // copied.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch;
        std::copy(row, row + std::size_t(rgba->w) * 4, image.Pixel(0, y));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace

std::optional<Image> Image::LoadPng(const std::filesystem::path& path) {
    return fromSurface(IMG_Load(path.string().c_str()), path.string());
}

std::optional<Image> Image::DecodePng(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return fromSurface(nullptr, "(no bytes)");
    // Only PNG and JPEG (downloaded pictures) are read: left to guess, SDL_image
    // tries every format it knows on outside bytes, and some of its readers (SVG)
    // leak or misbehave on damaged input.
    static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr std::uint8_t jpeg[] = {0xFF, 0xD8, 0xFF};
    const auto startsWith = [&](const auto& signature) {
        return bytes.size() >= std::size(signature) && std::equal(std::begin(signature), std::end(signature), bytes.begin());
    };
    const bool isPng = startsWith(png);
    if (!isPng && !startsWith(jpeg)) {
        Log::Error("cannot read the image (in memory): neither PNG nor JPEG");
        return std::nullopt;
    }
    // The format's own reader: IMG_LoadTyped_RW uses its type only for formats
    // without a signature and still guesses from the bytes, so a damaged JPEG
    // holding "<svg" went to the SVG reader.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The stream reads straight from `bytes` and the readers don't close it, so it is closed below
    // whether or not decoding worked.
    SDL_Surface* loaded = stream ? (isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream)) : nullptr;
    if (stream) SDL_RWclose(stream);
    return fromSurface(loaded, "(in memory)");
}

bool Image::SavePng(const std::filesystem::path& path) const {
    if (Empty()) {
        LogSdlError("refusing to save an empty image as " + path.string());
        return false;
    }
    // The surface borrows pixels_ instead of copying them: freeing it leaves the pixels alone, and
    // the const_cast is there because SDL takes a non-const pointer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels_.data()), width_,
                                                              height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogSdlError("cannot wrap the image for saving");
        return false;
    }
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    // Kept beside the target, so the rename stays within one directory.
    const auto temporary = path.string() + ".part";
    const bool written = IMG_SavePNG(surface, temporary.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written) {
        LogSdlError("cannot write " + path.string());
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // Logged before the removal, which overwrites `error`.
        LogSdlError("cannot move the written image to " + path.string() + ": " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

Image::Difference Image::Compare(const Image& a, const Image& b, int tolerance) {
    Difference result;
    result.sizeMatches = a.width_ == b.width_ && a.height_ == b.height_;
    // The other fields stay 0 here, so a caller has to look at sizeMatches before reading them.
    if (!result.sizeMatches) return result;
    for (std::size_t i = 0; i < a.pixels_.size(); i += 4) {
        int worst = 0;
        // (10, 20, 30, 255) against (12, 20, 25, 255) gives 5, counted once at tolerance 4 and not
        // at all at tolerance 5.
        for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(a.pixels_[i + c]) - int(b.pixels_[i + c])));
        result.maxChannelDifference = std::max(result.maxChannelDifference, worst);
        if (worst > tolerance) ++result.pixelsOverTolerance;
    }
    return result;
}

bool Image::IsUniform() const {
    // Compares every later pixel's four bytes with the first pixel's, alpha included; an image of
    // no or one pixel counts as uniform.
    for (std::size_t i = 4; i < pixels_.size(); i += 4)
        if (!std::equal(pixels_.begin() + i, pixels_.begin() + i + 4, pixels_.begin())) return false;
    return true;
}

} // namespace engine
