// The booted client signs the development server's sample player in and
// stands in the lobby: the start page "home" with the frame, the scene
// notice, and the lobby's event queue asking for recommended players.

#include "BootedClientTest.h"

#include "devserver/DevServer.h"
#include "net/NetManager.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SinglePlayer.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "scenes/lobby/SceneLobby.h"
#include "scenes/lobby/SubSceneHome.h"
#include "support/TestSupport.h"
#include "ui/framework/PanelManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace game {
namespace {

constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "77", "flag": 0, "createTime": 1}]})";

// The recommendation refresh: the string table's count, sub-type 82, value 0.
const std::vector<std::uint8_t> RecommendBody{0x00, 0x52, 0, 0, 0, 0x00, 0, 0, 0};

class LobbyClientTest : public testing_support::BootedClientTest {
protected:
    LobbyClientTest() {
        std::string error;
        EXPECT_TRUE(server.Logic().LoadAccounts(Accounts, error)) << error;
        std::ifstream sample(testing_support::resourceDir() / "devserver" / "sample-player.json");
        std::stringstream text;
        text << sample.rdbuf();
        EXPECT_TRUE(server.Logic().LoadSamplePlayer(text.str(), error)) << error;
        EXPECT_TRUE(server.Start(error)) << error;
        server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            requests.push_back(request.command);
            bodies.emplace_back(request.body.begin(), request.body.end());
        });
    }
    ~LobbyClientTest() override {
        SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
        SceneGlobal::ClearLoginInfo();
        ManagerFriend::Instance().InitMyFriendList();
    }
    void AfterFrame() override {
        server.Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    static SceneLobby* Lobby() { return dynamic_cast<SceneLobby*>(SceneController::Instance()->CurScene()); }
    int Recommendations() const {
        int count = 0;
        for (std::size_t i = 0; i < requests.size(); ++i)
            if (requests[i] == 326 && bodies[i] == RecommendBody) ++count;
        return count;
    }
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
    ASSERT_NE(notice, requests.end());
    EXPECT_EQ(bodies[std::size_t(notice - requests.begin())],
              (std::vector<std::uint8_t>{0x00, 0x03, 0, 0, 0, 0x00, 0, 0, 0}));
    ASSERT_TRUE(RunUntil([this] { return Recommendations() >= 3; }, 120));

    // With twelve rentable weapons known the refresh stops.
    for (int i = 0; i < 12; ++i) {
        auto player = ManagerFriend::Instance().AddMyFriendList(700 + std::uint32_t(i));
        player->nWeapon = 5001;
        player->bWeaponCanUse = true;
    }
    RunUntil([] { return false; }, 15);
    const int asked = Recommendations();
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(Recommendations(), asked);
}

} // namespace
} // namespace game
