// JSON from outside is read with a depth limit: a document nested beyond it
// comes back discarded, whatever else it holds.

#include "engine/system/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts depth brackets on both sides of inner, so Nested(2) gives [[1]] and the nesting of the text
// equals the argument.
std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

struct DepthCase {
    // Becomes the suffix of the test name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::string text;
    bool readable;
    // Tells a refusal for depth from one for bad syntax: NotJson and Empty are unreadable but not
    // too deep.
    bool tooDeep;
};

class BoundedJsonTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(BoundedJsonTest, ReadsWhatStaysWithinTheLimitAndDiscardsTheRest) {
    const DepthCase& c = GetParam();
    // Starts as the opposite of the expected value, so the check fails if the parser leaves the
    // flag unwritten.
    bool tooDeep = !c.tooDeep;
    const nlohmann::json parsed = engine::ParseBoundedJson(c.text, &tooDeep);
    EXPECT_EQ(!parsed.is_discarded(), c.readable);
    EXPECT_EQ(tooDeep, c.tooDeep);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, BoundedJsonTest,
    ::testing::Values(DepthCase{"Flat", R"({"a":[1,2,{"b":null}]})", true, false},
                      DepthCase{"AtTheLimit", Nested(engine::JsonDepthLimit), true, false},
                      DepthCase{"OneBeyond", Nested(engine::JsonDepthLimit + 1), false, true},
                      DepthCase{"ObjectsBeyond",
                                [] {
                                    std::string text;
                                    // The <= makes this run limit + 1 times, one level too many,
                                    // which shows that objects count towards the depth as arrays
                                    // do.
                                    for (int i = 0; i <= engine::JsonDepthLimit; ++i) text += R"({"k":)";
                                    text += "0";
                                    return text + std::string(engine::JsonDepthLimit + 1, '}');
                                }(),
                                false, true},
                      // Deep enough to overflow the stack of any recursive reader.
                      DepthCase{"AHundredThousand", Nested(100000), false, true},
                      DepthCase{"DeepButUnclosed", std::string(100000, '['), false, true},
                      // Brackets inside a string are text, not nesting.
                      DepthCase{"BracketsInAString", "[\"" + std::string(1000, '[') + "\"]", true, false},
                      DepthCase{"NotJson", "{\"a\":", false, false}, DepthCase{"Empty", "", false, false}),
    [](const ::testing::TestParamInfo<DepthCase>& info) { return std::string(info.param.name); });

TEST(BoundedJson, AReaderMayAllowMoreNestingThanTheDefault) {
    // The flag pointer may be null, and the third argument replaces the default limit: 100 levels
    // pass and 101 do not.
    EXPECT_TRUE(engine::ParseBoundedJson(Nested(100), nullptr, 100).is_array());
    EXPECT_TRUE(engine::ParseBoundedJson(Nested(101), nullptr, 100).is_discarded());
    const nlohmann::json read = engine::ParseBoundedJson(R"({"a":{"b":[7]}})");
    EXPECT_EQ(read["a"]["b"][0], 7);
}

} // namespace
