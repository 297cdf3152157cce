#pragma once

#include <functional>

namespace game {

// Where the network code asks for a confirmation box (a UI string of a
// section of the UI-string table, an empty button caption). The global
// scene's message-box queue installs itself here; until one does, the
// request is logged so that it is not lost without a trace.
class NetMsgboxRequests {
public:
    static constexpr int LOGIN_ERROR = 1008;
    // An awaitable simple command ended without a reply.
    static constexpr int NoReplyString = 2;
    // A simple command was refused while another request was pending.
    static constexpr int BusyString = 7;

    using ConfirmHandler = std::function<void(int section, int number)>;

    static void SetConfirmHandler(ConfirmHandler handler);
    static void RequestConfirm(int section, int number);
};

} // namespace game
