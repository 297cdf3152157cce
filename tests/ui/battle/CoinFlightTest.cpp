// The coins of a kill on their way to the money label: the timing of a
// burst, the order the coins set off in and the amounts the label counts.

#include "ui/battle/hud/CoinFlight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace game {
namespace {

std::vector<engine::Particle> Coins(const std::vector<glm::vec3>& at)
{
    std::vector<engine::Particle> coins(at.size());
    for (std::size_t i = 0; i < at.size(); ++i)
        coins[i].position = at[i];
    return coins;
}

TEST(CoinFlightTiming, FiveCoinsThreeAwayFromABurstOfTwoSeconds)
{
    // The numbers fit together: 1.332 is 0.666 of the 2 second lifetime, the start delay is half
    // of that flight time and the delay step a tenth of it.
    const auto timing = CoinFlight::TimingOf(2.0f, 3.0f, 5);
    ASSERT_TRUE(timing);
    EXPECT_FLOAT_EQ(timing->lifetime, 2.0f);
    EXPECT_FLOAT_EQ(timing->flightTime, 1.332f);
    EXPECT_FLOAT_EQ(timing->delayFactor, 0.1332f);
    EXPECT_FLOAT_EQ(timing->startDelay, 0.666f);
    EXPECT_EQ(timing->count, 5);
    // With all five alive each coin travels F - 5 f.
    EXPECT_NEAR(timing->flightTime - 5 * timing->delayFactor, 0.666f, 1e-5f);
    const auto near = CoinFlight::TimingOf(2.0f, 1.0f, 5);
    ASSERT_TRUE(near);
    EXPECT_FLOAT_EQ(near->lifetime, 1.5f) << "a near label shortens the coins' life";
}

TEST(CoinFlightTiming, NothingFliesWithoutCoinsOrWithoutTime)
{
    EXPECT_FALSE(CoinFlight::TimingOf(0.0f, 3.0f, 5));
    EXPECT_FALSE(CoinFlight::TimingOf(-1.0f, 3.0f, 5));
    // Every ordered comparison with NaN is false, so a check for a lifetime at or below zero would
    // let it through; it has to be refused too.
    EXPECT_FALSE(CoinFlight::TimingOf(std::nanf(""), 3.0f, 5));
    EXPECT_FALSE(CoinFlight::TimingOf(2.0f, 3.0f, 0));
    EXPECT_FALSE(CoinFlight::TimingOf(2.0f, 3.0f, -2));
    EXPECT_TRUE(CoinFlight::TimingOf(2.0f, 3.0f, 1));
}

TEST(CoinFlight, TheNearestCoinSetsOffFirstAndTheLabelCountsUpInShares)
{
    const auto timing = CoinFlight::TimingOf(2.0f, 3.0f, 5);
    const glm::vec3 target{0.0f, 0.0f, -1.0f};
    CoinFlight flight(*timing, target);
    // Distances 5, 1, 4, 2, 3 from the label.
    std::vector<engine::Particle> coins =
        Coins({{5.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, -4.0f, 0.0f}, {2.0f, 0.0f, 7.0f}, {0.0f, 3.0f, 0.0f}});
    flight.Begin(coins);
    // order() lists the coin indices by rising distance: coin 1 at 1, coin 3 at 2, coin 4 at 3,
    // coin 2 at 4, coin 0 at 5. Read as waiting steps by position, order[4] = 0 lets coin 4 go at
    // v = 0, and order[2] = 4 makes coin 2 the last to leave.
    EXPECT_EQ(flight.order(), (std::vector<int>{1, 3, 4, 2, 0})) << "coin k waits order[k] steps";

    const int before = 100, after = 110;
    EXPECT_EQ(flight.Step(0.0f, coins, before, after).money, std::nullopt) << "coin 4 sets off at once";
    // Coin k arrives at v = order[k] f + 0.666; its share is ceil(10 order[k] / 4).
    std::vector<int> shownOnArrival;
    float v = 0.0f;
    int arrivals = 0;
    // The 0.01 step is much shorter than the 0.1332 between two departures, so arrivals fall into
    // separate steps. The last one comes at 4 * 0.1332 + 0.666 = 1.1988, before the loop ends at
    // 1.332.
    while (v <= timing->flightTime + 1e-4f) {
        const CoinFlight::Shown shown = flight.Step(v, coins, before, after);
        arrivals += shown.arrived;
        if (shown.arrived == 1 && shown.money)
            shownOnArrival.push_back(*shown.money);
        v += 0.01f;
    }
    EXPECT_EQ(arrivals, 5) << "each coin arrives once";
    // In order of arrival: r = 0, 1, 2, 3, then the last shows the money after.
    EXPECT_EQ(shownOnArrival, (std::vector<int>{100, 103, 105, 108, 110}));
    for (const engine::Particle& coin : coins) {
        EXPECT_EQ(coin.startSize, 0.0f) << "an arrived coin is hidden";
        EXPECT_FLOAT_EQ(coin.position.z, target.z);
    }
}

TEST(CoinFlight, AWaitingCoinStartsFromWhereItDriftedTo)
{
    const auto timing = CoinFlight::TimingOf(2.0f, 3.0f, 2);
    CoinFlight flight(*timing, {0.0f, 0.0f, 0.0f});
    std::vector<engine::Particle> coins = Coins({{1.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}});
    flight.Begin(coins);
    // Moved after Begin has fixed the order, as a live particle drifts while it waits. Step must
    // leave this position alone until the coin's delay is over.
    coins[1].position = {3.0f, 1.0f, 0.0f};
    EXPECT_EQ(flight.Step(0.0f, coins, 0, 10).money, std::nullopt) << "coin 0 has set off, none arrived";
    EXPECT_EQ(coins[1].position, glm::vec3(3.0f, 1.0f, 0.0f)) << "the waiting coin stays where it is";
    // One late step can land several coins: both are counted in arrived, and the label goes
    // straight to the money after, 10.
    const CoinFlight::Shown last = flight.Step(timing->flightTime, coins, 0, 10);
    EXPECT_EQ(last.arrived, 2);
    EXPECT_EQ(last.money, std::optional<int>{10});
    EXPECT_EQ(coins[1].position, glm::vec3(0.0f)) << "it flew from its drifted place to the label";
}

TEST(CoinFlight, ASingleCoinBringsTheWholeAmount)
{
    const auto timing = CoinFlight::TimingOf(2.0f, 3.0f, 1);
    CoinFlight flight(*timing, {0.0f, 0.0f, 0.0f});
    std::vector<engine::Particle> coins = Coins({{2.0f, 0.0f, 0.0f}});
    flight.Begin(coins);
    // The share formula of the five-coin test divides by the number of coins minus one, which is 0
    // here. The only coin is also the last, so it must show the money after, 47, without that
    // division.
    const CoinFlight::Shown shown = flight.Step(timing->flightTime, coins, 40, 47);
    EXPECT_EQ(shown.arrived, 1);
    EXPECT_EQ(shown.money, std::optional<int>{47});
}

TEST(CoinFlight, FewerLiveParticlesThanCoinsAndNoneAtAll)
{
    const auto timing = CoinFlight::TimingOf(2.0f, 3.0f, 4);
    CoinFlight flight(*timing, {0.0f, 0.0f, 0.0f});
    std::vector<engine::Particle> coins = Coins({{3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
    flight.Begin(coins);
    // The two missing coins take part as index 0 with distance 0. Sorted distances 0, 0, 1, 3
    // carry the indices 0, 0, 1, 0, so both live coins have order 0 and leave at once.
    EXPECT_EQ(flight.order(), (std::vector<int>{0, 0, 1, 0})) << "the missing coins sort first with key 0";
    EXPECT_EQ(flight.Step(timing->flightTime, coins, 0, 9).money, std::optional<int>{9});
    std::vector<engine::Particle> none;
    // With no live particle the label gets the money before, here 0. That differs from a coin
    // still in flight, which gives no amount at all, as in the tests above.
    EXPECT_EQ(flight.Step(0.5f, none, 0, 9).money, std::optional<int>{0}) << "no coin has started";
}

} // namespace
} // namespace game
