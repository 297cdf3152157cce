// A client signed in against the development server through the global
// scene: the sample player's login burst arrives through the message
// handlers, the bind token comes back from the server, and a message the
// server pushes shows its box. Without a sign-in nothing connects.

#include "DevServerClientTest.h"

#include "design/GameData.h"
#include "engine/ui/UILabel.h"
#include "net/NetManager.h"
#include "scenes/SceneGlobal.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class ServerLoginBurstTest : public testing_support::DevServerClientTest {};

TEST_F(ServerLoginBurstTest, TheSamplePlayerIsAppliedAndItsBindTokenComesFromTheServer)
{
    ASSERT_TRUE(SignInAndWait("dev1"));
    EXPECT_EQ(CurrentSceneName(), "lobby");
    ExpectTheSamplePlayerWithItsBindToken();
}

TEST_F(ServerLoginBurstTest, APushedRefusalShowsItsWarningBox)
{
    server.Logic().SetPushMessages({{0x46, 0x00}});
    SignIn("dev1");
    ASSERT_TRUE(RunUntil(
        [] {
            auto* box = PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName);
            return box && box->IsWaitingForAnswer();
        },
        900));
    auto* box = PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName);
    EXPECT_EQ(box->_conformPageTitle->Text(), GameData::GetCommonString(55));
    EXPECT_NE(GameData::GetCommonString(55), "");
}

TEST_F(ServerLoginBurstTest, WithoutASignInNothingConnects)
{
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "prelogin"; }, 300));
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(NetManager::Instance().State(), NetManager::eNetState::Closed);
    EXPECT_EQ(server.ConnectionCount(), 0u);
    EXPECT_LT(static_cast<int>(SceneGlobal::LoginState), static_cast<int>(eLoginState::Account_Ok));
}

} // namespace
} // namespace game
