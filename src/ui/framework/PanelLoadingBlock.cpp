/*
 * Shows the tip passed along when the blocking panel is activated, and hides the label if there is
 * none.
 */
#include "ui/framework/PanelLoadingBlock.h"

#include "engine/ui/UILabel.h"

namespace game {

void PanelLoadingBlock::OnSetActive(bool active, const std::any& value) {
    if (!active) return;
    // The pointer form gives null for an empty or different value, which clears the previous tip.
    const auto* pram = std::any_cast<LoadingBlockPram>(&value);
    tip_ = pram ? pram->LoadingTip : std::string();
    if (engine::UILabel* label = tip.Get()) {
        label->SetText(tip_);
        label->GetGameObject().SetActive(!tip_.empty());
    }
}

std::vector<std::string> PanelLoadingBlock::MissingParts() const {
    std::vector<std::string> missing;
    if (!tip) missing.push_back("tip");
    return missing;
}

} // namespace game
