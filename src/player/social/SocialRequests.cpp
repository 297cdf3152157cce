#include "player/social/SocialRequests.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/QxWaitForCondition.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "net/NetMsgboxRequests.h"
#include "panels/MsgboxCase.h"
#include "scenes/SceneServices.h"

#include <string>

namespace game::SocialRequests {

namespace {

// Shows a one-button box and ends when it is closed.
Task coConfirm(std::string text)
{
    RoutinePtr box = SceneServices::Global().RequestMsgbox_Confirm(text, {});
    co_yield box;
}

int CommandOf(const FlashAsyncRequest& request)
{
    return request.Command() & 0x7FFF;
}

} // namespace

std::string UnreadableReplyText()
{
    return GameData::GetUIString(PanelUiDefine::LOGIN_ERROR, NetMsgboxRequests::UnreadableReplyString);
}

Task coAsk(std::shared_ptr<FlashAsyncRequest> request, bool showFailure, std::string warning)
{
    // The task runs later than its call: the warning is held by value.
    const std::string& note = warning;
    NetManager& net = NetManager::Instance();
    if (net.IsBlocking()) {
        Log::Warn("{0}", note);
        co_yield QxCoroutine::Return(Answer{});
        co_return;
    }
    net.SendAsync(request);
    const RoutinePtr answered = std::make_shared<QxWaitForCondition>([request] { return request->isDone(); }, Deadline);
    co_yield answered;
    Answer answer;
    if (!request->isDone()) {
        // A server that never answers costs the wait, not the screen: the
        // request is dropped (a later answer finds nothing pending).
        net.CancelAsync(request);
        Log::Warn("request {0} had no answer within {1} s: {2}", CommandOf(*request), Deadline, note);
        co_yield coConfirm(GameData::GetUIString(PanelUiDefine::LOGIN_ERROR, NetMsgboxRequests::NoReplyString));
        co_yield QxCoroutine::Return(answer);
        co_return;
    }
    if (!request->response()) {
        Log::Warn("{0}", note);
        co_yield QxCoroutine::Return(answer);
        co_return;
    }
    const std::shared_ptr<FlashAsyncResponse> reply = request->response();
    const int ack = reply->ReadUInt8();
    if (reply->IsShort()) {
        // An empty reply carries no answer code at all, not a 0.
        Log::Warn("the reply to request {0} ends before its answer code: {1}", CommandOf(*request), note);
        co_yield coConfirm(UnreadableReplyText());
        co_yield QxCoroutine::Return(answer);
        co_return;
    }
    answer.replied = true;
    answer.reply = reply;
    answer.ack = ack;
    if (answer.ack != 0 && showFailure)
        co_yield MsgboxCase::Instance().coShowMsgBoxAck(answer.ack);
    co_yield QxCoroutine::Return(answer);
}

Task coUnreadableReply(std::string what)
{
    Log::Warn("the reply to {0} could not be read: nothing of it is used", what);
    co_yield coConfirm(UnreadableReplyText());
}

Answer AnswerOf(const RoutinePtr& ask) { return QxCoroutine::GetResult<Answer>(ask, Answer{}); }

} // namespace game::SocialRequests
