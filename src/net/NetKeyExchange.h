#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace game {

// The server's first frame of a connection: i32 key length n, then n key
// bytes (anything after them is ignored). The key travels in the clear, so
// the cipher it drives gives no secrecy; it only has to agree with the server.
class NetKeyExchange {
public:
    // The key, or nothing for a length of 0 or less or one longer than the
    // frame holds: such a frame cannot start a connection.
    static std::optional<std::vector<std::uint8_t>> ReadKey(std::span<const std::uint8_t> payload);
};

} // namespace game
