#pragma once

#ifdef TACTICS_DEVELOPMENT

#include "player/platform/PlatformServices.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// The store of a development build on the desktop: it sells the pay items of
// the design data (their product ids, priced at PriceNT in the device
// culture's currency) and charges nothing. Set to fail, every purchase ends
// with that code until it is cleared.
class DesktopBillingStore final : public IPlatformBilling {
public:
    // The code of a purchase of a product the design data does not sell.
    static constexpr int UnknownProductCode = -2;

    struct Purchase {
        std::string productId;
        std::string orderId;
        std::string payload;
    };

    RoutinePtr coCheckUpdate() override;
    RoutinePtr coQueryProducts(std::vector<std::string> productIds, ProductSink sink) override;
    RoutinePtr coPurchase(const std::string& productId, const std::string& orderId,
                          const std::string& payload) override;
    int LastErrorCode() const override { return errorCode_; }

    // From now on purchases fail with `code`; none: they succeed again.
    void SetFailure(std::optional<int> code) { failure_ = code; }
    // The purchases that were charged, oldest first.
    const std::vector<Purchase>& Purchases() const { return purchases_; }

    // What the store says of a product id: none when no pay item sells it.
    static std::optional<BillingProductInfo> ProductOf(const std::string& productId);

private:
    std::optional<int> failure_;
    int errorCode_ = 0;
    std::vector<Purchase> purchases_;
};

} // namespace game

#endif // TACTICS_DEVELOPMENT
