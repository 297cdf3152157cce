/*
 * Refuses a match that can't be played, otherwise makes it the running battle's services, fills a
 * launch description and asks for the scene switch. StartBattle drives this and picks the sender,
 * exits and report of the server connection or, in development builds, the loop-back pair. The
 * launch gets plain pointers to objects the single launcher owns, which it keeps between battles.
 * Both checks come before shared state is touched, so a refused battle leaves the match services,
 * replay data and board state as they were.
 */
#include "battle/ServerBattleLauncher.h"

#include "rules/board/BattleGlobal.h"
#include "battle/BattleAnalytics.h"
#include "battle/ManagerReplay.h"
#include "battle/NetBattleExitServices.h"
#include "battle/NetBattleReportServices.h"
#include "battle/NetManagerFightPassSender.h"
#include "battle/ReplayBattleSetup.h"
#include "battle/GameGlobal.h"
#include "battle/ReportPlayerServices.h"
#include "battle/SceneBattleHost.h"
#include "battle/ServerMatch.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/StageDataPacket.h"
#include "net/NetManager.h"
#include "scenes/SceneNameDefine.h"

#ifdef TACTICS_DEVELOPMENT
#include "battle/OfflineFightPassSender.h"
#include "battle/TestBattleReportServices.h"
#include "core/Random.h"

#include <limits>
#endif

namespace game {

namespace {

class InstalledAnalytics final : public BattleAnalytics {
public:
    explicit InstalledAnalytics(const std::shared_ptr<BattleAnalytics>& installed) : installed_(installed) {}
    void TrackCustomizedEvent(const std::string& name, const std::string& text) override
    {
        if (installed_) installed_->TrackCustomizedEvent(name, text);
    }
    void OnPlayerWinRankMode() override
    {
        if (installed_) installed_->OnPlayerWinRankMode();
    }

private:
    // Refers to the slot itself, not to a copy of its pointer, so analytics installed after the
    // report was built are still reached. The slot must outlive this object; the launcher passes
    // its static member.
    const std::shared_ptr<BattleAnalytics>& installed_;
};

} // namespace

void ServerBattleLauncher::InstallAnalytics(std::shared_ptr<BattleAnalytics> analytics)
{
    installed_ = std::move(analytics);
}

// Only the analytics and the exits are made here; the sender and the report stay null until the
// first Connect.
ServerBattleLauncher::ServerBattleLauncher()
    : analytics_(std::make_unique<InstalledAnalytics>(installed_)),
      exits_(std::make_unique<NetBattleExitServices>(&ServerBattleLauncher::SwitchLobby))
{
}

void ServerBattleLauncher::SwitchLobby() { GameGlobal::SwitchLobby(); }

// Defaulted here because the header only forward-declares the owned types, and unique_ptr needs
// them complete to delete them.
ServerBattleLauncher::~ServerBattleLauncher() = default;

ServerBattleLauncher& ServerBattleLauncher::Instance()
{
    static ServerBattleLauncher launcher;
    return launcher;
}

void ServerBattleLauncher::Connect(NetManager& manager, const ServerMatch& match)
{
    ReportPlayerServices& player = ReportPlayerServices::Instance();
    // The first call gets in here because both pointers start null. Assigning the new sender and
    // report destroys the old ones at once, so pointers taken from them earlier must no longer be
    // in use.
    if (manager_ != &manager || reportPlayer_ != &player) {
        manager_ = &manager;
        reportPlayer_ = &player;
        sender_ = std::make_unique<NetManagerFightPassSender>(manager);
        report_ = std::make_unique<NetBattleReportServices>(manager, match, player, *analytics_);
    }
    // A report kept from an earlier battle still points at that battle's match, so the match is
    // set on each call; right after construction this merely repeats it.
    report_->SetMatch(match);
}

bool ServerBattleLauncher::StartBattle(ServerMatch& match, std::int32_t randSeed)
{
    const int stageID = match.StageID();
    const StageGameData* stage = SceneBattleHost::StageOf(stageID);
    if (!stage) {
        Log::Error("the server's battle names stage {0}, which the design data lacks; it is not played", stageID);
        return false;
    }
    // Taken once, so the list tested for emptiness is the same one EnterBattle receives below.
    const std::vector<MatchPlayerView> players = match.PlayerList();
    if (players.empty()) {
        Log::Error("a battle on stage {0} without players in its match is not played", stageID);
        return false;
    }
    SceneBattleHost::Launch launch;
#ifdef TACTICS_DEVELOPMENT
    const bool loopBack = match.TestMode();
    if (loopBack) {
        // Has to come before the pointers are read below, as the first test battle finds both
        // objects still unmade.
        ConnectLoopBack();
        // The loop-back server hands out the seed, from the program-wide
        // generator (never the battle's).
        randSeed = QxRandom::Random::Randrange(1, std::numeric_limits<std::int32_t>::max());
        GameGlobal::RandSeed = randSeed;
        // No exits: a failed battle has no server to tell, and the scene
        // stops there.
        launch.sender = loopBack_.get();
        launch.report = loopBackReport_.get();
    }
#else
    // Lets the shared code below test the same name in both builds; here the server branch is the
    // one taken.
    constexpr bool loopBack = false;
#endif
    if (!loopBack) {
        // Runs before the sender and report are read, because it may replace both.
        Connect(NetManager::Instance(), match);
        ReportPlayerServices::Instance().MarkBattleEntered();
        launch.sender = sender_.get();
        launch.exits = exits_.get();
        // Every battle with a server connection reports its end to it; a
        // watcher's scene sends nothing whatever it holds.
        launch.report = report_.get();
    }
    // Takes the match's address, so the caller must keep the match alive while the battle runs.
    MatchServices::SetInstance(&match);
    ManagerReplay::Instance().ClearReplayData();
    BattleGlobal::Instance().EnterBattle(players, match.SelfIndex(), stage);

    // The options and the replay setup must get the same seed, or the recorded replay would not
    // start from the battle's own random sequence.
    launch.options.randSeed = randSeed;
    launch.options.viewMode = match.isViewMode();
    launch.options.replaySetup = ReplaySetupOf(match, randSeed);
    // The description has to be in place before the scene switch is requested below.
    SceneBattleHost::Prepare(launch);
    if (loopBack) {
        // The scene notice is the game server's: none is queued for a
        // connection that may come later.
        GameGlobal::EnterBattleScene(std::nullopt);
        return true;
    }
    GameGlobal::EnterBattleScene();
    return true;
}

#ifdef TACTICS_DEVELOPMENT
void ServerBattleLauncher::ConnectLoopBack()
{
    // Unlike Connect, there is no test for a changed connection: neither object is built from one,
    // so later test battles share the pair.
    if (!loopBack_)
        loopBack_ = std::make_unique<OfflineFightPassSender>();
    if (!loopBackReport_)
        loopBackReport_ = std::make_unique<TestBattleReportServices>();
}
#endif

// Drops entries with player id 0 from the replay's list and keeps only their team, so the local
// player's index must be counted again. With ids 0, 7, 9 and a self index of 2, the list becomes
// 7, 9 and SelfIndex becomes 1. If several entries have id 0, the last one's team stays; if the
// self index matches no kept entry, SelfIndex keeps its start value.
ReplayBattleSetup ServerBattleLauncher::ReplaySetupOf(const ServerMatch& match, std::int32_t randSeed)
{
    ReplayBattleSetup setup;
    setup.FightType = match.FightType();
    setup.StageID = match.StageID();
    setup.RandSeed = randSeed;
    const std::vector<MatchPlayerView> players = match.PlayerList();
    const int selfIndex = match.SelfIndex();
    for (std::size_t index = 0; index < players.size(); ++index) {
        const MatchPlayerView& player = players[index];
        if (player.PlayerID == 0) {
            setup.AITeam = player.TeamID;
            continue;
        }
        // The size is read before the push, when it equals the position this player is about to
        // take.
        if (static_cast<int>(index) == selfIndex)
            setup.SelfIndex = static_cast<int>(setup.PlayerList.size());
        setup.PlayerList.push_back(ServerMatch::ReplayPlayerOf(player));
    }
    return setup;
}

} // namespace game
