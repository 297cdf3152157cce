/*
 * Imitates a billing store from the design data's pay items, in development builds only. The three
 * co functions are plain functions: they do their work during the call and return a small routine
 * that only carries the end or the result. Error code and purchase list are therefore up to date
 * before that routine is run.
 */
#ifdef TACTICS_DEVELOPMENT

#include "player/platform/DesktopBillingStore.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/Task.h"
#include "design/PayitemDataPacket.h"
#include "player/commerce/CurrencyFormat.h"
#include "player/commerce/ManagerPayStore.h"

namespace game {

namespace {

Task coEnded()
{
    co_return;
}

Task coAnswer(bool charged)
{
    co_yield QxCoroutine::Return(charged);
}

} // namespace

// The first row with the right group and product id wins; a table that is not there or an empty id
// gives none.
std::optional<BillingProductInfo> DesktopBillingStore::ProductOf(const std::string& productId)
{
    const PayitemDataPacket* table = PayitemDataPacket::Instance();
    if (!table || productId.empty())
        return std::nullopt;
    for (const PayitemGameData& row : table->DataList) {
        if (row.group != ManagerPayStore::PayItemGroup() || row.productid.view() != productId)
            continue;
        return BillingProductInfo(CurrencyFormat::WholeAmount(row.priceNT), std::to_string(row.priceNT), "USD",
                                  "US");
    }
    return std::nullopt;
}

RoutinePtr DesktopBillingStore::coCheckUpdate() { return coEnded(); }

// The sink is called in the order of the ids, before this returns; unknown ids are passed over in
// silence.
RoutinePtr DesktopBillingStore::coQueryProducts(std::vector<std::string> productIds, ProductSink sink)
{
    for (const std::string& id : productIds) {
        if (auto product = ProductOf(id); product && sink)
            sink(id, *product);
    }
    return coEnded();
}

RoutinePtr DesktopBillingStore::coPurchase(const std::string& productId, const std::string& orderId,
                                           const std::string& payload)
{
    // A set failure comes before the product check, so even an unknown product then reports that
    // code and not -2.
    if (failure_) {
        errorCode_ = *failure_;
        Log::Warn("desktop store: the purchase of {0} fails with {1}", productId, errorCode_);
        return coAnswer(false);
    }
    if (!ProductOf(productId)) {
        errorCode_ = UnknownProductCode;
        Log::Warn("desktop store: no pay item sells {0}", productId);
        return coAnswer(false);
    }
    errorCode_ = 0;
    purchases_.push_back({productId, orderId, payload});
    Log::Info("desktop store: {0} charged for trade {1}", productId, orderId);
    return coAnswer(true);
}

} // namespace game

#endif // TACTICS_DEVELOPMENT
