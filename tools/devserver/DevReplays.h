#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace devserver {

// The replays the development server keeps for its players: the header a
// client sends after each battle it recorded (request 77: u16 byte count,
// the header) goes to the player's next of ten slots, the oldest replaced
// first, and is answered with the player's replay list entry (message 77:
// i32 0, i32 count 1, then i32 slot, u8 0 (kept), u16 byte count, the
// header). A kept replay can be shared with the guild (simple command 329
// of sub-type 44, i32 the slot) as a replay line.
class DevReplays {
public:
    static constexpr std::uint16_t ReplayRequest = 77;
    static constexpr std::uint16_t ReplayMessage = 77;
    static constexpr std::uint32_t ShareSubType = 44;
    static constexpr std::size_t Slots = 10;
    // What a guild chat replay line carries of a header.
    static constexpr std::size_t MostBytes = 256;

    // Message 77 for the header the body carries; none for a body shorter
    // than its count, or an empty header or one over 256 bytes.
    std::optional<std::vector<std::uint8_t>> Keep(std::uint32_t player, std::span<const std::uint8_t> body);
    // The header in the player's slot; null for an empty or unknown slot.
    const std::vector<std::uint8_t>* HeaderOf(std::uint32_t player, std::int32_t slot) const;

private:
    struct Kept {
        std::array<std::vector<std::uint8_t>, Slots> slots;
        std::size_t next = 0;
    };
    std::map<std::uint32_t, Kept> players_;
};

} // namespace devserver
