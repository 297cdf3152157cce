#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace devserver {

// What the development server answers of the lobby: a new player's name
// (request 342, one-way: u16 byte count and UTF-8 bytes) is taken when it
// is 1 to 36 bytes of text without control characters, and answered with
// the player's record (message 33) with the new-player flag cleared; the
// log names a simple command's sub-type and, for request 326, its value.
class DevLobby {
public:
    static constexpr std::uint16_t CreateCharRequest = 342;
    static constexpr std::size_t MaxNameBytes = 36;

    // The name a request 342 body carries; none for a body that is short,
    // empty, too long or holds control bytes.
    static std::optional<std::string> ParseCreateChar(std::span<const std::uint8_t> body);
    // " sub-type T" of a simple command body (326 to 331), with " value V"
    // for request 326 (the string table's count byte, the u32 sub-type, the
    // i32 value); empty for a body too short for its sub-type.
    static std::string SimpleCommandNote(std::uint16_t command, std::span<const std::uint8_t> body);
};

} // namespace devserver
