#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UISprite;
}

namespace game {

// A closing bar of the turn clock: a value and an alpha, both clamped to
// 0..1. It stands where the effect subsystem's mesh progress bar will: the
// value fills a sprite and the alpha fades it.
class HudProgressBar : public engine::Component {
public:
    engine::Ref<engine::UISprite> fill;

    float Value() const { return value_; }
    void SetValue(float value);
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);

private:
    float value_ = 0.0f;
    float alpha_ = 1.0f;
};

} // namespace game
