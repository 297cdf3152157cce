#include "battle/ReplayBattleLauncher.h"

#include "rules/board/BattleGlobal.h"
#include "rules/board/MatchServices.h"
#include "battle/GameGlobal.h"
#include "battle/ManagerReplay.h"
#include "battle/NetBattleExitServices.h"
#include "battle/NetBattleQueue.h"
#include "battle/OfflineFightPassSender.h"
#include "battle/ReplayBattleSetup.h"
#include "battle/ReplayMatch.h"
#include "battle/SceneBattleHost.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/StageDataPacket.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneSwitchHooks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

ReplayBattleLauncher::ReplayBattleLauncher()
    : silent_(std::make_unique<OfflineFightPassSender>()),
      exits_(std::make_unique<NetBattleExitServices>([] {
          GameGlobal::SwitchLobby();
      }))
{
    switchHook_ = SceneSwitchHooks::Add([this](const std::string& sceneName) {
        // Leaving the battle scene ends what can be watched again.
        if (sceneName != SceneNameDefine::MAIN_SCENE_BATTLE) {
            match_.reset();
            battleLogData_.clear();
        }
    });
}

ReplayBattleLauncher::~ReplayBattleLauncher() { SceneSwitchHooks::Remove(switchHook_); }

ReplayBattleLauncher& ReplayBattleLauncher::Instance()
{
    static ReplayBattleLauncher launcher;
    return launcher;
}

bool ReplayBattleLauncher::SwitchReplay()
{
    ManagerReplay& replay = ManagerReplay::Instance();
    // An empty download (message 68 with nothing after its id) plays
    // nothing, whatever the match.
    if (replay.ReplayData.empty()) {
        replay.ReplayMode = false;
        return false;
    }
    // A hero challenge's stored battle is kept in the built-in log layout
    // and watched from the challenger's side, team 1. The battle this client
    // has just fought and recorded (the result's Replay) is the replay file
    // it wrote, whatever the match.
    const MatchServices* match = MatchServices::Instance();
    if (match && match->isHeroChallengeMode() && replay.RecordedBy() == 0)
        return PlayReplayDataAsLog(HeroChallengeLogTeam);
    // A built-in log watched again is read back as the log it was.
    if (!battleLogData_.empty() && replay.ReplayData == battleLogData_)
        return PlayReplayDataAsLog(battleLogTeam_);
    ReplayBattleSetup setup;
    if (!NetBattleQueue::LoadReplayLog(setup)) {
        replay.ReplayMode = false;
        return false;
    }
    return Start(setup);
}

bool ReplayBattleLauncher::PlayReplayDataAsLog(int team)
{
    ManagerReplay& replay = ManagerReplay::Instance();
    // Reading the log refills the replay state the bytes are held in.
    const std::vector<std::uint8_t> bytes = replay.ReplayData;
    ReplayBattleSetup setup;
    return StartLog(NetBattleQueue::LoadBattleLog(bytes, team, setup), team, setup);
}

bool ReplayBattleLauncher::PlayBattleLog(std::string_view name, int team)
{
    ReplayBattleSetup setup;
    return StartLog(NetBattleQueue::LoadBattleLog(name, team, setup), team, setup);
}

#ifdef TACTICS_DEVELOPMENT
bool ReplayBattleLauncher::PlayTypedBattleLog(std::string_view typedName)
{
    // As the skill popups watch the logs: as team 1.
    constexpr int BattleLogTeam = 1;
    ReplayBattleSetup setup;
    return StartLog(NetBattleQueue::LoadTypedBattleLog(typedName, BattleLogTeam, setup), BattleLogTeam, setup);
}
#endif

bool ReplayBattleLauncher::StartLog(bool loaded, int team, const ReplayBattleSetup& setup)
{
    if (!loaded) {
        ManagerReplay::Instance().ReplayMode = false;
        return false;
    }
    // Watched again, it is the log it was, whatever the match says then.
    battleLogData_ = ManagerReplay::Instance().ReplayData;
    battleLogTeam_ = team;
    return Start(setup);
}

namespace {

ReplayBattleLauncher::ComputerPlayers& ComputerPlayerSource()
{
    static ReplayBattleLauncher::ComputerPlayers source;
    return source;
}

} // namespace

void ReplayBattleLauncher::InstallComputerPlayers(ComputerPlayers source)
{
    ComputerPlayerSource() = std::move(source);
}

bool ReplayBattleLauncher::Start(const ReplayBattleSetup& setup)
{
    const StageGameData* stage = SceneBattleHost::StageOf(setup.StageID);
    if (!stage) {
        Log::Error("the replay names stage {0}, which the design data lacks; it is not played", setup.StageID);
        ManagerReplay::Instance().ReplayMode = false;
        ManagerReplay::Instance().ReplayLog.clear();
        return false;
    }
    // The switch clears a running battle (the replay watched again), and
    // its queue's log with it: the frames to play are set aside until then.
    ManagerReplay& replay = ManagerReplay::Instance();
    std::vector<std::vector<std::uint8_t>> frames = std::move(replay.ReplayLog);
    GameGlobal::EnterBattleScene(GameGlobal::SceneNoticeReplay);
    replay.ReplayLog = std::move(frames);
    replay.ReplayMode = true;
    const std::string& name = replay.ReplayHeader.ReplayID;
    match_.reset();
    std::vector<MatchPlayerView> computers;
    if (setup.AITeam != 0 && ComputerPlayerSource())
        computers = ComputerPlayerSource()(setup.FightType, setup.StageID, setup.AITeam);
    match_ = std::make_unique<ReplayMatch>(setup, name.empty() ? std::string("replay") : name, std::move(computers));
    BattleGlobal::Instance().EnterBattle(match_->PlayerList(), setup.SelfIndex, stage);
    SceneBattleHost::Launch launch;
    launch.sender = silent_.get();
    launch.exits = exits_.get();
    launch.options.randSeed = setup.RandSeed;
    launch.options.replaySetup = setup;
    SceneBattleHost::Prepare(launch);
    return true;
}

} // namespace game
