// The development server's answers to the player data's own requests,
// from the sample player.
#include "devserver/DevPlayerRequests.h"

#include <gtest/gtest.h>

namespace devserver {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Loads one small sample into DevPlayerRequests and compares its replies byte for byte. Numbers
// travel little-endian: playerID 10002 is 0x2712 and goes out as 0x12, 0x27, 0, 0. A reply starts
// with 0 or is a single code byte. A successful Load replaces the sample and a failed one leaves
// it, so the order of loads within a test matters.
const nlohmann::json Sample = nlohmann::json::parse(R"({
  "players": [{"playerID": 10002, "name": "Bram", "skin": 10, "weapon": 5013, "mapServer": 1, "map": 3, "rankScore": 47}],
  "gacha": {"packs": {"1": [[{"type": 3, "id": 5013, "count": 1, "crafting": 0}],
                            [{"type": 4, "id": 2, "count": 2, "crafting": 7}, {"type": 4, "id": 3, "count": 1, "crafting": 0}]]}}
})");

Bytes Answer(DevPlayerRequests& requests, std::uint16_t command, Bytes body)
{
    std::string note;
    return requests.Answer(command, body, note);
}

TEST(DevPlayerRequestsTest, ANameSearchFindsASamplePlayerAndNobodyElse)
{
    DevPlayerRequests requests;
    std::string error;
    ASSERT_TRUE(requests.Load(Sample, error)) << error;
    // The body is the byte 3, a u16 length and the name. After the 0 come playerID, skin and
    // weapon as u32, mapServer as one byte, map as u32, the name and rankScore as u32.
    EXPECT_EQ(Answer(requests, 51, {3, 4, 0, 'B', 'r', 'a', 'm'}),
              (Bytes{0, 0x12, 0x27, 0, 0, 10, 0, 0, 0, 0x95, 0x13, 0, 0, 1, 3, 0, 0, 0, 4, 0, 'B', 'r', 'a', 'm', 47, 0, 0, 0}));
    EXPECT_EQ(Answer(requests, 51, {3, 3, 0, 'B', 'o', 'b'}), Bytes{DevPlayerRequests::NoSuchPlayer});
    EXPECT_EQ(Answer(requests, 51, {1, 1, 0, 0, 0}), Bytes{0});
    // The length promises 9 bytes but 1 follows, so this is malformed rather than a search for
    // "B".
    EXPECT_EQ(Answer(requests, 51, {3, 9, 0, 'B'}), Bytes{DevPlayerRequests::Malformed});
    EXPECT_EQ(Answer(requests, 51, {}), Bytes{DevPlayerRequests::Malformed});
}

TEST(DevPlayerRequestsTest, AGachaPurchaseAnswersTheSamplesPacks)
{
    DevPlayerRequests requests;
    std::string error;
    ASSERT_TRUE(requests.Load(Sample, error)) << error;
    // The leading u16 1 selects the packs under key "1". The reply counts 2 packs; each has its
    // item count, then a type byte and u32 id, count and crafting per item.
    EXPECT_EQ(Answer(requests, 306, {1, 0, 1, 0, 8}),
              (Bytes{0, 2, 1, 3, 0x95, 0x13, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 4, 2, 0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0, 4,
                     3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Answer(requests, 306, {2, 0, 1, 0, 8}), Bytes{DevPlayerRequests::UnknownGacha});
    EXPECT_EQ(Answer(requests, 306, {1, 0, 1, 0}), Bytes{DevPlayerRequests::Malformed});
}

TEST(DevPlayerRequestsTest, GuildRequestsAnswerZeroAndASetCodeAnswersAlone)
{
    DevPlayerRequests requests;
    // Nothing is loaded here: these answers need no sample.
    EXPECT_EQ(Answer(requests, 69, {3, 0, 0, 0, 0}), Bytes{0});
    EXPECT_EQ(Answer(requests, 70, {2, 0, 'h', 'i'}), Bytes{0});
    requests.SetAck(69, 64);
    EXPECT_EQ(Answer(requests, 69, {3, 0, 0, 0, 0}), Bytes{64});
    requests.SetAck(69, std::nullopt);
    EXPECT_EQ(Answer(requests, 69, {3, 0, 0, 0, 0}), Bytes{0});
}

TEST(DevPlayerRequestsTest, MalformedSectionsAreRefusedAndKeepTheLastSample)
{
    DevPlayerRequests requests;
    std::string error;
    ASSERT_TRUE(requests.Load(Sample, error));
    // In the last text, 300 does not fit the single byte that carries an item's type.
    for (const char* text : {R"({"players": {}})", R"({"players": [{"playerID": 1}]})",
                             R"({"gacha": {"packs": {"x": []}}})", R"({"gacha": {"packs": {"1": [[{"type": 300, "id": 1, "count": 1, "crafting": 0}]]}}})"}) {
        error.clear();
        EXPECT_FALSE(requests.Load(nlohmann::json::parse(text), error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    EXPECT_EQ(Answer(requests, 306, {1, 0, 1, 0, 8}).front(), 0) << "the sample before stays";
    EXPECT_TRUE(requests.Load(nlohmann::json::object(), error)) << "a sample without the sections";
    EXPECT_EQ(Answer(requests, 306, {1, 0, 1, 0, 8}), Bytes{DevPlayerRequests::UnknownGacha});
}

} // namespace
} // namespace devserver
