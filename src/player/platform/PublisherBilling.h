#pragma once

#include "player/platform/PlatformServices.h"

namespace game {

// The platform's store as the publisher plug-in reaches it: the notice
// re-check before a purchase, the store's prices and purchases through the
// SDK's billing service (the development billing where one is installed).
class PublisherBilling final : public IPlatformBilling {
public:
    RoutinePtr coCheckUpdate() override;
    RoutinePtr coQueryProducts(std::vector<std::string> productIds, ProductSink sink) override;
    RoutinePtr coPurchase(const std::string& productId, const std::string& orderId,
                          const std::string& payload) override;
    int LastErrorCode() const override;
};

} // namespace game
