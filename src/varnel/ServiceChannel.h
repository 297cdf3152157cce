#pragma once

#include "varnel/VarnelError.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace varnel {

// The one road to the publisher service: an operation is a POST of a JSON
// object to "<address>/<operation>", answered by a JSON object with "ok"
// (docs/publisher-service.md). Nothing runs on a thread of its own: Step,
// called once per frame, moves the transfers on and runs each callback once,
// on the main loop.
//
// Replies are outside input: at most MaxReplyBytes, nested at most MaxDepth,
// an object with a boolean "ok"; a refusal carries a non-zero whole "code".
// Any 2xx status carries a reply; a 204 without a body is the empty reply of
// an operation whose reply has no members. Anything else fails with
// Error::BadReplyError, a status outside 2xx with Error::NetworkError.
// Bodies and addresses are not logged: they carry access tokens.
class ServiceChannel {
public:
    // What an ordinary operation may take.
    static constexpr double CallTimeout = 30.0;
    // What an operation that waits for the player may take (the sign-in page,
    // the purchase sheet): cutting it at 30 s would cancel trades the store
    // may already charge.
    static constexpr double PersonTimeout = 3600.0;
    static constexpr std::size_t MaxReplyBytes = 1u << 20;
    static constexpr int MaxDepth = 64;

    // Success: the reply object and no error; failure: no reply.
    using Callback = std::function<void(const nlohmann::json* reply, const Error* error)>;

    // The service's base address; refused (false, logged, none kept) unless
    // it is https, or http on the loopback host. Empty: no service.
    static bool SetAddress(const std::string& base);
    static const std::string& Address();
    static bool HasAddress() { return !Address().empty(); }
    // https anywhere, http only to 127.0.0.1, ::1 or localhost.
    static bool IsSecureAddress(std::string_view url);

    // Sends `body` as operation `operation`; the callback runs from a later
    // Step. Without an address it fails there with Error::NetworkError.
    // Ordered calls go out one after another, each once the one before has
    // ended, so that the service sees them in the order they were made.
    static void Call(const std::string& operation, nlohmann::json body, double timeout, Callback callback,
                     bool ordered = false);
    static void Step();
    // Exchanges sent and not yet answered.
    static std::size_t Pending();
    // Drops every exchange without its callback (shut-down, tests).
    static void Reset();

    // The operation's reply has no members ("answer", "message", "analytics"):
    // a 204 without a body is its whole reply.
    static bool RepliesNothing(std::string_view operation);
    // Reads one reply body; the error when it is not a well-formed reply.
    static const Error* ReadReply(std::string_view body, nlohmann::json& reply, Error& error);
};

} // namespace varnel
