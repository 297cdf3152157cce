/*
 * Adds two endings to the base operation, a token or a server refusal, and ignores either one once
 * the operation has finished.
 */
#include "player/profile/BindAccRequest.h"

#include "core/TextFormat.h"

namespace game {

BindAccException::BindAccException(int code, std::initializer_list<FormatArg> args) : ExceptionBase(code)
{
    Build(std::span<const FormatArg>(args.begin(), args.size()));
}

FormatResult BindAccException::ToMessage(int, std::span<const FormatArg>) const
{
    return FormatResult::Success("The server refused the bind token");
}

void BindAccRequest::Done(std::uint64_t token)
{
    if (Finished())
        return;
    // Stored first, so the token is in place when the base operation ends.
    token_ = token;
    AsyncOpBase::Done(AsyncOpError{});
}

void BindAccRequest::Done(std::shared_ptr<const BindAccException> error)
{
    if (Finished())
        return;
    refused_ = std::move(error);
    AsyncOpBase::Done(AsyncOpError{});
}

std::shared_ptr<const ExceptionBase> BindAccRequest::Error() const
{
    // A refusal ends the base with a default AsyncOpError, so only refused_ tells it from a
    // success.
    if (refused_)
        return refused_;
    return AsyncOpBase::Error();
}

} // namespace game
