#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

enum class NetAgentExceptionNo : std::uint16_t {
    CONNECT_FAIL = 1,
    RECVD_FUNC_UNREGISTER = 2,
    RECVD_FUNC_DUPLICATE = 3,
    UNKNOWN_PROTOCOL = 4,
    REQUIRE_FUNC_DUPLICATE = 5,
    UNKNOWN_REQ_TYPE = 6,
    SOCKET_ERROR = 7,
};

// A coded error of the network code. It is only ever built to format a log
// line ("(0x0002) type(513) unregister recvd fun"); it is never thrown.
class NetAgentException {
public:
    NetAgentException(NetAgentExceptionNo code, std::vector<std::string> arguments);

    NetAgentExceptionNo Code() const { return code_; }
    // "(0x{code:X4}) " followed by the text of ToMessage.
    std::string Message() const;
    virtual ~NetAgentException() = default;

protected:
    virtual std::string ToMessage(NetAgentExceptionNo code, const std::vector<std::string>& arguments) const;

private:
    NetAgentExceptionNo code_;
    std::vector<std::string> arguments_;
};

} // namespace game
