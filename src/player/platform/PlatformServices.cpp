#include "player/platform/PlatformServices.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/Task.h"

#ifdef TACTICS_DEVELOPMENT
#include "player/platform/DesktopBillingStore.h"
#endif

namespace game {

namespace {

class LoggedAttribution final : public IPlatformAttribution {
public:
    void Track(const AttributionEvent& event) override
    {
        Log::Info("attribution: {0} (player {1}, level {2}, content {3}, revenue {4} {5})", event.name,
                  event.playerId, event.level, event.contentId, event.revenue, event.currency);
    }
};

Task coEnded()
{
    co_return;
}

Task coRefused()
{
    co_yield QxCoroutine::Return(false);
}

// A client without a store: nothing is on sale through it and nothing can be
// bought.
class NoStoreBilling final : public IPlatformBilling {
public:
    RoutinePtr coCheckUpdate() override { return coEnded(); }
    RoutinePtr coQueryProducts(std::vector<std::string> productIds, ProductSink) override
    {
        Log::Info("billing: no store to ask for {0} products", productIds.size());
        return coEnded();
    }
    RoutinePtr coPurchase(const std::string& productId, const std::string&, const std::string&) override
    {
        Log::Warn("billing: no store to buy {0}", productId);
        errorCode_ = PlatformServices::NoStoreErrorCode;
        return coRefused();
    }
    int LastErrorCode() const override { return errorCode_; }

private:
    int errorCode_ = 0;
};

template <class Service>
struct Slot {
    std::shared_ptr<Service> installed;
    std::shared_ptr<Service> fallback;
};

Slot<IPlatformAttribution>& AttributionSlot()
{
    static Slot<IPlatformAttribution> slot{nullptr, std::make_shared<LoggedAttribution>()};
    return slot;
}

std::shared_ptr<IPlatformBilling> DefaultBilling()
{
#ifdef TACTICS_DEVELOPMENT
    return std::make_shared<DesktopBillingStore>();
#else
    return std::make_shared<NoStoreBilling>();
#endif
}

Slot<IPlatformBilling>& BillingSlot()
{
    static Slot<IPlatformBilling> slot{nullptr, DefaultBilling()};
    return slot;
}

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
