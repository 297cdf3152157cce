/*
 * Checks that a tracked analytics event leaves exactly one ordinary log line, which carries the
 * event's name and byte count but none of the payload's player id.
 */
#include "battle/flow/LoggedBattleAnalytics.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(LoggedBattleAnalyticsTest, AnEventIsNotedByItsNameAndSizeButNeverItsText)
{
    testing_support::LogCapture log;
    LoggedBattleAnalytics analytics;
    const std::string text = R"({ "L_TAG": "PLAYEND", "L_PID": "gid-5f3a9c" })";
    analytics.TrackCustomizedEvent("PLAYEND", text);
    const std::vector<std::string> lines = log.Lines(engine::LogType::Log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("PLAYEND"), std::string::npos);
    // The count is taken from the text itself, so the payload can be edited without updating a
    // number here.
    EXPECT_NE(lines[0].find(std::to_string(text.size()) + " bytes"), std::string::npos);
    EXPECT_EQ(lines[0].find("gid-5f3a9c"), std::string::npos) << "the player's id stays out of the log";
}

} // namespace
} // namespace game
