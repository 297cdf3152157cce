#pragma once

#include "core/ServerBitArray.h"
#include "player/social/ManagerChest.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {
class SinglePlayer;
class SingleReplay;
}

// What the friend, rank, profile, guild, challenge, chest, reward, mail,
// notice and relay messages write into the player data, one function per
// message (or key), decoded values in. Marking screens dirty stays with the
// handlers; where a message decides by an open screen, the handler says.
namespace game::PlayerApply {

// One record of the friend message (83).
struct FriendEntry {
    std::uint32_t playerID = 0;
    bool removed = false;
    std::int32_t relation = 0;
    std::uint32_t heroID = 0;
    std::uint32_t weapon = 0;
    std::uint8_t mapServer = 0;
    std::uint32_t map = 0;
    std::string name;
    std::string guildName;
    std::uint32_t rankScore = 0;
    std::uint32_t masterCount = 0;
    bool weaponCanUse = false; // true only when the byte was 1
    std::uint32_t config = 0;
    std::uint32_t state = 0;
    std::int32_t wyVip = 0;
    std::string socialUID;
};
// 83: moves each player to the list of its relation and fills the record,
// then sorts the friends; `friendScreenShown` sets FriendListDirty. Returns
// the records filled, in wire order (removed players have none).
std::vector<std::shared_ptr<SinglePlayer>> Friends(std::span<const FriendEntry> entries, bool friendScreenShown);

// The recommendation message (84).
struct RecommendEntry {
    std::uint32_t playerID = 0;
    std::uint32_t heroID = 0;
    std::uint32_t weapon = 0;
    std::string name;
    std::uint32_t rankScore = 0;
    bool weaponCanUse = false;
    std::int32_t wyVip = 0;
};
void Recommendation(const RecommendEntry& entry, bool friendScreenShown);

// 300 of type 1 for another player: the friend's and the guild member's
// position (counted from 0 on the wire). The own entry is RankPosition's.
void OthersRankPosition(std::uint32_t playerID, std::int32_t position);

// One entry of the top-rank message (301, type 1).
struct TopRankEntry {
    std::int32_t position = 0; // from 0
    std::uint32_t playerID = 0;
    std::string name;
    std::uint32_t heroID = 0;
    std::uint8_t rankScore = 0;
    std::int32_t rankWins = 0;
    std::int32_t masterCount = 0;
    std::int32_t pastRank = 0;
    std::int32_t wyVip = 0;
    std::string socialUID;
    std::string guildName;
};
// 301 type 1: the 1v1 list replaced.
void TopRank(std::span<const TopRankEntry> entries);

// The profile answer (384).
struct ProfileAnswer {
    std::uint32_t playerID = 0;
    std::uint32_t freeWins = 0, freeKillHero = 0, freeKillMinion = 0;
    std::uint32_t seasonHigh = 0, lifeHigh = 0;
    std::uint32_t rankWins = 0, rankKillHero = 0, rankKillMinion = 0;
    std::uint32_t masterCount = 0, pastRank = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> topHeroes; // hero id, wins
    std::uint32_t heroFreeRank = 0;
};
// Whether the list ManagerRank::InfoType names holds the player: the rest
// of 384 is read only then.
bool ProfileAnswerWanted(std::uint32_t playerID);
// 384: fills that record; false (and nothing changed) when there is none.
bool PlayerProfile(const ProfileAnswer& answer);

// Player state (366) key 9: the friend cap.
void PlayerStateMaxFriend(std::int32_t maxFriends);

// Guild state (123), by key. Key 1 with guild id 0 leaves the guild; the
// handler resets the guild screen's page.
void GuildUpdate(std::uint32_t guildID, std::uint64_t legendSeconds);   // key 1
void GuildReward(std::uint64_t seconds);                               // key 2
void GuildCooldown(std::uint64_t seconds);                             // key 3

struct GuildRecord {
    std::int32_t rank = 0;
    std::uint32_t guildID = 0;
    std::string name;
    std::string message;
    std::int32_t lastRank = 0;
    std::uint32_t power = 0;
    std::uint32_t config = 0;
    std::uint32_t memberCount = 0;
    std::uint32_t picture = 0;
    std::uint32_t chiefID = 0;
};
struct GuildMemberEntry {
    std::uint32_t playerID = 0;
    std::string name;
    std::uint32_t power = 0;
    std::uint32_t heroID = 0;
    std::uint32_t masterCount = 0;
    std::uint8_t grade = 0;
    std::uint32_t devotion = 0;
    std::uint8_t mapServer = 0;
    std::uint32_t state = 0;
    std::uint32_t config = 0;
};
// Guild data (122): the own guild's data (made when missing; true then) and
// the member list, the own record becoming Self.
bool GuildData(const std::optional<GuildRecord>& data, const std::optional<std::vector<GuildMemberEntry>>& members);
void GuildList(std::span<const GuildRecord> guilds);        // 119: replaced
void GuildSearch(std::span<const GuildRecord> guilds);      // 120: appended
void GuildInvite(const GuildRecord& guild);                 // 125
void GuildMemberList(std::span<const GuildMemberEntry> members); // 124

// One entry of the guild chat message (121).
struct GuildChatEntry {
    std::uint32_t chatID = 0;
    std::uint8_t operation = 0; // 0 new, 2 remove, else update
    std::uint32_t speakerID = 0;
    std::string speakerName;
    std::uint32_t speakerRankScore = 0;
    std::uint32_t speakerHero = 0;
    std::uint32_t time = 0;
    std::uint8_t type = 0;
    // The text of a text or invitation line, the parameter of a
    // notification (padding removed).
    std::string text;
    // A replay line's header; null when it could not be read.
    std::shared_ptr<SingleReplay> replay;
};
// 121: per entry; new lines count as unread unless `chatPageShown`.
void GuildChat(std::span<const GuildChatEntry> entries, bool chatPageShown);

// Challenge message (66).
struct ChallengeEntry {
    std::int32_t group = 0;
    bool status = false;
    std::uint16_t buyCount = 0;
    std::int32_t startSeconds = 0;
    std::int32_t endSeconds = 0;
    std::array<std::uint16_t, 2> priceType{};
    std::array<std::int32_t, 2> priceID{};
    std::array<std::int32_t, 2> price{};
};
void ChallengeGroup(const ChallengeEntry& entry);                                   // keys up to 100
void ChallengeJoin(std::uint32_t group, std::int32_t wins, std::int32_t losses);   // key 102
void ChallengeSpRewards(ServerBitArray bits);                                       // key 104
void ChallengeRewards(ServerBitArray bits);                                         // key 105
void ChallengeCompleted(ServerBitArray bits);                                       // key 106

// Chest message (35), by key.
void ChestInfo(std::uint64_t unlockSeconds, std::uint8_t queueSize);                          // key 1
void ChestSlots(const std::array<std::uint8_t, ManagerChest::MAX_CHEST_NUM>& types);          // key 2
void ChestQueue(std::span<const std::uint8_t> types);                                         // key 3

// The grant message (372).
struct RewardGrant {
    std::int32_t logType = 0;
    std::int32_t logInfo = 0;
    std::int32_t orgExp = 0;
    std::int32_t orgLevel = 0;
    std::int32_t warnNote = 0;
    std::uint8_t openAtOnce = 0;
    struct Item {
        std::uint8_t type = 0;
        std::int32_t id = 0;
        std::int32_t count = 0;
        std::uint8_t reType = 0;
        std::int32_t reID = 0;
        std::int32_t reCount = 0;
    };
    std::vector<Item> rewards;
};
// True when the rewards are to be shown at once (the handler opens the
// reward screen, or marks the battle result).
bool GainReward(const RewardGrant& grant);

// One mail of the mail message (97).
struct MailEntry {
    std::uint32_t mailNo = 0;
    std::uint32_t from = 0;
    std::string title;
    std::uint32_t sendDate = 0;
    std::int32_t deadSeconds = 0;
    std::uint8_t rewardType = 0;
    std::uint32_t rewardID = 0;
    std::uint32_t rewardCount = 0;
};
// 97: a known number is updated in place, a new one appended.
void Mails(std::span<const MailEntry> mails);

// Server notice (34): kind 0 (a UI string of NOTICE_TYPE_SERVER) and kind 1
// (the text) queue a notice; kind 2 is the handler's box.
void ServerNoticeString(std::uint16_t stringID);
void ServerNoticeText(std::string text);

// Relay 2: a friend's chat line. `partnerID` is read only when the own
// player sent it (the echo of the own line); otherwise the sender is the
// partner. The line goes to the partner's log when the partner is a friend
// (false, and logged, otherwise); the time is server seconds.
bool FriendChat(std::uint32_t senderID, std::optional<std::uint32_t> partnerID, std::int64_t time, std::string line);
// Relay 6: a friend obtained a notable item.
void FriendNotice(std::uint32_t senderID, std::uint8_t stringID, std::uint32_t itemID);

} // namespace game::PlayerApply
