#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {
class NetByteWriter;
}

namespace devserver {

class DevLogin;

// The development server's guilds: the "guilds" section of the accounts
// fixture names the guilds with their members (fixture accounts, and
// players who never log in) and applicants, and the players whose join
// cooldown runs. It answers request 69 by its own rules:
//
// sub 3 (guild list, i32 rank): u8 0, then message 119 with every guild
//    ranked: u8 count, per guild i32 rank, u32 id, string name, string
//    message, i32 last rank, u32 power, u32 configuration, u32 member
//    count, u32 picture (a skin id).
// sub 4 (join, i32 id): 62 an unknown guild, 67 while the player's cooldown
//    runs, 63 a full guild (30), 64 a closed guild, one whose least rank is
//    above the player's (2^(grade + 4) below the configuration word), or a
//    player already in a guild or already applying; else 0, and the player
//    is the guild's applicant.
// sub 8 (search: string name part, u32 fewest and most members, u32 least
//    power, i32 configuration bits): u8 0, then message 120 (119's guilds
//    without the rank) with the guilds whose name holds the part, whose
//    member count and power are within, and whose word has every asked bit.
// sub 9 (members, i32 id): 62 an unknown guild; else u8 0, then message 124:
//    i32 count, per member u32 id, string name, u32 power, u32 hero skin,
//    u32 master count, u8 grade (4 an applicant), u32 devotion.
// At login a guild's member gets message 123 (key 1: its guild id and the
//    legend countdown; key 3: a running cooldown) and message 122 (the own
//    guild's data and members, with their map server, state and
//    configuration); a guildless player in its cooldown gets key 1 with id 0
//    and key 3, any other guildless player nothing.
// Other sub-commands answer u8 0; a body shorter than its fields answers 1.
// Request 56 (call a pending match off) answers u8 0 and sends message 75.
class DevGuilds {
public:
    static constexpr std::uint16_t ListMessage = 119;
    static constexpr std::uint16_t SearchMessage = 120;
    static constexpr std::uint16_t DataMessage = 122;
    static constexpr std::uint16_t StateMessage = 123;
    static constexpr std::uint16_t MemberListMessage = 124;
    // Calling a pending match off, and the message that leaves the match.
    static constexpr std::uint16_t CancelBattleRequest = 56;
    static constexpr std::uint16_t BattleLeaveMessage = 75;
    // The client's answer codes.
    static constexpr std::uint8_t Malformed = 1;
    static constexpr std::uint8_t NotExist = 62;
    static constexpr std::uint8_t MemberFull = 63;
    static constexpr std::uint8_t JoinError = 64;
    static constexpr std::uint8_t NameTaken = 66;
    static constexpr std::uint8_t Cooldown = 67;
    static constexpr std::uint32_t MemberMax = 30;
    static constexpr std::uint32_t ConfigClose = 4;
    static constexpr std::uint8_t GradeChief = 0;
    static constexpr std::uint8_t GradeApplicant = 4;

    // What the request is answered with and what else goes to whom.
    struct Push {
        std::uint32_t to = 0;
        std::vector<std::uint8_t> message;
    };
    struct Outcome {
        std::vector<std::uint8_t> fields; // after the request id, code first
        std::vector<Push> pushes;         // sent before the answer
        std::string note;
    };
    // Who is online, for message 122's map server byte.
    using OnlineOf = std::function<bool(std::uint32_t player)>;

    // The section "guilds"; without it there are no guilds. False (with the
    // reason, the earlier fixture kept) for a section that is not one or
    // names an account the fixture lacks.
    bool Load(const nlohmann::json& root, const DevLogin& accounts, std::string& error);
    // The guild the player is a member (not an applicant) of, 0 for none.
    std::uint32_t GuildOf(std::uint32_t player) const;
    // Messages 123 and, for a member, 122; nothing for a guildless player
    // without a cooldown.
    std::vector<std::vector<std::uint8_t>> AtLogin(std::uint32_t player, const OnlineOf& online) const;
    // Request 69 from a player of that rank score.
    Outcome Request(std::uint32_t player, std::int32_t rankScore, std::span<const std::uint8_t> body,
                    const OnlineOf& online);

private:
    struct Member {
        std::uint32_t id = 0;
        std::string name;
        std::uint32_t power = 0, hero = 0, masterCount = 0, devotion = 0;
        std::uint8_t grade = 3;
    };
    struct Guild {
        std::uint32_t id = 0;
        std::string name, message;
        std::int32_t rank = 0, lastRank = 0;
        std::uint32_t power = 0, config = 0, picture = 0;
        // Members who are not players of the fixture: counted only.
        std::uint32_t unnamed = 0;
        std::vector<Member> members; // applicants too
        std::uint32_t MemberCount() const;
        std::uint32_t ChiefID() const;
    };

    // Message 124's fields of a member (122 adds three).
    static void AppendMember(game::NetByteWriter& out, const Member& member);
    Guild* Find(std::uint32_t id);
    const Guild* Find(std::uint32_t id) const;
    bool Applies(std::uint32_t player) const;
    std::vector<std::uint8_t> GuildsMessage(std::uint16_t message, const std::vector<const Guild*>& guilds) const;
    std::vector<std::uint8_t> DataOf(const Guild& guild, const OnlineOf& online) const;
    std::uint8_t Join(std::uint32_t player, std::int32_t rankScore, std::uint32_t guildID, std::string& note);

    std::vector<Guild> guilds_;
    std::map<std::uint32_t, std::uint64_t> cooldowns_; // player -> seconds
    std::uint64_t legendSeconds_ = 0;
};

} // namespace devserver
