/*
 * Splits a payload into command, request id and body. The body only views the payload's bytes, so
 * these must outlive the request.
 */
#include "devserver/DevRequest.h"

namespace devserver {

bool DevRequest::Parse(std::span<const std::uint8_t> payload, DevRequest& request)
{
    if (payload.size() < 2)
        return false;
    // Low byte first: 4D 80 reads as 0x804D, an awaitable command 77.
    const auto head = static_cast<std::uint16_t>(payload[0] | (payload[1] << 8));
    request.awaitable = (head & 0x8000) != 0;
    request.command = static_cast<std::uint16_t>(head & 0x7FFF);
    if (!request.awaitable) {
        request.requestId = 0;
        request.body = payload.subspan(2);
        return true;
    }
    if (payload.size() < 4)
        return false;
    request.requestId = static_cast<std::uint16_t>(payload[2] | (payload[3] << 8));
    request.body = payload.subspan(4);
    return true;
}

} // namespace devserver
