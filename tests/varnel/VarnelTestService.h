#pragma once

// The development server's publisher side on loopback, with the SDK layer
// pointed at it, for tests that talk to the service through the layer.

#include "devserver/DevPublisher.h"
#include "engine/core/Time.h"
#include "varnel/AuthManager.h"
#include "varnel/OCNoticeService.h"
#include "varnel/ServiceChannel.h"
#include "varnel/ServiceManager.h"
#include "varnel/VarnelSDK.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace varnel_testing {

inline constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "name": "Ayla", "platformToken": "orvo-token-dev1"},
    {"account": "dev2", "name": "Bo", "platformToken": "orvo-token-dev2"},
    {"account": "newbie"}]})";

inline constexpr const char* PayItems =
    "id,icon,group,priceNT,productid\n1,1,1,30,gems60\n2,2,1,150,gems330\n";

// Forgets everything the layer keeps between tests.
inline void ResetLayer() {
    varnel::ServiceChannel::Reset();
    varnel::ServiceChannel::SetAddress(std::string());
    varnel::VarnelSDK::Shutdown();
    varnel::AuthManager::Shutdown();
    varnel::ServiceManager::Shutdown();
    varnel::ServiceManager::InstallBilling(nullptr);
    varnel::OCNoticeService::Shutdown();
    varnel::OCNoticeService::SetOpenUrl(nullptr);
}

class PublisherService {
public:
    PublisherService() {
        std::string error;
        publisher.With([&](devserver::DevPublisherLogic& logic) {
            logic.LoadAccounts(Accounts, error);
            logic.LoadPayItems(PayItems, error);
            logic.SetAddresses("http://127.0.0.1:1/accbinder", "http://127.0.0.1:2/", "https://pay.example.com/notify");
            return 0;
        });
        started = publisher.Start(error);
        varnel::ServiceChannel::SetAddress(publisher.Url());
    }
    ~PublisherService() {
        varnel::ServiceChannel::Reset();
        publisher.Stop();
    }

    template <class Fn>
    auto With(Fn fn) {
        return publisher.With(fn);
    }

    devserver::DevPublisher publisher;
    bool started = false;
};

// Frames of `seconds` each (the service answers from its own thread) until
// `done`; false when it never came.
inline bool RunUntil(const std::function<bool()>& done, double seconds = 0.02, int frames = 2000) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        engine::Time::BeginFrame(seconds);
        varnel::ServiceChannel::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

} // namespace varnel_testing
