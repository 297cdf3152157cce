/*
 * Holds one shared, non-owning pointer to the registered battle screens, which stays null until
 * SetInstance is called.
 */
#include "rules/board/BattleScreenServices.h"

namespace game {

BattleScreenServices* BattleScreenServices::instance_ = nullptr;

BattleScreenServices* BattleScreenServices::Instance()
{
    return instance_;
}

void BattleScreenServices::SetInstance(BattleScreenServices* screens)
{
    instance_ = screens;
}

} // namespace game
