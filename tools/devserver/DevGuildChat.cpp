/*
 * Checks guild chat requests and turns the accepted ones into numbered lines that are pushed to
 * the guild and kept for later logins. Chat, Legend, Share and Notice check or shape their input
 * and end in Post, which takes the next id, encodes the line and stores it; History encodes the
 * stored lines again. Legend also files its invitation under the line's id, and Reply tests an
 * answer against that entry. Load belongs before all of this, since it starts the object afresh.
 */
#include "devserver/DevGuildChat.h"

#include "core/Base64Kid.h"
#include "devserver/DevRequest.h"
#include "net/NetByteWriter.h"

#include <stdexcept>

namespace devserver {

namespace {

using Json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

// The type byte implies the width of the body after it: 67 bytes for a text, 256 for a replay, 17
// for a notice and 45 for an invitation.
constexpr std::uint8_t TextLine = 0;
constexpr std::uint8_t ReplayLine = 1;
constexpr std::uint8_t NoticeLine = 2;
constexpr std::uint8_t InviteLine = 3;
// One byte of fight type and four of stage.
constexpr std::size_t InvitationBytes = 5;

// The answer is the code alone, without pushes, and callers return it before anything is stored.
DevGuildChat::Outcome Refused(std::uint8_t code, std::string note)
{
    DevGuildChat::Outcome outcome;
    outcome.fields = {code};
    outcome.note = std::move(note);
    return outcome;
}

// No value means that the text could not be read; a length of 0 is a real, empty string and does
// not reach ReadText.
std::optional<std::string> ReadString(game::NetByteReader& reader)
{
    std::uint16_t length = 0;
    if (!reader.Read(length))
        return std::nullopt;
    if (length == 0)
        return std::string();
    return reader.ReadText(length);
}

// The static type of the value sets how many bytes are written, so callers cast or brace it: a
// bare 0 would go out as an int, not as one byte.
void Put(Bytes& out, auto value)
{
    game::NetByteWriter writer(sizeof(value));
    writer.Append(value);
    out.insert(out.end(), writer.Bytes().begin(), writer.Bytes().end());
}

} // namespace

DevGuildChat::Answer DevGuildChat::AnswerOf(std::span<const std::uint8_t> body)
{
    auto reader = ReaderOf(body);
    std::uint8_t fight = 0;
    std::uint32_t chat = 0;
    Answer answer;
    // The chat id is read only to reach the inviter behind it. A body that ends early gives a
    // fresh Answer, never a stage without its inviter.
    if (!reader.Read(fight) || !reader.Read(answer.stage) || !reader.Read(chat) || !reader.Read(answer.inviter))
        return {};
    return answer;
}

std::int32_t DevGuildChat::StageOf(std::span<const std::uint8_t> body)
{
    auto reader = ReaderOf(body);
    std::uint8_t fight = 0;
    std::int32_t stage = 0;
    return reader.Read(fight) && reader.Read(stage) ? stage : 0;
}

// Entries are gathered in a local map first, so a bad one returns false with the current state
// untouched. On success the whole object is replaced: lines and invitations go, and ids start at 1
// again.
bool DevGuildChat::Load(const Json& root, std::string& error)
{
    std::map<std::int32_t, std::int32_t> stages;
    const auto section = root.is_object() ? root.find("guilds") : root.end();
    if (section != root.end() && section->is_object())
        for (const Json& entry : section->value("legendStages", Json::array())) {
            // An absent energy counts as 0, while 1.5 or a text is refused. Of two entries with
            // one id the later wins.
            if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer() ||
                !entry.value("energy", Json(0)).is_number_integer()) {
                error = "a legend stage of the guild fixture needs a whole id and energy";
                return false;
            }
            stages[entry["id"].get<std::int32_t>()] = entry.value("energy", 0);
        }
    *this = DevGuildChat();
    // Must follow the reset, which would empty the map.
    stages_ = std::move(stages);
    return true;
}

// Returns a pointer so that a stage costing 0 differs from an unknown one, which gives null.
const std::int32_t* DevGuildChat::EnergyOf(std::int32_t stage) const
{
    const auto found = stages_.find(stage);
    return found != stages_.end() ? &found->second : nullptr;
}

void DevGuildChat::AppendLine(Bytes& out, const Line& line)
{
    Put(out, line.chatID);
    Put(out, std::uint8_t{0});
    Put(out, line.speaker);
    Put(out, static_cast<std::uint16_t>(line.name.size()));
    for (const char c : line.name)
        out.push_back(static_cast<std::uint8_t>(c));
    Put(out, static_cast<std::uint32_t>(line.rankScore));
    Put(out, line.hero);
    Put(out, line.time);
    Put(out, line.type);
    // The body is fixed-width, padded after the text.
    const std::size_t start = out.size();
    for (const char c : line.body)
        out.push_back(static_cast<std::uint8_t>(c));
    // A 2-byte text of width 67 gets 65 zeros here; a body longer than its width would be cut.
    out.resize(start + line.width, 0);
}

DevGuildChat::Outcome DevGuildChat::Post(const Speaker& speaker, std::uint8_t type, std::string body, std::size_t width,
                                         std::uint32_t now, Bytes fields)
{
    Line line;
    // One counter serves all guilds, so an id names one line whatever its guild, which lets
    // invitations_ use it as its key.
    line.chatID = nextChat_++;
    line.speaker = speaker.id;
    line.name = speaker.name;
    line.rankScore = speaker.rankScore;
    line.hero = speaker.hero;
    line.time = now;
    line.type = type;
    line.body = std::move(body);
    line.width = width;
    Bytes message;
    Put(message, ChatMessage);
    Put(message, std::uint8_t{1});
    AppendLine(message, line);
    Outcome outcome;
    for (std::uint32_t member : speaker.members)
        outcome.pushes.push_back({member, message});
    outcome.fields = std::move(fields);
    outcome.note = "guild " + std::to_string(speaker.guild) + " line " + std::to_string(line.chatID) + " (type " +
                   std::to_string(type) + ") by player " + std::to_string(speaker.id);
    // Moved last, after the message and the note have read the line.
    lines_[speaker.guild].push_back(std::move(line));
    return outcome;
}

DevGuildChat::Outcome DevGuildChat::Chat(const Speaker& speaker, std::span<const std::uint8_t> body, std::uint32_t now)
{
    if (speaker.guild == 0)
        return Refused(NoGuild, "guild chat from player " + std::to_string(speaker.id) + ", who has no guild");
    auto reader = ReaderOf(body);
    const auto text = ReadString(reader);
    // At most 66 bytes leave at least one zero at the end of the 67-byte field.
    if (!text || text->empty() || text->size() > TextMost)
        return Refused(Malformed, "guild chat without a text of 1 to 66 bytes");
    return Post(speaker, TextLine, *text, TextBytes, now, {0});
}

DevGuildChat::Outcome DevGuildChat::Legend(const Speaker& speaker, std::span<const std::uint8_t> body,
                                           std::uint32_t now)
{
    if (speaker.guild == 0)
        return Refused(NoGuild, "legend invitation from player " + std::to_string(speaker.id) + ", who has no guild");
    auto reader = ReaderOf(body);
    std::uint8_t fight = 0;
    std::int32_t stage = 0;
    // Stops at the first failed read, so a text is looked for only behind a complete stage.
    const bool read = reader.Read(fight) && reader.Read(stage);
    const auto text = read ? ReadString(reader) : std::nullopt;
    if (!text || fight != LegendFight || text->size() > InviteBytes)
        return Refused(Malformed, "legend invitation without fight type 11, a stage and its text");
    // The text must say what the fields say: other members decode it.
    const game::Base64Result decoded = game::Base64Kid::decode(*text);
    // Braces make one element holding the fight type; parentheses would make that many zero bytes.
    Bytes expected{fight};
    Put(expected, stage);
    if (!decoded.Ok() || decoded.bytes.size() != InvitationBytes || decoded.bytes != expected)
        return Refused(Malformed, "legend invitation whose text is not its fight type and stage");
    if (!EnergyOf(stage))
        return Refused(NoMap, "legend invitation to stage " + std::to_string(stage) + ", which is no legend stage");
    Bytes fields{0};
    Put(fields, stage);
    Outcome outcome = Post(speaker, InviteLine, *text, InviteBytes, now, std::move(fields));
    // Post has just raised nextChat_, so the line's own id is one less: if it took 8, nextChat_ is
    // now 9. Another post in between would file the invitation under the wrong line.
    invitations_[nextChat_ - 1] = Invitation{speaker.guild, speaker.id, stage};
    return outcome;
}

// Only decides: nothing is posted, and the energy is compared but not deducted here.
DevGuildChat::Outcome DevGuildChat::Reply(const Speaker& speaker, std::span<const std::uint8_t> body,
                                          std::int32_t energy)
{
    auto reader = ReaderOf(body);
    std::uint8_t fight = 0;
    std::int32_t stage = 0;
    std::uint32_t chat = 0, inviter = 0;
    if (!reader.Read(fight) || !reader.Read(stage) || !reader.Read(chat) || !reader.Read(inviter))
        return Refused(Malformed, "invitation answer without its fight type, stage, line and inviter");
    const auto found = invitations_.find(chat);
    // The answer has to repeat the stored inviter and stage, and come from someone else in the
    // inviter's guild.
    if (found == invitations_.end() || found->second.guild != speaker.guild || speaker.guild == 0 ||
        found->second.inviter != inviter || found->second.stage != stage || fight != LegendFight ||
        inviter == speaker.id)
        return Refused(Malformed, "player " + std::to_string(speaker.id) + " answered line " + std::to_string(chat) +
                                      ", which is no open invitation of the guild as named");
    const std::int32_t* cost = EnergyOf(stage);
    if (!cost)
        return Refused(NoStage, "invitation answer for stage " + std::to_string(stage) + ", which is no legend stage");
    // Equal energy is enough: at a cost of 30, 30 passes and 29 is refused.
    if (energy < *cost)
        return Refused(NoEnergy, "player " + std::to_string(speaker.id) + " has " + std::to_string(energy) +
                                     " energy; stage " + std::to_string(stage) + " takes " + std::to_string(*cost));
    Outcome outcome;
    outcome.fields = {0};
    outcome.note = "player " + std::to_string(speaker.id) + " joins player " + std::to_string(inviter) +
                   "'s legend stage " + std::to_string(stage);
    return outcome;
}

DevGuildChat::Outcome DevGuildChat::Share(const Speaker& speaker, std::span<const std::uint8_t> header,
                                          std::uint32_t now)
{
    if (speaker.guild == 0)
        return Refused(NoGuild, "replay shared by player " + std::to_string(speaker.id) + ", who has no guild");
    if (header.empty() || header.size() > ReplayBytes)
        return Refused(Malformed, "replay shared without a header of 1 to 256 bytes");
    // Built from the byte range, so zero bytes inside the header are kept.
    return Post(speaker, ReplayLine, std::string(header.begin(), header.end()), ReplayBytes, now, {0});
}

DevGuildChat::Outcome DevGuildChat::Notice(const DevGuilds::Notice& notice, std::vector<std::uint32_t> members,
                                           std::uint32_t now)
{
    Speaker about;
    about.id = notice.member;
    about.name = notice.name;
    about.rankScore = notice.kind;
    about.hero = notice.grade;
    about.guild = notice.guild;
    about.members = std::move(members);
    // No request is being answered, so the fields stay empty. A longer name is cut to 17 bytes.
    return Post(about, NoticeLine, notice.by.substr(0, NoticeBytes), NoticeBytes, now, {});
}

Bytes DevGuildChat::History(std::uint32_t guild) const
{
    const auto found = lines_.find(guild);
    if (found == lines_.end() || found->second.empty())
        return {};
    Bytes message;
    Put(message, ChatMessage);
    // The count is a single byte, so only the newest 255 lines go out, oldest first: of 300 lines,
    // indexes 45 to 299.
    const std::size_t count = std::min<std::size_t>(found->second.size(), 255);
    Put(message, static_cast<std::uint8_t>(count));
    for (std::size_t i = found->second.size() - count; i < found->second.size(); ++i)
        AppendLine(message, found->second[i]);
    return message;
}

} // namespace devserver
