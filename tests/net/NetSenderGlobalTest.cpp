/*
 * Checks the bytes that the sender's commands put on the wire and the message boxes that awaitable
 * commands ask for. One-way commands pass through the manager's queue and need ProcessReceive
 * first, while creating a character goes out only in the login phase before it. Some tests read
 * the frames from a loopback peer; others inspect a built request directly and need no connection.
 * The confirm handler is shared by the process, so the fixture installs it and takes it away
 * again.
 */
#include "net/NetSenderGlobal.h"

#include "net/CallBackSimpleCommand1.h"
#include "net/CallBackSimpleCommand2.h"
#include "net/CallBackSimpleCommand3.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashRequestWithStr.h"
#include "net/NetManager.h"
#include "net/NetMsgboxRequests.h"

#include "engine/core/Time.h"
#include "net/LoopbackPeer.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <utility>

namespace game {
namespace {

using testing::Bytes;
using testing::LoopbackPeer;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using Box = std::pair<int, int>;

// Copies only the first Length() bytes of the buffer, which are the message itself.
Bytes BytesOf(const FlashBaseRequest& request)
{
    return {request.GetBuffer().begin(), request.GetBuffer().begin() + request.Length()};
}

class NetSenderGlobalTest : public ::testing::Test {
protected:
    NetSenderGlobalTest() : sender(manager)
    {
        // Boxes are recorded as section and number pairs, in order, so a box asked for twice shows
        // up as a second entry.
        NetMsgboxRequests::SetConfirmHandler([this](const NetMsgboxRequests::Confirm& box) {
            boxes.emplace_back(static_cast<int>(box.section), box.number);
            EXPECT_TRUE(box.strYes.empty());
        });
    }
    // The handler captures this fixture, so it must be gone before the fixture is.
    ~NetSenderGlobalTest() override { NetMsgboxRequests::SetConfirmHandler({}); }
    void SetUp() override { engine::Time::Reset(); }

    bool RunUntil(const std::function<bool()>& condition)
    {
        return testing::RunFramesUntil([&] { manager.Update(); }, condition);
    }

    // Stops in Connected, the login phase; tests of queued commands call ProcessReceive
    // themselves.
    void Connect()
    {
        manager.Connect("127.0.0.1", peer.Port());
        manager.Update();
        peer.Accept();
        peer.SendKey({0x3C, 0xC3});
        ASSERT_TRUE(RunUntil([&] { return manager.State() == NetManager::eNetState::Connected; }));
    }

    Bytes NextOnWire(std::size_t payloadLength)
    {
        // The 4 added bytes are the length in front of the payload.
        EXPECT_TRUE(RunUntil([&] { return peer.Available() >= payloadLength + 4; }));
        return peer.ReceiveRequest();
    }

    // Must come before the sender, which is constructed with it.
    NetManager manager;
    NetSenderGlobal sender;
    LoopbackPeer peer;
    std::vector<Box> boxes;
    testing_support::LogCapture log;
};

TEST_F(NetSenderGlobalTest, ASimpleCommandWaitsForReceivingAndCarriesItsBytes)
{
    Connect();
    sender.SendSimpleCommand1(3, 1);
    for (int i = 0; i < 5; ++i)
        manager.Update();
    EXPECT_EQ(peer.Available(), 0u);
    manager.ProcessReceive();
    // Command 326 is 0x0146, sent as 46 01. One zero byte follows, then the two arguments as
    // 4-byte little-endian numbers: 2 + 1 + 4 + 4 = 11 bytes.
    EXPECT_EQ(NextOnWire(11), (Bytes{0x46, 0x01, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
}

TEST_F(NetSenderGlobalTest, TheOneWayCommandsInOrder)
{
    Connect();
    manager.ProcessReceive();
    sender.SendSimpleCommand2(7, 1, -1);
    sender.SendSimpleCommand3(171, 3, 12, 2);
    sender.SendSimpleStrCommand(2, 0, "");
    sender.SendSimpleStrCommand(3, 4, "r1");
    EXPECT_EQ(NextOnWire(15), (Bytes{0x47, 0x01, 0x00, 7, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(NextOnWire(19), (Bytes{0x48, 0x01, 0x00, 0xAB, 0, 0, 0, 3, 0, 0, 0, 12, 0, 0, 0, 2, 0, 0, 0}));
    // An empty text still sends its 2-byte length of zero. The text "r1" in the next frame sends
    // 02 00 and then its two characters.
    EXPECT_EQ(NextOnWire(13), (Bytes{0x4F, 0x01, 0x00, 2, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00}));
    EXPECT_EQ(NextOnWire(15), (Bytes{0x4F, 0x01, 0x00, 3, 0, 0, 0, 4, 0, 0, 0, 0x02, 0x00, 0x72, 0x31}));
}

TEST_F(NetSenderGlobalTest, TheProcessSenderSendsThroughTheManagerOfTheMomentNotOneThatHasGone)
{
    {
        // A manager made after this test's one becomes the current one and
        // meets the process's sender first; then it goes.
        NetManager earlier;
        // Queued in a manager that never connects and goes at the end of this block. The arguments
        // differ from those sent below, so a leftover would be seen on the wire.
        NetSenderGlobal::Instance().SendSimpleCommand1(5, 9);
    }
    Connect();
    manager.ProcessReceive();
    NetSenderGlobal::Instance().SendSimpleCommand1(3, 1);
    EXPECT_EQ(NextOnWire(11), (Bytes{0x46, 0x01, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
}

#ifdef TACTICS_DEVELOPMENT
TEST_F(NetSenderGlobalTest, AGameMasterLineGoesInlineInRequestTwo)
{
    Connect();
    manager.ProcessReceive();
    sender.SendStrCommand("pass 17");
    // The text follows its 2-byte length: "pass 17" has 7 characters, which makes 2 + 1 + 2 + 7 =
    // 12 bytes.
    EXPECT_EQ(NextOnWire(12), (Bytes{0x02, 0x00, 0x00, 0x07, 0x00, 0x70, 0x61, 0x73, 0x73, 0x20, 0x31, 0x37}));
}
#endif

TEST_F(NetSenderGlobalTest, PassesStartWithTheirReceivers)
{
    // The receivers come first: a count byte, then 4 bytes for each, so 1000 is E8 03 00 00. The
    // first argument goes last, as 05 00.
    EXPECT_EQ(BytesOf(*sender.MakeCrossPass(5, 1000)), (Bytes{0x0C, 0x00, 0x01, 0xE8, 0x03, 0x00, 0x00, 0x05, 0x00}));
    const std::vector<std::uint32_t> two{1, 2};
    EXPECT_EQ(BytesOf(*sender.MakeCrossPass(6, two)), (Bytes{0x0C, 0x00, 0x02, 1, 0, 0, 0, 2, 0, 0, 0, 0x06, 0x00}));
    // A map pass has no receiver list, only its command and the argument.
    EXPECT_EQ(BytesOf(*sender.MakeMapPass(3)), (Bytes{0x0E, 0x00, 0x03, 0x00}));
    auto chat = sender.MakeChatCrossPass(2, 77);
    chat->writeString("hi");
    // Called before the bytes are taken. In the result the receiver 77 fills 8 bytes, and "hi" is
    // counted as 3 because its closing zero is sent too.
    chat->getPacketData();
    const auto bytes = chat->getSendBytesArray();
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()),
              (Bytes{0x65, 0x01, 0x01, 0x02, 0x00, 77, 0, 0, 0, 0, 0, 0, 0, 0x03, 0x00, 0x68, 0x69, 0x00}));
}

TEST_F(NetSenderGlobalTest, ACrossPassListLongerThanItsCountByteIsCut)
{
    const std::vector<std::uint32_t> many(300, 9);
    auto request = sender.MakeCrossPass(1, many);
    EXPECT_EQ(request->GetBuffer()[2], 255);
    // The count is one byte, so 255 of the 300 receivers remain: 2 + 1 + 1020 + 2 = 1025 bytes.
    // Count and list have to be cut together, or the reader would lose its place.
    EXPECT_EQ(request->Length(), 2 + 1 + 255 * 4 + 2);
    EXPECT_EQ(log.Lines(engine::LogType::Error).size(), 1u);
}

TEST_F(NetSenderGlobalTest, CreatingACharacterGoesOnlyDuringLogin)
{
    Connect();
    sender.SendCreateChar("Ann");
    EXPECT_EQ(NextOnWire(7), (Bytes{0x56, 0x01, 0x03, 0x00, 0x41, 0x6E, 0x6E}));
    // Ends the login phase, so the second name is refused with an error line.
    manager.ProcessReceive();
    sender.SendCreateChar("Bob");
    EXPECT_THAT(log.Lines(engine::LogType::Error), ElementsAre(EndsWith("not in login state")));
}

TEST_F(NetSenderGlobalTest, AwaitableSimpleCommandsCarryTheirFieldsAfterTheHead)
{
    // The two bytes after the command are the request id, still zero because the command has not
    // been handed in.
    EXPECT_EQ(BytesOf(CallBackSimpleCommand1(6, 1)), (Bytes{0x49, 0x81, 0, 0, 6, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(BytesOf(CallBackSimpleCommand2(47, 1, 2)), (Bytes{0x4A, 0x81, 0, 0, 47, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(BytesOf(CallBackSimpleCommand3(171, 3, 4, 5)),
              (Bytes{0x4B, 0x81, 0, 0, 0xAB, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0}));
}

TEST_F(NetSenderGlobalTest, ASimpleCommandIsRefusedWhileAnotherIsPending)
{
    auto first = std::make_shared<CallBackSimpleCommand1>(6, 1);
    auto second = std::make_shared<CallBackSimpleCommand1>(11, 2);
    // No connection is needed: a command waiting in the queue is enough to block the next one.
    EXPECT_TRUE(first->Send());
    EXPECT_FALSE(second->Send());
    EXPECT_EQ(boxes, std::vector<Box>{Box(1008, 7)});
    EXPECT_EQ(manager.PendingCount(), 1u);
    // The refused command was never handed in, so it has no stamp and is not in the pool.
    EXPECT_EQ(second->timestamp(), 0);
}

TEST_F(NetSenderGlobalTest, ASimpleCommandThatFailsAsksForTheNoReplyBoxOnce)
{
    auto command = std::make_shared<CallBackSimpleCommand1>(6, 1);
    ASSERT_TRUE(command->Send());
    // The manager is closed already, but true still fails the pending command, and that asks for
    // the box. The cancel that follows finds it done and must not ask again.
    manager.Disconnect(true);
    manager.CancelAsync(command);
    EXPECT_TRUE(command->isDone());
    EXPECT_EQ(boxes, std::vector<Box>{Box(1008, 2)});
}

TEST_F(NetSenderGlobalTest, AnAnsweredSimpleCommandAsksForNoBox)
{
    Connect();
    manager.ProcessReceive();
    auto command = std::make_shared<CallBackSimpleCommand1>(6, 1);
    ASSERT_TRUE(command->Send());
    // Takes the request off the wire first, so the reply comes after the manager has sent the
    // request and given it the id 0x8001.
    NextOnWire(12);
    peer.SendCiphered({0x01, 0x80, 0x00});
    ASSERT_TRUE(RunUntil([&] { return command->isDone(); }));
    EXPECT_TRUE(command->response());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(NetSenderGlobalTest, WithoutAMessageBoxQueueTheRequestIsLogged)
{
    // Removes the fixture's handler, so the request for a box has nowhere to go and becomes a
    // warning with section and number.
    NetMsgboxRequests::SetConfirmHandler({});
    NetMsgboxRequests::RequestConfirm(PanelUiDefine::LOGIN_ERROR, 7);
    EXPECT_THAT(log.Lines(engine::LogType::Warning), ElementsAre(EndsWith("confirmation box 1008/7 not shown")));
}

} // namespace
} // namespace game
