#pragma once

#include "rules/board/BattleRecord.h"
#include "rules/board/MapVector.h"
#include "battle/BattleMainScreen.h"
#include "core/Task.h"
#include "engine/core/Ref.h"
#include "ui/battle/hud/BoardInputFilter.h"
#include "ui/battle/hud/HudClock.h"
#include "ui/battle/hud/HudHeroPanel.h"
#include "panels/PanelBase.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class AudioSource;
class Camera;
class GameObject;
class ParticleSystem;
class Transform;
class UIGrid;
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

class CharObject;
class Hero2DHandler;
class HistoryHandler;
class HistorySmallHandler;
class MeshProgress;
class HudScreenServices;
class QXLabel;
class QXUIPlaysound;
class SceneBattle;
class SkillListHandler;
class WeaponSmallHandler;

// The heads-up display of a battle, "Panel_battle_main": touches on the board
// become cell codes for the battle scene, the skill buttons and the end-turn
// button, the turn clock (seconds, closing bars, countdown of the last turns,
// sudden death, the end-turn block's turn-state) and the tips. It redraws
// what follows the battle state when marked dirty and runs two periodic
// tasks while enabled (every frame and every 0.5 s). It never changes the
// battle state: everything it asks goes through the battle scene's calls.
class PanelBattle final : public PanelBase, public BattleMainScreen {
public:
    static constexpr const char* PanelName = "Panel_battle_main";
    // Its strings (the battle section, and the common ones where named).
    static constexpr int SurrenderQuestionString = 14;
    static constexpr int SurrenderAsLossQuestionString = 17;
    static constexpr int RoundString = 20;
    static constexpr int EnemyTurnString = 21;
    static constexpr int EndTurnString = 22;
    static constexpr int BackString = 30;
    static constexpr int MenuString = 31;
    static constexpr int LeaveReplayQuestionString = 57;  // COMMON
    static constexpr int StopWatchingQuestionString = 63; // COMMON

    PanelBattle();
    ~PanelBattle() override;

    // The board cell under a screen point seen through the battle camera,
    // none when the view ray misses the board's plane. A point beside the
    // board gives the nearest edge cell, as the units' drag input expects.
    static std::optional<MapVector> CellAtScreenPoint(const engine::Camera& camera, glm::vec2 screen,
                                                      bool upsideDown);
    // "countDown" followed by the number.
    static std::string CountDownNumSprite(int num);
    // The atlas of the HUD's own sprites.
    static constexpr const char* Atlas = "art/atlas/battle.json";

    CharObject* CurPlayer() const { return _curPlayer; }
    CharObject* CurEnemy() const { return _curEnemy; }

    void PlayResetLevelFx();
    void OnBattleSetCamera() override;
    void OnBattleEnd();

    // Turn clock and tips.
    void UpdateBattleInfo();
    void UpdateTurnTimeObject();
    void UpdateTurnEffect();
    void UpdateSkillTip();
    void UpdateTurnTime();
    void UpdateCountDown();
    void UpdateSuddenDeath();
    void SetSkillTip(const std::string& content, bool forceShow);
    void SetBigTip(const std::string& content);
    void SetTimeLabel(const std::string& text);
    void SetTimeLabelActive(bool active);
    void SetEndTurnLabel(const std::string& text, glm::vec3 colour);
    void prepareTimeBlockShow(bool isMyFirst);
    void SetHeroPrepareBlack(bool state);
    int TurnEffectState() const { return _turnEffectState; }
    // The battle menu's row heights, without and with the voice options.
    static constexpr float MenuRows = 92.0f;
    static constexpr float MenuRowsWithPartners = 76.0f;
    std::int64_t TickCount() const;

    // Board input handlers (the touch areas' listeners call them).
    void touchMap(engine::GameObject& widget);
    void dragStartMap(engine::GameObject& widget);
    void dragMap(engine::GameObject& widget);
    void dragEndMap(engine::GameObject& widget);
    void OnLongPressMap(engine::GameObject& widget);
    void onHoverMap(engine::GameObject& widget, bool over);

    // Buttons.
    void OnUseHeroSkill(engine::GameObject& button);
    void OnUseSummonSkill(engine::GameObject& button);
    void OnLongPressSkill(engine::GameObject& button);
    void OnPressSkill(engine::GameObject& button, bool isPress);
    void OnPressFinishTurn(engine::GameObject& button, bool isPress);
    void OnClickFinishTurn(engine::GameObject& button);

    // The hero panels: the own unit (the one controlled or looked at) and
    // the enemy selected last, redrawn at every dirty redraw.
    struct aGroupHero {
        engine::Ref<Hero2DHandler> hero2DHandler;
        engine::Ref<engine::UILabel> lbHp;
        engine::Ref<engine::UILabel> lbPhyAtk;
        engine::Ref<engine::UILabel> lbMagAtk;
        engine::Ref<engine::UISprite> txBloodBar;
        engine::Ref<engine::UILabel> lbKillCount;
        engine::Ref<engine::UILabel> lbMana;
        engine::Ref<engine::UILabel> lbShield;
        engine::Ref<engine::UILabel> lbSpeed;
        std::vector<engine::Ref<engine::UISprite>> spBuff;
        std::vector<int> showBuffID;
        std::vector<engine::Ref<engine::GameObject>> fxBuff;
        std::vector<engine::Ref<engine::UILabel>> lbBuffCount;
        engine::Ref<engine::GameObject> deadFx;
        engine::Ref<engine::GameObject> deadScar;

        void Clear();
        void SetHP(int cur, int max);
        void SetAliveState(bool alive);
        void SetShield(int val);
        void PlayDeadEffect();
        void PlayBuffEffect(int index);
        void SetBuff(int index, int buffID);
        void HideBuff(const std::vector<bool>& showList);
    };
    aGroupHero playerHeroInfo;
    aGroupHero enemyHeroInfo;
    void UpdateEnemyHero();
    void UpdateMyHero();
    // Shows a number with the change animation: a rise pops the label, a
    // fall spins it, an unchanged value only rewrites the text. The format
    // holds "{0}" for the value.
    void SetLabel(engine::UILabel* label, int value, const char* format = nullptr);
    void SetLabelMoney(int val);
    void OnClickHero(engine::GameObject& button);
    void OnClickMyBuff(engine::GameObject& button);
    void OnClickEnemyBuff(engine::GameObject& button);

    // The action history: the six newest actions as a column of rows, a
    // detail card while a row is held or dragged over.
    static constexpr int RECORD_NUM = 6;
    static constexpr int HISTORY_SPACING = 60;
    static constexpr int HISTORY_DIR = -1;
    void UpdateHistory();
    // Moves the shown rows down by newNum slots; -1 removes them all.
    void HistoryMoveUp(int newNum);
    void HistoryAddNew(const ArrangeHEvent& e, int offset);
    void OnPressHistory(engine::GameObject& obj, bool press);
    void OnOverHistory(engine::GameObject& obj);
    void OnOutHistory(engine::GameObject& obj);
    // The row template asset and where rows are made; the rows made so far.
    std::string historySmallTemplate = "gui/hud/HistorySmall";
    engine::Ref<engine::GameObject> historySmallParent;
    std::vector<engine::Ref<HistorySmallHandler>> historySmallInstances;
    engine::Ref<HistoryHandler> historyBig;
    std::vector<ArrangeHEvent> _events;
    int preHistoryID = -1;

    // Chat, pings and the connection mark.
    struct UIChatWithHero {
        engine::Ref<engine::UIWidget> MsgBubble;
        engine::Ref<engine::UILabel> lbMsgBubbleText;
        engine::Ref<engine::UISprite> spMsgBubble;
        engine::Ref<engine::UISprite> spEmote;
        CharObject* charObj = nullptr;
    };
    void UpdateChatList();
    void UpdateChat();
    void UpdatePing();
    void OnOpenChatList(engine::GameObject& button);
    void OnClickChatMsg(engine::GameObject& button);
    void OnClickPingMsg(engine::GameObject& button);
    void OnSwitchChatList(engine::GameObject& button);
    void OnPingMap(engine::GameObject& button);
    void OnCloseChatList(engine::GameObject& button);
    void AddChat(CharObject& obj, int stringID) override;
    void AddPingSpot(CharObject& obj, int stringID, MapVector pos) override;
    void WaitPlayerSync(bool val) override;
    // A fading bubble (1.5 s, then 0.5 s out) or, in the second form, a
    // staying one (isActive) or the removal of the player's bubble.
    void AddChatShow(const CharObject& obj, const std::string& content, int emoteID);
    void AddChatShow(const CharObject& obj, const std::string& content, bool isActive, int emoteID);
    void CleanChatShow(const CharObject& obj);
    void AddPingEffect(MapVector pos, int type, bool isMine);
    // The coins of a kill fly from the dead unit's cell (a world point) to
    // the money label, which counts up as they arrive; only for the shown
    // hero. Kills of one frame count from the first amount to the last.
    void PlayCoinFlyAnimation(const CharObject& killer, glm::vec3 chessPos, int coinCount, int moneyBefore,
                              int moneyAfter);
    const UIChatWithHero* BubbleOf(const CharObject& obj) const;
    // The milliseconds clock of the chat cool-down; real time unless a test sets it.
    std::function<std::int64_t()> tickCount;
    // The ping marker's effect row.
    static constexpr int PingEffectID = 5;

    // Menu, back button and store button.
    void onMenu(engine::GameObject& button);
    void onMenuClose(engine::GameObject& button);
    Task onMenuOption(engine::GameObject& button);
    Task coSendSurrender();
    Task coViewBack(engine::GameObject& button);
    void OnClickBuyWeapon(engine::GameObject& button);

    // Quick buy: the card's weapon bought at once, with a glow flying from
    // the card to the hero; a long press shows the weapon's details.
    void OnClickQuickBuy(engine::GameObject& button);
    void OnLongPressQuickBuy(engine::GameObject& button);
    void QuickBuyFlyFx(bool isUnique);
    Task coQuickBuyFlyFxMove(glm::vec3 start, glm::vec3 end);
    // The weapon the quick-buy card offers: its listener's parameter, else its weapon.
    int QuickBuyWeaponID() const;
    Task coVoiceChatMicrophoneRequest();
    Task coVoiceChatListen();
    void SetMicToggle();
    // The request that starts (1) or stops (0) the relay of voice packets.
    static constexpr int VoiceListenRequest = 67;
    // Back to the levels of a fresh process (tests).
    static void ResetPastVolumes();

    // The replay speed control: the next pace of the cycle (replays only,
    // until the replay bar takes its place).

    void onPanelTutorial(const std::vector<int>& parm) override;
    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelBattle>& Parts();
    std::vector<std::string> MissingParts() const override;
    // Whether the screen answers a tap on its buttons now: its menu and the
    // rest pass over taps until the battle has begun (during the intro
    // camera) and once it is over.
    bool AnswersTaps() const;

    // Where the board codes go; the battle scene's onMap unless a test sets it.
    std::function<void(MapVector, int)> onBoardCode;
    // The touches on the screen and the cell of the current touch; the UI
    // camera's unless a test sets them.
    std::function<int()> touchCount;
    std::function<std::optional<MapVector>()> touchCell;

    // Template references.
    engine::Ref<engine::GameObject> uiPanel;
    engine::Ref<engine::GameObject> transAnchorTop;
    engine::Ref<engine::GameObject> transAnchorBtm;
    engine::Ref<QXLabel> lbMenu;
    engine::Ref<engine::GameObject> btnView;
    engine::Ref<engine::GameObject> btnMenu;
    engine::Ref<engine::GameObject> tfMenuPage;
    engine::Ref<engine::GameObject> btnMenuClose;
    std::vector<engine::Ref<engine::GameObject>> btnMenuOption;
    engine::Ref<engine::UIGrid> gridbtnMenuOption;
    std::vector<engine::Ref<engine::GameObject>> colliderTower;
    engine::Ref<engine::GameObject> noWalkableArea;
    engine::Ref<engine::GameObject> turnEffect;
    engine::Ref<engine::GameObject> turnText_CHT;
    engine::Ref<engine::GameObject> turnText_EN;
    engine::Ref<engine::GameObject> suddenDeath;
    engine::Ref<engine::GameObject> suddenDeathModeFx;
    engine::Ref<engine::GameObject> CountDown;
    engine::Ref<engine::UISprite> spCountDnNum;
    engine::Ref<engine::GameObject> timeUpExplosion;
    engine::Ref<MeshProgress> progressL;
    engine::Ref<MeshProgress> progressR;
    engine::Ref<QXUIPlaysound> progressAudio;
    engine::Ref<QXUIPlaysound> progressExplosionAudio;
    engine::Ref<engine::UILabel> lbRound;
    engine::Ref<engine::UILabel> lbRoundTime;
    std::vector<engine::Ref<SkillListHandler>> btnHeroSkill;
    engine::Ref<engine::GameObject> skillSelect;
    engine::Ref<engine::GameObject> summonSkillSelect;
    std::vector<engine::Ref<SkillListHandler>> btnSummonSkill;
    std::vector<engine::Ref<engine::UILabel>> lbBtnsummonSkillCD;
    engine::Ref<engine::GameObject> MapAll;
    engine::Ref<engine::GameObject> UIBtnTurn;
    engine::Ref<QXUIPlaysound> seCameraAnime;
    engine::Ref<QXUIPlaysound> seTurnStart;
    engine::Ref<QXUIPlaysound> seTurnEnd;
    engine::Ref<QXUIPlaysound> seFinish;
    engine::Ref<engine::GameObject> EndTurnBlock;
    engine::Ref<engine::UILabel> EndTurnText;
    engine::Ref<engine::GameObject> EndTurn_fx;
    engine::Ref<engine::UIWidget> EndTurn_fx1;
    engine::Ref<engine::GameObject> EndTurn_ableFx;
    engine::Ref<engine::GameObject> EndTurn_fx_oppo;
    engine::Ref<engine::GameObject> endTurnTitleFx;
    engine::Ref<engine::GameObject> heroPrepareBlack;
    engine::Ref<engine::GameObject> btnBuyWeapon;
    engine::Ref<WeaponSmallHandler> weaponCardSmall;
    engine::Ref<engine::UILabel> lbMoney;
    engine::Ref<engine::GameObject> quickBuyTipFx;
    // Template names of the quick-buy glow and of a coin burst.
    std::string quickBuyFlyFx = "gui/hud/QuickBuyFly";
    std::string fxFlyCoin = "gui/hud/FlyCoin";
    engine::Ref<engine::GameObject> dynamicPanel;
    engine::Ref<QXUIPlaysound> seQuickBuy;
    engine::Ref<QXUIPlaysound> seQuickBuy2;
    engine::Ref<engine::ParticleSystem> fxFlyCoinReached;
    std::vector<engine::Ref<engine::GameObject>> fxFlyingCoins;
    // The mana row, the attack-ready marks and the quick-buy card's parts
    // around the own panel. The two materials are sprite names.
    std::string playerManaIconDefault = "mana_icon";
    std::string playerManaIconWillCost = "mana_icon_cost";
    std::vector<engine::Ref<engine::UISprite>> playerManaIcon;
    std::vector<engine::Ref<engine::GameObject>> playerManaWillCostFx;
    std::vector<engine::Ref<engine::GameObject>> playerManaAddFx;
    std::vector<engine::Ref<engine::GameObject>> playerManaCostFx;
    engine::Ref<engine::GameObject> fxAtkFire;
    engine::Ref<engine::GameObject> psAtkStartFire;
    engine::Ref<engine::GameObject> psAtkDoneFire;
    engine::Ref<engine::GameObject> TweenBuyWeapon;
    engine::Ref<engine::GameObject> remindBuyWeapon;
    engine::Ref<engine::UILabel> lbSkillTip;
    engine::Ref<engine::UILabel> lbBigTip;
    engine::Ref<engine::GameObject> resetLevelFx;
    engine::Ref<engine::UISprite> btnOpenChatMsg;
    engine::Ref<engine::GameObject> tweenChat;
    engine::Ref<engine::GameObject> ChatMsgRoot;
    std::vector<engine::Ref<QXLabel>> lbChatMsg;
    engine::Ref<engine::GameObject> PingMsgRoot;
    std::vector<engine::Ref<QXLabel>> lbPingMsg;
    engine::Ref<engine::GameObject> btnSwithChatMsg;
    engine::Ref<engine::GameObject> btnSwithChatMsgLeft;
    engine::Ref<engine::GameObject> btnCloseChatMsg;
    engine::Ref<engine::GameObject> btnPingMap;
    engine::Ref<engine::GameObject> lbPingHint;
    engine::Ref<engine::GameObject> fxOpenChatMsg;
    engine::Ref<engine::GameObject> fxCloseChatMsg;
    std::vector<UIChatWithHero> uiChatWithHero;
    std::vector<engine::Ref<engine::UISprite>> spPings;
    engine::Ref<engine::GameObject> spPing;
    engine::Ref<engine::GameObject> spPingX;

    // Run-time state.
    glm::vec3 localTopAnchor{0.0f, 640.0f, 0.0f};
    glm::vec3 localBottomAnchor{0.0f, -640.0f, 0.0f};
    bool _showSkill = false;
    bool _initMsg = false;
    bool _showBtnMsg = false;
    bool SendSurrendering = false;
    bool _isPingType = false;
    int _selectPingType = -1;
    std::int64_t _chatCoolDown = 0;
    bool _isShowChatList = false;
    bool _isShowingChatList = false;
    float lastPingPercent = 1.0f;
    std::map<const engine::UILabel*, int> labelValueDict;
    int _deadStatePlayer = 0;
    int _deadStateEnemy = 0;
    int _lastManaCount = 0;
    HudHeroPanel::AimedCost _skillCost;
    int playerMoney = -1;
    int playerHp = -1;
    std::array<int, 6> playerEquip{};
    bool _isHaveEquipRecommend = false;
    // A coin flight drives the money label: the hero panel leaves it alone.
    bool isCoinAnimPlaying = false;
    // Whether the attack-ready marks play forward.
    bool atkFireForward = false;
    int coinFly_moneyBefore = 0;
    int coinFly_moneyAfter = 0;
    std::int64_t coinFly_callFrame = -1;
    int quickBuyFlyFxCount = 0;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override;

private:
    void InitEventListener();
    void BindBoardArea(engine::GameObject& area, bool tower);
    void SetupAnchors();
    void InitUI();
    void UpdateMenuOption();
    void UpdateHeroFrame(aGroupHero& panel, const CharObject& unit, bool own);
    void UpdateHeroStats(aGroupHero& panel, const CharObject& unit);
    void UpdateBuffIcons(aGroupHero& panel, const CharObject& unit);
    void UpdateManaRow(const CharObject& unit);
    void UpdateQuickBuy(const CharObject& unit);
    void UpdateSummonAndHeroSkills(const CharObject& unit);
    // Once a battle, when the own hero phase first begins (for a watcher,
    // that of the side it follows): one log line of what the
    // HUD and the board show then (the hero, its HP and skills, every unit of
    // the other sides), for the runs that check it.
    void ReportFirstOwnTurn(const CharObject& unit);
    void OnClickBuff(aGroupHero& panel, engine::GameObject& button);
    void BindHeroPanel(aGroupHero& panel, bool own);
    void UseSkill(engine::GameObject& button, bool summon);
    void ShowBubble(const CharObject& obj, const std::string& content, bool staying, bool isActive, int emoteID);
    void BoardCode(std::optional<int> code, std::optional<MapVector> cell);
    std::optional<MapVector> CurrentCell() const;
    int CurrentTouchCount() const;
    void StartTurnTransition(int state);
    bool IsMyTurnDone() const;
    Task coPanelUpdate();
    Task coPanelUpdateFast();

    std::unique_ptr<HudScreenServices> services_;
    int coinFlightsRunning_ = 0;
    CharObject* _curPlayer = nullptr;
    CharObject* _curEnemy = nullptr;
    bool firstOwnTurnReported_ = false;
    double _skillTipTime = 0.0;
    int _bigTipTween = 0;
    BoardInputFilter boardInput_;
    bool updateTurnTimeLate = false;
    bool ticking_ = false;
    HudClock::Explosion explosion_;
    int countDonwTurnNumber = 0;
    int _turnEffectState = 0;
    double turnEffectUntil_ = 0.0;
    // When the "Your turn" banner leaves: it announces the turn, then clears
    // the board it would cover for the rest of it.
    double turnBannerUntil_ = 0.0;
};

} // namespace game
