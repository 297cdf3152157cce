#pragma once

#include <cstdint>
#include <string>

namespace game {

class BillingProductInfo;

// A real-money pay item as the design data describes it.
class SinglePayItemInfoBase {
public:
    explicit SinglePayItemInfoBase(std::int32_t id) : ID(id) {}
    virtual ~SinglePayItemInfoBase() = default;

    // Copies the design row of ID; without a row nothing changes.
    void Reload();

    std::int32_t ID = 0;
    std::int32_t Icon = 0;
    std::int32_t PayGroup = 0;
    // Never filled.
    std::string Name;
    std::string Comment;
    std::int32_t ShowIndex = 0;
    std::int32_t Type = 0;
    std::int32_t Flag = 0;
    std::int32_t Count = 0;
    std::int32_t BonusP = 0;
    // Totalcount - Count.
    std::int32_t BonusCount = 0;
    std::int32_t Totalcount = 0;
    // In the local currency, whole units; shown while the store gives no price.
    std::int32_t PriceNT = 0;
    // Sent to the server with the trade.
    std::int32_t PriceUSD = 0;
    std::int32_t SpCheckCode = 0;
    std::int32_t MailReward = 0;
    // The product id in the platform's store.
    std::string VProductID;
};

// A pay item with what the platform's store last reported of its product.
class SinglePayItemInfo : public SinglePayItemInfoBase {
public:
    using SinglePayItemInfoBase::SinglePayItemInfoBase;

    void SetProductInfo(const BillingProductInfo& info);
    // The store's display price, else PriceNT in the device culture's currency
    // without decimals.
    std::string FormattedPrice() const;

    std::string VP_FormattedPrice;
    std::string VP_PriceCurrencyCode;
    std::string VP_Price;
    std::string VP_StoreLocation;
    // The store has reported this product since the last query.
    bool VP_IsExist = false;
};

} // namespace game
