#pragma once

#include "player/commerce/ManagerShop.h"

namespace game::hero_testing {

// The sample's skill offer as the server opens it: shop item 14 sells skill
// 16 (Rally) for `money` and, when `gold` is above 0, for `gold`.
constexpr int Rally = 16, RallyItem = 14;

inline void OfferRally(bool open, int money = 2000, int gold = 0) {
    ManagerShop::Instance().Reload();
    SingleShopItemInfo item;
    item.nID = RallyItem;
    item.bIsOpen = open;
    item.nProductType = 14;
    item.nProductID1 = Rally;
    item.nPriceType1 = 7;
    item.nPrice1 = money;
    item.nPriceType2 = gold > 0 ? 8 : 0;
    item.nPrice2 = gold;
    ManagerShop::Instance().AddItem(item);
}

} // namespace game::hero_testing
