#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace game {

// Our configuration asset of the publisher SDK, beside the set-up asset:
// "asset/conf/publisher" (JSON among the built-in resources): the publisher
// service's address, the log service's host and key and the two LAN hosts.
//   {"service": "", "logHost": "...", "lanHosts": ["...", "..."], "stabilityKey": "..."}
// A service address given on the command line (--publisher) wins over the
// asset's.
struct PublisherConfigAsset {
    static constexpr std::string_view CONFIG_RESOURCE_PATH = "asset/conf/publisher";

    std::string service;
    std::string logHost;
    std::string lanHosts[2];
    std::string stabilityKey;

    // None for anything but the JSON form.
    static std::shared_ptr<PublisherConfigAsset> Parse(std::string_view json);
    // From the built-in resources into the plug-in's settings and the SDK
    // layer's address, when the asset is there.
    static void ApplyResource();
    void Apply() const;

    // The command line's service address (every build); it is used at once
    // and the asset's is ignored from then on. Empty: the asset's counts again.
    static void SetServiceOverride(const std::string& url);

private:
    static inline bool overridden_ = false;
};

} // namespace game
