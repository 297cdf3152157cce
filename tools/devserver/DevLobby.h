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
class DevLobby {
public:
    static constexpr std::uint16_t CreateCharRequest = 342;
    static constexpr std::uint16_t HeroMessage = 118;
    static constexpr std::uint16_t RuneMessage = 505;
    static constexpr std::uint16_t WeaponMessage = 506;
    static constexpr std::uint16_t SkillMessage = 507;
    static constexpr std::int32_t SkinRecord = 10000;
    static constexpr std::size_t MaxNameBytes = 36;

    // The name a request 342 body carries; none for a body that is short,
    // empty, too long or holds control bytes.
    static std::optional<std::string> ParseCreateChar(std::span<const std::uint8_t> body);
    // " sub-type T" of a simple command body (326 to 331), with " value V"
    // for request 326 (the string table's count byte, the u32 sub-type, the
    // i32 value); empty for a body too short for its sub-type.
    static std::string SimpleCommandNote(std::uint16_t command, std::span<const std::uint8_t> body);
    // The sample player's heroes (118), runes (505), weapons (506) and
    // summon skills (507) as keyed record lists for the player `playerId`;
    // the lobby starts once these modules have arrived. A part the sample
    // lacks is sent empty; entries of the wrong kind are skipped.
    static std::vector<std::vector<std::uint8_t>> EquipmentOf(const nlohmann::json& sample, std::uint32_t playerId);
};

} // namespace devserver
