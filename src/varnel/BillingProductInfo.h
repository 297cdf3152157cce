#pragma once

#include <string>

namespace varnel {

// A product as the platform's store reports it: what the store shows as its
// price, the price as text, the currency code and the store's country or
// region.
class BillingProductInfo {
public:
    BillingProductInfo() = default;
    BillingProductInfo(std::string displayPrice, std::string price, std::string currency, std::string storeLocation,
                       std::string productId = {})
        : productId_(std::move(productId)), displayPrice_(std::move(displayPrice)), price_(std::move(price)),
          currency_(std::move(currency)), storeLocation_(std::move(storeLocation)) {}

    const std::string& getProductId() const { return productId_; }
    const std::string& getDisplayPrice() const { return displayPrice_; }
    const std::string& getPrice() const { return price_; }
    const std::string& getCurrency() const { return currency_; }
    const std::string& getStoreLocation() const { return storeLocation_; }

private:
    std::string productId_;
    std::string displayPrice_;
    std::string price_;
    std::string currency_;
    std::string storeLocation_;
};

} // namespace varnel
