/*
 * Manages the pixels a texture holds in memory, from whole images, PNG bytes decoded on demand, or
 * pieces blended in. A PNG texture holds bytes only, bytes and pixels, or pixels only; decode,
 * keepDecoded and uploaded move it between these states. SetImage is where `image_` is swapped,
 * which keeps the global byte count right. SetPixels and AddPixels raise `version_`, from which
 * AddedSince works out what an older device copy lacks. Living textures are listed in a locked set
 * that AllHeld reads.
 */
#include "engine/render/Texture.h"

#include "engine/render/RenderDevice.h"
#include "engine/system/Log.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>
#include <set>

namespace engine {
namespace {

// Relaxed order is enough: this is a lone total, and no other data is published through it.
std::atomic<std::uint64_t> pixelBytes{0};

// Textures are made on loading threads too. Both outlive every texture,
// those that static libraries free at exit included.
std::mutex& LiveLock() {
    static auto* lock = new std::mutex;
    return *lock;
}
std::set<const Texture*>& Live() {
    static auto* live = new std::set<const Texture*>;
    return *live;
}

} // namespace

std::uint64_t Texture::PixelBytes() { return pixelBytes.load(std::memory_order_relaxed); }

std::vector<Texture::Held> Texture::AllHeld() {
    std::lock_guard guard(LiveLock());
    std::vector<Held> held;
    held.reserve(Live().size());
    for (const Texture* texture : Live()) {
        Held entry{texture->name_, texture->width_, texture->height_, texture->image_.Bytes().size(), 0};
        for (const auto& [variant, upload] : texture->uploads_) entry.deviceBytes += upload.bytes;
        held.push_back(std::move(entry));
    }
    return held;
}

Texture::Texture() {
    std::lock_guard guard(LiveLock());
    Live().insert(this);
}

void Texture::SetImage(Image image) {
    // The old size has to come off before the move replaces the image it is read from.
    pixelBytes.fetch_sub(image_.Bytes().size(), std::memory_order_relaxed);
    image_ = std::move(image);
    pixelBytes.fetch_add(image_.Bytes().size(), std::memory_order_relaxed);
}

std::shared_ptr<Texture> Texture::FromImage(Image image, std::string name, Filter filter) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->name_ = std::move(name);
    // The size is read before `image` is moved from below.
    texture->width_ = image.Width();
    texture->height_ = image.Height();
    texture->filter_ = filter;
    texture->SetImage(std::move(image));
    return texture;
}

namespace {

// The width and height in a PNG's header chunk, or none.
std::optional<std::pair<int, int>> PngSize(const std::vector<std::uint8_t>& png) {
    static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                                 'I',  'H', 'D', 'R'};
    // The 16 fixed bytes are followed by the width at 16 and the height at 20, so 24 bytes must
    // exist before either is read.
    if (png.size() < 24 || !std::equal(std::begin(signature), std::end(signature), png.begin())) return std::nullopt;
    const auto number = [&png](std::size_t at) {
        // Big-endian: bytes 0, 0, 2, 208 give 2 * 256 + 208 = 720. Widening before the shift keeps
        // a high first byte out of an int's sign bit.
        return (std::uint32_t(png[at]) << 24) | (std::uint32_t(png[at + 1]) << 16) | (std::uint32_t(png[at + 2]) << 8) |
               std::uint32_t(png[at + 3]);
    };
    // The format's own limit is 2^31 - 1; no picture of the game comes near 2^15.
    constexpr std::uint32_t Largest = 1u << 15;
    const std::uint32_t width = number(16), height = number(20);
    if (width == 0 || height == 0 || width > Largest || height > Largest) return std::nullopt;
    return std::make_pair(int(width), int(height));
}

} // namespace

std::shared_ptr<Texture> Texture::FromPng(std::vector<std::uint8_t> png, std::string name, Filter filter) {
    const auto size = PngSize(png);
    if (!size) {
        Log::Error("texture " + name + " is not a readable PNG");
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture());
    texture->name_ = std::move(name);
    texture->width_ = size->first;
    texture->height_ = size->second;
    texture->filter_ = filter;
    texture->png_ = std::move(png);
    return texture;
}

void Texture::decode() const {
    // Decoding fills a cache behind a const interface, hence the cast.
    auto& self = const_cast<Texture&>(*this);
    std::optional<Image> image = Image::DecodePng(png_);
    // The size must match the header's, because `width_` and `height_` were handed out before any
    // decoding.
    if (!image || image->Width() != width_ || image->Height() != height_) {
        // Told once: bytes that do not decode are not tried again.
        std::vector<std::uint8_t>().swap(png_);
        Log::Error("texture " + name_ + " is not a readable PNG; it draws nothing");
        return;
    }
    self.SetImage(std::move(*image));
    decoded_ = true;
}

void Texture::keepDecoded() const {
    if (png_.empty()) return;
    if (!decoded_) decode();
    // Swapping with a temporary releases the memory, which clear() need not do. With no bytes
    // left, uploaded() can no longer drop the pixels.
    std::vector<std::uint8_t>().swap(png_);
}

void Texture::uploaded(bool drop) const {
    // Without PNG bytes the pixels in memory are the only source and have to stay, whatever `drop`
    // says.
    if (png_.empty() || !decoded_) return;
    if (!drop) {
        keepDecoded();
        return;
    }
    const_cast<Texture&>(*this).SetImage(Image());
    decoded_ = false;
}

void Texture::SetCoordinateSize(int width, int height) {
    coordinateWidth_ = std::max(width, 0);
    coordinateHeight_ = std::max(height, 0);
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height, std::string name) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->name_ = std::move(name);
    texture->width_ = std::max(1, width);
    texture->height_ = std::max(1, height);
    texture->renderTarget_ = true;
    return texture;
}

Texture::~Texture() {
    // The device lets go first, while `uploads_` still exists. Setting an empty image then takes
    // this texture's pixels off the global count.
    if (device_) device_->forget(*this);
    SetImage(Image());
    std::lock_guard guard(LiveLock());
    Live().erase(this);
}

void Texture::SetPixels(Image image) {
    if (renderTarget_) return;
    // Drawing still recorded with the old pixels is painted with them.
    if (device_) device_->textureChanging(*this);
    // Left in place, the old bytes could later be decoded over the new picture.
    std::vector<std::uint8_t>().swap(png_);
    decoded_ = false;
    width_ = image.Width();
    height_ = image.Height();
    SetImage(std::move(image));
    // A device copy older than this version gets no rectangle from AddedSince. The recorded pieces
    // describe the old pixels, so they go as well.
    replaced_ = ++version_;
    added_.clear();
}

namespace {

// Past this many pieces between two uploads the whole picture goes up again.
constexpr std::size_t MaxAddedPieces = 256;

} // namespace

void Texture::AddPixels(const Image& piece, int x, int y) {
    if (renderTarget_ || piece.Empty()) return;
    // Only the part inside the texture is recorded. A 10 x 10 piece at (-3, 5) in a 64 x 64
    // texture gives left 0, right 7, top 5, bottom 15: an area of 7 x 10 at (0, 5).
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + piece.Width(), width_), bottom = std::min(y + piece.Height(), height_);
    if (left >= right || top >= bottom) return;
    if (!png_.empty()) keepDecoded();  // the bytes no longer tell these pixels
    image_.Blit(piece, x, y);
    ++version_;
    if (added_.size() >= MaxAddedPieces) {
        // Raising `replaced_` makes every older copy fail AddedSince's first check, so the list
        // can be emptied without losing a change.
        replaced_ = version_;
        added_.clear();
        return;
    }
    added_.push_back({version_, {left, top, right - left, bottom - top}});
}

// Returns one box around all later pieces. With since = 5, a 4 x 4 piece at (0, 0) in version 6
// and another at (10, 2) in version 7 give 14 x 6 at (0, 0). None also comes back for an
// up-to-date copy, so the versions must be compared to tell that from a full replacement.
std::optional<Texture::Area> Texture::AddedSince(std::uint64_t since) const {
    if (since < replaced_ || since >= version_) return std::nullopt;
    // The box starts inside out, so the first piece sets all four edges; if none counts, it stays
    // empty and the check below returns none.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (const Added& added : added_) {
        if (added.version <= since) continue;
        left = std::min(left, added.area.x);
        top = std::min(top, added.area.y);
        right = std::max(right, added.area.x + added.area.width);
        bottom = std::max(bottom, added.area.y + added.area.height);
    }
    if (left >= right || top >= bottom) return std::nullopt;
    return Area{left, top, right - left, bottom - top};
}

} // namespace engine
