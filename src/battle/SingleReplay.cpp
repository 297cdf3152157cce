/*
 * Resets a replay list entry and appends players marked as ready.
 */
#include "battle/SingleReplay.h"

namespace game {

void SingleReplay::Clear()
{
    *this = SingleReplay();
}

void SingleReplay::AddPlayer(ReplayPlayer player)
{
    player.isLock = true;
    player.Loading = 100;
    PlayerList.push_back(std::move(player));
}

} // namespace game
