/*
 * Setters that refresh the derived fields whenever their source value changes.
 */
#include "player/social/SinglePlayer.h"

#include "player/profile/PlayerGlobal.h"

namespace game {

void SinglePlayerBase::Rank1v1Score(std::int32_t score)
{
    _rank1v1Score = score;
    Rank1v1_rank = PlayerGlobal::GetRankGrade(score);
    Rank1v1_level = PlayerGlobal::GetLevel(score);
    Rank1v1_star = PlayerGlobal::GetStar(score);
}

void SinglePlayerBase::nWyVip(std::int32_t value)
{
    // 123 gives yearly, super and level 3; 15 gives super and level 5; 7 gives level 7 alone.
    _nWyVip = value;
    _isYearWyVip = value > 99;
    _isSuperWyVip = value > 9;
    _nWyVipLevel = value % 10;
}

} // namespace game
