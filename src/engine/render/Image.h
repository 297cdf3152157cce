#pragma once

#include "engine/render/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Pixels in memory: 8-bit red, green, blue, alpha per pixel, rows top to bottom.
// Images are what textures are made from, what a headless frame is read back
// into, and what reference-image tests compare.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color::Clear());

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // Pixel access; reads outside the image give transparent black, writes are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    const std::uint8_t* Pixel(int x, int y) const { return &pixels_[(std::size_t(y) * width_ + x) * 4]; }
    std::uint8_t* Pixel(int x, int y) { return &pixels_[(std::size_t(y) * width_ + x) * 4]; }

    std::vector<std::uint8_t>& Bytes() { return pixels_; }
    const std::vector<std::uint8_t>& Bytes() const { return pixels_; }

    // Fills a rectangle (clipped to the image) with a colour, replacing what is there.
    void FillRect(int x, int y, int w, int h, Color color);
    // Alpha-blends `source` onto this image with its top-left corner at (x, y).
    void Blit(const Image& source, int x, int y);
    // A copy of a rectangle of this image (clipped).
    Image Crop(int x, int y, int w, int h) const;

    // PNG files through SDL_image. Loading logs and returns none on a missing
    // or damaged file; saving writes a temporary file first and renames it, so
    // a failed save never leaves half a PNG under the wanted name.
    static std::optional<Image> LoadPng(const std::filesystem::path& path);
    static std::optional<Image> DecodePng(const std::vector<std::uint8_t>& bytes);
    bool SavePng(const std::filesystem::path& path) const;

    // How two images differ: the largest difference of one channel and the
    // number of pixels whose difference exceeds `tolerance` in any channel.
    struct Difference {
        bool sizeMatches = false;
        int maxChannelDifference = 0;
        std::int64_t pixelsOverTolerance = 0;
    };
    static Difference Compare(const Image& a, const Image& b, int tolerance);

    // True when any pixel differs from the first one: a frame that drew nothing is blank.
    bool IsUniform() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace engine
