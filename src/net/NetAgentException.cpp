#include "net/NetAgentException.h"

#include <fmt/format.h>

namespace game {

NetAgentException::NetAgentException(NetAgentExceptionNo code, std::vector<std::string> arguments)
    : code_(code), arguments_(std::move(arguments))
{
}

std::string NetAgentException::Message() const
{
    return fmt::format("(0x{:04X}) {}", static_cast<unsigned>(code_), ToMessage(code_, arguments_));
}

std::string NetAgentException::ToMessage(NetAgentExceptionNo code, const std::vector<std::string>& arguments) const
{
    // Arguments are placed by position; a missing one stays empty rather
    // than failing the log line it is made for.
    auto argument = [&](std::size_t index) { return index < arguments.size() ? arguments[index] : std::string(); };
    switch (code) {
    case NetAgentExceptionNo::CONNECT_FAIL:
        return "ip(" + argument(0) + ":" + argument(1) + ")connect failure, target reject connent";
    case NetAgentExceptionNo::RECVD_FUNC_UNREGISTER:
        return "type(" + argument(0) + ") unregister recvd fun";
    case NetAgentExceptionNo::RECVD_FUNC_DUPLICATE:
        return "net cb fun duplicate , type is (" + argument(0) + ")";
    case NetAgentExceptionNo::UNKNOWN_PROTOCOL:
        return "unknown protocol sub type (" + argument(0) + "), args[0]=" + argument(1) + ", args[1]= " + argument(2);
    case NetAgentExceptionNo::REQUIRE_FUNC_DUPLICATE:
    case NetAgentExceptionNo::UNKNOWN_REQ_TYPE:
    case NetAgentExceptionNo::SOCKET_ERROR:
        break;
    }
    return {};
}

} // namespace game
