#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BlurEffect;
class Camera;
class GameObject;
class Texture;
class UIPanel;
class UITexture;
} // namespace engine

namespace game {

// On a camera beside the engine's blur effect: the blur is on exactly while
// the message box "Panel_Msgbox" is shown, with a size that follows its
// fade (2.5 at full opacity).
class CameraBlur final : public engine::Component {
public:
    static constexpr float MaxBlurSize = 2.5f;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::BlurEffect> blur_;
    engine::Ref<engine::UIPanel> panel_;
};

// Drives a UI texture: each time it is enabled it takes a small snapshot of
// what the current scene's UI camera shows (80 pixels wide) and fades it in
// as a blurred backdrop.
class BlurTexture final : public engine::Component {
public:
    // The fade-in time of the backdrop, shared by all.
    static float animateTime;
    static constexpr int SnapshotWidth = 80;
    // 80 x round(80 x height / width), the height rounded down to even.
    static int SnapshotHeight(int screenWidth, int screenHeight);

    engine::Ref<engine::UITexture> uiTexture;

    void SetAlpha(float value);
    const std::shared_ptr<engine::Texture>& Snapshot() const { return rt_; }

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EnableRenderCamera();

    std::shared_ptr<engine::Texture> rt_;
    engine::Ref<engine::GameObject> camGO_;
    engine::Ref<engine::Camera> cam_;
    bool fadePending_ = false;
};

} // namespace game
