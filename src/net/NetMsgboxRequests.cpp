#include "net/NetMsgboxRequests.h"

#include "core/Log.h"

namespace game {
namespace {

NetMsgboxRequests::ConfirmHandler& Handler()
{
    static NetMsgboxRequests::ConfirmHandler handler;
    return handler;
}

} // namespace

void NetMsgboxRequests::SetConfirmHandler(ConfirmHandler handler)
{
    Handler() = std::move(handler);
}

void NetMsgboxRequests::RequestConfirm(int section, int number)
{
    if (Handler()) {
        Handler()(section, number);
        return;
    }
    Log::Warn("no message-box queue yet: confirmation box {0}/{1} not shown", section, number);
}

} // namespace game
