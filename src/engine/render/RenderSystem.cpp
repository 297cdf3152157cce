#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

RenderSystem*& current() {
    static RenderSystem* system = nullptr;
    return system;
}

} // namespace

RenderSystem::RenderSystem(RenderDevice& device) : device_(device), previous_(current()) {
    current() = this;
    Screen::SetSize(device.LogicalWidth(), device.LogicalHeight());
}

RenderSystem::~RenderSystem() {
    watchWindow(false);
    Detach();
    if (current() == this) current() = previous_;
}

RenderSystem* RenderSystem::Current() { return current(); }

void RenderSystem::Attach(Engine& engine) {
    Detach();
    engine_ = &engine;
    renderListener_ = engine.Render().Add([this] { RenderFrame(); });
}

void RenderSystem::Detach() {
    if (engine_ && Engine::Exists() && &Engine::Current() == engine_) engine_->Render().Remove(renderListener_);
    engine_ = nullptr;
    renderListener_ = 0;
}

std::shared_ptr<Texture> RenderSystem::effectTarget(int width, int height, int slot) {
    auto& target = effectTargets_[slot];
    if (!target || target->Width() != width || target->Height() != height)
        target = Texture::RenderTarget(width, height, "camera image");
    return target;
}

void RenderSystem::BuildQueue(Camera& camera, RenderQueue& queue) {
    queue.Clear();
    RenderContext context(camera, queue);
    for (Renderer* renderer : Renderer::Live()) {
        if (!renderer->Enabled() || !camera.DrawsLayer(renderer->GetGameObject().Layer())) continue;
        renderer->Draw(context);
    }
}

void RenderSystem::RenderCamera(Camera& camera) {
    Camera::SetCurrent(&camera);
    std::vector<ImageEffect*> effects;
    for (ImageEffect* effect : camera.GetGameObject().GetComponents<ImageEffect>())
        if (effect->Enabled() && effect->ChangesImage()) effects.push_back(effect);
    if (!device_.RenderTargetsSupported()) effects.clear();

    const std::shared_ptr<Texture>& below =
        camera.TargetTexture() ? camera.TargetTexture() : (compositing_ ? frame_ : camera.TargetTexture());
    const Texture* finalTarget = below.get();
    const int width = camera.TargetWidth(), height = camera.TargetHeight();
    std::shared_ptr<Texture> image = effects.empty() ? nullptr : effectTarget(width, height, 0);
    if (!device_.SetRenderTarget(image ? image.get() : finalTarget)) {
        Camera::SetCurrent(nullptr);
        return;
    }

    const Rect pixels = camera.PixelRect();
    const Rect clip{pixels.x, float(height) - (pixels.y + pixels.height), pixels.width, pixels.height};
    list_.Clear();
    if (camera.GetClearFlags() == Camera::ClearFlags::SolidColor) {
        if (clip.x <= 0 && clip.y <= 0 && clip.width >= float(width) && clip.height >= float(height)) {
            device_.Clear(camera.BackgroundColor());
        } else {
            list_.AddQuad({nullptr, BlendMode::Opaque}, clip, {0, 0, 1, 1}, camera.BackgroundColor());
        }
    } else if (image) {
        // The effects must start from what is already there: a copy of the
        // target when it is a texture, else (the screen itself) nothing.
        if (!below || !Graphics::Blit(device_, below, image.get())) {
            device_.SetRenderTarget(image.get());
            device_.Clear(Color::Clear());
        }
    }
    BuildQueue(camera, queue_);
    queue_.Emit(list_, clip);
    device_.Draw(list_);
    lastItems_ = queue_.ItemCount();
    lastTriangles_ = list_.TriangleCount();

    for (std::size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        std::shared_ptr<Texture> next = last ? nullptr : effectTarget(width, height, int((i + 1) % 2));
        effects[i]->OnRenderImage(device_, image, last ? finalTarget : next.get());
        if (!last) image = next;
    }
    device_.SetRenderTarget(nullptr);
    camera.AfterRender().Invoke(camera);
    Camera::SetCurrent(nullptr);
}

bool RenderSystem::needsComposite(const std::vector<Camera*>& cameras) {
    bool first = true;
    for (const Camera* camera : cameras) {
        if (camera->TargetTexture() || camera->IsDestroying() || !camera->IsActiveAndEnabled()) continue;
        if (!first && camera->GetClearFlags() != Camera::ClearFlags::SolidColor) {
            for (const ImageEffect* effect : camera->GetGameObject().GetComponents<ImageEffect>())
                if (effect->Enabled() && effect->ChangesImage()) return true;
        }
        first = false;
    }
    return false;
}

namespace {

bool SameList(const DrawList& a, const DrawList& b) {
    static_assert(sizeof(Vertex) == 2 * sizeof(glm::vec2) + 4, "vertices compare as bytes");
    if (a.Vertices().size() != b.Vertices().size() || a.Indices() != b.Indices()) return false;
    if (!a.Vertices().empty() &&
        std::memcmp(a.Vertices().data(), b.Vertices().data(), a.Vertices().size() * sizeof(Vertex)) != 0)
        return false;
    const auto& ca = a.Commands();
    const auto& cb = b.Commands();
    if (ca.size() != cb.size()) return false;
    for (std::size_t i = 0; i < ca.size(); ++i) {
        if (!(ca[i].state == cb[i].state) || ca[i].clip != cb[i].clip || ca[i].firstIndex != cb[i].firstIndex ||
            ca[i].indexCount != cb[i].indexCount)
            return false;
    }
    return true;
}

void AddTextures(const DrawList& list, std::vector<std::pair<const Texture*, std::uint64_t>>& textures) {
    for (const DrawList::Command& command : list.Commands())
        if (command.state.texture) textures.emplace_back(command.state.texture, command.state.texture->Version());
}

int WatchWindow(void* system, SDL_Event* event) {
    // Whatever happened to the window (shown again, uncovered, resized), its
    // picture may be gone: the next frame paints.
    if (event->type == SDL_WINDOWEVENT || event->type == SDL_RENDER_TARGETS_RESET ||
        event->type == SDL_RENDER_DEVICE_RESET)
        static_cast<RenderSystem*>(system)->RepaintNextFrame();
    return 0;
}

} // namespace

void RenderSystem::SetSkipsUnchangedFrames(bool skips) {
    skipsUnchanged_ = skips;
    paintedSlot_ = -1;
    repaintDue_ = true;
    watchWindow(skips && device_.Window() != nullptr);
}

void RenderSystem::watchWindow(bool watch) {
    if (watch == watchingWindow_) return;
    watchingWindow_ = watch;
    if (watch) {
        SDL_AddEventWatch(WatchWindow, this);
    } else {
        SDL_DelEventWatch(WatchWindow, this);
    }
}

bool RenderSystem::drawsOnlyOntoScreen(const std::vector<Camera*>& cameras) const {
    if (ScreenCapture::Pending() > 0) return false;
    for (Camera* camera : cameras) {
        if (camera->IsDestroying() || !camera->IsActiveAndEnabled()) continue;
        if (camera->TargetTexture() || camera->AfterRender().Count() > 0) return false;
        for (const ImageEffect* effect : camera->GetGameObject().GetComponents<ImageEffect>())
            if (effect->Enabled() && effect->ChangesImage()) return false;
    }
    return true;
}

void RenderSystem::recordScreenFrame(const std::vector<Camera*>& cameras, ScreenFrame& frame) {
    // What RenderFrame and RenderCamera paint for cameras without targets or
    // effects, in the same order, kept instead of painted.
    frame.clearsFirst = cameras.empty();
    frame.cameraCount = 0;
    for (Camera* camera : cameras) {
        if (camera->IsDestroying() || !camera->IsActiveAndEnabled()) continue;
        if (frame.cameras.size() <= frame.cameraCount) frame.cameras.emplace_back();
        ScreenCamera& drawn = frame.cameras[frame.cameraCount++];
        Camera::SetCurrent(camera);
        const int width = camera->TargetWidth(), height = camera->TargetHeight();
        const Rect pixels = camera->PixelRect();
        const Rect clip{pixels.x, float(height) - (pixels.y + pixels.height), pixels.width, pixels.height};
        drawn.list.Clear();
        drawn.clears = false;
        if (camera->GetClearFlags() == Camera::ClearFlags::SolidColor) {
            if (clip.x <= 0 && clip.y <= 0 && clip.width >= float(width) && clip.height >= float(height)) {
                drawn.clears = true;
                drawn.background = camera->BackgroundColor();
            } else {
                drawn.list.AddQuad({nullptr, BlendMode::Opaque}, clip, {0, 0, 1, 1}, camera->BackgroundColor());
            }
        }
        BuildQueue(*camera, queue_);
        queue_.Emit(drawn.list, clip);
        lastItems_ = queue_.ItemCount();
        lastTriangles_ = drawn.list.TriangleCount();
        Camera::SetCurrent(nullptr);
    }
    frame.overlay.Clear();
    overlay_.Invoke(frame.overlay);
    topOverlay_.Invoke(frame.overlay);
    frame.textures.clear();
    for (std::size_t i = 0; i < frame.cameraCount; ++i) AddTextures(frame.cameras[i].list, frame.textures);
    AddTextures(frame.overlay, frame.textures);
    // A texture that went frees its device copy; a new one at its address is
    // uploaded when painted: either changes the device's bytes.
    frame.deviceBytes = device_.UploadedBytes();
    const RenderDevice::WindowBounds bounds = device_.Bounds();
    frame.windowWidth = bounds.width;
    frame.windowHeight = bounds.height;
}

bool RenderSystem::samePainting(const ScreenFrame& a, const ScreenFrame& b) {
    // What a camera drew into a render texture has no version to compare.
    for (const auto& drawn : a.textures)
        if (drawn.first->IsRenderTarget()) return false;
    if (a.clearsFirst != b.clearsFirst || a.cameraCount != b.cameraCount || a.textures != b.textures ||
        a.deviceBytes != b.deviceBytes || a.windowWidth != b.windowWidth || a.windowHeight != b.windowHeight)
        return false;
    for (std::size_t i = 0; i < a.cameraCount; ++i) {
        const ScreenCamera &ca = a.cameras[i], &cb = b.cameras[i];
        if (ca.clears != cb.clears || (ca.clears && ca.background != cb.background) || !SameList(ca.list, cb.list))
            return false;
    }
    return SameList(a.overlay, b.overlay);
}

void RenderSystem::paintScreenFrame(ScreenFrame& frame) {
    device_.SetRenderTarget(nullptr);
    if (frame.clearsFirst) device_.Clear(Color::Black());
    for (std::size_t i = 0; i < frame.cameraCount; ++i) {
        const ScreenCamera& camera = frame.cameras[i];
        if (camera.clears) device_.Clear(camera.background);
        device_.Draw(camera.list);
    }
    if (!frame.overlay.Vertices().empty()) device_.Draw(frame.overlay);
    // The copies this painting made are part of what is on screen.
    frame.deviceBytes = device_.UploadedBytes();
}

void RenderSystem::RenderFrame() {
    Screen::SetSize(device_.LogicalWidth(), device_.LogicalHeight());
    std::vector<Camera*> cameras = Camera::AllCameras();
    std::stable_partition(cameras.begin(), cameras.end(), [](const Camera* c) { return c->TargetTexture() != nullptr; });
    if (skipsUnchanged_ && drawsOnlyOntoScreen(cameras)) {
        const int slot = paintedSlot_ == 0 ? 1 : 0;
        ScreenFrame& frame = frames_[slot];
        recordScreenFrame(cameras, frame);
        const bool repaint = repaintDue_.exchange(false);
        if (!repaint && paintedSlot_ >= 0 && samePainting(frame, frames_[paintedSlot_])) {
            // The window shows this picture already.
            ++skippedFrames_;
            Camera::CountRenderedFrame();
            beforePresent_.Invoke();
            return;
        }
        paintScreenFrame(frame);
        paintedSlot_ = slot;
        finishFrame();
        return;
    }
    paintedSlot_ = -1;
    compositing_ = device_.RenderTargetsSupported() && needsComposite(cameras);
    if (compositing_) {
        const int width = device_.LogicalWidth(), height = device_.LogicalHeight();
        if (!frame_ || frame_->Width() != width || frame_->Height() != height)
            frame_ = Texture::RenderTarget(width, height, "frame");
        compositing_ = device_.SetRenderTarget(frame_.get());
    }
    if (!compositing_) device_.SetRenderTarget(nullptr);
    if (compositing_ || cameras.empty() || cameras.back()->TargetTexture()) device_.Clear(Color::Black());
    for (Camera* camera : cameras) {
        // A camera's hooks may destroy objects; the list stays valid until the sweep.
        if (camera->IsDestroying() || !camera->IsActiveAndEnabled()) continue;
        RenderCamera(*camera);
    }
    if (compositing_) {
        compositing_ = false;
        Graphics::Blit(device_, frame_, nullptr);
    }
    device_.SetRenderTarget(nullptr);
    list_.Clear();
    overlay_.Invoke(list_);
    topOverlay_.Invoke(list_);
    if (!list_.Vertices().empty()) device_.Draw(list_);
    finishFrame();
}

void RenderSystem::finishFrame() {
    ++paintedFrames_;
    Camera::CountRenderedFrame();
    beforePresent_.Invoke();
    device_.Present();
}

} // namespace engine
