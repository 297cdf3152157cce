/*
 * Runs each zoom as one tweened number: a request restarts zoomFactor at 0 and the tween drives it
 * along the curve, while Update moves the smoothed offset towards the wanted one. OnRenderImage
 * hands factor and smoothed offset to the material and copies the image unchanged while the factor
 * is 0. Requests enter through the static Play and reach the zoom whose Awake ran last.
 * CameraZoomSetter sends one request each time it is enabled.
 */
#include "effects/CameraZoom.h"

#include <algorithm>

#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenEase.h"
#include "engine/tween/TweenManager.h"
#include "effects/FxMath.h"

namespace game {
namespace {

// Held weakly: a zoom that is destroyed serves no further request.
engine::Ref<CameraZoom>& shared()
{
    static engine::Ref<CameraZoom> zoom;
    return zoom;
}

} // namespace

CameraZoom* CameraZoom::Current() { return shared().IsAlive() ? shared().Get() : nullptr; }

void CameraZoom::Play(float seconds, const engine::AnimationCurve& curve, engine::Transform* transform)
{
    if (CameraZoom* zoom = Current()) {
        zoom->PlayInternal(seconds, curve, transform);
    }
}

void CameraZoom::Awake()
{
    shared() = this;
    SetEnabled(!ClientPrefs::HighPerformanceMode());
    engine::Ref<CameraZoom> self(this);
    listener_ = ClientPrefs::onPerformanceChange().Add([self](bool on) {
        if (CameraZoom* zoom = self.Get()) {
            zoom->SetEnabled(!on);
        }
    });
}

void CameraZoom::OnDestroy()
{
    // An id of 0 means no listener is registered. The tween is found by the target it was tagged
    // with in PlayInternal.
    if (listener_ != 0) {
        ClientPrefs::onPerformanceChange().Remove(listener_);
        listener_ = 0;
    }
    engine::TweenManager::Default().KillTarget(this);
}

void CameraZoom::PlayInternal(float seconds, const engine::AnimationCurve& curve, engine::Transform* transform)
{
    engine::TweenManager& tweens = engine::TweenManager::Default();
    tweens.CompleteTarget(this);
    tweens.KillTarget(this);
    const engine::Camera* camera = battleCamera.Get();
    if (transform && camera) {
        // Viewport coordinates have their centre at 0.5, so (0.9, 0.4) becomes (0.4, -0.1) and is
        // clamped to (0.2, -0.1).
        const glm::vec3 v = camera->WorldToViewportPoint(transform->Position()) - glm::vec3(0.5f);
        offsetX = std::clamp(v.x, -0.2f, 0.2f);
        offsetY = std::clamp(v.y, -0.2f, 0.2f);
    } else {
        offsetX = 0.0f;
        offsetY = 0.0f;
    }
    // Has to be tested before the reset below. At 0 no zoom is showing, so the smoothed offset may
    // jump; otherwise it keeps its value and Update eases it over.
    if (zoomFactor == 0.0f) {
        m_offsetX = offsetX;
        m_offsetY = offsetY;
    }
    zoomFactor = 0.0f;
    engine::Ref<CameraZoom> self(this);
    tweens
        .To<float>([self] { return self ? self->Getter() : 0.0f; },
                   [self](const float& value) {
                       if (CameraZoom* zoom = self.Get()) zoom->Setter(value);
                   },
                   1.0f, seconds)
        ->From(0.0f)
        .SetEase(engine::TweenEase::FromCurve(curve))
        .SetTarget(this)
        .SetGuard([self] { return static_cast<bool>(self); });
}

void CameraZoom::Update()
{
    if (zoomFactor != 0.0f) {
        // At 60 frames a second t is 0.5, which closes half of the remaining gap per frame.
        const float t = engine::Time::DeltaTime() * 30.0f;
        m_offsetX = fxmath::Lerp(m_offsetX, offsetX, t);
        m_offsetY = fxmath::Lerp(m_offsetY, offsetY, t);
    }
}

void CameraZoom::OnDisable() { m_.reset(); }

void CameraZoom::OnRenderImage(engine::RenderDevice& device, const std::shared_ptr<engine::Texture>& source,
                               const engine::Texture* destination)
{
    if (zoomFactor == 0.0f) {
        engine::Graphics::Blit(device, source, destination);
        return;
    }
    // Made on first use, and again after OnDisable has dropped it.
    if (!m_) {
        m_ = std::make_shared<engine::Material>("Hidden/CameraZoom", "CameraZoom");
    }
    m_->SetFloat("zoomFactor", zoomFactor);
    m_->SetFloat("offsetX", m_offsetX);
    m_->SetFloat("offsetY", m_offsetY);
    engine::Graphics::Blit(device, source, destination, m_.get());
}

void CameraZoomSetter::OnEnable() { pending_ = true; }

void CameraZoomSetter::LateUpdate()
{
    // At the end of the frame in which it was shown.
    if (pending_) {
        pending_ = false;
        CameraZoom::Play(sec, curve, &GetTransform());
    }
}

} // namespace game
