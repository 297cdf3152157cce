#include "varnel/BillingService.h"

#include "core/JsonFieldReader.h"
#include "varnel/AuthManager.h"
#include "varnel/ServiceChannel.h"

namespace varnel {

namespace {

std::string AccessToken() {
    AuthManager* auth = AuthManager::getInstance();
    return auth ? auth->getAccessToken() : std::string();
}

} // namespace

void BillingService::getProductInfo(const std::vector<std::string>& productIds, ProductsCallback callback) {
    ServiceChannel::Call(
        "products", {{"productIds", productIds}}, ServiceChannel::CallTimeout,
        [callback = std::move(callback)](const nlohmann::json* reply, const Error* error) {
            if (error) {
                if (callback) callback(false, nullptr, error);
                return;
            }
            game::JsonFieldReader reader;
            std::vector<BillingProductInfo> products;
            reader.Objects(*reply, "products", [&](const nlohmann::json& item) {
                products.emplace_back(reader.Text(item, "displayPrice"), reader.Text(item, "price"),
                                      reader.Text(item, "currency"), reader.Text(item, "storeLocation"),
                                      reader.Text(item, "productId"));
            });
            if (reader.fault) {
                const Error bad(Error::BadReplyError, *reader.fault);
                if (callback) callback(false, nullptr, &bad);
                return;
            }
            if (callback) callback(true, &products, nullptr);
        });
}

void BillingService::doPurchase(const std::string& productId, const std::string& cpId, const std::string& serviceUrl,
                                PurchaseCallback callback, const std::string& returnParam,
                                const std::string& shopOrderId, const std::string& comment) {
    nlohmann::json body = {{"accessToken", AccessToken()}, {"productId", productId},  {"cpId", cpId},
                           {"serviceUrl", serviceUrl},     {"returnParam", returnParam}, {"shopOrderId", shopOrderId},
                           {"comment", comment}};
    ServiceChannel::Call("purchase", std::move(body), ServiceChannel::PersonTimeout,
                         [callback = std::move(callback)](const nlohmann::json* reply, const Error* error) {
                             if (error) {
                                 if (callback) callback(false, std::string(), std::string(), error);
                                 return;
                             }
                             game::JsonFieldReader reader;
                             const std::string result = reader.Text(*reply, "result");
                             const std::string param = reader.Text(*reply, "returnParam");
                             if (reader.fault) {
                                 const Error bad(Error::BadReplyError, *reader.fault);
                                 if (callback) callback(false, std::string(), std::string(), &bad);
                                 return;
                             }
                             if (callback) callback(true, result, param, nullptr);
                         });
}

} // namespace varnel
