/*
 * Turns an error number and its arguments into a message. Build runs in these constructors'
 * bodies, as a virtual call from the base constructor could not reach this class's ToMessage.
 */
#include "core/AsyncOpException.h"

#include "core/TextFormat.h"

namespace game {

AsyncOpException::AsyncOpException(int no, std::span<const FormatArg> args) : ExceptionBase(no) { Build(args); }

AsyncOpException::AsyncOpException(AsyncOpExceptionNo no, std::initializer_list<FormatArg> args)
    : ExceptionBase(static_cast<int>(no))
{
    Build(std::span<const FormatArg>(args.begin(), args.size()));
}

FormatResult AsyncOpException::ToMessage(int no, std::span<const FormatArg> args) const
{
    switch (static_cast<AsyncOpExceptionNo>(no)) {
    case AsyncOpExceptionNo::GENERATE_ID_ERROR: return FormatResult::Success("Failed to generate an unique ID");
    // The one message with an argument: "no reply" gives "Failed to execute async operation: no
    // reply".
    case AsyncOpExceptionNo::EXECUTE_OP_ERROR:
        return TextFormat::FormatStrict("Failed to execute async operation: {0}", args);
    case AsyncOpExceptionNo::TOO_MANY_OPS: return FormatResult::Success("Too many async operations in managed pool");
    case AsyncOpExceptionNo::OP_TIMEOUT: return FormatResult::Success("Async operation timeout");
    }
    // A number outside the enum gets an empty message, not a failure.
    return FormatResult::Success("");
}

} // namespace game
