#pragma once

#include "player/profile/MatchPlayer.h"

#include <cstdint>
#include <string_view>
#include <vector>

// What the match messages write into the match, one function per message
// key.
namespace game::PlayerApply {

// Match list (73, key 1): the players as the server lists them; Self is the
// own player's record or, when watching, the watched player's.
void MatchList(std::int32_t maxPlayerNum, std::vector<MatchPlayer> players);
// Match state (73, key 2). For the ready state (5) the battle's stage,
// seed and name are stored and, when the computer plays a team (`aiTeam`
// not 0) and the list has no computer player yet, the stage's computer
// players are added; then the match moves to the state.
void MatchMapState(std::int32_t mapState, std::int32_t aiTeam = 0, std::int32_t stageID = 0, std::int32_t randSeed = 0,
                   std::string_view battleName = {});
// Join (74): the match state the joined room is in.
void MatchJoin(std::int32_t mapState);
// Leave (75) and reset (67): no match.
void MatchLeave();
void MatchReset();
// Invitation (72): dropped while a match is under way; otherwise queued
// with a minute to answer.
void MatchInvite(std::int32_t fightType, std::int32_t stageID, std::uint32_t playerID, std::string_view playerName);
// Invitation cancel (71): the inviter's queued invitations go.
void MatchInviteCancel(std::uint32_t playerID);
// Battle-loading pass: a player's loading progress.
void MatchLoading(std::uint32_t playerID, std::int32_t percent);

} // namespace game::PlayerApply
