/*
 * Reports app opens and events to a configured address, one POST at a time, driven by calls to
 * Step. MeasureSession and Track both end in Queue, which stores a Report; Step takes the front
 * one and Begin turns it into a JSON body and the Exchange held in current_. The address has to be
 * set before reports come in, since Queue keeps none without it, while reports queued ahead of
 * Initialize wait until it succeeds.
 */
#include "player/platform/AttributionClient.h"

#include "core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Time.h"
#include "engine/system/BoundedJson.h"
#include "engine/web/WebRequest.h"
#include "varnel/ServiceChannel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>

namespace game {

namespace {

// The provider's answer is not read: only its status counts.
class Discard final : public engine::DownloadHandler {
public:
    // The total includes the block in hand: exactly 65536 bytes still answers true, one more
    // answers false.
    bool ReceiveData(std::span<const std::uint8_t> block) override
    {
        received_ += block.size();
        return received_ <= 64 * 1024;
    }

private:
    std::size_t received_ = 0;
};

// Invalid UTF-8 becomes replacement characters here; with the library's default handler dump would
// throw instead.
std::string Dump(const nlohmann::json& json)
{
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

// One report on its way. The request is given the address of the sink inside, so both live in one
// heap object until Step or Reset lets it go.
struct AttributionClient::Exchange {
    std::shared_ptr<engine::WebRequest> request;
    Discard sink;
    double deadline = 0.0;
};

std::shared_ptr<AttributionClient> AttributionClient::Shared()
{
    static const std::shared_ptr<AttributionClient> client = std::make_shared<AttributionClient>();
    return client;
}

AttributionClient::Settings& AttributionClient::Configured()
{
    static Settings settings;
    return settings;
}

// A missing key leaves its field empty, but a value that is not a string rejects the whole text:
// {} gives three empty settings, {"service": 5} gives null.
std::shared_ptr<AttributionClient::Settings> AttributionClient::Parse(std::string_view json)
{
    const nlohmann::json root = engine::ParseBoundedJson(json);
    if (root.is_discarded() || !root.is_object())
        return nullptr;
    auto settings = std::make_shared<Settings>();
    for (auto [key, out] : {std::pair{"service", &settings->service}, std::pair{"advertiserId", &settings->advertiserId},
                            std::pair{"conversionKey", &settings->conversionKey}}) {
        const auto found = root.find(key);
        if (found == root.end())
            continue;
        if (!found->is_string())
            return nullptr;
        *out = found->get<std::string>();
    }
    return settings;
}

void AttributionClient::ApplyResource()
{
    const std::string file = std::string(CONFIG_RESOURCE_PATH) + ".json";
    engine::ResourceStore& store = engine::ResourceStore::Shared();
    if (!store.Exists(file))
        return;
    engine::ResourceData data = store.Load(file);
    const std::shared_ptr<Settings> settings = data ? Parse(data.Text()) : nullptr;
    if (!settings) {
        Log::Error("the attribution configuration {0} cannot be read", file);
        return;
    }
    // What was configured before (the command line, a test) wins.
    if (Configured().advertiserId.empty())
        Configured().advertiserId = settings->advertiserId;
    if (Configured().conversionKey.empty())
        Configured().conversionKey = settings->conversionKey;
    // The test is overridden_, not an empty address, so an override that SetAddress refused still
    // keeps the asset's address out.
    AttributionClient& client = *Shared();
    if (!client.overridden_ && !settings->service.empty())
        client.SetAddress(settings->service);
}

void AttributionClient::SetServiceOverride(const std::string& url)
{
    AttributionClient& client = *Shared();
    client.overridden_ = !url.empty();
    if (client.overridden_)
        client.SetAddress(url);
}

// An empty url is accepted and means no provider. A refused one also clears the earlier address,
// so that one is not used any longer.
bool AttributionClient::SetAddress(const std::string& url)
{
    if (!url.empty() && !varnel::ServiceChannel::IsSecureAddress(url)) {
        Log::Error("attribution: the address must be https, or http on this machine; none is used");
        address_.clear();
        return false;
    }
    address_ = url;
    return true;
}

bool AttributionClient::IsValidAdvertiserId(std::string_view id)
{
    return std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty passes; otherwise length and alphabet must both fit, so 32 characters with one uppercase A
// are refused.
bool AttributionClient::IsValidConversionKey(std::string_view key)
{
    return key.empty() || (key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
                               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                           }));
}

// Both values are checked before any member is stored, so a refusal leaves the earlier ids in
// place. Only Reset clears refused_ again.
void AttributionClient::Initialize(const std::string& advertiserId, const std::string& conversionKey,
                                   const std::string& packageName)
{
    if (!IsValidAdvertiserId(advertiserId) || !IsValidConversionKey(conversionKey)) {
        // A wrong key would send every player to another account's books.
        Log::Error("attribution: the advertiser id must be decimal digits and the conversion key 32 lowercase "
                   "hexadecimal digits; nothing is reported");
        refused_ = true;
        waiting_.clear();
        return;
    }
    advertiserId_ = advertiserId;
    conversionKey_ = conversionKey;
    packageName_ = packageName;
    initialized_ = true;
}

void AttributionClient::MeasureSession() { Queue("open", std::string()); }

void AttributionClient::TrackName(const std::string& name)
{
    AttributionEvent event;
    event.name = name;
    Track(event);
}

void AttributionClient::Track(const AttributionEvent& event) { Queue("event", EventJson(event)); }

// Members are written only when set: a revenue set to 0 still appears, an empty string does not.
std::string AttributionClient::EventJson(const AttributionEvent& event)
{
    nlohmann::json json = {{"name", event.name}};
    if (event.revenue)
        json["revenue"] = *event.revenue;
    if (!event.currencyCode.empty())
        json["currencyCode"] = event.currencyCode;
    if (!event.advertiserRefId.empty())
        json["advertiserRefId"] = event.advertiserRefId;
    if (!event.items.empty()) {
        nlohmann::json items = nlohmann::json::array();
        for (const AttributionItem& item : event.items)
            items.push_back({{"name", item.name}, {"unitPrice", item.unitPrice}, {"quantity", item.quantity}});
        json["items"] = std::move(items);
    }
    if (event.level)
        json["level"] = *event.level;
    if (!event.contentId.empty())
        json["contentId"] = event.contentId;
    if (!event.attribute1.empty())
        json["attribute1"] = event.attribute1;
    if (!event.attribute2.empty())
        json["attribute2"] = event.attribute2;
    return Dump(json);
}

// The user id is copied in now, so a later SetUserId does not change reports already queued.
void AttributionClient::Queue(std::string kind, std::string event)
{
    // Without an address there is no provider: nothing is kept.
    if (address_.empty() || refused_)
        return;
    // With 256 waiting, the front one goes before the new one is added, so the size stays at 256.
    // The flag limits the warning to one until Step next takes a report.
    if (waiting_.size() >= MaxQueued) {
        if (!warnedFull_)
            Log::Warn("attribution: the provider does not keep up; the oldest reports are dropped");
        warnedFull_ = true;
        waiting_.pop_front();
    }
    waiting_.push_back({std::move(kind), std::move(event), userId_});
}

void AttributionClient::Begin(Report report)
{
    nlohmann::json body = {{"advertiserId", advertiserId_}, {"conversionKey", conversionKey_},
                           {"packageName", packageName_},   {"userId", report.userId},
                           {"kind", report.kind}};
    // Parsing EventJson's text again nests it as an object instead of a quoted string; the false
    // argument asks for a discarded value rather than an exception.
    if (!report.event.empty())
        body["event"] = nlohmann::json::parse(report.event, nullptr, false);
    current_ = std::make_shared<Exchange>();
    // Step checks this against the same clock: a report begun at 100.0 seconds is given up at
    // 130.0 if still not done.
    current_->deadline = engine::Time::RealtimeSinceStartup() + ReportTimeout;
    current_->request = engine::WebRequest::Post(address_, Dump(body), "application/json", &current_->sink);
    if (current_->request)
        current_->request->SetDeadline(ReportTimeout);
}

void AttributionClient::Step()
{
    if (current_) {
        // Requests are stepped before they are judged, so an answer completed in this very call
        // counts even past the deadline.
        engine::WebRequest::StepAll();
        const bool late = engine::Time::RealtimeSinceStartup() >= current_->deadline;
        if (current_->request && !current_->request->isDone() && !late)
            return;
        // Without a network error, a finished request with any status below 400 counts as
        // delivered.
        if (!current_->request || current_->request->isNetworkError() || current_->request->responseCode() >= 400 ||
            !current_->request->isDone()) {
            if (current_->request && !current_->request->isDone())
                current_->request->Abort();
            // Lost, not repeated: the provider counts a repeat as a second event.
            Log::Warn("attribution: a report did not reach the provider");
        }
        current_.reset();
    }
    if (!initialized_ || waiting_.empty())
        return;
    Report next = std::move(waiting_.front());
    waiting_.pop_front();
    warnedFull_ = false;
    Begin(std::move(next));
}

// A finished exchange still counts until the next Step clears it.
std::size_t AttributionClient::Pending() const { return waiting_.size() + (current_ ? 1 : 0); }

// The Settings held by Configured lie outside the client and keep their values.
void AttributionClient::Reset()
{
    if (current_ && current_->request)
        current_->request->Abort();
    current_.reset();
    waiting_.clear();
    address_.clear();
    overridden_ = false;
    initialized_ = false;
    refused_ = false;
    advertiserId_.clear();
    conversionKey_.clear();
    packageName_.clear();
    userId_.clear();
    warnedFull_ = false;
}

} // namespace game
