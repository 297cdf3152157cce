// The platform services the player data calls, their defaults and the
// development build's desktop store.
#include "player/commerce/PayStoreFixture.h"

#include "core/QxCoroutineExecuter.h"
#include "player/commerce/PayStorePurchase.h"
#include "player/platform/DesktopBillingStore.h"
#include "player/platform/ManagerWyGame.h"
#include "player/platform/PlatformServices.h"
#include "player/PlayerFixture.h"
#include "player/profile/FunctionStateManager.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>

namespace game::testing {
namespace {

class RecordedAnalytics final : public IPlatformAnalytics {
public:
    void TrackSequentialEvent(const std::string& key, const std::string& value) override
    {
        events.push_back(key + "=" + value);
    }
    void SetUserState(int value) override
    {
        state = value;
        ++sets;
    }
    int UserState() const override { return state; }

    std::vector<std::string> events;
    int state = 0;
    int sets = 0;
};

bool Logged(const testing_support::LogCapture& log, const std::string& part)
{
    for (const auto& line : log.Lines(engine::LogType::Log)) {
        if (line.find(part) != std::string::npos)
            return true;
    }
    return false;
}

// Steps a task until it ends; these end in their first step.
RoutinePtr Finish(RoutinePtr task)
{
    QxCoroutineExecuter executor;
    QxCoroutine node = executor.AddParalleledTask(task);
    for (int i = 0; i < 3 && !node.isDone(); ++i)
        executor.Update();
    EXPECT_TRUE(node.isDone());
    return task;
}

TEST(PlatformServicesTest, AnalyticsGoToTheInstalledServiceAndTheDefaultOnlyLogs)
{
    auto analytics = std::make_shared<RecordedAnalytics>();
    PlatformServices::InstallAnalytics(analytics);
    QXOrvoGamePlugin::spriglyTrackSequentialEvents("INFLOW_SEQUENTIAL", "TUT_1V1_RANK");
    QXOrvoGamePlugin::spriglySetUserState(1);
    QXOrvoGamePlugin::spriglySetUserState(1);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"INFLOW_SEQUENTIAL=TUT_1V1_RANK"});
    EXPECT_EQ(analytics->state, 1);
    EXPECT_EQ(analytics->sets, 1) << "an unchanged state is not set again";

    PlatformServices::InstallAnalytics(nullptr);
    testing_support::LogCapture log;
    QXOrvoGamePlugin::spriglyTrackSequentialEvents("INFLOW_SEQUENTIAL", "TUT_NEW_PLAYER");
    AttributionEvent event;
    event.name = "gacha_coin";
    PlatformServices::Attribution().Track(event);
    EXPECT_TRUE(Logged(log, "TUT_NEW_PLAYER"));
    EXPECT_TRUE(Logged(log, "gacha_coin"));
    EXPECT_EQ(analytics->events.size(), 1u);
}

TEST(PlatformServicesTest, AFinishedGuideStepReachesTheInstalledAnalytics)
{
    auto analytics = std::make_shared<RecordedAnalytics>();
    PlatformServices::InstallAnalytics(analytics);
    auto sender = std::make_shared<RecordingSender>();
    PlayerSender::Install(sender);
    FunctionStateManager& functions = FunctionStateManager::Instance();
    functions.SetFunctionTutData(ServerBitArray());
    functions.SetFunctionTutorial(FunctionStateManager::FUNCTION_GUIDE_1V1_RANK);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"INFLOW_SEQUENTIAL=TUT_1V1_RANK"});
    EXPECT_EQ(analytics->state, 1);
    EXPECT_EQ(sender->sent.size(), 1u);
    functions.Clear();
    PlayerSender::Install(nullptr);
    PlatformServices::InstallAnalytics(nullptr);
}

TEST(PlatformServicesTest, TheGameHallVipValuesAreNoneUntilTheServerSendsThem)
{
    const ManagerWyGame hall;
    EXPECT_EQ(hall.HallVipLevel, 0);
    EXPECT_FALSE(hall.IsYearVip);
    EXPECT_FALSE(hall.IsSuperVip);
}

#ifdef TACTICS_DEVELOPMENT

class DesktopBillingStoreTest : public ::testing::Test {
protected:
    DesktopBillingStoreTest()
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("en_US"), status);
        PlatformServices::InstallBilling(desktop);
    }
    ~DesktopBillingStoreTest() override
    {
        PlatformServices::InstallBilling(nullptr);
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(""), status);
    }

    LoadedRows<PayitemDataPacket> rows{{PayRow(1, 1, "gems.small", 150), PayRow(2, 2, "gems.phone", 90, 3, 200000005),
                                        PayRow(3, 3, "gems.big", 1490)}};
    std::shared_ptr<DesktopBillingStore> desktop = std::make_shared<DesktopBillingStore>();
};

TEST_F(DesktopBillingStoreTest, TheProductQueryPricesTheItemsOnSaleFromTheDesignData)
{
    ManagerPayStore& store = ManagerPayStore::Instance();
    store.Reload();
    ServerBitArray onSale;
    for (int id : {1, 2, 3})
        onSale.SetBit(id, true);
    store.SetOnSellPayItem(onSale);
    Finish(PayStorePurchase::coGetProductInfo(store));
    ASSERT_EQ(store.GetSellVProductList().size(), 2u) << "item 2 sells on another platform";
    EXPECT_EQ(store.GetSellVProduct(1)->FormattedPrice(), "$150");
    EXPECT_EQ(store.GetSellVProduct(3)->VP_FormattedPrice, "$1,490");
    EXPECT_EQ(store.GetSellVProduct(3)->VP_Price, "1490");
    EXPECT_EQ(store.GetSellVProduct(3)->VP_PriceCurrencyCode, "USD");
    store.SetOnSellPayItem(ServerBitArray());
}

TEST_F(DesktopBillingStoreTest, PurchasesChargeKnownProductsAndFailWithTheSetCode)
{
    RoutinePtr bought = Finish(PlatformServices::Billing().coPurchase("gems.small", "trade-1", "{}"));
    EXPECT_TRUE(QxCoroutine::GetResult<bool>(bought, false));
    EXPECT_EQ(PlatformServices::Billing().LastErrorCode(), 0);
    ASSERT_EQ(desktop->Purchases().size(), 1u);
    EXPECT_EQ(desktop->Purchases()[0].orderId, "trade-1");

    EXPECT_FALSE(QxCoroutine::GetResult<bool>(Finish(desktop->coPurchase("gems.phone", "trade-2", "{}")), true));
    EXPECT_EQ(desktop->LastErrorCode(), DesktopBillingStore::UnknownProductCode);

    desktop->SetFailure(ManagerPayStore::StoreCancelledCode);
    EXPECT_FALSE(QxCoroutine::GetResult<bool>(Finish(desktop->coPurchase("gems.small", "trade-3", "{}")), true));
    EXPECT_EQ(PlatformServices::Billing().LastErrorCode(), ManagerPayStore::StoreCancelledCode);
    desktop->SetFailure(std::nullopt);
    EXPECT_TRUE(QxCoroutine::GetResult<bool>(Finish(desktop->coPurchase("gems.big", "trade-4", "{}")), false));
    EXPECT_EQ(desktop->Purchases().size(), 2u);
}

TEST_F(DesktopBillingStoreTest, ADevelopmentBuildsDefaultStoreIsTheDesktopStore)
{
    PlatformServices::InstallBilling(nullptr);
    EXPECT_NE(dynamic_cast<DesktopBillingStore*>(&PlatformServices::Billing()), nullptr);
}

#else

TEST(PlatformServicesTest, AReleaseBuildWithoutAStoreSellsNothingAndRefusesPurchases)
{
    RoutinePtr bought = Finish(PlatformServices::Billing().coPurchase("gems.small", "trade-1", "{}"));
    EXPECT_FALSE(QxCoroutine::GetResult<bool>(bought, true));
    EXPECT_EQ(PlatformServices::Billing().LastErrorCode(), PlatformServices::NoStoreErrorCode);
}

#endif

} // namespace
} // namespace game::testing
