#pragma once

#include "varnel/BillingProductInfo.h"
#include "varnel/VarnelError.h"

#include <functional>
#include <string>
#include <vector>

namespace varnel {

// The publisher's billing: store prices and purchases. The service's own
// form is an exchange with the publisher service; DevelopmentBilling answers
// in the process instead.
class BillingService {
public:
    using ProductsCallback =
        std::function<void(bool isSuccess, const std::vector<BillingProductInfo>* products, const Error* error)>;
    using PurchaseCallback = std::function<void(bool isSuccess, const std::string& result,
                                                const std::string& returnParam, const Error* error)>;
    // The store's code of a purchase the player cancelled.
    static constexpr int BillingAppStoreCancelError = -62273;

    virtual ~BillingService() = default;
    virtual void getProductInfo(const std::vector<std::string>& productIds, ProductsCallback callback);
    // The store's sheet waits for the player: up to an hour.
    virtual void doPurchase(const std::string& productId, const std::string& cpId, const std::string& serviceUrl,
                            PurchaseCallback callback, const std::string& returnParam, const std::string& shopOrderId,
                            const std::string& comment);
};

} // namespace varnel
