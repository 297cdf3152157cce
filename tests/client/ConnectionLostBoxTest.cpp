// A signed-in client whose connection to the development server is lost:
// after the reconnect window the real box says so ("Close this to try
// again"), and its X, like its Yes, lets the client sign in again.

#include "DevServerClientTest.h"

#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"
#include "scenes/SceneGlobal.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class ConnectionLostBoxTest : public testing_support::DevServerClientTest {
protected:
    ConnectionLostBoxTest()
    {
        server.Logic().SetRequestObserver([this](int session, const devserver::DevRequest& request) {
            lastSession = session;
            mapEntries += request.command == 4 ? 1 : 0;
        });
    }

    static PanelMsgbox* Box() { return PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName); }
    static bool RetryBoxUp()
    {
        const PanelMsgbox* box = Box();
        return box && box->IsWaitingForAnswer() && box->_conformPage && box->_conformPage->ActiveSelf() &&
               box->_conformPageTitle &&
               box->_conformPageTitle->Text() ==
                   GameData::GetUIString(PanelUiDefine::LOGIN_ERROR, SceneGlobal::RetryBoxString);
    }

    int lastSession = -1;
    int mapEntries = 0;  // requests 4, the last step of a sign-in
};

TEST_F(ConnectionLostBoxTest, TheXOfTheConnectionLostBoxSignsTheClientInAgain)
{
    ASSERT_TRUE(SignInAndWait("dev1"));
    ASSERT_GE(lastSession, 0);
    const int before = mapEntries;
    // The server goes away for longer than the reconnect window.
    server.Logic().SetDropNewSessions(true);
    server.Logic().DropSession(lastSession);
    ASSERT_TRUE(RunUntil(RetryBoxUp, int((SceneGlobal::ReconnectWindowSeconds + 10.0) * 30)))
        << "the connection-lost box after the reconnect window";
    EXPECT_NE(Box()->_conformPageTitle->Text().find("Close this to try again"), std::string::npos);
    ASSERT_TRUE(Box()->_conformPageClose && Box()->_conformPageClose->ActiveInHierarchy()) << "the box shows its X";

    // The server is back; while the box stands the client waits for it.
    server.Logic().SetDropNewSessions(false);
    RunUntil([] { return false; }, 150);
    EXPECT_NE(SceneGlobal::LoginState, eLoginState::Map_Ok) << "the retry waits for the box";
    engine::UICamera::Notify(Box()->_conformPageClose.Get(), [](engine::UIEventHandler& handler) { handler.OnClick(); });
    ASSERT_TRUE(RunUntil([] { return SceneGlobal::LoginState == eLoginState::Map_Ok; }, 900))
        << "closing the box signs the client in again";
    EXPECT_GT(mapEntries, before);
    EXPECT_FALSE(RetryBoxUp());
}

} // namespace
} // namespace game
