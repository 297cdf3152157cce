#pragma once

#include <cstdint>

namespace game {

// The desktop game hall's protocol: commands from the game to the hall (CS)
// and from the hall to the game (SC), and its size limits. Of the commands the
// game itself sends only CS_GAME_EXIT.
struct WyGameDefine {
    static constexpr std::uint32_t CS_GAME_EXIT = 1;
    static constexpr std::uint32_t CS_NAVIGATE_URL = 3;
    static constexpr std::uint32_t CS_REQUEST_UIN = 4;
    static constexpr std::uint32_t CS_Notify_APP_TOP = 8;
    static constexpr std::uint32_t CS_Notify_APP_CLOSE = 9;
    static constexpr std::uint32_t CS_REQUSET_VERSION = 10;
    static constexpr std::uint32_t CS_REQ_NEWCONNECTION = 11;
    static constexpr std::uint32_t CS_REQ_NEWACCOUNT = 12;

    static constexpr std::uint32_t SC_PLAYERINFO = 1;
    static constexpr std::uint32_t SC_NOTIFY_KEY = 2;
    static constexpr std::uint32_t SC_BOSSKEY = 3;
    static constexpr std::uint32_t SC_WND_BRINGTOP = 4;
    static constexpr std::uint32_t SC_OPEN_KEY = 5;
    static constexpr std::uint32_t SC_HALL_CMDPARA = 6;
    static constexpr std::uint32_t SC_RESPONSE_UIN = 7;
    static constexpr std::uint32_t SC_RESPONSE_NEWCONN = 11;
    static constexpr std::uint32_t SC_RESPONSE_NEWCONN_RUFUSE = 12;

    static constexpr std::int32_t MAX_PROC_START_CMD_SIZE = 128;
    static constexpr std::int32_t MAX_CONNECTION_NAME_SIZE = 128;
    static constexpr std::int32_t MAX_PROCMSG_DATABUF_LEN = 65536;
    // A message block's header: command id and data length, 32 bits each.
    static constexpr std::int32_t MSG_HEADER_LEN = 8;
};

} // namespace game
