/*
 * Drives one shader property of a renderer through a timed window. OnEnable starts the clock and
 * looks up the renderer and the property, then apply runs at once and again on each Update. apply
 * first settles visibility, then either removes the override or writes the value for the current
 * time.
 */
#include "effects/MaterialPropertyModifier.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace game {

engine::AnimationCurve MaterialPropertyModifier::GetStepCurve()
{
    return engine::AnimationCurve{GetEnabledKey(0.0f, true), GetEnabledKey(1.0f, true)};
}

engine::Keyframe MaterialPropertyModifier::GetEnabledKey(float time, bool val)
{
    // Infinite tangents make the curve hold its value and jump at the next key instead of sloping.
    return engine::Keyframe(time, val ? 1.0f : 0.0f, engine::Keyframe::Infinity(), engine::Keyframe::Infinity());
}

float MaterialPropertyModifier::CurrentTime() const
{
    // Negative during the delay, which the clamp turns into 0. With delay 1 and duration 2, two
    // seconds after enabling gives (2 - 1) / 2 = 0.5.
    const double t = (engine::Time::GameTime() - startTime_) / std::max(0.01, double(duration));
    return float(std::clamp(t, 0.0, 1.0));
}

void MaterialPropertyModifier::OnEnable()
{
    startTime_ = engine::Time::GameTime() + double(delay);
    ren_ = GetComponent<engine::Renderer>();
    // Looked up here only, so a new `propertyName` counts from the next enabling.
    nameID_ = engine::Shader::PropertyToID(propertyName);
    apply();
}

void MaterialPropertyModifier::Update() { apply(); }

void MaterialPropertyModifier::apply()
{
    engine::Renderer* renderer = ren_.Get();
    if (!renderer) {
        return;
    }
    const float now = CurrentTime();
    if (hideBeforeStarted) {
        renderer->SetEnabled(now > 0.0f);
        if (!renderer->Enabled()) {
            return;
        }
    }
    if (hideAfterFinished) {
        // With both flags set this is reached only once the window has begun, so it cannot show
        // the renderer too early.
        renderer->SetEnabled(now < 1.0f);
        if (!renderer->Enabled()) {
            return;
        }
    }
    engine::MaterialPropertyBlock block;
    // Starts from the current overrides, since the whole block is set again below.
    renderer->GetPropertyBlock(block);
    if (enabled.Evaluate(now) <= 0.001f) {
        // Only this property's override goes: others may belong to other
        // modifiers of the same renderer.
        block.Remove(nameID_);
        renderer->SetPropertyBlock(block);
        return;
    }
    const float a = std::clamp(curve.Evaluate(now), 0.0f, 1.0f);
    switch (propertyType) {
    case PropertyType::Float:
        block.SetFloat(nameID_, fromFloat + (toFloat - fromFloat) * a);
        break;
    case PropertyType::Vector:
        block.SetVector(nameID_, glm::mix(fromVector, toVector, a));
        break;
    case PropertyType::Color:
        block.SetColor(nameID_, engine::Color::Lerp(fromColor, toColor, a));
        break;
    case PropertyType::Gradient:
        // Takes the window time directly; `curve` has no effect on a gradient.
        block.SetColor(nameID_, gradient.Evaluate(now));
        break;
    }
    renderer->SetPropertyBlock(block);
}

} // namespace game
