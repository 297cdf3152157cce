/*
 * Feeds the receivers hand-built messages and hex fixtures, then judges them by the log lines and
 * player fields left behind. A log capture is created before the message is sent or the receiver
 * is built, because the assertions read what was logged in between. Log lines are matched by their
 * ending, so whatever precedes it stays unchecked.
 */
#include "receiver/ReceiverFixture.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using testing::Message;

class ReceiverTableTest : public testing::ReceiverTest {};

// Registers key 28 a second time behind the table.
class TwiceReceiver final : public NetReceiverGlobal {
public:
    int calls = 0;

protected:
    void OnInit() override
    {
        NetReceiverGlobal::OnInit();
        // The base table is filled first, so this handler is the second one for key 28 and the one
        // to be refused.
        SetNetUp1CallbackFunc(28, [this](std::uint32_t, std::int32_t) { ++calls; });
    }
};

TEST_F(ReceiverTableTest, AnIdOutsideTheTableIsLoggedAndChangesNothing)
{
    testing_support::LogCapture log;
    Send(Message(3).u32(7));
    EXPECT_THAT(log.Lines(engine::LogType::Warning), ElementsAre(EndsWith("(0x0002) type(3) unregister recvd fun")));
    EXPECT_FALSE(PlayerGlobal::IsTouched());
}

TEST_F(ReceiverTableTest, ASecondHandlerOfAKeyIsLoggedAndTheFirstStays)
{
    testing_support::LogCapture log;
    auto twice = NetReceiverBase::Create<TwiceReceiver>();
    EXPECT_THAT(log.Lines(engine::LogType::Error),
                ElementsAre(EndsWith("(0x0003) net cb fun duplicate , type is (28)")));
    // One pair follows the count of 1: key 28 with the value 5.
    FlashResponseBase message(Message(1).u32(0).u8(1).u8(28).i32(5).bytes());
    // Delivered straight to this instance, since its counter is the one checked.
    twice->OnSvrNetEvent(message.prt(), message);
    EXPECT_EQ(twice->calls, 0);
}

TEST_F(ReceiverTableTest, TheTableHoldsNoDuplicates)
{
    testing_support::LogCapture log;
    auto another = NetReceiverGlobal::Create();
    EXPECT_THAT(log.Lines(engine::LogType::Error), IsEmpty());
}

TEST_F(ReceiverTableTest, UpdatePairsGoToTheirKeysAndAnUnknownKeyIsSkipped)
{
    testing_support::LogCapture log;
    SendFixture("001_update.hex");
    EXPECT_THAT(log.Lines(engine::LogType::Warning), ElementsAre(EndsWith("(0x0002) type(12) unregister recvd fun")));
    EXPECT_EQ(Player().Rank_Result, 3);

    // A count of 0 calls nothing.
    Send(Message(1).u32(0).u8(0).u8(110).i32(9));
    // The pair behind the zero count carries 9, so a result still at 3 shows it was passed over.
    EXPECT_EQ(Player().Rank_Result, 3);
}

TEST_F(ReceiverTableTest, TheExperienceUpdateWidensWithItsSign)
{
    SendFixture("002_update2.hex");
    // A 32-bit -1 widened without its sign would give 0x00000000FFFFFFFF instead.
    EXPECT_EQ(Player().exp(), 0xFFFF'FFFF'FFFF'FFFFull);
}

TEST_F(ReceiverTableTest, ARelayOfAnUnknownSubTypeIsLoggedWithIt)
{
    testing_support::LogCapture log;
    Send(Message(6).u32(77).u16(9).u32(1));
    Send(Message(8).u32(77).u16(9).u32(1));
    // Both outer types, 6 and 8, report the inner 9 and not their own number.
    EXPECT_THAT(log.Lines(engine::LogType::Warning),
                ElementsAre(EndsWith("(0x0002) type(9) unregister recvd fun"),
                            EndsWith("(0x0002) type(9) unregister recvd fun")));
}

TEST_F(ReceiverTableTest, TheBattleCommandGoesToTheBattleQueueUnread)
{
    testing_support::LogCapture log;
    Send(Message(7).u16(1).u16(0).u16(3));
    EXPECT_THAT(log.Lines(engine::LogType::Warning), Contains(EndsWith("a fight pass arrived outside a battle; dropped")));
}

} // namespace
} // namespace game
