/*
 * Hands confirmation requests to a single handler shared by the whole process.
 */
#include "net/NetMsgboxRequests.h"

#include "core/Log.h"
#include "design/GameData.h"

namespace game {
namespace {

NetMsgboxRequests::ConfirmHandler& Handler()
{
    // Built on first use, so it is ready even for a call made during static initialisation.
    static NetMsgboxRequests::ConfirmHandler handler;
    return handler;
}

} // namespace

void NetMsgboxRequests::SetConfirmHandler(ConfirmHandler handler)
{
    Handler() = std::move(handler);
}

void NetMsgboxRequests::RequestConfirm(PanelUiDefine section, int number)
{
    // Installing an empty handler counts as having none; calling it would throw
    // std::bad_function_call.
    if (!Handler()) {
        Log::Warn("no message-box queue yet: confirmation box {0}/{1} not shown", static_cast<int>(section), number);
        return;
    }
    Handler()(Confirm{section, number, GameData::GetUIString(section, number), std::string()});
}

} // namespace game
