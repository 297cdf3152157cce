#pragma once

#include "engine/render/Color.h"
#include "engine/render/Image.h"

#include <memory>
#include <set>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class DrawList;
struct Vertex;
class SdlSubsystem;
class Texture;

// The screen: an SDL window with an SDL renderer, or, headless, SDL's software
// renderer drawing into a surface in memory (tests and CI render frames and
// save them as PNG without a display).
//
// Drawing happens in logical pixels (portrait 720 x 1280 by default); in a
// window the picture is scaled to fit and letterboxed, whatever the window's
// size. The device owns the device-side copies of the textures it has drawn.
class RenderDevice {
public:
    struct Options {
        std::string title = "Tactics";
        int logicalWidth = 720;
        int logicalHeight = 1280;
        // Initial window size (windowed only).
        int windowWidth = 450;
        int windowHeight = 800;
        bool headless = false;
        bool vsync = true;
    };

    // None (after a log line) when SDL cannot give a window or renderer.
    static std::unique_ptr<RenderDevice> Create(const Options& options);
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
    // Shows the frame (windowed); headless frames stay in memory.
    void Present();

    // The pixels of the current target: the logical frame, or the render texture.
    Image ReadPixels();

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    RenderDevice() = default;
    friend class Texture;

    // The device-side handle of a texture in the variant a draw state needs.
    SDL_Texture* handleFor(const Texture& texture, int variant);
    // The headless rasterizer's way of drawing one command's triangles.
    void drawInPieces(SDL_Texture* handle, const Vertex* vertices, std::size_t vertexCount, const int* indices,
                      std::size_t indexCount);
    void forget(Texture& texture);

    std::unique_ptr<SdlSubsystem> video_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool headless_ = false;
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
    const Texture* target_ = nullptr;
    std::set<Texture*> uploaded_;
};

} // namespace engine
