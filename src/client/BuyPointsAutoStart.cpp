/*
 * Runs a single purchase without a player at the controls, either a pay item or a gacha. Each
 * class only hands its base a lambda that builds the matching coroutine, and the base decides when
 * to call it and steps the result. The catalogue lookups therefore happen when the purchase
 * starts, not when the object is constructed.
 */
#include "client/BuyPointsAutoStart.h"

#ifdef TACTICS_DEVELOPMENT

#include "core/Log.h"
#include "core/Task.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/commerce/PayStorePurchase.h"
#include "player/commerce/SinglePayItemInfo.h"
#include "scenes/SceneServices.h"

#include <string>

namespace game {

namespace {

// The cash shop's box of a settled purchase, and the reward type it names.
constexpr int BoughtString = 3;
constexpr int GoldReward = 8;

Task coBuyPoints(int payItemId)
{
    co_yield PayStorePurchase::coGetProductInfo(ManagerPayStore::Instance());
    // The routine stays in a variable because its result is read from it after the wait; a routine
    // that left no result counts as not bought.
    RoutinePtr buy = PayStorePurchase::coBuy(ManagerPayStore::Instance(), payItemId);
    co_yield buy;
    if (QxCoroutine::GetResult<bool>(buy, false)) {
        Log::Info("--buy-points: pay item {0} bought and settled", payItemId);
        // As the cash shop ends a purchase: what arrived, in a box.
        const auto item = ManagerPayStore::Instance().GetSellVProduct(payItemId);
        // An item that the store no longer lists gives 0 here, so the box still shows.
        const int received = item ? item->Totalcount : 0;
        SceneServices::Global().RequestMsgbox_Confirm(
            GameData::GetUIString(PanelUiDefine::PANEL_SHOP_CASH, BoughtString, GameData::GetRewardName(GoldReward, 0),
                                  std::to_string(received)),
            {});
    } else
        Log::Warn("--buy-points: pay item {0} was not bought", payItemId);
}

Task coBuyGacha(int gachaId)
{
    const ManagerGashapon::GashaPtr item = ManagerGashapon::Instance().GetItem(gachaId);
    // The first price type wins if it is above 0, otherwise the second is taken: 3 and 2 give 3, 0
    // and 2 give 2. An unknown gacha keeps 0 and the request still goes out after the warning.
    int priceType = 0;
    if (item)
        priceType = item->nPriceType1 > 0 ? item->nPriceType1 : item->nPriceType2;
    else
        Log::Warn("--buy-gacha: gacha {0} is not in the catalogue", gachaId);
    co_yield ManagerGashapon::Instance().coBuyItem(gachaId, priceType, nullptr);
}

} // namespace

BuyPointsAutoStart::BuyPointsAutoStart(int payItemId, std::function<bool()> ready)
    : DevTaskAutoStart([payItemId]() -> RoutinePtr { return coBuyPoints(payItemId); }, std::move(ready))
{
}

BuyGachaAutoStart::BuyGachaAutoStart(int gachaId, std::function<bool()> ready)
    : DevTaskAutoStart([gachaId]() -> RoutinePtr { return coBuyGacha(gachaId); }, std::move(ready))
{
}

} // namespace game

#endif // TACTICS_DEVELOPMENT
