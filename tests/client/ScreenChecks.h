#pragma once

// Checks of a frame drawn headless: no blank white quad where a picture
// belongs, every text and button the player can see inside the frame, the
// turn banner clear of the board, and what a box's shade does to the screen
// under it.

#include "rules/board/Map.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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

// "Your turn" stands above the board's top two rows: its lower edge is on
// the screen and no lower than the board's upper edge, whichever way up the
// front camera sees the board.
inline void ExpectTurnBannerAboveTheBoard(const engine::GameObject& banner, const engine::Camera& camera)
{
    const glm::vec2 screen{float(camera.TargetWidth()), float(camera.TargetHeight())};
    const auto* widget = banner.GetComponent<engine::UIWidget>();
    ASSERT_NE(widget, nullptr);
    const float bannerBottom = OnScreen(*widget, screen).bottom;
    // The rows' centres on the screen (from the top).
    std::vector<float> rows;
    for (int y = 0; y < 8; ++y) {
        float sum = 0.0f;
        for (int x = 0; x < 6; ++x)
            sum += screen.y - camera.WorldToScreenPoint(game::Map::MapToWorldPoint({x, y}, 1, true)).y;
        rows.push_back(sum / 6.0f);
    }
    std::sort(rows.begin(), rows.end());
    const float boardTop = rows[0] - (rows[1] - rows[0]) / 2.0f;
    EXPECT_LE(bannerBottom, boardTop + 1.0f) << "the banner's lower edge against the board's top edge";
    EXPECT_GT(bannerBottom, 0.0f) << "on the screen";
}

// The mean brightness (0..1, the channels' average) of the frame inside a
// rectangle.
inline float MeanBrightness(const engine::Image& frame, const ScreenRect& rect)
{
    double sum = 0.0;
    int count = 0;
    for (int y = std::max(0, int(rect.top)); y < std::min(frame.Height(), int(rect.bottom)); ++y)
        for (int x = std::max(0, int(rect.left)); x < std::min(frame.Width(), int(rect.right)); ++x) {
            const engine::Color c = frame.GetPixel(x, y);
            sum += (c.r + c.g + c.b) / 3.0;
            ++count;
        }
    return count ? float(sum / count) : 0.0f;
}

// A control as the player meets it on a frame just drawn: where it is, how
// bright it is and which object a touch at its middle reaches.
struct ControlSeen {
    ScreenRect rect{0.0f, 0.0f, 0.0f, 0.0f};
    float brightness = 0.0f;
    const engine::GameObject* touched = nullptr;
};

inline ControlSeen SeeControl(const engine::Image& frame, const engine::GameObject& control, glm::vec2 screen)
{
    ControlSeen seen;
    const auto* widget = control.GetComponent<engine::UIWidget>();
    const engine::UICamera* camera = engine::UICamera::Main();
    if (!widget || !camera) return seen;
    seen.rect = OnScreen(*widget, screen);
    const ScreenRect& r = seen.rect;
    // The outline stays out.
    seen.brightness = MeanBrightness(frame, {r.left + 6, r.top + 6, r.right - 6, r.bottom - 6});
    // Touches count from the bottom left.
    seen.touched = camera->Raycast({(r.left + r.right) / 2.0f, screen.y - (r.top + r.bottom) / 2.0f});
    return seen;
}

// Whether an object is `owner` or lies below it.
inline bool IsWithin(const engine::GameObject* object, const engine::GameObject& owner)
{
    for (const engine::Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent())
        if (&at->GetGameObject() == &owner) return true;
    return false;
}

inline std::string NameOf(const engine::GameObject* object) { return object ? object->Name() : std::string("nothing"); }

// A box over a control: a touch on the control reaches the box, not the
// control, and where the box's page leaves the control uncovered its shade
// draws the control at most half as bright as without the box.
inline void ExpectShadedAndBlocked(const ControlSeen& without, const ControlSeen& with, const engine::GameObject& control,
                                   const engine::GameObject& box, const ScreenRect& page)
{
    EXPECT_TRUE(IsWithin(without.touched, control))
        << "without the box a touch on " << control.Name() << " reaches " << NameOf(without.touched);
    EXPECT_TRUE(IsWithin(with.touched, box)) << "a touch on " << control.Name() << " reaches " << NameOf(with.touched);
    EXPECT_FALSE(IsWithin(with.touched, control));
    const ScreenRect& r = with.rect;
    const bool underThePage = r.left < page.right && page.left < r.right && r.top < page.bottom && page.top < r.bottom;
    if (underThePage) return;
    EXPECT_GT(without.brightness, 0.05f) << control.Name() << " is drawn";
    EXPECT_LE(with.brightness, without.brightness * 0.5f) << control.Name() << " under the shade";
}

// The screen rectangle of the page a box shows (its back).
inline ScreenRect PageOf(const engine::GameObject& page, glm::vec2 screen)
{
    const engine::Transform* back = page.GetTransform().Find("back");
    const auto* widget = back ? back->GetGameObject().GetComponent<engine::UIWidget>() : nullptr;
    return widget ? OnScreen(*widget, screen) : ScreenRect{0.0f, 0.0f, screen.x, screen.y};
}

} // namespace testing_support
