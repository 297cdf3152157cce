#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rules/ai/AIRequestServices.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/MapVector.h"
#include "rules/board/RecordManager.h"
#include "battle/BattleGlobalQueueHost.h"
#include "battle/BattleRelayDecoder.h"
#include "battle/BattleRelayHandler.h"
#include "battle/BattleTutorialBridge.h"
#include "battle/FightPassHandler.h"
#include "battle/NetBattleQueue.h"
#include "battle/ReplayBattleSetup.h"
#include "battle/TurnTimer.h"
#include "battle/TutorialBattleState.h"
#include "battle/TutorialTurn.h"
#include "core/QxCoroutineExecuter.h"
#include "core/Random.h"
#include "core/Task.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace engine {
class Animator;
class Camera;
class GameObject;
} // namespace engine

namespace game {

class BattleExitServices;
class BattleReplayScreen;
class BattleReportServices;
class FightPassSender;
class SceneBase;
struct PanelHeroEqParm;
class TutorialOverlay;
class UnitSkills;

// The scene of a running battle without its window: it owns the board, the
// battle's shared seeded generator and the battle queue, applies every fight
// pass to the board, and drives the battle through its phase machine, team
// turn after team turn, until the result. The window and the battle screens
// sit on top of it; nothing here draws.
//
// The owner calls Frame() once per frame after engine::Time::BeginFrame. Its
// order is the order every client keeps: the battle queue applies what
// arrived, the phase loop takes at most one step, then the board and the
// battle clock advance.
class SceneBattle : public BattleSceneServices,
                    public BattleGlobalQueueHost,
                    public FightPassHandler,
                    public AIRequestServices,
                    public BattleRelayHandler {
public:
    static constexpr int WIN_TYPE_WIN = 2;
    static constexpr int WIN_TYPE_LOSE = 1;
    static constexpr int WIN_TYPE_DRAW = 0;
    // The computer-step masks of the phase machine.
    static constexpr std::uint32_t NormalUnitMask = 36;
    static constexpr std::uint32_t TowerMask = 8;
    static constexpr std::uint32_t HeroMask = 2;

    struct Options {
        std::int32_t randSeed = 0;
        // A watched live battle: sends nothing, like a replay.
        bool viewMode = false;
        // What the replay file written at the battle's end records.
        ReplayBattleSetup replaySetup;
        // Keep the PassRecords.
        bool tracePasses = false;
    };

    // `sender` carries own passes to the game server; a solo battle loops
    // them back and never uses it. `exits` is told of a failed battle.
    SceneBattle(FightPassSender& sender, BattleExitServices* exits, Options options);
    ~SceneBattle() override;
    SceneBattle(const SceneBattle&) = delete;
    SceneBattle& operator=(const SceneBattle&) = delete;

    // The scene of the running battle, or null.
    static SceneBattle* Instance();

    // Enters the battle: the stage script places the units, and the phase
    // loop starts at the first team turn. The match and BattleGlobal must
    // already hold the battle's players.
    void StartBattle();
    // One frame of the battle.
    void Frame();

    // --- properties
    PhaseState CurState() const { return _curState; }
    int CurBattleState() const override { return static_cast<int>(_curState); }
    int CurBattleResult() const override { return _resultWinTeam; }
    int MyWinType() const;
    bool isGameReady() const { return _curState > PhaseState::Gameover; }
    bool isGameResult() const { return _curState == PhaseState::GameResult; }
    bool isPlayerAction() const { return _curState == PhaseState::Hero || _curState == PhaseState::HeroAfterTurn; }
    bool isReadyForTurn() const;
    bool isReadyForSend() const;
    bool isReadyForControl() const;
    // A client that only looks on: a replay or a watched battle.
    bool isNotMainPlayer() const override;
    bool CanUseBattleStore() const;
    // The phase loop has run out: the battle is over on this client.
    bool IsBattleOver() const { return loopEnded_; }
    // The clients fell out of step: the battle was given up.
    bool IsBattleFailed() const { return battleNGSent_; }
    // Where the battle leaves for the lobby; null when it has no exits.
    BattleExitServices* Exits() const { return exits_; }
    NetBattleQueue& Queue() { return queue_; }
    // Why the replay being played was refused as damaged ("damaged replay
    // file: ..."), empty while it plays. A refused replay stops where the
    // fault was found: its recorded syncs cannot be the battle's own, or
    // the phase machine waits for a pass that the file does not hold.
    const std::string& ReplayFault() const { return replayFault_; }
    std::int32_t RandSeed() const { return options_.randSeed; }

    // Input and selection: the hero the local player controls, the unit
    // selected last, and whether the board takes commands now.
    CharObject* CurrentPlayer() const override { return currentPlayer_; }
    void UpdateCurrentPlayer(CharObject* hero) override { currentPlayer_ = hero; }
    CharObject* CurrentEnemy = nullptr;
    CharObject* CurrentEnemyUnit() const override { return CurrentEnemy; }
    void UpdateCurrentEnemy(CharObject* enemy) override { CurrentEnemy = enemy; }
    // The board takes a command of the local player: the hero phase, no own
    // pass awaiting its echo, no battle action running.
    bool IsInputOpen() const;
    // A touch on the board: the player acted this turn (no rope burn).
    void OnBoardTouched();

    // --- BattleSceneServices
    ChessFactory& chessFactory() override { return chessFactory_; }
    RecordManager& recordManager() override { return recordManager_; }
    QxRandom::Random& RandNum() override { return RandNum_; }
    void SendBattleNG() override;
    // The UI camera and the battle cameras shake (nothing without a scene).
    void Shake(float time, float strenght) override;
    bool IsReplayMode() const override;
    void OnCharMove(CharObject* obj, MapVector from, bool finalStep) override;
    void OnCharKilled(CharObject* killer, CharObject* dead) override;
    void SetBattleResult(int winteam) override;
    void stopBattle() override;
    void ResetBattleQueue() override { queue_.ResetQueue(); }
    // A headless scene has no settings, taps or tutorial overlay: drags
    // wait for a tap on the path's end and every cell takes input.
    bool UseFastMove() const override { return false; }
    bool UseFastSkill() const override { return false; }
    bool IsTutorialMatch() const override;
    bool TutorialBattleInput(MapVector pos) override;
    void TutorialWalkConfirmed() override;
    void TutorialStepClear() override;
    // The tap effect (effect row 9) where the touch meets the board.
    void PlayTapEffect() override;
    bool isTutorialTowerControl() const override;
    void ShowAttackRangeOf(CharObject* unit) override { showAttackRange.push_back(unit); }
    // The units whose attack range is shown: towers that struck a passer.
    std::vector<CharObject*> showAttackRange;
    // Battle time at which the flashed attack ranges are cleared; 0: none.
    float _showRangeTime = 0;
    // Shows the attack ranges of the units in showAttackRange and clears them
    // half a second of battle time later; every frame, in every state.
    void FlashAttackRanges();

    // --- NetBattleQueueHost (the rest comes from BattleGlobalQueueHost)
    bool HasBattleScene() const override { return true; }
    bool IsWatcher() const override { return isNotMainPlayer(); }
    bool IsSinglePlayer() const override;
    bool IsMultiPlayer() const override { return !IsSinglePlayer(); }
    bool IsReadyForRecv() const override { return isReadyForTurn(); }

    // --- turn timers
    int GetTurnRemainSeconds() const;
    float GetTurnRemainSecondsF() const;
    void SetTurnRemainSeconds(int seconds);
    const TurnTimer& Timer() const { return timer_; }

    // --- set-up, sync, computer turns, surrender and end
    void SendHeroInfo(int unitID, const std::vector<int>& skill, const std::vector<int>& weapon,
                      const std::vector<int>& rune);
    void SendPlayerSyncTurn(bool syncAll);
    void SendAiThink();
    void SendSurrender(int objID);
    void SendBattleEnd(int winteam);
    bool LocalComAction(std::uint32_t curType);
    bool LocalPlayerAction(std::uint32_t curType);
    bool LocalHeroAction();

    // --- unit actions: each is sent as the local player's pass and applied
    // when it comes back. False when nothing was sent.
    void SendMoveRequest(int senderID, const std::vector<MapVector>& path) override { PostMove(senderID, path); }
    void SendAttackRequest(int senderID, MapVector attackPos) override { PostAttack(senderID, attackPos); }
    bool PostMove(int senderID, const std::vector<MapVector>& path);
    bool PostAttack(int senderID, MapVector attackPos);
    void SendSkillRequest(int senderID, int skillID, const SkillPosList& posList) override
    {
        PostSkill(senderID, skillID, posList);
    }
    bool PostSkill(int senderID, int skillID, const SkillPosList& posList);
    bool SendBuyWeapon(int senderID, int weaponID, int buyIndex, int equipIndex) override;
    bool SendThrowWeapon(int senderID, int equipIndex) override;

    // The one place where a unit action is applied, for passes and for the
    // computer's decisions alike. Each re-checks the command against the
    // board and answers whether it was carried out.
    void ReceiveMoveResponse(int senderID, const std::vector<MapVector>& path) override { ApplyMove(senderID, path); }
    void ReceiveAttackResponse(int senderID, MapVector attackPos) override { ApplyAttack(senderID, attackPos); }
    bool ApplyMove(int senderID, const std::vector<MapVector>& path);
    bool ApplyAttack(int senderID, MapVector attackPos);
    void ReceiveSkillResponse(int senderID, int skillID, const SkillPosList& posList) override
    {
        ApplySkill(senderID, skillID, posList);
    }
    bool ApplySkill(int senderID, int skillID, const SkillPosList& posList);
    bool ReceiveBuyWeapon(int senderID, int weaponID, int buyIndex, int equipIndex);
    bool ReceiveThrowWeapon(int senderID, int equipIndex);

    // --- FightPassHandler
    void OnHeroSet(std::uint32_t playerID, const HeroSetPass& pass) override;
    void OnSwitch(std::uint32_t playerID, const SwitchPass& pass) override;
    void OnAIThink(std::uint32_t playerID, const AIThinkPass& pass) override;
    void OnPlayerState(std::uint32_t playerID, const PlayerStatePass& pass) override;
    void OnSurrender(std::uint32_t playerID, const SurrenderPass& pass) override;
    void OnBattleEnd(std::uint32_t playerID, const BattleEndPass& pass) override;
    void OnMove(std::uint32_t playerID, const MovePass& pass) override;
    void OnSkill(std::uint32_t playerID, const SkillPass& pass) override;
    void OnBuyWeapon(std::uint32_t playerID, const BuyWeaponPass& pass) override;
    void OnAttackNew(std::uint32_t playerID, const AttackNewPass& pass) override;
    void OnThrowWeapon(std::uint32_t playerID, const ThrowWeaponPass& pass) override;

    // --- AIRequestServices: a computer-controlled unit's decision is applied
    // at once on every client; a decision for the local player's own unit
    // (a stand-in playing for the human) goes out as that player's pass.
    bool RequestMove(CharObject& unit, const std::vector<MapVector>& path) override;
    bool RequestAttack(CharObject& unit, MapVector cell) override;
    bool RequestSkill(CharObject& unit, int skillID, const std::vector<std::vector<MapVector>>& cells) override;
    bool ReceiveChat(std::uint32_t send, int stringId, int objID) override;

    // Chat lines and pings of a battle of several human players travel as
    // relays through the server to every client of the battle (the sender's
    // own included); without other human players they show at once.
    void SendChat(int stringId, int objID);
    void SendPingSpot(int stringId, int objID, int x, int y);
    // A ping shows only to the pinger's team. A line or ping whose unit is
    // gone, dead or not the sender's own is dropped (the last with a warning).
    bool ReceivePingSpot(std::uint32_t send, int stringId, int objID, MapVector pos);
    void OnBattleChat(std::uint32_t playerID, const BattleChatRelay& chat) override;
    void OnBattlePingSpot(std::uint32_t playerID, const BattlePingRelay& ping) override;
    // The decoder of relay sub-types 1 and 3 into this scene.
    BattleRelayDecoder& RelayDecoder() { return relayDecoder_; }
    // The battle screen's "..." bubbles over the players waited for.
    void WaitPlayerSync(bool val);
    // A world point seen through the front camera, as a world point of the
    // UI overlay.
    glm::vec3 WorldToGridPoint(glm::vec3 world) const;
    // Where the touch (or the mouse) meets the board plane, at height 1.
    glm::vec3 WorldMousePosition() const;
    static constexpr int TapEffectID = 9;
    static constexpr float BoardHeight = 1.0f;

    // One check value of a full turn sync: the value this client drew and
    // the one the synced player reported (the same on a player's client).
    // A watcher goes on without the sync of a side whose syncs it does not
    // await (BattleGlobal::IsSyncAwaited); such a side's value is checked
    // if it comes later, and `awaiting` stays set until then.
    struct CheckRecord {
        int turn = 0;
        std::int32_t value = 0;
        std::int32_t reported = 0;
        bool awaiting = false;
    };
    const std::vector<CheckRecord>& CheckRecords() const { return checkRecords_; }

    // Where this client applied a turn sync or a computer-think pass: the
    // sender, the pass's own turn (0 for a think pass) and kind, and the
    // sync turn and phase it took effect in. Kept with Options::tracePasses,
    // so that the battle tools can hold a replay's course against that of
    // the client that recorded it. `awaited` is false for a turn sync of a
    // player this client no longer waits for (lost, or switched to the
    // server): it takes effect wherever the network happens to bring it.
    struct PassRecord {
        FightPassType type = FightPassType::Switch;
        std::uint32_t playerID = 0;
        int passTurn = 0;
        bool full = false;
        int syncTurn = 0;
        PhaseState phase = PhaseState::Gameover;
        bool awaited = true;

        friend bool operator==(const PassRecord&, const PassRecord&) = default;
    };
    const std::vector<PassRecord>& PassRecords() const { return passRecords_; }

    // The heroes whose set-up passes are still awaited before the first
    // turn, ascending: the match's PlayerHeroSetting.
    std::vector<int> HeroesToSet() const;
    // Whether the set-up pass of this hero is still awaited.
    bool IsHeroToSet(int id) const { return HeroSetting().contains(id); }
    bool HasHeroesToSet() const { return !HeroSetting().empty(); }
    // The set-up is over: no hero waits for its pass and the board is idle.
    bool IsHeroSettingDone() const;

    // The skill slots of a unit.
    static UnitSkills* SkillsOf(const CharObject& unit);
    // The sync turn in which a computer unit last finished thinking.
    int AiThinkTurn(const CharObject& unit) const;

    // --- the end of the battle
    // Where a player's end-of-battle report goes: the game server, the
    // analytics service and the result screen. Headless tools leave it out
    // and send no report.
    void SetReportServices(BattleReportServices* services) { reportServices_ = services; }
    // The scene's own tasks (the reports); stepped once per frame.
    QxCoroutineExecuter& CoroutineWorker() { return coroutineWorker_; }
    // A player's report once the phase loop has ended in GameResult.
    Task reportBattle();
    // The failed-battle report, then the way back to the lobby.
    Task RecordNG();
    // Asks the game server for weapon recommendations (simple command 329,
    // sub-type 82) and waits for its answer, which nothing reads yet.
    Task coRecommendWeapon();
    // Leaves nothing of the battle running: no phase loop, no task, no board
    // action, no pass left to send. Every main-scene switch calls it.
    void clearBattle();

    // The phase machine's own steps, public for the tutorial loop and tests.
    void NextState();
    void BattleStateLogic();
    void OnTeamStartTurn(int teamID);
    void OnTeamEndTurn(int teamID);
    void OnRebornTurn(int teamID);

    // --- tutorial battles (SceneBattleTutorial.cpp): a lesson runs its own
    // loop in place of the normal one, posts its steps to the overlay and
    // plays the computer's side from fixed scripts.
    void SetTutorialOverlay(TutorialOverlay* overlay) { tutorial_.overlay = overlay; }
    // The loading steps: the lesson's board, then the hero's set-up pass.
    void loadTutorialHero();
    void SetTutorialHero();
    // The whole entry of a headless lesson: board, set-up, first turn, loop.
    void StartTutorialBattle();
    // Starts the lesson's loop (one step per frame from Frame()).
    void TutorialControl();
    void TutorialStateLogic();
    void TutorialMessageLogic();
    void TutorialResetLogic();
    void MessageOn();
    // One tick of a scripted turn.
    void RunTutorialTurn(TutorialTurn turn);
    const TutorialUnits& TutorialBoardUnits() const { return tutorial_.units; }
    int enemyHeroActionCount() const { return tutorial_.enemyHeroActionCount; }

private:
    void StepTutorialControl();
    TutorialOverlay& Overlay();
    TutorialBattleState tutorial_;

    void StepBattleControl();
    void StepHeroSetting();
    void OnSceneUpdate();
    void AdvanceSetUpActions();
    void EndLoop();
    // A surrender left team `teamID` without a player: unless the stage
    // script has decided, the other side wins.
    void DecideSurrenderedTeam(int teamID);
    // The phase loop has run out: hands over to the end of the battle.
    void OnLoopEnded();
    void InstallSwitchHook();
    void RemoveSwitchHook();
    void SetHeroTimer();
    void StepHeroBeforeSync();
    void StepHeroAfterTurn();
    void StepHeroAfterSync();
    void StepHero();
    // Own sync missing: queues it and answers true (the step stops there).
    bool SendOwnSyncIfMissing(bool syncAll);
    // --- replay checking (SceneBattleReplayCheck.cpp)
    // The syncs of the turn reached that are recorded with the wrong kind
    // (short where full is due, or the reverse) refuse the replay: false.
    bool CheckRecordedSyncKinds(bool fullDue);
    // A watcher's check of a sync that came after the turn it belongs to.
    void CheckLateSync(int turn, std::int32_t reported);
    void CheckReplayStall();
    void RefuseReplay(std::string reason);
    bool CurTeamHasPlayer() const;

    // A unit of the board that the pass may command, or null with a warning
    // that every client logs alike.
    CharObject* CommandedUnit(FightPassType type, std::uint32_t playerID, int unitID);
    CharObject* BattleUnit(int unitID) const;
    bool IsPathWalkable(CharObject& unit, const std::vector<MapVector>& path);
    bool IsInAttackRange(CharObject& unit, MapVector cell);
    bool IsInSkillRange(CharObject& unit, int skillID, const std::vector<std::vector<MapVector>>& posList);
    void SendUnitPass(std::shared_ptr<FlashBaseRequest> request);

    NetBattleQueue queue_;
    BattleExitServices* exits_;
    Options options_;
    ChessFactory chessFactory_;
    RecordManager recordManager_;
    QxRandom::Random RandNum_;
    TurnTimer timer_;

    PhaseState _curState = PhaseState::Gameover;
    bool _nextStateDirty = false;
    float _curLogicDelay = -1.0f;
    int _resultWinTeam = -1;
    int AIThinkCount = 0;
    // Real time (unscaled) before which no computer-think pass is sent.
    double aiCooldownEnd_ = 0.0;
    CharObject* _curActiveAI = nullptr;
    int _curAiActionCount = 0;
    double delayEnd_ = -1.0;
    bool loopRunning_ = false;
    bool loopEnded_ = false;
    bool battleNGSent_ = false;
    // The last phase step of a watcher waited for a pass (a sync or a
    // computer turn's pace).
    bool awaitsPass_ = false;
    // A watcher's record of each player's last sync that moved its turn: full or short.
    std::map<std::uint32_t, bool> lastSyncFull_;
    std::string replayFault_;

    // Stands in for the match's set of heroes to set when no match is
    // registered.
    std::set<int> ownHeroSetting_;
    std::set<int>& HeroSetting();
    const std::set<int>& HeroSetting() const;
    std::vector<CheckRecord> checkRecords_;
    std::vector<PassRecord> passRecords_;
    void TracePass(FightPassType type, std::uint32_t playerID, int passTurn, bool full);
    FightPassSender* uploadSender_;
    BattleRelayDecoder relayDecoder_{*this};
    // The stage script's tutorials and the tutorial panel's bubbles.
    BattleTutorialBridge tutorialBridge_{*this};
    CharObject* currentPlayer_ = nullptr;
    std::map<int, int> aiThinkTurn_;

    // The end of the battle.
    BattleReportServices* reportServices_ = nullptr;
    bool battleEndSent_ = false;
    int switchHook_ = 0;
    // Last: its tasks go before anything they use.
    QxCoroutineExecuter coroutineWorker_;

    static SceneBattle* instance_;

    // --- loading, hero set-up, intro and board input on the engine scene
    // that carries the battle (SceneBattleLoading*.cpp)
public:
    // Progress of every step of the loading chain.
    static constexpr float ProgressStart = 0.1f;
    static constexpr float ProgressPanels = 0.6f;
    static constexpr float ProgressMap = 0.8f;
    // Board input codes of onMap.
    static constexpr int InputTap = 1;
    static constexpr int InputDragStart = 3;
    static constexpr int InputDrag = 4;
    static constexpr int InputDragEnd = 5;
    static constexpr int InputLongPress = 6;

    // The engine scene whose executor, progress and panels the loading
    // chain uses. A scene driven this way starts its phase loop from the
    // chain, never from StartBattle.
    // `overlay` parents the screens that stay above the others.
    void AttachScene(SceneBase* scene, engine::GameObject* overlay);
    SceneBase* Scene() const { return scene_; }
    void OnSceneStart();
    void OnSceneSwitched();
    Task coSendLoadingPass();
    Task coPreloadAssets();
    Task coLoadMap();
    Task loadHero();
    Task loadTestHero();
    Task coEnableScene();
    Task CameraAnimator();
    Task SetSinglePlayerHero();
    Task SetMultiPlayerHero();
    Task SetTestHero();
    Task startBattle();
    // Starts the phase loop: Frame() takes its steps from then on.
    void BattleControl();
    void SendLoadingPass(int percent);
    void LoadAudioBgm();
    // The loading percentage of a solo battle's local player.
    int SelfLoading() const { return selfLoading_; }
    // The stage whose map is shown (stage 2 shows one of 101 to 109).
    int MapStageID() const { return mapStageID_; }
    engine::GameObject* MapObject() const;
    engine::Camera* FrontCamera() const;
    engine::Camera* BackCamera() const;
    // The parameter the preparation screen is opened with for a hero.
    PanelHeroEqParm HeroEqParm(const CharObject& hero, bool withOpponents) const;

    // A touch on the board (a cell and an input code) from the battle screen.
    void onMap(MapVector grid, int type);
    void OnMapLongPress(MapVector pos);
    // A living tower stands on the cell (the towers' touch areas show their
    // tooltip over it).
    bool isTowerHere(MapVector pos) const;
    bool isDragging = false;
    // Once per frame after Frame(): the shown hero's focus (its move, attack
    // and skill ranges on the board) follows whether it may act now.
    void UpdateHeroFocus();

private:
    // Heroes of human players wait for their set-up pass, on watchers too.
    void CollectHeroesToSet();
    void RunOpeningEvents();
    bool IsControlAllowed() const;
    bool _showEnemyRange = false;
    // The shown hero whose focus runs (its ranges are drawn), by id since
    // units outlive no battle; 0 while no focus runs.
    int focusedHeroID_ = 0;
    SceneBase* scene_ = nullptr;
    int selfLoading_ = 0;
    int mapStageID_ = 0;
    engine::Ref<engine::GameObject> uiOverlay_;
    engine::Ref<engine::GameObject> mapObject_;
    engine::Ref<engine::Camera> backCamera_;
    engine::Ref<engine::Camera> frontCamera_;
    // Where the map placed its cameras: the shakes return them there.
    glm::vec3 backRest_{0.0f};
    glm::vec3 frontRest_{0.0f};
    engine::Ref<engine::GameObject> mapGrid_;
    engine::Ref<engine::Animator> introAnimator_;

    // --- the end of a replay and of a watched battle (SceneBattleReplay.cpp)
public:
    // The replay control bar; without one, an engine scene's loaded bar
    // "Panel_battle_replay" serves.
    void SetReplayScreen(BattleReplayScreen* screen) { replayScreen_ = screen; }
    // The phase loop of a replay has run out.
    Task stopReplay();
    // The phase loop of a watched live battle has run out: what this client
    // recorded becomes the replay data.
    Task stopView();

private:
    // Watch again (the replay data) or back to the lobby.
    Task AskWatchAgain();
    BattleReplayScreen* ReplayScreen() const;
    BattleReplayScreen* replayScreen_ = nullptr;
};

} // namespace game
