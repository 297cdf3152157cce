#pragma once

#include "varnel/DeviceDetails.h"
#include "varnel/NotificationPayload.h"
#include "varnel/VarnelConfiguration.h"
#include "varnel/VarnelError.h"

#include <functional>
#include <optional>
#include <string>

namespace varnel {

// The publisher SDK's entry: there is one instance while a publisher
// service address is known (ServiceChannel::SetAddress), none otherwise.
// initialize is one exchange with the service; its answer is the start-up
// notice payload.
class VarnelSDK {
public:
    enum Language {
        VarnelEnglish = 0,
        VarnelJapanese = 2,
        VarnelKorean = 3,
        VarnelChineseSimplified = 5,
        VarnelChineseTraditional = 6,
    };

    using InitCallback = std::function<void(bool isSuccess, const NotificationPayload* payload, const Error* error)>;

    // Null without a service address.
    static VarnelSDK* getInstance();

    bool isInitialized() const { return initialized_; }
    bool isOfflineMode() const { return initialized_ && offline_; }
    // Takes the configuration and asks the service; `callback` runs once,
    // from the main loop. A second call while one runs fails at once.
    void initialize(const VarnelConfiguration& config, InitCallback callback);
    int getUILanguage() const { return language_; }
    void setUILanguage(int language) { language_ = language; }
    // The name of a language value ("VarnelEnglish"); an unknown value in decimal.
    static std::string languageName(int language);
    DeviceDetails getDeviceDetails() const;
    // This run's id at the publisher, made on first use.
    std::string getUUID() const;
    TelephonyDetails getTelephonyDetails() const { return {}; }
    static std::string moduleVersion();
    const std::string& applicationId() const { return applicationId_; }
    int applicationPhase() const { return phase_; }

    // Forgets the instance's state (a new process, tests).
    static void Shutdown();

private:
    bool initialized_ = false;
    bool initializing_ = false;
    bool offline_ = false;
    int language_ = VarnelEnglish;
    int phase_ = 0;
    std::string applicationId_;
    mutable std::string uuid_;
};

} // namespace varnel
