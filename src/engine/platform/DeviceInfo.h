#pragma once

#include <functional>
#include <string>

namespace engine {

// How the device reaches the internet.
enum class InternetReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// What the device tells of itself: its model, its own IP address and how it
// reaches the internet. A desktop answers from its network interfaces (a
// phone build fills these from the platform); tests set the answers.
class DeviceInfo {
public:
    // "x86_64 Linux" and the like; the machine's product name where it
    // tells one.
    static std::string DeviceModel();
    // The first IPv4 address of an interface that is up and not the
    // loopback, "127.0.0.1" when there is none.
    static std::string LocalIpAddress();
    // Local area while such an interface is up, else not reachable.
    static InternetReachability Reachability();

    struct Override {
        std::function<std::string()> deviceModel;
        std::function<std::string()> localIpAddress;
        std::function<InternetReachability()> reachability;
    };
    // Empty members ask the device; an empty Override restores it.
    static void SetOverride(Override answers);
};

} // namespace engine
