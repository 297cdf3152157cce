/*
 * Runs the SDK's start-up exchange and keeps the state that follows from it. One static VarnelSDK
 * exists, and getInstance shows it only while ServiceChannel has an address. initialize copies the
 * settings, sends them with the device details and this run's id, and completes in a callback from
 * ServiceChannel::Step, so the main loop has to keep stepping the channel.
 */
#include "varnel/VarnelSDK.h"

#include "engine/platform/DeviceLocale.h"
#include "varnel/ServiceChannel.h"

#include <random>

namespace varnel {

namespace {

VarnelSDK& TheSDK() {
    static VarnelSDK sdk;
    return sdk;
}

std::string FreshUuid() {
    static constexpr char Digits[] = "0123456789abcdef";
    std::random_device device;
    std::string uuid;
    for (int i = 0; i < 32; ++i) {
        // Dashes go in before digits 8, 12, 16 and 20, which gives groups of 8-4-4-4-12 and 36
        // characters in all.
        if (i == 8 || i == 12 || i == 16 || i == 20) uuid.push_back('-');
        uuid.push_back(Digits[device() & 0xF]);
    }
    return uuid;
}

} // namespace

VarnelSDK* VarnelSDK::getInstance() { return ServiceChannel::HasAddress() ? &TheSDK() : nullptr; }

// Overwrites the object in place, so pointers from getInstance stay valid; the id is emptied too,
// and the next getUUID makes a new one.
void VarnelSDK::Shutdown() { TheSDK() = VarnelSDK(); }

std::string VarnelSDK::moduleVersion() { return "1.0.0"; }

std::string VarnelSDK::languageName(int language) {
    switch (language) {
    case VarnelEnglish: return "VarnelEnglish";
    case VarnelJapanese: return "VarnelJapanese";
    case VarnelKorean: return "VarnelKorean";
    case VarnelChineseSimplified: return "VarnelChineseSimplified";
    case VarnelChineseTraditional: return "VarnelChineseTraditional";
    // A value between the named ones ends here as well: 1 gives "1".
    default: return std::to_string(language);
    }
}

DeviceDetails VarnelSDK::getDeviceDetails() const {
    return {"desktop", engine::DeviceLocale::CountryCode(), engine::DeviceLocale::LanguageName()};
}

std::string VarnelSDK::getUUID() const {
    if (uuid_.empty()) uuid_ = FreshUuid();
    return uuid_;
}

void VarnelSDK::initialize(const VarnelConfiguration& config, InitCallback callback) {
    if (initializing_) {
        const Error busy(Error::NotReadyError, "the SDK is already starting");
        // Runs inside initialize itself, unlike the callback of an accepted call, which comes from
        // a later Step.
        if (callback) callback(false, nullptr, &busy);
        return;
    }
    initializing_ = true;
    // Taken over before the service answers, so these getters show the new settings even if the
    // exchange then fails.
    applicationId_ = config.applicationId();
    phase_ = config.applicationPhase();
    offline_ = config.offlineMode();
    language_ = config.uiLanguage();
    const DeviceDetails device = getDeviceDetails();
    nlohmann::json body = {
        {"appId", config.applicationId()},
        {"phase", config.applicationPhase()},
        {"language", config.uiLanguage()},
        {"offline", config.offlineMode()},
        {"uuid", getUUID()},
        {"device", {{"platformVersion", device.platformVersion}, {"countryCode", device.countryCode},
                    {"localeLanguage", device.localeLanguage}}},
    };
    const double timeout = config.network().timeoutSeconds > 0 ? config.network().timeoutSeconds
                                                                : ServiceChannel::CallTimeout;
    // Capturing `this` relies on the instance being the static one, which outlives the exchange.
    ServiceChannel::Call("initialize", std::move(body), timeout,
                         [this, callback = std::move(callback)](const nlohmann::json* reply, const Error* error) {
                             // Cleared before the callback runs, so that a callback may call
                             // initialize again to retry.
                             initializing_ = false;
                             Error failure(0, std::string());
                             const std::optional<NotificationPayload> payload =
                                 NotificationPayload::FromReply(reply, error, failure);
                             if (!payload) {
                                 if (callback) callback(false, nullptr, &failure);
                                 return;
                             }
                             initialized_ = true;
                             // The payload is a local here, as is the failure above: a callback
                             // has to copy what it wants to keep.
                             if (callback) callback(true, &*payload, nullptr);
                         });
}

} // namespace varnel
