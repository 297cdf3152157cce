#pragma once

#include "core/Routine.h"
#include "net/FlashAsyncResponse.h"
#include "net/FlashBaseRequest.h"

#include <cstdint>
#include <memory>

namespace game {

// A request that waits for its reply: u16 command | 0x8000, u16 request id
// (written when the request goes on the wire), then the fields. It is itself
// a routine: a task that yields it hands it to the network manager (once,
// however often it is yielded) and resumes when it has ended, answered,
// failed or cancelled. Create it with std::make_shared.
class FlashAsyncRequest : public FlashBaseRequest,
                          public Routine,
                          public std::enable_shared_from_this<FlashAsyncRequest> {
public:
    explicit FlashAsyncRequest(int cmd);

    // Hands the request in on the first step; paused until it is done.
    bool Step() override;

    std::uint16_t requestId() const { return requestId_; }
    void SetRequestId(std::uint16_t id);

    // Tick count (milliseconds) when handed in, made odd so that it is never
    // 0; 0 until then.
    std::int32_t timestamp() const { return timestamp_; }
    void SetTimestamp(std::int32_t value) { timestamp_ = value; }

    bool isDone() const { return isDone_; }
    // The reply, or null when the request failed or was cancelled.
    const std::shared_ptr<FlashAsyncResponse>& response() const { return response_; }
    std::int32_t responseTime() const { return responseTime_; }
    // Milliseconds since it was handed in.
    std::int32_t duration() const;

    // Ends the request: with the reply, or with none for a failure. A request
    // that has ended stays as it ended.
    virtual void SetResponse(std::shared_ptr<FlashAsyncResponse> reply);

    static std::int32_t Now();

private:
    std::uint16_t requestId_ = 0;
    std::int32_t timestamp_ = 0;
    bool isDone_ = false;
    std::int32_t responseTime_ = 0;
    std::shared_ptr<FlashAsyncResponse> response_;
};

} // namespace game
