#pragma once

#include "net/CallBackSimpleCommand.h"

namespace game {

// Awaitable request 331: u32 sub-type, then three i32 parameters.
class CallBackSimpleCommand3 : public CallBackSimpleCommand {
public:
    static constexpr int Command = 331;

    CallBackSimpleCommand3(std::uint32_t type, std::int32_t param1, std::int32_t param2, std::int32_t param3) : CallBackSimpleCommand(Command, type)
    {
        WriteInt32(param1);
        WriteInt32(param2);
        WriteInt32(param3);
    }
};

} // namespace game
