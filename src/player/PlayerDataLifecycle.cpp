#include "player/PlayerDataLifecycle.h"

#include "player/profile/FunctionStateManager.h"

namespace game::PlayerData {

void Reload()
{
}

void Clear()
{
    FunctionStateManager::Instance().Clear();
}

} // namespace game::PlayerData
