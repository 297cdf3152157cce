// The mobile game hall's connector: the agent's calls on the hall's platform
// class, the replies that come back as object messages, and the login wait.
#include "core/QxCoroutineExecuter.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlatformClassBridge.h"
#include "engine/platform/RunningPlatform.h"
#include "player/platform/QXWyGameMobile.h"
#include "support/LogCapture.h"

#include "player/platform/MobileTest.h"
#include "support/DebugGuiDriver.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "support/ReferenceImage.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using Args = std::vector<engine::PlatformArg>;

// The hall's platform object: records every call and answers 3 to requests.
class RecordingHall final : public engine::PlatformObject {
public:
    // Every call is recorded with its arguments. Only names that begin with a lower-case "send"
    // get the number 3; InitPlugin and OnSendMessage get an empty result.
    engine::PlatformResult Call(std::string_view method, const Args& args) override {
        calls.emplace_back(std::string(method), args);
        if (method.rfind("send", 0) == 0) return std::int32_t{3};
        return {};
    }
    // Returns copies in call order, so a test can count the calls of one method and then look at
    // their arguments.
    std::vector<std::pair<std::string, Args>> Named(std::string_view method) const {
        std::vector<std::pair<std::string, Args>> found;
        for (const auto& call : calls)
            if (call.first == method) found.push_back(call);
        return found;
    }
    std::vector<std::pair<std::string, Args>> calls;
};

// Stands for the hall's class, as opposed to its object: the agent asks it for "instance" and gets
// the shared recorder, so the test sees every call made on it.
class HallClass final : public engine::PlatformObject {
public:
    explicit HallClass(std::shared_ptr<RecordingHall> object) : object_(std::move(object)) {}
    engine::PlatformResult Call(std::string_view method, const Args&) override {
        // The pointer is converted to its base type first, because the result holds a general
        // platform object.
        if (method == "instance") return std::shared_ptr<engine::PlatformObject>(object_);
        return {};
    }

private:
    std::shared_ptr<RecordingHall> object_;
};

// Runs the mobile connector as if on Android, with a recording hall behind the class bridge. Tests
// check what the hall was asked and answer through Reply.
class WyGameMobileHallTest : public ::testing::Test {
protected:
    WyGameMobileHallTest() {
        // The platform and the class are set before any test touches the agent, which needs both
        // to get its platform object.
        engine::RunningPlatform::Set(engine::RuntimePlatform::Android);
        engine::PlatformClassBridge::RegisterClass(WyGameMobileAgent::ClassName, [this] { return std::make_shared<HallClass>(hall); });
        QXWyGameMobile::SetAppId("1234567890");
    }
    ~WyGameMobileHallTest() override {
        // The connector and agent go first and get a frame to finish while the class is still
        // registered. Then the static settings are undone, since the registered factory refers to
        // this fixture.
        QXWyGameMobile::Untouch();
        WyGameMobileAgent::Reset();
        engine.Frame(0.02);
        engine::PlatformClassBridge::UnregisterClass(WyGameMobileAgent::ClassName);
        engine::RunningPlatform::Set(engine::RuntimePlatform::Desktop);
        QXWyGameMobile::SetAppId("");
    }
    static QXWyGameMobile& connector() { return *QXWyGameMobile::Instance(); }
    // The engine steps before the coroutines, so a time limit or an event is up to date when the
    // waiting task looks.
    void Frame(double seconds = 0.02) {
        engine.Frame(seconds);
        executor.Update();
    }
    // Only queues the task. The test steps the executor itself, which lets it start two connects
    // within one frame.
    void StartConnect() { executor + RoutinePtr(connector().coConnectWyGameMobile()); }
    // The hall answers the way the platform does: a message to the object it was given.
    static bool Reply(const std::string& text) {
        // The result tells whether the bridge found the named object and method, not whether the
        // text was accepted.
        return engine::PlatformClassBridge::SendObjectMessage(WyGameMobileAgent::ObjectName, WyGameMobileAgent::CB_RESPONSE_METHOD_NAME,
                                                              text);
    }

    engine::Engine engine;
    QxCoroutineExecuter executor;
    std::shared_ptr<RecordingHall> hall = std::make_shared<RecordingHall>();
};

TEST_F(WyGameMobileHallTest, InitTellsTheHallWhereToReplyAndTwoConnectsInAFrameSendOneLoginRequest)
{
    connector().InitPlugin();
    const auto inits = hall->Named("InitPlugin");
    ASSERT_EQ(inits.size(), 1u);
    // The last two arguments are the object and method names that the hall must use for its
    // replies; Reply sends to the same pair.
    EXPECT_EQ(inits[0].second, (Args{std::string("1234567890"), std::string("com.orvocorp.OGDRAV"), std::string("WyGameMobileAgent"),
                                     std::string("OnResponse")}));
    // Both tasks run in the single update below. The first sends the request and waits, and the
    // second finds a connect pending and ends without sending.
    StartConnect();
    StartConnect();
    executor.Update();
    const auto logins = hall->Named("sendLoginRequest");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].second, (Args{std::string("APK"), std::int32_t{1}, std::string("OPEN_ID"), std::int32_t{0}}));

    // A reply with an error result is still the login data.
    ASSERT_TRUE(Reply(R"({"result": -1, "openid": "o-1", "openkey": "k-1", "pf": "wy"})"));
    Frame();
    // Asserted because the lines below read the optional without checking it.
    ASSERT_TRUE(connector().resLoginData().has_value());
    EXPECT_EQ(connector().resLoginData()->result, -1);
    EXPECT_EQ(connector().resLoginData()->openid, "o-1");
    EXPECT_EQ(connector().resLoginData()->openkey, "k-1");
    EXPECT_EQ(connector().resLoginData()->pf, "wy");
    // A result of -1 ends the wait just as 0 would, so whoever uses the data has to check the
    // result field.
    EXPECT_FALSE(connector().IsConnectPending());
}

TEST_F(WyGameMobileHallTest, EmptyAndNonJsonRepliesAreRefusedAndTheOpenkeyIsNeverLogged)
{
    connector().InitPlugin();
    StartConnect();
    executor.Update();
    struct Case {
        std::string text;
        const char* error;
    };
    // "[1]" is valid JSON but not an object, and the last text is an object whose openid has the
    // wrong type. Both are refused with the same message as plain non-JSON.
    const std::vector<Case> cases = {{"", "empty data"}, {"x", "not json format"}, {"[1]", "not json format"},
                                     {R"({"openid": 5})", "not json format"}};
    for (const Case& each : cases) {
        // A new capture for each case makes the count of one error belong to that text alone.
        testing_support::LogCapture log;
        Reply(each.text);
        const auto errors = log.Lines(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << each.text;
        EXPECT_NE(errors[0].find(each.error), std::string::npos) << errors[0];
    }
    Frame();
    EXPECT_TRUE(connector().IsConnectPending()) << "a refused reply ends nothing";

    // This capture starts before the accepted reply, so it covers what is logged while the key is
    // handled.
    testing_support::LogCapture log;
    Reply(R"({"result": 0, "openid": "o-2", "openkey": "secret-openkey", "pf": "p"})");
    Frame();
    EXPECT_EQ(connector().resLoginData()->openid, "o-2");
    // Every log level is searched, because a key in a plain log line would be exposed just as it
    // would in an error.
    for (const auto type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error})
        for (const std::string& line : log.Lines(type)) EXPECT_EQ(line.find("secret-openkey"), std::string::npos) << line;
}

TEST_F(WyGameMobileHallTest, AnEarlierSubscriberNoLongerKeepsTheConnectFromItsReply)
{
    std::vector<std::string> seen;
    // Subscribed before the connector does, so this listener is already on the event when the
    // connect starts to wait.
    WyGameMobileAgent::Instance()->OnResponseJsonEvent.Subscribe([&](const ResponseLoginData& data) { seen.push_back(data.openid); });
    connector().InitPlugin();
    StartConnect();
    executor.Update();
    // The reply has no result and no pf, and it is still accepted as login data.
    Reply(R"({"openid": "o-3", "openkey": "k"})");
    Frame();
    // Both parties must get the same reply: the earlier listener is called, and the connector
    // still stores the data.
    EXPECT_EQ(seen, std::vector<std::string>{"o-3"});
    ASSERT_TRUE(connector().resLoginData().has_value());
    EXPECT_EQ(connector().resLoginData()->openid, "o-3");
}

TEST_F(WyGameMobileHallTest, WithoutTheHallsInitOffAndroidOrWithoutAReplyTheConnectEndsWithoutLoginData)
{
    // The agent has its platform object, but the hall was never initialised.
    StartConnect();
    executor.Update();
    EXPECT_FALSE(connector().IsConnectPending()) << "ends at once instead of waiting 120 s";
    EXPECT_TRUE(hall->Named("sendLoginRequest").empty());

    // The hall is initialised now, so the platform alone is what stops the next connect.
    connector().InitPlugin();
    // The platform is switched after a successful init, which shows that it is checked again at
    // each connect.
    engine::RunningPlatform::Set(engine::RuntimePlatform::Desktop);
    StartConnect();
    executor.Update();
    EXPECT_FALSE(connector().IsConnectPending());
    EXPECT_TRUE(hall->Named("sendLoginRequest").empty());

    engine::RunningPlatform::Set(engine::RuntimePlatform::Android);
    StartConnect();
    executor.Update();
    // 119 seconds are within the limit of 120; the 1.5 that follow pass it, and a further frame
    // lets the task finish.
    Frame(119.0);
    EXPECT_TRUE(connector().IsConnectPending());
    Frame(1.5);
    Frame();
    EXPECT_FALSE(connector().IsConnectPending());
    EXPECT_FALSE(connector().resLoginData().has_value());
    Reply(R"({"openid": "late"})");  // nothing waits for it any more
    // A reply after the wait has ended is not stored, so a later reader does not mistake it for a
    // current login.
    EXPECT_FALSE(connector().resLoginData().has_value());
}

TEST_F(WyGameMobileHallTest, TheOtherRequestsGoOutOnlyOnceInitialisedAndMessagesReachOnlyTheNamedMethod)
{
    WyGameMobileAgent& agent = *WyGameMobileAgent::Instance();
    // Requests made before the init are dropped, not queued: after the init, the count of pay
    // requests is 1 and not 2.
    agent.SendPayRequest("o", "k", "https://pay");
    agent.SendReportRequest(10001, 0, "ok");
    EXPECT_TRUE(hall->Named("sendPayRequest").empty());
    agent.SendMessageTest("ping");  // needs no init
    EXPECT_EQ(hall->Named("OnSendMessage").size(), 1u);
    // The agent can also be initialised directly; here the caller passes the app id that the
    // connector would otherwise supply.
    agent.InitPlugin("1234567890");
    agent.SendPayRequest("o", "k", "https://pay");
    agent.SendShareRequest("APK", "t", "s", "https://u", "https://i");
    agent.SendReportRequest(10001, 0, "ok");
    ASSERT_EQ(hall->Named("sendPayRequest").size(), 1u);
    // The agent puts "APK" and 1 in front of the caller's three values, so the hall receives five
    // arguments in this order.
    EXPECT_EQ(hall->Named("sendPayRequest")[0].second,
              (Args{std::string("APK"), std::int32_t{1}, std::string("o"), std::string("k"), std::string("https://pay")}));
    EXPECT_EQ(hall->Named("sendShareRequest").size(), 1u);
    EXPECT_EQ(hall->Named("sendReportRequest")[0].second, (Args{std::int32_t{10001}, std::int32_t{0}, std::string("ok")}));

    // The object exists, but only its reply method can be reached from outside. A message naming
    // another method is refused, as is one for an unknown object.
    EXPECT_FALSE(engine::PlatformClassBridge::SendObjectMessage(WyGameMobileAgent::ObjectName, "Destroy", "{}"));
    EXPECT_FALSE(engine::PlatformClassBridge::SendObjectMessage("NoSuchObject", "OnResponse", "{}"));
}

// Uses no fixture, so no hall class is registered. The platform is still Android, which leaves the
// missing class as the only reason to fail.
TEST(WyGameMobileHallClassTest, AMissingHallClassLeavesTheAgentWithoutItsPlatformObject)
{
    engine::Engine engine;
    engine::RunningPlatform::Set(engine::RuntimePlatform::Android);
    QxCoroutineExecuter executor;
    executor + RoutinePtr(QXWyGameMobile::Instance()->coConnectWyGameMobile());
    executor.Update();
    EXPECT_FALSE(WyGameMobileAgent::Instance()->IsActive());
    // Without a platform object the connect ends in its first step instead of waiting for a reply
    // that cannot come.
    EXPECT_FALSE(QXWyGameMobile::Instance()->IsConnectPending());
    // There is no fixture to clean up, so the test releases the connector and agent and restores
    // the platform itself.
    QXWyGameMobile::Untouch();
    WyGameMobileAgent::Reset();
    engine.Frame(0.02);
    engine::RunningPlatform::Set(engine::RuntimePlatform::Desktop);
}

#if TACTICS_DEVELOPMENT
// The developer's test screen for the agent, pressed through the debug GUI.
TEST_F(WyGameMobileHallTest, TheTestScreenInitsLogsInSendsOnlyListedMessagesAndHidesTheOpenkey)
{
    // The screen is a component, so it needs an object in the engine to be drawn and to take
    // input.
    engine::GameObject* object = engine::GameObject::Create("mobile test");
    object->AddComponent<MobileTest>();
    testing_support::DebugGuiDriver gui(engine);
    gui.Frame();
    gui.Frame();
    EXPECT_EQ(gui.Label("APPID"), "APPID = 1234567890");
    EXPECT_EQ(gui.Label("the hall's"), "the hall's platform object is there");
    ASSERT_TRUE(gui.Press("InitPlugin"));
    ASSERT_TRUE(gui.Press("SendLoginRequest "));
    EXPECT_EQ(hall->Named("InitPlugin").size(), 1u);
    EXPECT_EQ(hall->Named("sendLoginRequest").size(), 1u);

    // The message text is static and outlives a screen. It is emptied first so that the typed text
    // is all it holds, and again at the end for the next test.
    MobileTest::_msg.clear();
    ASSERT_TRUE(gui.Type("StartActivity"));
    EXPECT_EQ(MobileTest::_msg, "StartActivity");
    ASSERT_TRUE(gui.Press("SendMessageTest "));
    // A listed message is called on the hall as a method of that name, which is why the screen
    // must not pass on arbitrary text.
    EXPECT_EQ(hall->Named("StartActivity").size(), 1u);
    MobileTest::_msg = "Destroy";
    // The total number of calls is compared, so a call under any name would be noticed.
    const std::size_t calls = hall->calls.size();
    testing_support::LogCapture log;
    ASSERT_TRUE(gui.Press("SendMessageTest "));
    EXPECT_EQ(hall->calls.size(), calls) << "a name off the list sends nothing";
    EXPECT_FALSE(log.Lines(engine::LogType::Warning).empty());

    // The capture from above is still open, so it also covers the log lines that this reply
    // causes.
    Reply(R"({"result": 0, "openid": "o-9", "openkey": "secret-openkey", "pf": "wy"})");
    gui.Frame();
    EXPECT_EQ(gui.Label("_openid"), "_openid : o-9");
    EXPECT_EQ(gui.Label("_pf :"), "_pf : wy");
    // The screen says only that a key has arrived; the loops below check that its value appears in
    // no widget and no log line.
    EXPECT_EQ(gui.Label("_openkey"), "_openkey : received");
    for (const auto& widget : engine::DebugGui::Shared().Widgets())
        EXPECT_EQ(widget.text.find("secret-openkey"), std::string::npos) << widget.text;
    for (const auto type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error})
        for (const std::string& line : log.Lines(type)) EXPECT_EQ(line.find("secret-openkey"), std::string::npos) << line;
    MobileTest::_msg.clear();
    // The frame after this lets the engine finish removing the object while the fixture's hall
    // still exists.
    engine::Object::Destroy(object);
    Frame();
}
// The test screen at the design size, after a login reply.
TEST_F(WyGameMobileHallTest, TheTestScreenAtTheDesignSizeMatchesItsReference)
{
    // The device renders without a window at a fixed size, so the pixels can be compared with a
    // stored image.
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    // The debug GUI is shared and is given a renderer that is local to this test, so it has to be
    // detached before the test returns.
    engine::DebugGui::Shared().Attach(renderer);
    engine::GameObject* object = engine::GameObject::Create("mobile test");
    object->AddComponent<MobileTest>();
    Frame();
    connector().InitPlugin();
    // No connect is waiting here: the screen shows the login data from the agent's reply alone.
    Reply(R"({"result": 0, "openid": "o-9", "openkey": "k", "pf": "wy"})");
    renderer.RenderFrame();
    // The picture is read back after the frame is rendered and before the object is destroyed, so
    // it shows the filled screen.
    testing_support::ExpectMatchesReference(device->ReadPixels(), "debug_gui_mobile_test");
    engine::DebugGui::Shared().Detach();
    engine::Object::Destroy(object);
    Frame();
}
#endif

} // namespace
} // namespace game::testing
