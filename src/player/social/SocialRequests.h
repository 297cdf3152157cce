#pragma once

#include "core/Routine.h"
#include "core/Task.h"

#include <memory>
#include <string>
#include <string_view>

namespace game {

class FlashAsyncRequest;
class FlashAsyncResponse;

// The steps every request task of the player data shares: nothing is sent
// while another awaitable request is pending, and a request that ends
// without a reply is only logged (both with the same warning); the reply
// begins with a u8 answer code. A request unanswered for `Deadline` seconds
// is cancelled and shows the box of a request left without a reply; a
// reply without its answer code shows the box of an unreadable reply. In
// both cases the task ends as if no reply had come.
namespace SocialRequests {

// The warning of both cases, unless the task names its own.
inline constexpr std::string_view NotDone = "尚未完成";
// As long as the store waits for its trade to be created.
inline constexpr float Deadline = 30.0f;

// How a request ended.
struct Answer {
    // A reply came (so the request was sent).
    bool replied = false;
    int ack = -1;
    // The reply, read past its answer code.
    std::shared_ptr<FlashAsyncResponse> reply;
    bool Ok() const { return replied && ack == 0; }
};

// Sends the request and waits for its reply; a non-zero code shows its
// standard box (waited for) when `showFailure`. Ends with an Answer.
Task coAsk(std::shared_ptr<FlashAsyncRequest> request, bool showFailure, std::string warning = std::string(NotDone));
// The Answer a finished coAsk left.
Answer AnswerOf(const RoutinePtr& ask);

// The text of a reply that came but could not be read.
std::string UnreadableReplyText();
// Logs that the reply to `what` could not be read, shows its box and ends
// when the box is closed: a task's answer to fields that are short or
// make no sense behind a code of 0.
Task coUnreadableReply(std::string what);

} // namespace SocialRequests

} // namespace game
