#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The loopback wire between the hall proxy and a hall: each message block
// (32-bit command id, 32-bit data length, data, native byte order) travels
// after its total length as a 32-bit little-endian number.
namespace hallproxy {

constexpr std::int32_t MinBlock = 8;
// The hall's largest data buffer (65536 bytes) plus the block's header.
constexpr std::int32_t MaxBlock = 65536 + 8;

// Writes all bytes or fails (false); blocks until done.
bool WriteAll(int fd, const void* data, std::size_t size);
// Reads exactly `size` bytes; false on end of stream or an error.
bool ReadAll(int fd, void* data, std::size_t size);
// Sends one block with its length in front; false when the length is out of
// bounds or the socket failed.
bool WriteBlock(int fd, const void* block, std::int32_t length);
// Reads one framed block; false on end of stream, an error or a length out of
// bounds (the stream cannot be followed after that).
bool ReadBlock(int fd, std::vector<std::uint8_t>& block);

} // namespace hallproxy
