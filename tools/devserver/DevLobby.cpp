#include "devserver/DevLobby.h"

#include "devserver/DevRequest.h"


namespace devserver {

std::optional<std::string> DevLobby::ParseCreateChar(std::span<const std::uint8_t> body) {
    if (body.size() < 2) return std::nullopt;
    const std::size_t length = std::size_t(body[0]) | std::size_t(body[1]) << 8;
    if (length == 0 || length > MaxNameBytes || body.size() < 2 + length) return std::nullopt;
    std::string name(reinterpret_cast<const char*>(body.data() + 2), length);
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return std::nullopt;
    return name;
}

std::string DevLobby::SimpleCommandNote(std::uint16_t command, std::span<const std::uint8_t> body) {
    // One-way simple commands (326 to 328) carry the string table's count
    // byte before the sub-type; the awaitable ones (329 to 331) do not.
    const std::size_t at = command <= 328 ? 1 : 0;
    if (body.size() < at + 4) return {};
    auto reader = ReaderOf(body.subspan(at));
    std::string note = " sub-type " + std::to_string(reader.ReadOr<std::uint32_t>());
    // Request 326's one value tells the lobby's notices apart; the others'
    // values stay out of the log.
    if (command == 326 && body.size() >= at + 8) note += " value " + std::to_string(reader.ReadOr<std::int32_t>());
    return note;
}

} // namespace devserver
