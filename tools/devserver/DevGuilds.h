#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace game {
class NetByteReader;
class NetByteWriter;
} // namespace game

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
// sub 1 (create: string name, string message, i32 configuration, i32
//    picture, i32 cost type 7 money or 8 gold): 64 a player in a guild, 67
//    in the cooldown, 66 a name taken, 1 an empty or overlong name (21
//    bytes) or message (126) or another cost type, 3 or 35 short of the
//    price ("createPrice" "money" and "gold", the use numbers 53 and 52);
//    else 0, the player is the chief of the new guild and hears 123 and 122.
// sub 2 (settings: string message, i32 configuration, i32 picture): 70 below
//    vice chief; else 0 and every member hears 122.
// sub 5 (i32 player id): the player's own id leaves (68 a chief with
//    members; a chief alone ends the guild); another id is kicked or
//    refused (70 without the right, 62 not of the guild); the one who went
//    hears 123 with guild 0, the members 122.
// sub 6 (i32 player id, u8 old grade, u8 new grade): 70 without the right
//    or for a grade that is not the member's, 63 an applicant into a full
//    guild; else 0 and the members hear 122 (an accepted applicant 123 too).
// Other sub-commands answer u8 0; a body shorter than its fields answers 1.
// Request 56 (call a pending match off) answers u8 0 and sends message 75.
class DevGuilds {
public:
    static constexpr std::uint16_t ListMessage = 119;
    static constexpr std::uint16_t SearchMessage = 120;
    static constexpr std::uint16_t DataMessage = 122;
    static constexpr std::uint16_t StateMessage = 123;
    static constexpr std::uint16_t MemberListMessage = 124;
    // The client's answer codes.
    static constexpr std::uint8_t Malformed = 1;
    static constexpr std::uint8_t NotExist = 62;
    static constexpr std::uint8_t MemberFull = 63;
    static constexpr std::uint8_t JoinError = 64;
    static constexpr std::uint8_t NameTaken = 66;
    static constexpr std::uint8_t Cooldown = 67;
    static constexpr std::uint8_t ChiefLeave = 68;
    static constexpr std::uint8_t PermError = 70;
    static constexpr std::size_t NameBytes = 21;
    static constexpr std::size_t MessageBytes = 126;
    static constexpr std::uint32_t MemberMax = 30;
    static constexpr std::uint32_t ConfigClose = 4;
    static constexpr std::uint8_t GradeChief = 0;
    static constexpr std::uint8_t GradeApplicant = 4;

    // What the request is answered with and what else goes to whom.
    struct Push {
        std::uint32_t to = 0;
        std::vector<std::uint8_t> message;
    };
    // A change the guild's chat tells as a notice line: its kind (1
    // promoted, 2 demoted, 4 left, 5 removed, 6 settings changed, 7
    // accepted), the member it is about, the new grade and who did it.
    struct Notice {
        std::uint32_t guild = 0, member = 0;
        std::string name;
        std::int32_t kind = 0;
        std::uint32_t grade = 0;
        std::string by;
    };
    struct Outcome {
        std::vector<std::uint8_t> fields; // after the request id, code first
        std::vector<Push> pushes;         // sent before the answer
        std::string note;
        std::vector<Notice> notices;
    };
    // Who is online, for message 122's map server byte.
    using OnlineOf = std::function<bool(std::uint32_t player)>;
    // A member's invitation switches (the settings' bits: 8 the weapon hunt
    // with a friend), for message 122's configuration word.
    using ConfigOf = std::function<std::uint32_t(std::uint32_t player)>;
    // Takes a price of a price type (7 money, 8 gold): 0, or the code of
    // the currency that falls short.
    using Pay = std::function<std::uint8_t(std::uint8_t priceType, std::int32_t price)>;
    // Who asks.
    struct Asker {
        std::uint32_t id = 0;
        std::string name;
        std::int32_t rankScore = 0;
    };

    // The section "guilds"; without it there are no guilds. False (with the
    // reason, the earlier fixture kept) for a section that is not one or
    // names an account the fixture lacks.
    bool Load(const nlohmann::json& root, const DevLogin& accounts, std::string& error);
    // The guild the player is a member (not an applicant) of, 0 for none.
    std::uint32_t GuildOf(std::uint32_t player) const;
    // The members (not applicants) of the guild; none for an unknown one.
    std::vector<std::uint32_t> MembersOf(std::uint32_t guildID) const;
    // Messages 123 and, for a member, 122; nothing for a guildless player
    // without a cooldown.
    std::vector<std::vector<std::uint8_t>> AtLogin(std::uint32_t player, const OnlineOf& online) const;
    // Where the members' configuration words come from; without it they are 0.
    void SetConfigOf(ConfigOf configOf) { configOf_ = std::move(configOf); }
    // Request 69.
    Outcome Request(const Asker& asker, std::span<const std::uint8_t> body, const OnlineOf& online, const Pay& pay);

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
    std::uint8_t Create(const Asker& asker, game::NetByteReader& body, const OnlineOf& online, const Pay& pay,
                        Outcome& outcome);
    std::uint8_t Settings(const Asker& asker, game::NetByteReader& body, const OnlineOf& online, Outcome& outcome);
    std::uint8_t Leave(const Asker& asker, std::uint32_t who, const OnlineOf& online, Outcome& outcome);
    std::uint8_t Grade(const Asker& asker, std::uint32_t who, std::uint8_t from, std::uint8_t to,
                       const OnlineOf& online, Outcome& outcome);
    Member* MemberOf(Guild& guild, std::uint32_t player);
    // 122 to every member of the guild (applicants too).
    void TellMembers(const Guild& guild, const OnlineOf& online, Outcome& outcome) const;
    // 123: key 1 with the guild (0: none), and key 3 while a cooldown runs.
    std::vector<std::uint8_t> StateOf(std::uint32_t guildID, std::uint64_t cooldown = 0) const;

    std::vector<Guild> guilds_;
    ConfigOf configOf_;
    std::map<std::uint32_t, std::uint64_t> cooldowns_; // player -> seconds
    std::uint64_t legendSeconds_ = 0;
    std::int32_t moneyPrice_ = 0, goldPrice_ = 0;
};

} // namespace devserver
