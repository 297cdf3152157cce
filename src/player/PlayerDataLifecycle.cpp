#include "player/PlayerDataLifecycle.h"

#include "core/SyncValueSystem.h"
#include "design/GameData.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/PlayerPayRebornServices.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerActivity.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneSwitchHooks.h"

namespace game::PlayerData {

namespace {

int switchHook = 0;

} // namespace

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

void Install()
{
    Uninstall();
    GameData::SetLoadedHook(&Reload);
    SyncValueServices sync = SyncValueSystem::Services();
    sync.markReceived = [] { PlayerGlobal::Instance()->TouchServerModule(eServerModule::SyncData); };
    SyncValueSystem::SetServices(std::move(sync));
    PlayerPayRebornServices::Install();
    switchHook = SceneSwitchHooks::Add([](const std::string& sceneName) {
        if (sceneName == SceneNameDefine::MAIN_SCENE_TEMP) {
            PlayerGlobal::Untouch();
            ManagerMatch::Untouch();
        } else if (sceneName == SceneNameDefine::MAIN_SCENE_LOGIN) {
            Clear();
        }
    });
}

void Uninstall()
{
    GameData::SetLoadedHook(nullptr);
    SyncValueServices sync = SyncValueSystem::Services();
    sync.markReceived = nullptr;
    SyncValueSystem::SetServices(std::move(sync));
    PlayerPayRebornServices::Uninstall();
    if (switchHook != 0)
        SceneSwitchHooks::Remove(switchHook);
    switchHook = 0;
}

} // namespace game::PlayerData
