#include "panels/UIPageView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIMath.h"
#include "engine/ui/UIPanel.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

bool UnderController() {
    const engine::UICamera* camera = engine::UICamera::Current();
    return camera && camera->CurrentScheme() == engine::UICamera::ControlScheme::Controller;
}

} // namespace

void UIPageView::Awake() {
    mPanel = GetGameObject().GetComponent<engine::UIPanel>();
    if (mPanel && !mPanel->Clips()) mPanel->SetClipping(engine::UIClipping::Soft);
    mRange = Extent();
    mThreshold = mRange * nextPageThreshold;
}

float UIPageView::Extent() const {
    if (!mPanel) return 0.0f;
    const glm::vec4& region = mPanel->BaseClipRegion();
    return movement == Movement::Horizontal ? region.z : region.w;
}

float UIPageView::Offset() const {
    if (!mPanel) return 0.0f;
    return movement == Movement::Horizontal ? mPanel->ClipOffset().x : mPanel->ClipOffset().y;
}

void UIPageView::SetOffset(float offset) {
    if (!mPanel) return;
    glm::vec2 clip = mPanel->ClipOffset();
    (movement == Movement::Horizontal ? clip.x : clip.y) = offset;
    mPanel->SetClipOffset(clip);
}

void UIPageView::MoveAlongAxis(float step) {
    engine::Transform& transform = GetTransform();
    glm::vec3 position = transform.LocalPosition();
    (movement == Movement::Horizontal ? position.x : position.y) += step;
    transform.SetLocalPosition(position);
}

bool UIPageView::Forbidden(float offset) const {
    // Toward the next page is +x, or -y for a vertical view.
    const float towardNext = movement == Movement::Horizontal ? offset : -offset;
    if (towardNext > 0.0f) return mPage >= mMaxPage;
    if (towardNext < 0.0f) return mPage <= 0;
    return false;
}

float UIPageView::AlphaAt(float offset) const {
    const float fade = mRange - mThreshold;
    // No extent to fade over (a threshold of a whole page, or no clip
    // region): the page shows until it has left.
    if (!(fade > 0.0f) || !std::isfinite(fade)) return std::abs(offset) < mRange ? 1.0f : 0.0f;
    const float share = std::clamp((mRange - std::abs(offset)) / fade, 0.0f, 1.0f);
    return share * share;
}

void UIPageView::SetAlpha(float alpha) {
    if (mPanel) mPanel->SetAlpha(alpha);
}

void UIPageView::Press(bool pressed) {
    if (UnderController()) return;
    mPressed = false;
    if (Enabled() && GetGameObject().ActiveInHierarchy() && mDirection <= MovementDirection::RightIn) {
        if (pressed) {
            mPressed = true;
            mDirection = MovementDirection::None;
            mRange = Extent();
            mThreshold = mRange * nextPageThreshold;
        } else {
            const float a = movement == Movement::Vertical ? -Offset()
                                                           : Offset() + mMomentum * momentumAmount * -0.5f;
            if (std::abs(a) <= 0.1f) {
                ResetPosition();
            } else if (a >= 0.0f) {
                mDirection = mPage < mMaxPage && std::abs(a) >= mThreshold ? MovementDirection::LeftOut
                                                                          : MovementDirection::LeftIn;
            } else {
                mDirection = mPage > 0 && std::abs(a) >= mThreshold ? MovementDirection::RightOut
                                                                   : MovementDirection::RightIn;
            }
        }
    }
    mMomentum = 0.0f;
}

void UIPageView::Drag(glm::vec2 delta) {
    if (!mPressed || UnderController()) return;
    glm::vec3 local(delta, 0.0f);
    if (const engine::Transform* parent = GetTransform().Parent()) local = parent->InverseTransformDirection(local);
    const float d = movement == Movement::Horizontal ? local.x : local.y;
    const float o = Offset();
    const bool onePage = mMaxPage <= 0;
    const bool middle = mPage > 0 && mPage < mMaxPage;
    float b = d;
    bool edge = false;
    if (middle) {
        b = d;
    } else if (iOSDragEmulation) {
        if (onePage) {
            b = d * 0.5f;
            edge = true;
        } else if (!Forbidden(o)) {
            if (Forbidden(o - d)) {
                // Only the part beyond the edge counts half.
                b = d + (o - d) * 0.5f;
                edge = true;
            }
        } else {
            b = d * 0.5f;
            edge = true;
            const float half = o - b;
            if (!Forbidden(half) && half != 0.0f) {
                // Half speed up to the edge, full speed beyond it.
                b = d - o;
                edge = false;
            }
        }
    } else if (onePage) {
        b = 0.0f;
        edge = true;
    } else if (Forbidden(o - d)) {
        b = o;
        edge = true;
    }
    MoveAlongAxis(b);
    SetOffset(o - b);
    mMomentum = std::lerp(mMomentum, mMomentum + b * momentumAmount * 0.01f, 0.67f);
    SetAlpha(edge ? 1.0f : AlphaAt(o - b));
}

void UIPageView::ResetPosition() {
    if (!mPanel) return;
    const glm::vec2 clip = mPanel->ClipOffset();
    engine::Transform& transform = GetTransform();
    // Halves to even, as the kit rounds.
    transform.SetLocalPosition(transform.LocalPosition() +
                               glm::vec3(std::nearbyint(clip.x), std::nearbyint(clip.y), 0.0f));
    mPanel->SetClipOffset(glm::vec2(0.0f));
    mPanel->SetAlpha(1.0f);
}

void UIPageView::LateUpdate() { Advance(engine::Time::UnscaledDeltaTime()); }

void UIPageView::Advance(float seconds) {
    if (mPressed) {
        glm::vec3 momentum(mMomentum, 0.0f, 0.0f);
        engine::UIMath::Dampen(momentum, dampenStrength, seconds);
        mMomentum = momentum.x;
        return;
    }
    if (mDirection == MovementDirection::None) return;
    const float f = Offset();
    const float sign = movement == Movement::Horizontal ? 1.0f : -1.0f;
    float t = 0.0f;
    if (mDirection == MovementDirection::LeftOut) t = sign * mRange;
    if (mDirection == MovementDirection::RightOut) t = -sign * mRange;
    float a = f + (1.5f * t - f) * engine::UIMath::SpringFactor(dampenStrength, seconds);
    int page = mPage;
    if (mDirection == MovementDirection::RightOut && std::abs(a) >= mRange) {
        mDirection = MovementDirection::LeftIn;
        --page;
        a = -t;
    } else if (mDirection == MovementDirection::LeftOut && std::abs(a) >= mRange) {
        mDirection = MovementDirection::RightIn;
        ++page;
        a = -t;
    } else if ((mDirection == MovementDirection::LeftIn || mDirection == MovementDirection::RightIn) &&
               std::abs(a) < 1.0f) {
        mDirection = MovementDirection::None;
        ResetPosition();
        return;
    }
    MoveAlongAxis(f - a);
    SetOffset(a);
    if (page != mPage) {
        SetAlpha(1.0f);
        mPage = page;
        if (onPageChanged) onPageChanged(mPage);
    } else {
        SetAlpha(AlphaAt(a));
    }
}

void UIPageView::SetPage(int maxIndex, int index) {
    mMaxPage = std::max(0, maxIndex);
    if (index >= 0) mPage = index;
    mPage = std::min(mPage, mMaxPage);
    Press(false);
    if (mDirection == MovementDirection::LeftOut) mDirection = MovementDirection::LeftIn;
    if (mDirection == MovementDirection::RightOut) mDirection = MovementDirection::RightIn;
    if (onPageChanged) onPageChanged(mPage);
}

void UIPageView::GoNextPage(int index) {
    const int target = index < 0 ? mPage + 1 : index;
    if (target == mPage || target > mMaxPage) return;
    Press(true);
    if (!mPressed) return;
    mPage = target - 1;
    mPressed = false;
    mDirection = MovementDirection::LeftOut;
}

void UIPageView::GoPrevPage(int index) {
    const int target = index < 0 ? mPage - 1 : index;
    if (target < 0 || target == mPage) return;
    Press(true);
    if (!mPressed) return;
    mPage = target + 1;
    mPressed = false;
    mDirection = MovementDirection::RightOut;
}

void UIDragPageView::FindPageView() {
    UIPageView* found = nullptr;
    for (engine::GameObject* object = GetGameObject().Parent(); object && !found; object = object->Parent())
        found = object->GetComponent<UIPageView>();
    if (!pageView || (mAutoFind && pageView.Get() != found)) {
        pageView = found;
        mAutoFind = true;
    } else if (pageView.Get() == found) {
        mAutoFind = true;
    }
    mView = pageView;
}

void UIDragPageView::Start() {
    FindPageView();
    mStarted = true;
}

void UIDragPageView::OnEnable() {
    if (mStarted && (mAutoFind || !pageView)) FindPageView();
}

void UIDragPageView::OnPress(bool pressed) {
    if (mAutoFind && mView.Get() != pageView.Get()) {
        mView = pageView;
        mAutoFind = false;
    }
    if (pageView && Enabled() && GetGameObject().ActiveInHierarchy()) {
        pageView->Press(pressed);
        if (!pressed && mAutoFind) FindPageView();
    }
}

void UIDragPageView::OnDrag(glm::vec2 delta) {
    if (pageView && Enabled() && GetGameObject().ActiveInHierarchy()) pageView->Drag(delta);
}

} // namespace game
