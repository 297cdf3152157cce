/*
 * Blurs what lies behind panels in two independent ways. CameraBlur polls the panel manager each
 * frame and switches the blur effect beside it to match. BlurTexture works in two steps: enabling
 * it renders the UI camera's view into a small texture through a private camera, and the next
 * LateUpdate releases that camera and starts the fade. The flag fadePending_ links the two steps,
 * and the texture and camera are kept for later enables.
 */
#include "fx/camera/CameraBlur.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "panels/PanelBase.h"
#include "panels/PanelManager.h"

namespace game {
namespace {

constexpr const char* MsgboxPanel = "Panel_Msgbox";

} // namespace

void CameraBlur::Start()
{
    blur_ = GetComponent<engine::BlurEffect>();
    engine::BlurEffect* blur = blur_.Get();
    if (!blur) {
        return;
    }
    blur->SetEnabled(false);
    // Without support the component turns itself off, so the effect stays disabled as set just
    // above.
    if (!engine::BlurEffect::IsSupported()) {
        SetEnabled(false);
    }
}

void CameraBlur::Update()
{
    engine::BlurEffect* blur = blur_.Get();
    if (!blur) {
        return;
    }
    PanelManager* panels = PanelManager::IsTouched() ? PanelManager::Instance() : nullptr;
    const bool on = panels && panels->PanelIsActive(MsgboxPanel);
    if (PanelBase* msgbox = panels ? panels->GetPanel(MsgboxPanel) : nullptr) {
        // The UIPanel is looked up again only when the message box is another object than last
        // time or the stored reference is empty.
        if (!panel_ || &panel_->GetGameObject() != &msgbox->GetGameObject()) {
            panel_ = msgbox->GetComponent<engine::UIPanel>();
        }
    }
    const engine::UIPanel* panel = panel_.Get();
    // An alpha of 0.4 gives a size of 1.0; with no UIPanel to follow, the full 2.5 applies.
    blur->blurSize = panel ? panel->Alpha() * MaxBlurSize : MaxBlurSize;
    if (on != blur->Enabled()) {
        blur->SetEnabled(on);
    }
}

float BlurTexture::animateTime = 0.15f;

int BlurTexture::SnapshotHeight(int screenWidth, int screenHeight)
{
    if (screenWidth <= 0) {
        return 0;
    }
    const int height = int(std::lround(float(SnapshotWidth) * float(screenHeight) / float(screenWidth)));
    // A 1920 x 1080 screen gives 45, lowered to 44. Very wide screens can reach 0, which is why
    // the caller asks for at least 2.
    return height - height % 2;
}

void BlurTexture::SetAlpha(float value)
{
    if (engine::UITexture* texture = uiTexture.Get()) {
        texture->SetAlpha(value);
    }
}

void BlurTexture::OnEnable() { EnableRenderCamera(); }

void BlurTexture::EnableRenderCamera()
{
    engine::UITexture* texture = uiTexture.Get();
    if (!rt_) {
        if (texture) {
            texture->SetEnabled(false);
        }
        const int height = std::max(2, SnapshotHeight(engine::Screen::Width(), engine::Screen::Height()));
        rt_ = engine::Texture::RenderTarget(SnapshotWidth, height, "BlurTexture");
    }
    // Without a scene, a UI camera object or its Camera nothing is created, and the next enable
    // tries again.
    if (!cam_) {
        SceneBase* scene = SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr;
        engine::GameObject* ui = scene ? scene->UICamera() : nullptr;
        const engine::Camera* source = ui ? ui->GetComponent<engine::Camera>() : nullptr;
        if (source) {
            engine::GameObject* temp = engine::GameObject::Create("TempCam");
            temp->GetTransform().SetPosition(ui->GetTransform().Position());
            temp->GetTransform().SetRotation(ui->GetTransform().Rotation());
            engine::Camera* camera = temp->AddComponent<engine::Camera>();
            camera->CopyFrom(*source);
            camGO_ = temp;
            cam_ = camera;
        }
    }
    if (engine::Camera* camera = cam_.Get()) {
        camera->SetEnabled(true);
        camera->SetTargetTexture(rt_);
        camera->Render();
    }
    // The rest waits for the end of the frame.
    fadePending_ = true;
}

void BlurTexture::LateUpdate()
{
    if (!fadePending_) {
        return;
    }
    fadePending_ = false;
    if (engine::Camera* camera = cam_.Get()) {
        camera->SetTargetTexture(nullptr);
        camera->SetEnabled(false);
    }
    engine::UITexture* texture = uiTexture.Get();
    if (!texture) {
        return;
    }
    texture->SetMainTexture(rt_);
    // Alpha goes to 0 before the texture is enabled, so the new picture does not appear at its
    // previous opacity before the fade.
    texture->SetAlpha(0.0f);
    texture->SetEnabled(true);
    // The tween holds a Ref, not a bare pointer, so its callback and guard can tell when the
    // component is gone. SetTarget is what lets OnDestroy find the tween.
    engine::Ref<BlurTexture> self(this);
    engine::TweenManager::Default()
        .To(0.0f, 1.0f, animateTime,
            [self](const float& value) {
                if (BlurTexture* blur = self.Get()) blur->SetAlpha(value);
            })
        ->SetTarget(this)
        .SetGuard([self] { return static_cast<bool>(self); });
}

void BlurTexture::OnDisable()
{
    fadePending_ = false;
    if (engine::UITexture* texture = uiTexture.Get()) {
        texture->SetEnabled(false);
    }
}

void BlurTexture::OnDestroy()
{
    engine::TweenManager::Default().KillTarget(this);
    // The temporary camera is an object of its own, so it has to be destroyed here explicitly.
    engine::Object::Destroy(camGO_.Get());
    rt_.reset();
}

} // namespace game
