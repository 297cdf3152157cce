// A real-money purchase against the development server over a real
// connection: the two trade requests byte for byte, their time-outs and
// codes, and what is kept of a trade the store has charged.
#include "player/commerce/PayStoreFixture.h"

#include "player/DevServerSession.h"

#include "core/ClientPrefs.h"
#include "core/QxCoroutineExecuter.h"
#include "devserver/DevServer.h"
#include "engine/core/Time.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashResponseBase.h"
#include "net/NetConnectionEvents.h"
#include "net/NetManager.h"
#include "player/commerce/PayStoreApply.h"
#include "player/commerce/PayStorePurchase.h"
#include "player/platform/PlatformServices.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <map>

namespace game::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using PaymentPtr = std::shared_ptr<ManagerPayStore::PaymentRequest>;

// Also written straight into byte lists as Item and Item + 1. That compiles only while it is a
// constant and both values fit a byte, so it can be 254 at most.
constexpr int Item = 5;
const std::string Product = "gems.mid";
// Trade ids are numbered within a run, so this one is right only for the first trade a test
// creates.
const std::string FirstTrade = "dev-10001-1";

// The platform's store as the test sets it: it charges or fails with a code.
class FakeBilling final : public IPlatformBilling {
public:
    RoutinePtr coCheckUpdate() override
    {
        ++checks;
        return Ended();
    }
    // Never calls the sink; the tests hand prices to the manager themselves through
    // UpdateProductInfo.
    RoutinePtr coQueryProducts(std::vector<std::string>, ProductSink) override { return Ended(); }
    RoutinePtr coPurchase(const std::string& productId, const std::string& orderId,
                          const std::string& payload) override
    {
        purchases.push_back({productId, orderId, payload});
        // Set on each purchase, so a success puts 0 back over the code of an earlier failure.
        code = failure;
        return Answer(failure == 0);
    }
    int LastErrorCode() const override { return code; }

    struct Purchase {
        std::string productId, orderId, payload;
    };
    std::vector<Purchase> purchases;
    // 0 lets the store charge; another value makes the purchase fail and is what LastErrorCode
    // then reports.
    int failure = 0;
    int code = 0;
    int checks = 0;

private:
    static Task Ended() { co_return; }
    // The yielded value is the routine's result: true when the store charged. Ended above finishes
    // without giving one.
    static Task Answer(bool charged) { co_yield QxCoroutine::Return(charged); }
};

// Each test starts connected, with two items on sale and priced, so that a purchase can go through
// unless the test spoils one condition. Billing is a fake, while the requests travel to the
// development server and are checked there as received.
class PayStoreFlowTest : public DevServerSessionTest {
protected:
    PayStoreFlowTest()
    {
        engine::Time::Reset();
        Reopen();
        PlatformServices::InstallBilling(billing);
        Connect();

        store.Reload();
        ServerBitArray onSale;
        // 70000 lies above 65535, the largest u16. It is put on sale and priced so that its id is
        // the only reason left to refuse it.
        for (int id : {Item, 70000})
            onSale.SetBit(id, true);
        store.SetOnSellPayItem(onSale);
        // Must come before the prices below: a new query forgets the prices already held.
        store.GetSellVProductIDs();
        for (const std::string& product : {Product, std::string("gems.huge")})
            store.UpdateProductInfo(product, BillingProductInfo("$5", "4.99", "USD", "US"));
    }
    ~PayStoreFlowTest() override
    {
        // The billing object, the preferences and the clock are reached through static functions,
        // so they are released here, before the members they point to are destroyed.
        PlatformServices::InstallBilling(nullptr);
        ClientPrefs::Attach(nullptr, nullptr);
        engine::Time::Reset();
    }

    // Closes and opens the preferences again, as a restart does.
    void Reopen()
    {
        // Detached first so that ClientPrefs does not point to a store that is gone, and the old
        // store is closed before the same file is opened again. On the constructor's call prefs is
        // still null and the reset does nothing.
        ClientPrefs::Attach(nullptr, nullptr);
        prefs.reset();
        prefs = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
        // This assertion leaves only Reopen, not the calling test. After a failure ClientPrefs
        // stays detached and the test goes on, already marked as failed.
        ASSERT_TRUE(prefs);
        ClientPrefs::Attach(prefs.get(), &vault);
    }


    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::MemoryCredentialStore vault;
    LoadedRows<PayitemDataPacket> payItems{{PayRow(Item, 1, Product, 150, 30), PayRow(70000, 2, "gems.huge")}};
    LoadedRows<UiStringDataPacket> texts{PaymentTexts()};
    BoxesInstalled boxes;
    std::shared_ptr<FakeBilling> billing = std::make_shared<FakeBilling>();
    // The test's own manager, so sale bits and prices do not leak between tests. The kept trade is
    // read through a static function and lives in ClientPrefs, so it is shared with the singleton
    // that PlayerApply writes to.
    ManagerPayStore store;
};

TEST_F(PayStoreFlowTest, TheTradeRequestCarriesIdTypeProductAndPriceAndItsTradeIdGoesStraightIntoTheSettlement)
{
    RoutinePtr create = RunTask(store.coCreatePayment(Item));
    const PaymentPtr req = QxCoroutine::GetResult<PaymentPtr>(create);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->tradeId, FirstTrade);
    EXPECT_EQ(req->payitem->ID, Item);
    ASSERT_TRUE(req->request);
    // The payment's request is the settlement, already sent when the routine ends, and it is
    // marked to be sent again by itself.
    EXPECT_TRUE(req->request->autoResend);
    // u16 id, u8 payment type 3, u16 length and the product id, i32 price.
    EXPECT_EQ(bodies[298], (Bytes{0x05, 0x00, 0x03, 0x08, 0x00, 'g', 'e', 'm', 's', '.', 'm', 'i', 'd', 30, 0, 0, 0}));
    // The fixed part is 2 + 1 + 2 + 4 = 9 bytes; with the 8 letters of the product id the body has
    // 17. The price is the row's price of 30, not its priceNT of 150, low byte first.
    EXPECT_EQ(bodies[298].size(), 9u + Product.size());
    // Nobody has called coSettledPayment here: creating the trade is enough to send the
    // settlement.
    ASSERT_TRUE(RunUntil([&] { return Count(303) == 1; }));
    Bytes settle{static_cast<std::uint8_t>(FirstTrade.size()), 0x00};
    settle.insert(settle.end(), FirstTrade.begin(), FirstTrade.end());
    EXPECT_EQ(bodies[303], settle);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(PayStoreFlowTest, ItemsThatCannotBeBoughtShowTheShopBoxAndSendNothing)
{
    testing_support::LogCapture log;
    // 70000 is on sale and priced, but its id does not fit the request's u16.
    for (int id : {70000, 6, 0}) {
        RoutinePtr create = RunTask(store.coCreatePayment(id));
        EXPECT_FALSE(QxCoroutine::GetResult<PaymentPtr>(create)) << id;
    }
    store.SetPayItemStatus(Item, 1);
    // The item stays on sale, but the new query drops its price, so the same id that could be
    // bought a moment ago is now refused.
    store.GetSellVProductIDs();
    EXPECT_FALSE(QxCoroutine::GetResult<PaymentPtr>(RunTask(store.coCreatePayment(Item)))) << "not priced yet";

    EXPECT_EQ(boxes.Shown(), (std::vector<std::string>(4, "not on sale")));
    // Ten frames give a request sent by mistake the time to arrive before the count is checked.
    for (int i = 0; i < 10; ++i)
        NetFrame();
    EXPECT_EQ(Count(298), 0);
    const auto errors = log.Lines(engine::LogType::Error);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("70000") != std::string::npos; }));
}

TEST_F(PayStoreFlowTest, ATradeRequestUnansweredFor30SecondsIsCancelledWithTheNoAnswerBox)
{
    server.Logic().HoldAnswers(298);
    RoutinePtr create = store.coCreatePayment(Item);
    // Added to the executor by hand, as the test has to stop halfway and look at the routine while
    // it waits.
    QxCoroutine node = executor.AddParalleledTask(create);
    ASSERT_TRUE(RunUntil([&] { return Count(298) == 1; }));
    // 28 seconds and not 30, because frames already spent reaching the server may count towards
    // the limit. The loop after it steps on until the time-out comes.
    for (int second = 0; second < 28; ++second)
        NetFrame(1.0);
    EXPECT_FALSE(node.isDone()) << "still inside the 30 s";
    EXPECT_TRUE(manager.IsBlocking());
    ASSERT_TRUE(RunUntil([&] { return node.isDone(); }, 1.0));
    EXPECT_FALSE(QxCoroutine::GetResult<PaymentPtr>(create));
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{"no answer"});
    EXPECT_FALSE(manager.IsBlocking()) << "the request was cancelled";
    EXPECT_EQ(Count(303), 0);
}

TEST_F(PayStoreFlowTest, ACodeInTheAnswerToEitherRequestIsShownWithItsNumber)
{
    server.Logic().PayStore().SetCreateAck(5);
    EXPECT_FALSE(QxCoroutine::GetResult<PaymentPtr>(RunTask(store.coCreatePayment(Item))));
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{"error 5"});
    EXPECT_EQ(Count(303), 0);

    // Without a set code the server answers the creation normally again, so the next purchase gets
    // as far as its settlement.
    server.Logic().PayStore().SetCreateAck(std::nullopt);
    server.Logic().PayStore().SetSettleAck(9);
    RoutinePtr buy = RunTask(PayStorePurchase::coBuy(store, Item));
    // The value handed to GetResult is the opposite of the one expected, here and in the other
    // purchase checks, so a result that was never set cannot pass for the right one.
    EXPECT_FALSE(QxCoroutine::GetResult<bool>(buy, true));
    EXPECT_EQ(boxes.Shown(), (std::vector<std::string>{"error 5", "error 9"}));
    // The store had charged by then, so the trade was kept for a while. A code is still an answer,
    // and unlike silence it clears the kept trade.
    EXPECT_FALSE(ManagerPayStore::GetKeptTrade()) << "the server has answered: nothing is left to keep";
}

TEST_F(PayStoreFlowTest, ASettlementAnsweredBeforeItsWaitStartsEndsTrueInTheFirstStep)
{
    const PaymentPtr req = QxCoroutine::GetResult<PaymentPtr>(RunTask(store.coCreatePayment(Item)));
    ASSERT_TRUE(req);
    // Lets the settlement's answer arrive while no routine waits for it; the wait started
    // afterwards must notice that it is already done.
    ASSERT_TRUE(RunUntil([&] { return req->request->isDone(); }));

    RoutinePtr settled = store.coSettledPayment(req);
    QxCoroutine node = executor.AddParalleledTask(settled);
    // One single update: a wait that first let a frame pass would not be done at the next check.
    executor.Update();
    EXPECT_TRUE(node.isDone());
    EXPECT_TRUE(QxCoroutine::GetResult<bool>(settled, false));
    EXPECT_EQ(req->vp_orderId, "order-1");
    EXPECT_FALSE(ManagerPayStore::GetKeptTrade());
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(PayStoreFlowTest, AWholePurchaseCreatesTheTradeBuysWithItAndIsSettled)
{
    RoutinePtr buy = RunTask(PayStorePurchase::coBuy(store, Item));
    EXPECT_TRUE(QxCoroutine::GetResult<bool>(buy, false));
    EXPECT_EQ(billing->checks, 1);
    ASSERT_EQ(billing->purchases.size(), 1u);
    EXPECT_EQ(billing->purchases[0].productId, Product);
    EXPECT_EQ(billing->purchases[0].orderId, FirstTrade);
    EXPECT_EQ(nlohmann::json::parse(billing->purchases[0].payload),
              (nlohmann::json{{"qx_trade_id", FirstTrade}, {"item", "5"}, {"game", ""}}));
    // Exactly one creation and one settlement, in this order; a settlement sent twice would show
    // up here.
    EXPECT_EQ((std::vector<std::uint16_t>{298, 303}), received);
    EXPECT_TRUE(server.Logic().PayStore().Trades().at(FirstTrade).settled);
    EXPECT_FALSE(manager.IsBlocking());
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(PayStoreFlowTest, AFailedStorePurchaseCancelsTheSettlementAndNamesTheStoresCode)
{
    // The cancel code has a text of its own without a number. Another code, such as 7 below, goes
    // into the general text "error {0}".
    billing->failure = ManagerPayStore::StoreCancelledCode;
    EXPECT_FALSE(QxCoroutine::GetResult<bool>(RunTask(PayStorePurchase::coBuy(store, Item)), true));
    billing->failure = 7;
    EXPECT_FALSE(QxCoroutine::GetResult<bool>(RunTask(PayStorePurchase::coBuy(store, Item)), true));
    EXPECT_EQ(boxes.Shown(), (std::vector<std::string>{"cancelled", "error 7"}));
    // The settlement went out before the store was asked, so a failed purchase has to cancel it.
    // Left pending, it would hold up the next purchase.
    EXPECT_FALSE(manager.IsBlocking());
    EXPECT_FALSE(ManagerPayStore::GetKeptTrade()) << "the store charged nothing";
}

TEST_F(PayStoreFlowTest, ASettlementSilentFor180SecondsKeepsTheChargedTradeSaysStillSettlingAndSendsNothingNew)
{
    // Only the settlement is held back: the trade is created and the store charges, which is the
    // case where money could be lost from sight.
    server.Logic().HoldAnswers(303);
    RoutinePtr buy = PayStorePurchase::coBuy(store, Item);
    QxCoroutine node = executor.AddParalleledTask(buy);
    ASSERT_TRUE(RunUntil([&] { return Count(303) == 1; }));
    ASSERT_EQ(billing->purchases.size(), 1u);
    EXPECT_EQ(ManagerPayStore::GetKeptTrade(), (ManagerPayStore::KeptTrade{FirstTrade, Item}))
        << "kept from the store's charge on";
    // Stops two seconds short of the 180 to allow for the frames already run.
    for (int second = 0; second < 178; ++second)
        NetFrame(1.0);
    EXPECT_FALSE(node.isDone());
    ASSERT_TRUE(RunUntil([&] { return node.isDone(); }, 1.0));
    EXPECT_FALSE(QxCoroutine::GetResult<bool>(buy, true));
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{"settling " + FirstTrade});
    // Another 30 seconds after the wait has ended, to show that no second settlement and no new
    // trade follow.
    for (int i = 0; i < 30; ++i)
        NetFrame(1.0);
    EXPECT_EQ((std::vector<std::uint16_t>{298, 303}), received) << "nothing new was sent";
    EXPECT_FALSE(manager.IsBlocking()) << "only the wait ended: other requests may go";

    // Reads the trade back from the file, so it passes only if the trade was really stored and not
    // just held in memory.
    Reopen();
    EXPECT_EQ(ManagerPayStore::GetKeptTrade(), (ManagerPayStore::KeptTrade{FirstTrade, Item})) << "over a restart";

    // The next login's balances are the trade's outcome.
    PlayerApply::PayStoreBalances(330, 0, true);
    EXPECT_FALSE(ManagerPayStore::GetKeptTrade());
    EXPECT_EQ(ManagerPayStore::Instance().nTotalPoint(), 330);
    PlayerApply::PayStoreBalances(0, 0, false);
}

// A wire string: u16 byte count, then the bytes.
Bytes Wire(const std::string& text)
{
    // The low byte comes first: 11 letters give 0x0B 0x00, and 300 would give 0x2C 0x01. Texts of
    // more than 65535 bytes would lose the upper part of their length.
    Bytes bytes{static_cast<std::uint8_t>(text.size()), static_cast<std::uint8_t>(text.size() >> 8)};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes bytes;
    for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

TEST_F(PayStoreFlowTest, ATradeAnsweredWithoutItsTradeIdIsRefusedBeforeTheStoreIsAsked)
{
    testing_support::LogCapture log;
    // Each body starts with the code, and 0 means success, so it is the missing trade id that has
    // to stop these. The last one announces 9 bytes but holds a single one.
    const std::vector<Bytes> answers{
        {},                                // nothing behind the request id
        {0x00},                            // the code alone
        {0x00, 0x00, 0x00},                // an empty trade id
        Join({{0x00, 0x09, 0x00}, {'d'}}), // a trade id cut short
    };
    // Scripted answers are used up in order, one for each request.
    for (const Bytes& answer : answers) server.Logic().ScriptAnswer(298, answer);
    for (std::size_t i = 0; i < answers.size(); ++i)
        EXPECT_FALSE(QxCoroutine::GetResult<bool>(RunTask(PayStorePurchase::coBuy(store, Item)), true)) << i;
    EXPECT_TRUE(billing->purchases.empty()) << "the store was never asked to charge";
    EXPECT_EQ(Count(303), 0);
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>(answers.size(), "unreadable"));
    EXPECT_FALSE(ManagerPayStore::GetKeptTrade());
    EXPECT_FALSE(manager.IsBlocking());
    // One error line for each unreadable answer, so none is dropped silently or reported twice.
    EXPECT_EQ(log.Lines(engine::LogType::Error).size(), answers.size());
}

TEST_F(PayStoreFlowTest, ASettlementThatDoesNotNameThisVeryTradeSettlesNothingAndTheTradeStaysKept)
{
    // The n-th trade of the run is dev-10001-n; each answer is its trade's.
    const auto trade = [](int n) { return "dev-10001-" + std::to_string(n); };
    // The two last answers are complete and carry code 0, but one names a trade that was never
    // created and the other pay item 6 instead of 5. Trade id and item must both match before a
    // purchase counts as settled.
    const std::vector<Bytes> answers{
        {},
        {0x00},
        Join({{0x00}, Wire(trade(3)), Wire("order-9")}), // no pay item
        Join({{0x00}, Wire("dev-10001-99"), Wire("order-9"), {Item, 0, 0, 0}}),
        Join({{0x00}, Wire(trade(5)), Wire("order-9"), {Item + 1, 0, 0, 0}}),
    };
    for (const Bytes& answer : answers) server.Logic().ScriptAnswer(303, answer);
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_FALSE(QxCoroutine::GetResult<bool>(RunTask(PayStorePurchase::coBuy(store, Item)), true)) << i;
        // Purchase i creates trade i + 1, which is why the answers at positions 2 and 4 are
        // written for trades 3 and 5.
        const std::string own = trade(static_cast<int>(i) + 1);
        expected.push_back("settling " + own);
        // Only one trade is kept: each charged purchase replaces the one before, and a kept trade
        // does not prevent a new purchase.
        EXPECT_EQ(ManagerPayStore::GetKeptTrade(), (ManagerPayStore::KeptTrade{own, Item})) << i;
    }
    EXPECT_EQ(billing->purchases.size(), answers.size());
    EXPECT_EQ(boxes.Shown(), expected) << "no answer was read as this purchase's settlement";

    // The server's own answer to a further purchase settles it.
    EXPECT_TRUE(QxCoroutine::GetResult<bool>(RunTask(PayStorePurchase::coBuy(store, Item)), false));
    EXPECT_FALSE(ManagerPayStore::GetKeptTrade());
}

TEST_F(PayStoreFlowTest, AProductTheStorePricesBelowNothingIsNotOffered)
{
    testing_support::LogCapture log;
    // -0.01 would turn into 0 if it were cut to a whole number first, and -1e9 is written with an
    // exponent; both must still be seen as negative.
    for (const char* price : {"-4.99", "-0.01", "-1e9"}) {
        // Drops the price from the fixture or the last round, so that the item cannot be offered
        // on an older, valid price.
        store.GetSellVProductIDs();
        store.UpdateProductInfo(Product, BillingProductInfo("$-5", price, "USD", "US"));
        EXPECT_FALSE(store.GetSellVProduct(Item)) << price;
        EXPECT_FALSE(QxCoroutine::GetResult<bool>(RunTask(PayStorePurchase::coBuy(store, Item)), true)) << price;
    }
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>(3, "not on sale"));
    EXPECT_TRUE(billing->purchases.empty());
    EXPECT_EQ(Count(298), 0);
    // One warning per refused price; the purchase attempts add none.
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 3u);
    // A price of nothing, or one the store writes otherwise, is the store's own business.
    store.GetSellVProductIDs();
    store.UpdateProductInfo(Product, BillingProductInfo("Free", "0", "USD", "US"));
    EXPECT_TRUE(store.GetSellVProduct(Item));
}

TEST_F(PayStoreFlowTest, APurchaseWaitsItsTurnWhileAnotherRequestIsPending)
{
    server.Logic().HoldAnswers(341);
    auto other = std::make_shared<FlashAsyncRequest>(341);
    manager.SendAsync(other);
    // With another request pending the routine ends at once without a payment. It shows no box and
    // leaves nothing queued, as the count after ten frames confirms.
    EXPECT_FALSE(QxCoroutine::GetResult<PaymentPtr>(RunTask(store.coCreatePayment(Item))));
    for (int i = 0; i < 10; ++i)
        NetFrame();
    EXPECT_EQ(Count(298), 0);
    EXPECT_TRUE(boxes.Shown().empty());
    // The server never answers the held request, so it is cancelled here rather than left pending
    // when the fixture is taken down.
    manager.CancelAsync(other);
}

} // namespace
} // namespace game::testing
