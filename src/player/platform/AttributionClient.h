#pragma once

#include "player/platform/PlatformServices.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class WebRequest;
}

namespace game {

// Our attribution layer: each app open and event goes to the configured
// address as one JSON object POSTed there, one after another in the order
// they were reported; nothing waits for or reads the provider's answer
// beyond its status. Step, called once per frame (by QXOrvoTunePlugin),
// moves the exchanges on: nothing runs on a thread of its own.
//
// The body: {"advertiserId", "conversionKey", "packageName", "userId",
// "kind": "open" or "event", "event": {"name", and the record's fields that
// are set: "revenue", "currencyCode", "advertiserRefId", "items": [{"name",
// "unitPrice", "quantity"}], "level", "contentId", "attribute1",
// "attribute2"}}.
//
// The address, the advertiser id and the conversion key are configuration
// ("asset/conf/attribution.json", --attribution on the command line); the
// build ships none, and without an address nothing is kept or sent.
class AttributionClient final : public IPlatformAttribution {
public:
    static constexpr std::string_view CONFIG_RESOURCE_PATH = "asset/conf/attribution";
    // Reports waiting beyond this are dropped, oldest first: a provider that
    // never answers must not hold the client's memory.
    static constexpr std::size_t MaxQueued = 256;
    // The longest a report may take; then the next one goes.
    static constexpr double ReportTimeout = 30.0;

    struct Settings {
        std::string service;
        std::string advertiserId;
        std::string conversionKey;
    };

    static std::shared_ptr<AttributionClient> Shared();

    // The configuration asset: {"service": "", "advertiserId": "", "conversionKey": ""};
    // none for anything else.
    static std::shared_ptr<Settings> Parse(std::string_view json);
    // From the built-in resources, when the asset is there; values set before
    // (the command line, tests) win.
    static void ApplyResource();
    // The command line's address, used in place of the asset's.
    static void SetServiceOverride(const std::string& url);

    // https, or http on this machine; anything else is refused (logged) and
    // none is used.
    bool SetAddress(const std::string& url);
    const std::string& Address() const { return address_; }
    // The advertiser id and conversion key configured, which the plug-in
    // initialises with (the service address goes to SetAddress).
    static Settings& Configured();

    // The advertiser id must be decimal digits and the conversion key 32
    // lowercase hexadecimal digits: otherwise nothing is ever sent.
    void Initialize(const std::string& advertiserId, const std::string& conversionKey,
                    const std::string& packageName) override;
    void MeasureSession() override;
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void TrackName(const std::string& name) override;
    void Track(const AttributionEvent& event) override;

    void Step();
    bool IsInitialized() const { return initialized_; }
    // Reports waiting or on their way.
    std::size_t Pending() const;
    // Forgets everything (tests).
    void Reset();

    static bool IsValidAdvertiserId(std::string_view id);
    static bool IsValidConversionKey(std::string_view key);
    // The "event" member of a report's body.
    static std::string EventJson(const AttributionEvent& event);

private:
    struct Exchange;
    struct Report {
        std::string kind;
        std::string event;  // JSON; empty for an app open
        std::string userId; // as it was when reported
    };
    void Queue(std::string kind, std::string event);
    void Begin(Report report);

    std::string address_;
    bool overridden_ = false;
    bool initialized_ = false;
    bool refused_ = false;
    std::string advertiserId_;
    std::string conversionKey_;
    std::string packageName_;
    std::string userId_;
    std::deque<Report> waiting_;
    std::shared_ptr<Exchange> current_;
    bool warnedFull_ = false;
};

} // namespace game
