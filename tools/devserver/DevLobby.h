#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace devserver {

// What the development server answers of the lobby: a new player's name
// (request 342, one-way: u16 byte count and UTF-8 bytes) is taken when it
// is 1 to 36 bytes of text without control characters, and answered with
// the player's record (message 33) with the new-player flag cleared; the
// log names a simple command's sub-type and, for request 326, its value.
//
// A fixture account may carry a "lobby" object of what its lobby is to meet
// after the login: "player", a JSON merge patch over the sample player (say,
// more unlocked functions) from which its login burst is built, and the
// messages sent after that burst: "dailyBonus", the daily-bonus groups
// (message 91: group, last day taken, next index), "rankResult", the
// season result (message 1, key 110), and "choice", the drop bundle offered
// to choose a card of (message 488, key 1; DevChoice).
class DevLobby {
public:
    static constexpr std::uint16_t CreateCharRequest = 342;
    static constexpr std::size_t MaxNameBytes = 36;
    static constexpr std::uint16_t UpdateMessage = 1;
    static constexpr std::uint8_t RankResultKey = 110;
    static constexpr std::uint16_t DailyBonusMessage = 91;

    // The messages of a "lobby" fixture that follow the login burst; none,
    // with the reason, for a fixture that is not an object or holds a field
    // of the wrong kind or range.
    static std::optional<std::vector<std::vector<std::uint8_t>>> FixtureMessages(const nlohmann::json& lobby,
                                                                                std::string& error);
    // The sample player with the fixture's "player" patch applied (the
    // sample itself without one).
    static nlohmann::json PatchedSample(const nlohmann::json& sample, const nlohmann::json& lobby);

    // The name a request 342 body carries; none for a body that is short,
    // empty, too long or holds control bytes.
    static std::optional<std::string> ParseCreateChar(std::span<const std::uint8_t> body);
    // " sub-type T" of a simple command body (326 to 331), with " value V"
    // for request 326 (the string table's count byte, the u32 sub-type, the
    // i32 value); empty for a body too short for its sub-type.
    static std::string SimpleCommandNote(std::uint16_t command, std::span<const std::uint8_t> body);
};

} // namespace devserver
