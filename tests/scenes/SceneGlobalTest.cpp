// The global scene's connection side against the development server: the
// login sequence, the reconnect window with its retry box, and the ping. The
// frames step the clocks; the sockets are real loopback connections.

#include "SceneTestWorld.h"

#include "devserver/DevServer.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Time.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashResponseBase.h"
#include "net/NetManager.h"
#include "net/NetReceiverBase.h"
#include "scenes/SceneGlobal.h"
#include "scenes/VyrGlobal.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace game {
namespace {

using scenes_testing::SceneTestWorld;
using State = SceneGlobal::eLoginState;

// Copies the bytes into a vector of their own, so that they stay usable after the request is gone
// and compare directly with a written-out list.
std::vector<std::uint8_t> BytesOf(const FlashBaseRequest& request) {
    auto bytes = request.GetBuffer();
    return {bytes.begin(), bytes.end()};
}

// What the login messages' handlers do to the global scene (33, 38, 392, 9).
class LoginMessages final : public NetReceiverBase {
public:
    // Message ids in order of arrival, whether or not the message changed the login state.
    std::vector<int> seen;

protected:
    // Each answer moves the login on only from the state that waits for it, so one that comes late
    // or out of turn is recorded but cannot push the sequence forward.
    void OnInit() override {
        SetNetCallbackFunc(33, [this](FlashResponseBase&) {
            seen.push_back(33);
            if (SceneGlobal::LoginState == State::Login) SceneGlobal::SetLoginState(State::Login_Ok);
        });
        // The first byte is the result: 0 leads to API_Ok and a different value to API_Fail.
        SetNetCallbackFunc(38, [this](FlashResponseBase& message) {
            seen.push_back(38);
            const int result = message.ReadC_BYTE();
            if (SceneGlobal::LoginState == State::API)
                SceneGlobal::SetLoginState(result == 0 ? State::API_Ok : State::API_Fail);
        });
        // The server time is taken in whatever state the message arrives, while the step to Map_Ok
        // needs the state Map.
        SetNetCallbackFunc(392, [this](FlashResponseBase& message) {
            seen.push_back(392);
            if (SceneGlobal::LoginState == State::Map) SceneGlobal::SetLoginState(State::Map_Ok);
            VyrGlobal::SetServerTime(message.ReadC_DWORDLONG());
        });
        SetNetCallbackFunc(9, [this](FlashResponseBase& message) {
            seen.push_back(9);
            SceneGlobal::OnPingEcho(message.ReadC_WORD());
        });
        // These messages are recorded without touching the login state. The id is captured by
        // value because the loop variable is gone when the callback runs.
        for (int id : {5, 366, 371}) SetNetCallbackFunc(id, [this, id](FlashResponseBase&) { seen.push_back(id); });
    }
};

// Answers the login sequence's questions about the player. The tests change newPlayer and
// multiPlayer through the shared pointer while the scene is using the object.
class Facts final : public ILoginSequenceFacts {
public:
    bool isNewPlayer() const override { return newPlayer; }
    bool isMultiPlayer() const override { return multiPlayer; }
    // Stage 3 and serial 41 return as bytes in the multiplayer test's map entry.
    int StageID() const override { return 3; }
    std::uint32_t TotalSerial() const override { return 41; }
    bool NeedsSyncData() const override { return false; }
    RoutinePtr LoadSyncData() override { return nullptr; }
    // Counts the request and loads no scene, so the state stays at Scene until a test sets
    // Scene_Ok in the lobby's place.
    void SwitchLobby() override { ++lobbySwitches; }

    bool newPlayer = false;
    bool multiPlayer = false;
    int lobbySwitches = 0;
};

class SceneGlobalTest : public SceneTestWorld {
protected:
    // The server must be started before its port can be handed to SetLoginServer, and the facts
    // are installed before the scene component exists. The state observer comes last, after
    // Account_Ok is set, so the fixture's list begins with that state by its initial value and not
    // by a call.
    SceneGlobalTest() {
        engine::Time::Reset();
        std::string error;
        // The flag of newbie is 268435456, which is 2 to the power of 28: bit 28 alone is set,
        // marking a player whose name is still to be chosen. dev1 has no flag set and passes
        // straight on.
        EXPECT_TRUE(server.Logic().LoadAccounts(R"({"accounts": [
            {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "77", "flag": 0, "createTime": 1},
            {"account": "newbie", "playerID": 10002, "name": "", "playerGID": "78", "flag": 268435456, "createTime": 1}]})",
                                                error))
            << error;
        EXPECT_TRUE(server.Start(error)) << error;
        server.Logic().SetRequestObserver([this](int session, const devserver::DevRequest& request) {
            requests.push_back(request.command);
            lastSession = session;
        });
        // A fixed clock keeps the time the server sends independent of the day the test runs.
        server.Logic().SetServerClock([] { return std::uint64_t{1'800'000'000}; });
        facts = std::make_shared<Facts>();
        SceneGlobal::InstallFacts(facts);
        object = engine::GameObject::Create("Global");
        engine::GameObject::DontDestroyOnLoad(object);
        scene = object->AddComponent<SceneGlobal>();
        auto receiver = NetReceiverBase::Create<LoginMessages>();
        // The raw pointer is taken before ownership moves to the scene. It lets the tests read the
        // list of seen messages while the scene holds the receiver.
        messages = receiver.get();
        scene->SetNetReceiver(std::shared_ptr<NetReceiverBase>(std::move(receiver)));
        SceneGlobal::SetLoginServer("127.0.0.1", server.Port());
        SceneGlobal::LoginType = SceneGlobal::eLoginType::INPUT_LOGIN;
        SceneGlobal::SetLoginInfo("dev1", "");
        SceneGlobal::SetLoginState(State::Account_Ok);
        SceneGlobal::SetStateObserver([this](State state) { states.push_back(state); });
    }
    // The login state, type and account are static and outlive the fixture, so they go back to
    // their neutral values for the next test. Title is set after the observer is removed and is
    // therefore not reported.
    ~SceneGlobalTest() override {
        engine::GameObject::Destroy(object);
        Run(1);
        SceneGlobal::InstallFacts(nullptr);
        SceneGlobal::SetStateObserver(nullptr);
        SceneGlobal::SetLoginState(State::Title);
        SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
        SceneGlobal::ClearLoginInfo();
    }

    // One frame: the server's ready work, then the client's frame.
    void Step() {
        server.Poll();
        Run(1);
        // The game clock is stepped by frames, but the loopback sockets move in real time. The
        // short sleep gives the system a chance to deliver bytes between frames.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // The condition is tested before each frame and once more after the last, so a result that
    // arrives in the final frame still counts. The default 600 frames are 20 s of game time at 30
    // frames a second; longer waits must pass their own limit.
    bool StepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // Counts since the start of the test, with earlier connections included, so 2 for command 3
    // means that a second login was sent.
    int Count(std::uint16_t command) const { return static_cast<int>(std::count(requests.begin(), requests.end(), command)); }

    // The test's own connection: the global scene takes the newest manager.
    NetManager net;
    devserver::DevServer server{{}};
    std::vector<std::uint16_t> requests;
    // The session of the latest request, needed to address the server's name acceptance to the
    // right client.
    int lastSession = 0;
    std::vector<State> states{State::Account_Ok};
    std::shared_ptr<Facts> facts;
    engine::GameObject* object = nullptr;
    SceneGlobal* scene = nullptr;
    LoginMessages* messages = nullptr;
};

// Numbers go low byte first and strings carry a 16-bit length in front. For the ping, 65536 +
// 258.9 is cut to 65794 whole seconds; its low 16 bits are 258, or 0x0102, sent as 02 01.
TEST(SceneGlobalRequests, TheLoginRequestsCarryTheirLayouts) {
    SceneGlobal::LoginType = SceneGlobal::eLoginType::INPUT_LOGIN;
    SceneGlobal::SetLoginInfo("dev1", "");
    // After command 3 and the type byte 1 come three strings: "dev1", an empty one as 00 00, and
    // "TryLogin" with its length 8. The closing D0 07 is the 16-bit number 2000.
    EXPECT_EQ(BytesOf(*SceneGlobal::MakeLoginRequest()),
              (std::vector<std::uint8_t>{0x03, 0x00, 0x01, 0x04, 0x00, 'd', 'e', 'v', '1', 0x00, 0x00, 0x08, 0x00, 'T',
                                         'r', 'y', 'L', 'o', 'g', 'i', 'n', 0xD0, 0x07}));
    EXPECT_EQ(BytesOf(*SceneGlobal::MakeApiLoginRequest()), (std::vector<std::uint8_t>{0x49, 0x00, 0x01}));
    EXPECT_EQ(BytesOf(*SceneGlobal::MakeMapEntryRequest(0, 0)),
              (std::vector<std::uint8_t>{0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // Stage 3 takes two bytes and the serial four. The serial 0x01020304 has four different bytes,
    // so a wrong byte order shows.
    EXPECT_EQ(BytesOf(*SceneGlobal::MakeMapEntryRequest(3, 0x01020304)),
              (std::vector<std::uint8_t>{0x04, 0x00, 0x03, 0x00, 0x04, 0x03, 0x02, 0x01}));
    // The stamp is the whole seconds, cut to 16 bits.
    EXPECT_EQ(BytesOf(*SceneGlobal::MakePingRequest(65536.0 + 258.9)), (std::vector<std::uint8_t>{0x06, 0x00, 0x02, 0x01}));

    SceneGlobal::LoginType = SceneGlobal::eLoginType::GUEST_LOGIN;
    SceneGlobal::SetLoginInfo("g", "c");
    VyrGlobal::buildNumber = 12;
    // A guest login has type byte 2 and fills the strings differently: the account "g", the build
    // number 12 written as text, and the code "c".
    EXPECT_EQ(BytesOf(*SceneGlobal::MakeLoginRequest()),
              (std::vector<std::uint8_t>{0x03, 0x00, 0x02, 0x01, 0x00, 'g', 0x02, 0x00, '1', '2', 0x01, 0x00, 'c', 0xD0, 0x07}));
    // These values are static, so they are put back for the tests that follow.
    VyrGlobal::buildNumber = 0;
    SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
    SceneGlobal::ClearLoginInfo();
}

TEST(SceneGlobalRequests, AnAccountNeverCarriesAnEarlierAccountsPassword) {
    SceneGlobal::LoginType = SceneGlobal::eLoginType::GID_LOGIN;
    SceneGlobal::SetGIDLoginInfo("gid", "pw", "code");
    SceneGlobal::ClearLoginInfo();
    EXPECT_TRUE(SceneGlobal::UserAccount.empty() && SceneGlobal::UserPassword.empty() && SceneGlobal::UserAuthCode.empty());

    SceneGlobal::SetGIDLoginInfo("gid", "pw", "code");
    // No clearing happens in between this time: SetLoginInfo itself has to replace the password
    // left by the GID login.
    SceneGlobal::SetLoginInfo("dev1", "");
    for (auto type : {SceneGlobal::eLoginType::INPUT_LOGIN, SceneGlobal::eLoginType::WyGAME_LOGIN,
                      SceneGlobal::eLoginType::MRB_STEAM_LOGIN}) {
        SceneGlobal::LoginType = type;
        const auto bytes = BytesOf(*SceneGlobal::MakeLoginRequest());
        const std::string text(bytes.begin(), bytes.end());
        // Searches the whole packet rather than one field, so the old password is found wherever a
        // login type might place it.
        EXPECT_EQ(text.find("pw"), std::string::npos) << static_cast<int>(type);
    }
    SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
    SceneGlobal::ClearLoginInfo();
}

TEST_F(SceneGlobalTest, ALoginRunsConnectLoginApiSceneAndMapInOrder) {
    scene->LoginServer();
    // The sequence halts at Scene, because leaving that state is up to the lobby. The test plays
    // that part by setting Scene_Ok.
    ASSERT_TRUE(StepUntil([] { return SceneGlobal::LoginState == State::Scene; }));
    // Outside the lobby and the battle the sequence switches to the lobby,
    // whose start finds the player in a playable scene.
    EXPECT_EQ(facts->lobbySwitches, 1);
    SceneGlobal::SetLoginState(State::Scene_Ok);
    ASSERT_TRUE(StepUntil([this] { return scene->Net().IsConnected(); }));
    EXPECT_EQ(states, (std::vector<State>{State::Account_Ok, State::Login, State::Login_Ok, State::API, State::API_Ok,
                                          State::Scene, State::Scene_Ok, State::Map, State::Map_Ok}));
    EXPECT_EQ(requests, (std::vector<std::uint16_t>{3, 73, 4}));
    // The replies pair up with the requests: 33 answers 3, 38 answers 73, and 392 answers 4.
    EXPECT_EQ(messages->seen, (std::vector<int>{33, 38, 392}));
    EXPECT_FALSE(scene->ReconnectWindowRunning());
}

// In these early states there is no login to resume, so a lost connection must neither alter the
// state nor open the reconnect window. The frames at the end would let a mistaken retry reach the
// server.
TEST_F(SceneGlobalTest, ALossBeforeTheAccountSignedInChangesNothing) {
    for (State state : {State::Title_Ok, State::Account}) {
        SceneGlobal::SetLoginState(state);
        scene->OnNetDisconnected(0);
        EXPECT_EQ(SceneGlobal::LoginState, state);
        EXPECT_FALSE(scene->ReconnectWindowRunning());
    }
    Steps(5);
    EXPECT_TRUE(requests.empty());
}

TEST_F(SceneGlobalTest, AHeldLoginClosesAfterThirtySecondsAndTheRetryBoxComesFirst) {
    server.Logic().HoldAnswers(3);
    scene->LoginServer();
    ASSERT_TRUE(StepUntil([this] { return Count(3) == 1; }));
    const double sent = engine::Time::RealtimeSinceStartup();
    // The wait for an answer lasts 30 s and the default limit is just 20 s, so 1000 frames, about
    // 33 s, are allowed.
    ASSERT_TRUE(StepUntil([this] { return journal.events.size() > 0; }, 1000));
    EXPECT_GE(engine::Time::RealtimeSinceStartup() - sent, SceneGlobal::StepSeconds - 0.5);
    EXPECT_EQ(journal.events.front().rfind("confirm box", 0), 0u) << journal.events.front();
    // The client closed it (reason 1): the next attempt follows the box at
    // once, without the 3 s pause.
    const double boxed = engine::Time::RealtimeSinceStartup();
    // Sixty frames are 2 s. That is shorter than the 3 s pause, so a retry that took the pause
    // would not arrive in time.
    ASSERT_TRUE(StepUntil([this] { return Count(3) == 2; }, 60));
    EXPECT_LT(engine::Time::RealtimeSinceStartup() - boxed, 1.0);
}

TEST_F(SceneGlobalTest, AServerThatCannotBeReachedIsNamedInABoxAtOnceAndClosingItTriesAgain) {
    // A port with no listener refuses the connection, which is a different case from a server that
    // accepts it and stays silent.
    const int port = testing_support::closedLoopbackPort();
    ASSERT_GT(port, 0);
    SceneGlobal::SetLoginServer("127.0.0.1", port);
    int attempts = 0;
    // This replaces the fixture's observer, so the list of states is not filled in this test. The
    // comparison adds 1 for each entry into Login, and thus counts attempts.
    SceneGlobal::SetStateObserver([&attempts](State state) { attempts += state == State::Login; });
    scene->LoginServer();
    const double start = engine::Time::RealtimeSinceStartup();
    ASSERT_TRUE(StepUntil([this] { return !journal.events.empty(); }));
    EXPECT_LT(engine::Time::RealtimeSinceStartup() - start, 5.0) << "not after the 30 s reconnect window";
    EXPECT_EQ(journal.events.front(), "confirm box: The game server at 127.0.0.1:" + std::to_string(port) +
                                          " cannot be reached. Close this to try again.");
    EXPECT_EQ(journal.events.front(), "confirm box: " + SceneGlobal::UnreachableText("127.0.0.1", port));
    // The recorded box answers Close at once: the sign-in tries again.
    ASSERT_TRUE(StepUntil([&attempts] { return attempts >= 2; }, 200));
    // No connection was ever made, so the server has seen no request, however many attempts were
    // counted.
    EXPECT_TRUE(requests.empty());
}

TEST(SceneGlobalRequests, TheUnreachableBoxNamesAnAddressAsItIsWritten) {
    EXPECT_EQ(SceneGlobal::UnreachableText("game.example", 4000),
              "The game server at game.example:4000 cannot be reached. Close this to try again.");
    // An address that itself contains colons is put in brackets, so that the port after the last
    // colon can be told apart from it.
    EXPECT_EQ(SceneGlobal::UnreachableText("::1", 4000),
              "The game server at [::1]:4000 cannot be reached. Close this to try again.");
}

TEST_F(SceneGlobalTest, DroppedSessionsAreRetriedThreeSecondsApartAndTheBoxWaitsForTheWindow) {
    server.Logic().SetDropNewSessions(true);
    std::vector<double> attempts;
    // Notes the time at each entry into Login. The gaps between these times are the retry
    // intervals checked below.
    SceneGlobal::SetStateObserver([&attempts](State state) {
        if (state == State::Login) attempts.push_back(engine::Time::RealtimeSinceStartup());
    });
    scene->LoginServer();
    double firstBox = 0.0;
    // Up to 40 s are run, enough to pass the 30 s window. The loop ends with the first box.
    for (int i = 0; i < 40 * 30 && firstBox == 0.0; ++i) {
        Step();
        if (!journal.events.empty()) firstBox = engine::Time::RealtimeSinceStartup();
    }
    // Eight attempts span seven gaps of about 3 s, some 21 s, which fits within the window with
    // room to spare for connecting.
    ASSERT_GE(attempts.size(), 8u);
    for (std::size_t i = 1; i < attempts.size(); ++i) {
        // A gap may fall 0.05 s short, because the times are only as fine as the frames. The upper
        // limit leaves 1 s for connecting and being dropped.
        EXPECT_GE(attempts[i] - attempts[i - 1], SceneGlobal::RetryPauseSeconds - 0.05) << i;
        EXPECT_LT(attempts[i] - attempts[i - 1], SceneGlobal::RetryPauseSeconds + 1.0) << i;
    }
    ASSERT_GT(firstBox, 0.0);
    // Measured from the first attempt and not from the latest one: the retries in between must not
    // restart the window.
    EXPECT_GE(firstBox - attempts.front(), SceneGlobal::ReconnectWindowSeconds);
}

TEST_F(SceneGlobalTest, InABattleWithoutPendingRequestsTheClientRetriesWithoutABox) {
    RegisterScene<scenes_testing::JournalScene>("battle");
    SceneController::Instance()->SwitchScene("battle");
    RunUntilSwitched();
    ASSERT_EQ(Current()->SceneName(), "battle");
    journal.events.clear();
    server.Logic().SetDropNewSessions(true);
    scene->LoginServer();
    // Seventy seconds are more than two reconnect windows, so a box that was merely put off would
    // have shown by then.
    Steps(70 * 30);
    EXPECT_TRUE(journal.events.empty()) << journal.events.front();
    // The states are ordered, so this accepts Login_Fail and what follows it: the client is still
    // in the login sequence and has not dropped back to the title.
    EXPECT_GE(SceneGlobal::LoginState, State::Login_Fail);
}

TEST_F(SceneGlobalTest, ANewPlayerWaitsInSceneUntilTheNameIsTaken) {
    facts->newPlayer = true;
    SceneGlobal::SetLoginInfo("newbie", "");
    // The lobby is made the current scene before the login, since this player chooses a name there
    // while the sequence waits.
    RegisterScene<scenes_testing::JournalScene>("lobby");
    SceneController::Instance()->SwitchScene("lobby");
    RunUntilSwitched();
    scene->LoginServer();
    ASSERT_TRUE(StepUntil([] { return SceneGlobal::LoginState == State::Scene; }));
    // No time limit: a minute later it still waits, and no map entry went out.
    Steps(60 * 30);
    EXPECT_EQ(SceneGlobal::LoginState, State::Scene);
    EXPECT_EQ(Count(4), 0);
    server.Logic().AcceptName(lastSession, "Nova");
    ASSERT_TRUE(StepUntil([this] { return messages->seen.size() >= 2; }));
    // The lobby sets Scene_Ok once the name has cleared bit 28.
    facts->newPlayer = false;
    SceneGlobal::SetLoginState(State::Scene_Ok);
    ASSERT_TRUE(StepUntil([this] { return scene->Net().IsConnected(); }));
    // A single 3 in the list shows that the long wait did not cost the connection: the map entry
    // went out without a second login.
    EXPECT_EQ(requests, (std::vector<std::uint16_t>{3, 73, 4}));
}

TEST_F(SceneGlobalTest, TheMapEntryOfAMultiplayerMatchCarriesTheStageAndTheAcceptedPasses) {
    facts->multiPlayer = true;
    std::vector<std::uint8_t> mapEntry;
    // Replaces the fixture's observer, so it has to record the command itself to keep the request
    // list filled. It also keeps the body of command 4, which does not include the command number.
    server.Logic().SetRequestObserver([&](int, const devserver::DevRequest& request) {
        requests.push_back(request.command);
        if (request.command == 4) mapEntry.assign(request.body.begin(), request.body.end());
    });
    RegisterScene<scenes_testing::JournalScene>("battle");
    SceneController::Instance()->SwitchScene("battle");
    RunUntilSwitched();
    scene->LoginServer();
    ASSERT_TRUE(StepUntil([this] { return scene->Net().IsConnected(); }));
    // Stage 3 as two bytes, then serial 41 as four, low byte first. A player outside a multiplayer
    // match is covered by the request test, with zeros in both places.
    EXPECT_EQ(mapEntry, (std::vector<std::uint8_t>{3, 0, 41, 0, 0, 0}));
}

// The first ping goes out once the map is entered. After its echo the test runs 11 s, still short
// of the next ping, and then 2 s more, which brings the total to 13 s and past the 12 s mark.
TEST_F(SceneGlobalTest, ThePingTakesTheRoundTripAndGoesOutEveryTwelveSeconds) {
    scene->LoginServer();
    ASSERT_TRUE(StepUntil([] { return SceneGlobal::LoginState == State::Scene; }));
    SceneGlobal::SetLoginState(State::Scene_Ok);
    ASSERT_TRUE(StepUntil([this] { return Count(6) == 1; }));
    ASSERT_TRUE(StepUntil([] { return SceneGlobal::lastPingTime >= 0; }));
    // The echo sets the stamp back to 0, meaning that no ping is waiting for its answer.
    EXPECT_EQ(SceneGlobal::lastPingStamp, 0.0);
    EXPECT_LT(SceneGlobal::lastPingTime, 1000);
    Steps(11 * 30);
    EXPECT_EQ(Count(6), 1);
    Steps(2 * 30);
    EXPECT_EQ(Count(6), 2);

    // No echo: 13 s later the client closes and logs in again.
    server.Logic().SetPingEcho(false);
    ASSERT_TRUE(StepUntil([this] { return Count(6) == 3; }, 14 * 30));
    const double sent = engine::Time::RealtimeSinceStartup();
    // The limit is 15 s because the timeout of 13 s has to fit in it.
    ASSERT_TRUE(StepUntil([] { return SceneGlobal::LoginState == State::Login_Fail; }, 15 * 30));
    EXPECT_GE(engine::Time::RealtimeSinceStartup() - sent, SceneGlobal::PingTimeoutSeconds - 0.1);
    EXPECT_LT(engine::Time::RealtimeSinceStartup() - sent, SceneGlobal::PingTimeoutSeconds + 0.5);
    // The old round trip is dropped with the connection, and -1 marks that no measurement exists.
    EXPECT_EQ(SceneGlobal::lastPingTime, -1);
    ASSERT_TRUE(StepUntil([this] { return Count(3) == 2; }));
}

// The first sign-in from the login screen, while it waits for a server that
// holds its answer or drops each session: the back key still asks whether to
// quit, the sign-in goes on behind a No, and a Yes quits.
class SceneGlobalFirstSignInTest : public SceneGlobalTest {
protected:
    // The base constructor has already set up the server, the account and the global scene. Here
    // the login screen becomes the current scene, since the back key's answer depends on it.
    SceneGlobalFirstSignInTest() {
        RegisterScene<scenes_testing::JournalScene>("login");
        SceneController::Instance()->SwitchScene("login");
        RunUntilSwitched();
        SceneGlobal::SetQuitAction([this] { ++quits; });
    }
    // The lambda counts into a member of this class, which is gone before the base destructor
    // runs, so the action is removed here and not there.
    ~SceneGlobalFirstSignInTest() override { SceneGlobal::SetQuitAction(nullptr); }

    // Unlike a plain frame, Step also polls the server, so the sign-in carries on while the key is
    // pressed and the box answered. The journal is emptied first, so its front entry is the answer
    // to this press.
    void PressBack(MsgboxAck answer) {
        journal.events.clear();
        global->customAnswer = answer;
        engine::Input::Current().Push(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
        Step();
        engine::Input::Current().Push(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
        Steps(2);
    }
    void ExpectBackWorksWhileTheSignInWaits() {
        // Well into the wait, before the reconnect window's box.
        Steps(5 * 30);
        PressBack(MsgboxAck::No);
        ASSERT_FALSE(journal.events.empty());
        EXPECT_EQ(journal.events.front(), "yes/no box: " + GameData::GetUIString(PanelUiDefine::COMMON, 60));
        EXPECT_EQ(quits, 0);
        // The two bounds take in the states from Login_Fail to Login. The sign-in may be pausing
        // between attempts or trying again at that moment, and either is fine.
        EXPECT_GE(SceneGlobal::LoginState, State::Login_Fail) << "the sign-in goes on behind the No";
        EXPECT_LE(SceneGlobal::LoginState, State::Login);
        PressBack(MsgboxAck::Yes);
        EXPECT_EQ(quits, 1);
    }

    int quits = 0;
};

TEST_F(SceneGlobalFirstSignInTest, TheBackKeyAsksWhetherToQuitWhileTheServerHoldsTheAnswer) {
    server.Logic().HoldAnswers(3);
    scene->LoginServer();
    // Waits until the request has reached the server, so the back key is tested against an answer
    // that is really being held.
    ASSERT_TRUE(StepUntil([this] { return Count(3) == 1; }));
    ExpectBackWorksWhileTheSignInWaits();
}

// Here the client passes through failure and retry over and over, while in the held case it stays
// in one attempt. The back key has to work in both.
TEST_F(SceneGlobalFirstSignInTest, TheBackKeyAsksWhetherToQuitWhileEachSessionIsDropped) {
    server.Logic().SetDropNewSessions(true);
    scene->LoginServer();
    ASSERT_TRUE(StepUntil([] { return SceneGlobal::LoginState == State::Login_Fail; }));
    ExpectBackWorksWhileTheSignInWaits();
}

// The first frame moves the clock to 70 s, where the ping is stamped. Echo 71 does not match and
// leaves the time at -1. A quarter of a second later echo 70 matches: 0.25 s gives 250 ms, and the
// stamp goes to 0.
TEST(SceneGlobalPing, AnEchoOfAnotherStampIsIgnored) {
    engine::Time::Reset();
    engine::Time::BeginFrame(70.0);
    SceneGlobal::lastPingStamp = 70.0;
    SceneGlobal::lastPingTime = -1;
    SceneGlobal::OnPingEcho(71);
    EXPECT_EQ(SceneGlobal::lastPingTime, -1);
    engine::Time::BeginFrame(0.25);
    SceneGlobal::OnPingEcho(70);
    EXPECT_EQ(SceneGlobal::lastPingTime, 250);
    EXPECT_EQ(SceneGlobal::lastPingStamp, 0.0);
    // The stamp is 0 by now, so a repeated echo of 70 matches nothing and the measured time stays
    // as it was.
    SceneGlobal::OnPingEcho(70);
    EXPECT_EQ(SceneGlobal::lastPingTime, 250);
    engine::Time::Reset();
}

} // namespace
} // namespace game
