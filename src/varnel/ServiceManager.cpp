/*
 * Hands out the SDK's shared services from one static Services set. The getters give a service
 * only while VarnelSDK has an instance, which in turn depends on the channel's address; an
 * installed billing service is the exception and goes before that test. Shutdown swaps the set for
 * a fresh one.
 */
#include "varnel/ServiceManager.h"

#include "varnel/BillingService.h"
#include "varnel/GraphService.h"
#include "varnel/OCNoticeService.h"
#include "varnel/SpriglyService.h"
#include "varnel/VarnelSDK.h"

namespace varnel {

namespace {

// The default services are built together on first use, even without an SDK; the getters decide
// whether callers see them.
struct Services {
    std::shared_ptr<BillingService> installedBilling;
    std::shared_ptr<OCNoticeService> notice = std::make_shared<OCNoticeService>();
    std::shared_ptr<BillingService> billing = std::make_shared<BillingService>();
    std::shared_ptr<GraphService> graph = std::make_shared<GraphService>();
    std::shared_ptr<SpriglyService> sprigly = std::make_shared<SpriglyService>();
};

Services& TheServices() {
    static Services services;
    return services;
}

ServiceManager& TheManager() {
    static ServiceManager manager;
    return manager;
}

bool HasSdk() { return VarnelSDK::getInstance() != nullptr; }

} // namespace

ServiceManager* ServiceManager::getInstance() {
    // With only an installed billing service there is a manager, but its other getters return
    // null.
    return HasSdk() || TheServices().installedBilling ? &TheManager() : nullptr;
}

std::shared_ptr<OCNoticeService> ServiceManager::getNoticeService() const {
    return HasSdk() ? TheServices().notice : nullptr;
}

std::shared_ptr<BillingService> ServiceManager::getBillingService() const {
    if (TheServices().installedBilling) return TheServices().installedBilling;
    return HasSdk() ? TheServices().billing : nullptr;
}

std::shared_ptr<GraphService> ServiceManager::getGraphService() const {
    return HasSdk() ? TheServices().graph : nullptr;
}

std::shared_ptr<SpriglyService> ServiceManager::getSpriglyService() const {
    return HasSdk() ? TheServices().sprigly : nullptr;
}

void ServiceManager::InstallBilling(std::shared_ptr<BillingService> billing) {
    TheServices().installedBilling = std::move(billing);
}

void ServiceManager::Shutdown() {
    // Saved first because assigning a fresh set clears it. Callers still holding an old service
    // keep that object alive, apart from the new set.
    std::shared_ptr<BillingService> installed = TheServices().installedBilling;
    TheServices() = Services();
    TheServices().installedBilling = std::move(installed);
}

} // namespace varnel
