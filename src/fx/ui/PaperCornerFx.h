#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "panels/UIPageView.h"

namespace engine {
class UIPanel;
class UISprite;
} // namespace engine

namespace game {

// A curled paper corner on a paged view: while the player drags or flicks
// the pages the corner lifts through five frames of the sprites
// "brownpaper_ltfx_back_0000N" and "brownpaper_ltfx_top_0000N", and the
// panel of the top layer moves above (depth 31) or below (29) the page.
class PaperCornerFx final : public engine::Component {
public:
    static constexpr int backLength = 4;
    static constexpr int topLength = 4;
    static constexpr int hideTopIndex = 4;
    static constexpr int length = 8;
    static constexpr float falldownSpeed = 4.0f;
    static constexpr float speed = 15.0f;
    static constexpr int DepthAbove = 31;
    static constexpr int DepthBelow = 29;

    engine::Ref<UIPageView> pageView;
    engine::Ref<engine::UISprite> spriteBack;
    engine::Ref<engine::UISprite> spriteTop;
    engine::Ref<engine::UIPanel> panelCornerTop;
    // The atlas of the corner's frames.
    std::string atlas = "art/atlas/paper.json";

    void SetValue(float v) { targetValue_ = v; }
    // Shows the frame of v (0..1).
    void SetFx(float v);
    // One frame with the page view in this state.
    void Step(float deltaTime, bool pressed, float momentum, UIPageView::MovementDirection direction);

    float TargetValue() const { return targetValue_; }
    float ShownValue() const { return value_; }
    bool ReachTop() const { return reachTop_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void setTopDepth(int depth);

    float targetValue_ = 0.0f;
    float value_ = 0.0f;
    bool reachTop_ = false;
    bool currentAction_ = false;
    int shownFrame_ = -1;
};

} // namespace game
