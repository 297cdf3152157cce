// The premium shop: its list of priced pay items, the purchase between the
// server's trade requests and the platform's store, the development
// purchase, and the popup a battle awaits, against the development server.
#include "ShopTestWorld.h"
#include "player/platform/RecordedAttribution.h"

#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "net/NetManager.h"
#include "player/DevServerSession.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/platform/PlatformServices.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneServices.h"
#include "support/LogCapture.h"
#include "panels/PanelSceneServices.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "ui/shop/PanelShopCash.h"
#include "ui/shop/PayItemHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>

namespace {

using game::ManagerPayStore;
using game::MsgboxAck;
using game::PanelShopCash;
using game::PayItemHandler;
using Mode = PanelShopCash::eShopCashMode;
using Bytes = std::vector<std::uint8_t>;

// Ids of the pay items put on sale. The fixture derives store prices from them as id - 10, so 11
// costs $1.99 and 13 costs $3.99; other ids would change the expected texts.
constexpr int Handful = 11, Pouch = 12, Chest = 13, Vault = 14;

std::string CashString(int number, std::string_view a = {}, std::string_view b = {}, std::string_view c = {}) {
    return game::GameData::GetUIString(game::PanelUiDefine::PANEL_SHOP_CASH, number, a, b, c);
}
std::string PaymentString(int number, std::string_view a = {}) {
    return game::GameData::GetUIString(game::PanelUiDefine::PAYMENT_ERROR, number, a);
}
std::string Gems() { return game::GameData::GetRewardName(8, 0); }

// Every box the shop asks for, noted by its text and answered from a queue
// (Yes once the queue is empty).
class CashBoxes final : public game::ISceneGlobal {
public:
    // The scene is borrowed and has to outlive the boxes.
    explicit CashBoxes(game::SceneBase* scene) : scene_(scene) {}
    // The panel lock is the opposite of the collider state: enabling the colliders lifts the lock.
    void DoSetColliderEnable(bool enable) override { scene_->SetPanelEventLock(!enable); }
    game::ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    // Answers inside the request itself, so no box stays open and a test can count the texts to
    // see how far a purchase has come.
    void RequestMsgbox(const MsgboxPtr& request) override {
        texts.push_back(request->title);
        MsgboxAck answer = MsgboxAck::Yes;
        if (!answers.empty()) {
            answer = answers.front();
            // Taken off the queue before Answer runs, because an answer may lead straight to
            // another box, which must get the next entry.
            answers.pop_front();
        }
        request->Answer(answer);
    }
    std::deque<MsgboxAck> answers;
    std::vector<std::string> texts;

private:
    game::SceneBase* scene_;
};

// The platform's store: it prices the products it is given and charges, or
// fails with a code; held, a purchase waits until it is let go.
class StoreBilling final : public game::IPlatformBilling {
public:
    game::RoutinePtr coCheckUpdate() override { return Ended(); }
    // The sink is called before the routine is returned. An id without an entry in prices is
    // passed over in silence, which is how an item on sale ends up without a store price.
    game::RoutinePtr coQueryProducts(std::vector<std::string> ids, ProductSink sink) override {
        for (const std::string& id : ids)
            if (const auto found = prices.find(id); found != prices.end())
                sink(id, game::BillingProductInfo(found->second, "0.99", "USD", "US"));
        return Ended();
    }
    game::RoutinePtr coPurchase(const std::string& productId, const std::string& orderId,
                                const std::string& payload) override {
        // Noted at the call, before the routine runs, so a test can see that a purchase has
        // reached the store while it is still being held.
        purchases.push_back({productId, orderId, payload});
        return Charge();
    }
    int LastErrorCode() const override { return code; }

    struct Purchase {
        std::string productId, orderId, payload;
    };
    std::map<std::string, std::string> prices;
    std::vector<Purchase> purchases;
    // Zero lets the charge succeed; another value makes it fail and becomes the error code.
    int failure = 0;
    int code = 0;
    bool hold = false;

private:
    static game::Task Ended() { co_return; }
    // Reads hold and failure as it is resumed, not when the purchase is made, so a test can let a
    // waiting charge go or change its outcome. It uses this object across frames, so the billing
    // has to stay alive until it ends.
    game::Task Charge() {
        while (hold) co_yield nullptr;
        // Set before the result is handed over, so that LastErrorCode already fits when the caller
        // sees a false.
        code = failure;
        co_yield game::QxCoroutine::Return(failure == 0);
    }
};

using Reports = game::testing::RecordedAttribution;

// The item is used without a null check, so the id has to be in the loaded catalogue.
std::string ProductOf(int item) { return ManagerPayStore::Instance().GetItem(item)->VProductID; }

// Joins the panel world with a link to the development server. A test that buys calls Connect
// itself; listing items and leaving the popup are tested without a connection.
class PanelShopCashTest : public shop_testing::ShopTestWorld, public game::testing::DevServerLink {
protected:
    PanelShopCashTest() {
        services = game::PanelSceneServices::Install(root);
        boxes = std::make_shared<CashBoxes>(scene);
        // Installed after the panel services, so that questions go to the queue of answers.
        game::SceneServices::InstallGlobal(boxes);
        game::PlatformServices::InstallBilling(billing);
        game::PlatformServices::InstallAttribution(reports);
        // With a signed-in provider the purchase goes straight to the buy question; a guest would
        // first be asked to bind an account.
        game::QXOrvoGamePlugin::ownerProviderId = game::QXOrvoGamePlugin::AuthProviderORVO;
        ManagerPayStore& store = ManagerPayStore::Instance();
        // The store is shared between tests, so its catalogue, first-payment state and items on
        // sale are all set anew.
        store.Reload();
        store.bFirstPayState = false;
        game::ServerBitArray onSale;
        // The bit number is the pay item's id.
        for (int id : {Handful, Pouch, Chest, Vault}) onSale.SetBit(id, true);
        store.SetOnSellPayItem(onSale);
        // The vault has no store price: it is not listed.
        for (int id : {Handful, Pouch, Chest}) billing->prices[ProductOf(id)] = "$" + std::to_string(id - 10) + ".99";
    }
    // Undoes the global settings, since they would otherwise reach into the next test.
    ~PanelShopCashTest() override {
        game::PlatformServices::InstallBilling(nullptr);
        game::PlatformServices::InstallAttribution(nullptr);
        game::QXOrvoGamePlugin::ownerProviderId = game::QXOrvoGamePlugin::AuthProviderNone;
#ifdef TACTICS_DEVELOPMENT
        PanelShopCash::developmentPurchase = false;
#endif
        // Drops purchases still running on the store's own worker, which would otherwise go on
        // after the fixture is gone.
        ManagerPayStore::Instance().Worker().Clear();
    }

    // Both base classes have a member called manager, one for panels and one for the network, so
    // these two accessors name the base they mean.
    game::PanelManager* Panels() const { return panel_testing::PanelTestWorld::manager; }
    game::NetManager& Net() { return game::testing::DevServerLink::manager; }

    PanelShopCash* Open(std::any value = {}) {
        // The first call loads the panel, and later calls show the same one again. The value is
        // moved in just one of the two branches.
        if (!Panels()->PanelIsExist(PanelShopCash::PanelName))
            Panels()->CoroutineWorker() + Panels()->LoadPanelAndActive(PanelShopCash::PanelName, root, std::move(value));
        else
            Panels()->SetPanelActive(PanelShopCash::PanelName, true, std::move(value));
        // The condition is never met, so this runs exactly five frames. The pointer is fetched
        // afterwards, once the panel has had time to load.
        Play([] { return false; }, 5);
        panel = Panels()->GetPanel<PanelShopCash>(PanelShopCash::PanelName);
        return panel;
    }
    // Frames of the world, the connection and the global scene's services.
    bool Play(const std::function<bool()>& done, int frames = 600) {
        // The condition is tested before each frame and once more at the end, so a change in the
        // last frame still counts. At 30 frames a second, the default of 600 allows 20 s.
        for (int i = 0; i < frames && !done(); ++i) {
            NetFrame();
            game::SceneGlobal::StepServiceExecutors();
            engine.Frame(1.0 / 30.0);
        }
        return done();
    }
    // Runs the button's click routine on the panel's worker. The panel has to be open, and a
    // failed assertion here leaves Press but not the calling test.
    void Press(const engine::Ref<engine::GameObject>& button) {
        game::QxEventListener* listener = panel->UIEvent(*button);
        ASSERT_TRUE(listener->runClick);
        panel->GetWorker() + listener->runClick(*button);
    }
    std::string Price() const { return panel->_lbPrice->Text(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }
    // The requests of one command, their bodies in order.
    void Observe() {
        server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            received.push_back(request.command);
            // Keeps the latest body of a command, while the next line collects them all in order.
            bodies[request.command].assign(request.body.begin(), request.body.end());
            all[request.command].emplace_back(request.body.begin(), request.body.end());
        });
    }
    // Reads the console lines from the bodies of command 2. The length is stored low byte first:
    // for the nine characters of "addgold 0" the bytes are 9 and 0, so the text runs from offset 3
    // up to 12. Bodies too short to hold a length are skipped.
    std::vector<std::string> ConsoleLines() const {
        std::vector<std::string> lines;
        if (const auto found = all.find(2); found != all.end())
            for (const Bytes& body : found->second)
                // The table's count byte, then the inline line with its u16 length.
                if (body.size() >= 3) lines.emplace_back(body.begin() + 3, body.begin() + 3 + (body[1] | body[2] << 8));
        return lines;
    }
    // Returns an empty string when there is no trade or more than one, so a test fails instead of
    // picking one of several.
    std::string OnlyTrade() {
        const auto& trades = server.Logic().PayStore().Trades();
        return trades.size() == 1 ? trades.begin()->first : std::string();
    }

    std::shared_ptr<game::PanelSceneServices> services;
    std::shared_ptr<CashBoxes> boxes;
    // Created with the members, because the constructor's body already installs it and sets its
    // prices.
    std::shared_ptr<StoreBilling> billing = std::make_shared<StoreBilling>();
    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
    std::map<std::uint16_t, std::vector<Bytes>> all;
    // Belongs to the panel manager and is invalid once the panel is destroyed; Open fetches it
    // again.
    PanelShopCash* panel = nullptr;
};

TEST_F(PanelShopCashTest, TheListShowsThePricedItemsOnSaleWithTheirGoldAndSelectsTheFirst) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(panel->MissingParts().empty());
    EXPECT_EQ(panel->Mode(), Mode::Lobby);
    EXPECT_FALSE(Shown(panel->btnBack)) << "the lobby's page has no back button";
    EXPECT_TRUE(Shown(panel->lobbyTransform));
    EXPECT_FALSE(Shown(panel->BattleTransform));
    // There is one shop object, which is moved under the transform of the current mode.
    EXPECT_EQ(panel->ShopObject->GetTransform().Parent(), &panel->lobbyTransform->GetTransform());
    EXPECT_TRUE(Shown(panel->_btnBuy));
    EXPECT_EQ(panel->lbItemInfo->Text(), CashString(PanelShopCash::InfoString));

    const std::vector<PayItemHandler*> rows = panel->VisibleRows();
    ASSERT_EQ(rows.size(), 3u) << "the vault has no store price";
    // The texts are matched exactly, including the leading space that comes with a bracketed
    // extra. The extra is a tenth of 330 for the pouch and a fifth of 1090 for the chest.
    const std::pair<int, const char*> gold[] = {{Handful, "60"}, {Pouch, " 330 (+33)"}, {Chest, " 1090 (+218)"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(gold[i].first);
        EXPECT_EQ(rows[i]->nID(), gold[i].first);
        EXPECT_EQ(rows[i]->_lbCashCount->Text(), gold[i].second);
        EXPECT_EQ(rows[i]->_lbPrice->Text(), "$" + std::to_string(gold[i].first - 10) + ".99");
        EXPECT_EQ(rows[i]->_lbPriceOnButton->Text(), rows[i]->_lbPrice->Text());
        EXPECT_EQ(rows[i]->_lbPayItemName->Text(), Gems());
        EXPECT_EQ(rows[i]->IsSelect(), i == 0);
        // The two sprites take turns: the selected row shows one, and the other rows show the
        // other.
        EXPECT_EQ(rows[i]->_spSelect->GetGameObject().ActiveSelf(), i == 0);
        EXPECT_EQ(rows[i]->_spBaclBack->GetGameObject().ActiveSelf(), i != 0);
    }
    EXPECT_EQ(panel->SelectedPayItemID(), Handful);
    EXPECT_EQ(Price(), "$1.99");
    // Only the chest has an effect under its icon, named by its icon.
    EXPECT_EQ(rows[0]->EffectObject(), nullptr);
    ASSERT_NE(rows[2]->EffectObject(), nullptr);
    EXPECT_EQ(rows[2]->EffectObject()->Name(), "103");

    panel->OnSelectItem(rows[1]->GetGameObject());
    EXPECT_EQ(panel->SelectedPayItemID(), Pouch);
    EXPECT_EQ(Price(), "$2.99");
    EXPECT_FALSE(rows[0]->IsSelect());
    EXPECT_TRUE(rows[1]->IsSelect());

    // The store reports no price at all: nothing is listed, the price is "?".
    billing->prices.clear();
    // Changed before the redraw, so that the empty price list and the first-payment text are
    // picked up together.
    ManagerPayStore::Instance().bFirstPayState = true;
    testing_support::LogCapture log;
    panel->MarkUIDirty();
    Play([] { return false; }, 5);
    EXPECT_TRUE(panel->VisibleRows().empty());
    EXPECT_EQ(Price(), "$2.99") << "the pouch is still selected, with its catalogue price";
    EXPECT_EQ(panel->lbItemInfo->Text(), CashString(PanelShopCash::FirstPaymentString));
    EXPECT_TRUE(Shown(panel->_btnBuy));
    // A redraw keeps the selection but a new showing drops it, so the panel is hidden and opened
    // again to get the state with nothing selected.
    Panels()->SetPanelActive(PanelShopCash::PanelName, false);
    Open();
    EXPECT_EQ(panel->SelectedPayItemID(), 0) << "a new showing clears the selection";
    EXPECT_EQ(Price(), "?");
    const auto warnings = log.Lines(engine::LogType::Warning);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [](const std::string& line) { return line.find("payItemData is NULL!!!") != std::string::npos; }));
}

TEST_F(PanelShopCashTest, APurchaseCreatesTheTradeBuysWithItsParameterAndNamesTheGoldOnceSettled) {
    ASSERT_NE(Open(), nullptr);
    Connect();
    Observe();
    // A guest is asked to bind an account first; No goes on.
    game::QXOrvoGamePlugin::ownerProviderId = game::QXOrvoGamePlugin::AuthProviderGuest;
    // No is for the binding question and Yes for the buy question. The third box finds the queue
    // empty and gets the default Yes.
    boxes->answers = {MsgboxAck::No, MsgboxAck::Yes};
    game::PlayerGlobal::Instance()->playerID(4321);
    // The two ids differ, so the reports below show which of them is sent.
    game::PlayerGlobal::Instance()->nPlayerGID(77000004321);
    Press(panel->_btnBuy);
    ASSERT_TRUE(Play([&] { return boxes->texts.size() == 3; }));
    EXPECT_EQ(boxes->texts[1], CashString(PanelShopCash::BuyQuestionString, "$1.99", Gems(), "60"));
    EXPECT_EQ(boxes->texts[2], CashString(PanelShopCash::BoughtString, Gems(), "60"));

    // 298: u16 id, payment type 3, the product id, the price in dollars.
    const std::string product = ProductOf(Handful);
    // The id and the text length are 16-bit values with the low byte first. Both fit in one byte,
    // so a zero follows each.
    Bytes create{Handful, 0, 3, std::uint8_t(product.size()), 0};
    create.insert(create.end(), product.begin(), product.end());
    create.insert(create.end(), {1, 0, 0, 0});
    EXPECT_EQ(bodies[298], create);
    const std::string trade = OnlyTrade();
    ASSERT_FALSE(trade.empty());
    // The settlement carries nothing but the trade id, after its 16-bit length.
    Bytes settle{std::uint8_t(trade.size()), 0};
    settle.insert(settle.end(), trade.begin(), trade.end());
    EXPECT_EQ(bodies[303], settle);
    EXPECT_TRUE(server.Logic().PayStore().Trades().at(trade).settled);

    ASSERT_EQ(billing->purchases.size(), 1u);
    EXPECT_EQ(billing->purchases[0].productId, product);
    EXPECT_EQ(billing->purchases[0].orderId, trade);
    EXPECT_EQ(billing->purchases[0].payload, R"({"qx_trade_id":")" + trade + R"(","item":"11","game":""})");
    ASSERT_EQ(reports->Names(), (std::vector<std::string>{"purchase", "pay_user"}));
    const game::AttributionEvent& purchase = reports->reports[0].event;
    const std::string player = "77000004321";
    EXPECT_EQ(reports->reports[0].userId, player) << "the player signed in";
    EXPECT_EQ(reports->reports[1].userId, player);
    EXPECT_FALSE(purchase.advertiserRefId.empty()) << "the store's order";
    // 0.99 is the amount StoreBilling gives along with the label "$1.99"; the report carries the
    // amount, not the label.
    EXPECT_EQ(purchase.items, (std::vector<game::AttributionItem>{{product, 0.99, 1}}));
    ASSERT_TRUE(purchase.revenue);
    EXPECT_DOUBLE_EQ(*purchase.revenue, 0.99);
    EXPECT_TRUE(reports->reports[1].event.advertiserRefId.empty());
}

TEST_F(PanelShopCashTest, AFailedStorePurchaseCancelsTheSettlementAndNamesTheFailure) {
    ASSERT_NE(Open(), nullptr);
    Connect();
    Observe();
    // A cancelled purchase has a text of its own, while other failures use a general text with the
    // code filled in.
    const std::pair<int, std::string> failures[] = {
        {ManagerPayStore::StoreCancelledCode, PaymentString(3)},
        {-1, PaymentString(1, "-1")},
    };
    for (const auto& [code, text] : failures) {
        SCOPED_TRACE(code);
        // The number of boxes marks the progress of a purchase, so each failure starts with an
        // empty list. The first box is the buy question and the second names the failure.
        boxes->texts.clear();
        billing->failure = code;
        // The count runs on across both failures, so each one is measured from its own start.
        const int sent = Count(298);
        Press(panel->_btnBuy);
        ASSERT_TRUE(Play([&] { return boxes->texts.size() == 2; }));
        // Ten more frames give a wrongly shown third box time to appear before the boxes are
        // counted.
        Play([] { return false; }, 10);
        EXPECT_EQ(boxes->texts[1], text);
        EXPECT_EQ(boxes->texts.size(), 2u) << "no box of a bought item";
        EXPECT_EQ(Count(298), sent + 1);
        EXPECT_EQ(Net().PendingCount(), 0u) << "the settlement was cancelled";
        EXPECT_FALSE(Net().IsBlocking());
    }
    EXPECT_TRUE(reports->reports.empty());
}

#ifdef TACTICS_DEVELOPMENT
TEST_F(PanelShopCashTest, TheDevelopmentPurchaseAsksTheConsoleForTheGoldAndCreatesNoTrade) {
    ASSERT_NE(Open(), nullptr);
    Connect();
    Observe();
    // A static flag that outlives the test; the fixture's destructor turns it off again.
    PanelShopCash::developmentPurchase = true;
    Press(panel->_btnBuy);
    ASSERT_TRUE(Play([&] { return boxes->texts.size() == 2; }));
    // The bought box may appear before the second console line has arrived, so the test waits up
    // to 30 more frames for it.
    Play([&] { return ConsoleLines().size() == 2; }, 30);
    EXPECT_EQ(ConsoleLines(), (std::vector<std::string>{"addgold 60 1", "addgold 0"}));
    EXPECT_EQ(boxes->texts[1], CashString(PanelShopCash::BoughtString, Gems(), "60"));
    EXPECT_EQ(Count(298), 0);
    EXPECT_TRUE(billing->purchases.empty());
}
#endif

// The popup a battle opens and awaits.
class BattleShopTest : public PanelShopCashTest {
protected:
    // Shows the popup the way a battle does, and returns the node that tells when the wait is
    // over. It fetches the panel again, so it also works after the panel was destroyed.
    game::QxCoroutine Await() {
        // The battle scene has loaded the screen: the popup is only shown.
        if (!Panels()->PanelIsExist(PanelShopCash::PanelName)) {
            Open();
            Panels()->SetPanelActive(PanelShopCash::PanelName, false);
        }
        shop = PanelShopCash::ShowBattleShop();
        game::QxCoroutine node = executor.AddParalleledTask(shop);
        Play([&] { return Panels()->PanelIsActive(PanelShopCash::PanelName); }, 10);
        panel = Panels()->GetPanel<PanelShopCash>(PanelShopCash::PanelName);
        return node;
    }
    // Kept because the popup's answer is read from the routine, while the node only tells that it
    // has ended.
    game::RoutinePtr shop;
};

TEST_F(BattleShopTest, BackAsksBeforeLeavingAndASettledPurchaseClosesThePopupWithTrue) {
    game::QxCoroutine node = Await();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Mode(), Mode::Battle);
    EXPECT_TRUE(Shown(panel->btnBack));
    EXPECT_TRUE(Shown(panel->BattleTransform));
    EXPECT_EQ(panel->ShopObject->GetTransform().Parent(), &panel->BattleTransform->GetTransform());

    // One answer is queued, so the first press on Back gets No and the second falls through to the
    // default Yes.
    boxes->answers = {MsgboxAck::No};
    Press(panel->btnBack);
    Play([] { return false; }, 5);
    EXPECT_EQ(boxes->texts,
              std::vector<std::string>{game::GameData::GetUIString(game::PanelUiDefine::COMMON,
                                                                   PanelShopCash::LeaveQuestionString)});
    EXPECT_TRUE(panel->IsActive()) << "No keeps the popup";
    Press(panel->btnBack);
    ASSERT_TRUE(Play([&] { return node.isDone(); }));
    EXPECT_FALSE(panel->IsActive());
    // Leaving ends in Cancel and a settled purchase ends in Close, so the mode tells the two
    // endings apart.
    EXPECT_EQ(panel->Mode(), Mode::Cancel);
    // The second argument is the opposite of the expected result, so the check cannot pass merely
    // by getting it back.
    EXPECT_FALSE(game::QxCoroutine::GetResult<bool>(shop, true));

    Connect();
    boxes->texts.clear();
    node = Await();
    Press(panel->_btnBuy);
    ASSERT_TRUE(Play([&] { return node.isDone(); }));
    EXPECT_TRUE(game::QxCoroutine::GetResult<bool>(shop, false));
    EXPECT_EQ(panel->Mode(), Mode::Close);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(boxes->texts.size(), 1u) << "the buy question only: no box over the battle";
    EXPECT_TRUE(server.Logic().PayStore().Trades().at(OnlyTrade()).settled);
    EXPECT_TRUE(reports->reports.empty()) << "a purchase in a battle is not reported";
}

TEST_F(BattleShopTest, APurchaseIsSettledWhenThePopupIsHiddenOrGoneWhileTheStoreCharges) {
    Connect();
    Observe();
    // Hiding comes first because it leaves the panel loaded for the second round, which then
    // destroys it.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        // Each round adds one trade and one purchase, so the wait below is for 1 purchase in the
        // first round and 2 in the second.
        const std::size_t trades = server.Logic().PayStore().Trades().size();
        game::QxCoroutine node = Await();
        ASSERT_NE(panel, nullptr);
        // Set before the press, so the charge is certain to be waiting when the popup goes away.
        billing->hold = true;
        Press(panel->_btnBuy);
        ASSERT_TRUE(Play([&] { return billing->purchases.size() == trades + 1; }));
        if (destroy)
            Panels()->RemoveAndDestroyPanel(PanelShopCash::PanelName);
        else
            Panels()->SetPanelActive(PanelShopCash::PanelName, false);
        // The battle's wait has to end while the charge is still held, so the popup's end does not
        // depend on the store.
        ASSERT_TRUE(Play([&] { return node.isDone(); }));
        EXPECT_FALSE(game::QxCoroutine::GetResult<bool>(shop, true)) << "the popup ended without a settlement";
        billing->hold = false;
        // The purchase runs on the store manager's worker and not on the panel's, so it can finish
        // without the popup. An idle worker means that the settlement has been dealt with.
        ASSERT_TRUE(Play([&] { return ManagerPayStore::Instance().Worker().isIdle(); }));
        const std::string trade = billing->purchases.back().orderId;
        EXPECT_TRUE(server.Logic().PayStore().Trades().at(trade).settled);
        EXPECT_EQ(Net().PendingCount(), 0u) << "no settlement is left waiting";
        EXPECT_FALSE(Net().IsBlocking());
    }
}

} // namespace
