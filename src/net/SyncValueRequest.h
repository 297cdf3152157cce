#pragma once

#include "core/SyncRequest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace game {

class FlashAsyncRequest;

// Request 91 of the synchronised values on the game connection: the body the
// values built goes out as an awaitable request through the network manager,
// and the reply's body (what follows its reply id) comes back to them.
//
//   SyncValueServices services;
//   services.send = &SyncValueRequest::Create;
class SyncValueRequest final : public SyncRequest {
public:
    static constexpr int Command = 91;

    explicit SyncValueRequest(std::span<const std::uint8_t> body);

    // The form the synchronised values' services take.
    static std::shared_ptr<SyncRequest> Create(std::vector<std::uint8_t> body);

    // Hands the request to the network manager on the first step; paused
    // until the request has ended, answered, failed or cancelled.
    bool Step() override;
    // The reply's body once answered; none while pending and after a failure.
    const std::optional<std::vector<std::uint8_t>>& Reply() const override { return reply_; }

    const std::shared_ptr<FlashAsyncRequest>& Request() const { return request_; }

private:
    std::shared_ptr<FlashAsyncRequest> request_;
    std::optional<std::vector<std::uint8_t>> reply_;
    bool ended_ = false;
};

} // namespace game
