#include "panels/PanelLoadingBlock.h"

#include "design/GameData.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UILabel.h"
#include "scenes/SceneServices.h"

namespace game {

void PanelLoadingBlock::OnSetActive(bool active, const std::any& value) {
    const auto* pram = std::any_cast<LoadingBlockPram>(&value);
    // Shown with a parameter: its tip, or the common waiting text for an
    // empty one; every other call leaves the label empty.
    tip_.clear();
    if (active && pram) tip_ = pram->LoadingTip.empty() ? GameData::GetCommonString(EmptyTipString) : pram->LoadingTip;
    if (engine::UILabel* label = lbtip.Get()) {
        label->SetText(tip_);
        label->GetGameObject().SetActive(!tip_.empty());
    }
    // The scene under the overlay takes no touch while it shows.
    SceneServices::Global().DoSetColliderEnable(!active);
}

const engine::TemplateParts<PanelLoadingBlock>& PanelLoadingBlock::Parts() {
    static const auto parts = engine::TemplateParts<PanelLoadingBlock>()
        .Component("lbtip", &PanelLoadingBlock::lbtip);
    return parts;
}

std::vector<std::string> PanelLoadingBlock::MissingParts() const {
    return Parts().Missing(*this);
}

} // namespace game
