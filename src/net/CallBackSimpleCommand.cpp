/*
 * Guards an awaitable command at both ends: Send refuses while the manager is blocking, and
 * SetResponse lets the base store the outcome before it asks for a box.
 */
#include "net/CallBackSimpleCommand.h"

#include "net/NetManager.h"
#include "net/NetMsgboxRequests.h"

namespace game {

CallBackSimpleCommand::CallBackSimpleCommand(int cmd, std::uint32_t type) : FlashAsyncRequest(cmd)
{
    WriteUInt32(type);
}

bool CallBackSimpleCommand::Send()
{
    NetManager& manager = NetManager::Instance();
    if (manager.IsBlocking()) {
        NetMsgboxRequests::RequestConfirm(PanelUiDefine::LOGIN_ERROR, NetMsgboxRequests::BusyString);
        return false;
    }
    manager.SendAsync(std::static_pointer_cast<FlashAsyncRequest>(shared_from_this()));
    return true;
}

void CallBackSimpleCommand::SetResponse(std::shared_ptr<FlashAsyncResponse> reply)
{
    // Without this return, a second null reply would ask for the box again.
    if (isDone())
        return;
    // Tested before the move, which leaves reply null either way.
    const bool failed = !reply;
    FlashAsyncRequest::SetResponse(std::move(reply));
    if (failed)
        NetMsgboxRequests::RequestConfirm(PanelUiDefine::LOGIN_ERROR, NetMsgboxRequests::NoReplyString);
}

} // namespace game
