/*
 * Drives a NetManager frame by frame against a raw loopback socket peer and checks the bytes on
 * the wire, the state changes and the events raised. The usual path is Connect, a key frame from
 * the peer, state Connected, then ProcessReceive and state Receiving, where queued requests go out
 * and replies or server messages come in. Frames run with the clock standing still, so tests about
 * time move it themselves. The fixture records events and log lines, and each expected byte list
 * is the payload after the peer has read the frame.
 */
#include "net/NetManager.h"

#include "net/FlashAsyncRequest.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashRequestWithStr.h"
#include "net/FlashResponseBase.h"
#include "net/NetConnectionEvents.h"

#include "core/Task.h"
#include "engine/core/Time.h"
#include "net/LoopbackPeer.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace game {
namespace {

using testing::Bytes;
using testing::LoopbackPeer;
using ::testing::ElementsAre;
using ::testing::EndsWith;

// Keeps what the manager reports, in order of arrival, so that a test can compare whole sequences
// and also notice an event too many.
struct RecordedEvents : NetConnectionEvents {
    void OnNetConneted() override { ++connected; }
    void OnNetDisconnected(int reason) override { disconnects.push_back(reason); }
    void OnNetMessage(FlashResponseBase& message) override
    {
        // Recorded before the hook runs, so a handler that disconnects from inside the callback
        // still leaves its message counted.
        messages.push_back(message.GetBuffer());
        if (onMessage)
            onMessage();
    }

    std::function<void()> onMessage;
    int connected = 0;
    std::vector<int> disconnects;
    std::vector<Bytes> messages;
};

// Builds an awaitable request of 8 bytes: command, request id, then the value. The command goes
// out with its top bit set: 329 is 0x0149 and is sent as 0x8149, bytes 49 81.
std::shared_ptr<FlashAsyncRequest> SimpleRequest(int command, std::int32_t value)
{
    auto request = std::make_shared<FlashAsyncRequest>(command);
    request->WriteInt32(value);
    return request;
}

class NetManagerTest : public ::testing::Test {
protected:
    NetManagerTest() { manager.SetEvents(&events); }
    // The engine clock is shared by the process, so each test starts it anew; otherwise time
    // stepped by one test would shift the timeouts and stamps of the next.
    void SetUp() override { engine::Time::Reset(); }

    // Frames with the clock standing still until `condition` holds; what the
    // manager waits for is loopback I/O.
    bool RunUntil(const std::function<bool()>& condition)
    {
        return testing::RunFramesUntil([&] { manager.Update(); }, condition);
    }

    // Connects to the raw peer and hands out `key`.
    void ConnectWithKey(LoopbackPeer& peer, const Bytes& key)
    {
        manager.Connect("127.0.0.1", peer.Port());
        manager.Update();
        peer.Accept();
        peer.SendKey(key);
        // Compared with a count taken beforehand because the counter runs on over reconnects; a
        // fixed value of 1 would already hold when a test connects a second time. The count can't
        // move before the frames below, since the key is handled in Update.
        const int before = events.connected;
        ASSERT_TRUE(RunUntil([&] { return events.connected > before; }));
        ASSERT_EQ(manager.State(), NetManager::eNetState::Connected);
    }

    // Counts raw wire bytes, so callers add the 4-byte length in front of each payload.
    bool PeerHas(LoopbackPeer& peer, std::size_t bytes)
    {
        return RunUntil([&] { return peer.Available() >= bytes; });
    }

    // Declared before the manager, which holds a pointer to it: members are destroyed in reverse
    // order, so the events outlive the manager.
    RecordedEvents events;
    NetManager manager;
    testing_support::LogCapture log;
};

TEST_F(NetManagerTest, TheFirstFrameHandsOutTheKeyAndTheClientIsConnected)
{
    LoopbackPeer peer;
    ConnectWithKey(peer, {0x10, 0x20, 0x30});
    EXPECT_EQ(events.connected, 1);
    // The key alone brings the state to Connected, yet IsConnected stays false until
    // ProcessReceive moves the manager on to Receiving.
    EXPECT_FALSE(manager.IsConnected());
    manager.ProcessReceive();
    EXPECT_TRUE(manager.IsConnected());
    EXPECT_EQ(manager.State(), NetManager::eNetState::Receiving);
}

TEST_F(NetManagerTest, RequestsGoOutOnlyInReceivingWithIdsFrom8001AndTheKeyAdvancing)
{
    LoopbackPeer peer;
    ConnectWithKey(peer, {0xF0, 0x01});
    auto first = SimpleRequest(329, 7);
    manager.SendAsync(first);
    auto oneWay = std::make_shared<FlashBaseRequest>(6);
    oneWay->WriteUInt16(0x1234);
    manager.Send(oneWay);
    // Ten frames in Connected show that both requests are held back, not just late.
    for (int i = 0; i < 10; ++i)
        manager.Update();
    EXPECT_EQ(peer.Available(), 0u);
    // The awaitable request already counts as pending while it waits in the queue.
    EXPECT_TRUE(manager.IsBlocking());

    manager.ProcessReceive();
    // Two frames: 4 + 8 bytes for the awaitable request and 4 + 4 for the one-way one, which
    // carries no request id.
    ASSERT_TRUE(PeerHas(peer, 12 + 8));
    EXPECT_EQ(peer.ReceiveRequest(), (Bytes{0x49, 0x81, 0x01, 0x80, 0x07, 0x00, 0x00, 0x00}));
    // The 8-byte frame grew every send key byte by 8.
    EXPECT_EQ(peer.ClientKey(), (Bytes{0xF8, 0x09}));
    EXPECT_EQ(peer.ReceiveRequest(), (Bytes{0x06, 0x00, 0x34, 0x12}));
    EXPECT_EQ(first->requestId(), 0x8001);
    // The request's own bytes stay plain, with the id patched in.
    EXPECT_EQ(Bytes(first->GetBuffer().begin(), first->GetBuffer().begin() + 4), (Bytes{0x49, 0x81, 0x01, 0x80}));
}

TEST_F(NetManagerTest, AReplyCompletesItsRequestAndServerMessagesReachTheOwner)
{
    LoopbackPeer peer;
    ConnectWithKey(peer, {0x5A});
    manager.ProcessReceive();
    auto request = SimpleRequest(329, 1);
    manager.SendAsync(request);
    ASSERT_TRUE(PeerHas(peer, 12));
    peer.ReceiveRequest();

    // The top bit of the id tells the two kinds apart: 0x8099 is a reply and is matched against
    // the pending requests, while 0x7FFF, the largest id without that bit, goes to the owner as a
    // message.
    peer.SendCiphered({0x99, 0x80, 0x00});        // a reply nobody waits for: dropped
    peer.SendCiphered({0xFF, 0x7F, 0x01});        // 0x7FFF is a message
    peer.SendCiphered({0x01, 0x80, 0x00, 0x2A});  // the reply
    ASSERT_TRUE(RunUntil([&] { return request->isDone(); }));
    ASSERT_TRUE(request->response());
    EXPECT_EQ(request->response()->responseId(), 0x8001);
    // ToArray gives the whole payload, id included, whereas the reads start after the id.
    EXPECT_EQ(request->response()->ToArray(), (Bytes{0x01, 0x80, 0x00, 0x2A}));
    EXPECT_EQ(request->response()->ReadUInt8(), 0);
    EXPECT_EQ(request->response()->ReadUInt8(), 0x2A);
    EXPECT_FALSE(manager.IsBlocking());
    EXPECT_EQ(events.messages, (std::vector<Bytes>{{0xFF, 0x7F, 0x01}}));
}

TEST_F(NetManagerTest, AFrameTooShortForAMessageIdIsDroppedWithAWarning)
{
    LoopbackPeer peer;
    ConnectWithKey(peer, {0x5A});
    manager.ProcessReceive();
    peer.SendCiphered({0x07});
    // A well-formed message sent after the one-byte frame: once it arrives, the short frame has
    // been dealt with, and the connection has survived it.
    peer.SendCiphered({0x09, 0x00, 0x01, 0x00});
    ASSERT_TRUE(RunUntil([&] { return !events.messages.empty(); }));
    EXPECT_EQ(events.messages, (std::vector<Bytes>{{0x09, 0x00, 0x01, 0x00}})) << "not read as message 0";
    ASSERT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);
    EXPECT_NE(log.Lines(engine::LogType::Warning)[0].find("holds no message id"), std::string::npos);
    EXPECT_TRUE(manager.IsConnected());
}

TEST_F(NetManagerTest, AYieldedRequestIsHandedInOnceAndItsTaskResumesWithTheReply)
{
    LoopbackPeer peer;
    ConnectWithKey(peer, {0x01, 0x02});
    manager.ProcessReceive();
    auto request = SimpleRequest(329, 3);
    // The stamp is the tick made odd: at tick 5 it is 5 itself.
    testing_support::stepFrames(1, 0.005);
    int resumed = 0;
    // The coroutine reaches its captures through this closure object, so the lambda needs a name
    // and must live as long as the task. The executor is declared later and therefore goes first.
    auto task = [&]() -> Task {
        co_yield request;
        co_yield request; // done already: no second hand-in
        ++resumed;
    };
    QxCoroutineExecuter executor;
    executor + RoutinePtr(task());
    // Two updates while no reply has come: the task stays at its first yield and the request is
    // pending once, not twice.
    executor.Update();
    executor.Update();
    EXPECT_EQ(manager.PendingCount(), 1u);
    ASSERT_TRUE(PeerHas(peer, 12));
    peer.ReceiveRequest();
    peer.SendCiphered({0x01, 0x80, 0x00});
    ASSERT_TRUE(RunUntil([&] { return request->isDone(); }));
    // One update is enough to pass both yields, because the second meets a request that is already
    // done.
    executor.Update();
    EXPECT_EQ(resumed, 1);
    // The counter stands at 1, so a single id, 0x8001, was given out for the two yields.
    EXPECT_EQ(manager.NextRequest(), 1);
    EXPECT_EQ(request->timestamp(), 5);
    EXPECT_EQ(request->responseTime(), 0); // answered in the millisecond it was handed in
}

TEST_F(NetManagerTest, RequestIdsRunFrom8001To0xFFFFThen0x8000)
{
    // The id is the low 15 bits of the counter with the top bit set. So 32768 has low bits 0 and
    // gives 0x8000, and 65541 leaves 5 and gives 0x8005. The top bit must survive the wrap, or the
    // reply would be taken for a server message.
    EXPECT_EQ(NetManager::RequestIdOf(1), 0x8001);
    EXPECT_EQ(NetManager::RequestIdOf(32767), 0xFFFF);
    EXPECT_EQ(NetManager::RequestIdOf(32768), 0x8000);
    EXPECT_EQ(NetManager::RequestIdOf(32769), 0x8001);
    EXPECT_EQ(NetManager::RequestIdOf(65536 + 5), 0x8005);
}

TEST_F(NetManagerTest, AfterAReconnectMarkedRequestsGoAgainWithNewIdsAndTheNewKeyTheOthersFail)
{
    LoopbackPeer first;
    ConnectWithKey(first, {0x11, 0x22});
    manager.ProcessReceive();
    auto payment = SimpleRequest(298, 50);
    payment->autoResend = true;
    auto plain = SimpleRequest(329, 60);
    manager.SendAsync(payment);
    manager.SendAsync(plain);
    ASSERT_TRUE(PeerHas(first, 24));
    // Byte 2 is the low byte of the request id, after the two command bytes: 0x8001, then 0x8002.
    EXPECT_EQ(first.ReceiveRequest()[2], 0x01);
    EXPECT_EQ(first.ReceiveRequest()[2], 0x02);

    first.Close();
    ASSERT_TRUE(RunUntil([&] { return manager.State() == NetManager::eNetState::Closed; }));
    EXPECT_EQ(events.disconnects, std::vector<int>{0});
    // Losing the connection settles neither request. Their fate is decided at the next connect,
    // where the mark autoResend makes the difference.
    EXPECT_FALSE(payment->isDone());
    EXPECT_FALSE(plain->isDone());
    // Queued while closed: it has never been on a wire, so the reconnect must not fail it although
    // it is unmarked.
    auto neverSent = SimpleRequest(329, 70);
    manager.SendAsync(neverSent);

    LoopbackPeer second;
    ConnectWithKey(second, {0x33, 0x44, 0x55});
    // Failed means done with no response. This happens when the new connection gets its key,
    // before ProcessReceive.
    EXPECT_TRUE(plain->isDone());
    EXPECT_FALSE(plain->response());
    EXPECT_FALSE(payment->isDone());
    manager.ProcessReceive();
    ASSERT_TRUE(PeerHas(second, 24));
    // The never-sent request was queued first; the resend follows it.
    EXPECT_EQ(second.ReceiveRequest(), (Bytes{0x49, 0x81, 0x03, 0x80, 70, 0, 0, 0}));
    EXPECT_EQ(second.ReceiveRequest(), (Bytes{0x2A, 0x81, 0x04, 0x80, 50, 0, 0, 0}));
    // The id counter runs on over the reconnect: 1 and 2 were used on the first connection, 3 went
    // to the request that had waited, and 4 to the resend. The request object itself takes the new
    // id.
    EXPECT_EQ(payment->requestId(), 0x8004);
}

TEST_F(NetManagerTest, AMarkedOneWayRequestGoesAgainAfterAReconnectUntilALaterAnswerShowsItArrived)
{
    LoopbackPeer first;
    ConnectWithKey(first, {0x11, 0x22});
    manager.ProcessReceive();
    auto upload = std::make_shared<FlashBaseRequest>(61);
    upload->WriteInt32(7);
    upload->autoResend = true;
    auto record = SimpleRequest(76, 8);
    record->autoResend = true;
    manager.Send(upload);
    manager.SendAsync(record);
    // The one-way frame is 4 + 6 bytes and the awaitable one 4 + 8. The one-way request uses up no
    // id, so the record gets 0x8001.
    ASSERT_TRUE(PeerHas(first, 10 + 12));
    EXPECT_EQ(first.ReceiveRequest(), (Bytes{61, 0, 7, 0, 0, 0}));
    EXPECT_EQ(first.ReceiveRequest(), (Bytes{76, 0x80, 0x01, 0x80, 8, 0, 0, 0}));

    // The connection drops before the record's answer: both go again, in
    // their order, once each.
    first.Close();
    ASSERT_TRUE(RunUntil([&] { return manager.State() == NetManager::eNetState::Closed; }));
    LoopbackPeer second;
    ConnectWithKey(second, {0x33, 0x44, 0x55});
    manager.ProcessReceive();
    ASSERT_TRUE(PeerHas(second, 10 + 12));
    EXPECT_EQ(second.ReceiveRequest(), (Bytes{61, 0, 7, 0, 0, 0}));
    EXPECT_EQ(second.ReceiveRequest(), (Bytes{76, 0x80, 0x02, 0x80, 8, 0, 0, 0}));
    // More frames after both resends, to show that nothing is sent a second time on the same
    // connection.
    for (int i = 0; i < 5; ++i) manager.Update();
    EXPECT_EQ(second.Available(), 0u);
    // Answers the id of the resend, 0x8002. The upload was sent before the record, so an answer to
    // the record covers it as well.
    second.SendCiphered({0x02, 0x80, 0x00});
    ASSERT_TRUE(RunUntil([&] { return record->isDone(); }));
    EXPECT_TRUE(record->response());

    // The answer showed that the upload arrived: the next reconnect sends
    // nothing of either.
    second.Close();
    ASSERT_TRUE(RunUntil([&] { return manager.State() == NetManager::eNetState::Closed; }));
    LoopbackPeer third;
    ConnectWithKey(third, {0x66});
    manager.ProcessReceive();
    // A marker with a payload of 2 bytes: had the upload or the record been kept for resending, it
    // would have been read ahead of this frame.
    auto ping = std::make_shared<FlashBaseRequest>(9);
    manager.Send(ping);
    ASSERT_TRUE(PeerHas(third, 6));
    EXPECT_EQ(third.ReceiveRequest(), (Bytes{9, 0}));
}

TEST_F(NetManagerTest, HostileKeyLengthsCloseTheConnectionWithReasonZero)
{
    // The key frame starts with a 4-byte little-endian length. The cases are a length of zero, one
    // with all bits set, a 9 with only 2 bytes following, and a payload too short to hold the
    // length at all.
    const std::vector<Bytes> hostile{{0, 0, 0, 0, 0x01}, {0xFF, 0xFF, 0xFF, 0xFF, 0x01}, {9, 0, 0, 0, 1, 2}, {1}};
    for (const Bytes& payload : hostile) {
        // Each round expects exactly one disconnect. The same manager is used throughout, so a
        // closed manager must also accept the next Connect.
        events.disconnects.clear();
        LoopbackPeer peer;
        manager.Connect("127.0.0.1", peer.Port());
        manager.Update();
        peer.Accept();
        peer.Send(LoopbackPeer::PlainFrame(payload));
        ASSERT_TRUE(RunUntil([&] { return manager.State() == NetManager::eNetState::Closed; }));
        EXPECT_EQ(events.disconnects, std::vector<int>{0});
        EXPECT_EQ(events.connected, 0);
    }
}

TEST_F(NetManagerTest, TheKeyFrameMustComeWithinTenSeconds)
{
    LoopbackPeer peer;
    manager.Connect("127.0.0.1", peer.Port());
    manager.Update();
    peer.Accept();
    ASSERT_TRUE(RunUntil([&] { return manager.Socket().Connected(); }));
    // Gives the manager a frame with the socket connected before the clock moves, since RunUntil
    // stops as soon as its condition holds.
    manager.Update();
    // 99 steps of 0.1 make about 9.9 seconds, still in time; two more make about 10.1. The limit
    // itself is not tried, as sums of 0.1 are inexact. The timeout shows only after the next
    // Update.
    testing_support::stepFrames(99, 0.1);
    manager.Update();
    EXPECT_EQ(manager.State(), NetManager::eNetState::Connecting);
    testing_support::stepFrames(2, 0.1);
    manager.Update();
    EXPECT_EQ(manager.State(), NetManager::eNetState::Closed);
    EXPECT_EQ(events.disconnects, std::vector<int>{0});
}

TEST_F(NetManagerTest, StateChangesThatDoNothing)
{
    manager.ProcessReceive();
    EXPECT_EQ(manager.State(), NetManager::eNetState::Closed);
    LoopbackPeer peer;
    manager.Connect("127.0.0.1", peer.Port());
    // Had this call replaced the first one, the peer below would never get its connection and key.
    manager.Connect("127.0.0.1", 1); // ignored while connecting
    manager.ProcessReceive();
    EXPECT_EQ(manager.State(), NetManager::eNetState::Connecting);
    manager.Update();
    peer.Accept();
    peer.SendKey({1});
    ASSERT_TRUE(RunUntil([&] { return events.connected == 1; }));

    auto login = std::make_shared<FlashBaseRequest>(1);
    manager.ProcessReceive();
    // Login requests are taken in Connected only; in Receiving the call is refused with an error
    // line.
    manager.SendLogin(login);
    EXPECT_THAT(log.Lines(engine::LogType::Error), ElementsAre(EndsWith("not in login state")));
}

TEST_F(NetManagerTest, LoginRequestsGoAtOnceWhileConnected)
{
    LoopbackPeer peer;
    ConnectWithKey(peer, {0x07});
    auto login = std::make_shared<FlashBaseRequest>(1);
    login->WriteUInt8(9);
    // Needs no ProcessReceive, unlike Send and SendAsync, which wait for Receiving. The frame is 4
    // + 3 bytes.
    manager.SendLogin(login);
    ASSERT_TRUE(PeerHas(peer, 7));
    EXPECT_EQ(peer.ReceiveRequest(), (Bytes{0x01, 0x00, 0x09}));
}

TEST_F(NetManagerTest, NoLogLineEverCarriesARequestBody)
{
    // The key travels in the clear, so the frames are as good as plain:
    // what protects a credential is that its bytes never reach a log.
    LoopbackPeer peer;
    ConnectWithKey(peer, {0x07});
    auto login = std::make_shared<FlashBaseRequest>(1);
    login->WriteString("hunter2-secret");
    manager.SendLogin(login);
    manager.SendLogin(login);
    manager.ProcessReceive();
    manager.SendLogin(login); // refused: logged, without the body
    auto awaitable = std::make_shared<FlashAsyncRequest>(3);
    awaitable->WriteString("hunter2-secret");
    manager.SendAsync(awaitable);
    ASSERT_TRUE(PeerHas(peer, 2 * 22 + 22));
    peer.Close();
    ASSERT_TRUE(RunUntil([&] { return manager.State() == NetManager::eNetState::Closed; }));
    for (auto type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error})
        for (const std::string& line : log.Lines(type))
            EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
    // Proves that the refused login was captured, so the search above had lines to look through.
    EXPECT_FALSE(log.Lines(engine::LogType::Error).empty());
}

TEST_F(NetManagerTest, DisconnectingKeepsOrFailsThePendingRequests)
{
    LoopbackPeer peer;
    ConnectWithKey(peer, {0x07});
    auto kept = SimpleRequest(329, 1);
    manager.SendAsync(kept);
    // The flag says whether pending requests fail. Closing from this side reports reason 1, while
    // a close by the peer reports 0.
    manager.Disconnect(false);
    EXPECT_EQ(events.disconnects, std::vector<int>{1});
    EXPECT_FALSE(kept->isDone());
    EXPECT_TRUE(manager.IsBlocking());

    manager.Disconnect(true); // already closed: no second event, but the pool fails
    EXPECT_EQ(events.disconnects, std::vector<int>{1});
    EXPECT_TRUE(kept->isDone());
    EXPECT_FALSE(kept->response());
    EXPECT_FALSE(manager.IsBlocking());
}

TEST_F(NetManagerTest, ACancelledRequestEndsWithoutAReplyAndLeavesThePool)
{
    auto request = SimpleRequest(329, 1);
    // Works without a connection: the request is queued and pending while the manager is closed.
    manager.SendAsync(request);
    EXPECT_TRUE(manager.IsBlocking());
    manager.CancelAsync(request);
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->response());
    EXPECT_FALSE(manager.IsBlocking());
    manager.CancelAsync(request); // done: left alone
    EXPECT_TRUE(request->isDone());
}

TEST_F(NetManagerTest, AnOldReceiveLoopNeverReportsOnALaterConnection)
{
    LoopbackPeer first;
    ConnectWithKey(first, {0x01});
    manager.Disconnect(false);
    LoopbackPeer second;
    ConnectWithKey(second, {0x02});
    // Gives the first connection's receive loop frames in which to notice its end. A report from
    // it would add a second disconnect or close the new connection.
    for (int i = 0; i < 5; ++i)
        manager.Update();
    EXPECT_EQ(events.disconnects, std::vector<int>{1});
    EXPECT_EQ(manager.State(), NetManager::eNetState::Connected);
}

TEST_F(NetManagerTest, AConnectThatFailsIsReportedAsReasonZero)
{
    int port = 0;
    {
        // Takes a port that was just in use and closes it again, so that nothing listens there
        // when the manager connects.
        LoopbackPeer gone;
        port = gone.Port();
    }
    manager.Connect("127.0.0.1", port);
    ASSERT_TRUE(RunUntil([&] { return manager.State() == NetManager::eNetState::Closed; }));
    EXPECT_EQ(events.disconnects, std::vector<int>{0});
    EXPECT_EQ(events.connected, 0);
}

TEST_F(NetManagerTest, AMessageHandlerMayForceADisconnect)
{
    LoopbackPeer peer;
    ConnectWithKey(peer, {0x42});
    manager.ProcessReceive();
    auto pending = SimpleRequest(329, 1);
    manager.SendAsync(pending);
    // The disconnect happens inside the dispatch of the first message, so the receive loop has to
    // check on return that its connection is still the current one.
    events.onMessage = [&] { manager.Disconnect(true); };
    peer.SendCiphered({0x05, 0x00});
    peer.SendCiphered({0x06, 0x00}); // never dispatched: the connection is over
    ASSERT_TRUE(RunUntil([&] { return manager.State() == NetManager::eNetState::Closed; }));
    // Both messages may have arrived together; these frames would deliver the second if it were
    // still queued.
    for (int i = 0; i < 5; ++i)
        manager.Update();
    EXPECT_EQ(events.messages.size(), 1u);
    EXPECT_EQ(events.disconnects, std::vector<int>{1});
    EXPECT_TRUE(pending->isDone());
    EXPECT_FALSE(manager.IsBlocking());
}

} // namespace
} // namespace game

namespace game {
namespace {

// Uses no fixture, because the fixture's own manager would be alive and the last part needs a
// moment without one.
TEST(NetManagerInstance, TheNewestLiveManagerServesTheProcess)
{
    auto first = std::make_unique<NetManager>();
    EXPECT_EQ(&NetManager::Instance(), first.get());
    auto second = std::make_unique<NetManager>();
    EXPECT_EQ(&NetManager::Instance(), second.get());
    // Destroying an older manager must leave the current one in place.
    first.reset();
    EXPECT_EQ(&NetManager::Instance(), second.get());
    second.reset();
    // With no manager alive, Instance still returns one, and later calls return that same object.
    NetManager& process = NetManager::Instance();
    EXPECT_EQ(&NetManager::Instance(), &process);
}

} // namespace
} // namespace game
