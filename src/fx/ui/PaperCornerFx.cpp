/*
 * Turns the state of a page view into a lift value for a paper corner and draws it as sprite
 * frames. Each update chases a sinking target: the page state can throw the target to 1, it falls
 * back from there, and the shown value follows at a limited rate. Once reachTop_ is set, SetFx
 * leaves the panel's depth alone until the flag is cleared.
 */
#include "fx/ui/PaperCornerFx.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

namespace game {

void PaperCornerFx::setTopDepth(int depth)
{
    if (engine::UIPanel* panel = panelCornerTop.Get()) {
        panel->SetDepth(depth);
    }
}

void PaperCornerFx::SetFx(float v)
{
    // Eight steps cover 0..1 but frames stop at 4: 0.3 gives 2, while 0.75 gives a = 6 and shows
    // frame 4.
    const int a = int(std::floor(v * float(length)));
    const int frame = std::min(hideTopIndex, a);
    if (frame != shownFrame_) {
        shownFrame_ = frame;
        if (engine::UISprite* back = spriteBack.Get()) {
            back->SetSprite(fmt::format("{}#brownpaper_ltfx_back_{:05d}", atlas, frame));
        }
        if (engine::UISprite* top = spriteTop.Get()) {
            top->SetSprite(fmt::format("{}#brownpaper_ltfx_top_{:05d}", atlas, frame));
        }
    }
    if (a > hideTopIndex && !reachTop_) {
        setTopDepth(currentAction_ ? DepthBelow : DepthAbove);
        reachTop_ = true;
    }
    if (engine::UISprite* top = spriteTop.Get()) {
        top->SetEnabled(a < hideTopIndex);
    }
}

void PaperCornerFx::Step(float deltaTime, bool pressed, float momentum, UIPageView::MovementDirection direction)
{
    using Direction = UIPageView::MovementDirection;
    const bool active = pressed || momentum != 0.0f || direction != Direction::None;
    if (direction == Direction::RightIn && !pressed && momentum == 0.0f && reachTop_) {
        setTopDepth(DepthAbove);
        reachTop_ = false;
    }
    if (direction == Direction::None && momentum != 0.0f && !reachTop_) {
        setTopDepth(DepthBelow);
        reachTop_ = true;
    }
    if (active != currentAction_) {
        currentAction_ = active;
        if (active) {
            reachTop_ = false;
            if (momentum < -1.0f || direction == Direction::LeftOut || direction == Direction::RightIn) {
                targetValue_ = 1.0f;
            }
        } else if (reachTop_) {
            // Letting go after the top was reached lifts the corner once more; with currentAction_
            // now false, the next crossing in SetFx picks DepthAbove.
            targetValue_ = 1.0f;
            reachTop_ = false;
        }
    }
    // The target sinks even in the step that raised it: at 1/60 s it is 0.933, then 0.867 and 0.8,
    // while value_ climbs from 0 through 0.25 and 0.5 to 0.75.
    targetValue_ = std::max(0.0f, targetValue_ - deltaTime * falldownSpeed);
    const float step = deltaTime * speed;
    if (value_ < targetValue_) {
        value_ = std::min(targetValue_, value_ + step);
    } else if (value_ > targetValue_) {
        value_ = std::max(targetValue_, value_ - step);
    }
    SetFx(std::clamp(value_, 0.0f, 1.0f));
}

void PaperCornerFx::Update()
{
    const UIPageView* view = pageView.Get();
    if (!view) {
        return;
    }
    Step(engine::Time::DeltaTime(), view->Pressed(), view->Momentum(), view->Direction());
}

void PaperCornerFx::OnDisable()
{
    setTopDepth(DepthAbove);
    reachTop_ = false;
}

} // namespace game
