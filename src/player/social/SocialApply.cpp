/*
 * Applies already decoded server messages to the social state held by the manager singletons:
 * friends, guild, rankings, challenges, chests, mail, rewards and notices. Messages that carry a
 * whole list clear the old one and build new records, while updates look a record up by id and
 * change it in place. Order matters in places: a profile answer needs ManagerRank::InfoType and
 * its list set beforehand, and a chat line is kept only once the partner is in the friend list.
 * Screen state comes in as bool parameters, and bool results tell the caller what happened.
 */
#include "player/social/SocialApply.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerChallenge.h"
#include "player/social/ManagerFriend.h"
#include "player/social/ManagerGuild.h"
#include "player/social/ManagerMail.h"
#include "player/social/ManagerNotice.h"
#include "player/social/ManagerRank.h"
#include "player/social/ManagerReward.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

namespace game::PlayerApply {

namespace {

using PlayerPtr = std::shared_ptr<SinglePlayer>;

// GainReward also records the item id as the new chest type when a reward has this type.
constexpr std::int32_t RewardTypeChest = 24;

// A server time is seconds since 1970; one beyond what the clock's ticks can hold (a faulty or
// hostile server) is pinned to the clock's nearest end instead of overflowing.
std::chrono::system_clock::time_point FromServerSeconds(std::int64_t seconds)
{
    using Clock = std::chrono::system_clock;
    // The spare second at each end keeps the limits strictly inside the clock's range. With 64-bit
    // nanosecond ticks the maximum is 9223372036 whole seconds, so highest becomes 9223372035.
    constexpr auto lowest = std::chrono::duration_cast<std::chrono::seconds>(Clock::duration::min()).count() + 1;
    constexpr auto highest = std::chrono::duration_cast<std::chrono::seconds>(Clock::duration::max()).count() - 1;
    // The clamp has to come before the cast to clock ticks, because the multiplication in that
    // cast is what would overflow.
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(
        std::chrono::seconds(std::clamp<std::int64_t>(seconds, lowest, highest))));
}

// The server counts rank positions from 0; the last position of the range
// has no number after it (a faulty or hostile server): none.
std::optional<std::int32_t> RankNumber(std::int32_t position)
{
    // Adding 1 to the largest int32 is undefined behaviour, so that value is caught first.
    // Otherwise position 0 becomes rank 1 and position 99 becomes rank 100.
    if (position == std::numeric_limits<std::int32_t>::max()) {
        Log::Warn("rank position {0} cannot be counted from; the entry is dropped", position);
        return std::nullopt;
    }
    return position + 1;
}

// Shared by guild lists, searches and invitations. It leaves GuildChiefID alone; the chief's id is
// copied in GuildData, for the player's own guild.
void FillGuild(SingleGuildBase& guild, const GuildRecord& record)
{
    guild.GuildRank = record.rank;
    guild.GuildID = record.guildID;
    guild.GuildName = record.name;
    guild.GuildMsg = record.message;
    guild.GuildLastRank = record.lastRank;
    guild.GuildPower = record.power;
    guild.GuildConfig = record.config;
    guild.GuildMemberCount = record.memberCount;
    guild.GuildPicture = record.picture;
}

// Builds a new record on each call, so statistics a profile answer put into an earlier record of
// the same member are not carried over and fullData starts as false again.
std::shared_ptr<SingleGuildMember> MemberOf(const GuildMemberEntry& entry)
{
    auto member = std::make_shared<SingleGuildMember>();
    member->dwPlayerID = entry.playerID;
    member->szName = entry.name;
    member->GuildPower = entry.power;
    member->nHeroID = static_cast<std::int32_t>(entry.heroID);
    member->MasterCount = static_cast<std::int32_t>(entry.masterCount);
    member->GuildGrade = entry.grade;
    member->GuildDevote = entry.devotion;
    member->nMapSvrID = entry.mapServer;
    member->dwPlayerState = entry.state;
    member->dwPlayerConfig = entry.config;
    return member;
}

// Linear search that skips null entries and returns the first match, sharing ownership with the
// list. The return type follows the list, so a guild list yields SingleGuildMember pointers, which
// ProfileRecord converts to their SinglePlayer base.
template <class List>
auto FindIn(const List& list, std::uint32_t id) -> typename List::value_type
{
    for (const auto& record : list)
        if (record && record->dwPlayerID == id)
            return record;
    return nullptr;
}

// The record of the list ManagerRank::InfoType names, or null.
PlayerPtr ProfileRecord(std::uint32_t id)
{
    ManagerFriend& friends = ManagerFriend::Instance();
    // InfoType must name the list the profile was requested from before the answer arrives. Just
    // that one list is searched, so a player who is both a friend and a guild member gets the
    // statistics in one of the two records. Rank covers the 1v1 list, not the 2v2 one.
    switch (ManagerRank::Instance().InfoType) {
    case ManagerRank::PlayerInfoType::Rank:
        return FindIn(ManagerRank::Instance().TopRank1v1list, id);
    case ManagerRank::PlayerInfoType::Friend:
        return FindIn(friends.FriendList, id);
    case ManagerRank::PlayerInfoType::Invite:
        return FindIn(friends.InvitefriendList, id);
    case ManagerRank::PlayerInfoType::ReCommend:
        return FindIn(friends.ReCommendList, id);
    case ManagerRank::PlayerInfoType::guild:
        return FindIn(ManagerGuild::Instance().MemberList, id);
    }
    return nullptr;
}

} // namespace

// Moves each player to the list that fits the new relation, deleting from the other lists before
// adding. The result holds the updated records in message order without the removed players: five
// entries with two removals return three records.
std::vector<PlayerPtr> Friends(std::span<const FriendEntry> entries, bool friendScreenShown)
{
    ManagerFriend& friends = ManagerFriend::Instance();
    std::vector<PlayerPtr> filled;
    filled.reserve(entries.size());
    for (const FriendEntry& entry : entries) {
        const std::uint32_t id = entry.playerID;
        // A removal touches the friend and invite lists but leaves any recommendation of the
        // player in place.
        if (entry.removed) {
            friends.DelMyFriendList(id);
            friends.DelInvitefriendList(id);
            continue;
        }
        PlayerPtr record;
        if (entry.relation == SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND) {
            friends.DelInvitefriendList(id);
            friends.DelReCommendList(id);
            record = friends.AddMyFriendList(id);
        } else if (entry.relation == SinglePlayerBase::FRIEND_RELATION_TYPE_FANS) {
            friends.DelMyFriendList(id);
            friends.DelReCommendList(id);
            record = friends.AddInvitefriendList(id);
        } else {
            friends.DelMyFriendList(id);
            friends.DelInvitefriendList(id);
            // For the remaining relations an existing recommendation is updated in place. Without
            // one, the new record enters no list here and lives only as long as the caller keeps
            // the returned vector.
            record = friends.GetReCommendData(id);
            if (!record)
                record = std::make_shared<SinglePlayer>();
            // A record made just above still has id 0, so the id must be set here.
            record->dwPlayerID = id;
        }
        record->nRelationType = entry.relation;
        record->nHeroID = static_cast<std::int32_t>(entry.heroID);
        record->nWeapon = static_cast<std::int32_t>(entry.weapon);
        record->nMapSvrID = entry.mapServer;
        record->nMapID = static_cast<std::int32_t>(entry.map);
        record->szName = entry.name;
        record->GuildName = entry.guildName;
        record->Rank1v1Score(static_cast<std::int32_t>(entry.rankScore));
        record->MasterCount = static_cast<std::int32_t>(entry.masterCount);
        record->bWeaponCanUse = entry.weaponCanUse;
        record->dwPlayerConfig = entry.config;
        record->dwPlayerState = entry.state;
        record->nWyVip(entry.wyVip);
        record->szSocialUID = entry.socialUID;
        filled.push_back(std::move(record));
    }
    // Sorted once after the whole batch rather than per entry; the loop has both changed the
    // list's members and rewritten fields of records already in it.
    friends.SortMyFriend();
    if (friendScreenShown)
        friends.FriendListDirty = true;
    return filled;
}

void Recommendation(const RecommendEntry& entry, bool friendScreenShown)
{
    ManagerFriend& friends = ManagerFriend::Instance();
    // The result is used without a null test, so AddReCommendList must return a record for any id.
    // Fields this message does not carry, such as GuildName, are not written.
    const PlayerPtr record = friends.AddReCommendList(entry.playerID);
    record->nHeroID = static_cast<std::int32_t>(entry.heroID);
    record->nWeapon = static_cast<std::int32_t>(entry.weapon);
    record->szName = entry.name;
    record->Rank1v1Score(static_cast<std::int32_t>(entry.rankScore));
    record->bWeaponCanUse = entry.weaponCanUse;
    record->nWyVip(entry.wyVip);
    if (friendScreenShown)
        friends.FriendListDirty = true;
}

// Writes the rank number into the records already held for the player and creates none; an unknown
// player changes nothing. A position that cannot be counted from leaves the earlier number
// standing.
void OthersRankPosition(std::uint32_t playerID, std::int32_t position)
{
    const std::optional<std::int32_t> number = RankNumber(position);
    if (!number)
        return;
    const std::int32_t rank = *number;
    // The player's own id is skipped for friends but not for guild members, since the member list
    // also contains the logged-in player.
    if (playerID != PlayerGlobal::Instance()->playerID())
        if (const PlayerPtr friendRecord = ManagerFriend::Instance().GetMyFriendData(playerID))
            friendRecord->nRankNum = rank;
    if (const auto member = FindIn(ManagerGuild::Instance().MemberList, playerID))
        member->nRankNum = rank;
}

// Rebuilds the 1v1 list in the order the server sent; nothing is sorted here. An empty message
// therefore leaves an empty list.
void TopRank(std::span<const TopRankEntry> entries)
{
    // Not null here, because GetRankList has a case for TopRank1v1.
    ManagerRank::PlayerList* list = ManagerRank::Instance().GetRankList(ManagerRank::RankType::TopRank1v1);
    list->clear();
    for (const TopRankEntry& entry : entries) {
        const std::optional<std::int32_t> number = RankNumber(entry.position);
        // Drops this entry alone; the ones after it are still added.
        if (!number)
            continue;
        // New records start with fullData false, so statistics loaded for the former list have to
        // be requested again.
        auto record = std::make_shared<SinglePlayer>();
        record->nRankNum = *number;
        record->dwPlayerID = entry.playerID;
        record->szName = entry.name;
        record->nHeroID = static_cast<std::int32_t>(entry.heroID);
        record->Rank1v1Score(entry.rankScore);
        record->RankWin = entry.rankWins;
        record->MasterCount = entry.masterCount;
        record->nRankPast = entry.pastRank;
        record->nWyVip(entry.wyVip);
        record->szSocialUID = entry.socialUID;
        record->GuildName = entry.guildName;
        list->push_back(std::move(record));
    }
}

// Runs the same lookup as PlayerProfile, so both agree as long as neither InfoType nor the list it
// names changes between the two calls.
bool ProfileAnswerWanted(std::uint32_t playerID) { return ProfileRecord(playerID) != nullptr; }

bool PlayerProfile(const ProfileAnswer& answer)
{
    // Looked up before anything is written: an answer for a player no longer in the list returns
    // false and changes nothing.
    const PlayerPtr record = ProfileRecord(answer.playerID);
    if (!record)
        return false;
    // Tells records with profile statistics from those that hold just the fields of a list row.
    record->fullData = true;
    record->FreeWin = static_cast<std::int32_t>(answer.freeWins);
    record->FreeKillHero = static_cast<std::int32_t>(answer.freeKillHero);
    record->FreeKillMinion = static_cast<std::int32_t>(answer.freeKillMinion);
    // PlayerRank is built from the raw number, unlike the other statistics, which are stored as
    // plain integers.
    record->Rank1v1SeasonHigh = PlayerRank(static_cast<std::int32_t>(answer.seasonHigh));
    record->Rank1v1LifeHigh = PlayerRank(static_cast<std::int32_t>(answer.lifeHigh));
    record->RankWin = static_cast<std::int32_t>(answer.rankWins);
    record->RankKillHero = static_cast<std::int32_t>(answer.rankKillHero);
    record->RankKillMinion = static_cast<std::int32_t>(answer.rankKillMinion);
    record->MasterCount = static_cast<std::int32_t>(answer.masterCount);
    record->nRankPast = static_cast<std::int32_t>(answer.pastRank);
    // The answer holds the whole list: a second answer replaces it.
    record->TopHeroList.clear();
    for (const auto& [hero, wins] : answer.topHeroes)
        record->TopHeroList.push_back({static_cast<std::int32_t>(hero), static_cast<std::int32_t>(wins)});
    record->HeroFreeRank = static_cast<std::int32_t>(answer.heroFreeRank);
    return true;
}

void PlayerStateMaxFriend(std::int32_t maxFriends) { ManagerFriend::Instance().MaxFriendNum = maxFriends; }

// Sets the player's guild id and restarts the legends countdown, which happens for id 0 as well.
void GuildUpdate(std::uint32_t guildID, std::uint64_t legendSeconds)
{
    ManagerGuild& guild = ManagerGuild::Instance();
    guild.SelfGuildID = guildID;
    // Id 0 stands for having no guild, so the guild record and its chat are dropped. With
    // SelfGuild null, the next GuildData that carries a record creates a new one and returns true.
    if (guildID == 0) {
        guild.SelfGuild = nullptr;
        guild.ClearGuildChat();
    }
    // Replaced by a fresh object first, so nothing of an earlier countdown remains when Start is
    // called.
    guild.LegendsTime = QXTimeCost();
    guild.LegendsTime.Start(static_cast<float>(legendSeconds));
}

void GuildReward(std::uint64_t seconds) { ManagerGuild::Instance().SetResetTime(seconds); }
void GuildCooldown(std::uint64_t seconds) { ManagerGuild::Instance().SetCooldownTime(seconds); }

// Either part may be absent, and an absent part leaves its state untouched. Returns true only when
// this call created SelfGuild, so a later refresh of the same guild returns false.
bool GuildData(const std::optional<GuildRecord>& data, const std::optional<std::vector<GuildMemberEntry>>& members)
{
    ManagerGuild& guild = ManagerGuild::Instance();
    bool created = false;
    if (data) {
        if (!guild.SelfGuild) {
            guild.SelfGuild = std::make_shared<SingleGuildBase>();
            created = true;
        }
        // Updated in place, so whoever already shares the SelfGuild pointer sees the new values.
        SingleGuildBase& self = *guild.SelfGuild;
        self.GuildName = data->name;
        self.GuildMsg = data->message;
        self.GuildConfig = data->config;
        self.GuildRank = data->rank;
        self.GuildChiefID = data->chiefID;
        self.GuildPower = data->power;
        self.GuildPicture = data->picture;
    }
    // A present but empty list still clears MemberList; only an absent one keeps the old members.
    if (members) {
        guild.MemberList.clear();
        const std::uint32_t own = PlayerGlobal::Instance()->playerID();
        for (const GuildMemberEntry& entry : *members) {
            auto member = MemberOf(entry);
            // Self shares the record that goes into MemberList, so a rank number or profile
            // written through the list also shows in Self. The pointer has to be copied before the
            // move below empties it.
            if (member->dwPlayerID == own)
                guild.Self = member;
            guild.MemberList.push_back(std::move(member));
        }
    }
    return created;
}

// Replaces the listed guilds, then lets GuildSearch do the filling.
void GuildList(std::span<const GuildRecord> guilds)
{
    ManagerGuild::Instance().GuildList.clear();
    GuildSearch(guilds);
}

// Appends to GuildList without clearing it, so results add to what is already there, and a guild
// sent twice appears twice.
void GuildSearch(std::span<const GuildRecord> guilds)
{
    for (const GuildRecord& record : guilds) {
        auto guild = std::make_shared<SingleGuildBase>();
        FillGuild(*guild, record);
        ManagerGuild::Instance().GuildList.push_back(std::move(guild));
    }
}

// One invitation is held at a time; a newer one takes the place of the last.
void GuildInvite(const GuildRecord& record)
{
    auto guild = std::make_shared<SingleGuildBase>();
    FillGuild(*guild, record);
    ManagerGuild::Instance().InviteGuild = std::move(guild);
}

// Fills SearchMemberList, which is separate from MemberList, so the members of the player's own
// guild and Self stay as they are.
void GuildMemberList(std::span<const GuildMemberEntry> members)
{
    ManagerGuild& guild = ManagerGuild::Instance();
    guild.SearchMemberList.clear();
    for (const GuildMemberEntry& entry : members)
        guild.SearchMemberList.push_back(MemberOf(entry));
}

// Operation 2 removes a line; any other operation writes one, and only operation 0 can raise an
// unread counter. Invitations are counted apart from the other lines.
void GuildChat(std::span<const GuildChatEntry> entries, bool chatPageShown)
{
    using Type = SingleGuildChat::GuildChatType;
    ManagerGuild& guild = ManagerGuild::Instance();
    const std::uint32_t own = PlayerGlobal::Instance()->playerID();
    for (const GuildChatEntry& entry : entries) {
        if (entry.operation == 2) {
            // A line the client does not hold changes nothing (no counter moves).
            if (!guild.ChatMap.contains(entry.chatID))
                continue;
            const auto line = guild.GetGuildChat(entry.chatID);
            // The stored line's type picks the counter, not the type in the entry, so the count
            // comes off the kind the line was filed under. It is read before the line is removed.
            if (line->Type == Type::GUILDCHAT_TYPE_INVITE)
                guild.SpChatCount(guild.SpChatCount() - 1);
            else
                guild.ChatCount(guild.ChatCount() - 1);
            guild.RemoveGuildChat(entry.chatID);
            continue;
        }
        // Reached for new and known ids alike; a known line has its fields overwritten.
        const auto line = guild.GetGuildChat(entry.chatID);
        line->ChatID = entry.chatID;
        line->Speaker.dwPlayerID = entry.speakerID;
        line->Speaker.szName = entry.speakerName;
        line->Speaker.Rank1v1Score(static_cast<std::int32_t>(entry.speakerRankScore));
        line->Speaker.nHeroID = static_cast<std::int32_t>(entry.speakerHero);
        line->Time = entry.time;
        line->Dia.dTime = FromServerSeconds(entry.time);
        line->Type = static_cast<Type>(entry.type);
        // The notify test comes first, so a notification shows as a system warning even when the
        // player's own id is its speaker.
        line->Dia.type = entry.type == static_cast<std::uint8_t>(Type::GUILDCHAT_TYPE_NOTIFY)
                             ? Dialouge::DialougeType::SystemWarning
                         : entry.speakerID != own ? Dialouge::DialougeType::Other
                                                  : Dialouge::DialougeType::Mine;
        switch (line->Type) {
        case Type::GUILDCHAT_TYPE_TEXT:
        case Type::GUILDCHAT_TYPE_INVITE:
            line->Dia.content = entry.text;
            break;
        case Type::GUILDCHAT_TYPE_NOTIFY:
            line->parm1 = entry.text;
            break;
        case Type::GUILDCHAT_TYPE_REPLAY:
            line->Replay = entry.replay;
            // The line is already in the chat by now, so one without its replay has to be taken
            // out again. The continue moves on to the next entry and skips the counting below.
            if (!entry.replay) {
                guild.RemoveGuildChat(entry.chatID);
                continue;
            }
            break;
        }
        // With the chat page open the line is seen at once and not counted. For example, two texts
        // and one invitation arriving with operation 0 while it is closed raise ChatCount by 2 and
        // SpChatCount by 1.
        if (entry.operation == 0 && !chatPageShown) {
            if (line->Type == Type::GUILDCHAT_TYPE_INVITE)
                guild.SpChatCount(guild.SpChatCount() + 1);
            else
                guild.ChatCount(guild.ChatCount() + 1);
        }
    }
}

// Builds the whole record locally and hands it over last, so the manager does not receive a
// half-filled challenge.
void ChallengeGroup(const ChallengeEntry& entry)
{
    SingleChallenge record(entry.group, 0);
    record.bStatus = entry.status;
    record.nBuyCount = entry.buyCount;
    record.StartTime.Start(static_cast<float>(entry.startSeconds));
    record.EndTime.Start(static_cast<float>(entry.endSeconds));
    // The three arrays run in parallel: index i of type, id and amount belongs to one price.
    for (std::size_t i = 0; i < 2; ++i) {
        record.PriceType[i] = entry.priceType[i];
        record.PriceID[i] = entry.priceID[i];
        record.Price[i] = entry.price[i];
    }
    ManagerChallenge::Instance().AddItem(record);
}

void ChallengeJoin(std::uint32_t group, std::int32_t wins, std::int32_t losses)
{
    ManagerChallenge::Instance().SetJoinChallengeInfo(group, wins, losses);
}

void ChallengeSpRewards(ServerBitArray bits) { ManagerChallenge::Instance().SetSpRewardStatus(std::move(bits)); }
void ChallengeRewards(ServerBitArray bits) { ManagerChallenge::Instance().SetRewardStatus(std::move(bits)); }
void ChallengeCompleted(ServerBitArray bits) { ManagerChallenge::Instance().SetCompletedStatus(std::move(bits)); }

void ChestInfo(std::uint64_t unlockSeconds, std::uint8_t queueSize)
{
    ManagerChest::Instance().SetTime(unlockSeconds);
    ManagerChest::Instance().SetUnlockSize(queueSize);
}

void ChestSlots(const std::array<std::uint8_t, ManagerChest::MAX_CHEST_NUM>& types)
{
    ManagerChest::Instance().SetChests(types);
}

void ChestQueue(std::span<const std::uint8_t> types)
{
    // The span only borrows the message's bytes, so they are copied into a vector of their own.
    ManagerChest::Instance().SetUnlockList(std::vector<std::uint8_t>(types.begin(), types.end()));
}

// The header describes the latest grant and is overwritten each time, while the rewards are
// appended to those already stored under the log type. Returns true when the grant has rewards and
// asks to be opened at once; an empty grant returns false whatever its flag.
bool GainReward(const RewardGrant& grant)
{
    ManagerReward& rewards = ManagerReward::Instance();
    rewards.nLogType = grant.logType;
    rewards.nLogInfo = grant.logInfo;
    rewards.nOrgExp = grant.orgExp;
    rewards.nOrgLv = grant.orgLevel;
    rewards.warnNote = grant.warnNote;
    rewards.bOpenImm = grant.openAtOnce;
    // Counts this grant alone: with two rewards still stored and three arriving, nLogNum is 3
    // while GetRewardCount gives 5.
    rewards.nLogNum = static_cast<std::int32_t>(grant.rewards.size());
    for (const RewardGrant::Item& item : grant.rewards) {
        SingleReward reward;
        reward.RewardType = item.type;
        reward.RewardID = item.id;
        reward.RewardCount = item.count;
        reward.RewardReType = item.reType;
        reward.RewardReID = item.reID;
        reward.RewardReCount = item.reCount;
        rewards.AddReward(grant.logType, reward);
        // With several chests in one grant, the last one decides NewChestType.
        if (item.type == RewardTypeChest)
            ManagerChest::Instance().NewChestType = static_cast<std::uint8_t>(item.id);
    }
    return !grant.rewards.empty() && grant.openAtOnce >= 1;
}

// Adds unknown mails and updates known ones in place, so a mail sent again does not appear twice.
// Mails missing from the message stay in the box.
void Mails(std::span<const MailEntry> mails)
{
    ManagerMail& box = ManagerMail::Instance();
    for (const MailEntry& entry : mails) {
        // The number is cast the same way for the lookup and for storing, so a mail is found again
        // under the value it was saved with.
        ManagerMail::MailPtr mail = box.GetItem(static_cast<std::int32_t>(entry.mailNo));
        if (!mail) {
            mail = std::make_shared<SingleMail>();
            // Numbered before it is added: the mailbox finds mails by number.
            mail->MailNo = static_cast<std::int32_t>(entry.mailNo);
            box.AddItem(mail);
        }
        mail->MailNo = static_cast<std::int32_t>(entry.mailNo);
        mail->From = entry.from;
        mail->Title = entry.title;
        mail->SendDate = entry.sendDate;
        mail->DeadTime = entry.deadSeconds;
        // A value of 0 starts no countdown, and timecost stays as it was; DeadTime is stored
        // either way.
        if (entry.deadSeconds > 0) {
            mail->timecost = QXTimeCost();
            mail->timecost.Start(static_cast<float>(entry.deadSeconds));
        }
        mail->RewardType = entry.rewardType;
        mail->RewardNo = entry.rewardID;
        mail->RewardCount = entry.rewardCount;
    }
}

// The message carries only a string number. The text comes from the client's own design data and
// then takes the same path as a notice sent as text.
void ServerNoticeString(std::uint16_t stringID)
{
    ManagerNotice::Instance().AddServerNotice(GameData::GetUIString(PanelUiDefine::NOTICE_TYPE_SERVER, stringID));
}

void ServerNoticeText(std::string text) { ManagerNotice::Instance().AddServerNotice(std::move(text)); }

// Files the line under the other player of the conversation, whoever wrote it. Returns false when
// the line was dropped.
bool FriendChat(std::uint32_t senderID, std::optional<std::uint32_t> partnerID, std::int64_t time, std::string line)
{
    Dialouge chat;
    chat.content = std::move(line);
    chat.dTime = FromServerSeconds(time);
    std::uint32_t partner = senderID;
    // If the player's own id is 7, a line from 7 with partner 9 is Mine and filed under 9; a line
    // from 9 is Other and also filed under 9. Without a partner id the sender is used, even when
    // it is the player.
    if (senderID == PlayerGlobal::Instance()->playerID() && partnerID) {
        chat.type = Dialouge::DialougeType::Mine;
        partner = *partnerID;
    } else {
        chat.type = Dialouge::DialougeType::Other;
    }
    // Only a friend's conversation can be shown, so only a friend's lines are
    // kept: keeping everyone's would let any sender grow the logs without end.
    if (!ManagerFriend::Instance().GetMyFriendData(partner)) {
        Log::Warn("a chat line with player {0}, who is not a friend, is dropped (sender {1})", partner, senderID);
        return false;
    }
    ManagerFriend::Instance().AddChat(partner, std::move(chat));
    return true;
}

// Looks nothing up: the notice stores the string number with the sender and item ids as its
// parameters.
void FriendNotice(std::uint32_t senderID, std::uint8_t stringID, std::uint32_t itemID)
{
    ManagerNotice::PlayerNotice notice;
    notice.noticeType = ManagerNotice::NOTICE_TYPE_PLAYER;
    notice.strID = stringID;
    notice.parm1 = static_cast<std::int32_t>(senderID);
    notice.parm2 = static_cast<std::int32_t>(itemID);
    ManagerNotice::Instance().AddPlayerNotice(notice);
}

} // namespace game::PlayerApply
