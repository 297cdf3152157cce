#include "scenes/QXBinderReply.h"

#include "engine/system/BoundedJson.h"

#include <cstdint>

namespace game {

std::optional<nlohmann::json> ParseBinderBody(std::string body, std::string& error) {
    if (body.empty()) {
        error = "empty data";
        return std::nullopt;
    }
    // The binder escapes its slashes ("http:\/\/..."); the JSON reader turns an
    // escaped slash into a slash itself. Replacing them in the text first would
    // also eat the escaped backslash of "\\/" and cost a copy per slash.
    bool tooDeep = false;
    nlohmann::json parsed = engine::ParseBoundedJson(body, &tooDeep);
    if (tooDeep) {
        error = "nested deeper than " + std::to_string(engine::JsonDepthLimit) + " levels";
        return std::nullopt;
    }
    if (parsed.is_discarded() || !parsed.is_object()) {
        error = "not json format";
        return std::nullopt;
    }
    return parsed;
}

BinderOutcome RouteBinderReply(const nlohmann::json& reply, int expectedReplyId) {
    BinderOutcome outcome;
    const auto id = reply.find("replyID");
    const bool idMatches = id != reply.end() && id->is_number_integer() && id->get<std::int64_t>() == expectedReplyId;
    if (!idMatches) {
        outcome.msg = "replyID error";
        return outcome;
    }
    const auto ack = reply.find("ack");
    const std::string ackText = ack != reply.end() && ack->is_string() ? ack->get<std::string>() : std::string();
    if (ackText == "ok") outcome.event = BinderOutcome::Event::Success;
    else if (ackText == "update") outcome.event = BinderOutcome::Event::NeedUpdate;
    else if (ackText == "maintenance") outcome.event = BinderOutcome::Event::Maintenance;
    // A reply without an ack is an error reply; it still needs a text for the box.
    outcome.msg = ackText.empty() ? "no ack" : ackText;
    outcome.reply = reply;
    return outcome;
}

} // namespace game
