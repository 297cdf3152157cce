#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Renderer;
}

namespace game {

// Animates one shader property of its object's renderer over a timed window
// (from `delay` after each enabling, for `duration`), through the renderer's
// property overrides, so that the shared material is not changed. Where the
// `enabled` curve is 0.001 or less, its override is removed (others stay).
class MaterialPropertyModifier final : public engine::Component {
public:
    enum class PropertyType { Float = 0, Vector = 1, Color = 2, Gradient = 3 };

    // A step curve that is 1 over the whole window.
    static engine::AnimationCurve GetStepCurve();
    // A key holding `val` (1 or 0) up to the next key.
    static engine::Keyframe GetEnabledKey(float time, bool val);

    // 0..1 through the window, by the game clock.
    float CurrentTime() const;

    // Template settings.
    std::string propertyName = "_TintColor";
    PropertyType propertyType = PropertyType::Color;
    float delay = 0.0f;
    // Under 0.01 counts as 0.01.
    float duration = 1.0f;
    engine::AnimationCurve enabled = GetStepCurve();
    bool hideBeforeStarted = false;
    bool hideAfterFinished = false;
    engine::AnimationCurve curve{engine::Keyframe(0.0f, 0.0f, 1.0f, 1.0f), engine::Keyframe(1.0f, 1.0f, 1.0f, 1.0f)};
    float fromFloat = 0.0f;
    float toFloat = 1.0f;
    glm::vec4 fromVector{0.0f};
    glm::vec4 toVector{1.0f};
    engine::Color fromColor = engine::Color::White();
    engine::Color toColor = engine::Color::Red();
    engine::Gradient gradient;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void apply();

    double startTime_ = 0.0;
    engine::Ref<engine::Renderer> ren_;
    int nameID_ = 0;
};

} // namespace game
