// The publisher's one-line account of an analytics report, which the
// server's log carries for end-to-end runs: names, values and ids only,
// never an event's text.
#include "devserver/DevPublisher.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using devserver::DevPublisherLogic;

// Checks two static functions of DevPublisherLogic that turn JSON text into one short line:
// AnalyticsSummary for a report and OutcomeSummary for a reply. Input that is not of the expected
// shape still yields a fixed phrase, so a caller gets a line to log either way. The second test
// also feeds in replies that Answer produces with wrong types.
TEST(DevPublisherSummaryTest, EachKindIsSummedUpByWhatNamesItsEvents) {
    // A profile event carries its profile as JSON inside a string, so it is parsed separately from
    // the report. Both characters share HERO4, which the summary names once before the ids 1 and
    // 7; the name Ayla stays out.
    const std::string profile =
        R"({"L_NAME": "Ayla", "L_CHAR": [{"L_SVR": "HERO4", "L_CID": "1"}, {"L_SVR": "HERO4", "L_CID": "7"}]})";
    // In nlohmann::json a brace list becomes an object when each element is a pair starting with a
    // string, and an array otherwise, so the nesting of braces below matters.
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
    // Valid JSON, but an array, which has no kind to look up.
    EXPECT_EQ(DevPublisherLogic::AnalyticsSummary("[1]"), "not a JSON object");
    EXPECT_EQ(DevPublisherLogic::AnalyticsSummary(R"({"events": []})"), "(no kind)");
}

TEST(DevPublisherSummaryTest, AReplysOutcomeIsReadWithItsTypesChecked) {
    // "ok" has to be a boolean, and when it is false "code" has to be an integer: 1, "-5" and 1.5
    // are not converted.
    const struct Case {
        const char* reply;
        const char* summary;
    } cases[] = {
        {R"({"ok": true, "auth": {}})", "ok"},
        {R"({"ok": false, "code": -62001, "message": "the token is not valid"})", "code -62001"},
        {R"({"ok": "yes"})", "malformed reply"},
        {R"({"ok": 1})", "malformed reply"},
        {R"({"ok": false, "code": "-5"})", "malformed reply"},
        {R"({"ok": false, "code": 1.5})", "malformed reply"},
        {R"({"ok": false})", "malformed reply"},
        {R"([true])", "malformed reply"},
        {"", "malformed reply"},
    };
    for (const Case& c : cases) EXPECT_EQ(DevPublisherLogic::OutcomeSummary(c.reply), c.summary) << c.reply;

    // Every operation's scripted answer of the wrong types is summed up
    // without an exception; those that keep a boolean "ok" read as ok.
    DevPublisherLogic logic;
    // Operations pile up in wrongTypes, since none is removed; each turn asks for the one just
    // added.
    for (const char* operation : {"initialize", "notice", "signIn", "refresh", "profile", "friendKeys", "profiles",
                                  "products", "purchase", "message", "analytics", "answer"}) {
        logic.wrongTypes.insert(operation);
        const std::string reply = logic.Answer(operation, "{}");
        const std::string summary = DevPublisherLogic::OutcomeSummary(reply);
        EXPECT_TRUE(summary == "ok" || summary == "malformed reply") << operation << ": " << summary;
    }
}

} // namespace
