#pragma once

#include "design/PanelUiDefine.h"

#include <functional>
#include <string>

namespace game {

// Where the network code asks for a confirmation box. The global scene's
// message-box queue installs itself here (its RequestMsgbox_Confirm takes the
// text and the button caption); until one does, the request is logged so that
// it is not lost without a trace.
class NetMsgboxRequests {
public:
    // An awaitable simple command ended without a reply.
    static constexpr int NoReplyString = 2;
    // A simple command was refused while another request was pending.
    static constexpr int BusyString = 7;

    struct Confirm {
        PanelUiDefine section;
        int number;
        std::string content; // the UI string, from the design data
        std::string strYes;  // the button caption; empty: the box's own
    };
    using ConfirmHandler = std::function<void(const Confirm&)>;

    static void SetConfirmHandler(ConfirmHandler handler);
    // Asks for the box of UI string `number` of `section`, with an empty caption.
    static void RequestConfirm(PanelUiDefine section, int number);
};

} // namespace game
