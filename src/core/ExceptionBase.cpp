/*
 * Builds a coded error's text once, through the subclass's ToMessage, and puts the code in front
 * whenever the message is read.
 */
#include "core/ExceptionBase.h"

#include "core/Log.h"
#include "core/TextFormat.h"

namespace game {

std::string ExceptionBase::Message() const
{
    return TextFormat::Format("(0x{0:X4}) {1}", no_, message_).text;
}

void ExceptionBase::Build(std::span<const FormatArg> args)
{
    FormatResult text = ToMessage(no_, args);
    if (text.Ok()) {
        message_ = std::move(text.text);
    } else {
        Log::Error("{0}", text.error);
        message_.clear();
    }
}

} // namespace game
