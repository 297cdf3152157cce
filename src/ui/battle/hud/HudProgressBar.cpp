/*
 * Keeps the bar's value and alpha as clamped numbers and passes them to the fill sprite when one
 * is assigned.
 */
#include "ui/battle/hud/HudProgressBar.h"

#include "engine/ui/UISprite.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

float Clamp01(float value)
{
    // std::clamp would let NaN through, so non-finite input, infinity included, becomes 0.
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

} // namespace

void HudProgressBar::SetValue(float value)
{
    value_ = Clamp01(value);
    if (engine::UISprite* sprite = fill.Get())
        sprite->SetFillAmount(value_);
}

void HudProgressBar::SetAlpha(float alpha)
{
    alpha_ = Clamp01(alpha);
    if (engine::UISprite* sprite = fill.Get())
        sprite->SetAlpha(alpha_);
}

} // namespace game
