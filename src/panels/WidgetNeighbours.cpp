/*
 * Keeps the lobby frame's class-wide state and passes changes on to the loaded frame. The banner
 * setters write the static value first, then look the panel up by name and, if it is there, call
 * its virtual hook and mark it dirty, so a page can set the state before the frame exists.
 * SetupAnchors refreshes the anchors and scale that GetViewportPoint and the getters read.
 */
#include "panels/WidgetNeighbours.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIRoot.h"
#include "panels/PanelManager.h"
#include "engine/ui/UISprite.h"
#include "panels/PanelBase.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

std::string PanelFrame::GetBackGroundName(std::optional<int> backgroundId) {
    return LobbyBackground::GetBackGroundName(backgroundId.value_or(displaybackGround));
}

PanelFrame* PanelFrame::Loaded() {
    // Asked first so that this lookup does not reach Instance() before the manager is in use.
    if (!PanelManager::IsTouched()) return nullptr;
    return PanelManager::Instance()->GetPanel<PanelFrame>(PanelName);
}

void PanelFrame::bannerTopActive(bool active) {
    if (bannerTopActive_ == active) return;
    bannerTopActive_ = active;
    if (PanelFrame* frame = Loaded()) {
        // Hiding is the redraw's slide-out.
        if (active) frame->ShowBannerTop();
        frame->MarkUIDirty();
    }
}

void PanelFrame::bannerBottomMode(eFrameBottom mode) {
    if (bannerBottomMode_ == mode) return;
    bannerBottomMode_ = mode;
    if (PanelFrame* frame = Loaded()) {
        if (mode != eFrameBottom::Hide) frame->ShowBannerBottom();
        frame->MarkUIDirty();
    }
}

void PanelFrame::panelFrameMode(eFrameMode mode) {
    // Runs for an equal mode too: setting Hero twice leaves Hero as both the current and the last
    // mode.
    lastPanelFrameMode_ = panelFrameMode_;
    panelFrameMode_ = mode;
    if (PanelManager::IsTouched()) PanelManager::Instance()->MarkPanelDirty(PanelName);
}

void PanelFrame::BackHomeMode() {
    panelFrameMode(eFrameMode::Home);
    // Must follow the setter, which has just stored the old mode as the last one.
    lastPanelFrameMode_ = eFrameMode::None;
}

void PanelFrame::BackPreviousMode() {
    panelFrameMode_ = eFrameMode::None;
    lastPanelFrameMode_ = eFrameMode::None;
}

void PanelFrame::CloseInvite() {
    if (!PanelManager::IsTouched() || !PanelManager::Instance()->PanelIsExist(PanelName)) return;
    if (inviteRejecter_) inviteRejecter_();
    if (PanelFrame* frame = Loaded()) frame->HideInviteButton();
}

void PanelFrame::ShowPanelTip(bool show, std::shared_ptr<SingleActivity> activity, bool needDirty) {
    PanelFrame* frame = Loaded();
    if (!frame) return;
    frame->SetPanelTip(show, std::move(activity));
    if (needDirty) frame->MarkUIDirty();
}

glm::vec3 PanelFrame::GetViewportPoint(const glm::vec3& relative) {
    // With the initial anchors, relative (0.5, 0.25) gives x = -385 + 770 * 0.5 = 0 and y = 640 -
    // 1280 * 0.25 = 320. Nothing is clamped, so values outside 0 to 1 land beyond the edges.
    const float x = localLeftAnchor_.x + (localRightAnchor_.x - localLeftAnchor_.x) * relative.x;
    const float y = localTopAnchor_.y + (localBottomAnchor_.y - localTopAnchor_.y) * relative.y;
    return {x, y, relative.z};
}

void PanelFrame::SetupAnchors(engine::GameObject& frame) {
    if (const engine::UIRoot* root = engine::UIRoot::Find(frame.GetTransform())) {
        const int activeHeight = int(root->ActiveSize().y);
        const int manualWidth = root->ManualWidth();
        const int manualHeight = root->ManualHeight();
        localTopAnchor_ = {0.0f, float(activeHeight) / 2.0f, 0.0f};
        localBottomAnchor_ = {0.0f, -float(activeHeight) / 2.0f, 0.0f};
        localRightAnchor_ = {float(manualWidth) / 2.0f, 0.0f, 0.0f};
        localLeftAnchor_ = {-float(manualWidth) / 2.0f, 0.0f, 0.0f};
        // Whole-number division: a root 1279 high authored for 640 scales by
        // 1, not by 1.998, so pictures stay on whole pixels.
        scaleAndFitFactor_ = float(std::max(1, manualHeight > 0 ? activeHeight / manualHeight : 1));
    }
    // Stands outside the root check, so without a root the world anchors still follow the frame's
    // transform, using the local anchors last kept.
    const engine::Transform& transform = frame.GetTransform();
    worldTopAnchor_ = transform.TransformPoint(localTopAnchor_);
    worldBottomAnchor_ = transform.TransformPoint(localBottomAnchor_);
}

} // namespace game
