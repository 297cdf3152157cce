#pragma once

#include "varnel/BillingService.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace varnel {

// A billing service that answers in the process, for development and tests:
// it knows the products it was given, charges nothing, and, set to fail,
// ends every purchase with that code until it is cleared. Installed with
// ServiceManager::InstallBilling, it stands in for the service's billing.
class DevelopmentBilling final : public BillingService {
public:
    // The code of a purchase of a product it does not know.
    static constexpr int UnknownProductCode = -2;

    struct Purchase {
        std::string productId;
        std::string cpId;
        std::string serviceUrl;
        std::string returnParam;
        std::string shopOrderId;
    };

    void AddProduct(BillingProductInfo product) { products_[product.getProductId()] = std::move(product); }
    // From now on purchases fail with `code`; none: they succeed again.
    void SetFailure(std::optional<int> code) { failure_ = code; }
    // The purchases that were charged, oldest first.
    const std::vector<Purchase>& Purchases() const { return purchases_; }
    // Product queries answered so far.
    int Queries() const { return queries_; }

    void getProductInfo(const std::vector<std::string>& productIds, ProductsCallback callback) override;
    void doPurchase(const std::string& productId, const std::string& cpId, const std::string& serviceUrl,
                    PurchaseCallback callback, const std::string& returnParam, const std::string& shopOrderId,
                    const std::string& comment) override;

private:
    std::map<std::string, BillingProductInfo> products_;
    std::optional<int> failure_;
    std::vector<Purchase> purchases_;
    int queries_ = 0;
};

} // namespace varnel
