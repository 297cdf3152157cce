#pragma once

#include "core/Task.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "ui/framework/PanelAnimate.h"
#include "ui/items/HeroEquipPram.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

class BuyingComponet;
class SceneBase;
class SingleHero;
class SingleSkin;
class WeaponSmallHandler;

// The hero equipment screen "Panel_hero_equip": one hero with its loadout.
// The Equipment face shows the hero's pages (summon skills, weapons, runes)
// on a strip that three tabs slide; the Story face the hero's story. Every
// redraw of the Equipment face stores the hero's loadout, so a swap or an
// automatic fill is kept by the next redraw.
class PanelHeroEquip : public PanelAnimate {
public:
    static constexpr const char* PanelName = "Panel_hero_equip";
    using eheroEqMode = game::eheroEqMode;
    using eEntranceMode = game::eEntranceMode;
    using eSkinShowMode = game::eSkinShowMode;

    // The page strip's step: weapons at x 0, runes at -770, skills at -1540.
    static constexpr int pageWidth = -770;
    // The part every weapon slot is made of.
    static constexpr const char* SlotPart = "gui/parts/WeaponSmall";
    static constexpr float StripSeconds = 0.25f;
    static constexpr float WearFadeSeconds = 0.8f;
    static constexpr float GhostSeconds = 0.15f;
    // The slot light of page i stands at x 193 i - 385.
    static glm::vec3 SlotLightPosition(int pageIndex) { return {193.0f * pageIndex - 385.0f, 271.0f, 0.0f}; }

    // Template parts.
    engine::Ref<engine::GameObject> FirstPart, SecondPart, gpPageEquip, gpPageStory;
    engine::Ref<engine::UILabel> lbHeroName, Label_Diamond, Label_Gold;
    engine::Ref<engine::GameObject> btnHeroStory, btnGoShop, btnBack;
    std::vector<engine::Ref<engine::GameObject>> btnPageCmd, EquipPage;
    engine::Ref<engine::GameObject> pageMover, selectIndicator;
    engine::Ref<BuyingComponet> BuyingInfo;
    engine::Ref<engine::GameObject> Group_wear, btnAutoWear, btnGoWear, PopAutoEquip, btnAutoEquipReturn;
    engine::Ref<engine::UIGrid> gridAutoEquip;
    std::vector<engine::Ref<engine::GameObject>> btnEquipCase;
    std::vector<engine::Ref<engine::UISprite>> spEquipCase;
    engine::Ref<engine::GameObject> fxAutoEquipWeapon, fxAutoEquipRune;
    engine::Ref<engine::GameObject> btnOnWeaponTemplate;
    std::vector<engine::Ref<engine::GameObject>> rootsBtnOnWeapon;
    engine::Ref<engine::GameObject> WeaponPageSlotLight, RunePageSlotLight;
    std::vector<engine::Ref<engine::GameObject>> spEditPageWeapon, spEditPageWeaponLock;
    engine::Ref<engine::GameObject> dragEquip_weapon, dragTab_weapon;

    // State.
    eheroEqMode _heroEqMode = eheroEqMode::Weapon;
    eEntranceMode _entranceMode = eEntranceMode::Equipment;
    eheroEqMode _lastHeroEqMode = eheroEqMode::None;
    eSkinShowMode _skinShowMode = eSkinShowMode::normal;
    int HeroID = 0;
    SingleHero* Hero = nullptr;
    int WeaponPageID = 0;
    int RunePageID = 0;
    int SkinPageIndex = 0;
    std::vector<std::shared_ptr<SingleSkin>> _curSkinList;
    int _currentSkinPage = -1;
    int _backSkinPage = 0;
    bool _isBackToHome = false;
    bool isInit = false;
    bool isShowGroupWear = true;
    bool resetIndicator = false;
    int dragTabIndex = -1, dragEquipIndex = -1, dragWeaponId = -1, dragRuneId = -1;
    bool inFuncArea = false;

    std::vector<std::string> MissingParts() const override;

    void onPanelTutorial(const std::vector<int>& parm) override;
    void SetSelectPage(int pageID);
    void InitPanelData();
    void OnBack(engine::GameObject& btn);
    void OnClickGoShop(engine::GameObject& btn);

    // The weapon page.
    void UpdateWeaponPage();
    void changeButton(engine::GameObject* btn, bool onTop, int depth);
    Task ShowEquipWeapon(engine::GameObject& btn);
    void OnGoWear(engine::GameObject& btn);
    void OnDragEquipStart(engine::GameObject& btn);
    void OnDragingEquip(engine::GameObject& btn, glm::vec2 delta);
    void OnDragEquipEnd(engine::GameObject& btn);
    void OnDropEquip(engine::GameObject& dst, engine::GameObject* src);
    void ResetDragEquip();
    void showGroupWear(bool show);
    void OnClickAutoWear(engine::GameObject& btn);
    void OnClickAutoEquipReturn(engine::GameObject& btn);
    Task OnClickEquipCase(engine::GameObject& btn);
    void OnClickClearWear(engine::GameObject& btn);

    // The weapon slots: element 0 is the template, the others its copies
    // under their roots, made on first use.
    const std::vector<engine::Ref<WeaponSmallHandler>>& btnOnWeapon();

    // A control's index in its array (its listener's parameter), or -1.
    static int IndexOf(engine::GameObject& control);

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void SwitchPageStrip(int tab, float stripX, engine::GameObject* slotLight, int pageIndex);
    void ShowAutoEquipCases();
    void RestartEffect(engine::GameObject* effect);
    void BindIndexed(engine::GameObject* control, int index);
    void ClearDrag();
    SceneBase* Scene() const;

    int dragSerial_ = 0;

    std::vector<engine::Ref<WeaponSmallHandler>> btnOnWeapon_;
    bool slotsMade_ = false;
};

} // namespace game
