#include "battle/GameGlobal.h"

#include "assets/QxAssetManager.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/MatchServices.h"
#include "battle/ManagerReplay.h"
#include "battle/ReplayBattleLauncher.h"
#include "battle/SceneBattle.h"
#include "battle/ServerBattleLauncher.h"
#include "battle/ServerMatch.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/ProtectUtils.h"
#include "design/GameData.h"
#include "battle/SceneBattleHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "net/NetManager.h"
#include "net/NetSenderGlobal.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneGlobalLogin.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "panels/PanelManager.h"

namespace game {

namespace {

class NoPlayerServices final : public GameGlobalServices {
public:
    ServerMatch* Match() override { return nullptr; }
    int MapState() const override { return 0; }
    void DiscardPlayerData() override { Log::Info("no player data to discard"); }
    void SetLobbyHome() override { Log::Info("the lobby has no modes yet: Home stands"); }
};

std::shared_ptr<GameGlobalServices>& ServicesSlot() {
    static std::shared_ptr<GameGlobalServices> services;
    return services;
}

std::string CurrentSceneName() {
    SceneBase* scene = SceneController::Instance()->CurScene();
    return scene ? scene->SceneName() : std::string();
}

void UnloadIdleAssets() {
    if (engine::Engine::Exists()) QxAssetManager::Instance()->UnloadAssets();
}

void Switch(std::string_view sceneName, std::any value, bool showLoading) {
    SceneController::Instance()->SwitchScene(std::string(sceneName), std::move(value), showLoading);
}

template <class T>
bool Store(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
}

} // namespace

GameGlobal::GameGlobal()
    : showBattleGrid_(ClientPrefs::BattleGrid()),
      useFastSkill_(ClientPrefs::FastSkill()),
      useFastMove_(ClientPrefs::FastMove()),
      alwaysShowAttack_(ClientPrefs::AlwaysShowAttack()),
      recommendWeapon_(ClientPrefs::RecommendWeapon()),
      testHeroID_(ClientPrefs::TestHeroID()) {}

GameGlobal& GameGlobal::Instance() {
    static GameGlobal* instance = new GameGlobal();
    return *instance;
}

void GameGlobal::SetShowBattleGrid(bool value) {
    if (Store(showBattleGrid_, value)) ClientPrefs::SetBattleGrid(value);
}
void GameGlobal::SetUseFastSkill(bool value) {
    if (Store(useFastSkill_, value)) ClientPrefs::SetFastSkill(value);
}
bool GameGlobal::UseFastMove() const {
    const MatchServices* match = MatchServices::Instance();
    return (match && match->isTutorial()) || useFastMove_;
}
void GameGlobal::SetUseFastMove(bool value) {
    if (Store(useFastMove_, value)) ClientPrefs::SetFastMove(value);
}
void GameGlobal::SetAlwaysShowAttack(bool value) {
    if (Store(alwaysShowAttack_, value)) ClientPrefs::SetAlwaysShowAttack(value);
}
void GameGlobal::SetRecommendWeapon(bool value) {
    if (Store(recommendWeapon_, value)) ClientPrefs::SetRecommendWeapon(value);
}
void GameGlobal::SetTestHeroID(int value) {
    if (Store(testHeroID_, value)) ClientPrefs::SetTestHeroID(value);
}

std::string GameGlobal::GetLoginErrorMsg(int ack) {
    if (ack >= 1 && ack <= 16) return GameData::GetUIString(PanelUiDefine::LOGIN_ERROR, ack + 10);
    return GameData::GetFailureCodeText(ack);
}

void GameGlobal::InstallServices(std::shared_ptr<GameGlobalServices> services) { ServicesSlot() = std::move(services); }

GameGlobalServices& GameGlobal::Services() {
    if (!ServicesSlot()) ServicesSlot() = std::make_shared<NoPlayerServices>();
    return *ServicesSlot();
}

void GameGlobal::SendSceneNotice(int value) {
    // Like every ordinary send it waits until the client is logged in. A
    // sender bound to the connection of now: the process's shared sender
    // keeps the manager it first met, which a test may have closed since.
    NetSenderGlobal(NetManager::Instance()).SendSimpleCommand1(SceneNoticeCommand, value);
}

void GameGlobal::LeaveBattle() {
    engine::Time::SetTimeScale(1.0f);
    if (SceneBattle* battle = SceneBattle::Instance()) battle->clearBattle();
    // The battle no longer plays the server's match (a test battle's match
    // goes with test mode).
    if (dynamic_cast<ServerMatch*>(MatchServices::Instance())) MatchServices::SetInstance(nullptr);
}

void GameGlobal::EndTestMode() { TestMode = false; }

void GameGlobal::SwitchBattle() {
    UnloadIdleAssets();
    isSwitchFromLogin = false;
    GameGlobalServices& services = Services();
    if (services.MapState() <= MapStateChar) {
        if (CurrentSceneName() != SceneNameDefine::MAIN_SCENE_LOBBY) SwitchLobby();
        return;
    }
    if (CurrentSceneName() == SceneNameDefine::MAIN_SCENE_BATTLE) {
        if (BattleGlobal::Instance().CurStageID() != StageID) Log::Error("stage not matched.");
        return;
    }
    // The map state's move and the caller both ask for the battle: the
    // first one's is already on its way to the battle scene.
    if (SceneBattleHost::IsPrepared() && SceneController::Instance()->isLoading()) {
        Log::Info("the battle on stage {0} is on its way", StageID);
        return;
    }
    ServerMatch* match = services.Match();
    if (!match || !SceneBattleHost::StageOf(StageID)) {
        Log::Error("stage {0} not found.", StageID);
        SwitchLobby();
        return;
    }
    ProtectUtils::SetEncryptKey();
    if (!ServerBattleLauncher::Instance().StartBattle(*match, RandSeed)) {
        Log::Error("stage {0} not found.", StageID);
        SwitchLobby();
    }
}

void GameGlobal::ReBattle() {
    LeaveBattle();
    if (ServerMatch* match = Services().Match()) ServerBattleLauncher::Instance().StartBattle(*match, RandSeed);
}

void GameGlobal::EnterBattleScene(std::optional<int> notice) {
    SceneServices::Global().LoadGlobalPanel();
    Switch(SceneNameDefine::MAIN_SCENE_BATTLE, {}, true);
    if (notice) SendSceneNotice(*notice);
}

void GameGlobal::EnterBattleScene() {
    const MatchServices* match = MatchServices::Instance();
    EnterBattleScene(match && match->isPVPMode() ? SceneNoticePvP : SceneNoticeBattle);
}

void GameGlobal::SwitchLobby() {
#ifdef TACTICS_DEVELOPMENT
    // A developer's battle before any sign-in (a test battle, a battle log)
    // has no player whose login modules the lobby could wait for.
    if (SceneGlobal::LoginState < eLoginState::Scene) {
        Log::Info("no player is signed in: back to login in place of the lobby");
        // The login switch ends test mode, the test match with it.
        SwitchLogin(std::nullopt);
        return;
    }
#endif
    UnloadIdleAssets();
    ManagerReplay::Instance().ClearReplayData();
    EndTestMode();
    StageID = 0;
    if (ServerMatch* match = Services().Match()) match->InitFightInfo();
    LeaveBattle();
    if (CurrentSceneName() == SceneNameDefine::MAIN_SCENE_LOBBY) {
        if (SceneBase* lobby = SceneController::Instance()->CurScene(); lobby && !lobby->SubScenes().empty())
            lobby->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, false);
        Services().SetLobbyHome();
    } else {
        SceneServices::Global().LoadGlobalPanel();
        Switch(SceneNameDefine::MAIN_SCENE_LOBBY, {}, true);
    }
    SceneServices::Global().HideLoadingRabbit();
    if (PanelManager* panels = PanelManager::Instance()) panels->MarkPanelDirty("Panel_lobby");
    SendSceneNotice(SceneNoticeLobby);
}

void GameGlobal::SwitchReplay() {
    ManagerReplay::Instance().ReplayMode = true;
    isSwitchFromLogin = false;
    engine::Time::SetTimeScale(1.0f);
    // The launcher reads the replay data (a hero challenge's as a battle
    // log), prepares the battle and enters the battle scene; the switch
    // clears a running battle once the replay's frames are set aside.
    if (!ReplayBattleLauncher::Instance().SwitchReplay()) Log::Warn("the replay data cannot be played");
}

void GameGlobal::SwitchLogin(std::optional<LoginReason> reason) {
    SceneServices::Global().HideLoadingRabbit();
    UnloadIdleAssets();
    SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
    SceneGlobalLogin::Get().SetLoginState(eLoginState::Account_Fail);
    QXOrvoGamePlugin::curOrvoState = QXOrvoGamePlugin::eOrvoPluginState::Login;
    // The account's credentials go with it, and an attempt queued for it
    // (a pause and its sequence) must not sign it in again behind the login
    // scenes; the ping, the box queues and the back key go on.
    SceneGlobal::ClearLoginInfo();
    if (SceneGlobal* global = SceneGlobal::Instance()) global->DropLoginQueue();
    // The state is already below Account_Ok: the close starts no reconnect.
    NetManager::Instance().Disconnect(true);
    ManagerReplay::Instance().ClearReplayData();
    isSwitchFromLogin = true;
    EndTestMode();
    StageID = 0;
    Services().DiscardPlayerData();
    LeaveBattle();
    std::any value;
    if (reason) value = *reason;
    Switch(SceneNameDefine::MAIN_SCENE_TEMP, std::move(value), false);
}

} // namespace game
