#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct SDL_Texture;

namespace engine {

class RenderDevice;

// A picture that renderers draw with. A texture keeps its pixels in memory
// and is uploaded lazily by the device that first draws it, so resources can
// be loaded (and tested) without a window. A render texture has no pixels in
// memory: a camera or a post-process draws into it on the device.
class Texture {
public:
    enum class Filter { Nearest, Linear };

    static std::shared_ptr<Texture> FromImage(Image image, std::string name, Filter filter = Filter::Linear);
    static std::shared_ptr<Texture> RenderTarget(int width, int height, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Filter GetFilter() const { return filter_; }
    bool IsRenderTarget() const { return renderTarget_; }

    // The pixels in memory (empty for a render texture).
    const Image& Pixels() const { return image_; }
    // Replaces the pixels; the next draw uploads them again.
    void SetPixels(Image image);
    std::uint64_t Version() const { return version_; }

private:
    Texture() = default;
    friend class RenderDevice;

    // Device-side copies: the plain picture and variants made from its pixels
    // for the draw modes that SDL cannot blend itself (greyscale steps,
    // the white silhouette used by additive tints).
    struct Uploaded {
        SDL_Texture* handle = nullptr;
        std::uint64_t version = 0;
    };
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    Filter filter_ = Filter::Linear;
    bool renderTarget_ = false;
    Image image_;
    std::uint64_t version_ = 1;
    mutable RenderDevice* device_ = nullptr;
    mutable std::map<int, Uploaded> uploads_;
};

} // namespace engine
