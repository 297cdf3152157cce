/*
 * Connects the player-data managers to the rest of the client and disconnects them again. Install
 * hands callbacks to the design data, value sync, preferences, battle launchers, analytics and
 * platform plugin; these callbacks capture nothing and look up the managers when called. Reload
 * then runs from the design data's loaded hook, and Clear from the scene-switch hook on the way to
 * the login scene. Uninstall takes the callbacks back, and Install begins with it, so installing
 * again replaces the earlier set.
 */
#include "player/PlayerDataLifecycle.h"

#include "core/ClientPrefs.h"
#include "core/SyncValueSystem.h"
#include "design/GameData.h"
#include "battle/ReplayBattleLauncher.h"
#include "battle/ServerBattleLauncher.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerSkill.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/platform/ManagerOrvoGame.h"
#include "player/platform/PlatformBattleAnalytics.h"
#include "player/platform/SpriglyAnalytics.h"
#include "player/platform/SpriglyProfile.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/PlayerPayRebornServices.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerActivity.h"
#include "player/social/ManagerChallenge.h"
#include "player/social/ManagerFriend.h"
#include "player/social/ManagerMail.h"
#include "player/social/ManagerNotice.h"
#include "scenes/PlatformAnalytics.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneSwitchHooks.h"

namespace game::PlayerData {

namespace {

// Handle of the registered scene-switch hook; 0 means none is registered.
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
    // Without this a second Install would overwrite switchHook, and the earlier scene hook could
    // no longer be removed.
    Uninstall();
    GameData::SetLoadedHook(&Reload);
    // The current services are read, two members replaced and the whole set written back, so
    // members that others installed survive. The preferences below are handled the same way.
    SyncValueServices sync = SyncValueSystem::Services();
    sync.markReceived = [] { PlayerGlobal::Instance()->TouchServerModule(eServerModule::SyncData); };
    sync.autoEquipHeroes = [] { ManagerHero::Instance().AutoEquip(); };
    SyncValueSystem::SetServices(std::move(sync));
    ClientPrefsServices prefs = ClientPrefs::Services();
    // Builds a new list on each call, so the ids follow the heroes held at that moment.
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
    // The publisher's analytics describe events and the profile from the
    // player's possessions; a battle's end reports through the platform.
    PlatformAnalytics::SetDefault(std::make_shared<SpriglyAnalytics>());
    ServerBattleLauncher::InstallAnalytics(std::make_shared<PlatformBattleAnalytics>());
    // A replay against the computer rebuilds the stage's computer players.
    ReplayBattleLauncher::InstallComputerPlayers([](int fightType, int stageID, int team) {
        std::vector<MatchPlayerView> views;
        // When no computer players come back, the launcher gets an empty list.
        if (const auto computers = StageManager::Instance().FillEnemyPlayer(fightType, stageID, team))
            for (const auto& computer : *computers)
                views.push_back(computer->View());
        return views;
    });
    QXOrvoGamePlugin::Hooks hooks;
    hooks.spriglySendProfile = &SpriglyProfile::spriglySendProfile;
    hooks.coUpdateSpriglyInfo = [] { return RoutinePtr(ManagerOrvoGame::coUpdateSpriglyInfo()); };
    hooks.isProfileReady = [] {
        // IsTouched comes first and short-circuits, so asking about the profile does not reach
        // Instance() before the player state is in use.
        return PlayerGlobal::IsTouched() &&
               PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::sLogin | eServerModule::sEquip, 0);
    };
    QXOrvoGamePlugin::InstallHooks(std::move(hooks));
    // Two scene names matter here and others pass through untouched. The temp scene untouches the
    // player and match singletons, while the login scene empties the managers through Clear.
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
    // Nulls just the two members that Install sets and writes the rest back unchanged.
    SyncValueServices sync = SyncValueSystem::Services();
    sync.markReceived = nullptr;
    sync.autoEquipHeroes = nullptr;
    SyncValueSystem::SetServices(std::move(sync));
    ClientPrefsServices prefs = ClientPrefs::Services();
    prefs.heroIds = nullptr;
    ClientPrefs::SetServices(std::move(prefs));
    PlayerPayRebornServices::Uninstall();
    ManagerWeapon::Instance().UninstallBattleCatalog();
    PlatformAnalytics::SetDefault(nullptr);
    ServerBattleLauncher::InstallAnalytics(nullptr);
    ReplayBattleLauncher::InstallComputerPlayers(nullptr);
    // Unlike the services above, the plugin's hooks are replaced as a whole, here by an empty set.
    QXOrvoGamePlugin::InstallHooks({});
    // The check lets Uninstall run before any Install, as the first Install does, and the reset
    // below keeps a repeated call from removing the same handle twice.
    if (switchHook != 0)
        SceneSwitchHooks::Remove(switchHook);
    switchHook = 0;
}

} // namespace game::PlayerData
