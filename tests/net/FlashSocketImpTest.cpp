/*
 * Drives the socket's connect, receive and send routines by hand against a real TCP peer on
 * loopback. Step returns true while a routine still waits and false once it has ended, well or
 * badly, so the tests look at Connected and the warnings to tell which. Two clocks are kept apart:
 * RunToEnd and StepUntil wait in real time for I/O, while stepFrames moves the engine time that
 * the deadlines are measured in. A missed deadline or a bad header drops the socket. Time-out
 * tests step just short of the limit, then just past it.
 */
#include "net/FlashSocketImp.h"

#include "net/FlashCryptStream.h"
#include "net/FlashFrame.h"

#include "engine/core/Time.h"
#include "net/LoopbackPeer.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

using testing::Bytes;
using testing::LoopbackPeer;
using testing::RunToEnd;
using testing_support::stepFrames;
using ::testing::ElementsAre;
using ::testing::EndsWith;

class FlashSocketImpTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::Reset(); }

    void Connect()
    {
        auto connect = socket.ConnectAsync("127.0.0.1", peer.Port());
        // The connect can end before Accept is called, since the kernel completes the handshake
        // for a listening port. The asserts come first because Accept blocks: on a failed connect
        // they return from this helper before it.
        ASSERT_TRUE(RunToEnd(*connect));
        ASSERT_TRUE(socket.Connected());
        peer.Accept();
    }

    // Steps a receive until it ends and returns what it delivered.
    Bytes ReceiveOne(float timeout = 0)
    {
        // Puts the stream back before its flag byte, ready to take a new frame from the start.
        receive.SetPosition(-1);
        auto routine = socket.ReceiveAsync(receive, timeout);
        // EXPECT rather than ASSERT, as gtest's ASSERT macros need a function returning void.
        EXPECT_TRUE(RunToEnd(*routine));
        return receive.ToArray();
    }

    std::vector<std::string> Warnings() const { return log.Lines(engine::LogType::Warning); }

    testing_support::LogCapture log;
    LoopbackPeer peer;
    FlashSocketImp socket;
    FlashCryptStream receive{FlashFrame::BufferSize};
};

TEST_F(FlashSocketImpTest, ALiteralAddressConnectsWithoutALookUp)
{
    Connect();
    EXPECT_EQ(socket.RemoteEndpoint(), "127.0.0.1:" + std::to_string(peer.Port()));
}

TEST_F(FlashSocketImpTest, TwoFramesInOneReadComeOutAsTwo)
{
    Connect();
    Bytes both = LoopbackPeer::PlainFrame({0x11, 0x22, 0x33});
    Bytes second = LoopbackPeer::PlainFrame({0x44});
    both.insert(both.end(), second.begin(), second.end());
    peer.Send(both);

    EXPECT_EQ(ReceiveOne(), (Bytes{0x11, 0x22, 0x33}));
    // Twelve bytes were sent, 7 for the first frame and 5 for the second; a receive takes one
    // frame and keeps the rest.
    EXPECT_EQ(socket.BufferedBytes(), 5);
    // The second frame comes from the buffer in the routine's first step.
    receive.SetPosition(-1);
    auto routine = socket.ReceiveAsync(receive, 0);
    EXPECT_FALSE(routine->Step());
    EXPECT_EQ(receive.ToArray(), Bytes{0x44});
    EXPECT_EQ(socket.BufferedBytes(), 0);
}

TEST_F(FlashSocketImpTest, AFrameArrivingByteByByteCompletesWithItsLastByte)
{
    Connect();
    const Bytes frame = LoopbackPeer::PlainFrame({0xA1, 0xA2, 0xA3, 0xA4});
    receive.SetPosition(-1);
    auto routine = socket.ReceiveAsync(receive, 0);
    for (std::size_t i = 0; i + 1 < frame.size(); ++i) {
        peer.Send({frame[i]});
        // Waiting for the count to reach i+1 makes the socket read the bytes one at a time; sent
        // in a row, they could arrive together.
        ASSERT_TRUE(testing::StepUntil(*routine, [&] { return socket.BufferedBytes() == int(i + 1); }));
    }
    peer.Send({frame.back()});
    ASSERT_TRUE(RunToEnd(*routine));
    EXPECT_EQ(receive.ToArray(), (Bytes{0xA1, 0xA2, 0xA3, 0xA4}));
}

TEST_F(FlashSocketImpTest, AReceiveStartedWithPartOfAFrameBufferedFailsAfterThirtySeconds)
{
    Connect();
    Bytes bytes = LoopbackPeer::PlainFrame({0x01});
    const Bytes partial = LoopbackPeer::PlainFrame({0x02, 0x03, 0x04});
    bytes.insert(bytes.end(), partial.begin(), partial.begin() + 3);
    peer.Send(bytes);
    ASSERT_EQ(ReceiveOne(), Bytes{0x01});
    ASSERT_EQ(socket.BufferedBytes(), 3);

    receive.SetPosition(-1);
    // A time-out of 0 sets no limit for an empty buffer, but the 3 bytes already held bring in the
    // thirty-second one.
    auto routine = socket.ReceiveAsync(receive, 0);
    ASSERT_TRUE(routine->Step());
    stepFrames(299, 0.1); // 29.9 s
    ASSERT_TRUE(routine->Step());
    EXPECT_TRUE(socket.Connected());
    EXPECT_TRUE(Warnings().empty());
    // Reaches 30.1 s. Two frames rather than one, so rounding in the summed 0.1 s steps cannot
    // leave the clock just short of 30.
    stepFrames(2, 0.1);
    EXPECT_FALSE(routine->Step());
    EXPECT_FALSE(socket.Connected());
    EXPECT_EQ(socket.BufferedBytes(), 0);
    EXPECT_THAT(Warnings(), ElementsAre(EndsWith("FlashSocket aborted in Receive.")));
}

TEST_F(FlashSocketImpTest, ChangingTheReceiveTimeOutMovesTheRunningDeadline)
{
    Connect();
    Bytes bytes = LoopbackPeer::PlainFrame({0x01});
    const Bytes partial = LoopbackPeer::PlainFrame({0x02, 0x03});
    bytes.insert(bytes.end(), partial.begin(), partial.begin() + 2);
    peer.Send(bytes);
    ASSERT_EQ(ReceiveOne(), Bytes{0x01});

    receive.SetPosition(-1);
    auto routine = socket.ReceiveAsync(receive, 0);
    ASSERT_TRUE(routine->Step());
    socket.SetReceiveTimeout(0); // no deadline at all
    // 1000 s pass, far beyond the thirty seconds this receive started with because of its 2
    // buffered bytes.
    stepFrames(10, 100.0);
    ASSERT_TRUE(routine->Step());
    socket.SetReceiveTimeout(5); // at most five seconds from now
    EXPECT_EQ(socket.ReceiveTimeout(), 5.0f);
    // 4.9 s, then 5.1 s below, counted from the change and not from the start of the receive.
    stepFrames(49, 0.1);
    ASSERT_TRUE(routine->Step());
    stepFrames(2, 0.1);
    EXPECT_FALSE(routine->Step());
    EXPECT_FALSE(socket.Connected());
}

TEST_F(FlashSocketImpTest, ASendThatCannotLeaveGivesUpAfterThirtySeconds)
{
    Connect();
    // The peer reads nothing: once the kernel's buffers are full a frame
    // stays half sent.
    Bytes payload(FlashFrame::MaxPayload, 0x5A);
    FlashCryptStream stream(payload.data(), int(payload.size()));
    RoutinePtr stuck;
    // Frames of 65536 bytes go out one after another; 2000 of them, about 131 MB, bound the loop.
    // The engine clock stands still here, so the send's own limit cannot run out while the buffers
    // fill.
    for (int frame = 0; frame < 2000 && !stuck; ++frame) {
        stream.SetPosition(-1);
        auto send = socket.SendAsync(stream);
        // Still on its way after a quarter of a second of stepping: the
        // buffers are full, not merely slow.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
        bool running = true;
        while (running && std::chrono::steady_clock::now() < end)
            running = send->Step();
        if (running)
            stuck = send;
    }
    ASSERT_TRUE(stuck) << "the kernel took every frame";
    stepFrames(299, 0.1);
    ASSERT_TRUE(stuck->Step());
    stepFrames(2, 0.1);
    EXPECT_FALSE(stuck->Step());
    EXPECT_FALSE(socket.Connected());
    EXPECT_THAT(Warnings(), ElementsAre(EndsWith("FlashSocket aborted in Send.")));
}

TEST_F(FlashSocketImpTest, AReceiveStartedEmptyWithoutATimeOutWaitsHoweverLongTheFrameTakes)
{
    Connect();
    receive.SetPosition(-1);
    auto routine = socket.ReceiveAsync(receive, 0);
    for (int i = 0; i < 100; ++i) {
        stepFrames(1, 100.0);
        ASSERT_TRUE(routine->Step());
    }
    const Bytes frame = LoopbackPeer::PlainFrame({0x0A, 0x0B});
    // Half of it, then a long pause: the deadline was fixed when the call began.
    peer.Send({frame.begin(), frame.begin() + 3});
    ASSERT_TRUE(testing::StepUntil(*routine, [&] { return socket.BufferedBytes() == 3; }));
    // An hour with 3 of 6 bytes held: a limit started by the arrival of partial data would have
    // ended the receive here.
    stepFrames(1, 3600.0);
    ASSERT_TRUE(routine->Step());
    peer.Send({frame.begin() + 3, frame.end()});
    ASSERT_TRUE(RunToEnd(*routine));
    EXPECT_EQ(receive.ToArray(), (Bytes{0x0A, 0x0B}));
    EXPECT_TRUE(socket.Connected());
}

TEST_F(FlashSocketImpTest, AReceiveWithATimeOutMustCompleteWithinIt)
{
    Connect();
    receive.SetPosition(-1);
    // Here a limit holds though the buffer is empty and no byte comes: at 9.9 s it still waits, at
    // 10.1 s it has failed.
    auto routine = socket.ReceiveAsync(receive, 10);
    ASSERT_TRUE(routine->Step());
    stepFrames(99, 0.1);
    ASSERT_TRUE(routine->Step());
    stepFrames(2, 0.1);
    EXPECT_FALSE(routine->Step());
    EXPECT_FALSE(socket.Connected());
}

TEST_F(FlashSocketImpTest, InvalidHeadersAndAClosingPeerEndTheConnection)
{
    const std::uint16_t magic = FlashFrame::PACKET_SIZE_MAGIC;
    // The first has size 0; the second has size 1 but a check byte of 00 where 01^02=03 is right.
    const std::vector<Bytes> hostile{
        {static_cast<std::uint8_t>(magic & 0xFF), static_cast<std::uint8_t>(magic >> 8), 0, 0, 0},
        {static_cast<std::uint8_t>((1 ^ magic) & 0xFF), static_cast<std::uint8_t>((1 ^ magic) >> 8), 0x00, 0, 0x02},
    };
    for (const Bytes& bytes : hostile) {
        // The same socket connects again after each abort, so a dropped connection must leave
        // nothing behind that hinders the next.
        Connect();
        peer.Send(bytes);
        ReceiveOne();
        EXPECT_FALSE(socket.Connected());
        // Left-over bytes would be taken for the start of the next connection's first frame.
        EXPECT_EQ(socket.BufferedBytes(), 0);
    }
    Connect();
    peer.Close();
    EXPECT_TRUE(ReceiveOne().empty());
    EXPECT_FALSE(socket.Connected());
}

TEST_F(FlashSocketImpTest, ASendPutsOneFrameOnTheWireAndCiphersTheCopyOnly)
{
    Connect();
    Bytes payload{0x10, 0x20, 0x30};
    FlashCryptStream stream(payload.data(), 3);
    stream.Key = std::make_shared<Bytes>(Bytes{0xFF});
    stream.Flag = 1;
    auto send = socket.SendAsync(stream);
    ASSERT_TRUE(RunToEnd(*send));
    Bytes wire = peer.Receive(7);
    int length = 0;
    ASSERT_EQ(FlashFrame::CheckHeader(wire.data(), 7, length), FlashFrame::Check::Valid);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(FlashFrame::UnmaskFlag(wire.data(), length), 1);
    // 10^FF=EF, 20^FF=DF, 30^FF=CF.
    EXPECT_EQ(Bytes(wire.begin() + 4, wire.end()), (Bytes{0xEF, 0xDF, 0xCF}));
    EXPECT_EQ(payload, (Bytes{0x10, 0x20, 0x30}));
}

TEST_F(FlashSocketImpTest, SendsLeaveOneAfterAnotherInTheOrderStarted)
{
    Connect();
    Bytes first(40000, 0x01), second{0x02, 0x02};
    FlashCryptStream a(first.data(), int(first.size())), b(second.data(), int(second.size()));
    auto sendA = socket.SendAsync(a);
    auto sendB = socket.SendAsync(b);
    // Both sends are under way before either is run to its end. The second must wait, or its 6
    // bytes could land inside the first frame's 40004.
    sendA->Step();
    sendB->Step();
    ASSERT_TRUE(RunToEnd(*sendA));
    ASSERT_TRUE(RunToEnd(*sendB));
    Bytes wire = peer.Receive(40004 + 6);
    EXPECT_EQ(wire[4], 0x01);
    EXPECT_EQ(wire[40003], 0x01);
    // The second frame's first payload byte, behind the 40004 bytes of the first frame and 4 of
    // header.
    EXPECT_EQ(wire[40004 + 4], 0x02);
}

TEST_F(FlashSocketImpTest, NothingGoesOutWithoutASocketOrWithoutAPayload)
{
    Bytes payload{1, 2};
    FlashCryptStream stream(payload.data(), 2);
    auto unconnected = socket.SendAsync(stream);
    EXPECT_FALSE(unconnected->Step());
    EXPECT_TRUE(Warnings().empty());

    Connect();
    FlashCryptStream empty(nullptr, 0, 0);
    auto send = socket.SendAsync(empty);
    EXPECT_FALSE(send->Step());
    // A header with length 0 is invalid, so an empty payload makes no frame. The probe shows this
    // without waiting on silence: bytes sent earlier would reach the peer first.
    Bytes marker{9};
    FlashCryptStream probe(marker.data(), 1);
    auto next = socket.SendAsync(probe);
    ASSERT_TRUE(RunToEnd(*next));
    Bytes wire = peer.Receive(5);
    EXPECT_EQ(wire[4], 9); // the first bytes on the wire are the probe's frame
}

TEST_F(FlashSocketImpTest, AConnectWhileASocketExistsDoesNothing)
{
    Connect();
    LoopbackPeer other;
    auto again = socket.ConnectAsync("127.0.0.1", other.Port());
    // Ends at its first step and leaves the live connection alone, though another listener stands
    // ready.
    EXPECT_FALSE(again->Step());
    EXPECT_EQ(socket.RemoteEndpoint(), "127.0.0.1:" + std::to_string(peer.Port()));
}

TEST_F(FlashSocketImpTest, ARefusedConnectDropsTheSocket)
{
    int port = 0;
    {
        // The listener takes a free port and gives it up at the end of the block, so a connect
        // there finds nobody listening.
        LoopbackPeer gone;
        port = gone.Port();
    }
    auto connect = socket.ConnectAsync("127.0.0.1", port);
    ASSERT_TRUE(RunToEnd(*connect));
    EXPECT_FALSE(socket.Connected());
    EXPECT_EQ(socket.RemoteEndpoint(), "");
}

TEST_F(FlashSocketImpTest, ANameIsResolvedAndAnUnknownNameAborts)
{
    asio::io_context io;
    asio::ip::tcp::resolver resolver(io);
    const auto first = resolver.resolve("localhost", "0").begin()->endpoint().address();
    if (!first.is_v4())
        GTEST_SKIP() << "localhost resolves to " << first.to_string() << " first here";
    auto connect = socket.ConnectAsync("localhost", peer.Port());
    ASSERT_TRUE(RunToEnd(*connect));
    EXPECT_TRUE(socket.Connected());

    FlashSocketImp other;
    auto unknown = other.ConnectAsync("no-such-host.invalid", 1);
    // Names under .invalid are reserved not to resolve. The look-up runs in real time and can be
    // slow to fail, hence 20 seconds instead of the default 5.
    ASSERT_TRUE(RunToEnd(*unknown, std::chrono::seconds(20)));
    EXPECT_FALSE(other.Connected());
    EXPECT_THAT(Warnings(), ElementsAre(EndsWith("FlashSocket aborted in Resolve.")));
}

TEST_F(FlashSocketImpTest, AConnectThatIsNeverAnsweredGivesUpAfterFifteenSeconds)
{
    // A listener that never accepts, with its backlog full: the kernel drops
    // further handshakes, so their connects stay pending.
    LoopbackPeer silent(0);
    // Keeps the earlier sockets, so their connections go on filling the backlog. The unique_ptr
    // also keeps pendingSocket valid when the vector grows.
    std::vector<std::unique_ptr<FlashSocketImp>> fillers;
    std::vector<RoutinePtr> connects;
    RoutinePtr pending;
    FlashSocketImp* pendingSocket = nullptr;
    for (int i = 0; i < 8 && !pending; ++i) {
        fillers.push_back(std::make_unique<FlashSocketImp>());
        auto connect = fillers.back()->ConnectAsync("127.0.0.1", silent.Port());
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        bool running = true;
        while (running && std::chrono::steady_clock::now() < end)
            running = connect->Step();
        if (running) {
            pending = connect;
            pendingSocket = fillers.back().get();
        }
    }
    if (!pending)
        GTEST_SKIP() << "this kernel answers every handshake";
    // Taken before the clock moves, so that the check below ties exactly one new warning to this
    // time-out.
    const auto before = Warnings().size();
    stepFrames(149, 0.1);
    ASSERT_TRUE(pending->Step());
    stepFrames(2, 0.1);
    EXPECT_FALSE(pending->Step());
    EXPECT_FALSE(pendingSocket->Connected());
    ASSERT_EQ(Warnings().size(), before + 1);
    EXPECT_THAT(Warnings().back(), EndsWith("FlashSocket aborted in Connect."));
}

} // namespace
} // namespace game
