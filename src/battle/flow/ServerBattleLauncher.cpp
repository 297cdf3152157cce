/*
 * Starts a battle from the server match, which must already hold its stage and players when
 * StartBattle runs. StartBattle registers that match, fills the battle globals, prepares the scene
 * host with the sender, exits and report, and last switches to the battle scene. A scene hook ends
 * the cycle: a switch to another scene empties the match and unregisters it.
 */
#include "battle/flow/ServerBattleLauncher.h"

#include "battle/board/BattleGlobal.h"
#include "battle/flow/LoggedBattleAnalytics.h"
#include "battle/flow/MainSceneSwitch.h"
#include "battle/flow/ManagerReplay.h"
#include "battle/flow/NetBattleExitServices.h"
#include "battle/flow/NetBattleReportServices.h"
#include "battle/flow/NetManagerFightPassSender.h"
#include "battle/flow/ReplayBattleSetup.h"
#include "battle/flow/ReportPlayerData.h"
#include "battle/flow/SceneBattleHost.h"
#include "battle/flow/ServerBattleMatch.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/StageDataPacket.h"
#include "net/NetManager.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneSwitchHooks.h"

namespace game {

ServerBattleLauncher::ServerBattleLauncher()
    : match_(std::make_unique<ServerBattleMatch>()), analytics_(std::make_unique<LoggedBattleAnalytics>()),
      exits_(std::make_unique<NetBattleExitServices>(&ServerBattleLauncher::SwitchLobby))
{
    // The match stands for the coming battle only while one is started.
    if (MatchServices::Instance() == match_.get())
        MatchServices::SetInstance(nullptr);
    // The hook captures this launcher, so its handle is kept for the destructor to remove.
    switchHook_ = SceneSwitchHooks::Add([this](const std::string& sceneName) {
        // A switch into the battle scene must leave the match alone, since StartBattle has just
        // registered it for that scene.
        if (sceneName == SceneNameDefine::MAIN_SCENE_BATTLE)
            return;
        match_->InitFightInfo();
        // Another match may have been registered meanwhile, and that one stays in place.
        if (MatchServices::Instance() == match_.get())
            MatchServices::SetInstance(nullptr);
    });
}

void ServerBattleLauncher::SwitchLobby() { MainSceneSwitch::To(SceneNameDefine::MAIN_SCENE_LOBBY); }

ServerBattleLauncher::~ServerBattleLauncher() { SceneSwitchHooks::Remove(switchHook_); }

ServerBattleLauncher& ServerBattleLauncher::Instance()
{
    static ServerBattleLauncher launcher;
    return launcher;
}

// Builds the sender and report for a connection. A repeated call with the same manager keeps both,
// while a different manager replaces them.
void ServerBattleLauncher::Connect(NetManager& manager)
{
    if (manager_ == &manager)
        return;
    manager_ = &manager;
    sender_ = std::make_unique<NetManagerFightPassSender>(manager);
    report_ = std::make_unique<NetBattleReportServices>(manager, *match_, ReportPlayerData::Instance(), *analytics_,
                                                        &ServerBattleLauncher::SwitchLobby);
}

bool ServerBattleLauncher::StartBattle(std::int32_t randSeed, const std::string& battleName)
{
    ServerBattleMatch& match = *match_;
    // Both checks run before anything is changed, so a false return leaves the registered match,
    // the replay data and the battle globals as they were.
    const StageGameData* stage = SceneBattleHost::StageOf(match.stageID);
    if (!stage) {
        Log::Error("the server's battle names stage {0}, which the design data lacks; it is not played",
                   match.stageID);
        return false;
    }
    if (match.players.empty()) {
        Log::Error("a battle on stage {0} without players in its match is not played", match.stageID);
        return false;
    }
    Connect(NetManager::Instance());
    match.battleName = battleName;
    MatchServices::SetInstance(&match);
    ReportPlayerData& player = ReportPlayerData::Instance();
    // Keeps the score from before the battle, because rankScore may change once a result arrives.
    player.enterScore = player.rankScore;
    ManagerReplay::Instance().ClearReplayData();
    BattleGlobal::Instance().EnterBattle(match.players, match.selfIndex, stage);

    SceneBattleHost::Launch launch;
    // The launch gets plain pointers; the launcher keeps ownership of all three services.
    launch.sender = sender_.get();
    launch.exits = exits_.get();
    // Every battle with a server connection reports its end to it; a
    // watcher's scene sends nothing whatever it holds.
    launch.report = report_.get();
    launch.options.randSeed = randSeed;
    launch.options.viewMode = match.isViewMode();
    launch.options.replaySetup = ReplaySetupOf(match, randSeed);
    SceneBattleHost::Prepare(launch);
    MainSceneSwitch::To(SceneNameDefine::MAIN_SCENE_BATTLE);
    return true;
}

// Turns the match into a replay's player list, which holds no computer players. With player ids 0,
// 17, 23 and selfIndex 2, the list becomes 17, 23 and SelfIndex becomes 1.
ReplayBattleSetup ServerBattleLauncher::ReplaySetupOf(const ServerBattleMatch& match, std::int32_t randSeed)
{
    ReplayBattleSetup setup;
    setup.FightType = match.FightType;
    setup.StageID = match.stageID;
    setup.RandSeed = randSeed;
    for (std::size_t index = 0; index < match.players.size(); ++index) {
        const MatchPlayerView& player = match.players[index];
        // Id 0 marks a computer player, of which just the team is kept; with several, the last
        // one's team stays.
        if (player.PlayerID == 0) {
            setup.AITeam = player.TeamID;
            continue;
        }
        // The list size is the index this player is about to get, so it must be read before the
        // push_back.
        if (static_cast<int>(index) == match.selfIndex)
            setup.SelfIndex = static_cast<int>(setup.PlayerList.size());
        setup.PlayerList.push_back(ServerBattleMatch::ReplayPlayerOf(player));
    }
    return setup;
}

} // namespace game
