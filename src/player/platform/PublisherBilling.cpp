/*
 * Forwards the store operations to the publisher plug-in's static calls and holds no state of its
 * own, so the returned routines and the last error code are the plug-in's.
 */
#include "player/platform/PublisherBilling.h"

#include "core/Task.h"
#include "scenes/QXOrvoGamePlugin.h"

namespace game {

RoutinePtr PublisherBilling::coCheckUpdate() { return QXOrvoGamePlugin::coOrvoCheckUpdate(); }

RoutinePtr PublisherBilling::coQueryProducts(std::vector<std::string> productIds, ProductSink sink) {
    return QXOrvoGamePlugin::billingGetProductInfo(
        std::move(productIds),
        [sink = std::move(sink)](const std::string& productId, const varnel::BillingProductInfo& info) {
            // An empty sink is allowed: calling an empty std::function would throw, so the product
            // is dropped instead.
            if (sink) sink(productId, info);
        });
}

RoutinePtr PublisherBilling::coPurchase(const std::string& productId, const std::string& orderId,
                                        const std::string& payload) {
    return QXOrvoGamePlugin::billingDoPurchase(productId, orderId, payload);
}

int PublisherBilling::LastErrorCode() const { return QXOrvoGamePlugin::nErrorCode; }

} // namespace game
