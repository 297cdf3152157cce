/*
 * Runs a real-money purchase, and the product query, as coroutines that yield to each platform or
 * server step and resume with its result. A purchase passes one payment request along: the pay
 * store creates it with a trade id, the platform's billing charges under that id, and the
 * settlement takes the same request. The trade has to exist before the charge because the charge
 * carries its id. A trade that is not created or a charge that fails ends the task with false
 * before the next step.
 */
#include "player/commerce/PayStorePurchase.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/Task.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/platform/PlatformServices.h"
#include "player/platform/QXOrvoTunePlugin.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneServices.h"

#include <cmath>
#include <cstdlib>

namespace game {

namespace {

using PaymentPtr = std::shared_ptr<ManagerPayStore::PaymentRequest>;

// The store's price text as a number; 0, with a warning, when it is none.
double StorePrice(const std::string& text)
{
    char* end = nullptr;
    const double price = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so the end pointer exposes a tail: "4.99"
    // gives 4.99, while "4.99 USD" stops at the space and gives 0. "inf" and "nan" parse to the
    // end and are caught by isfinite.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(price)) {
        Log::Warn("Try parse vp price falied.");
        return 0.0;
    }
    return price;
}

// The store is held by reference across the yields, so it must outlive the task. The game name is
// a copy, because the caller's string may be gone when the task resumes.
Task coBuyTask(ManagerPayStore& store, int payitemID, std::string gameName, bool reportPurchase)
{
    co_yield PlatformServices::Billing().coCheckUpdate();

    RoutinePtr create = store.coCreatePayment(payitemID);
    co_yield create;
    const PaymentPtr req = QxCoroutine::GetResult<PaymentPtr>(create);
    if (!req) {
        co_yield QxCoroutine::Return(false);
        co_return;
    }

    const std::string payload = ManagerPayStore::StorePayload(req->tradeId, req->payitem->ID, gameName);
    RoutinePtr purchase = PlatformServices::Billing().coPurchase(req->payitem->VProductID, req->tradeId, payload);
    co_yield purchase;
    if (!QxCoroutine::GetResult<bool>(purchase, false)) {
        // The trade was opened before the charge, so a failed charge has to cancel the request
        // that is still held for it.
        NetManager::Instance().CancelAsync(req->request);
        const int code = PlatformServices::Billing().LastErrorCode();
        const std::string text =
            code == ManagerPayStore::StoreCancelledCode
                ? GameData::GetUIString(PanelUiDefine::PAYMENT_ERROR, ManagerPayStore::PaymentErrorCancelled)
                : GameData::GetUIString(PanelUiDefine::PAYMENT_ERROR, ManagerPayStore::PaymentErrorCode,
                                        std::to_string(code));
        RoutinePtr box = SceneServices::Global().RequestMsgbox_Confirm(text, {});
        co_yield box;
        co_yield QxCoroutine::Return(false);
        co_return;
    }

    RoutinePtr settled = store.coSettledPayment(req);
    co_yield settled;
    const bool done = QxCoroutine::GetResult<bool>(settled, false);
    if (done)
        Log::Info("trade {0} settled: pay item {1}, order {2}", req->tradeId, req->payitem->ID, req->vp_orderId);
    if (done && reportPurchase) {
        QXOrvoTunePlugin::Purchase(req->vp_orderId, req->payitem->VProductID, StorePrice(req->payitem->VP_Price),
                                   req->payitem->VP_PriceCurrencyCode);
    }
    co_yield QxCoroutine::Return(done);
}

Task coGetProductInfoTask(ManagerPayStore& store)
{
    // The sink keeps a reference to the store, which must therefore live until the query has
    // finished reporting.
    auto sink = [&store](const std::string& productId, const BillingProductInfo& info) {
        store.UpdateProductInfo(productId, info);
    };
    RoutinePtr query = PlatformServices::Billing().coQueryProducts(store.GetSellVProductIDs(), std::move(sink));
    co_yield query;
}

} // namespace

RoutinePtr PayStorePurchase::coBuy(ManagerPayStore& store, int payitemID, std::string gameName, bool reportPurchase)
{
    return coBuyTask(store, payitemID, std::move(gameName), reportPurchase);
}

RoutinePtr PayStorePurchase::coGetProductInfo(ManagerPayStore& store) { return coGetProductInfoTask(store); }

} // namespace game
