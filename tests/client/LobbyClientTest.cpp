// The booted client signs the development server's sample player in and
// stands in the lobby: the start page "home" with the frame, the scene
// notice, the lobby's event queue asking for recommended players, and a
// box whose shade covers the frame's buttons.

#include "BootedClientTest.h"
#include "ScreenChecks.h"

#include "devserver/DevServer.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIEventHandler.h"
#include "net/NetManager.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SinglePlayer.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneServices.h"
#include "ui/lobby/scene/SceneLobby.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "support/TestSupport.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace game {
namespace {

// The account name has to match the one SignIn hands to SetLoginInfo, so change the two together.
constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "77", "flag": 0, "createTime": 1}]})";

// The recommendation refresh: the string table's count, sub-type 82, value 0.
const std::vector<std::uint8_t> RecommendBody{0x00, 0x52, 0, 0, 0, 0x00, 0, 0, 0};

// Client and server share one process here: the server gets its turn from AfterFrame, so it
// advances only while the test runs frames.
class LobbyClientTest : public testing_support::BootedClientTest {
protected:
    // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor, so
    // a failed load or start is recorded with EXPECT and the test body still runs.
    LobbyClientTest() {
        std::string error;
        EXPECT_TRUE(server.Logic().LoadAccounts(Accounts, error)) << error;
        std::ifstream sample(testing_support::resourceDir() / "devserver" / "sample-player.json");
        std::stringstream text;
        text << sample.rdbuf();
        EXPECT_TRUE(server.Logic().LoadSamplePlayer(text.str(), error)) << error;
        EXPECT_TRUE(server.Start(error)) << error;
        // Each request adds one entry to both lists, so bodies[i] is the body of the command in
        // requests[i]. Recommendations and the notice check rely on that pairing.
        server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            requests.push_back(request.command);
            bodies.emplace_back(request.body.begin(), request.body.end());
        });
    }
    // The login type, login info and friend list live outside the fixture. Without this reset, the
    // twelve rentable weapons of one test would carry over into the next one run in the same
    // process.
    ~LobbyClientTest() override {
        SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
        SceneGlobal::ClearLoginInfo();
        ManagerFriend::Instance().InitMyFriendList();
    }
    // The short sleep gives the loopback traffic some real time between frames. It adds at least
    // 0.2 ms a frame, about 0.18 s over 900 frames.
    void AfterFrame() override {
        server.Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Null while any other scene is current, so conditions test Lobby() before they use it.
    static SceneLobby* Lobby() { return dynamic_cast<SceneLobby*>(SceneController::Instance()->CurScene()); }
    // The scene notice is a 326 as well, so the whole body is compared and not just the command.
    int Recommendations() const {
        int count = 0;
        for (std::size_t i = 0; i < requests.size(); ++i)
            if (requests[i] == 326 && bodies[i] == RecommendBody) ++count;
        return count;
    }
    // The address, login type, account and state are all set before LoginServer is called. A
    // failed ASSERT here leaves only this method; the calling test goes on to its own wait for the
    // lobby.
    void SignIn() {
        ASSERT_TRUE(RunUntil(testing_support::PreloginArrived, 300));
        SceneGlobal::SetLoginServer("127.0.0.1", server.Port());
        SceneGlobal::LoginType = SceneGlobal::eLoginType::INPUT_LOGIN;
        SceneGlobal::SetLoginInfo("dev1", "");
        SceneGlobal::SetLoginState(eLoginState::Account_Ok);
        SceneGlobal::Instance()->LoginServer();
    }

    NetManager manager;
    devserver::DevServer server{{}};
    std::vector<std::uint16_t> requests;
    std::vector<std::vector<std::uint8_t>> bodies;
};

TEST_F(LobbyClientTest, TheSamplePlayerReachesTheLobbyHomeAndTheQueueAsksForRecommendations) {
    SignIn();
    ASSERT_TRUE(RunUntil([] { return Lobby() && Lobby()->SubSceneName() == "home"; }, 900));
    EXPECT_EQ(SubSceneHome::LobbyShowType(), SubSceneHome::LobbyType::Home);
    EXPECT_TRUE(RunUntil([] { return PanelManager::Instance()->PanelIsActive("Panel_frame") &&
                                     PanelManager::Instance()->PanelIsActive("Panel_lobby"); }, 10));
    // The scene notice of the lobby, then a refresh in every pass while few
    // rentable weapons are known.
    const auto notice = std::find(requests.begin(), requests.end(), 326);
    // This has to be fatal, because the next check uses the iterator to index bodies.
    ASSERT_NE(notice, requests.end());
    // std::find stops at the earliest 326, so the notice must come before any refresh. The two
    // bodies differ only in their second byte, the sub-type: 0x03 is 3 here, 0x52 is 82 in
    // RecommendBody.
    EXPECT_EQ(bodies[std::size_t(notice - requests.begin())],
              (std::vector<std::uint8_t>{0x00, 0x03, 0, 0, 0, 0x00, 0, 0, 0}));
    ASSERT_TRUE(RunUntil([this] { return Recommendations() >= 3; }, 120));

    // With twelve rentable weapons known the refresh stops.
    for (int i = 0; i < 12; ++i) {
        // The ids run from 700 to 711, a different one for each entry.
        auto player = ManagerFriend::Instance().AddMyFriendList(700 + std::uint32_t(i));
        player->nWeapon = 5001;
        player->bWeaponCanUse = true;
    }
    // A condition that is never true makes RunUntil use up its whole count. Requests already on
    // their way can arrive before the total is taken; the longer run after it must then add none.
    RunUntil([] { return false; }, 15);
    const int asked = Recommendations();
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(Recommendations(), asked);
}

// A box over the lobby: its shade dims the buttons of the frame's bottom
// bar and takes their touches until the box is answered, on the home page
// (where Hero stands in Home's place) and on the weapon page, with Home.
TEST_F(LobbyClientTest, ABoxsShadeDimsTheBottomBarsButtonsAndTakesTheirTouches) {
    // A headless device still yields pixels to read back, which is how the shade's dimming is
    // measured.
    auto device = engine::RenderDevice::Create({.headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    const glm::vec2 screen{float(device->LogicalWidth()), float(device->LogicalHeight())};
    SignIn();
    ASSERT_TRUE(RunUntil([] { return Lobby() && Lobby()->SubSceneName() == "home" &&
                                     PanelManager::Instance()->PanelIsActive("Panel_frame"); }, 900));
    // The bar has slid in and the lobby's first boxes are over.
    RunUntil([] { return false; }, 90);
    PanelBase* frame = PanelManager::Instance()->GetPanel("Panel_frame");
    ASSERT_NE(frame, nullptr);
    const engine::Transform* bar = frame->GetGameObject().GetTransform().Find("BannerBtm_anchor/BannerBottom/buttons");
    ASSERT_NE(bar, nullptr);
    // Looks the slot up afresh on each call and returns it whether active or not, or null if the
    // path is missing. Slot 2, for example, is btnCmdTween2/btnCmd2.
    const auto button = [bar](int slot) -> engine::GameObject* {
        const engine::Transform* found =
            bar->Find("btnCmdTween" + std::to_string(slot) + "/btnCmd" + std::to_string(slot));
        return found ? &found->GetGameObject() : nullptr;
    };
    // Measures the same buttons three times: before the box, under it and after the answer. An
    // ASSERT in here ends only this lambda, so the test would still go on to the next page.
    const auto checkTheBar = [&] {
        std::vector<const engine::GameObject*> buttons;
        for (int slot = 0; slot < 6; ++slot) {
            const engine::GameObject* shown = button(slot);
            ASSERT_NE(shown, nullptr) << slot;
            // Hidden slots are left out, since Hero and Home share a place. At least five of the
            // six must be showing.
            if (shown->ActiveInHierarchy()) buttons.push_back(shown);
        }
        ASSERT_GE(buttons.size(), 5u);
        // Draws a fresh frame and samples it, with results in the order of buttons, so index i
        // means the same button in open, asked and answered.
        const auto see = [&] {
            renderer.RenderFrame();
            const engine::Image drawn = device->ReadPixels();
            std::vector<testing_support::ControlSeen> seen;
            for (const engine::GameObject* shown : buttons) seen.push_back(testing_support::SeeControl(drawn, *shown, screen));
            return seen;
        };
        const std::vector<testing_support::ControlSeen> open = see();

        // Adding the coroutine to the current scene's worker starts it there; the frames run below
        // carry it forward.
        SceneController::Instance()->CurScene()->CoroutineWorker() +
            SceneServices::Global().RequestMsgbox_Custom("Leave the lobby?", "Yes", "No");
        PanelMsgbox* box = nullptr;
        // The box is fetched again on each try, as it may not exist at first. Its pointer stays in
        // box for the checks that follow.
        ASSERT_TRUE(RunUntil([&] {
            box = PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName);
            return box && box->IsWaitingForAnswer() && box->_yesnoPage->ActiveSelf();
        }, 60));
        // Past the box's opening animation.
        RunUntil([] { return false; }, 30);
        const std::vector<testing_support::ControlSeen> asked = see();
        const testing_support::ScreenRect page = testing_support::PageOf(*box->_yesnoPage, screen);
        for (std::size_t i = 0; i < buttons.size(); ++i)
            testing_support::ExpectShadedAndBlocked(open[i], asked[i], *buttons[i], box->GetGameObject(), page);

        // The click goes straight to the handler of the No button, so answering does not depend on
        // where a touch would land.
        engine::UICamera::Notify(box->_yesnoPageBtnNo.Get(), [](engine::UIEventHandler& handler) { handler.OnClick(); });
        ASSERT_TRUE(RunUntil([&] { return !box->IsWaitingForAnswer() && !box->IsActive(); }, 60));
        RunUntil([] { return false; }, 15);
        const std::vector<testing_support::ControlSeen> answered = see();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_TRUE(testing_support::IsWithin(answered[i].touched, *buttons[i])) << buttons[i]->Name();
            // A fifth of the brightness may be lost: a button that measured 0.50 before the box
            // must measure above 0.40 after it.
            EXPECT_GT(answered[i].brightness, open[i].brightness * 0.8f) << buttons[i]->Name();
        }
    };
    {
        // The braces end this trace before the page changes, so failures on the weapon page are
        // not also labelled as the home page.
        SCOPED_TRACE("the home page");
        checkTheBar();
    }
    // Wpn opens the weapon page, whose bar leads with Home.
    engine::UICamera::Notify(button(2), [](engine::UIEventHandler& handler) { handler.OnClick(); });
    // Slot 0 becoming active is the sign that the bar has changed over to the one with Home.
    ASSERT_TRUE(RunUntil([&] { return button(0)->ActiveInHierarchy() &&
                                      PanelManager::Instance()->PanelIsActive("Panel_frame"); }, 300));
    RunUntil([] { return false; }, 60);
    SCOPED_TRACE("the weapon page");
    checkTheBar();
}

} // namespace
} // namespace game
