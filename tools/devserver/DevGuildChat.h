#pragma once

#include "devserver/DevGuilds.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace devserver {

// The development server's guild chat: the lines of each guild, and the
// legend invitations posted in it, which members answer. Every line goes to
// the guild's members as message 121: u8 count, per line u32 chat id, u8
// operation (0 new, 2 removed), then, unless removed, u32 speaker id,
// string speaker name, u32 rank score, u32 hero skin, u32 time, u8 type and
// the type's fixed-width body (text 67 bytes, replay header 256, invitation
// 45).
//
// 70 (string text): 62 for a guildless player, 1 for an empty text or one
//    longer than 66 bytes; else 0 and a text line to every member.
// 71 (u8 fight type, i32 stage, string invitation text): 62 guildless, 1 a
//    fight type other than 11 or a text that is not the Base64 of that
//    fight type and stage, 28 a stage that is no legend stage of the
//    fixture ("guilds" "legendStages": id and energy); else u8 0, i32 the
//    stage, and an invitation line to every member.
// 75 (u8 fight type, i32 stage, u32 chat id, u32 inviter): 0 for an open
//    invitation of the player's guild that matches, by someone else; else 1
//    (no such invitation, or a malformed body), 2 (a stage that is no
//    legend stage), 4 (the player's energy below the stage's).
//
// An accepted invitation leaves its inviter waiting in a room of fight type
// 11 on the stage; the first member whose answer is 0 joins it, and the
// match goes on as a friend room's (the seats, map state 4, the locks).
// An answer to an inviter who no longer waits is 1.
class DevGuildChat {
public:
    static constexpr std::uint16_t ChatRequest = 70;
    static constexpr std::uint16_t LegendRequest = 71;
    static constexpr std::uint16_t ReplyRequest = 75;
    static constexpr std::uint16_t ChatMessage = 121;
    static constexpr std::size_t TextBytes = 67;
    static constexpr std::size_t ReplayBytes = 256;
    static constexpr std::size_t InviteBytes = 45;
    static constexpr std::size_t NoticeBytes = 17;
    static constexpr std::size_t TextMost = 66;
    static constexpr std::uint8_t LegendFight = 11;
    static constexpr std::uint8_t Malformed = 1;
    static constexpr std::uint8_t NoStage = 2;
    static constexpr std::uint8_t NoEnergy = 4;
    static constexpr std::uint8_t NoMap = 28;
    static constexpr std::uint8_t NoGuild = 62;

    using Outcome = DevGuilds::Outcome;
    // Who speaks or answers: the player, the guild's members (0: none).
    struct Speaker {
        std::uint32_t id = 0;
        std::string name;
        std::int32_t rankScore = 0;
        std::uint32_t hero = 0;
        std::uint32_t guild = 0;
        std::vector<std::uint32_t> members;
    };

    // What an answer (75) names: the stage and the inviter; zeros for a
    // short body.
    struct Answer {
        std::int32_t stage = 0;
        std::uint32_t inviter = 0;
    };
    static Answer AnswerOf(std::span<const std::uint8_t> body);
    // The stage a legend invitation (71) names; 0 for a short body.
    static std::int32_t StageOf(std::span<const std::uint8_t> body);

    // The legend stages of the "guilds" section; none without it. False
    // (with the reason) for entries that are not stages.
    bool Load(const nlohmann::json& root, std::string& error);

    Outcome Chat(const Speaker& speaker, std::span<const std::uint8_t> body, std::uint32_t now);
    Outcome Legend(const Speaker& speaker, std::span<const std::uint8_t> body, std::uint32_t now);
    Outcome Reply(const Speaker& speaker, std::span<const std::uint8_t> body, std::int32_t energy);
    // A replay line of the speaker's header (at most 256 bytes) to every
    // member; 62 for a guildless speaker.
    Outcome Share(const Speaker& speaker, std::span<const std::uint8_t> header, std::uint32_t now);
    // A notice line of a guild change to the guild's members: the member it
    // is about speaks, with the notice's kind as rank score and the grade as
    // hero, and the notice's argument (who did it) is the 17-byte body.
    Outcome Notice(const DevGuilds::Notice& notice, std::vector<std::uint32_t> members, std::uint32_t now);
    // The guild's lines so far, for a member who logs in; none for a guild
    // without lines.
    std::vector<std::uint8_t> History(std::uint32_t guild) const;

private:
    struct Line {
        std::uint32_t chatID = 0, speaker = 0, time = 0, hero = 0;
        std::int32_t rankScore = 0;
        std::string name;
        std::uint8_t type = 0;
        std::string body;
        std::size_t width = 0;
    };
    struct Invitation {
        std::uint32_t guild = 0, inviter = 0;
        std::int32_t stage = 0;
    };

    // A new line of the speaker's guild to every member.
    Outcome Post(const Speaker& speaker, std::uint8_t type, std::string body, std::size_t width, std::uint32_t now,
                 std::vector<std::uint8_t> fields);
    static void AppendLine(std::vector<std::uint8_t>& out, const Line& line);
    const std::int32_t* EnergyOf(std::int32_t stage) const;

    std::map<std::uint32_t, std::vector<Line>> lines_; // guild -> lines
    std::map<std::uint32_t, Invitation> invitations_;  // chat id -> open invitation
    std::map<std::int32_t, std::int32_t> stages_;      // legend stage -> energy
    std::uint32_t nextChat_ = 1;
};

} // namespace devserver
