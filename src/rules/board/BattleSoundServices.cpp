/*
 * Holds one shared, non-owning pointer to the installed sound player; passing null to SetInstance
 * uninstalls it.
 */
#include "rules/board/BattleSoundServices.h"

namespace game {

BattleSoundServices* BattleSoundServices::instance_ = nullptr;

BattleSoundServices* BattleSoundServices::Instance()
{
    return instance_;
}

void BattleSoundServices::SetInstance(BattleSoundServices* sounds)
{
    instance_ = sounds;
}

} // namespace game
