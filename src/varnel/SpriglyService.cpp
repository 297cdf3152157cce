/*
 * Queues analytics events and sends them through ServiceChannel as "analytics" exchanges. Tracking
 * only appends to a queue; a flush turns the whole queue into one JSON array for Send, while user
 * state and profile go to Send directly.
 */
#include "varnel/SpriglyService.h"

#include "varnel/ServiceChannel.h"

namespace varnel {

namespace {

// Ordered, so batches leave in the order of the Send calls; the null callback means that a failure
// is only logged by the channel.
void Send(const char* kind, nlohmann::json events) {
    ServiceChannel::Call("analytics", {{"kind", kind}, {"events", std::move(events)}}, ServiceChannel::CallTimeout,
                         nullptr, true);
}

} // namespace

void SpriglyService::flushAllEvents() {
    flushCustomizedEvents();
    flushSequentialEvents();
}

void SpriglyService::setUserState(int state) {
    userState_ = state;
    Send("userState", nlohmann::json::array({state}));
}

void SpriglyService::sendProfile(const std::string& json, bool isUpdated) {
    Send("profile", nlohmann::json::array({{{"text", json}, {"updated", isUpdated}}}));
}

void SpriglyService::trackCustomizedEvent(const std::string& json, const std::string& name) {
    customized_.emplace_back(json, name);
}

void SpriglyService::flushCustomizedEvents() {
    if (customized_.empty()) return;
    nlohmann::json events = nlohmann::json::array();
    for (const auto& [text, name] : customized_) events.push_back({{"name", name}, {"text", text}});
    // Emptied before the outcome is known, so events of a failed exchange are not sent again.
    customized_.clear();
    Send("customized", std::move(events));
}

void SpriglyService::trackSequentialEvent(const std::string& value, const std::string& name) {
    sequential_.emplace_back(value, name);
}

void SpriglyService::flushSequentialEvents() {
    if (sequential_.empty()) return;
    nlohmann::json events = nlohmann::json::array();
    // The name travels as "key": value "3" tracked under "tutorial" becomes {"key": "tutorial",
    // "value": "3"}.
    for (const auto& [value, name] : sequential_) events.push_back({{"key", name}, {"value", value}});
    sequential_.clear();
    Send("sequential", std::move(events));
}

} // namespace varnel
