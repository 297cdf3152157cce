#pragma once

#include "engine/ui/UIWidget.h"

#include <glm/vec2.hpp>

namespace game::HudChat {

// How long a chosen line or ping blocks the chat list, in milliseconds.
constexpr int CoolDownMs = 1500;

// Where a speech bubble stands beside its unit, by the room the unit's
// place leaves to the side and upwards.
enum class BubbleSide { LeftRaised, LeftLevel, RightLevel, RightRaised };

struct BubbleLayout {
    BubbleSide side = BubbleSide::RightRaised;
    int left = 0, bottom = 0, right = 0, top = 0;  // the bubble's edge offsets to the unit's anchor
    int marginBelow = 40, marginAbove = 20;         // the frame around the text
    glm::vec2 frameScale{1.0f, 1.0f};               // the frame mirrored
    engine::UIPivot textPivot = engine::UIPivot::BottomLeft;
};

// `a` and `b` the whole parts of the unit's negated world x and z, `volume`
// its footprint, `width` and `height` the text's size.
BubbleLayout Place(int a, int b, int volume, float width, float height);

// The connection quality for an echo time (0..1, 1 at no delay) and how
// many of `bars` bars are white for it.
float PingPercent(int echoMs);
int WhiteBars(float percent, int bars);

} // namespace game::HudChat
