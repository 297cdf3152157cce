#include "net/SyncValueRequest.h"

#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"

#include <algorithm>

namespace game {

SyncValueRequest::SyncValueRequest(std::span<const std::uint8_t> body)
    : request_(std::make_shared<FlashAsyncRequest>(Command))
{
    request_->WriteBytes(body, body.size());
}

std::shared_ptr<SyncRequest> SyncValueRequest::Create(std::vector<std::uint8_t> body)
{
    return std::make_shared<SyncValueRequest>(body);
}

bool SyncValueRequest::Step()
{
    if (ended_) {
        return false;
    }
    if (request_->Step()) {
        return true;
    }
    ended_ = true;
    if (const auto& response = request_->response()) {
        std::vector<std::uint8_t> bytes = response->ToArray();
        // The reply id was matched by the network manager; the values read
        // only the body. A reply too short for an id has an empty body,
        // which the values report as having no count.
        bytes.erase(bytes.begin(), bytes.begin() + std::min<std::size_t>(2, bytes.size()));
        reply_ = std::move(bytes);
    }
    return false;
}

} // namespace game
