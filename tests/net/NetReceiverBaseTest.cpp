/*
 * Checks how a receiver registers handlers by message id and passes each server message to its
 * handler. Create runs OnInit, where handlers are registered; OnSvrNetEvent then looks up the id
 * and calls the handler, and OnDestroy ends with OnFinal and an empty table. Duplicate and unknown
 * ids end up as log lines, so each test starts its LogCapture before it creates the receiver.
 */
#include "net/NetReceiverBase.h"

#include "net/FlashResponseBase.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using Bytes = std::vector<std::uint8_t>;

// Registers 513 twice on purpose. The second handler would record -1, so the contents of seen tell
// which of the two was kept.
class CountingReceiver : public NetReceiverBase {
public:
    std::vector<int> seen;
    int finals = 0;

protected:
    void OnInit() override
    {
        SetNetCallbackFunc(513, [this](FlashResponseBase& message) { seen.push_back(message.ReadC_BYTE()); });
        SetNetCallbackFunc(513, [this](FlashResponseBase&) { seen.push_back(-1); });
        SetNetCallbackFunc(9, [this](FlashResponseBase& message) { seen.push_back(message.ReadC_WORD()); });
    }
    void OnFinal() override { ++finals; }
};

class SilentReceiver : public NetReceiverBase {};

TEST(NetReceiverBase, HandlersGetTheReaderJustAfterTheIdAndADuplicateIsLoggedOnce)
{
    testing_support::LogCapture log;
    auto receiver = NetReceiverBase::Create<CountingReceiver>();
    EXPECT_THAT(log.Lines(engine::LogType::Error),
                ElementsAre(EndsWith("(0x0003) net cb fun duplicate , type is (513)")));

    // The id is little-endian: bytes 01 02 make 0x0201, which is 513.
    FlashResponseBase message(Bytes{0x01, 0x02, 0x2A});
    message.ReadC_BYTE(); // read already: dispatch starts again at byte 2
    receiver->OnSvrNetEvent(message.prt(), message);
    FlashResponseBase ping(Bytes{0x09, 0x00, 0x34, 0x12});
    receiver->OnSvrNetEvent(ping.prt(), ping);
    // 0x2A and not -1: the first registration stays and the duplicate is refused.
    EXPECT_EQ(receiver->seen, (std::vector<int>{0x2A, 0x1234}));
}

TEST(NetReceiverBase, AnUnregisteredIdIsLoggedAndTheNextMessageStillGoesThrough)
{
    testing_support::LogCapture log;
    auto receiver = NetReceiverBase::Create<CountingReceiver>();
    FlashResponseBase unknown(Bytes{0x03, 0x00});
    receiver->OnSvrNetEvent(unknown.prt(), unknown);
    EXPECT_THAT(log.Lines(engine::LogType::Warning), ElementsAre(EndsWith("(0x0002) type(3) unregister recvd fun")));
    FlashResponseBase known(Bytes{0x01, 0x02, 0x05});
    // The same receiver goes on working after an unknown id; the miss costs one message only.
    receiver->OnSvrNetEvent(513, known);
    EXPECT_EQ(receiver->seen, std::vector<int>{5});
}

TEST(NetReceiverBase, AfterOnDestroyEveryIdIsUnregistered)
{
    testing_support::LogCapture log;
    auto receiver = NetReceiverBase::Create<CountingReceiver>();
    receiver->OnDestroy();
    EXPECT_EQ(receiver->finals, 1);
    FlashResponseBase message(Bytes{0x01, 0x02, 0x05});
    // The id was registered until OnDestroy, and now takes the same path as one that never was.
    receiver->OnSvrNetEvent(513, message);
    EXPECT_TRUE(receiver->seen.empty());
    EXPECT_THAT(log.Lines(engine::LogType::Warning), ElementsAre(EndsWith("(0x0002) type(513) unregister recvd fun")));
}

TEST(NetReceiverBase, AReceiverWithoutHandlersDropsEveryMessageWithAWarning)
{
    testing_support::LogCapture log;
    auto receiver = NetReceiverBase::Create<SilentReceiver>();
    FlashResponseBase message(Bytes{0x03, 0x00});
    receiver->OnSvrNetEvent(3, message);
    // The warning comes once for each message, not once for each id.
    receiver->OnSvrNetEvent(3, message);
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 2u);
}

} // namespace
} // namespace game
