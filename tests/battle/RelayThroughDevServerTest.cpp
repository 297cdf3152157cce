/*
 * Plays a two-player battle between two headless clients through a DevServer in the same process,
 * over a real loopback connection. A pass goes from a client's queue through DropFirstCopy and its
 * NetManager to the server, and the relayed message 7 comes back through OnNetMessage into the
 * queues, which hand it to the receivers. Time on the engine's clock moves only by Frame, so a
 * minute's wait for a resend takes about sixty steps of one second. The tests check that lost and
 * doubled passes still leave both clients with the same stream.
 */
#include "QueueFixture.h"

#include "battle/NetManagerFightPassSender.h"
#include "devserver/DevServer.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetConnectionEvents.h"
#include "net/NetManager.h"

#include <chrono>
#include <functional>

namespace game::testing {
namespace {

// The link between one client's queue and its connection, which loses the
// first pass handed to it: the server never sees that copy.
class DropFirstCopy : public FightPassSender {
public:
    // Keeps a reference, so the sender passed in must outlive this one.
    explicit DropFirstCopy(FightPassSender& next) : next_(next) {}

    bool IsConnected() const override { return next_.IsConnected(); }
    void Send(std::shared_ptr<FlashBaseRequest> request) override
    {
        // The bytes are noted before the decision to drop, so handed counts the lost copy too: a
        // size of 2 means one copy lost and one passed on. They must also be taken before request
        // is moved away.
        const auto bytes = request->GetBuffer();
        handed.emplace_back(bytes.begin(), bytes.end());
        if (handed.size() > 1)
            next_.Send(std::move(request));
    }

    std::vector<std::vector<std::uint8_t>> handed;

private:
    FightPassSender& next_;
};

// One headless client of a PvP battle: its connection, its battle and its queue.
struct RelayClient : NetConnectionEvents {
    // A count and not a flag: SetUp waits for exactly 1, so a second connect would not pass for
    // the first.
    void OnNetConneted() override { ++connected; }
    void OnNetDisconnected(int) override {}
    void OnNetMessage(FlashResponseBase& message) override
    {
        // Other messages, such as the answer to the stage entry, are not passes and must stay out
        // of the queue.
        if (message.prt() == 7)
            queue.AddRecvQueue(message.GetBuffer());
    }

    // The order of these members is the wiring: each is built from ones above it, and destruction
    // runs the other way, so the queue goes before the connection and battle it uses.
    NetManager manager;
    NetManagerFightPassSender connection{manager};
    DropFirstCopy lossy{connection};
    TestBattleHost host;
    TestReceiver receiver;
    NetBattleQueue queue{host, lossy, receiver.Table()};
    int connected = 0;
};

class RelayThroughDevServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Time::Reset();
        ManagerReplay::Instance().ClearReplayData();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        // Both clients must exist before the first Frame, which dereferences each of them. The
        // server is started first because its port is needed to connect.
        for (auto& client : clients) {
            client = std::make_unique<RelayClient>();
            client->manager.SetEvents(client.get());
            client->manager.Connect("127.0.0.1", server.Port());
        }
        ASSERT_TRUE(RunUntil([&] { return clients[0]->connected == 1 && clients[1]->connected == 1; }));
        for (auto& client : clients) {
            client->manager.ProcessReceive();
            EnterStage(*client);
        }
        // The server's logic numbers its players from 1, the array from 0. Both battles hold the
        // same two players and differ just in which of them is their own, so a relayed sender id
        // can be found on either side.
        for (int index = 0; index < 2; ++index) {
            TestBattleHost& host = clients[index]->host;
            host.singlePlayer = false;
            host.players.clear();
            host.myPlayerID = server.Logic().PlayerId(index + 1);
            host.AddPlayer(server.Logic().PlayerId(1));
            host.AddPlayer(server.Logic().PlayerId(2));
        }
    }
    void TearDown() override
    {
        ManagerReplay::Instance().ClearReplayData();
        engine::Time::Reset();
    }

    // One frame of the whole system, of `seconds` on the engine's clocks.
    void Frame(double seconds = 1.0 / 60.0)
    {
        // The server polls before the clients update, so a pass that a queue hands on in this
        // frame can reach the server in the next one at the earliest.
        engine::Time::BeginFrame(seconds);
        server.Poll();
        for (auto& client : clients) {
            client->manager.Update();
            client->queue.Update();
        }
    }

    bool RunUntil(const std::function<bool()>& condition, double seconds = 1.0 / 60.0)
    {
        // Bounded by the wall clock only because the loopback socket is real.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is tested before the first frame, so one that already holds runs none. The
        // time limit is checked after a frame, so at least one frame runs before giving up.
        while (!condition()) {
            Frame(seconds);
            if (std::chrono::steady_clock::now() > end)
                return false;
        }
        return true;
    }

    // Returns void because gtest's ASSERT macros do not compile in a function that returns a
    // value.
    void EnterStage(RelayClient& client)
    {
        auto request = std::make_shared<FlashAsyncRequest>(devserver::DevServerLogic::StageEntryRequest);
        request->WriteInt32(10000);
        request->WriteInt32(1); // a two-player PvP fight
        client.manager.SendAsync(request);
        ASSERT_TRUE(RunUntil([&] { return request->isDone(); }));
    }

    static std::shared_ptr<FlashBaseRequest> Pass(FightPassType type, std::vector<std::uint8_t> payload)
    {
        auto request = NetBattleQueue::MakeFightPassRequest(type);
        request->WriteBytes(payload, payload.size());
        return request;
    }

    // Declared before the clients, so the clients and their connections are destroyed while the
    // server still exists.
    devserver::DevServer server{devserver::DevServer::Options{}};
    std::unique_ptr<RelayClient> clients[2];
};

TEST_F(RelayThroughDevServer, PassLostOnItsWayIsSentAgainAfterAMinuteAndAppliedOnceByEveryClient)
{
    RelayClient& first = *clients[0];
    RelayClient& second = *clients[1];
    first.queue.AddSendQueue(Pass(FightPassType::Move, {1, 0, 1, 2, 3}));
    // 120 frames of 1/60 s are two seconds, too short for a resend. Even the sender has not
    // applied its own Move by then, since a client applies its pass when the relayed copy comes
    // back.
    for (int frame = 0; frame < 120; ++frame)
        Frame();
    EXPECT_TRUE(first.receiver.applied.empty());
    EXPECT_TRUE(second.receiver.applied.empty());
    EXPECT_TRUE(first.queue.isSending());
    ASSERT_EQ(first.lossy.handed.size(), 1u);

    // A minute of real time on the engine's clock, in whole seconds.
    ASSERT_TRUE(RunUntil([&] { return first.receiver.applied.size() == 1 && second.receiver.applied.size() == 1; },
                         1.0));
    ASSERT_EQ(first.lossy.handed.size(), 2u);
    EXPECT_EQ(first.lossy.handed[1], first.lossy.handed[0]) << "the same serial, turn and payload";
    EXPECT_GE(engine::Time::RealtimeSinceStartup(), NetBattleQueue::ResendSeconds);
    for (const RelayClient* client : {&first, &second}) {
        EXPECT_EQ(client->receiver.applied[0].handler, "Move");
        EXPECT_EQ(client->receiver.applied[0].playerID, first.host.myPlayerID);
        EXPECT_EQ(client->receiver.applied[0].payload, (std::vector<std::uint8_t>{1, 0, 1, 2, 3}));
    }
    // Both receivers having the pass does not yet mean that the sender's queue is free, so this
    // may take further frames.
    ASSERT_TRUE(RunUntil([&] { return !first.queue.isSending(); }));
}

TEST_F(RelayThroughDevServer, ClientsOfOneBattleApplyOneStreamOfPasses)
{
    RelayClient& first = *clients[0];
    RelayClient& second = *clients[1];
    // Each client's first pass is lost once; the copies sent again arrive.
    const std::vector<std::pair<RelayClient*, FightPassType>> script = {
        {&first, FightPassType::Move},   {&second, FightPassType::AttackNew}, {&first, FightPassType::Switch},
        {&second, FightPassType::Move},  {&first, FightPassType::BuyWeapon},  {&second, FightPassType::Switch},
    };
    std::size_t expected = 0;
    // The next pass is added only after both clients applied this one and its sender is free
    // again, which makes the script's order the one order possible. One-second steps get the first
    // two passes past their lost copies quickly.
    for (const auto& step : script) {
        RelayClient* client = step.first;
        const FightPassType type = step.second;
        // The payload is the pass's index, 0 to 5, so two passes of the same type can still be
        // told apart in the comparison below.
        client->queue.AddSendQueue(Pass(type, {static_cast<std::uint8_t>(expected)}));
        ++expected;
        ASSERT_TRUE(RunUntil([&] {
            return first.receiver.applied.size() == expected && second.receiver.applied.size() == expected &&
                   !client->queue.isSending();
        }, 1.0)) << "pass " << expected;
    }
    for (std::size_t index = 0; index < expected; ++index) {
        EXPECT_EQ(first.receiver.applied[index].handler, second.receiver.applied[index].handler);
        EXPECT_EQ(first.receiver.applied[index].playerID, second.receiver.applied[index].playerID);
        EXPECT_EQ(first.receiver.applied[index].payload, second.receiver.applied[index].payload);
    }
    // The replay log is the process's: both clients recorded into it.
    EXPECT_EQ(ManagerReplay::Instance().ReplayLog.size(), 2 * expected) << "each client recorded the stream";
}

TEST_F(RelayThroughDevServer, CopySentAgainWhileTheFirstWasStillOnItsWayIsDroppedByEveryClient)
{
    RelayClient& first = *clients[0];
    RelayClient& second = *clients[1];
    // Uses up the one copy that DropFirstCopy loses, so that later passes are all forwarded.
    first.queue.AddSendQueue(Pass(FightPassType::Move, {9}));
    ASSERT_TRUE(RunUntil([&] { return !first.queue.isSending(); }, 1.0)) << "past the lost first copy";

    // The sender's board stays busy for over a minute: its own echo waits,
    // so the pass goes out a second time and both copies are relayed.
    first.host.ready = false;
    first.queue.AddSendQueue(Pass(FightPassType::AttackNew, {1, 0, 2, 3}));
    testing_support::LogCapture log;
    ASSERT_TRUE(RunUntil([&] { return first.lossy.handed.size() == 3; }, 1.0));
    ASSERT_TRUE(RunUntil([&] {
        return HasLineContaining(log.Lines(engine::LogType::Warning), "CheckPlayerSN: SN Warn");
    }));
    first.host.ready = true;
    ASSERT_TRUE(RunUntil([&] { return !first.queue.isSending(); }));
    // Half a second of further frames gives a surplus copy the chance to show up in the lists
    // before they are compared.
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    EXPECT_EQ(first.receiver.Handlers(), (std::vector<std::string>{"Move", "AttackNew"}));
    EXPECT_EQ(second.receiver.Handlers(), (std::vector<std::string>{"Move", "AttackNew"}));
    // The capture sees the warnings of both clients, as they run in one process.
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 2u) << "one surplus copy on each client";
}

} // namespace
} // namespace game::testing
