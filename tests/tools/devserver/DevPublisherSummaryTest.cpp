// The publisher's one-line account of an analytics report, which the
// server's log carries for end-to-end runs: names, values and ids only,
// never an event's text.
#include "devserver/DevPublisher.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using devserver::DevPublisherLogic;

TEST(DevPublisherSummaryTest, EachKindIsSummedUpByWhatNamesItsEvents) {
    const std::string profile =
        R"({"L_NAME": "Ayla", "L_CHAR": [{"L_SVR": "HERO4", "L_CID": "1"}, {"L_SVR": "HERO4", "L_CID": "7"}]})";
    struct Case {
        nlohmann::json report;
        std::string summary;
    } cases[] = {
        {{{"kind", "customized"},
          {"events", {{{"name", "MONEY"}, {"text", "{\"L_NAME\": \"Ayla\"}"}}, {{"name", "ITEM"}, {"text", "{}"}}}}},
         "customized MONEY ITEM"},
        {{{"kind", "sequential"}, {"events", {{{"key", "INFLOW_SEQUENTIAL"}, {"value", "INTRO_S"}}}}},
         "sequential INTRO_S"},
        {{{"kind", "profile"}, {"events", {{{"text", profile}, {"updated", false}}}}}, "profile HERO4 L_CHAR 1 7"},
        {{{"kind", "profile"}, {"events", {{{"text", R"({"L_CHAR": []})"}, {"updated", true}}}}}, "profile L_CHAR"},
        {{{"kind", "profile"}, {"events", {{{"text", "{not json"}}}}}, "profile (not a profile)"},
        {{{"kind", "userState"}, {"events", {2}}}, "userState 2"},
        {{{"kind", "customized"}}, "customized without events"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DevPublisherLogic::AnalyticsSummary(c.report.dump()), c.summary) << c.report.dump();
    EXPECT_EQ(DevPublisherLogic::AnalyticsSummary("[1]"), "not a JSON object");
    EXPECT_EQ(DevPublisherLogic::AnalyticsSummary(R"({"events": []})"), "(no kind)");
}

} // namespace
