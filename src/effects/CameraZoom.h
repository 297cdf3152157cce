#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ImageEffect.h"

namespace engine {
class Camera;
class Material;
class Transform;
} // namespace engine

namespace game {

// A post-process on a camera that briefly zooms the image towards a point
// measured in the view of its battle camera, through "Hidden/CameraZoom".
// The zoom created last serves every request; it is off while the
// high-performance option is on.
class CameraZoom final : public engine::ImageEffect {
public:
    // Starts a zoom of `seconds` along `curve` towards `transform` on the
    // current zoom; nothing without one.
    static void Play(float seconds, const engine::AnimationCurve& curve, engine::Transform* transform);
    // The zoom that serves requests, or null once it is gone.
    static CameraZoom* Current();

    void PlayInternal(float seconds, const engine::AnimationCurve& curve, engine::Transform* transform);
    float Getter() const { return zoomFactor; }
    void Setter(float value) { zoomFactor = value; }

    float zoomFactor = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float m_offsetX = 0.0f;
    float m_offsetY = 0.0f;
    engine::Ref<engine::Camera> battleCamera;

    void OnRenderImage(engine::RenderDevice& device, const std::shared_ptr<engine::Texture>& source,
                       const engine::Texture* destination) override;
    // Only while a zoom runs: the camera draws straight through otherwise.
    bool ChangesImage() const override { return zoomFactor != 0.0f; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::Material> m_;
    std::uint64_t listener_ = 0;
};

// On effect templates: zooms the camera towards the effect at the end of
// the frame in which the effect is shown.
class CameraZoomSetter final : public engine::Component {
public:
    float sec = 0.1f;
    engine::AnimationCurve curve{engine::Keyframe(0.0f, 0.0f), engine::Keyframe(0.5f, 1.0f), engine::Keyframe(1.0f, 0.0f)};

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool pending_ = false;
};

} // namespace game
