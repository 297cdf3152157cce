/*
 * Plays the login-bonus and lottery card games of DevCardGames against a made-up sample and checks
 * the answers byte by byte. Requests are short byte strings whose first byte selects the action.
 * An accepted pick or draw is answered with a fixed layout, a refused request with a single code
 * byte. Picks, payments and the gauge carry over from call to call within a test, so the expected
 * values depend on the order of the calls.
 */
#include "devserver/DevCardGames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace devserver {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads a little-endian 32-bit number; the offset need not be aligned, but four bytes must exist
// from `at` on. Each byte is widened to unsigned first, since shifting the top byte as an int
// could run into the sign bit.
std::int32_t Word(const Bytes& bytes, std::size_t at) {
    return std::int32_t(std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
                        std::uint32_t(bytes[at + 3]) << 24);
}

// Six login-bonus cards (money 100 .. 600) and twelve lottery cards (money 10 .. 120).
nlohmann::json Sample(int energy, int storePoints, int free) {
    // The counts all differ, so a count in an answer tells which card was won.
    nlohmann::json bonusCards = nlohmann::json::array(), lotteryCards = nlohmann::json::array();
    for (int i = 0; i < 6; ++i) bonusCards.push_back({{"type", 7}, {"id", 0}, {"count", 100 * (i + 1)}, {"state", -1}, {"crafting", 0}});
    for (int i = 0; i < 12; ++i)
        lotteryCards.push_back({{"type", 7}, {"id", 0}, {"count", 10 * (i + 1)}, {"state", 0}, {"crafting", 0}, {"slot", i}});
    return {{"profile", {{"energy", {{"value", energy}}}}},
            {"payStore", {{"storePoints", storePoints}, {"freePoints", 0}}},
            {"loginBonus",
             {{"pickCount", 0}, {"resetCount", 1}, {"resetSeconds", 600}, {"state", 1}, {"retryPrices", {20, 40, 60, 80, 100}}, {"cards", bonusCards}}},
            {"lottery",
             {{"charged", 80}, {"pickCount", 0}, {"free", free}, {"energyPrice", 5}, {"diamondPrice", 100}, {"resetPrice", 50}, {"cards", lotteryCards}}}};
}

class DevCardGamesTest : public ::testing::Test {
protected:
    // Clears `messages` first, so that it holds only what the latest request sent.
    Bytes Bonus(Bytes body) {
        messages.clear();
        return games.LoginBonus(7, body, messages, note);
    }
    Bytes Lottery(Bytes body) {
        messages.clear();
        return games.Lottery(7, body, messages, note);
    }

    DevCardGames games;
    std::vector<Bytes> messages;
    std::string note;
};

TEST_F(DevCardGamesTest, APickWinsTheNextOfferedCardOnTheSlotAndARetryIsPaidFromThePoints) {
    games.SetSample(Sample(30, 50, 0));
    const Bytes pick = Bonus({1, 4});
    // code, pick index, pick count, reset count, type, id, count, replacement, reset time
    ASSERT_EQ(pick.size(), 4u + 16u + 4u);
    EXPECT_EQ(pick[0], 0);
    EXPECT_EQ(pick[1], 1) << "the first offered card";
    EXPECT_EQ(pick[2], 1);
    EXPECT_EQ(pick[3], 1);
    // The words start at offset 4, after four single bytes: type at 4, id at 8, count at 12,
    // replacement at 16. The reset time follows at 20.
    EXPECT_EQ(Word(pick, 4), 7);
    EXPECT_EQ(Word(pick, 12), 100);
    EXPECT_EQ(Word(pick, 20), 600);
    EXPECT_EQ(Bonus({1, 2}), Bytes{DevCardGames::Refused}) << "the pick waits for a retry";
    // The first retry costs 20 of the 50 points, the second 40.
    EXPECT_EQ(Bonus({3, 4}), Bytes{0});
    const Bytes second = Bonus({1, 2});
    ASSERT_EQ(second[0], 0);
    EXPECT_EQ(Word(second, 12), 200) << "the won card is out of the offer";
    // The first retry left 50 - 20 = 30 points, and the second costs 40.
    EXPECT_EQ(Bonus({3, 2}), Bytes{DevCardGames::NoGold});
    EXPECT_EQ(Bonus({1}), Bytes{DevCardGames::Malformed});
    EXPECT_TRUE(messages.empty());
}

TEST_F(DevCardGamesTest, TheSixthPickHasNoRetryAndTheBoardsFollowTheLogin) {
    // The five retries cost 20 + 40 + 60 + 80 + 100 = 300, so 1000 points are enough and the
    // refusal after the sixth pick is not about money.
    games.SetSample(Sample(30, 1000, 0));
    for (std::uint8_t slot = 0; slot < 6; ++slot) {
        ASSERT_EQ(Bonus({1, slot})[0], 0) << "pick " << int(slot);
        if (slot < 5) {
            ASSERT_EQ(Bonus({3, slot}), Bytes{0});
        }
    }
    EXPECT_EQ(Bonus({3, 5}), Bytes{DevCardGames::Refused});
    const auto boards = games.LoginMessages(7);
    ASSERT_EQ(boards.size(), 2u);
    const Bytes& bonus = boards[0];
    EXPECT_EQ(bonus[0] | bonus[1] << 8, DevCardGames::LoginBonusMessage);
    ASSERT_EQ(bonus.size(), 2u + 8u + 5u + 16u + 6u * 20u + 8u);
    // The message id, 8 bytes and 5 bytes come first, so the counters start at 15. Their four
    // words end at 31, where the cards begin, 20 bytes each.
    EXPECT_EQ(Word(bonus, 15), 6) << "pick count";
    EXPECT_EQ(Word(bonus, 31 + 12), 0) << "the first card was won on slot 0";
    const Bytes& lottery = boards[1];
    EXPECT_EQ(lottery[0] | lottery[1] << 8, DevCardGames::LotteryMessage);
    ASSERT_EQ(lottery.size(), 2u + 8u + 5u + 9u + 12u * 24u);
    EXPECT_EQ(Word(lottery, 15), 80) << "charge";
    // Lottery cards start at 24 and take 24 bytes each, with the slot in the last word. For card
    // 11 that is 24 + 264 + 20 = 308, the final word of the 312-byte message.
    EXPECT_EQ(Word(lottery, 24 + 11 * 24 + 20), 11) << "the last card's slot";
}

TEST_F(DevCardGamesTest, DrawsArePaidFreeThenByEnergyOrPointsAndFillTheGauge) {
    games.SetSample(Sample(5, 100, 1));
    const Bytes free = Lottery({1, 1});
    // code, slot, charge, pick count, free, type, id, count, replacement
    ASSERT_EQ(free.size(), 5u + 16u);
    EXPECT_EQ(free[0], 0);
    EXPECT_LT(free[1], 12);
    // The gauge starts at 80 and one draw adds 20.
    EXPECT_EQ(free[2], 100);
    EXPECT_EQ(free[3], 1);
    EXPECT_EQ(free[4], 0) << "the free draw is used";
    // The slot drawn is not known beforehand, so the reward is checked against the slot that the
    // answer names. In the sample, slot 3 holds 40.
    EXPECT_EQ(Word(free, 13), 10 * (free[1] + 1)) << "the slot's reward";
    // The free draw is gone, so the same request now costs 5 energy, which is all there was. The
    // third one fails for that reason.
    const Bytes energy = Lottery({1, 1});
    ASSERT_EQ(energy[0], 0);
    EXPECT_EQ(energy[2], 0) << "a draw on a full gauge empties it";
    EXPECT_EQ(Lottery({1, 1}), Bytes{DevCardGames::NoEnergy});
    // A second byte of 8 pays with points instead. The draw costs 100 and uses them up, so the
    // next is refused.
    EXPECT_EQ(Lottery({1, 8})[0], 0);
    EXPECT_EQ(Lottery({1, 8}), Bytes{DevCardGames::NoGold});
    EXPECT_EQ(Lottery({1, 3}), Bytes{DevCardGames::Malformed});
    EXPECT_TRUE(messages.empty());
}

TEST_F(DevCardGamesTest, AResetShufflesTheBoardAndSendsItAgain) {
    games.SetSample(Sample(5, 60, 0));
    // The reset costs 50 of the 60 points. The 10 left do not pay for the second reset below.
    EXPECT_EQ(Lottery({2, 0}), Bytes{0});
    ASSERT_EQ(messages.size(), 1u);
    const Bytes& board = messages[0];
    EXPECT_EQ(board[0] | board[1] << 8, DevCardGames::LotteryMessage);
    int total = 0;
    // Adding up the counts gives 10 + 20 + ... + 120 = 780 in whatever order the cards lie, so the
    // check holds for every shuffle.
    for (int slot = 0; slot < 12; ++slot) total += Word(board, 24 + std::size_t(slot) * 24 + 8);
    EXPECT_EQ(total, 780) << "the same twelve cards";
    EXPECT_EQ(Lottery({2, 0}), Bytes{DevCardGames::NoGold});
    // A sample without card games: draws are refused and the login sends no boards.
    DevCardGames empty;
    empty.SetSample(nlohmann::json::object());
    EXPECT_EQ(empty.Lottery(7, Bytes{1, 1}, messages, note), Bytes{DevCardGames::Refused});
    EXPECT_TRUE(empty.LoginMessages(7).empty());
}

} // namespace
}  // namespace devserver
