#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "player/equip/ManagerSkill.h"
#include "panels/PanelAnimate.h"

#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UIButton;
class UIInput;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

class SkillListHandler;
class UIPageView;

// The skill list screen: every summon skill of the player in pages, with a
// name search and a filter for owned or not owned skills; a tap on a skill
// opens the skill information popup. No page of the lobby opens it.
class PanelSkill : public PanelAnimate {
public:
    static constexpr const char* PanelName = "Panel_skill";
    enum class eSkillSearchFlag { NONE = 0, HOLD = 1, NOT_HOLD = 2 };
    static constexpr float BuyGroupFadeSeconds = 0.8f;

    engine::Ref<engine::GameObject> thisPanel;
    engine::Ref<engine::GameObject> BtnGroup;
    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<UIPageView> pvSkillPage;
    std::vector<engine::Ref<SkillListHandler>> skillHandler;
    // 0 owned, 1 not owned.
    std::vector<engine::Ref<engine::UIButton>> btnSearch;
    engine::Ref<engine::GameObject> PopSearch, BtnClosePopSearch, BtnOpenPopSearch;
    engine::Ref<engine::UIInput> btnSearchInput;
    engine::Ref<engine::GameObject> BtnBuy;
    engine::Ref<engine::UILabel> TxtSkillDiamond;
    engine::Ref<engine::GameObject> SkillInfo, BtnCloseSkillInfo;
    engine::Ref<engine::UILabel> TxtSkillName, TxtSkillInfo;
    engine::Ref<engine::UISprite> InfoIcon;
    engine::Ref<engine::UILabel> TxtPageNumber;
    engine::Ref<engine::GameObject> BtnNext, BtnBefore;
    engine::AnimationCurve curvePanelIn = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelSkill>& Parts();
    std::vector<std::string> MissingParts() const override;

    eSkillSearchFlag SearchMask() const { return _searchMask; }
    const std::vector<SingleSkill>& CurrentList() const { return _currList; }
    int CurrentMaxPage() const { return _currMaxPage; }

    void OnBack();
    void OnClickSearch(int index);
    void OnSkillPageChanged(int page);
    void OnClickSkill(int index);
    // Shows the price of a skill that is on sale for gold.
    void BuyInfo(int skillID);

protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}

private:
    eSkillSearchFlag _searchMask = eSkillSearchFlag::NONE;
    std::vector<SingleSkill> _currList;
    int _currMaxPage = -1;
};

} // namespace game
