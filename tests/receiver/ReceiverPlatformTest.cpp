// The platform editions' messages: the messenger edition's invitation count,
// the analytics events the server asks for and the game hall's VIP state.
#include "receiver/ReceiverFixture.h"
#include "player/platform/RecordedAttribution.h"

#include "player/platform/ManagerOrvoGame.h"
#include "player/platform/ManagerWyGame.h"
#include "player/platform/PlatformServices.h"
#include "scenes/QXOrvoGamePlugin.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Message;

// Keeps events whole, unlike the class of the same name in ReceiverNoticeTest.cpp, which keeps
// only their kind. Sequential events go to steps by value alone, so the two calls can be told
// apart. The unnamed namespace keeps the two classes from clashing.
class RecordingAnalytics final : public IPlatformAnalytics {
public:
    void TrackSequentialEvent(const std::string&, const std::string& value) override { steps.push_back(value); }
    void SetUserState(int) override {}
    int UserState() const override { return 0; }
    void ReportEvent(const AnalyticsEvent& event) override { events.push_back(event); }
    std::vector<AnalyticsEvent> events;
    std::vector<std::string> steps;
};

class ReceiverPlatformTest : public testing::ReceiverTest {
protected:
    // The plugin fields and the two managers are static or singletons and keep their values
    // between tests, so each test starts from zero here and the destructor puts the same values
    // back. Both members installed here have default initialisers that run before this body, so
    // neither is null.
    ReceiverPlatformTest()
    {
        PlatformServices::InstallAttribution(attribution);
        PlatformAnalytics::Install(analytics);
        QXOrvoGamePlugin::nServerId = 0;
        QXOrvoGamePlugin::isNeedSendUserInfo = false;
        ManagerOrvoGame::Instance().nOrvoInviteCount(0);
        ManagerWyGame::Instance() = ManagerWyGame{};
    }
    ~ReceiverPlatformTest() override
    {
        PlatformServices::InstallAttribution(nullptr);
        PlatformAnalytics::Install(nullptr);
        QXOrvoGamePlugin::nServerId = 0;
        QXOrvoGamePlugin::isNeedSendUserInfo = false;
        ManagerOrvoGame::Instance().nOrvoInviteCount(0);
        ManagerWyGame::Instance() = ManagerWyGame{};
    }

    std::shared_ptr<testing::RecordedAttribution> attribution = std::make_shared<testing::RecordedAttribution>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

// The 64-bit value lets N hold 4000000000, the guild rank used below, which is beyond a signed
// 32-bit integer's 2147483647.
AnalyticsField N(std::string name, std::int64_t value) { return {std::move(name), value}; }
AnalyticsField T(std::string name, std::string value) { return {std::move(name), std::move(value)}; }

// The event depends on the count being exactly 10, not on passing it: 9 reports nothing, two
// messages with 10 report twice, and 11 leaves the total at two.
TEST_F(ReceiverPlatformTest, TheTenthInvitationReportsTheInviteEventOnce)
{
    Send(Message(36).records(1).record(1).i32(9));
    EXPECT_TRUE(attribution->Names().empty());
    SendFixture("036_orvo_game.hex");
    EXPECT_EQ(ManagerOrvoGame::Instance().nOrvoInviteCount(), 10);
    SendFixture("036_orvo_game.hex");
    EXPECT_EQ(attribution->Names(), (std::vector<std::string>{"invite", "invite"})) << "each time the count is set to 10";
    Send(Message(36).records(1).record(1).i32(11));
    EXPECT_EQ(attribution->Names().size(), 2u);
}

TEST_F(ReceiverPlatformTest, TheHallVipFlagsAreSetByAnyByteButZero)
{
    SendFixture("112_wy_game.hex");
    EXPECT_EQ(ManagerWyGame::Instance().HallVipLevel, 3);
    EXPECT_FALSE(ManagerWyGame::Instance().IsYearVip);
    EXPECT_TRUE(ManagerWyGame::Instance().IsSuperVip);
    // Key 2 comes without a payload, and the level of 3 from the fixture must survive it.
    Send(Message(112).records(1).record(2));
    EXPECT_EQ(ManagerWyGame::Instance().HallVipLevel, 3) << "other keys carry nothing";
}

TEST_F(ReceiverPlatformTest, EachAnalyticsTagReadsItsRowsFieldsAndMakesItsOneCall)
{
    // The fixture holds eight messages, addressed by index here: 1 to 5 make one event each, 6 is
    // the sequential event, and 0 and 7 are left out so that the server id must still be 0 at the
    // end.
    const auto messages = Fixture("037_orvo_sprigly.hex");
    ASSERT_EQ(messages.size(), 8u);
    struct Case {
        std::size_t message;
        std::string kind;
        AnalyticsFields fields;
    };
    const Case cases[] = {
        {1, "money", {N("nRewardType", 1), N("nSvr", 4), N("nULv", 12), N("nMrsn", 7), N("nPMoney_c", 100),
                      N("nFMoney_c", 50), N("nPMoney_a", 1000), N("nFMoney_a", 500), N("nParam1", 1),
                      N("nParam2", 2), N("nParam3", 3), T("szParam1", "a"), T("szParam2", "b"),
                      T("szParam3", "c")}},
        {2, "social", {T("szTag", "invite"), N("nSvr", 4), N("nULv", 12), T("szRsn", "friend"),
                       T("szFrn_Mid", "m1"), T("szFrn_UserKey", "k1")}},
        {3, "item", {T("szTag", "gain"), N("nSvr", 4), N("nULv", 12), N("nRewardType", 2), N("nItem", 1201),
                     N("nILv", 3), N("nILv_s", 4), N("nItem_c", 5), N("nRsn", 6), N("nStr2", 7), N("nStr2_s", 8),
                     N("nParam1", 9), N("nParam2", 10), N("nParam3", 11), T("szParam1", "x"),
                     T("szParam2", "y"), T("szParam3", "z")}},
        {4, "achievement", {T("szTag", "quest"), N("nSvr", 4), N("nULv", 12), T("szCat", "daily"),
                            T("szAnm", "win3"), T("szArlt", "done")}},
        {5, "specific", {T("szTag", "guild"), N("nSvr", 4), N("nULv", 12), T("szStr1", "join"),
                         N("nGuildID", 77), T("szGuildName", "Owls"), N("nGuildRank", 4000000000)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Clearing before each send makes the size check count this message alone; the assertion
        // also guards the access to element 0.
        analytics->events.clear();
        Send(messages[c.message]);
        ASSERT_EQ(analytics->events.size(), 1u);
        EXPECT_EQ(analytics->events[0].kind, c.kind);
        EXPECT_EQ(analytics->events[0].fields, c.fields);
    }
    // A sequential event only counts as a funnel step for the tag "ACTIVITY".
    analytics->events.clear();
    Send(messages[6]);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(analytics->steps.empty()) << "\"TUTORIAL\" 3 is no funnel step";
    EXPECT_EQ(QXOrvoGamePlugin::nServerId, 0) << "only USERINFO sets the server id";
    EXPECT_FALSE(QXOrvoGamePlugin::isNeedSendUserInfo);
}

TEST_F(ReceiverPlatformTest, UserInfoSetsTheServerIdAndAsksForTheProfileAgainWithoutAnEvent)
{
    // Here all eight messages go through in order: eight less the three that report nothing leaves
    // the five events.
    SendFixture("037_orvo_sprigly.hex");
    EXPECT_EQ(QXOrvoGamePlugin::nServerId, 4);
    EXPECT_TRUE(QXOrvoGamePlugin::isNeedSendUserInfo);
    EXPECT_EQ(analytics->events.size(), 5u) << "USERINFO, the sequential event and the lower-case tag report nothing";
}

TEST_F(ReceiverPlatformTest, AnUnknownOrDifferentlyCasedTagReportsNothing)
{
    // Each tag misses a known one by case, a trailing space, missing text or an extra letter, so
    // the match must be exact. The values of 9 would show up in the server id if one were taken
    // for USERINFO. The events are not cleared in between, so the list must stay empty across all
    // four.
    for (const char* tag : {"money", "MONEY ", "", "USERINFOX"}) {
        SCOPED_TRACE(tag);
        Send(Message(37).str(tag).i32(9).i32(9));
        EXPECT_TRUE(analytics->events.empty());
        EXPECT_EQ(QXOrvoGamePlugin::nServerId, 0);
    }
}

TEST_F(ReceiverPlatformTest, AnEventCutShortReportsZerosAndEmptyTextsForItsMissingFields)
{
    // The data ends after nSvr = 4. The five later fields still appear, numbers as 0 and texts
    // empty, so the event keeps its full set of seven.
    Send(Message(37).str("SPECIFIC").str("guild").i32(4));
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].fields,
              (AnalyticsFields{T("szTag", "guild"), N("nSvr", 4), N("nULv", 0), T("szStr1", ""), N("nGuildID", 0),
                               T("szGuildName", ""), N("nGuildRank", 0)}));
}

} // namespace
} // namespace game
