/*
 * Chooses the message text for a network error number and fills in its arguments.
 */
#include "net/NetAgentException.h"

#include "core/TextFormat.h"

namespace game {

NetAgentException::NetAgentException(NetAgentExceptionNo no, std::initializer_list<FormatArg> args)
    : ExceptionBase(static_cast<int>(no))
{
    // Called from this body because a virtual call made while the base constructor runs would not
    // reach this class's ToMessage.
    Build(std::span<const FormatArg>(args.begin(), args.size()));
}

FormatResult NetAgentException::ToMessage(int no, std::span<const FormatArg> args) const
{
    // No default case: a number outside the enum also falls through to the empty text below.
    switch (static_cast<NetAgentExceptionNo>(no)) {
    case NetAgentExceptionNo::CONNECT_FAIL:
        return TextFormat::FormatStrict("ip({0}:{1})connect failure, target reject connent", args);
    case NetAgentExceptionNo::RECVD_FUNC_UNREGISTER:
        return TextFormat::FormatStrict("type({0}) unregister recvd fun", args);
    case NetAgentExceptionNo::RECVD_FUNC_DUPLICATE:
        return TextFormat::FormatStrict("net cb fun duplicate , type is ({0})", args);
    case NetAgentExceptionNo::UNKNOWN_PROTOCOL:
        return TextFormat::FormatStrict("unknown protocol sub type ({0}), args[0]={1}, args[1]= {2}", args);
    // These three have no text of their own and give an empty message, which still counts as a
    // success.
    case NetAgentExceptionNo::REQUIRE_FUNC_DUPLICATE:
    case NetAgentExceptionNo::UNKNOWN_REQ_TYPE:
    case NetAgentExceptionNo::SOCKET_ERROR:
        break;
    }
    return FormatResult::Success("");
}

} // namespace game
