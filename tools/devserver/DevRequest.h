#pragma once

#include "net/NetByteReader.h"

#include <cstdint>
#include <span>
#include <vector>

namespace devserver {

// A client request as it arrives: one-way (u16 command, fields from byte 2)
// or awaitable (u16 command | 0x8000, u16 request id, fields from byte 4).
struct DevRequest {
    bool awaitable = false;
    std::uint16_t command = 0;
    std::uint16_t requestId = 0;
    std::span<const std::uint8_t> body;

    // False for a payload too short for its own head.
    static bool Parse(std::span<const std::uint8_t> payload, DevRequest& request);
};

// Reads a request's fields; reads past the end yield nothing.
inline game::NetByteReader ReaderOf(std::span<const std::uint8_t> body)
{
    return game::NetByteReader(body.data(), 0, static_cast<int>(body.size()));
}

} // namespace devserver
