#pragma once

#include "net/CallBackSimpleCommand.h"

namespace game {

// Awaitable request 330: u32 sub-type, then two i32 parameters.
class CallBackSimpleCommand2 : public CallBackSimpleCommand {
public:
    static constexpr int Command = 330;

    CallBackSimpleCommand2(std::uint32_t type, std::int32_t param1, std::int32_t param2) : CallBackSimpleCommand(Command, type)
    {
        WriteInt32(param1);
        WriteInt32(param2);
    }
};

} // namespace game
