#include "player/PlayerDataLifecycle.h"

#include "player/profile/FunctionStateManager.h"
#include "player/profile/StageManager.h"

namespace game::PlayerData {

void Reload()
{
    StageManager::Instance().Reload();
}

void Clear()
{
    FunctionStateManager::Instance().Clear();
}

} // namespace game::PlayerData
