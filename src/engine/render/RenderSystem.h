#pragma once

#include "engine/core/ListenerList.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderQueue.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Camera;
class Engine;
class RenderDevice;
class Texture;

// Draws the scene once per frame: every enabled camera, those with render
// textures first, then the screen cameras by depth. For each camera it
// clears (by its clear flags), collects the renderers on the camera's layers
// into a render queue, sorts and draws it, runs the camera's image effects,
// and calls the camera's after-render listeners. Then the frame is shown.
//
// Attached to an engine, it draws in the engine's render phase. One render
// system is current at a time (the one created last).
class RenderSystem {
public:
    explicit RenderSystem(RenderDevice& device);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem* Current();
    RenderDevice& Device() { return device_; }

    // Draws in the engine's render phase until destroyed (or Detach).
    void Attach(Engine& engine);
    void Detach();

    // One frame of every camera, then Present.
    void RenderFrame();
    // One camera into its target (or the screen), without presenting.
    void RenderCamera(Camera& camera);

    // Called after all cameras, before the frame is shown: overlays that
    // are not scene objects (a debug view) add their triangles here.
    ListenerList<DrawList&>& Overlay() { return overlay_; }
    // After every overlay: what must cover the whole picture (the debug GUI).
    ListenerList<DrawList&>& TopOverlay() { return topOverlay_; }
    // Called when the frame is complete, just before it is shown (screenshots read it here).
    ListenerList<>& BeforePresent() { return beforePresent_; }

    // What the last camera drew: pieces and triangles (benchmarks, tests).
    std::size_t LastItemCount() const { return lastItems_; }
    std::size_t LastTriangleCount() const { return lastTriangles_; }

    // The renderers' queue for one camera, without drawing it (benchmarks).
    void BuildQueue(Camera& camera, RenderQueue& queue);

    // A window shows its last picture until the next one: with this on, a
    // frame whose drawing is the last painted frame's, triangle for triangle,
    // with the same pictures in the textures, is not painted again (the
    // device is left alone and nothing is presented). Frames with render
    // textures, image effects, after-render listeners or a screenshot waiting
    // are always painted, and so is the frame after any window event. Off by
    // default: a headless device paints only what is read anyway.
    void SetSkipsUnchangedFrames(bool skips);
    bool SkipsUnchangedFrames() const { return skipsUnchanged_; }
    // Frames painted and frames left as they were since start.
    std::uint64_t PaintedFrames() const { return paintedFrames_; }
    std::uint64_t SkippedFrames() const { return skippedFrames_; }
    // The next frame is painted whatever it draws (the window's picture was lost).
    void RepaintNextFrame() { repaintDue_ = true; }

    // With SkipsUnchangedFrames on, a frame that changes is painted into a
    // frame the device keeps between frames (RenderDevice::BeginKeptFrame),
    // only where it changed since the frame shown: wherever a triangle, a
    // clear or a drawn texture's pixels differ, the old place and the new,
    // in tiles of TileSize logical pixels joined into a few areas. Then the
    // kept frame is copied onto the screen. Each pixel is the one a whole
    // painting gives. Painted whole: the first frame, one after a window
    // event or a frame painted otherwise, one that changes the device's
    // copies (a texture uploaded or freed) or the window's size, one that
    // draws a render texture or does not start with a clear, and one whose
    // changed parts cover half the screen or more.
    void SetPaintsChangedParts(bool paints);
    bool PaintsChangedParts() const { return paintsChangedParts_; }
    static constexpr int TileSize = 16;
    // Frames painted only in parts since start; the share of the screen the
    // last painted frame painted (1: whole).
    std::uint64_t PartlyPaintedFrames() const { return partlyPaintedFrames_; }
    float LastPaintedShare() const { return lastPaintedShare_; }

private:
    std::shared_ptr<Texture> effectTarget(int width, int height, int slot);
    // Whether a screen camera drawing over others has image effects: they
    // must start from the picture below them, so the frame is put together
    // in a render texture first.
    static bool needsComposite(const std::vector<Camera*>& cameras);

    // One camera's part of a frame that draws straight onto the screen.
    struct ScreenCamera {
        bool clears = false;  // the device clears the whole screen first
        Color background;
        DrawList list;
    };
    // What a frame drawing only onto the screen paints, kept to tell the next
    // frame whether it would paint the same.
    struct ScreenFrame {
        bool clearsFirst = false;
        std::size_t cameraCount = 0;
        std::vector<ScreenCamera> cameras;  // the first cameraCount are this frame's
        DrawList overlay;
        // The textures drawn with their versions, the device's bytes and the window.
        std::vector<std::pair<const Texture*, std::uint64_t>> textures;
        std::uint64_t deviceBytes = 0;
        int windowWidth = 0;
        int windowHeight = 0;
        // Per tile, row by row: a hash of what paints there, in order.
        std::vector<std::uint64_t> tiles;
    };
    // Whether this frame's cameras draw straight onto the screen, without
    // anything that reads or changes a picture outside the draw lists.
    bool drawsOnlyOntoScreen(const std::vector<Camera*>& cameras) const;
    // Builds the frame's draw lists into `frame` (the overlays included).
    void recordScreenFrame(const std::vector<Camera*>& cameras, ScreenFrame& frame);
    static bool samePainting(const ScreenFrame& a, const ScreenFrame& b);
    void paintScreenFrame(ScreenFrame& frame);
    void hashTiles(ScreenFrame& frame) const;
    // The areas where `now` differs from `shown` into `areas_`; false when
    // they are too much of the screen to paint in parts.
    bool findChangedAreas(const ScreenFrame& now, const ScreenFrame& shown);
    // Paints `frame` into the kept frame (in parts when it can) and shows it;
    // false when nothing needs painting after all.
    bool paintChangedParts(ScreenFrame& frame, bool repaint);
    void finishFrame();
    void watchWindow(bool watch);

    RenderDevice& device_;
    RenderSystem* previous_;
    Engine* engine_ = nullptr;
    std::uint64_t renderListener_ = 0;
    RenderQueue queue_;
    DrawList list_;
    ListenerList<DrawList&> overlay_;
    ListenerList<DrawList&> topOverlay_;
    ListenerList<> beforePresent_;
    std::shared_ptr<Texture> effectTargets_[2];
    // The frame being put together while compositing (null: the screen).
    std::shared_ptr<Texture> frame_;
    bool compositing_ = false;
    std::size_t lastItems_ = 0;
    std::size_t lastTriangles_ = 0;
    bool skipsUnchanged_ = false;
    std::atomic<bool> repaintDue_ = true;  // set by the window's events too
    bool watchingWindow_ = false;
    ScreenFrame frames_[2];
    int paintedSlot_ = -1;  // the frame on screen, or none known
    std::uint64_t paintedFrames_ = 0;
    std::uint64_t skippedFrames_ = 0;
    bool paintsChangedParts_ = false;
    std::vector<Rect> areas_;
    std::uint64_t partlyPaintedFrames_ = 0;
    float lastPaintedShare_ = 1.0f;
};

} // namespace engine
