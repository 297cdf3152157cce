// The development server's PvP challenge events: the rules of the join, the
// two collects and a match's result, and message 66 as the client reads it.
#include "devserver/DevChallenges.h"

#include "net/FlashResponseBase.h"

#include <gtest/gtest.h>

namespace devserver {
namespace {

// Group 1 has three rows with ids 10 to 12, and only the rows at positions 0 and 2 carry a
// spr_type. Both its price slots are filled: 5 of type 7 and 10 of type 8. Group 2 has one row,
// flag 0 and an empty first slot, so its single price is 30 of type 8.
constexpr const char* Rows = "id,group,name,flag,CostType0,CostType1,CostCount0,CostCount1,spr_type\n"
                             "10,1,Trial,1,7,8,5,10,8\n"
                             "11,1,Trial,0,7,8,5,10,\n"
                             "12,1,Trial,0,7,8,5,10,3\n"
                             "20,2,Other,0,0,8,0,30,\n";

// GoogleTest builds a new fixture for each test, so joins, counters and collected bits never pass
// from one test to the next.
class DevChallengesTest : public ::testing::Test {
protected:
    DevChallengesTest()
    {
        std::string error;
        EXPECT_TRUE(challenges.Load(Rows, error)) << error;
    }
    // Sends one request against the shared state, so calls within a test build on each other. The
    // payment callback notes each price asked and answers 35 when it exceeds the purse, otherwise
    // 0. It never lowers the purse, so each price is judged on its own.
    DevChallenges::Outcome Ask(std::uint32_t sub, std::int32_t p1, std::int32_t p2)
    {
        return challenges.Handle(state, sub, p1, p2, [this](std::int32_t type, std::int32_t amount) -> std::uint8_t {
            paid.emplace_back(type, amount);
            return amount > purse ? std::uint8_t{35} : std::uint8_t{0};
        });
    }

    DevChallenges challenges;
    DevChallenges::State state;
    // Type and amount of each payment asked for, in order, including those the callback turned
    // down.
    std::vector<std::pair<std::int32_t, std::int32_t>> paid;
    // Lies between the prices of the table: 5 and 10 can be paid, 30 cannot.
    std::int32_t purse = 20;
};

TEST_F(DevChallengesTest, AJoinTakesTheFreeEntryOnceThenAPriceOfTheEvent)
{
    struct Case {
        std::int32_t group, payType;
        std::uint8_t code;
    };
    // The order matters, because all cases share one state. The four refusals come first and must
    // leave the player unjoined, the fifth joins event 1, and the sixth is refused because of it.
    const Case cases[] = {
        {9, -1, DevChallenges::NoData},        // no such event
        {2, -1, DevChallenges::NoData},        // no free entry
        {2, 7, DevChallenges::NoData},         // not one of its prices
        {2, 8, 35},                            // 30 gems, 20 held
        {1, -1, DevChallenges::Done},          // the first free entry
        {1, 8, DevChallenges::NoData},         // joined already
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ask(DevChallenges::JoinSubType, c.group, c.payType).code, c.code) << c.group << " " << c.payType;
    EXPECT_EQ(state.joined, 1u);
    // Type 7 is turned down for event 2 before any payment is tried. Type 8 gets as far as the
    // callback, where 30 against a purse of 20 gives the 35 that Handle passes on as its code.
    ASSERT_EQ(paid.size(), 1u) << "only the priced join asked for its price";
    EXPECT_EQ(paid[0], (std::pair<std::int32_t, std::int32_t>{8, 30}));

    // Once the event is over, the free entry is spent: the next join pays.
    state.joined = 0;
    // The count of entries in bought outlives the join, so clearing joined does not bring the free
    // entry back.
    EXPECT_EQ(Ask(DevChallenges::JoinSubType, 1, -1).code, DevChallenges::NoData);
    EXPECT_EQ(Ask(DevChallenges::JoinSubType, 1, 7).code, DevChallenges::Done);
    // Free and paid entries count alike: one of each makes 2. The index is the event's group, not
    // a row id.
    EXPECT_EQ(state.bought[1], 2);
}

TEST_F(DevChallengesTest, SpecialRewardsAreCollectedOnceOnReachedRowsAndTheEventCompletesAtItsLastRow)
{
    ASSERT_EQ(Ask(DevChallenges::JoinSubType, 1, -1).code, DevChallenges::Done);
    // The last argument is the row's position within the event, counted from 0. Position 1 is the
    // row with id 11, whose spr_type is blank.
    EXPECT_EQ(Ask(DevChallenges::SpecialRewardSubType, 1, 1).code, DevChallenges::NoData) << "row 1 has none";
    // Position 2 needs two wins and none is recorded yet.
    EXPECT_EQ(Ask(DevChallenges::SpecialRewardSubType, 1, 2).code, DevChallenges::NotReached);
    EXPECT_EQ(Ask(DevChallenges::SpecialRewardSubType, 1, 0).code, DevChallenges::Done) << "row 0 is reached at once";
    EXPECT_EQ(Ask(DevChallenges::SpecialRewardSubType, 1, 0).code, DevChallenges::Collected);
    EXPECT_TRUE(state.specialCollected.GetBit(10)) << "by the row's id";

    // Joining is not enough for the event's own reward, which stays locked until the completed bit
    // is set.
    EXPECT_EQ(Ask(DevChallenges::CollectSubType, 1, 0).code, DevChallenges::NotReached);
    challenges.Record(state, true);
    challenges.Record(state, false);
    // One win and one loss leave the event open: the win reaches position 1 of 0 to 2, and the
    // loss does not close it.
    EXPECT_FALSE(state.completed.GetBit(1));
    challenges.Record(state, true);
    EXPECT_TRUE(state.completed.GetBit(1)) << "two wins reach the last row";
    EXPECT_EQ(Ask(DevChallenges::CollectSubType, 2, 0).code, DevChallenges::NoData) << "not the joined event";
    EXPECT_EQ(Ask(DevChallenges::CollectSubType, 1, 0).code, DevChallenges::Done);
    EXPECT_EQ(state.joined, 0u) << "the collected event ends";
    // This bit is indexed by the event's group, whereas specialCollected above is indexed by row
    // id.
    EXPECT_TRUE(state.rewardCollected.GetBit(1));
}

TEST_F(DevChallengesTest, ThreeLossesCompleteTheEvent)
{
    ASSERT_EQ(Ask(DevChallenges::JoinSubType, 1, -1).code, DevChallenges::Done);
    // No win is recorded, so losses alone must set the completed bit, without the last row being
    // reached.
    for (int i = 0; i < DevChallenges::MostLosses; ++i)
        challenges.Record(state, false);
    EXPECT_TRUE(state.completed.GetBit(1));
    // Recorded after completion on purpose: wins must stay at 0.
    challenges.Record(state, true);
    EXPECT_EQ(state.wins, 0) << "a completed event counts nothing more";
}

TEST_F(DevChallengesTest, MessageSixtySixCarriesEachEventThenTheJoinedOneAndTheBits)
{
    ASSERT_EQ(Ask(DevChallenges::JoinSubType, 1, -1).code, DevChallenges::Done);
    // One join and one win give the message values other than zero to check: one entry bought,
    // event 1 joined, one win.
    challenges.Record(state, true);
    const std::vector<std::uint8_t> bytes = challenges.Message(state);
    ASSERT_GT(bytes.size(), 2u);
    // The id is little-endian, low byte first; the shift binds tighter than the or.
    EXPECT_EQ(bytes[0] | bytes[1] << 8, DevChallenges::ChallengeMessage);
    // The reader starts after the message id.
    game::FlashResponseBase reader(bytes);
    // The reads below follow the wire order exactly. A field that is not checked must still be
    // read with its right width, or all later values would shift.
    EXPECT_EQ(reader.ReadC_Int(), 0);
    EXPECT_EQ(reader.ReadC_Int(), 6) << "two events, 102, 104, 105, 106";
    EXPECT_EQ(reader.ReadC_Int(), 1);
    reader.ReadC_BYTE();
    EXPECT_EQ(reader.ReadC_BYTE(), 1) << "open";
    EXPECT_EQ(reader.ReadC_WORD(), 1) << "one entry bought";
    EXPECT_EQ(reader.ReadC_Int(), 0);
    EXPECT_EQ(reader.ReadC_Int(), 0);
    // Type and price of event 1's two slots, in the order of the table's columns.
    const std::pair<int, int> prices[] = {{7, 5}, {8, 10}};
    for (const auto& [type, price] : prices) {
        EXPECT_EQ(reader.ReadC_WORD(), type);
        EXPECT_EQ(reader.ReadC_Int(), 0);
        EXPECT_EQ(reader.ReadC_Int(), price);
    }
    // The second event starts here. Its fields have the same widths as those of the first.
    EXPECT_EQ(reader.ReadC_Int(), 2);
    reader.ReadC_BYTE();
    reader.ReadC_BYTE();
    reader.ReadC_WORD();
    reader.ReadC_Int();
    reader.ReadC_Int();
    // An empty slot is still written in full, as type 0 followed by two integers, so the second
    // price stays at its fixed place.
    EXPECT_EQ(reader.ReadC_WORD(), 0) << "no price in slot 0";
    reader.ReadC_Int();
    reader.ReadC_Int();
    EXPECT_EQ(reader.ReadC_WORD(), 8);
    reader.ReadC_Int();
    EXPECT_EQ(reader.ReadC_Int(), 30);
    // The entries after the events are told apart by such a number. Of the four, 102 alone is read
    // here; the others are covered by the count of 6 above.
    EXPECT_EQ(reader.ReadC_Int(), 102);
    reader.ReadC_BYTE();
    EXPECT_EQ(reader.ReadC_DWORD(), 1u);
    EXPECT_EQ(reader.ReadC_Int(), 1) << "one win";
    EXPECT_EQ(reader.ReadC_Int(), 0);
}

TEST_F(DevChallengesTest, ATableWithoutAGroupOrWithABadRowIsRefused)
{
    // A separate object, because the fixture's own has already loaded a good table and Loaded()
    // must speak for the refused ones.
    DevChallenges other;
    std::string error;
    EXPECT_FALSE(other.Load("id,name\n1,x\n", error));
    EXPECT_NE(error.find("group"), std::string::npos) << error;
    EXPECT_FALSE(other.Load("id,group\n1,abc\n", error));
    // 101 is the first value past the limit.
    EXPECT_FALSE(other.Load("id,group\n1,101\n", error)) << "groups run to 100";
    EXPECT_FALSE(other.Loaded());
}

} // namespace
} // namespace devserver
