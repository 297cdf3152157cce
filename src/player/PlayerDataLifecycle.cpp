#include "player/PlayerDataLifecycle.h"

#include "player/commerce/ManagerPayStore.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerActivity.h"

namespace game::PlayerData {

void Reload()
{
    StageManager::Instance().Reload();
    ManagerPayStore::Instance().Reload();
}

void Clear()
{
    FunctionStateManager::Instance().Clear();
    ManagerActivity::Instance().Clear();
}

} // namespace game::PlayerData
