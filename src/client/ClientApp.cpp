#include "client/ClientApp.h"
#include "client/ClientComponents.h"
#include "client/GlobalSceneServices.h"
#include "player/platform/QXNotificationMgr.h"
#include "player/platform/QXOrvoTunePlugin.h"
#include "scenes/SceneLogin.h"
#include "ui/login/PanelLogin.h"
#include "ui/shop/PanelShopCash.h"
#include "client/PlayerMsgboxData.h"

#include "battle/SceneBattleHost.h"

#include "core/ClientPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "fx/skill/SkillFxPlayer.h"
#include "receiver/NetReceiverGlobal.h"
#include "player/PlayerDataLifecycle.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/profile/PlayerPayRebornServices.h"
#include "player/profile/PlayerReportServices.h"
#include "scenes/AudioManager.h"
#include "scenes/LobbyBackground.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneInit.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "scenes/ScenePrelogin.h"
#include "scenes/SceneTemp.h"
#include "scenes/StandaloneBorder.h"
#include "ui/lobby/scene/LobbySceneBuilder.h"
#include "client/LobbyServices.h"
#include "panels/MsgboxPlayerData.h"
#include "panels/PanelManager.h"
#include "panels/PanelSceneServices.h"

#include <string>

namespace game {

namespace {

// A main scene: its UI root with the UI camera, the scene script on the root
// and the border object.
template <class Script>
void BuildMainScene(engine::Scene&) {
    engine::GameObject* root = ClientApp::CreateUIRoot("UI Root", true);
    auto* script = root->AddComponent<Script>();
    script->SetUICamera(root);
    engine::GameObject::Create("Border", &root->GetTransform())->AddComponent<StandaloneBorder>();
}

// The lobby: its UI root with the scene's UI camera, the overlay and side
// roots with theirs and the lobby's sub scenes.
void BuildLobby(engine::Scene&) {
    engine::GameObject* root = ClientApp::CreateUIRoot("UI Root", true);
    BuildLobbyScene(*root);
    engine::GameObject::Create("Border", &root->GetTransform())->AddComponent<StandaloneBorder>();
}

void BuildSplash(engine::Scene&) {
    engine::GameObject* root = ClientApp::CreateUIRoot("UI Root", true);
    engine::TemplateLibrary::Shared().Instantiate("gui/scenes/splash", &root->GetTransform());
}

} // namespace

ClientApp::ClientApp(engine::Engine& engine) : engine_(engine) {
    loadedListener_ = engine_.Scenes().SceneLoaded().Add(
        [this](engine::Scene& scene, engine::LoadSceneMode) { KeepOverlayOnTop(scene); });
}

ClientApp::~ClientApp() {
    engine_.Scenes().SceneLoaded().Remove(loadedListener_);
    SceneServices::InstallGlobal(nullptr);
    SceneServices::InstallPanels(nullptr);
    SceneServices::InstallTestBattle(nullptr);
    GlobalSceneServices::Uninstall();
    PlayerData::Uninstall();
    SkillFxPlayer::Uninstall();
    ReportPlayerServices::Install(nullptr);
    MsgboxPlayerData::Install(nullptr);
    LobbyServices::Uninstall();
    PlayerPayRebornServices::SetBattleShop(nullptr);
    PlayerPayRebornServices::SetTotalPoints(nullptr);
    InstallAudioVolumes(false);
    SceneLogin::SetRegistrationAction(nullptr);
    ScenePrelogin::SetAttributionTouch(nullptr);
    ScenePrelogin::SetNotificationsTouch(nullptr);
    engine::TweenManager::Default().KillAll();
}

void ClientApp::InstallAudioVolumes(bool install) {
    ClientPrefsServices services = ClientPrefs::Services();
    services.setAudioVolume = nullptr;
    if (install) {
        services.setAudioVolume = [](int sourceType, float volume) {
            AudioManager::Instance()->SetVolume(static_cast<AudioSourceType>(sourceType), volume);
        };
    }
    ClientPrefs::SetServices(std::move(services));
}

engine::GameObject* ClientApp::CreateUIRoot(const char* name, bool withCamera) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->SetLayer(UILayer);
    // Every screen is laid out 720 units across: on a screen narrower than
    // 9:16 the root keeps that width and shows more height, as the lobby's
    // and the battle's anchors to the top and bottom edges expect.
    root->AddComponent<engine::UIRoot>()->SetFitWidth(true);
    // A scene's camera delivers the touches of its own panels and of the
    // overlay's (the overlay has no camera of its own).
    if (withCamera) root->AddComponent<engine::UICamera>()->eventReceiverMask = (1u << UILayer) | (1u << GlobalUILayer);
    return root;
}

void ClientApp::RegisterScenes() {
    RegisterClientComponents(engine::ComponentRegistry::Shared());
    SceneLogin::SetRegistrationAction(&QXOrvoTunePlugin::Registration);
    ScenePrelogin::SetAttributionTouch(&QXOrvoTunePlugin::Touch);
    ScenePrelogin::SetNotificationsTouch(&QXNotificationMgr::Touch);
    GlobalSceneServices::Install();
    PlayerData::Install();
    SkillFxPlayer::Install();
    PlayerReportServices::Install();
    MsgboxPlayerData::Install(std::make_shared<PlayerMsgboxData>());
    LobbyServices::Install();
    // A paid revive short of gold opens the cash shop over the battle.
    PlayerPayRebornServices::SetTotalPoints([] { return ManagerPayStore::Instance().nTotalPoint(); });
    PlayerPayRebornServices::SetBattleShop(&PanelShopCash::ShowBattleShop);
    InstallAudioVolumes(true);
    engine::SceneManager& scenes = engine_.Scenes();
    scenes.RegisterScene(SplashSceneName, BuildSplash);
    scenes.RegisterScene(std::string(SceneNameDefine::MAIN_SCENE_INIT), BuildMainScene<SceneInit>);
    scenes.RegisterScene(std::string(SceneNameDefine::MAIN_SCENE_TEMP), BuildMainScene<SceneTemp>);
    scenes.RegisterScene(std::string(SceneNameDefine::MAIN_SCENE_PRELOGIN), BuildMainScene<ScenePrelogin>);
    scenes.RegisterScene(std::string(SceneNameDefine::MAIN_SCENE_BATTLE), BuildMainScene<SceneBattleHost>);
    scenes.RegisterScene(std::string(SceneNameDefine::MAIN_SCENE_LOGIN), BuildMainScene<SceneLogin>);
    scenes.RegisterScene(std::string(SceneNameDefine::MAIN_SCENE_LOBBY), BuildLobby);
#ifdef TACTICS_DEVELOPMENT
    SceneServices::InstallTestBattle([] {
        // The question and the switch run on the scene the button is on.
        if (SceneBase* scene = SceneController::Instance()->CurScene())
            scene->CoroutineWorker() + RoutinePtr(PanelLogin::OnFight());
    });
#endif
}

void ClientApp::Boot() {
    // The lobby's pages name their background as they show; until one has,
    // a booted client shows the first, whatever an earlier client of this
    // process showed last.
    LobbyBackground::displaybackGround = 0;
    // The overlay has no camera of its own: the current scene's UI camera
    // reaches every root, and one camera per touch keeps a tap from firing twice.
    engine::GameObject* overlay = CreateUIRoot("Global UI", false);
    overlay->SetLayer(GlobalUILayer);
    engine::GameObject::DontDestroyOnLoad(overlay);
    overlay_ = overlay;
    // The persistent global scene: the login state machine, the connection's
    // events and the server messages' receiver.
    auto* global = overlay->AddComponent<SceneGlobal>();
    global->SetNetReceiver(std::shared_ptr<NetReceiverBase>(NetReceiverGlobal::Create()));
    // Its two full-screen pictures lie below every scene: their root is
    // enabled before any scene's and never again.
    engine::GameObject* backdrop = CreateUIRoot("Global Background", false);
    engine::GameObject::DontDestroyOnLoad(backdrop);
    // Widgets draw only inside a panel: the pictures' panel lies below all others.
    backdrop->AddComponent<engine::UIPanel>()->SetDepth(-100);
    backdrop_ = backdrop;
    auto makePicture = [backdrop](const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name, &backdrop->GetTransform());
        object->SetLayer(UILayer);
        auto* texture = object->AddComponent<engine::UITexture>();
        texture->SetDimensions(960, backdrop->GetComponent<engine::UIRoot>()->ManualHeight());
        return texture;
    };
    global->SetBackgrounds(makePicture("background"), makePicture("backgroundAlpha"));
    services_ = PanelSceneServices::Install(overlay);
    PanelManager::Instance()->CoroutineWorker() + RoutinePtr(services_->coLoadGlobalPanels());
    engine_.Scenes().LoadScene(SplashSceneName);
}

std::string ClientApp::StartupFaultText(const std::vector<std::string>& faults) {
    std::string text = "The game cannot start:";
    for (const std::string& fault : faults) text += "\n- " + fault;
    return text;
}

void ClientApp::ShowStartupFaults(const std::vector<std::string>& faults) {
    const std::string text = StartupFaultText(faults);
    engine_.Scenes().RegisterScene(StartupFaultSceneName, [text](engine::Scene&) {
        engine::GameObject* root = CreateUIRoot("UI Root", true);
        // Widgets draw only inside a panel: without one the faults were logged
        // and the screen stayed black.
        root->AddComponent<engine::UIPanel>();
        engine::GameObject* object = engine::GameObject::Create("Startup faults", &root->GetTransform());
        object->SetLayer(UILayer);
        auto* label = object->AddComponent<engine::UILabel>();
        label->SetDimensions(680, 1200);
        label->SetFontSize(32);
        label->SetMultiLine(true);
        label->SetText(text);
    });
    engine_.Scenes().LoadScene(StartupFaultSceneName);
}

void ClientApp::KeepOverlayOnTop(engine::Scene&) {
    // Roots draw (and take touches) in the order they were enabled; enabling
    // the overlay again puts it above the scene that was just loaded.
    engine::GameObject* overlay = overlay_.Get();
    if (!overlay) return;
    if (auto* root = overlay->GetComponent<engine::UIRoot>()) {
        root->SetEnabled(false);
        root->SetEnabled(true);
    }
}

} // namespace game
