#pragma once

#include "core/QxCoroutine.h"
#include "core/Task.h"
#include "battle/GameGlobal.h"
#include "design/DesignAssetSource.h"
#include "support/DesignSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "net/NetManager.h"
#include "player/PlayerDataLifecycle.h"
#include "player/PlayerSender.h"
#include "player/equip/ManagerHero.h"
#include "core/ClientPrefs.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "player/profile/FunctionStateApply.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneServices.h"
#include "ui/lobby/scene/LobbySceneBuilder.h"
#include "ui/lobby/scene/SceneLobby.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "support/TestSupport.h"
#include "panels/FrameworkComponents.h"
#include "ui/battle/result/ResultComponents.h"
#include "ui/lobby/LobbyScreenComponents.h"
#include "panels/PanelManager.h"
#include "ui/lobby/frame/PanelFrameScreen.h"
#include "panels/PanelSceneServices.h"
#include "ui/hero/HeroComponents.h"
#include "ui/login/LoginComponents.h"
#include "ui/social/SocialComponents.h"
#include "ui/shop/ShopComponents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace lobby_testing {

// The simple commands and requests the player data sent.
class RecordingSender final : public game::PlayerSender {
public:
    using Command = std::tuple<std::uint32_t, std::int32_t, std::int32_t>;
    void SendSimpleCommand2(std::uint32_t type, std::int32_t param1, std::int32_t param2) override {
        sent.emplace_back(type, param1, param2);
    }
    void Send(const std::shared_ptr<game::FlashBaseRequest>&) override { ++requests; }
    std::vector<Command> sent;
    int requests = 0;
};

// The global scene as the lobby sees it: message boxes answered at once and
// written down, the mission-note queue empty unless a test fills it.
class RecordingGlobal final : public game::ISceneGlobal {
public:
    void DoSetColliderEnable(bool enable) override {
        if (game::SceneBase* scene = game::SceneController::Instance()->CurScene()) scene->SetPanelEventLock(!enable);
    }
    game::ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    void RequestMsgbox(const MsgboxPtr& request) override {
        boxes.push_back(request->title.empty() ? request->content : request->title);
        request->Answer(answer, answerText);
    }
    // What every box is answered with (an input page also with the text).
    game::MsgboxAck answer = game::MsgboxAck::Close;
    std::string answerText;
    bool isMissionNoteEmpty() const override { return !missionNoteWaiting; }
    std::vector<std::string> boxes;
    bool missionNoteWaiting = false;
};

// The music played, by clip name.
class RecordingGame final : public game::IGameServices {
public:
    void SwitchLogin(std::optional<game::LoginReason>) override { ++loginSwitches; }
    void StartCrashReporting() override {}
    void ShowNoticeBoard(const std::string&) override {}
    void PlayBgm(const std::string& clip) override { music.push_back(clip); }
    void StartTestBattle() override {}
    std::vector<std::string> music;
    int loginSwitches = 0;
};

// A copy of the built resources without some panel templates: a lobby that
// runs on it finds those panels missing.
class ResourcesWithout {
public:
    explicit ResourcesWithout(std::initializer_list<const char*> panels) {
        const std::filesystem::path source = testing_support::resourceDir();
        std::filesystem::copy(source, dir_.path() / "resources", std::filesystem::copy_options::recursive);
        for (const char* panel : panels)
            std::filesystem::remove(dir_.path() / "resources" / "gui" / "panels" / (std::string(panel) + ".json"));
        previous_ = engine::ResourceStore::Shared().Root();
        engine::ResourceStore::Shared().SetRoot(dir_.path() / "resources");
    }
    ~ResourcesWithout() { engine::ResourceStore::Shared().SetRoot(previous_); }

private:
    testing_support::TempDir dir_;
    std::filesystem::path previous_;
};

inline game::ServerBitArray Bits(std::initializer_list<int> bits) {
    game::ServerBitArray array;
    for (int bit : bits) array.SetBit(bit, true);
    return array;
}

// A headless engine with the panel services, the recording global scene and
// game services, and the "lobby" engine scene built as the client builds it.
// The player is a returning one whose login modules have all arrived, with
// every function tutorial done, nothing unlocked and nothing waiting.
class LobbyTestWorld : public ::testing::Test {
protected:
    static constexpr int UILayer = 5;

    static void SetUpTestSuite() {
        testing_support::installBuiltResources();
        game::GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        game::GameData::Instance().LoadDesignDataFromBundle("en");
        game::StageManager::Instance().Reload();
    }
    static void TearDownTestSuite() { game::DesignAssetSource::SetCurrent(nullptr); }

    LobbyTestWorld() {
        engine::Time::Reset();
        game::RegisterFrameworkComponents(engine::ComponentRegistry::Shared());
        game::RegisterLobbyComponents(engine::ComponentRegistry::Shared());
        // The lobby's own screens (the frame) stand above the lobby scene.
        game::RegisterLobbyScreenComponents(engine::ComponentRegistry::Shared());
        // The carousel's hero cards are the battle result rows' cards.
        game::RegisterBattleResultComponents(engine::ComponentRegistry::Shared());
        game::RegisterSocialComponents(engine::ComponentRegistry::Shared());
        // The lobby loads the reward screens, which are the shop's.
        game::RegisterShopComponents(engine::ComponentRegistry::Shared());
        game::RegisterHeroComponents(engine::ComponentRegistry::Shared());
        // The newbie tutorial list the lobby preloads is a login screen.
        game::RegisterLoginComponents(engine::ComponentRegistry::Shared());
        game::PlayerData::Clear();
        game::PlayerSender::Install(sender);
        overlay = engine::GameObject::Create("Global UI");
        overlay->SetLayer(UILayer);
        overlay->AddComponent<engine::UIRoot>();
        engine::GameObject::DontDestroyOnLoad(overlay);
        services = game::PanelSceneServices::Install(overlay);
        game::SceneServices::InstallGlobal(global);
        game::SceneServices::InstallGame(game);
        engine.Scenes().RegisterScene("lobby", [this](engine::Scene&) {
            engine::GameObject* root = engine::GameObject::Create("UI Root");
            root->SetLayer(UILayer);
            root->AddComponent<engine::UIRoot>();
            root->AddComponent<engine::UICamera>()->eventReceiverMask = 1u << UILayer;
            lobby = game::BuildLobbyScene(*root);
        });
        game::SubSceneHome::ResetLobbyShowType();
        game::SceneGlobal::LoginState = game::eLoginState::Scene;
    }
    ~LobbyTestWorld() override {
        // Requests left pending (nothing answers here) fail with the test.
        game::NetManager::Instance().Disconnect(true);
        engine::TweenManager::Default().KillAll();
        game::SceneServices::InstallGlobal(nullptr);
        game::SceneServices::InstallGame(nullptr);
        game::SceneServices::InstallPanels(nullptr);
        game::PlayerSender::Install(nullptr);
        game::PlayerData::Clear();
        game::SubSceneHome::ResetLobbyShowType();
        game::SceneGlobal::LoginState = game::eLoginState::Title;
        game::GameGlobal::isSwitchFromLogin = false;
        game::StageManager& stages = game::StageManager::Instance();
        stages.lastCompleteStage = 0;
        stages.SetStageOpen(game::ServerBitArray());
        for (int star = 0; star < game::StageManager::MAX_STAR_NUM; ++star)
            stages.SetStagefinishStar(star, game::ServerBitArray());
        stages.SetSpecialCollect(game::ServerBitArray());
        game::PlayerGlobal::Untouch();
    }

    // A returning player with every login module in and nothing due.
    void ReturningPlayer(std::initializer_list<int> unlocked = {}, std::initializer_list<int> tutorialsDone = {},
                         std::initializer_list<int> uiTutorialsSeen = {}) {
        game::PlayerGlobal* player = game::PlayerGlobal::Instance();
        player->flag(0);
        std::vector<int> done(tutorialsDone);
        // Every unlocked function has its tutorial done unless a test says otherwise.
        if (done.empty()) done.assign(unlocked.begin(), unlocked.end());
        game::ServerBitArray unlocks, tutorials, screens;
        for (int id : unlocked) unlocks.SetBit(id, true);
        for (int id : done) tutorials.SetBit(id, true);
        for (int id : uiTutorialsSeen) screens.SetBit(id, true);
        game::PlayerApply::FunctionStateUnlocks(unlocks);
        game::PlayerApply::FunctionStateTutorials(tutorials);
        game::PlayerApply::FunctionStateScreenTutorials(screens);
        game::PlayerApply::FunctionStateEnd();
        player->TouchServerModule(game::eServerModule::sLogin);
    }
    // The player of the home page's pictures: the match and stage functions
    // open, every hero bought, the carousel on hero 2.
    void HomePicturePlayer() {
        ReturningPlayer({20, 21, 22, 25, 32, 33});
        for (int id = 1; id <= 12; ++id)
            if (game::SingleHero* hero = game::ManagerHero::Instance().GetItem(id)) hero->isBought = true;
        game::PanelLobby::ChooseHeroID = 2;
        game::ClientPrefs::SetLastUseHeroID(2);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 30.0);
    }
    bool RunUntil(const std::function<bool()>& condition, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Run(1);
        }
        return condition();
    }
    // Runs until the lobby frame's bottom bar has come in: its buttons slide
    // in once, one after another, for 2.25 s after the frame first shows, and
    // a picture taken before catches them on their way.
    bool UntilTheFrameHasComeIn() {
        return RunUntil([this] {
            const auto* frame = Panels().GetPanel<game::PanelFrameScreen>(game::PanelFrame::PanelName);
            return !frame || frame->IsPanelInReady();
        }, 120);
    }
    // Switches to the lobby and runs until its start page is up.
    void EnterLobby() {
        game::SceneController::Instance()->SwitchScene("lobby", {}, false);
        ASSERT_TRUE(RunUntil([this] { return lobby && lobby->SubSceneName() == "home"; }, 600));
    }
    game::PanelManager& Panels() { return *game::PanelManager::Instance(); }
    bool Active(const char* panel) { return Panels().PanelIsActive(panel); }

    engine::Engine engine;
    engine::GameObject* overlay = nullptr;
    std::shared_ptr<game::PanelSceneServices> services;
    std::shared_ptr<RecordingGlobal> global = std::make_shared<RecordingGlobal>();
    std::shared_ptr<RecordingGame> game = std::make_shared<RecordingGame>();
    std::shared_ptr<RecordingSender> sender = std::make_shared<RecordingSender>();
    game::SceneLobby* lobby = nullptr;
};

} // namespace lobby_testing
