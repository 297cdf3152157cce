/*
 * Keeps the lobby frame's class-wide state and tells the panel manager when a change needs a
 * redraw. The setters store the value first and mark the panel dirty only if the manager has been
 * touched, so the state can be set before any panel exists.
 */
#include "ui/framework/WidgetNeighbours.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIRoot.h"
#include "ui/framework/PanelManager.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/PanelBase.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

std::string PanelFrame::GetBackGroundName(std::optional<int> backgroundId) {
    return LobbyBackground::GetBackGroundName(backgroundId.value_or(displaybackGround));
}

void PanelFrame::bannerTopActive(bool active) {
    bannerTopActive_ = active;
    if (PanelManager::IsTouched()) PanelManager::Instance()->MarkPanelDirty(PanelName);
}

void PanelFrame::bannerBottomMode(eFrameBottom mode) {
    bannerBottomMode_ = mode;
    if (PanelManager::IsTouched()) PanelManager::Instance()->MarkPanelDirty(PanelName);
}

void PanelFrame::panelFrameMode(eFrameMode mode) {
    // Saved before the overwrite; setting Home and then Shop leaves Home as the last mode.
    lastPanelFrameMode_ = panelFrameMode_;
    panelFrameMode_ = mode;
    if (PanelManager::IsTouched()) PanelManager::Instance()->MarkPanelDirty(PanelName);
}

void PanelFrame::BackHomeMode() {
    panelFrameMode(eFrameMode::Home);
    // Must follow the setter, which has just stored the mode being left as the last one.
    lastPanelFrameMode_ = eFrameMode::None;
}

void PanelFrame::BackPreviousMode() {
    panelFrameMode_ = eFrameMode::None;
    lastPanelFrameMode_ = eFrameMode::None;
}

void PanelFrame::CloseInvite() {
    if (!PanelManager::IsTouched() || !PanelManager::Instance()->PanelIsExist(PanelName)) return;
    // Rejects even if the button is not found below.
    if (inviteRejecter_) inviteRejecter_();
    if (PanelBase* frame = PanelManager::Instance()->GetPanel(PanelName)) {
        if (engine::Transform* button = frame->GetTransform().Find("invite")) button->GetGameObject().SetActive(false);
    }
}

float PanelFrame::GetScaleAndFitFactor() {
    const auto& roots = engine::UIRoot::All();
    if (roots.empty() || roots.front()->ManualHeight() <= 0) return 1.0f;
    const engine::UIRoot& root = *roots.front();
    // An active height of 900 over a manual 720 gives 1.25; 600 over 720 is raised to 1.
    return std::max(1.0f, root.ActiveSize().y / float(root.ManualHeight()));
}

} // namespace game
