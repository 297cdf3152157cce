// The desktop game hall's connector: the launch arguments, the agent's
// framing and callback block, the connect and send waits, and a connection
// through the installed hall libraries to a loopback test hall.
#include "core/AsyncOpManager.h"
#include "core/QxCoroutineExecuter.h"
#include "engine/core/Engine.h"
#include "engine/platform/NativeLibrary.h"
#include "player/platform/QXWyGame.h"
#include "support/LogCapture.h"

#include "TestHall.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <thread>

namespace game::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The hall's libraries as a test drives them: each call is recorded, and the
// test raises the proxy's callbacks through the registered block, from this
// thread or another.
class FakeHall final : public WyGameHallLibrary {
public:
    // The address of a member serves as the handle; it only has to be non-null, since nothing here
    // reads through it.
    void* CreateClientProcMsgObject() override {
        calls.push_back("Create");
        return makesObject ? &object : nullptr;
    }
    void ReleaseClientProcMsgObject(void*) override { calls.push_back("Release"); }
    bool ClientInitialize(void*) override {
        calls.push_back("Initialize");
        return initializes;
    }
    // True means only that the request was accepted. The outcome comes later through one of the
    // callbacks.
    bool ClientConnect(void*, const char* name) override {
        calls.push_back(std::string("Connect ") + name);
        return true;
    }
    void ClientDisconnect(void*) override { calls.push_back("Disconnect"); }
    bool ClientIsConnected(void*) override { return false; }
    // The bytes are copied during the call, so a test can compare them after the sender's buffer
    // is gone. The return value is a result code in which 0 is success.
    std::uint32_t ClientSendMessage(void*, std::int32_t length, void* block) override {
        calls.push_back("Send");
        sentLength = length;
        const auto* bytes = static_cast<const std::uint8_t*>(block);
        sent.assign(bytes, bytes + length);
        return sendResult;
    }
    void ClientAddEventHandler(void*, void* eventHandler) override {
        calls.push_back("AddEventHandler");
        handler = eventHandler;
    }
    void ClientRemoveEventHandler(void*, void* eventHandler) override {
        calls.push_back("RemoveEventHandler");
        // Only the registered pointer clears the handler, so removing a different block would
        // leave it visible to the test.
        if (handler == eventHandler) handler = nullptr;
    }

    // The block's first word points at its table of four entries.
    void* const* Table() const { return *static_cast<void* const* const*>(handler); }
    // These helpers call through the block as the proxy does: the table index selects the event,
    // and the block itself is passed as the first argument. The order is succeeded, failed,
    // destroyed, received, and changing it would call an entry with the wrong signature.
    void ConnectSucceeded() const { reinterpret_cast<void (*)(void*)>(Table()[0])(handler); }
    void ConnectFailed(std::uint32_t code) const { reinterpret_cast<void (*)(void*, std::uint32_t)>(Table()[1])(handler, code); }
    void Destroyed() const { reinterpret_cast<void (*)(void*)>(Table()[2])(handler); }
    // The block lives only for this call, so the receiver has to copy what it wants to keep.
    void Receive(Bytes block) const {
        reinterpret_cast<void (*)(void*, std::int32_t, void*)>(Table()[3])(handler, static_cast<std::int32_t>(block.size()),
                                                                            block.data());
    }

    int object = 0;
    bool makesObject = true;
    bool initializes = true;
    std::uint32_t sendResult = 0;
    void* handler = nullptr;
    std::vector<std::string> calls;
    std::int32_t sentLength = 0;
    Bytes sent;
};

// Builds the hall's frame: a 4-byte command, a 4-byte length and the data. The length excludes the
// header, so Block(5, {1, 2, 3}) is 11 bytes long and carries the length 3.
Bytes Block(std::int32_t command, const Bytes& data) {
    Bytes block(8 + data.size());
    const auto length = static_cast<std::int32_t>(data.size());
    std::memcpy(block.data(), &command, 4);
    std::memcpy(block.data() + 4, &length, 4);
    std::copy(data.begin(), data.end(), block.begin() + 8);
    return block;
}

// Runs the connector against the fake hall. Tests raise the hall's callbacks themselves and then
// step a frame, so each wait ends exactly where the test wants it to.
class WyGameDesktopHallTest : public ::testing::Test {
protected:
    WyGameDesktopHallTest() {
        // The factory captures the fixture, so it is in place before Init and is removed again in
        // the destructor.
        QXWyGame::SetLibraryFactory([this] { return hall; });
        connector().Init({"--headless", "ID=a,Key=b,PROCPARA=hall-7"});
    }
    ~WyGameDesktopHallTest() override {
        // The connector is let go first, and the frame lets it finish while the fake hall still
        // exists. The factory goes last because it refers to this fixture.
        QXWyGame::Untouch();
        engine.Frame(0.02);
        QXWyGame::SetLibraryFactory(nullptr);
    }
    static QXWyGame& connector() { return *QXWyGame::Instance(); }
    // The engine runs before the coroutines, so an answer delivered in this frame can be seen by
    // the waiting task within the same call.
    void Frame(double seconds = 0.02) {
        engine.Frame(seconds);
        executor.Update();
    }
    // A connect task whose callback records its arguments.
    void StartConnect() {
        executor + RoutinePtr(connector().coConnectWyGame([this](int ack, int error) { results.emplace_back(ack, error); }));
        // Runs the task up to its first wait, so the hall has already been asked to connect when
        // this returns.
        executor.Update();
    }

    // Members are destroyed in reverse order, so the engine outlives the executor and the hall.
    engine::Engine engine;
    QxCoroutineExecuter executor;
    std::shared_ptr<FakeHall> hall = std::make_shared<FakeHall>();
    std::vector<std::pair<int, int>> results;
};

TEST(WyGameLaunchArgumentsTest, ItemsSplitAtCommasAndEqualSignsIntoKeys)
{
    // Arguments split at commas first and at equal signs second. "--window" and "plain" give a
    // single part and are skipped, and Case and case are different keys.
    const auto values = QXWyGame::LoadSysCommandArgs({"--window", "ID=a,Key=b,PROCPARA=c", "X=1=2", "plain", "Case=1,case=2"});
    const std::map<std::string, std::string> expected = {{"ID", "a"}, {"Key", "b"}, {"PROCPARA", "c"}, {"Case", "1"}, {"case", "2"}};
    EXPECT_EQ(values, expected) << "X=1=2 splits into three parts and is skipped";
    // A key repeated in a separate argument still throws; the first value is not silently
    // replaced.
    EXPECT_THROW(QXWyGame::LoadSysCommandArgs({"ID=a", "ID=b"}), std::invalid_argument);
}

TEST_F(WyGameDesktopHallTest, ARepeatedKeyOrAMissingArgumentLeavesTheConnectorNotReadyAndTheKeyUnlogged)
{
    EXPECT_TRUE(connector().isReady());
    EXPECT_EQ(connector().procpara, "hall-7");
    testing_support::LogCapture log;
    // The connector was ready before this call, so the check shows that a failed Init also clears
    // the earlier values, and that the repeated key does not throw out of Init.
    connector().Init({"ID=a,Key=secret-key", "ID=z,PROCPARA=p"});
    EXPECT_FALSE(connector().isReady());
    EXPECT_TRUE(connector().openID.empty());
    // Here no key repeats, but PROCPARA is missing, which is enough to leave the connector not
    // ready.
    connector().Init({"ID=a,Key=secret-key"});
    EXPECT_FALSE(connector().isReady());
    const auto warnings = log.Lines(engine::LogType::Warning);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("ID=a"), std::string::npos) << warnings.back();
    // The warning does list the arguments, as the ID above shows, so all three log levels are
    // searched for the key's value.
    for (const auto& type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error})
        for (const std::string& line : log.Lines(type)) EXPECT_EQ(line.find("secret-key"), std::string::npos) << line;
    // Not ready: neither task touches the hall.
    StartConnect();
    EXPECT_TRUE(hall->calls.empty());
}

TEST_F(WyGameDesktopHallTest, TheAgentFramesBlocksAndRegistersOneCallbackBlock)
{
    WyGameClientAgent agent(hall);
    ASSERT_TRUE(agent.SendMessage(5));
    // A message without data is still a full header: 4 bytes of command and 4 of length, the
    // length being 0.
    EXPECT_EQ(hall->sentLength, 8);
    EXPECT_EQ(hall->sent, Block(5, {}));
    ASSERT_TRUE(agent.SendMessage(5, {1, 2, 3}));
    EXPECT_EQ(hall->sentLength, 11);
    EXPECT_EQ(hall->sent, Block(5, {1, 2, 3}));
    // A result other than 0 counts as a failed send.
    hall->sendResult = 6;
    EXPECT_FALSE(agent.SendMessage(5));

    ASSERT_TRUE(agent.AddEventHandler());
    void* first = hall->handler;
    // Pointer and table share one allocation: slot 0 points at slot 1, and the four callback
    // entries start there. The library reads the block as an object with a function table.
    auto* const* slots = static_cast<void* const*>(first);
    EXPECT_EQ(slots[0], &slots[1]) << "slot 0 holds the address of slot 1";
    // A second registration is refused and the first block stays in use, so the library never
    // holds a pointer to a replaced one.
    EXPECT_FALSE(agent.AddEventHandler());
    EXPECT_EQ(hall->handler, first);

    // A block that is still registered is unregistered before it is freed.
    hall->calls.clear();
    agent.Dispose();
    EXPECT_EQ(hall->calls, (std::vector<std::string>{"RemoveEventHandler", "Release"}));
    // After disposal the calls fail instead of reaching the library with a released object.
    EXPECT_FALSE(agent.SendMessage(5));
    EXPECT_FALSE(agent.AddEventHandler());
}

TEST_F(WyGameDesktopHallTest, WithoutAMessageObjectEveryOperationFails)
{
    // Set before the agent is built, because the agent asks the library for its object itself.
    hall->makesObject = false;
    WyGameClientAgent agent(hall);
    EXPECT_FALSE(agent.Initialize());
    EXPECT_FALSE(agent.Connect("x"));
    EXPECT_FALSE(agent.Disconnect());
    EXPECT_FALSE(agent.SendMessage(1));
    EXPECT_FALSE(agent.AddEventHandler());
    // Five operations lead to a single Create: the failure is not retried, and no other library
    // function is called with a null object.
    EXPECT_EQ(hall->calls, std::vector<std::string>{"Create"});
}

TEST_F(WyGameDesktopHallTest, ReceivedBlocksBecomeEventsOnTheMainThreadAndMalformedOnesAreDropped)
{
    WyGameClientAgent agent(hall);
    ASSERT_TRUE(agent.AddEventHandler());
    std::vector<std::pair<std::int32_t, Bytes>> messages;
    agent.onReceiveMsg.Subscribe([&](std::int32_t command, std::int32_t, const Bytes& data) { messages.emplace_back(command, data); });
    // The thread plays the part of the proxy's own. It delivers two good blocks, one shorter than
    // the 8-byte header, and one with 65,537 bytes behind the header, one more than 65,536.
    std::thread proxyThread([this] {
        hall->Receive(Block(7, {}));
        hall->Receive(Block(6, {9, 8}));
        hall->Receive(Bytes{1, 2, 3, 4});                  // under the header
        hall->Receive(Bytes(65536 + 9, 0));                 // over the hall's buffer
    });
    // All four callbacks have returned by now, so the empty list shows that blocks are queued, not
    // that they are late.
    proxyThread.join();
    EXPECT_TRUE(messages.empty()) << "nothing is raised on the proxy's thread";
    testing_support::LogCapture log;
    // Poll turns the queue into events on the calling thread. The capture starts after the
    // deliveries and still sees both errors, so the bad blocks are reported here.
    agent.Poll();
    // The size is asserted before the two elements are read.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], (std::pair<std::int32_t, Bytes>{7, {}}));
    EXPECT_EQ(messages[1], (std::pair<std::int32_t, Bytes>{6, {9, 8}}));
    EXPECT_EQ(log.Lines(engine::LogType::Error).size(), 2u);
}

TEST_F(WyGameDesktopHallTest, AConnectAnswersItsCallbackOnceAndASecondOneWhilePendingEndsAtOnce)
{
    StartConnect();
    // The handler is registered before Connect, so an answer that comes at once still finds its
    // receiver.
    EXPECT_EQ(hall->calls, (std::vector<std::string>{"Create", "Initialize", "AddEventHandler", "Connect hall-7"}));
    StartConnect();
    EXPECT_TRUE(connector().IsConnectPending());
    Frame();
    // A callback only queues its result; the waiting task learns of it in the frame that follows.
    hall->ConnectSucceeded();
    Frame();
    EXPECT_EQ(results, (std::vector<std::pair<int, int>>{{0, -1}})) << "the second connect never calls back";
    EXPECT_FALSE(connector().IsConnectPending());

    // One way for the hall to answer, with the acknowledgement and error code that the connect
    // callback must receive.
    struct Case {
        const char* name;
        std::function<void()> answer;
        std::pair<int, int> expected;
    };
    // The unsigned code 0xFFFFFFFE read as a signed 32-bit number is -2. An acknowledgement of 1
    // means failed and 2 destroyed, and -1 fills the error when the hall gives none.
    const std::vector<Case> cases = {
        {"failed, the code keeps its 32 bits", [this] { hall->ConnectFailed(0xFFFFFFFEu); }, {1, -2}},
        {"destroyed", [this] { hall->Destroyed(); }, {2, -1}},
    };
    for (const Case& each : cases) {
        results.clear();
        // Each round connects again on the same connector, so an answered connect must leave it
        // free for the next.
        StartConnect();
        each.answer();
        Frame();
        EXPECT_EQ(results, (std::vector<std::pair<int, int>>{each.expected})) << each.name;
    }
}

TEST_F(WyGameDesktopHallTest, AConnectOrSendWithoutAnAnswerEndsSilentlyAfter120Seconds)
{
    StartConnect();
    // The wait counts engine time, so no real time passes. After 119 seconds it is still open;
    // another 1.5 makes 120.5 and ends it, with one more frame for the task to finish.
    Frame(119.0);
    EXPECT_TRUE(connector().IsConnectPending());
    Frame(1.5);
    Frame();
    EXPECT_FALSE(connector().IsConnectPending());
    EXPECT_TRUE(results.empty());
    hall->ConnectSucceeded();  // too late: nothing waits for it
    Frame();
    EXPECT_TRUE(results.empty());

    std::vector<int> replies;
    executor + RoutinePtr(connector().coSendMessage(4, {}, [&](int command, const Bytes&) { replies.push_back(command); }));
    executor.Update();
    // A send has the same limit as a connect, and its callback is not called either when the time
    // runs out.
    Frame(121.0);
    Frame();
    EXPECT_FALSE(connector().IsSendPending());
    EXPECT_TRUE(replies.empty());
}

TEST_F(WyGameDesktopHallTest, ASendIsAnsweredByTheFirstMessageAfterItAndQuittingTellsTheHall)
{
    StartConnect();
    hall->ConnectSucceeded();
    Frame();
    hall->Receive(Block(6, {1}));  // nothing is waiting: dropped
    Frame();
    std::vector<std::pair<int, Bytes>> replies;
    executor + RoutinePtr(connector().coSendMessage(4, {5}, [&](int command, const Bytes& data) { replies.emplace_back(command, data); }));
    executor.Update();
    EXPECT_EQ(hall->sent, Block(4, {5}));
    hall->Receive(Block(7, {0x61}));
    // Both messages arrive before the same frame, and only the first becomes the reply. Its
    // command is 7 although 4 was sent, so a reply is matched by order and not by command.
    hall->Receive(Block(2, {}));
    Frame();
    EXPECT_EQ(replies, (std::vector<std::pair<int, Bytes>>{{7, {0x61}}}));

    hall->calls.clear();
    // Quitting is carried out in the next frame. The hall gets command 1 without data, then the
    // handler is removed before the object is released, so no callback can reach a freed block.
    engine.Quit();
    engine.Frame(0.02);
    EXPECT_EQ(hall->sent, Block(1, {}));
    EXPECT_EQ(hall->calls, (std::vector<std::string>{"Send", "RemoveEventHandler", "Release"}));
    EXPECT_EQ(connector().Agent(), nullptr);
}

// Through the installed libraries (tools/hallproxy) to a hall on a loopback
// port. The hall answers on its own thread; the frames only wait for it.
TEST(WyGameHallLibrariesTest, TheConnectorTalksToALoopbackHallThroughTheInstalledLibraries)
{
    engine::Engine engine;
    QxCoroutineExecuter executor;
    hallproxy::TestHall testHall;
    QXWyGame& connector = *QXWyGame::Instance();
    // For the real libraries PROCPARA is the hall's port as text, here the one the test hall
    // listens on.
    connector.Init({"ID=player-1,Key=k,PROCPARA=" + std::to_string(testHall.Port())});
    // Steps frames until the condition holds or ten real seconds pass. The frames last 0 seconds,
    // so engine time stands still and the connector's own 120-second wait cannot end the test
    // early. The condition is read once more at the end, so a late success still counts.
    const auto runUntil = [&](const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < end) {
            engine.Frame(0.0);
            executor.Update();
            std::this_thread::yield();
        }
        return condition();
    };
    std::vector<std::pair<int, int>> results;
    executor + RoutinePtr(connector.coConnectWyGame([&](int ack, int error) { results.emplace_back(ack, error); }));
    ASSERT_TRUE(runUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, (std::vector<std::pair<int, int>>{{0, -1}}));
    EXPECT_TRUE(connector.IsConnect());

    // The answer is prepared before the request goes out, so the hall's thread has it ready
    // whenever the request arrives.
    testHall.AnswerNextWith({static_cast<std::int32_t>(WyGameDefine::SC_RESPONSE_UIN), {0x70, 0x31}});
    std::vector<std::pair<int, Bytes>> replies;
    executor + RoutinePtr(connector.coSendMessage(WyGameDefine::CS_REQUEST_UIN, {}, [&](int command, const Bytes& data) {
        replies.emplace_back(command, data);
    }));
    ASSERT_TRUE(runUntil([&] { return !replies.empty(); }));
    EXPECT_EQ(replies, (std::vector<std::pair<int, Bytes>>{{7, {0x70, 0x31}}}));

    engine.Quit();
    engine.Frame(0.02);
    // The hall receives on its own thread, so the test waits for two blocks, the request and the
    // farewell, before it looks at the last one.
    ASSERT_TRUE(testHall.WaitReceived(2));
    EXPECT_EQ(testHall.ReceivedBlocks().back(), Block(1, {}));
    QXWyGame::Untouch();
}

TEST(WyGameHallLibrariesTest, AHallThatIsNotListeningFailsTheConnectAndAMissingLibraryIsNamed)
{
    engine::Engine engine;
    QxCoroutineExecuter executor;
    // The hall below lives only long enough to provide a port number. Once it is gone nothing
    // listens there, so the connect is refused.
    int port = 0;
    { hallproxy::TestHall gone; port = gone.Port(); }
    QXWyGame& connector = *QXWyGame::Instance();
    connector.Init({"ID=a,Key=k,PROCPARA=" + std::to_string(port)});
    std::vector<std::pair<int, int>> results;
    executor + RoutinePtr(connector.coConnectWyGame([&](int ack, int error) { results.emplace_back(ack, error); }));
    // The limit turns an answer that never comes into a failed check instead of an endless loop.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (results.empty() && std::chrono::steady_clock::now() < end) {
        engine.Frame(0.0);
        executor.Update();
        std::this_thread::yield();
    }
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, 1);
    EXPECT_GT(results[0].second, 0) << "the system's refusal code";
    QXWyGame::Untouch();
    engine.Frame(0.02);

    try {
        // Opening happens in the constructor, so the next line is reached only if the library was
        // found. The error must carry the name that was asked for.
        engine::NativeLibrary missing("WyGameNoSuchHall");
        FAIL() << "opened a library that does not exist";
    } catch (const engine::NativeLibraryError& error) {
        EXPECT_NE(std::string(error.what()).find("WyGameNoSuchHall"), std::string::npos);
    }
    // The same library opens by its bare name on the next line, so it is the path in the name that
    // is refused here.
    EXPECT_THROW(engine::NativeLibrary("../WyGameClientProxy"), engine::NativeLibraryError);
    engine::NativeLibrary proxy("WyGameClientProxy");
    EXPECT_NE(proxy.Bind("ClientSendMessage"), nullptr);
    // An unknown entry throws instead of returning null, so a caller cannot call through a missing
    // function by mistake.
    EXPECT_THROW(proxy.Bind("ClientNoSuchEntry"), engine::NativeLibraryError);
}

} // namespace
} // namespace game::testing
