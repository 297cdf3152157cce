/*
 * Checks the claiming of daily rewards, which are kept in groups of days. The fixture loads a
 * table and gives player 7 progress in group 1, and each claim then returns an answer code and
 * fills a list of messages. A good claim yields the updated groups first and the granted rewards
 * second. A refused one yields no messages at all.
 */
#include "devserver/DevDailyBonus.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace devserver {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Day 1 of group 1 grants 500 of type 7 and 10 of type 8. Blank cells are allowed, as in day 2,
// which has one reward.
const char* Table =
    "group,title,icontpye,iconid,day,rewardtype0,rewardtype1,rewardid0,rewardnum0,rewardnum1\n"
    "1,Day 1,14,1,1,7,8,,500,10\n"
    "1,Day 2,14,2,2,7,,,1000,\n"
    "5,VIP day 1,14,7,1,5,,,100,\n";

// Reads a little-endian 32-bit value. The caller must make sure that four bytes exist from the
// given position.
std::int32_t Word(const Bytes& bytes, std::size_t at) {
    return std::int32_t(std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
                        std::uint32_t(bytes[at + 3]) << 24);
}

class DevDailyBonusTest : public ::testing::Test {
protected:
    DevDailyBonusTest() {
        std::string error;
        EXPECT_TRUE(bonus.Parse(Table, error)) << error;
        // Day 1 is reached and nothing is claimed, so exactly one claim is due. Group 5 is left
        // out although the table has it.
        bonus.SetProgress(7, nlohmann::json::parse(R"([{"group": 1, "lastDay": 1, "nextIndex": 0}])"));
    }
    // Empties the messages first, so that what a test finds there belongs to the latest claim. The
    // group is sent as a 32-bit value whose upper bytes are zero.
    Bytes Claim(std::int32_t group) {
        messages.clear();
        const Bytes body{std::uint8_t(group), 0, 0, 0};
        return bonus.Claim(7, body, messages, note);
    }

    DevDailyBonus bonus;
    std::vector<Bytes> messages;
    std::string note;
};

TEST_F(DevDailyBonusTest, AClaimOfTheDayReachedMovesTheGroupOnAndGrantsItsRewardsAtOnce) {
    EXPECT_EQ(bonus.GroupCount(), 2u);
    EXPECT_EQ(Claim(1), Bytes{0});
    ASSERT_EQ(messages.size(), 2u);
    // 91: the groups, this one with its next index moved on.
    const Bytes& groups = messages[0];
    // Two bytes of id, eight of header with the count at 6, and 13 for the one group: its number
    // at 10, a byte at 14, and the last day and next index at 15 and 19.
    ASSERT_EQ(groups.size(), 2u + 8u + 13u);
    EXPECT_EQ(groups[0] | groups[1] << 8, DevDailyBonus::GroupsMessage);
    EXPECT_EQ(Word(groups, 6), 1);   // one group
    EXPECT_EQ(Word(groups, 10), 1);  // group 1
    EXPECT_EQ(Word(groups, 15), 1);  // last day
    EXPECT_EQ(Word(groups, 19), 1);  // next index
    // 372: the day's two rewards, opened at once.
    const Bytes& gain = messages[1];
    EXPECT_EQ(gain[0] | gain[1] << 8, DevDailyBonus::GainRewardMessage);
    EXPECT_EQ(gain[22], 1) << "opened at once";
    // The reward count. Rewards follow from 27 in steps of 18 bytes, with the type first and the
    // amount 5 bytes on: 27 and 32, then 45 and 50.
    EXPECT_EQ(Word(gain, 23), 2);
    EXPECT_EQ(gain[27], 7);
    EXPECT_EQ(Word(gain, 32), 500);
    EXPECT_EQ(gain[45], 8);
    EXPECT_EQ(Word(gain, 50), 10);
}

TEST_F(DevDailyBonusTest, ClaimsOfNothingDueOrOfUnknownGroupsAreRefusedWithoutMessages) {
    // Moves the next index from 0 to 1, level with the last day, so nothing is due for the claim
    // that follows.
    EXPECT_EQ(Claim(1), Bytes{0});
    // Day 2 is not reached yet.
    EXPECT_EQ(Claim(1), Bytes{DevDailyBonus::Refused});
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Claim(5), Bytes{DevDailyBonus::Refused}) << "the player has no progress in group 5";
    EXPECT_TRUE(messages.empty());
    // Two bytes cannot hold the 32-bit group, which gets a code of its own, apart from a refusal.
    const Bytes shortBody{1, 0};
    EXPECT_EQ(bonus.Claim(7, shortBody, messages, note), Bytes{DevDailyBonus::Malformed});
    std::string error;
    DevDailyBonus broken;
    EXPECT_FALSE(broken.Parse("group,day,rewardtype0\n1,x,7\n", error));
    EXPECT_NE(error.find("row 2"), std::string::npos) << error;
}

} // namespace
} // namespace devserver
