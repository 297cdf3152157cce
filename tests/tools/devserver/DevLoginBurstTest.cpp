// The sample player as login messages: a broken sample gives no burst and
// says what is wrong. That the messages fill the player is the receiver's
// test (tests/net/receiver).
#include "devserver/DevLoginBurst.h"

#include "DevTestClient.h"
#include "support/SamplePlayerFixture.h"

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
    EXPECT_EQ(ids, (std::vector<int>{33, 371, 76, 489, 111, 505, 506, 507, 132, 407, 118, 483, 366}));
}

TEST(DevLoginBurst, ABrokenSampleGivesNoBurstAndSaysWhy)
{
    using testing_support::SampleFault;
    const std::string text = SampleText();
    std::vector<SampleFault> faults = testing_support::SharedSampleFaults();
    // The hero and equipment sections, which only the server encodes.
    faults.push_back({"\"runeSlotMask\": 505", "\"runeSlotMask\": \"all\"", "\"runeSlotMask\" is not a whole number"});
    faults.push_back({"\"weapons\": [", "\"weapons\": [7, ", "\"weapons\" holds something other than an object"});
    faults.push_back({"\"matchNum\": 1,", "\"matchNum\": 9,", "\"matchNum\" is not 0 to its \"ifNum\""});
    for (const SampleFault& fault : faults) {
        const std::optional<std::string> broken = testing_support::WithFault(text, fault);
        ASSERT_TRUE(broken) << fault.from;
        std::string error;
        EXPECT_FALSE(DevLoginBurst::FromSample(nlohmann::json::parse(*broken), error)) << fault.to;
        EXPECT_NE(error.find(fault.why), std::string::npos) << error;
    }
}

} // namespace
} // namespace devserver
