#pragma once

#include <string>

namespace varnel {

// What the SDK tells of the device.
struct DeviceDetails {
    std::string platformVersion;
    std::string countryCode;
    std::string localeLanguage;
};

// The device's telephony: the carrier's name, empty without one.
struct TelephonyDetails {
    std::string carrier;
};

} // namespace varnel
