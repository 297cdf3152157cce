#include "battle/flow/ServerBattleMatch.h"

namespace game {

ServerBattleMatch::ServerBattleMatch() { SetInstance(this); }

ServerBattleMatch::~ServerBattleMatch()
{
    if (Instance() == this)
        SetInstance(nullptr);
}

const MatchPlayerView* ServerBattleMatch::Self() const
{
    if (selfIndex < 0 || selfIndex >= static_cast<int>(players.size()))
        return nullptr;
    return &players[static_cast<std::size_t>(selfIndex)];
}

void ServerBattleMatch::InitFightInfo()
{
    FightType = 0;
    players.clear();
    selfIndex = -1;
    stageID = 0;
    battleName.clear();
    PlayerHeroSetting().clear();
}

bool ServerBattleMatch::isSinglePlayer() const
{
    switch (FightType) {
    case 7: case 8: case 9: case 10: case 12: case 13: case 14: case 16: case 19:
        return true;
    default:
        return false;
    }
}

bool ServerBattleMatch::isMultiPlayer() const
{
    return (FightType >= 1 && FightType <= 6) || FightType == 11 || FightType == 17 || FightType == 18;
}

bool ServerBattleMatch::isPVPMode() const
{
    return (FightType >= 1 && FightType <= 6) || FightType == 17 || FightType == 18;
}

} // namespace game
