// The platform services the player data calls, their defaults and the
// publisher's store over the SDK layer's development billing.
#include "player/commerce/PayStoreFixture.h"

#include "core/QxCoroutineExecuter.h"
#include "player/commerce/PayStorePurchase.h"
#include "player/platform/ManagerWyGame.h"
#include "player/platform/AttributionClient.h"
#include "player/platform/PlatformServices.h"
#include "player/PlayerFixture.h"
#include "player/profile/FunctionStateManager.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "varnel/DevelopmentBilling.h"
#include "varnel/ServiceChannel.h"
#include "varnel/ServiceManager.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// Keeps the calls in memory so that a test can compare them. It holds no logic of its own, so a
// repeat filtered out before the service shows up as a missing call here.
class RecordedAnalytics final : public IPlatformAnalytics {
public:
    void TrackSequentialEvent(const std::string& key, const std::string& value) override
    {
        events.push_back(key + "=" + value);
    }
    void SetUserState(int value) override
    {
        state = value;
        // Counts calls rather than changes, because state alone reads 1 whether the value was set
        // once or twice.
        ++sets;
    }
    int UserState() const override { return state; }
    void ReportEvent(const AnalyticsEvent& event) override { reported.push_back(event.kind); }
    std::vector<std::string> reported;

    std::vector<std::string> events;
    int state = 0;
    int sets = 0;
};

// Steps a task until it ends; these end in their first step.
RoutinePtr Finish(RoutinePtr task)
{
    // The executor lives for this call alone, so the task has to end here. Three updates are the
    // limit: a task that hangs fails the expectation below instead of blocking the run. The task
    // is handed back so that the caller can read its result with GetResult.
    QxCoroutineExecuter executor;
    QxCoroutine node = executor.AddParalleledTask(task);
    for (int i = 0; i < 3 && !node.isDone(); ++i)
        executor.Update();
    EXPECT_TRUE(node.isDone());
    return task;
}

TEST(PlatformServicesTest, AnalyticsGoToTheInstalledServiceAndTheDefaultIsTheSdks)
{
    auto analytics = std::make_shared<RecordedAnalytics>();
    PlatformServices::InstallAnalytics(analytics);
    QXOrvoGamePlugin::spriglyTrackSequentialEvents("INFLOW_SEQUENTIAL", "TUT_1V1_RANK");
    QXOrvoGamePlugin::spriglySetUserState(1);
    // The recorder starts at 0, so the first call moves it to 1 and is passed on. This second call
    // asks for the value already held and must be stopped before SetUserState, leaving sets at 1.
    QXOrvoGamePlugin::spriglySetUserState(1);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"INFLOW_SEQUENTIAL=TUT_1V1_RANK"});
    EXPECT_EQ(analytics->state, 1);
    EXPECT_EQ(analytics->sets, 1) << "an unchanged state is not set again";

    // Installing null brings the default service back. The test keeps its own pointer to the
    // recorder, which lets the last line check that the later step did not reach it.
    PlatformServices::InstallAnalytics(nullptr);
    // Without the SDK the step is lost: nothing is marked, the flush sends nothing.
    QXOrvoGamePlugin::spriglyTrackSequentialEvents("INFLOW_SEQUENTIAL", "TUT_NEW_PLAYER");
    QXOrvoGamePlugin::spriglyFlushEvents();
    EXPECT_EQ(varnel::ServiceChannel::Pending(), 0u);
    // The default attribution is our layer, which without an address keeps nothing.
    EXPECT_EQ(&PlatformServices::Attribution(), AttributionClient::Shared().get());
    PlatformServices::Attribution().TrackName("gacha_coin");
    EXPECT_EQ(AttributionClient::Shared()->Pending(), 0u);
    // Still the one event from before the recorder was replaced.
    EXPECT_EQ(analytics->events.size(), 1u);
}

TEST(PlatformServicesTest, AFinishedGuideStepReachesTheInstalledAnalytics)
{
    auto analytics = std::make_shared<RecordedAnalytics>();
    PlatformServices::InstallAnalytics(analytics);
    auto sender = std::make_shared<RecordingSender>();
    PlayerSender::Install(sender);
    FunctionStateManager& functions = FunctionStateManager::Instance();
    // Starts with no guide bit set, so the step finished on the next line is a new one.
    functions.SetFunctionTutData(ServerBitArray());
    functions.SetFunctionTutorial(FunctionStateManager::FUNCTION_GUIDE_1V1_RANK);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"INFLOW_SEQUENTIAL=TUT_1V1_RANK"});
    EXPECT_EQ(analytics->state, 1);
    // The same finished step also sends one message through PlayerSender, so the analytics event
    // comes in addition to the message, not in its place.
    EXPECT_EQ(sender->sent.size(), 1u);
    // The function state, the sender and the analytics are shared by the whole process, so each is
    // put back for the tests that follow.
    functions.Clear();
    PlayerSender::Install(nullptr);
    PlatformServices::InstallAnalytics(nullptr);
}

TEST(PlatformServicesTest, TheGameHallVipValuesAreNoneUntilTheServerSendsThem)
{
    // Read straight after construction, so these are the member defaults with no server data
    // applied.
    const ManagerWyGame hall;
    EXPECT_EQ(hall.HallVipLevel, 0);
    EXPECT_FALSE(hall.IsYearVip);
    EXPECT_FALSE(hall.IsSuperVip);
}

// The publisher's store over the SDK layer's development billing, which
// tests of purchases install in place of the service's billing.
class PublisherBillingTest : public ::testing::Test {
protected:
    // Billing must be installed and the notice filled in before a test body runs, since purchases
    // look up both through statics. The product id is the last argument of each product and is
    // what ties it to a pay row.
    PublisherBillingTest()
    {
        billing->AddProduct(BillingProductInfo("$150", "150", "USD", "US", "gems.small"));
        billing->AddProduct(BillingProductInfo("$1,490", "1490", "USD", "US", "gems.big"));
        varnel::ServiceManager::InstallBilling(billing);
        // The value under gameServerIP is itself JSON text, and the billing address is read from
        // its billing_service member.
        QXOrvoGamePlugin::noticeAppExtraInfos = {{"gameServerIP", R"({"billing_service":"https://pay.example.com/n"})"}};
    }
    ~PublisherBillingTest() override
    {
        // Both the installed billing and the plug-in's statics, such as the notice and the last
        // error code, outlive the fixture and would leak into the next test.
        varnel::ServiceManager::InstallBilling(nullptr);
        QXOrvoGamePlugin::ResetStatics();
    }

    // Rows 1 and 3 carry product ids the billing knows. Row 2 has its own platform arguments and
    // an id that was never added to the billing.
    LoadedRows<PayitemDataPacket> rows{{PayRow(1, 1, "gems.small", 150), PayRow(2, 2, "gems.phone", 90, 3, 200000005),
                                        PayRow(3, 3, "gems.big", 1490)}};
    // Initialised before the constructor body runs, so the body can already add products to it.
    // The fixture keeps its own reference, which stays usable after the service manager lets go of
    // billing.
    std::shared_ptr<varnel::DevelopmentBilling> billing = std::make_shared<varnel::DevelopmentBilling>();
};

TEST_F(PublisherBillingTest, TheStoresPricesReachThePayStoreInTheStoresOrder)
{
    ManagerPayStore& store = ManagerPayStore::Instance();
    store.Reload();
    ServerBitArray onSale;
    // All three rows are put on sale, so the missing item 2 below is due to its platform and not
    // to the sale bits.
    for (int id : {1, 2, 3})
        onSale.SetBit(id, true);
    store.SetOnSellPayItem(onSale);
    Finish(PayStorePurchase::coGetProductInfo(store));
    // One query fetches the prices for the whole list.
    EXPECT_EQ(billing->Queries(), 1);
    ASSERT_EQ(store.GetSellVProductList().size(), 2u) << "item 2 sells on another platform";
    EXPECT_EQ(store.GetSellVProduct(1)->FormattedPrice(), "$150");
    // Looked up by pay item id, not by position: id 3 is the second of the two products sold.
    EXPECT_EQ(store.GetSellVProduct(3)->VP_FormattedPrice, "$1,490");
    EXPECT_EQ(store.GetSellVProduct(3)->VP_Price, "1490");
    EXPECT_EQ(store.GetSellVProduct(3)->VP_PriceCurrencyCode, "USD");
    // The store is a singleton, so the sale bits are emptied for later tests.
    store.SetOnSellPayItem(ServerBitArray());
}

TEST_F(PublisherBillingTest, APurchasePassesTheCatalogueIdTheServiceAddressTheParameterAndTheTrade)
{
    const std::string param = R"({"qx_trade_id":"trade-1","item":"1"})";
    RoutinePtr bought = Finish(PlatformServices::Billing().coPurchase("gems.small", "trade-1", param));
    // The fallback given to GetResult is the opposite of the expected value here and in the tests
    // below, so a task that ended without a result cannot pass.
    EXPECT_TRUE(QxCoroutine::GetResult<bool>(bought, false));
    EXPECT_EQ(PlatformServices::Billing().LastErrorCode(), 0);
    ASSERT_EQ(billing->Purchases().size(), 1u);
    EXPECT_EQ(billing->Purchases()[0].cpId, "DRAV_AG");
    EXPECT_EQ(billing->Purchases()[0].serviceUrl, "https://pay.example.com/n");
    EXPECT_EQ(billing->Purchases()[0].returnParam, param);
    EXPECT_EQ(billing->Purchases()[0].shopOrderId, "trade-1");

    // From here the billing fails with the cancel code. The purchase must yield false, and the
    // code must be readable both from the plug-in's static and through the service.
    billing->SetFailure(QXOrvoGamePlugin::BillingAppStoreCancelError);
    EXPECT_FALSE(QxCoroutine::GetResult<bool>(Finish(PlatformServices::Billing().coPurchase("gems.small", "t2", "{}")), true));
    EXPECT_EQ(QXOrvoGamePlugin::nErrorCode, QXOrvoGamePlugin::BillingAppStoreCancelError);
    EXPECT_EQ(PlatformServices::Billing().LastErrorCode(), QXOrvoGamePlugin::BillingAppStoreCancelError);
}

TEST_F(PublisherBillingTest, WithoutTheNoticesBillingAddressThePurchaseIsRefusedBeforeTheStore)
{
    QXOrvoGamePlugin::noticeAppExtraInfos.clear();
    // With no notice entry the getter returns this marker address rather than an empty text, and
    // the purchase has to recognise it and stop.
    EXPECT_EQ(QXOrvoGamePlugin::GetBillingServiceURL(), "http://error");
    RoutinePtr bought = Finish(PlatformServices::Billing().coPurchase("gems.small", "trade-1", "{}"));
    EXPECT_FALSE(QxCoroutine::GetResult<bool>(bought, true));
    EXPECT_TRUE(billing->Purchases().empty()) << "the store was never asked";
}

TEST_F(PublisherBillingTest, WithoutABillingServiceNothingIsSoldAndPurchasesFail)
{
    varnel::ServiceManager::InstallBilling(nullptr);
    EXPECT_FALSE(QxCoroutine::GetResult<bool>(Finish(PlatformServices::Billing().coPurchase("gems.small", "t", "{}")), true));
    // No store was there to give a code, so the failure is reported as -1.
    EXPECT_EQ(PlatformServices::Billing().LastErrorCode(), -1);
}

} // namespace
} // namespace game::testing
