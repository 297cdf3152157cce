#pragma once

// Checks of a frame drawn headless: no blank white quad where a picture
// belongs, and every text and button the player can see inside the frame.

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace testing_support {

inline bool NearWhite(const engine::Color& c) { return c.r >= 0.96f && c.g >= 0.96f && c.b >= 0.96f; }

// The side of the largest square of near-white pixels in the frame. Texts,
// unit frames and bars are a few pixels thick (where two unit frames meet,
// about ten); a mark or widget drawn without its picture is a solid block
// (the walk mark was 43 pixels high).
constexpr int BlankQuad = 16;

inline int LargestWhiteSquare(const engine::Image& frame)
{
    std::vector<int> above(frame.Width() + 1, 0), row(frame.Width() + 1, 0);
    int largest = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 1; x <= frame.Width(); ++x) {
            row[x] = NearWhite(frame.GetPixel(x - 1, y)) ? 1 + std::min({above[x], above[x - 1], row[x - 1]}) : 0;
            largest = std::max(largest, row[x]);
        }
        std::swap(above, row);
    }
    return largest;
}

// The widget's rectangle on the screen: left, top, right, bottom in pixels
// from the top left.
struct ScreenRect {
    float left, top, right, bottom;
    bool Inside(const ScreenRect& outer) const
    {
        return left >= outer.left - 0.5f && right <= outer.right + 0.5f && top >= outer.top - 0.5f &&
               bottom <= outer.bottom + 0.5f;
    }
};

inline ScreenRect OnScreen(const engine::UIWidget& widget, glm::vec2 screen)
{
    ScreenRect rect{1e9f, 1e9f, -1e9f, -1e9f};
    for (const glm::vec3& corner : widget.WorldCorners()) {
        const glm::vec2 at = engine::UIRoot::WorldToScreen(corner, screen);
        rect = {std::min(rect.left, at.x), std::min(rect.top, at.y), std::max(rect.right, at.x),
                std::max(rect.bottom, at.y)};
    }
    return rect;
}

// Every text and button the player can see lies inside a screen of this size.
inline void ExpectNothingClipped(glm::vec2 screen)
{
    const ScreenRect frame{0.0f, 0.0f, screen.x, screen.y};
    for (const engine::UILabel* label : engine::GameObject::FindObjectsOfType<engine::UILabel>()) {
        if (label->Text().empty() || label->FinalAlpha() <= 0.0f) continue;
        const ScreenRect rect = OnScreen(*label, screen);
        EXPECT_TRUE(rect.Inside(frame)) << "\"" << label->Text() << "\" at " << rect.left << "," << rect.top << " to "
                                        << rect.right << "," << rect.bottom;
    }
    for (const engine::UIButton* button : engine::GameObject::FindObjectsOfType<engine::UIButton>()) {
        const auto* widget = button->GetGameObject().GetComponent<engine::UIWidget>();
        if (!widget || widget->FinalAlpha() <= 0.0f) continue;
        const ScreenRect rect = OnScreen(*widget, screen);
        EXPECT_TRUE(rect.Inside(frame)) << button->GetGameObject().Name() << " at " << rect.left << "," << rect.top;
    }
}

} // namespace testing_support
