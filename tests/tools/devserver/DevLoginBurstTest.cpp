// The sample player as login messages: a broken sample gives no burst and
// says what is wrong. That the messages fill the player is the receiver's
// test (tests/net/receiver).
#include "devserver/DevLoginBurst.h"

#include "DevTestClient.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>


namespace devserver {
namespace {

TEST(DevLoginBurst, TheSampleGivesTheLoginMessagesOwnPlayerFirstAndStateLast)
{
    std::string error;
    const auto burst = DevLoginBurst::FromSample(nlohmann::json::parse(SampleText()), error);
    ASSERT_TRUE(burst) << error;
    std::vector<int> ids;
    for (const auto& message : *burst) ids.push_back(message[0] | (message[1] << 8));
    EXPECT_EQ(ids, (std::vector<int>{33, 371, 76, 489, 111, 505, 506, 507, 132, 118, 366}));
}

TEST(DevLoginBurst, ABrokenSampleGivesNoBurstAndSaysWhy)
{
    const std::string text = SampleText();
    const struct {
        std::string from, to, why;
    } faults[] = {
        {"\"money\": 12500", "\"money\": \"lots\"", "\"money\" is not a whole number"},
        {"\"value\": 24", "\"value\": 70000", "\"value\" is out of range"},
        {"\"name\": \"Ayla\",", "", "missing \"name\""},
        {"\"vip\": 1", "\"vip\": 1.5", "\"vip\" is not a whole number"},
        {"\"special\": [2]", "\"special\": [-2]", "\"special\" holds something other than a bit number"},
        {"\"groupStars\": [[1, 6], [6], [6]]", "\"groupStars\": [[1, 6], [6]]", "\"groupStars\" is not three lists"},
        {"\"firstPay\": false", "\"firstPay\": 0", "\"firstPay\" is not true or false"},
        {"\"onSale\": [11, 12, 13]", "\"onSale\": 11", "\"onSale\" is not a list"},
        {"\"runeSlotMask\": 505", "\"runeSlotMask\": \"all\"", "\"runeSlotMask\" is not a whole number"},
        {"\"weapons\": [", "\"weapons\": [7, ", "\"weapons\" holds something other than an object"},
    };
    for (const auto& fault : faults) {
        std::string broken = text;
        const auto at = broken.find(fault.from);
        ASSERT_NE(at, std::string::npos) << fault.from;
        broken.replace(at, fault.from.size(), fault.to);
        std::string error;
        EXPECT_FALSE(DevLoginBurst::FromSample(nlohmann::json::parse(broken), error)) << fault.to;
        EXPECT_NE(error.find(fault.why), std::string::npos) << error;
    }
}

} // namespace
} // namespace devserver
