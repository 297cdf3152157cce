#pragma once

#include <memory>

namespace varnel {

class BillingService;
class GraphService;
class OCNoticeService;
class SpriglyService;

// The SDK's services. There is a manager while the SDK has an instance, or
// while a billing service stands in for the service's own (development
// builds, tests).
class ServiceManager {
public:
    // Null without an SDK and without an installed billing service.
    static ServiceManager* getInstance();

    // Each is null when the service is missing.
    std::shared_ptr<OCNoticeService> getNoticeService() const;
    std::shared_ptr<BillingService> getBillingService() const;
    std::shared_ptr<GraphService> getGraphService() const;
    std::shared_ptr<SpriglyService> getSpriglyService() const;

    // A billing service in place of the publisher service's; null restores it.
    static void InstallBilling(std::shared_ptr<BillingService> billing);

    // Forgets the services and their queues (a new process, tests).
    static void Shutdown();
};

} // namespace varnel
