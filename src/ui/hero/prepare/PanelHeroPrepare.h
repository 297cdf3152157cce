#pragma once

#include "battle/HeroPrepareScreen.h"
#include "battle/PanelHeroEqParm.h"
#include "core/QXTimeCost.h"
#include "core/Task.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "player/equip/ManagerSkill.h"
#include "panels/PanelAnimate.h"
#include "voice/VoiceChatScreens.h"

#include <any>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UIDragDropContainer;
class UIGrid;
class UILabel;
class UIWidget;
} // namespace engine

namespace game {

class CharObject;
class Hero2DHandler;
class HeroBigHandler;
class PanelBattle;
class QXUIPlaysound;
class SkillListHandler;
class UIPageView;
class RuneListHandler;
class SingleHero;
class WeaponSmallHandler;
class TutorialHandler;
class UISwitch;

// The preparation screen "Panel_hero_prepare", shown over the battle board
// once for each own hero that still waits for its set-up: the player picks
// the hero's weapon page, rune page, summon skills and (in player-versus-
// player matches outside challenges) a borrowed weapon, and confirms with
// the start button; in battles with a game server a 30 s countdown on the
// battle HUD confirms by itself. The confirmed loadout goes to the battle as
// the hero's set-up pass (SceneBattle::SendHeroInfo), once per opening.
//
// The battle's set-up reaches it through HeroPrepareScreen: the screen is
// that interface's instance while it lives. Its controls are bound through
// the UI kit's own listener, so they stay live while its worker runs a task.
class PanelHeroPrepare : public PanelAnimate, public HeroPrepareScreen, public IVoiceChatMicSwitch {
public:
    static constexpr const char* PanelName = "Panel_hero_prepare";
    static constexpr float MAX_SELECT_TIME = 30.0f;
    static constexpr float MAX_COUNT_DOWN_TIME = 10.0f;
    // The countdown's step on the HUD.
    static constexpr float CountdownStep = 0.1f;
    // The page strip's step, before the panel's scale.
    static constexpr float PageWidth = 770.0f;
    static constexpr float IndicatorSeconds = 0.25f;
    static constexpr float StripSeconds = 0.1f;
    // The test mode's weapons, in the order they are sent.
    static constexpr int TestWeapons[] = {7009, 5037, 5013, 5025, 5016, 5010, 5014, 5055, 5002};

    using ePvpEqMode = game::ePvpEqMode;
    static constexpr int RuneSlots = 13;
    static constexpr int RuneSummaryRows = 12;
    // The parts the slot copies are made of.
    static constexpr const char* WeaponSlotPart = "gui/parts/WeaponSmall";
    static constexpr const char* RuneSlotPart = "gui/parts/RuneItem";

    // A page tab of the weapon or the rune page.
    struct TabButton {
        engine::Ref<engine::GameObject> gameObject;
        engine::Ref<engine::UILabel> lbName;
        engine::Ref<engine::UIWidget> spLock;

        // The name when there is a page, the lock (and the inactive look) when not.
        void SetActive(bool b);
        void SetText(const std::string& t);
        void Select(bool b);
    };

    struct PageWeapon {
        std::vector<TabButton> tabButtons;
        engine::Ref<WeaponSmallHandler> btnItemTemplate;
        std::vector<engine::Ref<engine::GameObject>> rootsBtnItem;
        std::vector<engine::Ref<WeaponSmallHandler>> m_btnItem;
        bool made = false;
    };

    struct PageRune {
        std::vector<TabButton> tabButtons;
        engine::Ref<RuneListHandler> handlersTemplate;
        std::vector<engine::Ref<engine::GameObject>> rootsHandlers;
        std::vector<engine::Ref<RuneListHandler>> m_handlers;
        std::vector<engine::Ref<engine::UILabel>> Label_Hero_Num;
        std::vector<engine::Ref<engine::UILabel>> Label_Rune_Num;
        engine::Ref<engine::UILabel> lbRestPoint;
        bool made = false;
    };

    struct PageSummon {
        engine::Ref<engine::GameObject> btnNext, btnBefore;
        engine::Ref<UIPageView> pvSkillPage;
        std::vector<engine::Ref<engine::UIDragDropContainer>> dropSummonSkill;
        std::vector<engine::Ref<engine::GameObject>> dummySkillItem;
        std::vector<engine::Ref<SkillListHandler>> m_summonSkill;
        std::vector<engine::Ref<SkillListHandler>> Grid_button;
    };

    // The lender of a borrow button's weapon, attached to the button.
    struct BorrowWeaponFriendInfo {
        int id = 0;
        int relationship = 0;
        std::string name;
    };

    // An enemy slot: a card until the enemy's hero is on the board, then its model.
    struct EnemyPlayer {
        engine::Ref<HeroBigHandler> handler;
        engine::Ref<Hero2DHandler> handlerModel2D;
        engine::Ref<engine::UILabel> lbPlayerName;
    };

    PanelHeroPrepare();
    ~PanelHeroPrepare() override;

    // Template parts.
    engine::Ref<UISwitch> btnTalk, btnListen;
    engine::Ref<engine::GameObject> thisPanel;
    std::vector<engine::Ref<engine::GameObject>> btnPageCmd;
    engine::Ref<engine::GameObject> Btn_start, WaitOtherPlayer;
    engine::Ref<QXUIPlaysound> sePanel;
    engine::Ref<engine::GameObject> selectIndicator, pageMover;
    std::vector<engine::Ref<engine::GameObject>> pages;
    engine::Ref<engine::GameObject> BtnClosePop, BtnPopInfo, InfoPage;
    std::vector<engine::Ref<TutorialHandler>> btnTUT;
    engine::Ref<engine::UIGrid> gridBtn;
    PageWeapon pageWeapon;
    PageRune pageRune;
    PageSummon pageSummon;
    std::vector<engine::Ref<SkillListHandler>> skillHandler;
    std::array<EnemyPlayer, 2> _enemyPlayer{};
    engine::Ref<Hero2DHandler> _friendPlayer;
    engine::Ref<WeaponSmallHandler> btnPickBorrowWeaponTemplate;
    std::vector<engine::Ref<engine::GameObject>> rootsBtnBorrowWeapon;
    engine::Ref<WeaponSmallHandler> btnCurrentBorrowWeapon;

    // State.
    ePvpEqMode _pvpEqMode = ePvpEqMode::borrow;
    std::optional<PanelHeroEqParm> _pvpParm;
    SingleHero* _curHeroInfo = nullptr;
    int _selectRunePageIndex = 0;
    int _selectWeaponPageIndex = 0;
    bool _isSendHero = false;
    // The countdown of this showing has run out: a hero opened on the screen
    // after it gets no time of its own and is confirmed at once.
    bool _countdownOver = false;
    int _maxSkillPageNum = 1;
    std::vector<SingleSkill> _skillShowList;
    engine::AnimationCurve curvePanelIn{{0.0f, 0.0f}, {1.0f, 1.0f}};
    int draggingSlot = -1;
    std::vector<engine::Ref<WeaponSmallHandler>> _borrowButtons;
    bool _borrowButtonsMade = false;

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelHeroPrepare>& Parts();
    std::vector<std::string> MissingParts() const override;

    // The battle's set-up.
    void Show(const PanelHeroEqParm& parm) override;
    void Hide() override;
    bool IsActive() const override { return PanelBase::IsActive(); }
    void ShowWaitOtherPlayers() override;

    void onPanelTutorial(const std::vector<int>& parm) override;
    void InitPanelData();
    void OnPageCmd(int tab);
    void OnPopInfo();
    void OnClosePop();
    void OnReplayTutorial(int entry);

    // The weapon and rune page choices.
    void OnClickSelectPage(int tab);
    void UpdateWeaponPage();
    void InitRunePage();
    void UpdateRunePage();
    // The hero's base values beside the rune sums, from its used skin's unit row.
    void UpdateHeroBaseValues();
    // The slot items: the template's own, then copies under the other places.
    const std::vector<engine::Ref<WeaponSmallHandler>>& WeaponSlots();
    const std::vector<engine::Ref<RuneListHandler>>& RuneSlotItems();

    // The borrow page: the weapons friends and recommended players lend.
    void InitBorrowPage();
    void UpdateBorrowPage();
    void OnBorrowWeaponItem(WeaponSmallHandler& button);
    void OnCurrentBorrowWeapon();
    // The borrow buttons: the template's own, then copies under the other places.
    const std::vector<engine::Ref<WeaponSmallHandler>>& BorrowButtons();

    // The summon skill page.
    void UpdateSommonSkill();
    void UpdateSkillPage();
    void OnSkillPageChanged(int page);
    void OnClickNextPage();
    void OnClickBeforePage();
    void OnClickSkill(int item);
    void CleanSkill(int slot);
    void OnDragSkillItem();
    void OnDragSkill(int slot);
    void OnDropSkill(int slot, int skillID);

    // The voice switches of a match with partners.
    void OnTalk();
    void OnListen();
    Task coVoiceChatMicrophoneRequest();
    Task coVoiceChatListen();
    // The talk switch follows the recorder (its devices changed).
    void SetMicToggle() override;

    // The enemy and partner heroes.
    void UpdateHeroInfo();
    static bool UpdateHero2DHandler(const CharObject* unit, Hero2DHandler* widget);

    // The countdown and the send.
    void onBtnStart();
    // Shown for a hero whose loadout has not gone out, its start button up.
    bool WaitsForStart() const;
    // Sends this opening's loadout once; every later call does nothing.
    void SetPlayerHero();
    Task coUpdateTime();
    Task coCheckTutorial();

    // The page x positions and the strip's target: W, the page width at
    // the panel's scale and the screen's shape.
    float PageStripWidth() const;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void InitEventListener();
    void InitSkillListeners();
    void ShowSkillInfo(int skillID);
    Task coPlaceIndicator();
    // Redraws the heroes and the page shown.
    void UpdatePages();
    bool BorrowShown() const;
    static PanelBattle* Hud();
};

} // namespace game
