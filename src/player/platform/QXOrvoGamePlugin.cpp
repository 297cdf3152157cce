/*
 * Routes the plug-in's static calls to the billing and analytics services in use, looking the
 * service up on each call. The product query is the one with work of its own: it asks for the ids
 * ManagerPayStore sells and writes each answer back into that store.
 */
#include "player/platform/QXOrvoGamePlugin.h"

#include "core/Task.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/platform/PlatformServices.h"

namespace game {

namespace {

Task coGetProductInfo()
{
    ManagerPayStore& store = ManagerPayStore::Instance();
    // The store is captured by reference because answers may arrive while this routine is
    // suspended, and they must land in the one store.
    auto sink = [&store](const std::string& productId, const BillingProductInfo& info) {
        store.UpdateProductInfo(productId, info);
    };
    RoutinePtr query = PlatformServices::Billing().coQueryProducts(store.GetSellVProductIDs(), std::move(sink));
    co_yield query;
}

} // namespace

RoutinePtr QXOrvoGamePlugin::coOrvoCheckUpdate() { return PlatformServices::Billing().coCheckUpdate(); }

RoutinePtr QXOrvoGamePlugin::billingGetProductInfo() { return coGetProductInfo(); }

RoutinePtr QXOrvoGamePlugin::billingDoPurchase(const std::string& productId, const std::string& orderId,
                                               const std::string& param)
{
    return PlatformServices::Billing().coPurchase(productId, orderId, param);
}

int QXOrvoGamePlugin::nErrorCode() { return PlatformServices::Billing().LastErrorCode(); }

void QXOrvoGamePlugin::spriglyTrackSequentialEvents(const std::string& key, const std::string& value)
{
    PlatformServices::Analytics().TrackSequentialEvent(key, value);
}

void QXOrvoGamePlugin::spriglySetUserState(int state)
{
    IPlatformAnalytics& analytics = PlatformServices::Analytics();
    // A state equal to the current one is not set again.
    if (analytics.UserState() != state)
        analytics.SetUserState(state);
}

} // namespace game
