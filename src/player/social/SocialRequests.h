#pragma once

#include "core/Task.h"

#include <memory>
#include <string_view>

namespace game {

class FlashAsyncRequest;
class FlashAsyncResponse;

// The steps every request task of the player data shares: it sends nothing
// while another awaitable request is pending, and a request that ended
// without a reply is only logged.
namespace SocialRequests {

// The warning of both cases, unless the task names its own.
inline constexpr std::string_view NotDone = "尚未完成";

// False, after the warning, while another awaitable request is pending.
bool CanSend(std::string_view warning = NotDone);
// The reply of an ended request; null, after the warning, when none came.
std::shared_ptr<FlashAsyncResponse> ReplyOf(const std::shared_ptr<FlashAsyncRequest>& request,
                                            std::string_view warning = NotDone);
// The standard box of a non-zero answer code, waited for.
Task coShowAck(int code);

} // namespace SocialRequests

} // namespace game
