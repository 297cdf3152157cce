/*
 * Checks the messages around logging in: identity, login results, server time, change of server,
 * ping echo, player state and unlocks. Each test puts the login object or a shared value into a
 * known state, sends a fixture or a hand-built message through the receiver, and reads back the
 * login state, the player, the managers or the recorded attribution reports. Several handlers act
 * only when the login stands at their own step, so the state has to be set before the message is
 * sent.
 */
#include "receiver/ReceiverFixture.h"
#include "player/platform/RecordedAttribution.h"

#include "battle/GameGlobal.h"
#include "player/equip/ManagerWeapon.h"
#include "player/platform/PlatformServices.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "player/profile/FunctionStateManager.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using testing::Message;


class ReceiverLoginTest : public testing::ReceiverTest {
protected:
    // The recorder takes the place of the attribution service, so that reports can be counted and
    // read here. The destructor takes it out again, because the installed service is shared beyond
    // this test.
    ReceiverLoginTest() { PlatformServices::InstallAttribution(attribution); }
    ~ReceiverLoginTest() override { PlatformServices::InstallAttribution(nullptr); }

    bool Stamped(std::uint32_t module) { return Player().IsServerModuleTouched(module, 0); }

    std::shared_ptr<testing::RecordedAttribution> attribution = std::make_shared<testing::RecordedAttribution>();
};

// The first message moves Login to Login_Ok. The second arrives when the state is already
// Login_Ok, which shows that the identity is written whatever the state, while the step is taken
// from Login.
TEST_F(ReceiverLoginTest, TheOwnPlayerMovesLoginOnAndIsStored)
{
    login->state = eLoginState::Login;
    SendFixture("033_self.hex");
    EXPECT_EQ(login->state, eLoginState::Login_Ok);
    EXPECT_EQ(Player().flag(), 0x8000'0000u);
    EXPECT_EQ(Player().playerID(), 42u);
    EXPECT_EQ(Player().CreateTime(), 100000000u);
    EXPECT_EQ(Player().Name(), "Ada");
    EXPECT_EQ(Player().nPlayerGID(), 4711);
    EXPECT_TRUE(Stamped(eServerModule::Self));

    // In another state the identity is still overwritten, the state kept.
    Send(Message(33).u32(0).u32(0).u32(43).u64(0).u16(2).u16(0).text("Bo"));
    EXPECT_EQ(login->state, eLoginState::Login_Ok);
    EXPECT_EQ(Player().playerID(), 43u);
    EXPECT_EQ(Player().Name(), "Bo");
}

TEST_F(ReceiverLoginTest, ANewPlayerIsNotStampedSelf)
{
    login->state = eLoginState::Login;
    // Bit 28 of the second word marks a new player. The login step is still completed; only the
    // stamp of the Self module is held back.
    Send(Message(33).u32(0).u32(1u << 28).u32(42).u64(0).u16(0).u16(0));
    EXPECT_EQ(login->state, eLoginState::Login_Ok);
    EXPECT_FALSE(Stamped(eServerModule::Self));
}

TEST_F(ReceiverLoginTest, TheApiLoginResultMovesOnlyTheApiState)
{
    const auto messages = Fixture("038_api_login.hex");
    // Guards the indexing below: the table uses message 0 as the success and message 1 as the
    // failure.
    ASSERT_EQ(messages.size(), 2u);
    struct Case {
        eLoginState before;
        std::size_t message;
        eLoginState after;
    };
    const Case cases[] = {
        {eLoginState::API, 0, eLoginState::API_Ok},
        {eLoginState::API, 1, eLoginState::API_Fail},
        {eLoginState::Map, 0, eLoginState::Map},
        {eLoginState::Map, 1, eLoginState::Map},
    };
    for (const Case& c : cases) {
        login->state = c.before;
        Send(messages[c.message]);
        EXPECT_EQ(login->state, c.after) << c.message;
    }
}

TEST_F(ReceiverLoginTest, TheServerTimeCompletesTheMapStepAndSetsTheClock)
{
    // Lets time pass first, so that the elapsed part of the formula below is not zero and a
    // handler that left it out would be noticed.
    engine.Frame(2.5);
    login->state = eLoginState::Map;
    SendFixture("392_server_time.hex");
    EXPECT_EQ(login->state, eLoginState::Map_Ok);
    // The clock counts in units of 100 nanoseconds, 10,000,000 to the second. Time since startup
    // is subtracted, so the stored value is the server's time at startup, and adding the running
    // time gives the present. The 2.5 second frame alone accounts for 25,000,000 units. The LL
    // suffix is needed because the product is far beyond 32 bits.
    const std::int64_t expected = SceneGlobalLogin::utcTime1970 + 1700000000LL * 10'000'000 -
                                  static_cast<std::int64_t>(engine::Time::RealtimeSinceStartup() * 1e7);
    EXPECT_EQ(login->serverTime, expected);
}

TEST_F(ReceiverLoginTest, ACutShortServerTimeCompletesTheStepAndKeepsTheClock)
{
    // The bodies are empty, half of the eight bytes, and full length with every bit set, a count
    // of seconds that no longer fits 64 bits once multiplied by 10,000,000. All three complete the
    // step, so login does not hang, but leave the clock alone with one warning each.
    for (const testing::Bytes& bytes : {Message(392).bytes(), Message(392).u32(5).bytes(),
                                        Message(392).u64(0xFFFF'FFFF'FFFF'FFFFull).bytes()}) {
        testing_support::LogCapture log;
        login->state = eLoginState::Map;
        login->serverTime = 12345;
        Send(bytes);
        EXPECT_EQ(login->state, eLoginState::Map_Ok);
        EXPECT_EQ(login->serverTime, 12345);
        EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);
    }
}

TEST_F(ReceiverLoginTest, ARefusedLoginReturnsToLoginOnlyForTheLoginKind)
{
    {
        testing_support::LogCapture log;
        Send(Message(5).u16(1).i32(3).i32(0));
        EXPECT_THAT(log.Lines(engine::LogType::Warning), ElementsAre(EndsWith("ACK_DUL_LOGIN try reconnect")));
    }
    // Code 5 under another kind, then code 0 under the login kind: neither asks for a new login,
    // and neither did code 3 above, which only warns.
    Send(Message(5).u16(2).i32(5).i32(0));
    Send(Message(5).u16(1).i32(0).i32(0));
    EXPECT_THAT(game->logins, IsEmpty());

    SendFixture("005_server_require.hex");
    ASSERT_EQ(game->logins.size(), 1u);
    ASSERT_TRUE(game->logins[0].has_value());
    EXPECT_EQ(game->logins[0]->type, LoginReasonType::LoginError);
    EXPECT_EQ(game->logins[0]->msg, "login error 5");
}

TEST_F(ReceiverLoginTest, AMoveToAnotherServerNeedsAPortAndAnAddress)
{
    GameGlobal::StageID = 0;
    {
        testing_support::LogCapture log;
        // A port with an empty address, then an address with port 0. Each logs one error and
        // changes nothing, not even the stage, although both messages name stage 3.
        Send(Message(46).u16(3).u16(7001).u16(0));
        Send(Message(46).u16(3).u16(0).str("127.0.0.2"));
        EXPECT_THAT(log.Lines(engine::LogType::Error), ElementsAre(EndsWith("OnChangeMap"), EndsWith("OnChangeMap")));
        EXPECT_EQ(login->server, "");
        EXPECT_EQ(GameGlobal::StageID, 0);
    }
    SendFixture("046_change_map.hex");
    EXPECT_EQ(login->server, "127.0.0.2:7001");
    EXPECT_EQ(GameGlobal::StageID, 3);
    GameGlobal::StageID = 0;
}

TEST_F(ReceiverLoginTest, ThePingEchoRecordsTheRoundTripOnce)
{
    // 12.25 and 0.125 are exact in binary, so the float stamp loses nothing and the round trip
    // comes out as exactly 125 milliseconds.
    engine.Frame(12.25);
    login->pingStamp = static_cast<float>(engine::Time::RealtimeSinceStartup());
    Send(Message(9).u16(13)); // not the stamp sent
    EXPECT_EQ(login->pingTime, -1);
    engine.Frame(0.125);
    SendFixture("009_ping.hex");
    EXPECT_EQ(login->pingTime, 125);
    EXPECT_EQ(login->pingStamp, 0.0f);
    // The matching echo has set the stamp to 0, so a second one half a second later finds nothing
    // to measure. Otherwise the ping would now read 625.
    engine.Frame(0.5);
    SendFixture("009_ping.hex");
    EXPECT_EQ(login->pingTime, 125);
}

TEST_F(ReceiverLoginTest, ThePlayerStateFillsResourcesAndStamps)
{
    // Turned off first, so that the check below shows the message turning it on.
    QXOrvoGamePlugin::isNeedSendUserInfo = false;
    SendFixture("366_sync_state.hex");
    EXPECT_EQ(Player().Money(), 1000);
    EXPECT_EQ(Player().MaxEnergy(), 60);
    EXPECT_EQ(Player().EnergyUpdateTime(), 300);
    EXPECT_EQ(Player().level(), 10);
    EXPECT_EQ(Player().exp(), 100u);
    EXPECT_EQ(Player().RenameCount(), 2);
    EXPECT_TRUE(Stamped(eServerModule::SyncState));
    EXPECT_TRUE(QXOrvoGamePlugin::isNeedSendUserInfo);
    ASSERT_EQ(attribution->reports.size(), 1u);
    EXPECT_EQ(attribution->reports[0].event.name, "level_achieved");
    EXPECT_EQ(attribution->reports[0].event.level, 10);
    EXPECT_EQ(attribution->reports[0].userId, std::to_string(Player().nPlayerGID()));

    // Level 9 reports nothing; key 5 gives the supported weapon to its manager.
    Send(Message(366).records(2).record(6).u8(9).u64(0).u64(0).u64(0).record(5).u32(3).u32(5001).u32(1));
    EXPECT_EQ(attribution->reports.size(), 1u);
    EXPECT_EQ(ManagerWeapon::Instance().SupportWeaponID(), 5001);
    // The weapon manager is shared, so the supported weapon is taken back for the tests that
    // follow.
    ManagerWeapon::Instance().SupportWeaponID(0);
    QXOrvoGamePlugin::isNeedSendUserInfo = false;
}

TEST_F(ReceiverLoginTest, AnEnergyCountdownPastWhat32BitsCountReadsAsNoEnergyWithinTheCap)
{
    SendFixture("366_energy_overflow.hex");
    EXPECT_EQ(Player().MaxEnergy(), 30);
    EXPECT_EQ(Player().EnergyUpdateTime(), 1);
    // Points are due one second apart, yet the countdown is so long that far more than 30 are
    // outstanding. Three seconds therefore change nothing, and the energy must neither go negative
    // nor wrap round to a large number.
    for (int second = 0; second < 3; ++second) {
        EXPECT_EQ(Player().Energy(), 0) << "every point is still to come, and no more than the cap";
        EXPECT_EQ(Player().GetAddEnergyTime().ToString(), "00:00");
        engine.Frame(1.0);
    }
    // With the countdown over, no point is outstanding and the energy equals the cap.
    Player().FullEnergyTime.End();
    EXPECT_EQ(Player().Energy(), 30);
}

TEST_F(ReceiverLoginTest, TheFunctionStateFillsUnlocksAndVipLevel)
{
    SendFixture("371_function_state.hex");
    FunctionStateManager& functions = FunctionStateManager::Instance();
    EXPECT_TRUE(functions.CheckFunctionState(0));
    EXPECT_TRUE(functions.CheckFunctionState(3));
    EXPECT_FALSE(functions.CheckFunctionState(1));
    EXPECT_EQ(functions.VipLevel, 2);
    EXPECT_TRUE(Stamped(eServerModule::FunctionState));
    functions.Clear();
}

} // namespace
} // namespace game
