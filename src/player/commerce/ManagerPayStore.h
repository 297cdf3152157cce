#pragma once

#include "core/QxCoroutineExecuter.h"
#include "core/Routine.h"
#include "core/Task.h"
#include "core/ServerBitArray.h"
#include "player/commerce/SinglePayItemInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class BillingProductInfo;
class FlashAsyncRequest;
class FlashAsyncResponse;

// The client side of buying points with real money: the pay items of the
// platform's pay group, which of them the server has on sale, the store's
// prices, the point balances, and the two requests around a store purchase
// (298 creates the trade on the server, 303 waits for its settlement).
//
// A trade the store has charged is kept in the preferences until 303
// answers or the next login's balances arrive: a settlement that takes
// longer than the wait is not a failure, the points come with the server's
// pay-store message.
class ManagerPayStore {
public:
    // One purchase in progress.
    struct PaymentRequest {
        std::shared_ptr<SinglePayItemInfo> payitem;
        std::string tradeId;
        // The pending request 303.
        std::shared_ptr<FlashAsyncRequest> request;
        std::int32_t ack = 1;
        // The store's order id, from the answer to 303.
        std::string vp_orderId;
    };

    // A trade kept between the store's charge and the server's answer.
    struct KeptTrade {
        std::string tradeId;
        std::int32_t payItemId = 0;
        bool operator==(const KeptTrade&) const = default;
    };

    // The answer to 303 behind its code.
    struct Settlement {
        std::string tradeId;
        std::string orderId;
        std::int32_t payItemId = 0;
    };

    static constexpr std::int32_t SP_CDDE_NONE = 0;
    static constexpr std::int32_t SP_CDDE_FIRST_PAY = 1;
    static constexpr std::int32_t SP_CDDE_ACT = 100;

    static constexpr std::int32_t PAYMENT_GROUP_NONE = 1;
    static constexpr std::int32_t PAYMENT_GROUP_MOBILE = 200000001;
    static constexpr std::int32_t PAYMENT_GROUP_MYCARD = 200000002;
    static constexpr std::int32_t PAYMENT_GROUP_WyGAME = 200000003;
    static constexpr std::int32_t PAYMENT_GROUP_ORVO_ANDOIRD = 200000004;
    static constexpr std::int32_t PAYMENT_GROUP_ORVO_IOS = 200000005;

    static constexpr int CreateTradeRequest = 298;
    static constexpr int SettleTradeRequest = 303;
    static constexpr float CreateTimeout = 30.0f;
    static constexpr float SettleTimeout = 180.0f;
    // The store's code for a purchase the player cancelled.
    static constexpr int StoreCancelledCode = -62273;
    // The UI strings of the section PAYMENT_ERROR.
    static constexpr int PaymentErrorCode = 1;
    static constexpr int PaymentErrorCancelled = 3;
    static constexpr int PaymentErrorNoAnswer = 4;
    static constexpr int PaymentErrorStillSettling = 5;
    // The answer to 298 could not be read: nothing goes to the store.
    static constexpr int PaymentErrorUnreadable = 6;
    // PANEL_SHOP_CASH: the item cannot be bought now.
    static constexpr int ShopCashNotOnSale = 5;

    // A purchase run on the store's executor, as its starter sees it.
    struct PurchaseRun {
        bool done = false;
        // The purchase's bool result: true once the server has settled.
        bool settled = false;
    };

    // The manager of the process, made (and Init run) on first use.
    static ManagerPayStore& Instance();
    ManagerPayStore();
    ~ManagerPayStore();
    ManagerPayStore(const ManagerPayStore&) = delete;
    ManagerPayStore& operator=(const ManagerPayStore&) = delete;

    // Runs a purchase (a routine with a bool result) on the store's own
    // executor, which the global scene steps every frame: a trade the store
    // has charged goes on to its settlement whether the screen that started
    // it shows, hides or is gone. The starter watches the run it is given.
    std::shared_ptr<const PurchaseRun> StartPurchase(RoutinePtr purchase);
    QxCoroutineExecuter& Worker() { return worker_; }

    // The pay items of the platform's pay group, from the design data.
    void Init();
    // Re-reads the design row of every pay item.
    void Reload();

    // The pay item with that id, or null.
    std::shared_ptr<SinglePayItemInfo> GetItem(int id) const;
    const std::vector<std::shared_ptr<SinglePayItemInfo>>& Items() const { return _itemList; }
    // The items on sale in ascending ShowIndex order.
    const std::vector<std::shared_ptr<SinglePayItemInfo>>& SellList() const { return _sellList; }

    std::int32_t nStorePoint = 0;
    std::int32_t nFreePoint = 0;
    bool bFirstPayState = false;
    std::int32_t SpCode = 0;
    std::int32_t nTotalPoint() const { return nStorePoint + nFreePoint; }
    static constexpr std::int32_t curPaymentType = 3;
    // 200000005 on an iPhone, else 200000004.
    static std::int32_t PayItemGroup();

    void SetOnSellPayItem(const ServerBitArray& data);
    // Status above 0 puts the item on sale, else takes it off.
    void SetPayItemStatus(int payItemID, int status);
    bool isOpen(int payItemID) const;

    // The store product ids of the items on sale, each once; their VP_IsExist
    // is cleared until the store reports them again.
    std::vector<std::string> GetSellVProductIDs();
    void UpdateProductInfo(const std::string& productID, const BillingProductInfo& info);
    // The items on sale whose store price is known, in sell-list order.
    std::vector<std::shared_ptr<SinglePayItemInfo>> GetSellVProductList() const;
    std::shared_ptr<SinglePayItemInfo> GetSellVProduct(int id) const;

    // Result true.
    RoutinePtr coIsBillingSupport();
    // Result a std::shared_ptr<PaymentRequest>, or none when the purchase
    // cannot go on (the reason has been shown).
    RoutinePtr coCreatePayment(int payitemID);
    // Result true when the server has settled the trade.
    RoutinePtr coSettledPayment(std::shared_ptr<PaymentRequest> req);

    // The answers to 298 and 303, read behind their code of 0. The trade id
    // of 298: none when the reply ends before it or it is empty. The
    // settlement of 303: none when the reply ends before its fields or
    // names another trade or pay item than the one it answers.
    static std::optional<std::string> ReadCreatedTrade(FlashAsyncResponse& reply);
    static std::optional<Settlement> ReadSettlement(FlashAsyncResponse& reply, const std::string& tradeId,
                                                    std::int32_t payItemId);

    // The text that travels with the store purchase: a JSON object with the
    // trade id, the pay item id as decimal text and the game's name (empty
    // when unknown), in that order.
    static std::string StorePayload(const std::string& tradeId, int payItemId, const std::string& gameName = {});

    // The trade kept in the preferences, if any.
    static std::optional<KeptTrade> GetKeptTrade();
    static void ForgetKeptTrade();

private:
    Task coCreatePaymentTask(int payitemID);
    Task coSettledPaymentTask(std::shared_ptr<PaymentRequest> req);
    void UpdateSellList();
    static void KeepTrade(const KeptTrade& trade);

    std::vector<std::shared_ptr<SinglePayItemInfo>> _itemList;
    std::vector<std::shared_ptr<SinglePayItemInfo>> _sellList;
    ServerBitArray _payItemOpenStatus;
    QxCoroutineExecuter worker_;
};

} // namespace game
