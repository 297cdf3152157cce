/*
 * Routes each incoming message to the one handler registered for its id.
 */
#include "net/NetReceiverBase.h"

#include "core/Log.h"
#include "net/FlashResponseBase.h"
#include "net/NetAgentException.h"

namespace game {

void NetReceiverBase::OnSvrNetEvent(std::uint32_t recvType, FlashResponseBase& prt)
{
    auto found = handlers_.find(recvType);
    if (found == handlers_.end()) {
        Log::Warn("{0}", NetAgentException(NetAgentExceptionNo::RECVD_FUNC_UNREGISTER, {recvType}).Message());
        return;
    }
    prt.ResetReadPos();
    // A copy: a handler may register or forget handlers while it runs.
    ResponseFun handler = found->second;
    // The handler may erase its entry or make the map rehash, so `found` must not be used after
    // this call.
    handler(prt);
}

void NetReceiverBase::OnDestroy()
{
    // Cleared before OnFinal, so an override finds the table empty.
    handlers_.clear();
    OnFinal();
}

void NetReceiverBase::SetNetCallbackFunc(std::uint32_t recvType, ResponseFun cbFun)
{
    // emplace leaves an existing entry as it is and reports false in `second`.
    if (!handlers_.emplace(recvType, std::move(cbFun)).second)
        Log::Error("{0}", NetAgentException(NetAgentExceptionNo::RECVD_FUNC_DUPLICATE, {recvType}).Message());
}

} // namespace game
