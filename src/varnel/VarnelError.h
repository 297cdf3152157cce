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

    Error(int code, std::string message) : code_(code), message_(std::move(message)) {}

    int getCode() const { return code_; }
    const std::string& getMessage() const { return message_; }

private:
    int code_;
    std::string message_;
};

} // namespace varnel
