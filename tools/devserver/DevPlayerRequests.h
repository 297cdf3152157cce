#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace devserver {

// How the development server answers the player data's own requests, from
// the sample player:
//
// 51 (friends): u8 sub-command. 1 invite (i32 id), 2 delete (i32 id) and
//    4 more places answer u8 0. 3 search (string name) answers u8 0 and the
//    sample player of that name ("players": u32 id, u32 skin, u32 weapon,
//    u8 map server, u32 map, string name, u32 rank score), else
//    NoSuchPlayer.
// 69 (guild, u8 sub-command and its fields) and 70 (guild chat, string)
//    answer u8 0.
// 72 (platform social): u8 sub-command. 1 invites a platform friend (i32
//    count, then that many pairs of provider key and text) and answers u8 0;
//    2 carries the device's analytics profile (strings to the end), counted
//    in the log, and answers u8 0.
// 306 (gacha): u16 id, u16 count, u8 price type -> u8 0, then the packs of
//    the sample's gacha of that id ("gacha" "packs"): u8 pack count, per
//    pack u8 item count, per item u8 type, i32 id, i32 count, i32 crafting
//    amount. A gacha without packs answers UnknownGacha.
// A body shorter than its fields answers Malformed. A test can make a
// command answer one code.
class DevPlayerRequests {
public:
    static constexpr std::uint16_t FriendRequest = 51;
    static constexpr std::uint16_t OrvoRequest = 72;
    static constexpr std::uint16_t GuildRequest = 69;
    static constexpr std::uint16_t GuildChatRequest = 70;
    static constexpr std::uint16_t GashaRequest = 306;
    static constexpr std::uint8_t Malformed = 1;
    static constexpr std::uint8_t UnknownGacha = 2;
    // The client's code for a search that found nobody.
    static constexpr std::uint8_t NoSuchPlayer = 26;

    static bool Serves(std::uint16_t command);

    // The sample's players and gacha packs; a sample without them serves
    // none. False (with the reason) for sections that are malformed.
    bool Load(const nlohmann::json& sample, std::string& error);
    // The answer's fields after the request id, code first; `note` gets one
    // line for the log.
    std::vector<std::uint8_t> Answer(std::uint16_t command, std::span<const std::uint8_t> body, std::string& note);
    // From now on the command answers only this code (none: as usual again).
    void SetAck(std::uint16_t command, std::optional<std::uint8_t> ack);
    bool HasAck(std::uint16_t command) const { return acks_.count(command) != 0; }

private:
    struct Player {
        std::uint32_t id = 0, skin = 0, weapon = 0, map = 0, rankScore = 0;
        std::uint8_t mapServer = 0;
        std::string name;
    };
    struct Item {
        std::uint8_t type = 0;
        std::int32_t id = 0, count = 0, crafting = 0;
    };
    using Pack = std::vector<Item>;

    std::vector<std::uint8_t> Friend(std::span<const std::uint8_t> body, std::string& note) const;
    std::vector<std::uint8_t> Orvo(std::span<const std::uint8_t> body, std::string& note) const;
    std::vector<std::uint8_t> Gacha(std::span<const std::uint8_t> body, std::string& note) const;

    std::vector<Player> players_;
    std::map<std::int32_t, std::vector<Pack>> packs_;
    std::map<std::uint16_t, std::uint8_t> acks_;
};

} // namespace devserver
