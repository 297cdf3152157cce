#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "panels/EquipmentWidgets.h"

#include <string>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

// One summon skill: icon, name and mana cost, bright when the player can use
// the skill and grey when not, with a selection mark. The skill pages, the
// skill list, the hero status and the battle screens show it; dragging it
// onto a skill slot runs through its drag component. It binds no click.
class SkillListHandler : public SkillItemView {
public:
    engine::Ref<engine::UILabel> skillLabelName;  // optional
    engine::Ref<engine::UISprite> skillIcon;
    engine::Ref<engine::UILabel> skillCost;
    engine::Ref<engine::UISprite> skillGlass;  // optional
    engine::Ref<engine::GameObject> select;    // optional

    static constexpr engine::Color UnusableColour{0.333f, 0.333f, 0.333f, 1.0f};
    static constexpr engine::Color UsableCostColour = engine::Color::FromBytes(13, 192, 224, 255);
    static constexpr engine::Color UnusableCostColour{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr float UnusableGlassAlpha = 0.333f;

    // Fills the item from the skill row; an id without a row shows no icon,
    // no name and the cost "0". The selection is cleared.
    void SetInfo(int id, bool state) override;
    // The colours of the usable or unusable skill; the drag component accepts
    // drags exactly while the skill is usable.
    void SetSkillState(bool state);
    void SetCost(int cost);
    bool IsSelect() const { return _isSelect; }
    void IsSelect(bool selected);
    // The skill row's name, empty without a row.
    std::string SkillName() const;
    int GetSkillID() const override { return _skillID; }
    bool GetSkillState() const { return _skillState; }
    void SetActive(bool active);

protected:
    // A subclass animates its selection here.
    virtual void OnSelected(bool isSelected);

private:
    int _skillID = 0;
    bool _skillState = false;
    bool _isSelect = false;
};

} // namespace game
