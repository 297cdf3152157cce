#include "varnel/DevelopmentBilling.h"

namespace varnel {

void DevelopmentBilling::getProductInfo(const std::vector<std::string>& productIds, ProductsCallback callback) {
    ++queries_;
    std::vector<BillingProductInfo> known;
    for (const std::string& id : productIds)
        if (const auto found = products_.find(id); found != products_.end()) known.push_back(found->second);
    if (callback) callback(true, &known, nullptr);
}

void DevelopmentBilling::doPurchase(const std::string& productId, const std::string& cpId,
                                    const std::string& serviceUrl, PurchaseCallback callback,
                                    const std::string& returnParam, const std::string& shopOrderId,
                                    const std::string&) {
    std::optional<Error> error;
    if (failure_) error.emplace(*failure_, "the development store is set to fail");
    else if (!products_.contains(productId)) error.emplace(UnknownProductCode, "no such product");
    if (error) {
        if (callback) callback(false, std::string(), std::string(), &*error);
        return;
    }
    purchases_.push_back({productId, cpId, serviceUrl, returnParam, shopOrderId});
    if (callback) callback(true, "charged", returnParam, nullptr);
}

} // namespace varnel
