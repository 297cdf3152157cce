/*
 * Fills one skill item and switches it between its usable and unusable look. SetInfo stores the
 * id, clears the selection, writes the row's values and ends in SetSkillState, which applies the
 * colours and the drag permission. SetSkillState can also be called alone when only usability
 * changes.
 */
#include "ui/items/SkillListHandler.h"

#include "design/GameData.h"
#include "design/IconDefineDataPacket.h"
#include "design/SkillDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "panels/PanelBase.h"
#include "panels/UIDragDropItems.h"

#include <string>

namespace game {

namespace {
void Text(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* found = label.Get()) found->SetText(text);
}
} // namespace

void SkillListHandler::SetInfo(int id, bool state) {
    _skillID = id;
    _skillState = state;
    // Runs the OnSelected hook on every refill, even if nothing was selected. At that point the id
    // is already the new one, but the name and icon are still the old ones.
    IsSelect(false);
    if (const SkillGameData* row = GameData::Instance().GetSkillData(id)) {
        Text(skillLabelName, row->Name);
        SetCost(row->NeedMp);
        if (engine::UISprite* icon = skillIcon.Get()) PanelBase::SetUIIcon(icon, IconDefineGameData::ICON_DEF_SKILL, row->Icon);
    } else {
        Text(skillLabelName, "");
        Text(skillCost, "0");
        if (engine::UISprite* icon = skillIcon.Get()) icon->SetSprite(nullptr, {}, {});
    }
    // Applied for a missing row too, so the caller's state alone decides whether the item can be
    // dragged.
    SetSkillState(state);
}

void SkillListHandler::SetSkillState(bool state) {
    _skillState = state;
    const engine::Color colour = state ? engine::Color::White() : UnusableColour;
    if (engine::UILabel* name = skillLabelName.Get()) name->SetColor(colour);
    if (engine::UISprite* icon = skillIcon.Get()) icon->SetColor(colour);
    // The cost has its own pair of colours and does not follow the name and icon.
    if (engine::UILabel* cost = skillCost.Get()) cost->SetColor(state ? UsableCostColour : UnusableCostColour);
    if (engine::UISprite* glass = skillGlass.Get()) glass->SetAlpha(state ? 1.0f : UnusableGlassAlpha);
    if (auto* drag = GetGameObject().GetComponent<UIDragDropSkill>()) drag->interactable = state;
}

void SkillListHandler::SetCost(int cost) { Text(skillCost, std::to_string(cost)); }

void SkillListHandler::IsSelect(bool selected) {
    _isSelect = selected;
    if (engine::GameObject* mark = select.Get()) mark->SetActive(selected);
    OnSelected(selected);
}

void SkillListHandler::OnSelected(bool) {}

// Reads the design row again instead of the label, so it works in templates without a name label.
std::string SkillListHandler::SkillName() const {
    const SkillGameData* row = GameData::Instance().GetSkillData(_skillID);
    return row ? std::string(row->Name) : std::string();
}

void SkillListHandler::SetActive(bool active) { GetGameObject().SetActive(active); }

} // namespace game
