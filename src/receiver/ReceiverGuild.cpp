/*
 * Decodes the guild messages: the player's own guild and its members, guild lists and searches,
 * invitations and chat. Shared helpers read the guild and member layouts that several messages
 * have in common, and the handlers pass the finished records to PlayerApply. Some handlers also
 * move the guild screen to another page, through the static page state in GuildScreenPage. The
 * byte sums at the top mirror the reading code and have to change together with it, since they
 * limit how many records a count may announce.
 */
#include "receiver/NetReceiverGlobal.h"

#include "battle/ManagerReplay.h"
#include "net/FlashResponseBase.h"
#include "receiver/ReceiverPanels.h"
#include "receiver/ReceiverScreens.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "player/social/ManagerGuild.h"
#include "player/social/SocialApply.h"

#include <optional>
#include <vector>

namespace game {

namespace {

using ChatType = SingleGuildChat::GuildChatType;

// Fixed widths of a guild chat line's body, by its type.
constexpr int TextBodyBytes = 67;
// These widths decide how far the cursor moves past a body, whatever the length of the text inside
// it. A wrong width would misplace each entry that follows.
constexpr int ReplayBodyBytes = 256;
constexpr int NotifyBodyBytes = 17;
constexpr int InviteBodyBytes = 45;

// The least bytes of the records, texts empty.
constexpr int GuildBytes = 4 + 2 + 2 + 4 + 4 + 4 + 4 + 4;           // 120's guild (119 adds the rank)
// Adds up to 23 bytes: player id 4, name length 2, power 4, hero 4, master count 4, grade 1,
// devotion 4. The full form below adds map server 1, state 4 and configuration 4, which makes 32.
constexpr int MemberBytes = 4 + 2 + 4 + 4 + 4 + 1 + 4;               // 124's member (122 adds 9 bytes)
constexpr int FullMemberBytes = MemberBytes + 1 + 4 + 4;
// Chat id and operation, 5 bytes. A removal is the shortest entry, so the cap must use its size;
// that of a full line would cut off a message made up of removals.
constexpr int ChatEntryBytes = 4 + 1;                                // a removal

// The 16-bit length is consumed first, then that many bytes of text. A failed read counts as an
// empty text.
std::string ReadText(FlashResponseBase& reader) { return reader.ReadC_String(reader.ReadC_WORD()).value_or(""); }

// The fields of message 120's guild (119's without its leading rank).
PlayerApply::GuildRecord ReadGuild(FlashResponseBase& reader)
{
    // The rank is not set here. ReadGuilds fills it in, and an invitation goes on without one.
    PlayerApply::GuildRecord guild;
    guild.guildID = reader.ReadC_DWORD();
    guild.name = ReadText(reader);
    guild.message = ReadText(reader);
    guild.lastRank = reader.ReadC_Int();
    guild.power = reader.ReadC_DWORD();
    guild.config = reader.ReadC_DWORD();
    guild.memberCount = reader.ReadC_DWORD();
    guild.picture = reader.ReadC_DWORD();
    return guild;
}

// The rank stands in front of each guild in the ranked form, so an entry takes at least 28 + 4 =
// 32 bytes there and 28 otherwise.
std::vector<PlayerApply::GuildRecord> ReadGuilds(FlashResponseBase& reader, bool ranked)
{
    const int count = reader.CapCount(reader.ReadC_BYTE(), GuildBytes + (ranked ? 4 : 0));
    std::vector<PlayerApply::GuildRecord> guilds;
    guilds.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Must be read before ReadGuild, as it precedes the guild id on the wire. It is kept in a
        // local until the record exists; unranked lists get 0.
        const std::int32_t rank = ranked ? reader.ReadC_Int() : 0;
        guilds.push_back(ReadGuild(reader));
        guilds.back().rank = rank;
    }
    return guilds;
}

// A member: the first seven fields (124), with the map server, state and
// configuration when `full` (122).
std::vector<PlayerApply::GuildMemberEntry> ReadMembers(FlashResponseBase& reader, bool full)
{
    // The count is a signed 32-bit number, so it goes through CapCount before being cast to an
    // unsigned size for the reserve.
    const int count = reader.CapCount(reader.ReadC_Int(), full ? FullMemberBytes : MemberBytes);
    std::vector<PlayerApply::GuildMemberEntry> members;
    members.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        PlayerApply::GuildMemberEntry member;
        member.playerID = reader.ReadC_DWORD();
        member.name = ReadText(reader);
        member.power = reader.ReadC_DWORD();
        member.heroID = reader.ReadC_DWORD();
        member.masterCount = reader.ReadC_DWORD();
        member.grade = static_cast<std::uint8_t>(reader.ReadC_BYTE());
        member.devotion = reader.ReadC_DWORD();
        // The three extra fields close each member and do not follow the list as a block, so they
        // are read inside the loop.
        if (full) {
            member.mapServer = static_cast<std::uint8_t>(reader.ReadC_BYTE());
            member.state = reader.ReadC_DWORD();
            member.config = reader.ReadC_DWORD();
        }
        members.push_back(std::move(member));
    }
    return members;
}

bool GuildChatShown()
{
    // Both tests are needed: the page is static state and does not by itself tell whether the
    // panel is open.
    return ReceiverPanels::IsActive("Panel_guild") && GuildScreenPage::page == GuildScreenPage::Chat;
}

} // namespace

void NetReceiverGlobal::OnGuild(FlashResponseBase& reader)
{
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int) {
        switch (key) {
        case DIRTY_GUILD_UPDATE: {
            // Read in its own statement, ahead of the call, because the order of evaluating
            // arguments is not fixed. It is also needed again below.
            const std::uint32_t guildID = reader.ReadC_DWORD();
            PlayerApply::GuildUpdate(guildID, reader.ReadC_DWORDLONG());
            // Guild id 0 means the player has no guild, so the screen goes to the list of guilds.
            if (guildID == 0) GuildScreenPage::Set(GuildScreenPage::GuildList, false);
            ReceiverPanels::MarkDirty({"Panel_guild"});
            break;
        }
        case DIRTY_GUILD_REWARD:
            PlayerApply::GuildReward(reader.ReadC_DWORDLONG());
            break;
        case DIRTY_GUILD_COOLDOWN:
            PlayerApply::GuildCooldown(reader.ReadC_DWORDLONG());
            break;
        default:
            break;
        }
    });
}

void NetReceiverGlobal::OnGuildData(FlashResponseBase& reader)
{
    // A bit mask of the parts that follow. Both, one or neither may be present, and the guild data
    // comes before the members.
    const std::uint32_t parts = reader.ReadC_DWORD();
    // An empty optional says that the part was not sent. That differs from a part sent with no
    // content, such as a member list of length 0.
    std::optional<PlayerApply::GuildRecord> data;
    if (parts & ManagerGuild::GUILD_DIRTY_DATA) {
        // ReadGuild does not fit here: this layout has no guild id, last rank or member count, has
        // a chief id, and sends its fields in another order.
        data.emplace();
        data->name = ReadText(reader);
        data->message = ReadText(reader);
        data->config = reader.ReadC_DWORD();
        data->rank = reader.ReadC_Int();
        data->chiefID = reader.ReadC_DWORD();
        data->power = reader.ReadC_DWORD();
        data->picture = reader.ReadC_DWORD();
    }
    std::optional<std::vector<PlayerApply::GuildMemberEntry>> members;
    if (parts & ManagerGuild::GUILD_DIRTY_MEMBER) members = ReadMembers(reader, true);
    // A guild just joined or founded opens an open guild screen on its chat.
    if (PlayerApply::GuildData(data, members) && ReceiverPanels::IsActive("Panel_guild"))
        GuildScreenPage::Set(GuildScreenPage::Chat, false);
    ReceiverPanels::MarkDirty({"Panel_guild"});
    QXOrvoGamePlugin::isNeedSendUserInfo = true;
}

// Reads a batch of chat operations. Each entry starts with its id and operation, and the rest
// depends on the operation and then on the line's type.
void NetReceiverGlobal::OnGuildChat(FlashResponseBase& reader)
{
    const int count = reader.CapCount(reader.ReadC_BYTE(), ChatEntryBytes);
    std::vector<PlayerApply::GuildChatEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        PlayerApply::GuildChatEntry entry;
        entry.chatID = reader.ReadC_DWORD();
        entry.operation = static_cast<std::uint8_t>(reader.ReadC_BYTE());
        // Operation 2 is the removal, which ends after these 5 bytes.
        if (entry.operation != 2) {
            entry.speakerID = reader.ReadC_DWORD();
            entry.speakerName = ReadText(reader);
            entry.speakerRankScore = reader.ReadC_DWORD();
            entry.speakerHero = reader.ReadC_DWORD();
            entry.time = reader.ReadC_DWORD();
            entry.type = static_cast<std::uint8_t>(reader.ReadC_BYTE());
            // The bodies are fixed-width, padded after the text's end.
            switch (static_cast<ChatType>(entry.type)) {
            case ChatType::GUILDCHAT_TYPE_TEXT:
                entry.text = reader.ReadC_String(TextBodyBytes).value_or("");
                break;
            case ChatType::GUILDCHAT_TYPE_INVITE:
                entry.text = reader.ReadC_String(InviteBodyBytes).value_or("");
                break;
            case ChatType::GUILDCHAT_TYPE_NOTIFY:
                entry.text = reader.ReadC_String(NotifyBodyBytes).value_or("");
                break;
            case ChatType::GUILDCHAT_TYPE_REPLAY:
                // If the block cannot be read or parsed, entry.replay stays unset and the entry is
                // still handed on with its speaker and time.
                if (const auto header = reader.ReadC_Bin(ReplayBodyBytes))
                    if (auto replay = ManagerReplay::ParseReplayData(*header))
                        entry.replay = std::make_shared<SingleReplay>(std::move(*replay));
                break;
            default:
                break;
            }
        }
        entries.push_back(std::move(entry));
    }
    // GuildChat is also told whether the player is looking at the chat at this moment.
    PlayerApply::GuildChat(entries, GuildChatShown());
    ReceiverPanels::MarkDirty({"Panel_guild"});
}

void NetReceiverGlobal::OnGuildList(FlashResponseBase& reader)
{
    PlayerApply::GuildList(ReadGuilds(reader, true));
    ReceiverPanels::MarkDirty({"Panel_guild"});
}

void NetReceiverGlobal::OnGuildSearch(FlashResponseBase& reader)
{
    PlayerApply::GuildSearch(ReadGuilds(reader, false));
    ReceiverPanels::MarkDirty({"Panel_guild"});
}

// One guild without count or rank. No panel is marked dirty here.
void NetReceiverGlobal::OnGuildInvite(FlashResponseBase& reader) { PlayerApply::GuildInvite(ReadGuild(reader)); }

// Uses the short member layout, so map server, state and configuration are not read and keep the
// defaults of GuildMemberEntry.
void NetReceiverGlobal::OnGuildMemberList(FlashResponseBase& reader)
{
    PlayerApply::GuildMemberList(ReadMembers(reader, false));
    ReceiverPanels::MarkDirty({"Panel_guild"});
}

} // namespace game
