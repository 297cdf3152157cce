/*
 * Runs two real NetManager clients against an in-process DevServer over loopback sockets.
 * Everything happens on the test's thread: nothing moves until Frame polls the server and updates
 * both clients, so a test sends first and then pumps frames through RunUntil until the effect it
 * waits for shows up. The Client objects collect what their managers report, and the tests compare
 * those records with the raw bytes or with what the server observed. Waiting is bounded by the
 * wall clock, because the sockets are real even though the frames are driven by hand.
 */
#include "devserver/DevServer.h"
#include "devserver/DevRequest.h"

#include "net/FlashAsyncRequest.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashResponseBase.h"
#include "net/NetConnectionEvents.h"
#include "net/NetManager.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace devserver {
namespace {

using Bytes = std::vector<std::uint8_t>;
using game::FlashAsyncRequest;
using game::FlashBaseRequest;
using game::NetManager;

// Turns the manager's callbacks into counters and lists that a test can read after pumping. Each
// message is stored as its whole buffer, command bytes included, which is why the tests below
// index from the command.
struct Client : game::NetConnectionEvents {
    void OnNetConneted() override { ++connected; }
    void OnNetDisconnected(int reason) override { disconnects.push_back(reason); }
    void OnNetMessage(game::FlashResponseBase& message) override { messages.push_back(message.GetBuffer()); }

    NetManager manager;
    int connected = 0;
    std::vector<int> disconnects;
    std::vector<Bytes> messages;
};

class NetManagerAgainstDevServer : public ::testing::Test {
protected:
    // A failed ASSERT here ends the set-up early, and gtest then skips the test body, so the tests
    // can rely on both clients being connected.
    void SetUp() override
    {
        engine::Time::Reset();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        for (auto& client : clients) {
            client = std::make_unique<Client>();
            // The manager is given a plain pointer to its own owner. Holding the client in a
            // unique_ptr keeps that address fixed for as long as the manager may call back.
            client->manager.SetEvents(client.get());
            client->manager.Connect("127.0.0.1", server.Port());
        }
        // Both counters must reach exactly 1, so later tests can recognise a reconnect by the
        // value 2.
        ASSERT_TRUE(RunUntil([&] { return clients[0]->connected == 1 && clients[1]->connected == 1; }));
        for (auto& client : clients)
            client->manager.ProcessReceive();
    }

    // One frame of the whole system: the server, then each client.
    void Frame()
    {
        server.Poll();
        for (auto& client : clients)
            client->manager.Update();
    }

    // The condition is tested before the first frame, so one that already holds costs no frame.
    // After five seconds the wait gives up and returns false without testing again.
    bool RunUntil(const std::function<bool()>& condition)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            Frame();
            if (std::chrono::steady_clock::now() > end)
                return false;
        }
        return true;
    }

    // Sends the two values in the order stage, fight type, and returns once the request is done.
    // Clients who enter with the same pair are expected to land in the same battle.
    std::shared_ptr<FlashAsyncRequest> EnterStage(Client& client, std::int32_t stage, std::int32_t fightType)
    {
        auto request = std::make_shared<FlashAsyncRequest>(DevServerLogic::StageEntryRequest);
        request->WriteInt32(stage);
        request->WriteInt32(fightType);
        client.manager.SendAsync(request);
        // EXPECT instead of ASSERT, because gtest's fatal assertions can only be used in functions
        // that return void. On a timeout the caller still gets the unfinished request.
        EXPECT_TRUE(RunUntil([&] { return request->isDone(); }));
        return request;
    }

    // Writes three 16-bit values after the command: the serial, a zero and the type. The call does
    // not wait; the pass travels in later frames.
    void SendPass(Client& client, std::uint16_t serial, std::uint16_t type)
    {
        auto pass = std::make_shared<FlashBaseRequest>(DevServerLogic::FightPassRequest);
        pass->WriteUInt16(serial);
        pass->WriteUInt16(0);
        pass->WriteUInt16(type);
        client.manager.Send(pass);
    }

    // Declared before the clients and therefore destroyed after them, so the server still exists
    // while the managers are torn down.
    DevServer server{DevServer::Options{}};
    std::unique_ptr<Client> clients[2];
};

TEST_F(NetManagerAgainstDevServer, APingComesBackAsMessageNineWithItsStamp)
{
    auto ping = std::make_shared<FlashBaseRequest>(DevServerLogic::PingRequest);
    ping->WriteUInt16(0x0102);
    clients[0]->manager.Send(ping);
    ASSERT_TRUE(RunUntil([&] { return !clients[0]->messages.empty(); }));
    // Values travel low byte first: message 9 becomes 09 00 and the stamp 0x0102 becomes 02 01.
    EXPECT_EQ(clients[0]->messages[0], (Bytes{0x09, 0x00, 0x02, 0x01}));
    EXPECT_TRUE(clients[1]->messages.empty());
}

TEST_F(NetManagerAgainstDevServer, AStageEntryIsAnsweredAndPlayersOfOneBattleShareSeedAndName)
{
    auto first = EnterStage(*clients[0], 10000, 1);
    auto second = EnterStage(*clients[1], 10000, 1);
    ASSERT_TRUE(first->response());
    // The reads consume the reply in order, so they must follow its layout: a status byte, the
    // stage, the seed, then the name.
    auto& reply = *first->response();
    EXPECT_EQ(reply.ReadUInt8(), 0);
    EXPECT_EQ(reply.ReadUInt32(), 10000u);
    const std::int32_t seed = reply.ReadInt32();
    const std::string name = reply.ReadString();
    EXPECT_EQ(name, "dev-10000-1");
    auto& other = *second->response();
    // These two values are read only to move on to the seed.
    other.ReadUInt8();
    other.ReadUInt32();
    EXPECT_EQ(other.ReadInt32(), seed);
    EXPECT_EQ(other.ReadString(), name);
}

TEST_F(NetManagerAgainstDevServer, FightPassesReachEveryPlayerOfTheBattleInEachSendersSerialOrder)
{
    EnterStage(*clients[0], 10000, 1);
    EnterStage(*clients[1], 10000, 1);
    // The first client sends serials 1 to 5 and the second 1 to 3, interleaved. Each client should
    // receive 5 + 3 = 8 messages, its own passes among them.
    for (std::uint16_t serial = 1; serial <= 5; ++serial) {
        SendPass(*clients[0], serial, 4);
        if (serial <= 3)
            SendPass(*clients[1], serial, 2);
    }
    ASSERT_TRUE(RunUntil([&] { return clients[0]->messages.size() == 8 && clients[1]->messages.size() == 8; }));
    const std::uint32_t firstPlayer = server.Logic().PlayerId(1);
    for (const auto& client : clients) {
        std::vector<int> fromFirst, fromSecond;
        for (const Bytes& message : client->messages) {
            ASSERT_EQ(message.size(), 12u);
            ASSERT_EQ(message[0], 7);
            // Bytes 2 to 5 hold the sender and bytes 6 and 7 the serial, both low byte first. The
            // top byte is widened to unsigned before the shift, since shifting it as an int could
            // reach the sign bit.
            const std::uint32_t sender = message[2] | message[3] << 8 | message[4] << 16 | std::uint32_t(message[5]) << 24;
            (sender == firstPlayer ? fromFirst : fromSecond).push_back(message[6] | message[7] << 8);
        }
        // Only the order within one sender is checked; how the two senders interleave is left
        // open.
        EXPECT_EQ(fromFirst, (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(fromSecond, (std::vector<int>{1, 2, 3}));
    }
}

TEST_F(NetManagerAgainstDevServer, ABattleReportCutByAReconnectReachesTheServerOnceAfterIt)
{
    // The replay's upload (61, one-way) and the record (76) go as a battle
    // ends; the connection drops before the record's answer.
    std::vector<std::pair<int, std::uint16_t>> seen;
    server.Logic().SetRequestObserver([&seen](int session, const DevRequest& request) {
        if (request.command == 61 || request.command == 76) seen.emplace_back(session, request.command);
    });
    // Set before anything is sent, so the record cannot be answered on the first connection.
    server.Logic().HoldAnswers(76);
    Client& client = *clients[0];
    auto upload = std::make_shared<FlashBaseRequest>(61);
    upload->WriteInt32(0x5EED);
    upload->autoResend = true;
    auto record = std::make_shared<FlashAsyncRequest>(76);
    record->WriteInt32(3);
    record->autoResend = true;
    client.manager.Send(upload);
    client.manager.SendAsync(record);
    ASSERT_TRUE(RunUntil([&] { return seen.size() == 2; }));
    const int first = seen[0].first;
    // Lifted before the drop with no frame in between, so the record can be answered when it is
    // sent again over the new connection.
    server.Logic().ReleaseAnswers(76);
    server.Logic().DropSession(first);
    ASSERT_TRUE(RunUntil([&] { return client.disconnects.size() == 1; }));
    EXPECT_FALSE(record->isDone());

    // From here on the list holds only what arrives after the drop.
    seen.clear();
    client.manager.Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(RunUntil([&] { return client.connected == 2; }));
    client.manager.ProcessReceive();
    ASSERT_TRUE(RunUntil([&] { return record->isDone(); }));
    EXPECT_TRUE(record->response()) << "the record was answered on the new connection";
    // Twenty more frames give a second copy of either request time to arrive, which the exact
    // count of 2 would then catch.
    for (int i = 0; i < 20; ++i) Frame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0].first, first);
    EXPECT_EQ(seen[0].second, 61);
    EXPECT_EQ(seen[1].second, 76);
}

TEST_F(NetManagerAgainstDevServer, AClientThatLeavesAndComesBackIsANewSession)
{
    for (auto& client : clients)
        client->manager.Disconnect(false);
    // No frame has run since Disconnect, so the callback with reason 1 comes from within that
    // call.
    EXPECT_EQ(clients[0]->disconnects, std::vector<int>{1});
    clients[0]->manager.Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(RunUntil([&] { return clients[0]->connected == 2; }));
    // Both clients left and only the first returned. Counting one session also shows that the two
    // old ones were removed.
    EXPECT_EQ(server.Logic().SessionCount(), 1u);
}

} // namespace
} // namespace devserver
