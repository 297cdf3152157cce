#include "engine/render/RenderDevice.h"

#include "engine/render/DrawList.h"
#include "engine/render/SdlSupport.h"
#include "engine/render/Texture.h"
#include "engine/system/Log.h"

#include <SDL.h>

#include <dlfcn.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Variant keys of a texture's device-side copies.
constexpr int kPlainVariant = 0;
constexpr int kSilhouetteVariant = 100;
constexpr int kDesaturationSteps = 8;

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "vertices are handed to SDL as they are");
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

int variantOf(const DrawState& state) {
    if (state.silhouette) return kSilhouetteVariant;
    const int step = int(std::lround(std::clamp(state.desaturation, 0.0f, 1.0f) * kDesaturationSteps));
    return step;  // 0 is the plain picture
}

Image makeVariant(const Image& source, int variant) {
    Image out = source;
    auto& bytes = out.Bytes();
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        if (variant == kSilhouetteVariant) {
            bytes[i] = bytes[i + 1] = bytes[i + 2] = 255;
            continue;
        }
        const float amount = float(variant) / kDesaturationSteps;
        const float grey = 0.299f * bytes[i] + 0.587f * bytes[i + 1] + 0.114f * bytes[i + 2];
        for (int c = 0; c < 3; ++c) bytes[i + c] = std::uint8_t(std::lround(bytes[i + c] + (grey - bytes[i + c]) * amount));
    }
    return out;
}

SDL_BlendMode sdlBlend(BlendMode mode) {
    switch (mode) {
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
    case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

} // namespace

std::unique_ptr<RenderDevice> RenderDevice::Create(const Options& options) {
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->headless_ = options.headless;
    device->deferred_ = options.headless && options.painting == Painting::WhenRead;
    device->givesPixelsBack_ = options.decodedPixels == DecodedPixels::GivenBack ||
                               (options.decodedPixels == DecodedPixels::ByKind && !options.headless);
    device->logicalWidth_ = std::max(1, options.logicalWidth);
    device->logicalHeight_ = std::max(1, options.logicalHeight);
    if (options.headless) {
        // The software renderer needs no video driver: it draws into this surface.
        device->surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, device->logicalWidth_, device->logicalHeight_, 32, SDL_PIXELFORMAT_RGBA32);
        if (!device->surface_) {
            LogSdlError("cannot create the offscreen frame");
            return nullptr;
        }
        device->renderer_ = SDL_CreateSoftwareRenderer(device->surface_);
        if (!device->renderer_) {
            LogSdlError("cannot create the software renderer");
            return nullptr;
        }
        return device;
    }
    device->video_ = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
    if (!device->video_->Ok()) return nullptr;
    // Without a display SDL falls back to a driver that shows nothing; a
    // window nobody can see is no window, unless that driver was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy") &&
        !(chosen && *chosen)) {
        Log::Error(std::string("cannot open the window: there is no display (SDL fell back to its ") + driver +
                   " video driver)");
        return nullptr;
    }
    WindowBounds place{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), options.windowWidth,
                       options.windowHeight};
    SDL_Rect usable{};
    const bool fit = options.windowWidth <= 0 || options.windowHeight <= 0;
    if (fit) {
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
            LogSdlError("cannot read the display's usable area; the window opens at 450 x 800");
            place.width = 450;
            place.height = 800;
        } else {
            place = FitWindow({usable.x, usable.y, usable.w, usable.h}, device->logicalWidth_, device->logicalHeight_);
        }
    }
    device->window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!device->window_) {
        LogSdlError("cannot open the window");
        return nullptr;
    }
    if (fit && usable.w > 0) {
        // A window manager's frame lies outside the window: the title bar
        // must fit on the screen too.
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(device->window_, &top, &left, &bottom, &right) == 0 && top + bottom > 0) {
            const WindowBounds inner{usable.x + left, usable.y + top, usable.w - left - right,
                                     usable.h - top - bottom};
            const WindowBounds framed = FitWindow(inner, device->logicalWidth_, device->logicalHeight_);
            SDL_SetWindowSize(device->window_, framed.width, framed.height);
            SDL_SetWindowPosition(device->window_, framed.x, framed.y);
        }
    }
    const WindowBounds opened = device->Bounds();
    Log::Info("the window is " + std::to_string(opened.width) + " x " + std::to_string(opened.height) + " at (" +
              std::to_string(opened.x) + ", " + std::to_string(opened.y) + ")" +
              (fit ? " on a usable area of " + std::to_string(usable.w) + " x " + std::to_string(usable.h) + " at (" +
                         std::to_string(usable.x) + ", " + std::to_string(usable.y) + ")"
                   : std::string(", as asked")));
    const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // Through EGL a window can be asked to keep its picture across presents
    // (see keepWindowPicture); GLX cannot. EGL first on X11, unless told.
    const bool chooseEgl = options.windowKeepsPicture && !SDL_GetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
    if (chooseEgl) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    device->renderer_ = SDL_CreateRenderer(device->window_, -1, SDL_RENDERER_ACCELERATED | flags);
    if (!device->renderer_ && chooseEgl) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        device->renderer_ = SDL_CreateRenderer(device->window_, -1, SDL_RENDERER_ACCELERATED | flags);
    }
    if (!device->renderer_) device->renderer_ = SDL_CreateRenderer(device->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!device->renderer_) {
        LogSdlError("cannot create a renderer for the window");
        return nullptr;
    }
    // Scales the logical portrait frame to the window and letterboxes the rest.
    SDL_RenderSetLogicalSize(device->renderer_, device->logicalWidth_, device->logicalHeight_);
    device->windowKeepsPicture_ = options.windowKeepsPicture && device->keepWindowPicture();
    if (device->windowKeepsPicture_) Log::Info("the window keeps its picture across presents");
    return device;
}

RenderDevice::WindowBounds RenderDevice::FitWindow(const WindowBounds& usable, int aspectWidth, int aspectHeight) {
    if (usable.width <= 0 || usable.height <= 0 || aspectWidth <= 0 || aspectHeight <= 0) return usable;
    // Whole pixels, never over the area: the height that the width allows,
    // or the width that the height allows, whichever is smaller.
    const long long byHeight = static_cast<long long>(usable.height) * aspectWidth / aspectHeight;
    WindowBounds fitted;
    if (byHeight <= usable.width) {
        fitted.width = static_cast<int>(byHeight);
        fitted.height = usable.height;
    } else {
        fitted.width = usable.width;
        fitted.height = static_cast<int>(static_cast<long long>(usable.width) * aspectHeight / aspectWidth);
    }
    fitted.width = std::max(fitted.width, 1);
    fitted.height = std::max(fitted.height, 1);
    fitted.x = usable.x + (usable.width - fitted.width) / 2;
    fitted.y = usable.y + (usable.height - fitted.height) / 2;
    return fitted;
}

RenderDevice::WindowBounds RenderDevice::Bounds() const {
    WindowBounds bounds;
    if (!window_) return bounds;
    SDL_GetWindowPosition(window_, &bounds.x, &bounds.y);
    SDL_GetWindowSize(window_, &bounds.width, &bounds.height);
    return bounds;
}

RenderDevice::~RenderDevice() {
    pendingCount_ = 0;  // drawing that nobody read stays unpainted
    for (Texture* texture : uploaded_) {
        for (auto& [variant, upload] : texture->uploads_)
            if (upload.handle) SDL_DestroyTexture(upload.handle);
        texture->uploads_.clear();
        texture->device_ = nullptr;
    }
    if (kept_) SDL_DestroyTexture(kept_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
}

void RenderDevice::forget(Texture& texture) {
    // Recorded drawing that uses the texture is painted while it is still there.
    if (pendingUses(texture)) PaintPending();
    for (auto& [variant, upload] : texture.uploads_) {
        if (upload.handle) SDL_DestroyTexture(upload.handle);
        uploadedBytes_ -= upload.bytes;
    }
    texture.uploads_.clear();
    texture.device_ = nullptr;
    uploaded_.erase(&texture);
    if (sdlTarget_ == &texture) switchTarget(nullptr);
    if (target_ == &texture) SetRenderTarget(nullptr);
}

void RenderDevice::claim(const Texture& constTexture) {
    auto& texture = const_cast<Texture&>(constTexture);
    if (texture.device_ == this) return;
    if (texture.device_) texture.device_->forget(texture);
    texture.device_ = this;
    uploaded_.insert(&texture);
}

void RenderDevice::textureChanging(const Texture& texture) {
    if (pendingUses(texture)) PaintPending();
}

bool RenderDevice::pendingUses(const Texture& texture) const {
    for (std::size_t i = 0; i < pendingCount_; ++i) {
        const Operation& op = pending_[i];
        if (op.target == &texture) return true;
        if (op.clear) continue;
        for (const auto& command : op.list.Commands())
            if (command.state.texture == &texture) return true;
    }
    return false;
}

SDL_Texture* RenderDevice::handleFor(const Texture& constTexture, int variant) {
    auto& texture = const_cast<Texture&>(constTexture);
    if (texture.device_ && texture.device_ != this) texture.device_->forget(texture);
    if (texture.renderTarget_) variant = kPlainVariant;  // no pixels in memory to make variants from
    auto& upload = texture.uploads_[variant];
    upload.drawnAt = frames_;
    if (upload.handle && upload.version == texture.version_) return upload.handle;
    // Pixels added to the plain picture (new glyphs) go up alone.
    if (upload.handle && variant == kPlainVariant && !texture.renderTarget_) {
        if (const auto area = texture.AddedSince(upload.version)) {
            const SDL_Rect rect{area->x, area->y, area->width, area->height};
            if (SDL_UpdateTexture(upload.handle, &rect, texture.image_.Pixel(area->x, area->y), texture.width_ * 4) == 0) {
                upload.version = texture.version_;
                return upload.handle;
            }
        }
    }
    if (upload.handle) {
        SDL_DestroyTexture(upload.handle);
        upload.handle = nullptr;
    }
    uploadedBytes_ -= upload.bytes;
    upload.bytes = 0;
    texture.device_ = this;
    uploaded_.insert(&texture);
    if (texture.renderTarget_) {
        upload.handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, texture.width_,
                                          texture.height_);
    } else {
        const Image& picture = texture.pixelsToUpload();
        if (picture.Empty()) return nullptr;
        const Image pixels = variant == kPlainVariant ? Image() : makeVariant(picture, variant);
        const Image& source = variant == kPlainVariant ? picture : pixels;
        upload.handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, source.Width(),
                                          source.Height());
        if (upload.handle) SDL_UpdateTexture(upload.handle, nullptr, source.Bytes().data(), source.Width() * 4);
        // A variant is one step of a fade, as a rule: the next steps need the
        // pixels again.
        if (variant == kPlainVariant) texture.uploaded(givesPixelsBack_);
        else texture.keepDecoded();
    }
    if (!upload.handle) {
        LogSdlError("cannot upload the texture " + texture.name_);
        return nullptr;
    }
    SDL_SetTextureScaleMode(upload.handle,
                            texture.filter_ == Texture::Filter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    upload.version = texture.version_;
    int width = 0, height = 0;
    SDL_QueryTexture(upload.handle, nullptr, nullptr, &width, &height);
    upload.bytes = std::uint64_t(width) * std::uint64_t(height) * 4;
    uploadedBytes_ += upload.bytes;
    return upload.handle;
}

bool RenderDevice::RenderTargetsSupported() const { return renderer_ && SDL_RenderTargetSupported(renderer_); }

bool RenderDevice::SetRenderTarget(const Texture* target) {
    if (target && !target->IsRenderTarget()) {
        Log::Error(target->Name() + " is not a render texture");
        return false;
    }
    if (target && !RenderTargetsSupported()) {
        Log::Error("this renderer cannot draw into render textures");
        return false;
    }
    SDL_Texture* handle = target ? handleFor(*target, kPlainVariant) : nullptr;
    if (target && !handle) return false;
    // Recording only notes the target; painting switches SDL to it. While
    // the kept frame is painted, it stands for the screen.
    if (!deferred_ && !target && keptActive_) {
        if (!bindKeptFrame()) return false;
    } else if (!deferred_ && SDL_SetRenderTarget(renderer_, handle) != 0) {
        LogSdlError("cannot switch the render target");
        return false;
    }
    target_ = target;
    return true;
}

bool RenderDevice::switchTarget(const Texture* target) {
    SDL_Texture* handle = target ? handleFor(*target, kPlainVariant) : nullptr;
    if ((target && !handle) || SDL_SetRenderTarget(renderer_, handle) != 0) {
        LogSdlError("cannot switch the render target");
        return false;
    }
    sdlTarget_ = target;
    return true;
}

RenderDevice::Operation& RenderDevice::record(bool clear) {
    if (pendingCount_ == pending_.size()) pending_.emplace_back();
    Operation& op = pending_[pendingCount_++];
    op.clear = clear;
    op.target = target_;
    return op;
}

void RenderDevice::Clear(Color color) {
    if (deferred_) {
        record(true).color = color;
        return;
    }
    paintClear(color);
}

void RenderDevice::paintClear(Color color) {
    ++painted_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                           Color::ToByte(color.a));
    if (paintArea_) {
        // The same pixels as a clear, inside the area only (a clear ignores the clip).
        if (applyClip(std::nullopt)) SDL_RenderFillRect(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
}

bool RenderDevice::applyClip(const std::optional<Rect>& clip) {
    SDL_Rect logical{};
    if (clip) {
        logical = {int(std::floor(clip->x)), int(std::floor(clip->y)), int(std::ceil(clip->width)),
                   int(std::ceil(clip->height))};
        if (logical.w <= 0 || logical.h <= 0) return false;
    }
    if (!keptActive_) {
        SDL_RenderSetClipRect(renderer_, clip ? &logical : nullptr);
        return true;
    }
    // Into the kept frame, clips are worked out in its pixels (as SDL maps a
    // logical clip), whole or in parts alike, so that a part meets the area
    // on whole pixels and paints what the whole would there.
    const double sx = keptScale_, sy = keptScaleY_;
    int left = 0, top = 0, right = keptWidth_, bottom = keptHeight_;
    if (clip) {
        left = int(std::floor(logical.x * sx));
        top = int(std::floor(logical.y * sy));
        right = left + int(std::ceil(logical.w * sx));
        bottom = top + int(std::ceil(logical.h * sy));
    }
    if (paintArea_) {
        left = std::max(left, paintArea_->x);
        top = std::max(top, paintArea_->y);
        right = std::min(right, paintArea_->x + paintArea_->width);
        bottom = std::min(bottom, paintArea_->y + paintArea_->height);
    }
    if (right <= left || bottom <= top) return false;
    if (!clip && !paintArea_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return true;
    }
    setPixelClip(left, top, right - left, bottom - top);
    return true;
}

void RenderDevice::setPixelClip(int x, int y, int width, int height) {
    // SDL scales a clip by the scale in force when it is set.
    const SDL_Rect pixels{x, y, width, height};
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    SDL_RenderSetClipRect(renderer_, &pixels);
    SDL_RenderSetScale(renderer_, keptScale_, keptScaleY_);
}

RenderDevice::KeptFrame RenderDevice::BeginKeptFrame() {
    if (deferred_ || !renderer_ || keptRefused_ || !RenderTargetsSupported()) return KeptFrame::Unavailable;
    // SDL's software renderer draws a textured rectangle as a scaled copy,
    // whose sampling shifts when a clip cuts it: its parts would not be the
    // whole painting's pixels. GL's scissor leaves every pixel as it was.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        keptRefused_ = true;
        return KeptFrame::Unavailable;
    }
    if (SDL_SetRenderTarget(renderer_, nullptr) != 0) return KeptFrame::Unavailable;
    target_ = nullptr;
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0)
        return KeptFrame::Unavailable;
    KeptFrame kept = KeptFrame::Kept;
    if (windowKeepsPicture_) {
        if (width != keptWidth_ || height != keptHeight_) kept = KeptFrame::New;
        keptWidth_ = width;
        keptHeight_ = height;
    } else if (!kept_ || width != keptWidth_ || height != keptHeight_) {
        if (kept_) SDL_DestroyTexture(kept_);
        keptBytes_ = 0;
        kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!kept_) {
            LogSdlError("cannot make the kept frame; frames are painted whole");
            keptRefused_ = true;
            return KeptFrame::Unavailable;
        }
        SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
        keptWidth_ = width;
        keptHeight_ = height;
        keptBytes_ = std::uint64_t(width) * std::uint64_t(height) * 4;
        kept = KeptFrame::New;
    }
    if (!bindKeptFrame()) {
        if (kept_) SDL_DestroyTexture(kept_);
        kept_ = nullptr;
        keptBytes_ = 0;
        SDL_SetRenderTarget(renderer_, nullptr);
        return KeptFrame::Unavailable;
    }
    keptActive_ = true;
    return kept;
}

bool RenderDevice::keepWindowPicture() {
    // Only when SDL's GL renderer draws through EGL: its context is then
    // EGL's current one on this thread (libEGL is loaded by then).
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) return false;
    void* egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!egl) return false;
    using GetContext = void* (*)();
    using GetDisplay = void* (*)();
    using GetSurface = void* (*)(std::int32_t);
    using SurfaceAttrib = unsigned (*)(void*, void*, std::int32_t, std::int32_t);
    using QuerySurface = unsigned (*)(void*, void*, std::int32_t, std::int32_t*);
    const auto getContext = reinterpret_cast<GetContext>(dlsym(egl, "eglGetCurrentContext"));
    const auto getDisplay = reinterpret_cast<GetDisplay>(dlsym(egl, "eglGetCurrentDisplay"));
    const auto getSurface = reinterpret_cast<GetSurface>(dlsym(egl, "eglGetCurrentSurface"));
    const auto surfaceAttrib = reinterpret_cast<SurfaceAttrib>(dlsym(egl, "eglSurfaceAttrib"));
    const auto querySurface = reinterpret_cast<QuerySurface>(dlsym(egl, "eglQuerySurface"));
    // EGL's names for them.
    constexpr std::int32_t Draw = 0x3059, SwapBehavior = 0x3093, BufferPreserved = 0x3094;
    bool kept = false;
    if (getContext && getDisplay && getSurface && surfaceAttrib && querySurface && SDL_GL_GetCurrentContext() &&
        getContext() == SDL_GL_GetCurrentContext()) {
        void* display = getDisplay();
        void* surface = getSurface(Draw);
        std::int32_t behaviour = 0;
        kept = display && surface && surfaceAttrib(display, surface, SwapBehavior, BufferPreserved) &&
               querySurface(display, surface, SwapBehavior, &behaviour) && behaviour == BufferPreserved;
    }
    dlclose(egl);
    return kept;
}

bool RenderDevice::bindKeptFrame() {
    if (SDL_SetRenderTarget(renderer_, kept_) != 0) {
        LogSdlError("cannot paint into the kept frame");
        return false;
    }
    // The target is the window's size: its logical scaling is the window's.
    // (A window that keeps its picture is the kept frame itself.)
    if (kept_) SDL_RenderSetLogicalSize(renderer_, logicalWidth_, logicalHeight_);
    SDL_RenderGetScale(renderer_, &keptScale_, &keptScaleY_);
    if (paintArea_) applyClip(std::nullopt);
    return true;
}

void RenderDevice::SetPaintArea(std::optional<Rect> area) {
    if (!keptActive_ || !area) {
        paintArea_.reset();
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // The pixels whose centres lie in the area, and one more all round.
    const double sx = keptScale_, sy = keptScaleY_;
    const int left = int(std::floor(area->x * sx)) - 1, top = int(std::floor(area->y * sy)) - 1;
    const int right = int(std::ceil(area->Right() * sx)) + 1, bottom = int(std::ceil(area->Bottom() * sy)) + 1;
    paintArea_ = PixelArea{left, top, right - left, bottom - top};
    const float reach = 2.0f / std::max(0.01f, std::min(keptScale_, keptScaleY_)) + 2.0f;
    paintAreaReach_ = {area->x - reach, area->y - reach, area->width + 2 * reach, area->height + 2 * reach};
}

void RenderDevice::ShowKeptFrame() {
    if (!keptActive_) return;
    keptActive_ = false;
    paintArea_.reset();
    target_ = nullptr;
    if (SDL_SetRenderTarget(renderer_, nullptr) != 0) {
        LogSdlError("cannot show the kept frame");
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (windowKeepsPicture_) return;  // painted in place
    // Pixel for pixel onto the whole window, letterbox included.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderCopy(renderer_, kept_, nullptr, nullptr) != 0) LogSdlError("cannot show the kept frame");
    if (!headless_) SDL_RenderSetLogicalSize(renderer_, logicalWidth_, logicalHeight_);
}

namespace {

// SDL's software rasterizer (the headless device's) overflows its fixed-point
// sums on large triangles: a full-screen picture at 720 x 1280 comes out with
// one half in garbage read from outside the texture, or the process crashes.
// Its mapping is affine, so splitting a large triangle at its edge midpoints
// draws the same picture.
constexpr float SoftwareTriangleSpan = 640.0f;

Vertex Midpoint(const Vertex& a, const Vertex& b) {
    Vertex m;
    m.position = (a.position + b.position) * 0.5f;
    m.uv = (a.uv + b.uv) * 0.5f;
    for (std::size_t i = 0; i < 4; ++i) m.color[i] = std::uint8_t((int(a.color[i]) + int(b.color[i]) + 1) / 2);
    return m;
}

bool IsLarge(const Vertex& a, const Vertex& b, const Vertex& c) {
    const float spanX = std::max({a.position.x, b.position.x, c.position.x}) -
                        std::min({a.position.x, b.position.x, c.position.x});
    const float spanY = std::max({a.position.y, b.position.y, c.position.y}) -
                        std::min({a.position.y, b.position.y, c.position.y});
    return spanX > SoftwareTriangleSpan || spanY > SoftwareTriangleSpan;
}

void SplitLargeTriangle(const Vertex& a, const Vertex& b, const Vertex& c, std::vector<Vertex>& out, int depth) {
    if (depth >= 8 || !IsLarge(a, b, c)) {
        out.push_back(a);
        out.push_back(b);
        out.push_back(c);
        return;
    }
    const Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    SplitLargeTriangle(a, ab, ca, out, depth + 1);
    SplitLargeTriangle(ab, b, bc, out, depth + 1);
    SplitLargeTriangle(ca, bc, c, out, depth + 1);
    SplitLargeTriangle(ab, bc, ca, out, depth + 1);
}

// Whether any of a command's triangles has a corner box that meets `area`.
bool Reaches(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
             const DrawList::Command& command, const Rect& area) {
    constexpr float far = std::numeric_limits<float>::infinity();
    float left = far, top = far, right = -far, bottom = -far;
    for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
        const glm::vec2 p = vertices[indices[i]].position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return true;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return right >= area.x && left <= area.Right() && bottom >= area.y && top <= area.Bottom();
}

} // namespace

void RenderDevice::Draw(const DrawList& list) {
    if (list.Vertices().empty()) return;
    if (deferred_) {
        // The textures report to this device before they change or go.
        for (const auto& command : list.Commands())
            if (command.state.texture) claim(*command.state.texture);
        record(false).list = list;
        pendingVertices_ += list.Vertices().size();
        return;
    }
    paintDraw(list);
}

void RenderDevice::paintDraw(const DrawList& list) {
    ++painted_;
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    const Vertex* drawn = vertices.data();
    // SDL refuses a whole draw when one texture coordinate leaves 0..1 (as
    // rounding can make it): such lists are drawn from a clamped copy.
    std::vector<Vertex> clamped;
    for (const auto& v : vertices) {
        if (v.uv.x >= 0.0f && v.uv.x <= 1.0f && v.uv.y >= 0.0f && v.uv.y <= 1.0f) continue;
        clamped = vertices;
        for (auto& c : clamped)
            c.uv = {std::isfinite(c.uv.x) ? std::clamp(c.uv.x, 0.0f, 1.0f) : 0.0f,
                    std::isfinite(c.uv.y) ? std::clamp(c.uv.y, 0.0f, 1.0f) : 0.0f};
        drawn = clamped.data();
        break;
    }
    for (const auto& command : list.Commands()) {
        if (command.indexCount == 0) continue;
        if (paintArea_ && !Reaches(vertices, indices, command, paintAreaReach_)) continue;
        if (!applyClip(command.clip)) continue;
        SDL_Texture* handle = nullptr;
        if (command.state.texture) {
            handle = handleFor(*command.state.texture, variantOf(command.state));
            if (!handle) continue;
            SDL_SetTextureBlendMode(handle, sdlBlend(command.state.blend));
        }
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(command.state.blend));
        // SDL takes int indices; ours are unsigned and were checked when added.
        const int* commandIndices = reinterpret_cast<const int*>(indices.data() + command.firstIndex);
        const Vertex* commandVertices = drawn;
        std::size_t vertexCount = vertices.size();
        const Texture* texture = command.state.texture;
        if (texture && (texture->CoordinateWidth() != texture->Width() ||
                        texture->CoordinateHeight() != texture->Height())) {
            mapCoordinates(*texture, drawn, commandIndices, command.indexCount);
            commandVertices = mappedVertices_.data();
            vertexCount = mappedVertices_.size();
            commandIndices = mappedIndices_.data();
        }
        if (headless_) {
            drawInPieces(handle, commandVertices, vertexCount, commandIndices, command.indexCount);
            continue;
        }
        if (SDL_RenderGeometry(renderer_, handle, reinterpret_cast<const SDL_Vertex*>(commandVertices), int(vertexCount),
                               commandIndices, int(command.indexCount)) != 0) {
            LogSdlError("cannot draw triangles");
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void RenderDevice::mapCoordinates(const Texture& texture, const Vertex* vertices, const int* indices,
                                  std::size_t indexCount) {
    // Both sizes are whole pixels; for the powers of two a glyph atlas grows
    // by, the mapped coordinates are those of the pixels held, exactly. The
    // command's vertices keep their indices (shifted to the copy's start):
    // the software rasterizer draws a pair of triangles that share corners
    // as one rectangle, and must see the same pairs.
    const float scaleX = float(texture.CoordinateWidth()) / float(texture.Width());
    const float scaleY = float(texture.CoordinateHeight()) / float(texture.Height());
    const auto [lowest, highest] = std::minmax_element(indices, indices + indexCount);
    mappedVertices_.assign(vertices + *lowest, vertices + *highest + 1);
    for (Vertex& v : mappedVertices_)
        v.uv = {std::clamp(v.uv.x * scaleX, 0.0f, 1.0f), std::clamp(v.uv.y * scaleY, 0.0f, 1.0f)};
    mappedIndices_.resize(indexCount);
    for (std::size_t i = 0; i < indexCount; ++i) mappedIndices_[i] = indices[i] - *lowest;
}

void RenderDevice::drawInPieces(SDL_Texture* handle, const Vertex* vertices, std::size_t vertexCount, const int* indices,
                                std::size_t indexCount) {
    // Runs of small triangles go in one batch; each piece of a large one on
    // its own, as the rasterizer pairs neighbouring triangles into rectangles
    // and would pair pieces that do not belong together. The triangles keep
    // their order: a later one is painted over an earlier one, so a mesh
    // lying on a large backdrop of the same draw state (the board on the
    // map's ground) must not be painted under it.
    const auto* sdlVertices = reinterpret_cast<const SDL_Vertex*>(vertices);
    std::vector<int> small;
    std::vector<Vertex> pieces;
    const auto flushSmall = [&] {
        if (!small.empty() && SDL_RenderGeometry(renderer_, handle, sdlVertices, int(vertexCount), small.data(),
                                                 int(small.size())) != 0)
            LogSdlError("cannot draw triangles");
        small.clear();
    };
    for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        if (!IsLarge(a, b, c)) {
            small.insert(small.end(), {indices[i], indices[i + 1], indices[i + 2]});
            continue;
        }
        flushSmall();
        pieces.clear();
        SplitLargeTriangle(a, b, c, pieces, 0);
        for (std::size_t p = 0; p + 2 < pieces.size(); p += 3) {
            if (SDL_RenderGeometry(renderer_, handle, reinterpret_cast<const SDL_Vertex*>(&pieces[p]), 3, nullptr, 0) != 0) {
                LogSdlError("cannot draw triangles");
                break;
            }
        }
    }
    flushSmall();
}

namespace {

// A run of frames that never clears its targets keeps all its drawing; past
// these it is painted, so that the record stays small.
constexpr std::size_t MaxPendingOperations = 4096;
constexpr std::size_t MaxPendingVertices = std::size_t{1} << 20;

} // namespace

void RenderDevice::Present() {
    if (deferred_) {
        dropHidden();
        if (pendingCount_ > MaxPendingOperations || pendingVertices_ > MaxPendingVertices) PaintPending();
        return;
    }
    if (headless_) SDL_RenderFlush(renderer_);
    else SDL_RenderPresent(renderer_);
    ++frames_;
    if (givesPixelsBack_ && frames_ % 32 == 0) dropIdleCopies();  // every second or so
}

void RenderDevice::dropIdleCopies() {
    const std::uint64_t before = uploadedBytes_;
    for (Texture* texture : uploaded_) {
        if (texture->renderTarget_) continue;
        auto& uploads = texture->uploads_;
        for (auto upload = uploads.begin(); upload != uploads.end();) {
            if (frames_ - upload->second.drawnAt < IdleCopyFrames) {
                ++upload;
                continue;
            }
            if (upload->second.handle) SDL_DestroyTexture(upload->second.handle);
            uploadedBytes_ -= upload->second.bytes;
            upload = uploads.erase(upload);
        }
    }
#ifdef __GLIBC__
    // The GL stack's copies are large blocks amid the heap: freed, they stay
    // the process's until the allocator is asked to give them back.
    if (uploadedBytes_ < before) malloc_trim(0);
#endif
}

void RenderDevice::dropHidden() {
    // Walks back from the last operation. A target is hidden from an
    // operation on when a later clear covers it before anything kept reads
    // it (a draw reads its own target, and the render textures it samples);
    // operations on a hidden target change nothing that can be seen.
    auto& hidden = hiddenScratch_;
    auto& keep = keepScratch_;
    hidden.clear();
    keep.assign(pendingCount_, 0);
    const auto isHidden = [&hidden](const Texture* target) {
        return std::find(hidden.begin(), hidden.end(), target) != hidden.end();
    };
    for (std::size_t i = pendingCount_; i-- > 0;) {
        const Operation& op = pending_[i];
        if (isHidden(op.target)) continue;
        keep[i] = 1;
        if (op.clear) {
            hidden.push_back(op.target);
            continue;
        }
        for (const auto& command : op.list.Commands()) {
            const Texture* read = command.state.texture;
            if (read && read->IsRenderTarget()) hidden.erase(std::remove(hidden.begin(), hidden.end(), read), hidden.end());
        }
    }
    std::size_t kept = 0;
    pendingVertices_ = 0;
    for (std::size_t i = 0; i < pendingCount_; ++i) {
        if (!keep[i]) continue;
        if (i != kept) std::swap(pending_[i], pending_[kept]);
        pendingVertices_ += pending_[kept].list.Vertices().size();
        ++kept;
    }
    pendingCount_ = kept;
}

void RenderDevice::PaintPending() {
    // Taken first: nothing records while this paints.
    const std::size_t count = std::exchange(pendingCount_, 0);
    pendingVertices_ = 0;
    bool onTarget = true;
    for (std::size_t i = 0; i < count; ++i) {
        const Operation& op = pending_[i];
        if (op.target != sdlTarget_ || !onTarget) onTarget = switchTarget(op.target);
        if (!onTarget) continue;  // logged; never paint into the wrong target
        if (op.clear) paintClear(op.color);
        else paintDraw(op.list);
    }
    if (deferred_ && sdlTarget_ != target_) switchTarget(target_);
}

Image RenderDevice::ReadPixels() {
    int width = 0, height = 0;
    if (target_) {
        width = target_->Width();
        height = target_->Height();
    } else if (headless_) {
        width = logicalWidth_;
        height = logicalHeight_;
    } else {
        SDL_GetRendererOutputSize(renderer_, &width, &height);
    }
    PaintPending();
    if (deferred_ && sdlTarget_ != target_ && !switchTarget(target_)) return Image(width, height);
    Image image(width, height);
    SDL_RenderFlush(renderer_);
    if (!target_ && !headless_) {
        // Logical scaling would make SDL read a viewport; the screenshot is the whole window.
        SDL_Rect all{0, 0, width, height};
        SDL_RenderSetLogicalSize(renderer_, 0, 0);
        SDL_RenderSetViewport(renderer_, nullptr);
        if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, image.Bytes().data(), width * 4) != 0)
            LogSdlError("cannot read the frame");
        SDL_RenderSetLogicalSize(renderer_, logicalWidth_, logicalHeight_);
        return image;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Bytes().data(), width * 4) != 0)
        LogSdlError("cannot read the frame");
    return image;
}

} // namespace engine
