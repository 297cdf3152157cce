#pragma once

#include "net/CallBackSimpleCommand.h"

namespace game {

// Awaitable request 329: u32 sub-type, then one i32 parameter.
class CallBackSimpleCommand1 : public CallBackSimpleCommand {
public:
    static constexpr int Command = 329;

    CallBackSimpleCommand1(std::uint32_t type, std::int32_t param) : CallBackSimpleCommand(Command, type)
    {
        WriteInt32(param);
    }
};

} // namespace game
