/*
 * Sets up and resets a player's sync record and reads its team id through the owning team.
 */
#include "rules/board/BattlePlayer.h"

#include "rules/board/BattleTeam.h"

namespace game {

BattlePlayer::BattlePlayer(std::uint32_t id, std::uint32_t npc, std::string name, std::int32_t score)
    : playerID_(id), npcID_(npc), playerName_(std::move(name)), rankScore_(score)
{
}

// Assigning the state instead of masking it also drops the lose and switch bits. A sync turn of -1
// lies below any number from sub-turn 0 on.
void BattlePlayer::OnTurnReset()
{
    syncTurn_ = -1;
    syncSeed_ = -1;
    syncSerial_ = 1;
    syncState_ = SYNC_STATE_C_ROPEBURN;
}

void BattlePlayer::SetWyVip(bool isYear, bool isSuper, std::int32_t vip)
{
    isYearVip_ = isYear;
    isSuperVip_ = isSuper;
    hallVip_ = vip;
}

int BattlePlayer::teamID() const
{
    return ownTeam ? ownTeam->teamID() : 0;
}

} // namespace game
