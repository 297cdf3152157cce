// A client started with --server at a port where nothing listens, signing
// an account in as --account does: the real box names the address within
// five seconds of the failed connect, not the "connection lost" box of a
// connection that never was.

#include "BootedClientTest.h"
#include "ClientPublisher.h"

#include "client/LoginAutoStart.h"
#include "client/ServerAddress.h"
#include "devserver/DevAccountBinder.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "net/NetManager.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"
#include "ui/login/PanelLogin.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace game {
namespace {

constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "7700000000010001", "flag": 0, "createTime": 1}]})";

class WrongServerPortTest : public testing_support::BootedClientTest {
protected:
    WrongServerPortTest()
    {
        std::string error;
        EXPECT_TRUE(binder.LoadAccounts(Accounts, error)) << error;
        EXPECT_TRUE(binder.Start(error)) << error;
        QXPlugin::SetAccbinderURL(binder.Url());
        // The publisher's start-up notice names the same binder.
        publisher.service.With([&](devserver::DevPublisherLogic& logic) {
            logic.SetAddresses(binder.Url(), std::string(), "https://pay.example.com/notify");
            return 0;
        });
    }
    ~WrongServerPortTest() override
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

    static PanelMsgbox* Box() { return PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName); }

    NetManager manager;
    devserver::DevAccountBinder binder;
    testing_support::ClientPublisher publisher;
    LoginAutoStart signIn{"dev1"};
};

TEST_F(WrongServerPortTest, TheBoxNamesTheAddressWithinFiveSecondsOfTheFailedConnect)
{
    const int port = testing_support::closedLoopbackPort();
    ASSERT_GT(port, 0);
    // What the client does with --server HOST:PORT.
    std::string error;
    const auto address = ServerAddress::Parse("127.0.0.1:" + std::to_string(port), error);
    ASSERT_TRUE(address) << error;
    PanelLogin::SetServerList({{"Development", address->host, address->port, address->host}});

    ASSERT_TRUE(RunUntil(testing_support::PreloginArrived, 300));
    SceneController::Instance()->SwitchScene("login");
    ASSERT_TRUE(RunUntil([this] { return signIn.Pressed(); }, 300)) << "the account is typed and the server pressed";
    ASSERT_TRUE(RunUntil([] { return NetManager::Instance().LastConnectFailed(); }, 900)) << "the connect fails";
    const double failed = engine::Time::RealtimeSinceStartup();
    const std::string named = SceneGlobal::UnreachableText("127.0.0.1", port);
    ASSERT_TRUE(RunUntil(
        [&named] {
            const PanelMsgbox* box = Box();
            return box && box->IsWaitingForAnswer() && box->_conformPage && box->_conformPage->ActiveSelf() &&
                   box->_conformPageTitle && box->_conformPageTitle->Text() == named;
        },
        10 * 30))
        << "the box naming " << named;
    EXPECT_LT(engine::Time::RealtimeSinceStartup() - failed, 5.0);
    EXPECT_NE(named.find("127.0.0.1:" + std::to_string(port)), std::string::npos);
}

} // namespace
} // namespace game
