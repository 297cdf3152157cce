#pragma once

#include "net/FlashAsyncRequest.h"

#include <cstdint>

namespace game {

// The awaitable generic commands 329-331: u32 sub-type and one to three i32
// parameters after the request head. They refuse to start while another
// awaitable request is pending, and ask for a message box when they end
// without a reply.
class CallBackSimpleCommand : public FlashAsyncRequest {
public:
    // False (and a LOGIN_ERROR 7 box) while another request is pending: the
    // caller must then not yield it. True once handed to the network manager.
    bool Send();
    // A failure or cancellation also asks for the LOGIN_ERROR 2 box, once.
    void SetResponse(std::shared_ptr<FlashAsyncResponse> reply) override;

protected:
    CallBackSimpleCommand(int cmd, std::uint32_t type);
};

} // namespace game
