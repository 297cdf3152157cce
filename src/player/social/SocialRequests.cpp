#include "player/social/SocialRequests.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "panels/MsgboxCase.h"

#include <string>

namespace game::SocialRequests {

Task coAsk(std::shared_ptr<FlashAsyncRequest> request, bool showFailure, std::string warning)
{
    // The task runs later than its call: the warning is held by value.
    const std::string& note = warning;
    if (NetManager::Instance().IsBlocking()) {
        Log::Warn("{0}", note);
        co_yield QxCoroutine::Return(Answer{});
        co_return;
    }
    co_yield request;
    Answer answer;
    if (!request->isDone() || !request->response()) {
        Log::Warn("{0}", note);
        co_yield QxCoroutine::Return(answer);
        co_return;
    }
    answer.replied = true;
    answer.reply = request->response();
    answer.ack = answer.reply->ReadUInt8();
    if (answer.ack != 0 && showFailure)
        co_yield MsgboxCase::Instance().coShowMsgBoxAck(answer.ack);
    co_yield QxCoroutine::Return(answer);
}

Answer AnswerOf(const RoutinePtr& ask) { return QxCoroutine::GetResult<Answer>(ask, Answer{}); }

} // namespace game::SocialRequests
