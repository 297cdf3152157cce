/*
 * Works out bubble positions and connection bars as plain arithmetic, with no state and no widgets
 * touched.
 */
#include "ui/battle/hud/HudChat.h"

#include <algorithm>
#include <cmath>

namespace game::HudChat {

BubbleLayout Place(int a, int b, int volume, float width, float height)
{
    // For a = 1 and b = 2 there is room for 480 to the side and 1300 upwards; a text 500 wide and
    // 100 high then gets LeftRaised.
    const float side = 600.0f - 120.0f * static_cast<float>(a);
    const float up = 1820.0f - 260.0f * static_cast<float>(b);
    BubbleLayout layout;
    if (width > side && height < up) {
        layout.side = BubbleSide::LeftRaised;
        layout.left = -230;
        layout.bottom = 260 * volume;
        layout.frameScale = {-1.0f, 1.0f};
        layout.textPivot = engine::UIPivot::BottomRight;
    } else if (width > side && height > up) {
        layout.side = BubbleSide::LeftLevel;
        layout.left = -230;
        layout.marginBelow = 20;
        layout.marginAbove = 40;
        layout.frameScale = {-1.0f, -1.0f};
        layout.textPivot = engine::UIPivot::TopRight;
    } else if (width < side && height > up) {
        layout.side = BubbleSide::RightLevel;
        layout.left = 230 * volume;
        layout.marginBelow = 20;
        layout.marginAbove = 40;
        layout.frameScale = {1.0f, -1.0f};
        layout.textPivot = engine::UIPivot::TopLeft;
    } else {
        // Also takes a width or height exactly equal to its limit, as the tests above are strict.
        layout.left = 230 * volume;
        layout.bottom = 260 * volume;
    }
    return layout;
}

float PingPercent(int echoMs)
{
    // 300 ms gives 0.9; negative times count as 0 and anything from 3000 ms up gives 0.
    return static_cast<float>(3000 - std::clamp(echoMs, 0, 3000)) / 3000.0f;
}

int WhiteBars(float percent, int bars)
{
    // Halves round to even, so that 2.5 bars light bars 0 to 2.
    const int last = static_cast<int>(std::nearbyint(percent * static_cast<float>(bars)));
    // `last` is an index, so the count is one more: of five bars, 0.0 still lights one, and 1.0
    // gives 6, cut to 5.
    return std::clamp(last + 1, 0, bars);
}

} // namespace game::HudChat
