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
    lastPanelFrameMode_ = panelFrameMode_;
    panelFrameMode_ = mode;
    if (PanelManager::IsTouched()) PanelManager::Instance()->MarkPanelDirty(PanelName);
}

void PanelFrame::BackHomeMode() {
    panelFrameMode(eFrameMode::Home);
    lastPanelFrameMode_ = eFrameMode::None;
}

void PanelFrame::BackPreviousMode() {
    panelFrameMode_ = eFrameMode::None;
    lastPanelFrameMode_ = eFrameMode::None;
}

void PanelFrame::CloseInvite() {
    if (!PanelManager::IsTouched() || !PanelManager::Instance()->PanelIsExist(PanelName)) return;
    if (inviteRejecter_) inviteRejecter_();
    if (PanelBase* frame = PanelManager::Instance()->GetPanel(PanelName)) {
        if (engine::Transform* button = frame->GetTransform().Find("invite")) button->GetGameObject().SetActive(false);
    }
}

float PanelFrame::GetScaleAndFitFactor() {
    const auto& roots = engine::UIRoot::All();
    if (roots.empty() || roots.front()->ManualHeight() <= 0) return 1.0f;
    const engine::UIRoot& root = *roots.front();
    return std::max(1.0f, root.ActiveSize().y / float(root.ManualHeight()));
}

bool RewardItemHandler::SetInfo(int rewardType, int rewardId, int count, Size size, bool active) {
    type_ = rewardType;
    id_ = rewardId;
    count_ = count;
    size_ = size;
    engine::UILabel* text = label.Get();
    if (!text) text = GetGameObject().GetComponentInChildren<engine::UILabel>(true);
    if (engine::UISprite* picture = icon.Get()) {
        PanelBase::SetRewardIcon(picture, rewardType, rewardId);
        if (text) text->SetText(count > 1 ? fmt::format("x{0}", count) : std::string());
    } else if (text) {
        text->SetText(count > 1 ? fmt::format("{0} x{1}", rewardId, count) : std::to_string(rewardId));
    }
    if (active) GetGameObject().SetActive(true);
    return rewardId > 0;
}

void RewardItemHandler::SetEventListener(bool enabled) {
    // The stand-in card has no hero, weapon or rune parts to switch.
    listening_ = enabled;
}

engine::Component* RewardItemHandler::CloneOnto(engine::GameObject& object) const {
    auto* copy = object.AddComponent<RewardItemHandler>();
    copy->type_ = type_;
    copy->id_ = id_;
    copy->count_ = count_;
    copy->size_ = size_;
    return copy;
}

} // namespace game
