#pragma once

#include "core/ExceptionBase.h"

#include <initializer_list>

namespace game {

enum class NetAgentExceptionNo : int {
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
class NetAgentException : public ExceptionBase {
public:
    NetAgentException(NetAgentExceptionNo no, std::initializer_list<FormatArg> args = {});

    std::string TypeName() const override { return "NetAgentException"; }

protected:
    FormatResult ToMessage(int no, std::span<const FormatArg> args) const override;
};

} // namespace game
