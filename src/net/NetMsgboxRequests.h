#pragma once

#include "design/PanelUiDefine.h"

#include <functional>
#include <string>

namespace game {

// Where the network code asks for a confirmation box. The network layer
// comes before the scenes: the global scene installs its message-box queue
// here while it lives (its RequestMsgbox_Confirm takes the text and the
// button caption). Without one (a tool, or before the global scene wakes)
// the request is logged as a warning so that it is not lost without a trace.
class NetMsgboxRequests {
public:
    // An awaitable simple command ended without a reply.
    static constexpr int NoReplyString = 2;
    // A simple command was refused while another request was pending.
    static constexpr int BusyString = 7;
    // A reply came but is shorter than its fields or makes no sense.
    static constexpr int UnreadableReplyString = 29;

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
