#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Texture;

namespace engine {

class RenderDevice;

// A picture that renderers draw with. A texture keeps its pixels in memory
// and is uploaded lazily by the device that first draws it, so resources can
// be loaded (and tested) without a window. A render texture has no pixels in
// memory: a camera or a post-process draws into it on the device.
//
// A texture made from PNG bytes keeps the bytes and decodes them when its
// pixels are first needed (drawn, or read): libraries keep every picture they
// loaded, of which a screen draws a part, and a headless frame that is never
// read draws none. A window's device gives the decoded pixels back once its
// own copy holds them (RenderDevice::Options::pixelsAfterUpload) and the
// bytes are decoded again when something needs the pixels: a variant of the
// picture, another device. Pixels read through Pixels() (masks) stay.
class Texture {
public:
    enum class Filter { Nearest, Linear };

    static std::shared_ptr<Texture> FromImage(Image image, std::string name, Filter filter = Filter::Linear);
    // None (after a log line) when the bytes are no PNG with a readable
    // header. A body that does not decode is logged when first needed; the
    // texture then has no pixels and draws nothing.
    static std::shared_ptr<Texture> FromPng(std::vector<std::uint8_t> png, std::string name,
                                            Filter filter = Filter::Linear);
    static std::shared_ptr<Texture> RenderTarget(int width, int height, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Filter GetFilter() const { return filter_; }
    bool IsRenderTarget() const { return renderTarget_; }

    // The pixels in memory (empty for a render texture), decoded first when
    // they are still PNG bytes; from then on they stay in memory.
    const Image& Pixels() const {
        if (!png_.empty()) keepDecoded();
        return image_;
    }
    // Whether the pixels are in memory now (not only PNG bytes).
    bool IsDecoded() const { return png_.empty() || decoded_; }
    // The size that texture coordinates of draws span. It is the size of the
    // pixels, unless set larger: then the pixels held are the top-left part
    // of that picture (a glyph atlas that grows as glyphs come keeps the
    // coordinates it gave out), and the device maps coordinates to them.
    void SetCoordinateSize(int width, int height);
    int CoordinateWidth() const { return coordinateWidth_ > 0 ? coordinateWidth_ : width_; }
    int CoordinateHeight() const { return coordinateHeight_ > 0 ? coordinateHeight_ : height_; }
    // Replaces the pixels; the next draw uploads them again.
    void SetPixels(Image image);
    // Blends `piece` into the pixels at (x, y), where no drawing so far has
    // looked (the free space of a glyph atlas): drawing already recorded is
    // painted with the new pixels, which it does not see, so nothing is
    // painted early. The next draw uploads only the rectangle that changed.
    void AddPixels(const Image& piece, int x, int y);
    std::uint64_t Version() const { return version_; }

    // The bytes of pixels that all textures hold in memory now (a device's
    // copies are its own: RenderDevice::UploadedBytes).
    static std::uint64_t PixelBytes();
    // Every texture alive now, for memory reports: its name and size, the
    // bytes of its pixels in memory and of its copies on a device.
    struct Held {
        std::string name;
        int width = 0;
        int height = 0;
        std::uint64_t pixelBytes = 0;
        std::uint64_t deviceBytes = 0;
    };
    static std::vector<Held> AllHeld();

private:
    Texture();
    friend class RenderDevice;

    // Device-side copies: the plain picture and variants made from its pixels
    // for the draw modes that SDL cannot blend itself (greyscale steps,
    // the white silhouette used by additive tints).
    struct Uploaded {
        SDL_Texture* handle = nullptr;
        std::uint64_t version = 0;
        std::uint64_t bytes = 0;
        std::uint64_t drawnAt = 0;  // the device's frame that last drew it
    };
    void SetImage(Image image);
    void decode() const;
    // Decodes what is still PNG bytes and keeps the pixels for good.
    void keepDecoded() const;
    // The pixels for a device's copy, decoded from the bytes when needed.
    const Image& pixelsToUpload() const {
        if (!png_.empty() && !decoded_) decode();
        return image_;
    }
    // After a device took its copy: the pixels go back to PNG bytes only
    // (`drop`), or, when they stay, the bytes go.
    void uploaded(bool drop) const;
    // The rectangles that AddPixels changed after a device's copy of version
    // `since` (none when the pixels were replaced whole since then).
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };
    std::optional<Area> AddedSince(std::uint64_t since) const;
    struct Added {
        std::uint64_t version = 0;
        Area area;
    };
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    Filter filter_ = Filter::Linear;
    bool renderTarget_ = false;
    Image image_;
    mutable std::vector<std::uint8_t> png_;  // what the pixels decode from, while they can be given back
    mutable bool decoded_ = false;           // the pixels of png_ are in image_
    int coordinateWidth_ = 0;                // 0: the pixels' own size
    int coordinateHeight_ = 0;
    std::uint64_t version_ = 1;
    std::uint64_t replaced_ = 1;  // the version whose pixels were set whole
    std::vector<Added> added_;    // AddPixels' rectangles since then
    mutable RenderDevice* device_ = nullptr;
    mutable std::map<int, Uploaded> uploads_;
};

} // namespace engine
