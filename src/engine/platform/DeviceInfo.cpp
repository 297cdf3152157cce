/*
 * Answers questions about the device from the system, unless an override has been set. Each query
 * first looks for its own function in the shared Override and calls it; without one it asks the
 * system afresh, so nothing is cached. The address and the reachability both rest on FirstAddress,
 * so they agree on which interfaces count.
 */
#include "engine/platform/DeviceInfo.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>

#include <fstream>

namespace engine {

namespace {

DeviceInfo::Override& Answers()
{
    static DeviceInfo::Override answers;
    return answers;
}

// The first IPv4 address of an interface that is up and not the loopback.
std::string FirstAddress()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return {};
    std::string found;
    for (const ifaddrs* entry = list; entry && found.empty(); entry = entry->ifa_next) {
        // An interface can be listed without an address, so the pointer is tested before its
        // family is read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        if (!(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text))
            found = text;
    }
    freeifaddrs(list);
    return found;
}

} // namespace

std::string DeviceInfo::DeviceModel()
{
    if (Answers().deviceModel)
        return Answers().deviceModel();
    // The product name is a Linux file that may be missing or empty, for instance on a machine
    // without such firmware data; the name then comes from uname.
    std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    if (product && std::getline(product, name) && !name.empty())
        return name;
    utsname system{};
    if (uname(&system) != 0)
        return "unknown";
    return std::string(system.machine) + " " + system.sysname;
}

std::string DeviceInfo::LocalIpAddress()
{
    if (Answers().localIpAddress)
        return Answers().localIpAddress();
    const std::string address = FirstAddress();
    return address.empty() ? "127.0.0.1" : address;
}

InternetReachability DeviceInfo::Reachability()
{
    if (Answers().reachability)
        return Answers().reachability();
    // Shows only that a network interface has an address: no connection is tried, and a carrier
    // network is reported only through an override.
    return FirstAddress().empty() ? InternetReachability::NotReachable : InternetReachability::ViaLocalAreaNetwork;
}

void DeviceInfo::SetOverride(Override answers) { Answers() = std::move(answers); }

} // namespace engine
