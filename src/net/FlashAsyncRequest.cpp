/*
 * Builds the request head, submits the request from Step and stores its outcome once.
 */
#include "net/FlashAsyncRequest.h"

#include "net/NetManager.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace game {

FlashAsyncRequest::FlashAsyncRequest(int cmd) : FlashBaseRequest(cmd)
{
    // Holds bytes 2 and 3 for the id that SetRequestId patches in; command 329 becomes 0x8149 in
    // bytes 0 and 1.
    WriteUInt16(0);
    SetInt16(0, cmd | 0x8000);
}

bool FlashAsyncRequest::Step()
{
    if (timestamp_ == 0 && !isDone_)
        NetManager::Instance().SendAsync(shared_from_this());
    return !isDone_;
}

void FlashAsyncRequest::SetRequestId(std::uint16_t id)
{
    requestId_ = id;
    SetInt16(2, id);
}

std::int32_t FlashAsyncRequest::duration() const
{
    return Now() - timestamp_;
}

void FlashAsyncRequest::SetResponse(std::shared_ptr<FlashAsyncResponse> reply)
{
    if (isDone_)
        return;
    isDone_ = true;
    response_ = std::move(reply);
    // A timestamp made odd can lie 1 ms ahead of Now(), hence the floor of 0.
    responseTime_ = std::max(0, Now() - timestamp_);
}

std::int32_t FlashAsyncRequest::Now()
{
    return static_cast<std::int32_t>(engine::Time::TickCount());
}

} // namespace game
