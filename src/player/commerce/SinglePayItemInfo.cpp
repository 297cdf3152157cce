/*
 * Fills a pay item from two sources: the design row gives its contents and fallback price, and the
 * platform's store gives the live price. They write separate fields, so refreshing one does not
 * wipe the other.
 */
#include "player/commerce/SinglePayItemInfo.h"

#include "design/GameData.h"
#include "design/PayitemDataPacket.h"
#include "player/commerce/CurrencyFormat.h"
#include "player/platform/PlatformServices.h"

namespace game {

void SinglePayItemInfoBase::Reload()
{
    const PayitemGameData* row = GameData::Instance().GetPayItemData(ID);
    if (!row)
        return;
    Icon = row->icon;
    PayGroup = row->group;
    Comment = row->comment.str();
    ShowIndex = row->showindex;
    Type = row->type;
    Flag = row->flag;
    Count = row->count;
    BonusP = row->bonus;
    Totalcount = row->totalcount;
    // The bonus is derived from the two counts: a total of 120 with a count of 100 gives 20.
    BonusCount = row->totalcount - row->count;
    PriceNT = row->priceNT;
    PriceUSD = row->price;
    SpCheckCode = row->spcheckcode;
    MailReward = row->mailreward;
    VProductID = row->productid.str();
}

void SinglePayItemInfo::SetProductInfo(const BillingProductInfo& info)
{
    VP_FormattedPrice = info.getDisplayPrice();
    VP_Price = info.getPrice();
    VP_PriceCurrencyCode = info.getCurrency();
    VP_StoreLocation = info.getStoreLocation();
    VP_IsExist = true;
}

std::string SinglePayItemInfo::FormattedPrice() const
{
    if (!VP_FormattedPrice.empty())
        return VP_FormattedPrice;
    return CurrencyFormat::WholeAmount(PriceNT);
}

} // namespace game
