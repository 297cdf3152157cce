#pragma once

#include <string>
#include <utility>
#include <vector>

namespace varnel {

// The publisher's analytics: tracked events wait in two queues (customised
// events, funnel steps) until a flush sends each queue as one exchange, in
// the order they were tracked (the exchanges go out one after another).
// Nothing waits for the service's answer.
class SpriglyService {
public:
    void startService() { started_ = true; }
    void stopService() { started_ = false; }
    bool isStarted() const { return started_; }
    void flushAllEvents();
    int getUserState() const { return userState_; }
    void setUserState(int state);
    // The player's profile (a JSON text), sent at once; `isUpdated` tells a
    // profile the service holds already from a first one.
    void sendProfile(const std::string& json, bool isUpdated);
    // A customised event: one line of JSON and the event's name.
    void trackCustomizedEvent(const std::string& json, const std::string& name);
    void flushCustomizedEvents();
    // A funnel step: its value and its name (the funnel's key).
    void trackSequentialEvent(const std::string& value, const std::string& name);
    void flushSequentialEvents();
    static std::string moduleVersion() { return "1.0.0"; }

    std::size_t QueuedCustomized() const { return customized_.size(); }
    std::size_t QueuedSequential() const { return sequential_.size(); }

private:
    bool started_ = false;
    int userState_ = 0;
    std::vector<std::pair<std::string, std::string>> customized_;  // text, name
    std::vector<std::pair<std::string, std::string>> sequential_;
};

} // namespace varnel
