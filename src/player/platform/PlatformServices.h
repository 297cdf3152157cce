#pragma once

#include "core/Routine.h"
#include "scenes/PlatformAnalytics.h"
#include "varnel/BillingProductInfo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A product as the platform's store reports it: the SDK's record.
class BillingProductInfo : public varnel::BillingProductInfo {
public:
    using varnel::BillingProductInfo::BillingProductInfo;
    BillingProductInfo(const varnel::BillingProductInfo& info) : varnel::BillingProductInfo(info) {}
};

// One item of an attribution event: a product bought.
struct AttributionItem {
    std::string name;
    double unitPrice = 0.0;
    int quantity = 0;
    bool operator==(const AttributionItem&) const = default;
};

// An attribution event record: its name and the fields an event sets; a
// field left empty (or without a value) is not reported.
struct AttributionEvent {
    std::string name;
    std::optional<double> revenue;
    std::string currencyCode;
    std::string advertiserRefId;
    std::vector<AttributionItem> items;
    std::optional<int> level;
    std::string contentId;
    std::string attribute1;
    std::string attribute2;
    bool operator==(const AttributionEvent&) const = default;
};

// The attribution provider that measures where players come from: what the
// game asks of it, in the order it asks (the user id first, then the event).
class IPlatformAttribution {
public:
    virtual ~IPlatformAttribution() = default;
    // Once, when the attribution plug-in starts.
    virtual void Initialize(const std::string& advertiserId, const std::string& conversionKey,
                            const std::string& packageName) {}
    // The application came (back) to the foreground.
    virtual void MeasureSession() {}
    // The user the next events belong to.
    virtual void SetUserId(const std::string& userId) = 0;
    // An event reported by its name alone.
    virtual void TrackName(const std::string& name) = 0;
    // An event record.
    virtual void Track(const AttributionEvent& event) = 0;
};

// The platform's store. Every operation is a task for the caller's executor.
class IPlatformBilling {
public:
    using ProductSink = std::function<void(const std::string& productId, const BillingProductInfo& info)>;

    virtual ~IPlatformBilling() = default;
    // The notice re-check that runs before a purchase; ends when it is done.
    virtual RoutinePtr coCheckUpdate() = 0;
    // Asks the store for the products; `sink` gets each product the store
    // knows, the others are left out.
    virtual RoutinePtr coQueryProducts(std::vector<std::string> productIds, ProductSink sink) = 0;
    // Buys a product: `orderId` names the purchase on the game server's side
    // and `payload` travels with it to the store. The task ends with a bool
    // result, true when the store has charged; on false LastErrorCode says why.
    virtual RoutinePtr coPurchase(const std::string& productId, const std::string& orderId,
                                  const std::string& payload) = 0;
    // -1 while a call runs, 0 after a success, else the store's code.
    virtual int LastErrorCode() const = 0;
};

// The platform services in use (the analytics are PlatformAnalytics', which
// the publisher plug-in below the player data reports through). The store is
// the publisher's (PublisherBilling), attribution our layer's
// (AttributionClient: records POSTed to the configured address); tests
// install theirs, and a store over
// the SDK layer's development billing (varnel::DevelopmentBilling, through
// varnel::ServiceManager::InstallBilling) stands in for the publisher's.
// Installing null restores the default.
class PlatformServices {
public:
    static IPlatformAnalytics& Analytics();
    static IPlatformAttribution& Attribution();
    static IPlatformBilling& Billing();

    static void InstallAnalytics(std::shared_ptr<IPlatformAnalytics> analytics);
    static void InstallAttribution(std::shared_ptr<IPlatformAttribution> attribution);
    static void InstallBilling(std::shared_ptr<IPlatformBilling> billing);
};

} // namespace game
