#pragma once

#include "core/QXTimeCost.h"
#include "core/Task.h"
#include "player/profile/MatchPlayer.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SinglePlayer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SingleReplay;

// One line of the guild chat.
class SingleGuildChat {
public:
    enum class GuildChatType {
        GUILDCHAT_TYPE_TEXT = 0,
        GUILDCHAT_TYPE_REPLAY = 1,
        GUILDCHAT_TYPE_NOTIFY = 2,
        GUILDCHAT_TYPE_INVITE = 3
    };
    // A notification line's type rides in the speaker's rank score.
    enum GuildNotifyType {
        GUILD_NOTIFY_TYPE_GRADE_UP = 1,
        GUILD_NOTIFY_TYPE_GRADE_DOWN = 2,
        GUILD_NOTIFY_TYPE_JOIN = 3,
        GUILD_NOTIFY_TYPE_LEAVE = 4,
        GUILD_NOTIFY_TYPE_KICK = 5,
        GUILD_NOTIFY_TYPE_CONFIG = 6,
        GUILD_NOTIFY_TYPE_AGREE_JOIN = 7,
    };

    std::uint32_t ChatID = 0;
    std::uint32_t Time = 0;
    GuildChatType Type = GuildChatType::GUILDCHAT_TYPE_TEXT;
    std::string parm1;
    SinglePlayerBase Speaker;
    Dialouge Dia;
    std::shared_ptr<SingleReplay> Replay;
};

// A battle invitation posted as a guild chat line.
class SingleGuildInvite : public SingleInvite {
public:
    std::uint32_t ChatID = 0;
};

// The player's guild: the own guild and member record, the members, the
// guild chat with its unread counters, the countdowns, the guild list and
// search results, another guild's members, and a guild that invited the
// player; and the guild requests (69 with sub-commands, 70 for chat).
class ManagerGuild {
public:
    using MemberPtr = std::shared_ptr<SingleGuildMember>;
    using GuildPtr = std::shared_ptr<SingleGuildBase>;
    using ChatPtr = std::shared_ptr<SingleGuildChat>;

    static constexpr std::uint32_t GUILD_DIRTY_DATA = 1;
    static constexpr std::uint32_t GUILD_DIRTY_MEMBER = 2;
    static constexpr std::uint32_t GUILD_MEMBER_MAX = 30;
    static constexpr std::uint32_t GUILD_CONFIG_CHECK = 1;
    static constexpr std::uint32_t GUILD_CONFIG_JOIN = 2;
    static constexpr std::uint32_t GUILD_CONFIG_CLOSE = 4;
    static constexpr std::uint32_t GUILD_CONFIG_RANK_0 = 8;
    static constexpr std::uint32_t GUILD_CONFIG_RANK_1 = 16;
    static constexpr std::uint32_t GUILD_CONFIG_RANK_2 = 32;
    static constexpr std::uint32_t GUILD_CONFIG_RANK_3 = 64;
    static constexpr std::uint32_t GUILD_CONFIG_RANK_4 = 128;
    static constexpr std::uint32_t GUILD_PERM_UPDATE_SETTING = 1;
    static constexpr std::uint32_t GUILD_PERM_GRADE = 2;
    static constexpr std::uint32_t GUILD_PERM_KICK = 4;
    static constexpr std::uint32_t GUILD_DEF_CHIEF_PERM = 7;
    static constexpr std::uint32_t GUILD_DEF_VICECHIEF_PERM = 7;
    static constexpr std::uint32_t GUILD_DEF_HEAD_PERM = 0;
    static constexpr std::uint32_t GUILD_DEF_MEMBER_PERM = 0;

    static constexpr int GuildRequest = 69;
    static constexpr int GuildChatRequest = 70;
    static constexpr std::uint8_t SubGuildList = 3;
    static constexpr std::uint8_t SubJoin = 4;
    static constexpr std::uint8_t SubLeave = 5;
    static constexpr std::uint8_t SubGrade = 6;
    static constexpr std::uint8_t SubMemberList = 9;
    // The hero whose first skin is the guild picture by default.
    static constexpr int DefaultPictureHero = 2;
    // The invitation text: u8 fight type, i32 stage id, in Base64.
    static constexpr std::size_t InviteBytes = 5;

    static ManagerGuild& Instance();

    bool HasGuild() const { return SelfGuild != nullptr; }
    void SetResetTime(std::uint64_t seconds);
    void SetCooldownTime(std::uint64_t seconds);
    int GetResetTime();
    int GetCooldownTime();

    // The chosen picture skin, or the first skin of hero 2 (kept) when the
    // chosen one is no hero skin; 0 without such a skin.
    std::int32_t ShowSkin();
    void ShowSkin(std::int32_t skin) { _showSkin = skin; }

    std::int32_t ChatCount() const { return _chatCount; }
    void ChatCount(std::int32_t count);
    std::int32_t SpChatCount() const { return _spChatCount; }
    void SpChatCount(std::int32_t count);
    bool GuildRewardTip() const { return _guildRewardTip; }
    void GuildRewardTip(bool tip);

    void ClearGuildChat();
    // The chat in ascending id order.
    const std::vector<ChatPtr>& GetChatList();
    // The line with that id, a new empty one stored when missing.
    ChatPtr GetGuildChat(std::uint32_t id);
    void RemoveGuildChat(std::uint32_t id);

    static std::string GetGradeName(std::int32_t grade);
    static std::string GetMemberState(std::uint32_t state);
    // Whether the own grade allows the actions of the mask.
    bool CheckGradePerm(std::uint32_t action) const;
    static int GetJoinMemberCount(const std::vector<MemberPtr>& list);
    // The fight type and stage of an invitation text, or null (logged) for
    // a text that is not one or whose fight type is not a battle of several
    // players.
    static std::shared_ptr<SingleGuildInvite> ExInvite(std::string_view tmpStr);
    // The fight types an invitation may carry.
    static bool IsInvitableFightType(int fightType);

    Task coGuildList(std::int32_t rank);
    Task coJoinGuild(std::int32_t GuildID);
    Task coLeaveGuild(std::int32_t PlayerID);
    Task coLeaveGuild();
    Task coGuildGrade(std::int32_t PlayerID, std::uint8_t oldGrade, std::uint8_t grade);
    Task coGuildMemberList(std::int32_t GuildID);
    Task coSendGuildChat(std::string msg);

    bool returnToGuildLegend = false;
    GuildPtr SelfGuild;
    MemberPtr Self;
    std::vector<MemberPtr> MemberList;
    std::uint32_t SelfGuildID = 0;
    QXTimeCost LegendsTime;
    std::map<std::uint32_t, ChatPtr> ChatMap;
    std::vector<ChatPtr> ChatList;
    std::vector<GuildPtr> GuildList;
    std::vector<MemberPtr> SearchMemberList;
    GuildPtr InviteGuild;

private:
    ManagerGuild() = default;

    QXTimeCost _ResetTime;
    QXTimeCost _CooldownTime;
    std::int32_t _showSkin = 0;
    std::int32_t _chatCount = 0;
    std::int32_t _spChatCount = 0;
    bool _guildRewardTip = false;
};

} // namespace game
