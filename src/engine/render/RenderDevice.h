#pragma once

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Rect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SdlSubsystem;
class Texture;

// The screen: an SDL window with an SDL renderer, or, headless, SDL's software
// renderer drawing into a surface in memory (tests and CI render frames and
// save them as PNG without a display).
//
// Drawing happens in logical pixels (portrait 720 x 1280 by default); in a
// window the picture is scaled to fit and letterboxed, whatever the window's
// size. The device owns the device-side copies of the textures it has drawn.
//
// Headless, the device paints only what a read of a picture needs (by
// default): clears and draw lists are recorded, and ReadPixels paints what is
// recorded before it reads. At the end of each frame (Present) the recorded
// drawing that nothing can see any more is dropped: what a later clear of the
// same target covers, unless a draw in between read that render texture. So
// a frame whose picture is never read costs its draw lists, not its painting,
// and every picture read is the one painting each frame would have given,
// byte for byte. A texture about to change or go, and a long run of frames
// without a clear, paint what is recorded first.
class RenderDevice {
public:
    enum class Painting {
        WhenRead,    // headless: paint when a picture is read (see above)
        EveryFrame,  // paint each draw at once (a window always does)
    };
    // What becomes of the pixels a texture decoded from its PNG bytes once
    // this device holds its copy of them.
    enum class DecodedPixels {
        ByKind,    // given back in a window, kept headless
        Kept,      // stay in memory (the bytes go)
        GivenBack, // freed; decoded again from the bytes when needed
    };

    struct Options {
        std::string title = "Tactics";
        int logicalWidth = 720;
        int logicalHeight = 1280;
        // Initial window size (windowed only); 0 x 0 opens the largest window
        // of the logical frame's aspect that fits the display's usable area.
        int windowWidth = 0;
        int windowHeight = 0;
        bool headless = false;
        bool vsync = true;
        Painting painting = Painting::WhenRead;
        // A window's copies live in the GL stack, so a second copy in memory
        // only waits for a variant or another device; headless, the software
        // renderer's copies are memory too and test runs draw few pictures.
        // A device that gives pixels back also drops its copies of pictures
        // it has not drawn for IdleCopyFrames frames (the screens left
        // behind); they are made again when drawn.
        DecodedPixels decodedPixels = DecodedPixels::ByKind;
        // A window asks its GL surface to keep its picture across presents
        // (EGL's preserved swap): a kept frame is then the window itself, and
        // nothing is copied. Off: a kept frame is a texture, copied.
        bool windowKeepsPicture = true;
    };
    // 10 s at 30 frames a second.
    static constexpr std::uint64_t IdleCopyFrames = 300;

    // None (after a log line) when SDL cannot give a window or renderer.
    static std::unique_ptr<RenderDevice> Create(const Options& options);

    // A window's place on the desktop, in screen coordinates.
    struct WindowBounds {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const WindowBounds&) const = default;
    };
    // The largest window of the aspect `aspectWidth` : `aspectHeight` inside
    // `usable` (the display less its panels), centred there. A 450 x 800
    // window on a 720-line display started above the screen's top.
    static WindowBounds FitWindow(const WindowBounds& usable, int aspectWidth, int aspectHeight);
    // Where the window is now (windowed only; all zero headless).
    WindowBounds Bounds() const;
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    bool IsHeadless() const { return headless_; }
    int LogicalWidth() const { return logicalWidth_; }
    int LogicalHeight() const { return logicalHeight_; }
    // Whether the renderer can draw into render textures (post-processing needs it).
    bool RenderTargetsSupported() const;

    // Draws into `target` (a render texture) from now on; none draws to the screen.
    // Returns false (and keeps drawing where it did) when the target cannot be used.
    bool SetRenderTarget(const Texture* target);
    const Texture* RenderTarget() const { return target_; }

    void Clear(Color color);
    void Draw(const DrawList& list);
    // Ends the frame: shows it (windowed); headless frames stay in memory.
    void Present();

    // The pixels of the current target: the logical frame, or the render texture.
    Image ReadPixels();

    // Whether draws wait for a read of the picture (headless, by default).
    bool PaintsWhenRead() const { return deferred_; }
    // Paints whatever drawing is still recorded (ReadPixels does it itself).
    void PaintPending();
    // Clears and draw lists painted so far, and recorded ones still waiting
    // (tests and benchmarks tell painted frames from skipped ones by them).
    std::uint64_t PaintedOperations() const { return painted_; }
    std::size_t PendingOperations() const { return pendingCount_; }
    // The bytes of the device-side copies of the textures it has drawn.
    std::uint64_t UploadedBytes() const { return uploadedBytes_; }

    // A window's picture kept between frames, so that a frame may repaint
    // only the parts that changed. GL keeps no back buffer across presents
    // unless asked (Options::windowKeepsPicture): then the window itself is
    // the kept frame. Otherwise, from BeginKeptFrame to ShowKeptFrame, what
    // is aimed at the screen is painted into a texture of the window's
    // pixels drawn with the window's scaling, and ShowKeptFrame copies it
    // onto the screen unblended. Only a device painting at once keeps a
    // frame, and not with SDL's software renderer.
    enum class KeptFrame {
        Unavailable,  // cannot: paint onto the screen as ever
        New,          // made anew (first use, new window size): paint it whole
        Kept,         // holds the frame last shown
    };
    KeptFrame BeginKeptFrame();
    void ShowKeptFrame();
    // Limits clears and draws to `area` (logical pixels) until called with
    // none; inside it they paint exactly what they would unlimited. Only
    // while painting the kept frame.
    void SetPaintArea(std::optional<Rect> area);
    // The kept frame's pixels a logical pixel (1 headless); its bytes (none
    // when the window keeps its picture).
    float KeptFrameScale() const { return keptScale_; }
    std::uint64_t KeptFrameBytes() const { return keptBytes_; }
    bool WindowKeepsPicture() const { return windowKeepsPicture_; }

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    RenderDevice() = default;
    friend class Texture;

    // One recorded clear or draw, with the target it went to.
    struct Operation {
        bool clear = false;
        const Texture* target = nullptr;  // none: the screen
        Color color;                      // of a clear
        DrawList list;                    // of a draw
    };

    void paintClear(Color color);
    void paintDraw(const DrawList& list);
    // Appends a recorded operation, reusing a slot's storage.
    Operation& record(bool clear);
    // Makes this device the one that holds `texture`'s device-side copies.
    void claim(const Texture& texture);
    // Drops recorded operations whose effect nothing can see any more.
    void dropHidden();
    bool pendingUses(const Texture& texture) const;
    // Before `texture` changes its pixels or goes.
    void textureChanging(const Texture& texture);
    // Points SDL's drawing at `target` (none: the screen); false when it cannot.
    bool switchTarget(const Texture* target);

    // The device-side handle of a texture in the variant a draw state needs.
    SDL_Texture* handleFor(const Texture& texture, int variant);
    // The headless rasterizer's way of drawing one command's triangles.
    void drawInPieces(SDL_Texture* handle, const Vertex* vertices, std::size_t vertexCount, const int* indices,
                      std::size_t indexCount);
    // A command's vertices with their texture coordinates mapped to the
    // pixels a texture holds (Texture::SetCoordinateSize), copied to
    // `mappedVertices_`, with the command's indices into the copy in
    // `mappedIndices_`.
    void mapCoordinates(const Texture& texture, const Vertex* vertices, const int* indices, std::size_t indexCount);
    void forget(Texture& texture);
    // Points SDL at the kept frame with the window's logical scaling.
    bool bindKeptFrame();
    // Asks the window's EGL surface to keep its picture across presents;
    // whether it does.
    bool keepWindowPicture();
    // Sets SDL's clip to a command's clip (logical pixels; none: all) within
    // the paint area; false when nothing of it is left to paint.
    bool applyClip(const std::optional<Rect>& clip);
    void setPixelClip(int x, int y, int width, int height);
    // Drops the copies not drawn for IdleCopyFrames frames (not those of
    // render textures: their pixels are on the device only).
    void dropIdleCopies();

    std::unique_ptr<SdlSubsystem> video_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool headless_ = false;
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
    const Texture* target_ = nullptr;
    std::set<Texture*> uploaded_;
    bool deferred_ = false;
    bool givesPixelsBack_ = false;
    std::vector<Vertex> mappedVertices_;
    std::vector<int> mappedIndices_;
    std::vector<Operation> pending_;  // the first pendingCount_ are recorded
    std::size_t pendingCount_ = 0;
    std::size_t pendingVertices_ = 0;
    std::uint64_t painted_ = 0;
    std::uint64_t frames_ = 0;  // presented, painting at once
    std::uint64_t uploadedBytes_ = 0;
    const Texture* sdlTarget_ = nullptr;  // where SDL draws now (recording leaves it)
    std::vector<const Texture*> hiddenScratch_;
    std::vector<char> keepScratch_;
    SDL_Texture* kept_ = nullptr;
    int keptWidth_ = 0;
    int keptHeight_ = 0;
    bool keptActive_ = false;
    float keptScale_ = 1.0f;
    float keptScaleY_ = 1.0f;
    bool keptRefused_ = false;  // told once
    bool windowKeepsPicture_ = false;
    std::uint64_t keptBytes_ = 0;
    // The paint area in the kept frame's pixels, and in logical pixels grown
    // by a margin (to skip commands that cannot reach it).
    struct PixelArea {
        int x = 0, y = 0, width = 0, height = 0;
    };
    std::optional<PixelArea> paintArea_;
    Rect paintAreaReach_;
};

} // namespace engine
