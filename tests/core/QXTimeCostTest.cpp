#include "core/QXTimeCost.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::QXTimeCost;

class QXTimeCostTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::Reset(); }
    void TearDown() override {
        engine::Time::Reset();
        QXTimeCost::SetDaysText(nullptr);
    }
};

TEST_F(QXTimeCostTest, ANewCountdownHasEnded) {
    QXTimeCost countdown;
    EXPECT_TRUE(countdown.IsTimeUp());
    EXPECT_EQ(countdown.GetLifeSeconds(), 0.0f);
    EXPECT_EQ(countdown.GetTimeString(0), "00:00:00");
}

TEST_F(QXTimeCostTest, EndGivesTheSecondsThatWereLeftAndEndsTheCountdown) {
    QXTimeCost countdown;
    countdown.Start(5.0f);
    engine::Time::BeginFrame(2.0);
    EXPECT_FALSE(countdown.IsEnd());
    EXPECT_NEAR(countdown.End(), 3.0f, 1e-5);
    EXPECT_TRUE(countdown.IsEnd());
    EXPECT_EQ(countdown.End(), 0.0f);
}

TEST_F(QXTimeCostTest, AStartInThePastEndsOnlyWhenAQueryLooksAtTheClock) {
    QXTimeCost countdown;
    countdown.Start(-1.0f);
    EXPECT_FALSE(countdown.IsEnd());
    EXPECT_TRUE(countdown.IsTimeUp());
    EXPECT_TRUE(countdown.IsEnd());
}

TEST_F(QXTimeCostTest, ItCountsRealTimeAndKeepsRunningWhileTheGameIsPaused) {
    QXTimeCost countdown;
    countdown.Start(10.0f);
    engine::Time::SetTimeScale(0.0f);
    engine::Time::BeginFrame(4.5);
    EXPECT_NEAR(countdown.GetLifeSeconds(), 5.5f, 1e-5);
    EXPECT_EQ(countdown.GetTimeString(3), "5");
    engine::Time::BeginFrame(5.5);
    EXPECT_EQ(countdown.GetLifeSeconds(), 0.0f);
    EXPECT_TRUE(countdown.IsEnd());
    countdown.Start(1.0f);
    EXPECT_FALSE(countdown.IsTimeUp());
}

TEST_F(QXTimeCostTest, FormatsSecondsInEveryStyle) {
    QXTimeCost::SetDaysText([] { return " days"; });
    struct Case {
        int seconds;
        unsigned style;
        const char* text;
    };
    const Case cases[] = {
        {3725, 0, "01:02:05"},   {3725, 1, "01:02:05"},     {3725, 2, "01:02"},   {3725, 3, "3725"},
        {3725, 4, "62:05"},      {3725, 5, "1"},            {86400, 0, "00:00:00"}, {86400, 1, "1 days"},
        {86400, 2, "24:00"},     {86400, 3, "86400"},       {86400, 4, "1440:00"}, {86400, 5, "2"},
        {360061, 2, "100:01"},   {360061, 0, "04:01:01"},   {59, 4, "00:59"},      {0, 5, "1"},
        {86399, 1, "23:59:59"},  {3725, 9, "01:02:05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QXTimeCost::GetTimeString(c.seconds, c.style), c.text) << c.seconds << " in style " << c.style;
    }
}

TEST_F(QXTimeCostTest, TheTimeLeftIsCutToWholeSecondsForDisplay) {
    QXTimeCost countdown;
    countdown.Start(61.9f);
    EXPECT_EQ(countdown.GetTimeString(4), "01:01");
}

} // namespace
