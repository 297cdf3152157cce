#pragma once

#include "engine/core/ListenerList.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"

#include <cstdint>
#include <memory>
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

private:
    std::shared_ptr<Texture> effectTarget(int width, int height, int slot);
    // Whether a screen camera drawing over others has image effects: they
    // must start from the picture below them, so the frame is put together
    // in a render texture first.
    static bool needsComposite(const std::vector<Camera*>& cameras);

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
};

} // namespace engine
