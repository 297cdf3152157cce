#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace game {

// What a finished reply body means: the event to raise, its text and the
// reply object (absent for the client's own failures). The binder's replies
// are outside input: anything but a JSON object with the expected "replyID"
// ends as an error without a reply.
struct BinderOutcome {
    enum class Event { Success, Error, NeedUpdate, Maintenance };
    Event event = Event::Error;
    std::string msg;
    std::optional<nlohmann::json> reply;
};

// The request task's reading of a body: "empty data", "not json format", a
// document nested too deep, or the object (escaped slashes read as plain ones).
std::optional<nlohmann::json> ParseBinderBody(std::string body, std::string& error);
// The reply handlers' routing by "replyID" and "ack".
BinderOutcome RouteBinderReply(const nlohmann::json& reply, int expectedReplyId);

} // namespace game
