#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <algorithm>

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

void RenderSystem::RenderFrame() {
    Screen::SetSize(device_.LogicalWidth(), device_.LogicalHeight());
    std::vector<Camera*> cameras = Camera::AllCameras();
    std::stable_partition(cameras.begin(), cameras.end(), [](const Camera* c) { return c->TargetTexture() != nullptr; });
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
    Camera::CountRenderedFrame();
    beforePresent_.Invoke();
    device_.Present();
}

} // namespace engine
