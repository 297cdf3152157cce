/*
 * Decides which analytics, attribution and store object the game talks to. Attribution and the
 * store each have a slot with a built-in default and an optional replacement, while analytics
 * calls are passed on to PlatformAnalytics, which keeps its own choice.
 */
#include "player/platform/PlatformServices.h"

#include "player/platform/AttributionClient.h"
#include "player/platform/PublisherBilling.h"

namespace game {

namespace {

template <class Service>
struct Slot {
    std::shared_ptr<Service> installed;
    std::shared_ptr<Service> fallback;
};

Slot<IPlatformAttribution>& AttributionSlot()
{
    static Slot<IPlatformAttribution> slot{nullptr, AttributionClient::Shared()};
    return slot;
}

Slot<IPlatformBilling>& BillingSlot()
{
    static Slot<IPlatformBilling> slot{nullptr, std::make_shared<PublisherBilling>()};
    return slot;
}

// The choice is made anew on each call: do not keep the reference across an Install, which may
// release the object behind it.
template <class Service>
Service& Current(Slot<Service>& slot)
{
    return slot.installed ? *slot.installed : *slot.fallback;
}

} // namespace

IPlatformAnalytics& PlatformServices::Analytics() { return PlatformAnalytics::Current(); }
IPlatformAttribution& PlatformServices::Attribution() { return Current(AttributionSlot()); }
IPlatformBilling& PlatformServices::Billing() { return Current(BillingSlot()); }

void PlatformServices::InstallAnalytics(std::shared_ptr<IPlatformAnalytics> analytics)
{
    PlatformAnalytics::Install(std::move(analytics));
}

void PlatformServices::InstallAttribution(std::shared_ptr<IPlatformAttribution> attribution)
{
    AttributionSlot().installed = std::move(attribution);
}

void PlatformServices::InstallBilling(std::shared_ptr<IPlatformBilling> billing)
{
    BillingSlot().installed = std::move(billing);
}

} // namespace game
