#pragma once

#include <string>

namespace varnel {

// The failure of an SDK operation: the service's code, or one of ours when
// the exchange itself failed.
class Error {
public:
    // The service could not be reached, answered with an HTTP error, or did
    // not answer within the operation's time limit.
    static constexpr int NetworkError = -3842;
    // The service answered, but not with a well-formed reply of the operation
    // (not JSON, too deep, too large, wrong types, values out of bounds).
    static constexpr int BadReplyError = -3843;
    // The operation needs an initialised SDK or a signed-in user.
    static constexpr int NotReadyError = -3844;

    // What a player is told went wrong: the service was not reached (or did
    // not answer in time), it refused, it failed on its side, or what came
    // back was no reply of it.
    enum class Kind { Unreachable, Refused, ServerError, Malformed };

    // The kind follows from the code: NetworkError and NotReadyError are
    // Unreachable, BadReplyError Malformed, the service's own codes Refused.
    Error(int code, std::string message) : code_(code), message_(std::move(message)), kind_(KindOf(code)) {}
    Error(int code, std::string message, Kind kind) : code_(code), message_(std::move(message)), kind_(kind) {}

    int getCode() const { return code_; }
    const std::string& getMessage() const { return message_; }
    Kind getKind() const { return kind_; }

private:
    static Kind KindOf(int code)
    {
        if (code == NetworkError || code == NotReadyError) return Kind::Unreachable;
        if (code == BadReplyError) return Kind::Malformed;
        return Kind::Refused;
    }

    int code_;
    std::string message_;
    Kind kind_;
};

} // namespace varnel
