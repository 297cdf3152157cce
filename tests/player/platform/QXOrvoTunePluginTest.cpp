// The attribution plug-in's events and our attribution layer, which POSTs
// each report to the development server's "/attribution".
#include "player/platform/QXOrvoTunePlugin.h"

#include "devserver/DevPublisher.h"
#include "design/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "player/platform/AttributionClient.h"
#include "player/platform/RecordedAttribution.h"
#include "player/profile/PlayerGlobal.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace game::testing {
namespace {

// The fixed server time that the account ages below are measured from, which makes them
// independent of the real clock.
constexpr std::int64_t Now = 1'700'000'000;
// Thirty-two lowercase hex digits, a form IsValidConversionKey accepts. The uppercase and
// eight-digit variants in the cases further down are refused.
constexpr const char* Key = "b7e21c94d06a3f58e9c17b2d40a6f83e";

// An event of a name, a revenue in a currency, a reference and items.
AttributionEvent Sale(std::string name, double revenue, std::string currency, std::string reference,
                      std::vector<AttributionItem> items)
{
    // Fields not set here, such as the level and the attributes, keep their defaults. Comparing a
    // report with this event therefore also shows that they were left unset.
    AttributionEvent event;
    event.name = std::move(name);
    event.revenue = revenue;
    event.currencyCode = std::move(currency);
    event.advertiserRefId = std::move(reference);
    event.items = std::move(items);
    return event;
}

AttributionEvent Named(std::string name)
{
    AttributionEvent event;
    event.name = std::move(name);
    return event;
}

bool Logged(const testing_support::LogCapture& log, const std::string& part)
{
    // Searches all three severities for a part of a line, so a test depends neither on the log
    // level nor on the full wording.
    for (engine::LogType type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error})
        for (const std::string& line : log.Lines(type))
            if (line.find(part) != std::string::npos)
                return true;
    return false;
}

class QXOrvoTunePluginTest : public ::testing::Test {
protected:
    QXOrvoTunePluginTest()
    {
        engine::Time::Reset();
        PlatformServices::InstallAttribution(attribution);
        PlayerGlobal::SetServerClock([] { return Now; });
        // Larger than 32 bits can hold, so an id cut short on its way to the report would show up
        // as a different text.
        PlayerGlobal::Instance()->nPlayerGID(9'000'000'001);
        // The account is 3 h 5 min 9 s old, or 11109 seconds, which the milestone events must
        // print as 03:05:09.
        PlayerGlobal::Instance()->CreateTime(Now - (3 * 3600 + 5 * 60 + 9));
    }
    ~QXOrvoTunePluginTest() override
    {
        // Undoes the process-wide state: the installed provider, the server clock, the player
        // singleton and the shared client, which a test may have left configured or with reports
        // waiting.
        PlatformServices::InstallAttribution(nullptr);
        PlayerGlobal::SetServerClock(nullptr);
        PlayerGlobal::Untouch();
        AttributionClient::Shared()->Reset();
    }

    engine::Engine engine;
    std::shared_ptr<RecordedAttribution> attribution = std::make_shared<RecordedAttribution>();
};

TEST_F(QXOrvoTunePluginTest, APurchaseReportsThePurchaseWithItsOrderThenThePayingUserWithout)
{
    QXOrvoTunePlugin::Purchase("o9", "p1", 120.5, "JPY");
    // Asserted rather than expected, because the lines below index into the reports.
    ASSERT_EQ(attribution->Names(), (std::vector<std::string>{"purchase", "pay_user"}));
    const AttributionItem item{"p1", 120.5, 1};
    const AttributionEvent purchase = Sale("purchase", 120.5, "JPY", "o9", {item});
    // The same sale and item as the purchase, but with no order reference.
    const AttributionEvent payUser = Sale("pay_user", 120.5, "JPY", "", {item});
    EXPECT_EQ(attribution->reports[0].event, purchase);
    EXPECT_EQ(attribution->reports[1].event, payUser);
    EXPECT_EQ(attribution->reports[0].userId, "9000000001") << "the player, not 0";
    EXPECT_EQ(attribution->reports[1].userId, "9000000001");
}

TEST_F(QXOrvoTunePluginTest, EachMilestoneNamesItsEventWithTheLevelAndTheAccountAge)
{
    // Differs from the 10 that OnPlayerLevel10 reports, so the two sources of a level can be told
    // apart.
    PlayerGlobal::Instance()->level(12);
    QXOrvoTunePlugin::OnPlayerBuyGacha(4, 300, 8);
    QXOrvoTunePlugin::OnPlayerWin_1_game_RankMode();
    QXOrvoTunePlugin::clear_3adv_stage();
    QXOrvoTunePlugin::OnInvitedOrvoFriends_10();
    QXOrvoTunePlugin::OnNewPlayerTutorialClear();
    QXOrvoTunePlugin::OnPlayerLevel10("55");
    QXOrvoTunePlugin::OnDailyQuestClear();
    // Seven calls give six names: the daily quest sends no report.
    ASSERT_EQ(attribution->Names(), (std::vector<std::string>{"gacha_coin", "win_1rank", "clear_3adv", "invite",
                                                              "tutorial_complete", "level_achieved"}));
    const AttributionEvent& gacha = attribution->reports[0].event;
    EXPECT_EQ(gacha.level, 12);
    // The three gacha arguments land in different fields: 4 becomes the content id, 300 the
    // revenue and 8 the first attribute.
    EXPECT_EQ(gacha.contentId, "4");
    EXPECT_EQ(gacha.revenue, 300.0);
    EXPECT_EQ(gacha.attribute1, "8");
    for (const auto& report : attribution->reports)
        EXPECT_EQ(report.event.attribute2, "03:05:09") << report.event.name;
    EXPECT_FALSE(attribution->reports[4].event.level) << "the tutorial carries no level";
    // The milestone's own level, not the player's current 12.
    EXPECT_EQ(attribution->reports[5].event.level, 10);
    EXPECT_EQ(attribution->reports[5].userId, "55") << "the caller's id";
    EXPECT_EQ(attribution->reports[3].userId, "9000000001");
}

TEST_F(QXOrvoTunePluginTest, AnAccountOfADayOrMoreCountsItsDays)
{
    // Thirty hours is one full day and six hours. From a day on, just the whole days are counted,
    // so the text is 1 followed by the common string.
    PlayerGlobal::Instance()->CreateTime(Now - 30 * 3600);
    EXPECT_EQ(QXOrvoTunePlugin::AccountAgeText(), "1" + GameData::GetCommonString(9));
    // Fifty seconds in the future would give a negative age, which is held at zero.
    PlayerGlobal::Instance()->CreateTime(Now + 50);
    EXPECT_EQ(QXOrvoTunePlugin::AccountAgeText(), "00:00:00") << "a creation time ahead of the clock";
}

TEST_F(QXOrvoTunePluginTest, ARegistrationWithoutAnIdSendsNothing)
{
    // Capturing has to begin before the call, as the refusal is logged during it.
    testing_support::LogCapture log;
    QXOrvoTunePlugin::Registration("");
    EXPECT_TRUE(attribution->reports.empty());
    EXPECT_TRUE(Logged(log, "Params is NULL!"));
    QXOrvoTunePlugin::Registration("G77");
    ASSERT_EQ(attribution->Names(), std::vector<std::string>{"registration"});
    EXPECT_EQ(attribution->reports[0].userId, "G77");
    EXPECT_EQ(attribution->reports[0].event, Named("registration")) << "by its name alone";
}

TEST_F(QXOrvoTunePluginTest, ThePluginInitialisesOnStartAndCountsEachReturnToTheForeground)
{
    // Set before the plug-in is touched, because it reads the configuration when it starts. The
    // package name in the expected text is not among these settings; the plug-in supplies it.
    AttributionClient::Configured() = {"", "4711", Key};
    QXOrvoTunePlugin::Touch();
    // Touch alone is not enough: the start runs in the first frame.
    engine.Frame(1.0 / 30.0);
    EXPECT_EQ(attribution->initialized, std::vector<std::string>{std::string("4711/") + Key + "/com.orvocorp.OGDRAV"});
    engine.GetWorld().BroadcastApplicationPause(true);
    // Going to the background measures nothing; the return from it does.
    EXPECT_EQ(attribution->sessions, 0);
    engine.GetWorld().BroadcastApplicationPause(false);
    EXPECT_EQ(attribution->sessions, 1);
    // The plug-in and the configuration are both static, so they are taken down before the next
    // test.
    QXOrvoTunePlugin::Untouch();
    AttributionClient::Configured() = {};
}

// Frames until `done`, while the server answers from its own thread.
bool RunUntil(AttributionClient& client, const std::function<bool()>& done)
{
    // Up to 2000 passes with a millisecond of real sleep each, so the server thread gets at least
    // two seconds to answer. Game time moves 0.02 s a pass, 40 s in all, which lets the client's
    // timers run as well.
    for (int i = 0; i < 2000; ++i) {
        if (done())
            return true;
        engine::Time::BeginFrame(0.02);
        client.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, since the last step may have met the condition.
    return done();
}

TEST(AttributionClientTest, ReportsReachTheProviderInOrderWithTheUserSetBeforeEach)
{
    engine::Time::Reset();
    devserver::DevPublisher provider;
    std::string error;
    ASSERT_TRUE(provider.Start(error)) << error;
    AttributionClient client;
    ASSERT_TRUE(client.SetAddress(provider.AttributionUrl()));
    // The user id is taken when a report is queued, not when it is sent. The session and the
    // purchase go out as u1 even though u2 is set before anything leaves.
    client.SetUserId("u1");
    client.MeasureSession();
    const AttributionEvent purchase = Sale("purchase", 120.5, "JPY", "o9", {{"p1", 120.5, 1}});
    client.Track(purchase);
    client.SetUserId("u2");
    client.TrackName("registration");
    // The condition never holds, so all 2000 passes run and the client has every chance to send
    // too early.
    RunUntil(client, [] { return false; });
    EXPECT_EQ(client.Pending(), 3u) << "nothing goes before the provider is initialised";
    EXPECT_TRUE(provider.With([](devserver::DevPublisherLogic& logic) { return logic.Attribution().empty(); }));

    // Releases the three waiting reports, in the order they were queued.
    client.Initialize("4711", Key, "com.orvocorp.OGDRAV");
    auto reports = [&] { return provider.With([](devserver::DevPublisherLogic& logic) { return logic.Attribution(); }); };
    // Waits for both sides: the provider has three reports and the client's queue is empty.
    ASSERT_TRUE(RunUntil(client, [&] { return reports().size() == 3u && client.Pending() == 0; }));
    const std::vector<nlohmann::json> got = reports();
    // The whole object is compared, so a session report must carry no event member.
    EXPECT_EQ(got[0], (nlohmann::json{{"advertiserId", "4711"}, {"conversionKey", Key},
                                      {"packageName", "com.orvocorp.OGDRAV"}, {"userId", "u1"}, {"kind", "open"}}));
    // An exact match as well: fields left unset, such as the level, must be absent from the JSON
    // and not sent as null or zero.
    EXPECT_EQ(got[1]["event"], nlohmann::json::parse(R"({"name": "purchase", "revenue": 120.5, "currencyCode": "JPY",
        "advertiserRefId": "o9", "items": [{"name": "p1", "unitPrice": 120.5, "quantity": 1}]})"));
    EXPECT_EQ(got[1]["userId"], "u1");
    EXPECT_EQ(got[2]["event"], (nlohmann::json{{"name", "registration"}}));
    EXPECT_EQ(got[2]["userId"], "u2");
    provider.Stop();
}

TEST(AttributionClientTest, BadSettingsOrAddressesSendNothingAndAStuckProviderHoldsABoundedQueue)
{
    testing_support::LogCapture log;
    AttributionClient client;
    // Plain http is refused for a remote host, and the address stays empty. The https form is
    // taken below, and http to the local machine is taken for the held client.
    EXPECT_FALSE(client.SetAddress("http://attribution.example.com/a"));
    EXPECT_TRUE(client.Address().empty());
    client.TrackName("registration");
    EXPECT_EQ(client.Pending(), 0u) << "without an address nothing is kept";
    EXPECT_TRUE(client.SetAddress("https://attribution.example.com/a"));

    struct Case {
        const char* advertiserId;
        const char* key;
        bool taken;
    };
    // Each refused row breaks one thing: a letter in the advertiser id, uppercase digits in the
    // key, and a key of eight digits.
    const Case cases[] = {{"4711", Key, true},
                          {"", "", true},
                          {"47a1", Key, false},
                          {"4711", "B7E21C94D06A3F58E9C17B2D40A6F83E", false},
                          {"4711", "b7e21c94", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(AttributionClient::IsValidAdvertiserId(c.advertiserId) && AttributionClient::IsValidConversionKey(c.key),
                  c.taken)
            << c.advertiserId << " " << c.key;
    }
    client.Initialize("47a1", Key, "p");
    EXPECT_FALSE(client.IsInitialized());
    // The address is valid by now, so it is the refused settings that keep this report from being
    // queued.
    client.TrackName("registration");
    EXPECT_EQ(client.Pending(), 0u);
    EXPECT_TRUE(Logged(log, "conversion key"));

    AttributionClient held;
    // This client is never initialised or stepped, so no report can leave and the queue can only
    // fill.
    held.SetAddress("http://127.0.0.1:1/attribution");
    // Five more than fit: the count stays at MaxQueued, and the five oldest give way to newer
    // ones.
    for (std::size_t i = 0; i < AttributionClient::MaxQueued + 5; ++i)
        held.TrackName("e" + std::to_string(i));
    EXPECT_EQ(held.Pending(), AttributionClient::MaxQueued);
    EXPECT_TRUE(Logged(log, "oldest reports are dropped"));
}

TEST(AttributionClientTest, TheConfigurationTakesTextsOnly)
{
    const auto settings = AttributionClient::Parse(R"({"service": "https://a.example.com/t", "advertiserId": "1",
                                                       "conversionKey": ""})");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->service, "https://a.example.com/t");
    EXPECT_EQ(settings->advertiserId, "1");
    // A number is not converted to text: one wrong member makes the whole configuration fail to
    // parse.
    EXPECT_FALSE(AttributionClient::Parse(R"({"advertiserId": 1})"));
    // Valid JSON, but an array where an object is needed.
    EXPECT_FALSE(AttributionClient::Parse("[]"));
}

} // namespace
} // namespace game::testing
