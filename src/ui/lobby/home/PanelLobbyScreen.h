#pragma once

#include "core/Task.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "player/commerce/ManagerShop.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/SubSceneHome.h"

#include <glm/vec3.hpp>

#include <memory>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class ParticleSystem;
class UILabel;
class UIPanel;
class UITexture;
class UIWidget;
} // namespace engine

namespace game {

class AnimateList;
class HeroScroll;
class MissionHandler;
class QXUIPlaysound;
class QxScrollView;
class ShowMissionItemDesc;
class SingleActivity;

// The lobby's home page, "Panel_lobby": the hero carousel, the four mode
// buttons with their sub-menus, the purchase buttons under the carousel and
// the shortcuts to other pages. What it shows follows the home sub scene's
// lobby mode; other screens set its class-wide state and mark it dirty. In
// the quests mode it lists the player's missions; the counters on its
// buttons show what waits (missions, mail, login bonus, chests, friends).
class PanelLobbyScreen final : public PanelLobby {
public:
    // The menu's layout, in local units.
    static constexpr float MENU_BUTTON_SPACING = 130.0f;
    static constexpr float MENU_BUTTON_HOME_POSE_X = -380.0f;
    static constexpr float MENU_BUTTON_SHOW_POSE_X = -345.0f;
    static constexpr float MENU_BUTTON_HIDE_POSE_X = -650.0f;
    static constexpr float LB_BTN_Y_DEFAULT = -46.0f;
    // The choice reaches a friend-weapon partner this long after the ring settles.
    static constexpr float ChooseDelaySeconds = 0.4f;
    static constexpr int ChooseHeroRequest = 74;
    static constexpr float CelebrationSeconds = 1.25f;
    // The VIP button's look once the VIP page has been opened, and before.
    static constexpr const char* VipOpenedSprite = "art/atlas/lobby.json#WyVIP_05";
    static constexpr const char* VipSprite = "art/atlas/lobby.json#WyVIP_04";
    static constexpr int VipOpenedWidth = 110;
    static constexpr int VipWidth = 95;
    static constexpr float IndicatorSeconds = 0.25f;
    static constexpr const char* NewbieTutorPanel = "Panel_newbie_tutor";

    engine::Ref<engine::GameObject> HeroScrollerObj;
    engine::Ref<HeroScroll> HeroScroller;
    engine::Ref<engine::GameObject> btnBattleExit, btnHero, btnNews, btnReturnLobby, btnConfig, btnFriend, btnWyvip,
        btnPvpReward, Debugpvp;
    engine::Ref<engine::GameObject> btnMenuPvp, btnMenuStage, btnMenuEvent, btnMenuPvpEvent, btnHeroPvp;
    engine::Ref<engine::GameObject> spriteMenuPvp, spriteMenuStage, spriteMenuEvent, spriteMenuPvpEvent;
    engine::Ref<engine::GameObject> lbMenuPvp, lbMenuStage, lbMenuEvent, lbMenuPvpEvent;
    engine::Ref<engine::GameObject> spriteMenu;
    engine::Ref<engine::GameObject> subMenuPvp, subMenuStage, subMenuEvent, subMenuPvpEvent;
    engine::Ref<engine::GameObject> btnLadder1v1Select, btnFree1v1Select, btnPvpTutorialSelect, btnLadder2v2Select,
        btnFree2v2Select, btnTutorial, btnEventSelect, btnMissionExpert, btnMissionAchievement;
    std::vector<engine::Ref<engine::GameObject>> btnAdventureCmd, btnPvpEvent;
    // The purchase buttons: one per button group that shows them.
    std::vector<engine::Ref<engine::GameObject>> btnBuyHeroGold, btnBuyHeroDiamon;
    engine::Ref<AnimateList> HeroButtonAnim;
    engine::Ref<QXUIPlaysound> seTypeHero;
    engine::Ref<engine::GameObject> fxBuyHeroOK, fxBuyHeroOKLightning;
    engine::Ref<engine::UIPanel> fxBuyHeroOKPanel;
    // The flares that sweep the celebration from the lightning's side (optional).
    engine::Ref<engine::UITexture> fxBuyHeroOKLF_L, fxBuyHeroOKLF_R;
    engine::Ref<engine::GameObject> PanelMission, Table_btn, coBlockBtn, selectIndicator;
    // The indicator's sparks and the widgets faded with it.
    engine::Ref<engine::ParticleSystem> psIndicator;
    std::vector<engine::Ref<engine::UIWidget>> uiIndicator;
    // The mission list and its controls, and the counters.
    engine::Ref<QxScrollView> scrollviewDaily;
    engine::Ref<engine::GameObject> btnShowAllMission;
    std::vector<engine::Ref<engine::UILabel>> lbmissionNotice;
    engine::Ref<engine::GameObject> missionNotice, mailNotice, newsNotice, loginRewardNotice, eventNotice;
    engine::Ref<engine::UILabel> lbPvpReward, lbPvpRewardTime, lbFriendNotice;
    engine::Ref<engine::GameObject> gpPvpRewardOpen, gpPvpRewardClose;
    engine::Ref<ShowMissionItemDesc> showMissionItemDesc;

    // The activity boards the mission list shows.
    static constexpr int DailyPost = 4;
    static constexpr int ExpertPost = 2;
    static constexpr int AchievementPost = 6;
    // The login-bonus badge's text: UI string 25 with the reset count.
    static constexpr int LoginBonusResetString = 25;
    // The captions of the mode entries.
    static constexpr int Ladder1v1String = 26;
    static constexpr int Free1v1String = 27;
    static constexpr int Ladder2v2String = 28;
    static constexpr int Free2v2String = 29;
    static constexpr int EventString = 35;
    static constexpr int QuestsString = 72;
    static constexpr int AchievementsString = 73;
    // Practice, Adventure and Challenge, in the order of the adventure entries.
    static constexpr int FirstAdventureEntryString = 87;
    static constexpr int VersusAIString = 98;

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelLobbyScreen>& Parts();
    std::vector<std::string> MissingParts() const override;

    void OnChooseHero(int HeroID, int skinIndex);
    void OnClickHero(int HeroID);
    void OnPressHero(int HeroID);
    void UpdateHeroButtons();
    void BuyHero(int priceType, engine::GameObject& button);
    void OnBuyHero(const std::vector<std::vector<ShopBuyData>>& packs);
    // The mode buttons' and sub-menu entries' handlers.
    void OnMenuPvp();
    void OnMenuStage();
    void OnMenuPvpEvent();
    void OnMenuEvent();
    void OnFightTypeEntry(engine::GameObject* entry, int function, int fightType, bool markMatch);
    void OnAdventureCmd(int level);
    void OnBattleExit();
    void UpdateMenu();
    void UpdatePvpMenu(bool active);
    void UpdateStageMenu(bool active);
    void UpdateEventMenu(bool active);
    void UpdatePvpEventMenu(bool active);
    void SetIndicator(engine::GameObject* btn);
    void ClearIndicator();
    void FadeSelectIndicator(float val);
    // The PvP event entry i was pressed.
    void OnPvpEvent(int index);
    void OnNews();
    engine::GameObject* CurIndication() const { return curIndication.Get(); }
    MenuButtonType RecentMenuBtnType() const { return recentMenuBtnType; }
    // The type of menu a lobby mode lays out.
    static MenuButtonType MenuTypeOf(SubSceneHome::LobbyType mode);
    bool PanelShowForAWhile() const;
    int ChooseRequestsSent() const { return chooseRequestsSent_; }
    // The bytes of the last choose request (its header first).
    std::vector<std::uint8_t> LastChooseRequest() const { return lastChooseRequest_; }
    bool Celebrating() const;
    // The copy of the bought hero's card that bounces over the celebration.
    engine::GameObject* CelebrationCard() const { return celebrationCard_.Get(); }

    void onPanelTutorial(const std::vector<int>& parm) override;

    // The mission list (rebuilt at a redraw while UpdateMissionList is set).
    void UpdateActivityList();
    void UpdateNoticeNum();
    void BeforeReplaceActivity(int activityID);
    // A deletion that did not go through: forget the replacement, rebuild.
    void OnReplaceFailed();
    void OnMission(int parameter);
    void OnMissionShowMode();
    void UpdateEventNotice();
    void UpdatePvpReward();
    void UpdateNotice();
    // While "Panel_lobby" is active, its reward pop-up with these values.
    static void ShowMissionItemDescription(int rewardType, int rewardID, int rewardCount);
    const std::vector<std::shared_ptr<SingleActivity>>& Activities() const { return activities; }
    eShowMode ShowMode() const { return _showMode; }
    const std::vector<int>& RecentActivitiesForReplace() const { return recentActivitiesForReplace; }
    // The scroll fraction and the new row of the last rebuild (-1: none).
    float LastScrollFraction() const { return lastScrollFraction_; }
    int LastNewRow() const { return lastNewRow_; }
    // The countdown texts: the login bonus's mm:ss under an hour, else
    // h:mm:ss in total hours; the chest's hh:mm:ss in total hours.
    static std::string LoginBonusCountdown(int seconds);
    static std::string ChestCountdown(int seconds);

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;
    glm::vec3 EventButtonWorldPosition() const override;

private:
    void Switch(const char* subScene, std::any value = {}, bool remember = true);
    static void ShowNewbieTutor(std::any value = {});
    static void ReopenNewbieTutor();
    static void isLockHero(bool value) { SubSceneHome::LobbyHeroScroller().isLockHero = value; }
    static bool Unlocked(int function);
    bool Blocked() const;
    bool Indicated(engine::GameObject* entry) const { return entry && curIndication.Get() == entry; }
    void HideHeroButtons();
    void OpenSubMenu(engine::GameObject* root, const std::vector<engine::GameObject*>& entries, bool active,
                     engine::GameObject* current, bool colour);
    void CheckCentredHero();
    Task coPeriodic();
    Task coChooseHero(int HeroID, int skinIndex);
    Task coMenu(SubSceneHome::LobbyType mode);
    Task coBuyHero(int itemId, int priceType);
    void PlayCelebration();
    void PlayCelebrationFlare(float lightningX);
    void BounceCelebrationCard();
    void UpdateVipButton();
    void UpdateEntryAccess();
    static bool DailyBonusOpen();

    MenuButtonType recentMenuBtnType = MenuButtonType::NONE;
    engine::Ref<engine::GameObject> curIndication;
    double panelShowForAWhileTime = 0.0;
    glm::vec3 buyBtnPosition{0.0f};
    // Up and back: the bought card's bounce.
    engine::AnimationCurve bounceUpCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    engine::Ref<engine::GameObject> celebrationCard_;
    int chooseRequestsSent_ = 0;
    std::vector<std::uint8_t> lastChooseRequest_;
    std::vector<std::shared_ptr<SingleActivity>> activities;
    eShowMode _showMode = eShowMode::OnlyDoing;
    std::vector<int> recentActivitiesForReplace;
    float lastScrollFraction_ = 0.0f;
    int lastNewRow_ = -1;
};

} // namespace game
