// The development server's chests: request 68's rules, the queue's times and
// prices as the client reckons them, and message 35 after each change.
#include "devserver/DevChests.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace devserver {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Times are in seconds: 900 for chest 1 and 28800 for chest 3. There is no chest 2.
constexpr const char* ChestRows = "id,ShapeClose,ShapeOpen,Name,Time\n1,10,11,Wooden,900\n3,30,31,Golden,28800\n";
// The test of the bought slot relies on v48 being 5.
constexpr const char* UseNumbers = "id,num,v45,v46,v47,v48\n0,0,15,10,8,5\n";

// Each test describes a player's chests in JSON, sends raw request bodies through Ask and then
// reads the changed state directly.
class DevChestsTest : public ::testing::Test {
protected:
    DevChestsTest()
    {
        std::string error;
        EXPECT_TRUE(chests.Load(ChestRows, UseNumbers, error)) << error;
    }
    // Takes a new player number on each call, so the state is built from the given section and not
    // found from an earlier one. It returns a reference, through which the test sees what Ask
    // changes.
    DevChests::State& Of(const char* section)
    {
        return chests.Of(++player, nlohmann::json::parse(std::string(R"({"chests": )") + section + "}"), Now);
    }
    // The callback takes the price from gold only when there is enough, and a price equal to the
    // gold held is paid. A later time can be given to let the queue run down.
    DevChests::Outcome Ask(DevChests::State& state, Bytes body, std::int64_t at = Now)
    {
        return chests.Handle(state, body, at, [this](std::int32_t price) {
            if (price > gold)
                return false;
            gold -= price;
            return true;
        });
    }
    static constexpr std::int64_t Now = 1000000;
    DevChests chests;
    std::uint32_t player = 0;
    std::int32_t gold = 1000;
};

TEST_F(DevChestsTest, AChestGoesIntoTheQueueWhileASlotIsFreeAndOnlyFromAPlaceThatHoldsOne)
{
    DevChests::State& state = Of(R"({"slots": [1, 3, 0, 0], "queue": [], "queueSeconds": 0, "queueSize": 1})");
    // The body is the sub-command 1 and a place counted from 0. Place 2 holds 0, which means no
    // chest.
    EXPECT_EQ(Ask(state, {1, 2}).code, DevChests::Refused) << "an empty place";
    EXPECT_EQ(Ask(state, {1, 9}).code, DevChests::Refused) << "no such place";
    EXPECT_EQ(Ask(state, {1}).code, DevChests::Refused) << "no place given";
    EXPECT_EQ(Ask(state, {1, 1}).code, DevChests::Taken);
    // The chest moves: its place becomes 0 and its id, 3, joins the queue with its full 28800
    // seconds.
    EXPECT_EQ(state.places[1], 0);
    EXPECT_EQ(state.queue, (Bytes{3}));
    EXPECT_EQ(chests.TimeOf(state, 0, Now), 28800);
    // The queue size is 1 and chest 3 fills it, so the chest at place 0 must not be lost by the
    // refusal.
    EXPECT_EQ(Ask(state, {1, 0}).code, DevChests::QueueFull);
    EXPECT_EQ(state.places[0], 1) << "kept";
}

TEST_F(DevChestsTest, OnlyAReadyChestOpensForFreeAndAPaidOneNeedsItsOwnPriceByteAndTheGold)
{
    // [ready, 27000 s left, full]: the time spreads from the back.
    DevChests::State& state = Of(R"({"queue": [1, 3, 3], "queueSeconds": 55800, "queueSize": 3})");
    // 55800 seconds are shared out from the back: the last chest takes its full 28800, the middle
    // one the remaining 27000, and nothing is left for the first, which is ready.
    EXPECT_EQ(chests.TimeOf(state, 0, Now), 0);
    EXPECT_EQ(chests.TimeOf(state, 1, Now), 27000);
    EXPECT_EQ(chests.TimeOf(state, 2, Now), 28800);
    EXPECT_EQ(chests.PriceOf(state, 1, Now), 300);
    EXPECT_EQ(Ask(state, {2, 1}).code, DevChests::Refused) << "still locked";
    // The body is 3, a price byte and the queue position. The byte is the low one of the price:
    // 300 is 256 + 44, so 44 fits and 45 does not.
    EXPECT_EQ(Ask(state, {3, 44 + 1, 1}).code, DevChests::Refused) << "a price byte not its own";
    // One short of the price. The refusal must leave the queue as it is, since the same request
    // succeeds next.
    gold = 299;
    EXPECT_EQ(Ask(state, {3, 44, 1}).code, DevChests::NotEnoughGold);
    gold = 300;
    const DevChests::Outcome paid = Ask(state, {3, 44, 1});
    EXPECT_EQ(paid.code, DevChests::Taken);
    EXPECT_EQ(paid.gold, 300);
    EXPECT_EQ(gold, 0);
    EXPECT_EQ(state.queue, (Bytes{1, 3}));
    // Taking out the middle chest must also take its 27000 seconds off the total, or the chest
    // behind would have a wrong time.
    EXPECT_EQ(chests.TimeOf(state, 1, Now), 28800) << "the chest behind keeps its time";
    EXPECT_EQ(Ask(state, {2, 0}).code, DevChests::Taken);
    EXPECT_EQ(state.queue, (Bytes{3}));
    EXPECT_EQ(Ask(state, {2, 0}, Now + 28800).code, DevChests::Taken) << "ready once its time ran out";
    EXPECT_TRUE(state.queue.empty());
    // An unknown sub-command and an empty body are both refused.
    EXPECT_EQ(Ask(state, {7}).code, DevChests::Refused);
    EXPECT_EQ(Ask(state, {}).code, DevChests::Refused);
}

TEST_F(DevChestsTest, ASlotCostsUseNumberFortyEightAndTheMessageCarriesTheNewState)
{
    DevChests::State& state = Of(R"({"slots": [1, 0, 0, 0], "queue": [3], "queueSeconds": 100, "queueSize": 2})");
    gold = 4;
    // The price is 5, so 4 gold falls just short and 5 is just enough.
    EXPECT_EQ(Ask(state, {4}).code, DevChests::NotEnoughGold);
    gold = 5;
    EXPECT_EQ(Ask(state, {4}).code, DevChests::Taken);
    EXPECT_EQ(state.slots, 3);
    // 40 of the 100 seconds have passed, so the message must show 60.
    const Bytes message = chests.Message(state, Now + 40);
    // Id 35, four zero bytes and a count of 3 entries. Entry 1 holds the 60 seconds left and the 3
    // slots, entry 2 the four places with chest 1 in the first, and entry 3 the queue as a length
    // of 1 followed by chest 3.
    const Bytes expected{35, 0, 0, 0, 0, 0, 3, 0, 0, 0,
                         1, 0, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 3,
                         2, 0, 0, 0, 0, 1, 0, 0, 0,
                         3, 0, 0, 0, 0, 1, 3};
    EXPECT_EQ(message, expected);
}

TEST_F(DevChestsTest, TablesWithoutTheirColumnsAreRefused)
{
    DevChests other;
    std::string error;
    // The chest table lacks its shape and time columns here; in the next case the number table
    // stops at v45.
    EXPECT_FALSE(other.Load("id,Name\n1,A\n", UseNumbers, error));
    EXPECT_FALSE(error.empty());
    // Cleared between cases, so that a reason found afterwards comes from the latest load.
    error.clear();
    EXPECT_FALSE(other.Load(ChestRows, "id,num,v45\n0,0,15\n", error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(other.Load("id,ShapeClose,ShapeOpen,Name,Time\nx,1,1,A,9\n", UseNumbers, error));
}

} // namespace
} // namespace devserver
