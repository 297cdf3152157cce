#include "player/PlayerDataLifecycle.h"

#include "core/ClientPrefs.h"
#include "core/SyncValueSystem.h"
#include "design/GameData.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerSkill.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/PlayerPayRebornServices.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerActivity.h"
#include "player/social/ManagerChallenge.h"
#include "player/social/ManagerFriend.h"
#include "player/social/ManagerMail.h"
#include "player/social/ManagerNotice.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneSwitchHooks.h"

namespace game::PlayerData {

namespace {

int switchHook = 0;

} // namespace

void Reload()
{
    StageManager::Instance().Reload();
    ManagerWeapon::Instance().Reload();
    ManagerRune::Instance().Reload();
    ManagerHero::Instance().Reload();
    ManagerNotice::Instance().Reload();
    ManagerGashapon::Instance().Reload();
    ManagerShop::Instance().Reload();
    ManagerPayStore::Instance().Reload();
    ManagerChallenge::Instance().Reload();
}

void Clear()
{
    ManagerRune::Instance().Clear();
    ManagerWeapon::Instance().Clear();
    ManagerSkill::Instance().Clear();
    ManagerHero::Instance().Clear();
    FunctionStateManager::Instance().Clear();
    ManagerMail::Instance().Clear();
    ManagerActivity::Instance().Clear();
    ManagerFriend::Instance().Clear();
}

void Install()
{
    Uninstall();
    GameData::SetLoadedHook(&Reload);
    SyncValueServices sync = SyncValueSystem::Services();
    sync.markReceived = [] { PlayerGlobal::Instance()->TouchServerModule(eServerModule::SyncData); };
    sync.autoEquipHeroes = [] { ManagerHero::Instance().AutoEquip(); };
    SyncValueSystem::SetServices(std::move(sync));
    ClientPrefsServices prefs = ClientPrefs::Services();
    prefs.heroIds = [] {
        std::vector<int> ids;
        for (const auto& hero : ManagerHero::Instance().GetItems())
            ids.push_back(hero->ID());
        return ids;
    };
    ClientPrefs::SetServices(std::move(prefs));
    PlayerPayRebornServices::Install();
    // Every battle of the client prices and equips from the player's catalogue.
    ManagerWeapon::Instance().InstallAsBattleCatalog();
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
    sync.autoEquipHeroes = nullptr;
    SyncValueSystem::SetServices(std::move(sync));
    ClientPrefsServices prefs = ClientPrefs::Services();
    prefs.heroIds = nullptr;
    ClientPrefs::SetServices(std::move(prefs));
    PlayerPayRebornServices::Uninstall();
    ManagerWeapon::Instance().UninstallBattleCatalog();
    if (switchHook != 0)
        SceneSwitchHooks::Remove(switchHook);
    switchHook = 0;
}

} // namespace game::PlayerData
