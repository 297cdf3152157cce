#include "client/BuyPointsAutoStart.h"

#ifdef TACTICS_DEVELOPMENT

#include "core/Log.h"
#include "core/Task.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/commerce/PayStorePurchase.h"
#include "player/platform/QXOrvoGamePlugin.h"

namespace game {

namespace {

Task coBuyPoints(int payItemId)
{
    co_yield QXOrvoGamePlugin::billingGetProductInfo();
    RoutinePtr buy = PayStorePurchase::coBuy(ManagerPayStore::Instance(), payItemId);
    co_yield buy;
    if (QxCoroutine::GetResult<bool>(buy, false))
        Log::Info("--buy-points: pay item {0} bought and settled", payItemId);
    else
        Log::Warn("--buy-points: pay item {0} was not bought", payItemId);
}

} // namespace

BuyPointsAutoStart::BuyPointsAutoStart(int payItemId, std::function<bool()> ready)
    : run_(std::move(ready), [payItemId] { return RoutinePtr(coBuyPoints(payItemId)); })
{
}

} // namespace game

#endif // TACTICS_DEVELOPMENT
