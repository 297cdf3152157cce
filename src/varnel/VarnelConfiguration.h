/*
 * Collects the SDK's start-up settings in a plain value object that VarnelSDK::initialize reads.
 * Setters store what they are given and return the object for chaining; the network and log
 * collection settings sit in nested objects that are edited in place. initialize copies the id,
 * phase, offline flag and language, so changing the configuration afterwards does not reach a
 * running SDK.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varnel {

// The SDK's settings, made with the application id; in force at initialize.
// The setters chain.
class VarnelConfiguration {
public:
    // The phase is kept and sent to the service as a plain int, so these numbers are part of the
    // exchange and must not be renumbered.
    enum Phase { SandboxPhase = 0, StagingPhase = 1, ReleasePhase = 2 };
    enum DebugLevel { DebugLevelDebug = 1, DebugLevelOff = 9 };

    // Its setters return the nested object, so a chain that enters through networkConfiguration()
    // stays there: setTimeout(10) can be followed by setMaximumCacheSize, but not by
    // setDebugLevel.
    class NetworkConfiguration {
    public:
        NetworkConfiguration& setMaximumOperationNumber(int number) { maximumOperationNumber = number; return *this; }
        NetworkConfiguration& setTimeout(int seconds) { timeoutSeconds = seconds; return *this; }
        NetworkConfiguration& setMaximumCacheSize(std::int64_t bytes) { maximumCacheSize = bytes; return *this; }
        int maximumOperationNumber = 4;
        // The time limit of the initialize exchange. Zero or less makes initialize fall back on
        // ServiceChannel::CallTimeout.
        int timeoutSeconds = 30;
        std::int64_t maximumCacheSize = 0;
    };

    // The publisher's log collection service.
    class RuvoConfiguration {
    public:
        RuvoConfiguration& setProjectName(std::string name) { projectName = std::move(name); return *this; }
        RuvoConfiguration& setServerDomain(std::string domain) { serverDomain = std::move(domain); return *this; }
        RuvoConfiguration& setServerPort(int port) { serverPort = port; return *this; }
        RuvoConfiguration& setStabilityKey(std::string key) { stabilityKey = std::move(key); return *this; }
        std::string projectName;
        std::string serverDomain;
        int serverPort = 443;
        std::string stabilityKey;
    };

    explicit VarnelConfiguration(std::string applicationId) : applicationId_(std::move(applicationId)) {}

    VarnelConfiguration& setApplicationPhase(int phase) { phase_ = phase; return *this; }
    VarnelConfiguration& setDebugLevel(int level) { debugLevel_ = level; return *this; }
    VarnelConfiguration& setAllowAndroidInternalStorage(bool allow) { allowInternalStorage_ = allow; return *this; }
    VarnelConfiguration& setGuestResetTimeLimit(int hours) { guestResetTimeLimit_ = hours; return *this; }
    VarnelConfiguration& setOCNoticeTimeoutSeconds(int seconds) { noticeTimeout_ = seconds; return *this; }
    VarnelConfiguration& setOrvoAdapterTimeoutSeconds(int seconds) { adapterTimeout_ = seconds; return *this; }
    VarnelConfiguration& setOfflineMode(bool offline) { offline_ = offline; return *this; }
    VarnelConfiguration& setUILanguage(int language) { language_ = language; return *this; }
    VarnelConfiguration& setValidHostsForLAN(std::vector<std::string> hosts) { lanHosts_ = std::move(hosts); return *this; }
    // A reference to the member itself, so edits land in this configuration; it is valid only as
    // long as the configuration lives. Readers of a const configuration use network() and ruvo()
    // instead.
    NetworkConfiguration& networkConfiguration() { return network_; }
    RuvoConfiguration& ruvoConfiguration() { return ruvo_; }

    const std::string& applicationId() const { return applicationId_; }
    int applicationPhase() const { return phase_; }
    int debugLevel() const { return debugLevel_; }
    bool allowAndroidInternalStorage() const { return allowInternalStorage_; }
    int guestResetTimeLimit() const { return guestResetTimeLimit_; }
    int noticeTimeoutSeconds() const { return noticeTimeout_; }
    int adapterTimeoutSeconds() const { return adapterTimeout_; }
    bool offlineMode() const { return offline_; }
    int uiLanguage() const { return language_; }
    const std::vector<std::string>& validHostsForLAN() const { return lanHosts_; }
    const NetworkConfiguration& network() const { return network_; }
    const RuvoConfiguration& ruvo() const { return ruvo_; }

private:
    std::string applicationId_;
    int phase_ = SandboxPhase;
    int debugLevel_ = DebugLevelDebug;
    bool allowInternalStorage_ = false;
    int guestResetTimeLimit_ = 0;
    int noticeTimeout_ = 30;
    int adapterTimeout_ = 30;
    // VarnelSDK::isOfflineMode reports this only once initialize has succeeded.
    bool offline_ = false;
    // A value of VarnelSDK::Language, where 0 is VarnelEnglish and 3 VarnelKorean; the values
    // there have gaps, so they do not serve as an index.
    int language_ = 0;
    std::vector<std::string> lanHosts_;
    NetworkConfiguration network_;
    RuvoConfiguration ruvo_;
};

} // namespace varnel
