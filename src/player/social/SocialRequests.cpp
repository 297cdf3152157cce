#include "player/social/SocialRequests.h"

#include "core/Log.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "ui/framework/MsgboxCase.h"

namespace game::SocialRequests {

bool CanSend(std::string_view warning)
{
    if (!NetManager::Instance().IsBlocking())
        return true;
    Log::Warn("{0}", warning);
    return false;
}

std::shared_ptr<FlashAsyncResponse> ReplyOf(const std::shared_ptr<FlashAsyncRequest>& request,
                                            std::string_view warning)
{
    if (request && request->isDone() && request->response())
        return request->response();
    Log::Warn("{0}", warning);
    return nullptr;
}

Task coShowAck(int code)
{
    co_yield MsgboxCase::Instance().coShowMsgBoxAck(code);
}

} // namespace game::SocialRequests
