#pragma once

#include <cstdint>
#include <string_view>

// What the server's profile messages write into the player data, one
// function per message key. The handlers decode the message and call these
// with the decoded values; each function runs the setters, the module stamps
// and the follow-ups in their fixed order. Marking screens dirty stays with
// the handlers.
namespace game::PlayerApply {

// Own player (33): flag, id, creation time, name and global id; the Self
// module is stamped unless the player still is a new player.
void OwnPlayer(std::uint32_t flag, std::uint32_t playerID, std::uint64_t createTime, std::string_view name,
               std::string_view playerGID);

// Player state (366), by key. The message's end stamps the SyncState module.
void PlayerStateMoney(std::int32_t money);                                   // key 1
void PlayerStateEnergy(std::uint16_t energy, std::uint16_t maxEnergy, std::int32_t secondsPerPoint,
                       float secondsUntilFull);                              // key 2
void PlayerStateCrafting(std::int32_t crafting);                             // key 3
void PlayerStateUpgradeStone(std::int32_t upgradeStone);                     // key 4
// Key 5 without its supported weapon, which the weapon manager takes.
void PlayerStateShow(std::int32_t showSkin, std::uint32_t inviteConfig);     // key 5
void PlayerStateLevel(std::int32_t level, std::uint64_t exp, std::uint64_t expBottom,
                      std::uint64_t expTop);                                 // key 6
void PlayerStateRenameCount(std::int32_t renameCount);                      // key 7
void PlayerStateBuyEnergyCount(std::int32_t buyEnergyCount);                // key 8
void PlayerStateEnd();

// Update message 2, key 32: experience.
void UpdateExp(std::uint64_t exp);
// Update message 1, key 110: the rank reached in a season that just ended.
void UpdateRankResult(std::int32_t rank);

// Match module (76), by key.
void MatchModuleFree(std::int32_t wins, std::int32_t killHero, std::int32_t killMinion);  // key 1
void MatchModuleRank(std::int32_t wins, std::int32_t killHero, std::int32_t killMinion,
                     std::int32_t masterCount);                                           // key 2
void MatchModuleSeason(std::uint8_t rank, std::int32_t rankScore, std::uint8_t seasonHigh, std::uint8_t lifeHigh,
                       float secondsUntilSeasonEnd);                                       // key 3
void MatchModulePvpMoney(std::uint32_t today, std::uint32_t max);                          // key 4
void MatchModulePvpEnergy(std::uint32_t today, std::uint32_t max);                         // key 5

// Rank position (300): only the own player's entry of list type 1 counts;
// the position is counted from 0.
void RankPosition(std::int32_t listType, std::uint32_t playerID, std::int32_t position);

// Bind token (92).
void BindToken(std::uint8_t ack, std::uint64_t token);

} // namespace game::PlayerApply
