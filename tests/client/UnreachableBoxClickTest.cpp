// A client signing in at an address where no game server listens, in a
// window of 1280 x 720 (the game's 720 x 1280 screen letterboxed in its
// middle): the box "The game server at ... cannot be reached" takes a real
// mouse click on its X, which tries again, and on its Yes, which answers it.
// The clicks are window events of the platform layer, fed through the path
// every window event takes: mouse position in window pixels, the letterbox,
// the UI camera's hit test, the button.

#include "BootedClientTest.h"
#include "ClientPublisher.h"

#include "client/LoginAutoStart.h"
#include "client/ServerAddress.h"
#include "devserver/DevAccountBinder.h"
#include "engine/core/SdlEventFeeder.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "net/NetManager.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "ui/login/PanelLogin.h"

#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace game {
namespace {

constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "7700000000010001", "flag": 0, "createTime": 1}]})";

constexpr int WindowWidth = 1280;
constexpr int WindowHeight = 720;

class UnreachableBoxClickTest : public testing_support::BootedClientTest {
protected:
    UnreachableBoxClickTest()
    {
        std::string error;
        EXPECT_TRUE(binder.LoadAccounts(Accounts, error)) << error;
        EXPECT_TRUE(binder.Start(error)) << error;
        QXPlugin::SetAccbinderURL(binder.Url());
        publisher.service.With([&](devserver::DevPublisherLogic& logic) {
            logic.SetAddresses(binder.Url(), std::string(), "https://pay.example.com/notify");
            return 0;
        });
        // The window as the platform layer reports it.
        SDL_Event resized{};
        resized.type = SDL_WINDOWEVENT;
        resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        resized.window.data1 = WindowWidth;
        resized.window.data2 = WindowHeight;
        feeder.Feed(resized);
    }
    ~UnreachableBoxClickTest() override
    {
        PanelLogin::SetServerList({});
        QXPlugin::SetAccbinderURL(std::string());
        QXPlugin::InstallBinder(nullptr);
        SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
        SceneGlobal::ClearLoginInfo();
    }
    void AfterFrame() override
    {
        signIn.Step();
        // The binder answers over a real loopback socket: give the bytes a moment.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // The connects the client has tried so far: each one at the closed port
    // fails.
    int ConnectsTried() const
    {
        int tried = 0;
        for (const std::string& line : log.Lines(engine::LogType::Warning))
            tried += line.find("aborted in Connect") != std::string::npos ? 1 : 0;
        return tried;
    }

    static PanelMsgbox* Box() { return PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName); }
    bool BoxUp() const
    {
        const PanelMsgbox* box = Box();
        return box && box->IsWaitingForAnswer() && box->_conformPage && box->_conformPage->ActiveSelf() &&
               box->_conformPageTitle && box->_conformPageTitle->Text() == named;
    }

    // Signs in at a closed port and waits for the box that names it.
    void SignInAtAClosedPort()
    {
        const int port = testing_support::closedLoopbackPort();
        ASSERT_GT(port, 0);
        std::string error;
        const auto address = ServerAddress::Parse("127.0.0.1:" + std::to_string(port), error);
        ASSERT_TRUE(address) << error;
        PanelLogin::SetServerList({{"Development", address->host, address->port, address->host}});
        named = SceneGlobal::UnreachableText("127.0.0.1", port);
        ASSERT_TRUE(RunUntil(testing_support::PreloginArrived, 300));
        SceneController::Instance()->SwitchScene("login");
        ASSERT_TRUE(RunUntil([this] { return signIn.Pressed(); }, 300)) << "the account is typed and the server pressed";
        ASSERT_TRUE(RunUntil([this] { return BoxUp(); }, 20 * 30)) << "the box naming " << named;
        // The box's page has come in.
        RunUntil([] { return false; }, 30);
    }

    // The window pixel (from the top left) over the middle of a control as
    // it is drawn: the 720 x 1280 screen lies letterboxed in the window.
    static glm::vec2 WindowPointOf(const engine::GameObject& control)
    {
        const auto* widget = control.GetComponent<engine::UIWidget>();
        EXPECT_NE(widget, nullptr) << control.Name();
        glm::vec2 middle{0.0f};
        if (!widget) return middle;
        const glm::vec2 screen{720.0f, 1280.0f};
        for (const glm::vec3& corner : widget->WorldCorners()) middle += engine::UIRoot::WorldToScreen(corner, screen) / 4.0f;
        const float scale = std::min(float(WindowWidth) / screen.x, float(WindowHeight) / screen.y);
        const glm::vec2 border = (glm::vec2(WindowWidth, WindowHeight) - screen * scale) * 0.5f;
        return border + middle * scale;
    }

    // A left click at a window pixel: button down, a frame, button up, as
    // the window reports a mouse click.
    void ClickAt(glm::vec2 window)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = SDL_PRESSED;
        event.button.x = int(window.x);
        event.button.y = int(window.y);
        ASSERT_TRUE(feeder.Feed(event));
        RunUntil([] { return false; }, 2);
        event.type = SDL_MOUSEBUTTONUP;
        event.button.state = SDL_RELEASED;
        ASSERT_TRUE(feeder.Feed(event));
        RunUntil([] { return false; }, 2);
    }

    NetManager manager;
    devserver::DevAccountBinder binder;
    testing_support::ClientPublisher publisher;
    LoginAutoStart signIn{"dev1"};
    engine::SdlEventFeeder feeder{engine};
    testing_support::LogCapture log;
    std::string named;
};

TEST_F(UnreachableBoxClickTest, AClickOnTheXClosesTheBoxAndTheClientTriesAgain)
{
    SignInAtAClosedPort();
    ASSERT_TRUE(BoxUp());
    engine::GameObject* close = Box()->_conformPageClose.Get();
    ASSERT_TRUE(close && close->ActiveInHierarchy()) << "the box shows its X";
    const int tried = ConnectsTried();
    RunUntil([] { return false; }, 10 * 30);
    EXPECT_EQ(ConnectsTried(), tried) << "while the box stands the client waits";
    ClickAt(WindowPointOf(*close));
    EXPECT_FALSE(BoxUp()) << "the click closed the box";
    ASSERT_TRUE(RunUntil([&] { return ConnectsTried() > tried; }, 10 * 30)) << "the client tries the server again";
    EXPECT_TRUE(RunUntil([this] { return BoxUp(); }, 20 * 30)) << "and says again that it cannot reach it";
}

TEST_F(UnreachableBoxClickTest, AClickOnYesAnswersTheBox)
{
    SignInAtAClosedPort();
    ASSERT_TRUE(BoxUp());
    engine::GameObject* yes = Box()->_conformPageBtnYes.Get();
    ASSERT_TRUE(yes && yes->ActiveInHierarchy()) << "the box shows its Yes";
    const int tried = ConnectsTried();
    ClickAt(WindowPointOf(*yes));
    EXPECT_FALSE(BoxUp()) << "the click answered the box";
    EXPECT_TRUE(RunUntil([&] { return ConnectsTried() > tried; }, 10 * 30)) << "the answer lets the client try again";
}

} // namespace
} // namespace game
