#ifdef TACTICS_DEVELOPMENT

// A development client with --dev-player against the development server:
// the sample player arrives through the apply-functions and the bind token
// comes back from the server.

#include "client/DevPlayerSession.h"

#include "DevServerClientTest.h"

#include "net/NetManager.h"
#include "player/profile/PlayerGlobal.h"

#include <gtest/gtest.h>

#include <optional>

namespace game {
namespace {

// The server without the login fixture: its first connection gets the
// sample player's messages right after the key frame.
devserver::DevServer::Options SampleOnly()
{
    devserver::DevServer::Options options = testing_support::DevServerClientTest::ShippedFixtures();
    options.accounts.clear();
    return options;
}

class DevPlayerSessionTest : public testing_support::DevServerClientTest {
protected:
    DevPlayerSessionTest() : DevServerClientTest(SampleOnly()) {}

    void AfterFrame() override
    {
        DevServerClientTest::AfterFrame();
        if (session) session->Step();
    }

    std::optional<DevPlayerSession> session;
};

TEST_F(DevPlayerSessionTest, TheSamplePlayerIsAppliedAndItsBindTokenComesFromTheServer)
{
    session.emplace("127.0.0.1:" + std::to_string(server.Port()));
    ASSERT_TRUE(RunUntil([&] { return session->Applied() && NetManager::Instance().IsConnected(); }, 900));
    ExpectTheSamplePlayerWithItsBindToken();
}

TEST_F(DevPlayerSessionTest, WithoutAServerTheSampleIsStillApplied)
{
    session.emplace("");
    ASSERT_TRUE(RunUntil([&] { return session->Applied(); }, 900));
    EXPECT_FALSE(session->Connected());
    EXPECT_EQ(PlayerGlobal::Instance()->Money(), 12500);
}

} // namespace
} // namespace game

#endif
