#pragma once

#include "engine/core/Ref.h"
#include "panels/PanelBase.h"
#include "ui/items/ShowSkillParam.h"

#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

class CharObject;
class Hero2DHandler;
class SkillListHandler;
class WeaponSmallHandler;

// "Panel_battle_info", the detail page of one unit opened from a portrait of
// the HUD's hero panels: name and owner, portrait and frame, hero facts, hit
// points and shield with their bars, skills, weapons and twelve combat
// stats. It follows the unit while the page is shown.
class PanelBattleInfo final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_battle_info";
    // The hero equipment section's strings it shows.
    static constexpr int HitPointsString = 36;
    static constexpr int ShieldString = 37;
    // The full width of the hit-point and shield bars.
    static constexpr int BarWidth = 790;
    // The bars' widths for hit points, their maximum and the shield: the
    // shield bar shows hit points plus shield against maximum plus shield.
    struct Bars {
        int hp = 0;
        int shield = 0;
    };
    static Bars BarWidths(int hp, int maxHp, int shield);
    // The skill information of one of a unit's skills, its numbers filled in
    // from the unit's: title, description and id.
    static ShowSkillParam UnitSkillParam(const CharObject& unit, int skillID);

    struct aGroupHeroInfo {
        CharObject* HeroObj = nullptr;
        engine::Ref<Hero2DHandler> hero2DHandler;
        engine::Ref<engine::GameObject> tfHeroInfoPage;
        engine::Ref<engine::GameObject> btnHeroInfoClose;
        std::vector<engine::Ref<engine::GameObject>> btnLabelCollider;
        engine::Ref<engine::UILabel> lbHeroName;
        engine::Ref<engine::UISprite> spHeroOwner;
        engine::Ref<engine::UILabel> lbGuildName;
        engine::Ref<engine::UILabel> lbMasterCount;
        engine::Ref<engine::GameObject> statusLabel;
        engine::Ref<engine::UILabel> labelHeroType;
        engine::Ref<engine::UILabel> labelHealth;
        engine::Ref<engine::UILabel> labelOperationDifficulty;
        engine::Ref<engine::UILabel> lbHP;
        engine::Ref<engine::UILabel> lbShield;
        engine::Ref<engine::UISprite> spHPBar;
        engine::Ref<engine::UISprite> spShieldBar;
        std::vector<engine::Ref<engine::UILabel>> lbHeroInfoStatus;
        std::vector<engine::Ref<SkillListHandler>> skillHandler;
        std::vector<engine::Ref<SkillListHandler>> summonSkill;
        std::vector<engine::Ref<engine::UILabel>> lbsummonSkillCD;
        std::vector<engine::Ref<WeaponSmallHandler>> weapon;

        // Nothing for a null unit.
        void SetData(CharObject* heroObj, bool isEnemy);
        void SetActive(bool active);
        bool IsShown() const;
    };
    aGroupHeroInfo heroInfoPage;

    // 1: the HUD's own unit, 2: its enemy unit, 0: the page as it was.
    void SetClickHeroData(int heroInfoType);
    void ShowHeroInfoPage();
    void UpdateHeroInfoPage();
    void OnLPressHeroInfoSkill(engine::GameObject& button);
    void OnClickCloseHeroInfo(engine::GameObject& button);

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelBattleInfo>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}

private:
    void InitEventListener();
};

} // namespace game
