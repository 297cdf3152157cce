#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "panels/PanelAnimate.h"
#include "ui/items/ShowSkillParam.h"

#include <glm/vec3.hpp>

#include <any>
#include <optional>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

// The skill information popup "Panel_SkillInfo": one skill or battle buff
// with its icon, name, description, type line and range picture; in the
// lobby also the buttons that buy the skill and the one that plays its
// demonstration. The lobby and the battle both load it; it fills itself
// for the scene it is shown in.
class PanelSkillInfo : public PanelAnimate {
public:
    static constexpr const char* PanelName = ShowSkillParam::PanelName;
    // The demonstration is watched as this team.
    static constexpr int DemonstrationTeam = 1;
    // The range block stands this far under the end of the description.
    static constexpr int RangeGap = 20;
    // How the pop-up says it closes (PANEL_MSGBOX strings).
    static constexpr int ReleaseToCloseString = 31;
    static constexpr int TapToCloseString = 32;

    // The two layouts: the narrow one beside the battle board (Skill,
    // SideSkill, SideBuff) and the wide centred one.
    struct Layout {
        glm::vec3 root;
        int backgroundWidth;
        float backgroundAlpha;
        int contentWidth;
        glm::vec3 icon;
    };
    static constexpr Layout NarrowLayout{{-40.0f, 92.0f, -3000.0f}, 625, 0.0f, 590, {-241.0f, 372.0f, 0.0f}};
    // The designed alpha of the wide backgrounds is above the widgets' full
    // scale, so they draw fully opaque.
    static constexpr Layout WideLayout{{0.0f, 92.0f, -3000.0f}, 1000, 1.0f, 740, {-315.0f, 372.0f, 0.0f}};
    static const Layout& LayoutOf(SkillShowMode mode);

    engine::Ref<engine::GameObject> root;
    std::vector<engine::Ref<engine::GameObject>> btnClose;
    engine::Ref<engine::UISprite> spSkillIcon;
    engine::Ref<engine::UILabel> lbSkillName, lbSkillContent, lbCloseHint, lbDiamondCost;
    engine::Ref<engine::GameObject> btnBuy;
    engine::Ref<engine::UILabel> lbSkillState, lbMoneyCost;
    engine::Ref<engine::GameObject> btnMoneyBuy, btnShowSkill;
    engine::Ref<engine::UISprite> spSkillRange;
    engine::Ref<engine::GameObject> manualPage;
    engine::Ref<engine::UISprite> blackBg, blackBgDark;

    // The parameter of the current opening (kept while hidden).
    const std::optional<ShowSkillParam>& CurrentParam() const { return _curParam; }

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelSkillInfo>& Parts();
    std::vector<std::string> MissingParts() const override;
    void onPanelTutorial(const std::vector<int>& parm) override;

    void SetBattleSkillInfoPage();
    void SetLobbySkillInfoPage();
    // Places the range block under the description, shown unless `mode` is Buff.
    void UpdateSkillInfoPanelSzie(SkillShowMode mode);
    Task OnBtnBuy(engine::GameObject& button);
    void OnShowSkill(engine::GameObject& button);
    void OnBtnClose(engine::GameObject& button);
    // The battle HUD closes the popup so when the press that opened it ends.
    void CloseWithAnimation();

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override {}
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void InitEventListener();
    void ApplyLayout(const Layout& layout);
    // What both fillings share: texts, icons, type line, backgrounds, hint
    // and range block.
    void FillCommon();

    std::optional<ShowSkillParam> _curParam;
};

} // namespace game
