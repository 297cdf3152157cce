// Two headless clients of one PvP battle, each in a process of its own,
// playing through the development server: they agree on every turn sync,
// report the battle's end and show the server's match result, and a client
// whose battle generator was drawn once more is caught at the next full sync
// by both. A side that loses its last hero while the battle goes on stays in
// step with the other, and each client's recording plays back to the lines
// it was fought with.

#include "battle-sim/HumanStandIn.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattlePlayer.h"
#include "rules/board/BattleTime.h"
#include "battle/BattleAnalytics.h"
#include "battle/ManagerReplay.h"
#include "battle/NetBattleExitServices.h"
#include "battle/NetBattleReportServices.h"
#include "battle/GameGlobal.h"
#include "battle/NetManagerFightPassSender.h"
#include "battle/SceneBattle.h"
#include "battle/ServerBattleLauncher.h"
#include "battle-sim/BattleSim.h"
#include "design/GameData.h"
#include "design/StageDataPacket.h"
#include "devserver/DevServer.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "net/CallBackSimpleCommand1.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "net/FlashResponseBase.h"
#include "net/NetConnectionEvents.h"
#include "net/NetManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerReportServices.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace game::sim {
namespace {

// These battles report to no analytics service.
class UnheardAnalytics final : public BattleAnalytics {
public:
    void TrackCustomizedEvent(const std::string&, const std::string&) override {}
    void OnPlayerWinRankMode() override {}
};

constexpr int PvPFight = 1;

// What one two-client battle is.
struct Plan {
    int stage = 105;
    // The heroes each client's side brings, by client.
    std::array<std::array<std::int32_t, 2>, 2> heroes{{{1, 0}, {2, 0}}};
    // The client whose battle generator is drawn once more, or -1.
    int cheater = -1;
    // Short frames: the stepped clock runs far ahead of the loopback socket,
    // and a turn's timer must not run out while a relayed pass is on its way.
    double frameSeconds = 1.0 / 300.0;
    // The clock stands still while a client waits for a pass with nothing
    // of its own to play, so that no turn timer runs out however long the
    // loopback takes: the battle is one function of its seeds.
    bool clockOnlyForOwnWork = false;
    // Once the battle is over each client also plays its own recording back
    // as a watcher, as its player watches the battle again, and reports that
    // playback's lines.
    bool watchRecording = false;
    std::chrono::seconds deadline{20};
};

// A client that waits for a pass (its own echo, or the other side's
// commands in the other side's hero phase) and has nothing to play until it
// comes: no board action runs and no pass is still to be applied.
bool OnlyWaits(SceneBattle& scene)
{
    const NetBattleQueue& queue = scene.Queue();
    if (queue.PendingPasses() > 0 || !scene.isReadyForTurn())
        return false;
    if (queue.isSending())
        return true;
    return scene.CurState() == PhaseState::Hero && !BattleGlobal::Instance().IsMyTurn();
}

struct ClientEvents : NetConnectionEvents {
    void OnNetConneted() override { connected = true; }
    void OnNetDisconnected(int) override {}
    // Passes that arrive before this client's battle scene exists wait for
    // it: the other client may already be playing.
    void OnNetMessage(FlashResponseBase& message) override
    {
        if (message.prt() != 7)
            return;
        if (queue)
            queue->AddRecvQueue(message.GetBuffer());
        else
            early.push_back(message.GetBuffer());
    }
    void Attach(NetBattleQueue& battleQueue)
    {
        queue = &battleQueue;
        for (auto& frame : early)
            queue->AddRecvQueue(std::move(frame));
        early.clear();
    }
    bool connected = false;
    NetBattleQueue* queue = nullptr;
    std::vector<std::vector<std::uint8_t>> early;
};

// Where a client writes what the watcher of its recording saw.
std::filesystem::path WatchedFile(const std::filesystem::path& report)
{
    return std::filesystem::path(report.string() + ".watched");
}

// Runs in the child process: one client's whole battle. The report file
// gets the check lines, then what the client saw of a failed battle; the
// result file what its result screen shows.
int RunClient(int port, int index, const Plan& plan, const std::filesystem::path& report,
              const std::filesystem::path& resultFile, int entered, int go)
{
    const bool extraDraw = index == plan.cheater;
    testing_support::LogCapture log;
    std::string error;
    if (!BattleSim::LoadDesignData(testing_support::resourceDir(), error))
        return 10;
    // The player data's match lives on a scene object.
    engine::Engine engine;
    engine::Time::Reset();
    BattleTime::Reset();
    ManagerReplay::Instance().ClearReplayData();
    const auto deadline = std::chrono::steady_clock::now() + plan.deadline;
    auto frame = [&plan] { engine::Time::BeginFrame(plan.frameSeconds); };
    // Frames without time while the connection is made: the socket's own
    // time-outs count game time, which would otherwise run out long before
    // the loopback answers.
    auto still = [] { engine::Time::BeginFrame(0.0); };

    NetManager& manager = NetManager::Instance();
    ClientEvents events;
    manager.SetEvents(&events);
    manager.Connect("127.0.0.1", port);
    while (!events.connected) {
        still();
        manager.Update();
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "client %d: no connection\n", index);
            return 11;
        }
    }
    manager.ProcessReceive();
    auto entry = std::make_shared<FlashAsyncRequest>(devserver::DevServerLogic::StageEntryRequest);
    entry->WriteInt32(plan.stage);
    entry->WriteInt32(PvPFight);
    manager.SendAsync(entry);
    while (!entry->isDone()) {
        still();
        manager.Update();
        if (std::chrono::steady_clock::now() > deadline)
            return 12;
    }
    if (!entry->response())
        return 13;
    FlashAsyncResponse& answer = *entry->response();
    answer.ReadUInt8();
    answer.ReadUInt32();
    const std::int32_t seed = answer.ReadInt32();
    const std::uint16_t nameLength = answer.ReadUInt16();
    std::string battleName;
    for (std::uint16_t i = 0; i < nameLength; ++i)
        battleName.push_back(static_cast<char>(answer.ReadUInt8()));

    // The battle starts once both players are in it, as the game server
    // starts a match: a pass sent before the other joined would miss it.
    const char mark = 'e';
    if (write(entered, &mark, 1) != 1)
        return 16;
    for (;;) {
        still();
        manager.Update();
        pollfd ready{go, POLLIN, 0};
        if (poll(&ready, 1, 0) == 1)
            break;
        if (std::chrono::steady_clock::now() > deadline)
            return 17;
    }

    // The match as the server gives it: both players at their rank score.
    ManagerMatch& match = *ManagerMatch::Instance();
    for (int player = 0; player < 2; ++player) {
        auto record = std::make_shared<MatchPlayer>();
        record->PlayerID = devserver::DevServerLogic::FirstPlayerId + static_cast<std::uint32_t>(player);
        record->PlayerName = "client " + std::to_string(player);
        record->TeamID = player + 1;
        record->HeroID = plan.heroes[static_cast<std::size_t>(player)];
        record->Score = devserver::DevBattleResults::StartScore;
        record->Rank = devserver::DevBattleResults::RankOf(record->Score);
        match.PlayerList().push_back(record);
    }
    match.Self(match.PlayerList()[static_cast<std::size_t>(index)]);
    match.FightType(PvPFight);
    GameGlobal::StageID = plan.stage;
    GameGlobal::BattleName = battleName;
    // It stands for the battle, as the launcher makes it.
    MatchServices::SetInstance(&match);
    const ServerMatch& server = match;
    BattleGlobal::Instance().EnterBattle(server.PlayerList(), index, GameData::Instance().GetStageData(plan.stage));

    std::ostringstream out;
    std::ostringstream result;
    BattleOutcome live;
    std::uint32_t recordedBy = 0;
    {
        NetManagerFightPassSender sender(manager);
        bool lobby = false;
        NetBattleExitServices exits([&lobby] { lobby = true; });
        SceneBattle::Options options;
        options.randSeed = seed;
        options.tracePasses = plan.watchRecording;
        options.replaySetup = ServerBattleLauncher::ReplaySetupOf(match, seed);
        UnheardAnalytics analytics;
        PlayerReportServices player;
        NetBattleReportServices services(manager, match, player, analytics);
        SceneBattle scene(sender, &exits, options);
        scene.SetReportServices(&services);
        events.Attach(scene.Queue());
        HumanStandIn standIn(scene, seed ^ (index + 1));
        scene.StartBattle();
        bool drawn = false;
        // The sync turn at which each player lost its last hero.
        std::map<std::uint32_t, int> lostAt;
        // A failed battle goes on until the lobby takes over, after the
        // report's answer; a finished one until its result is shown.
        while (!lobby && !(scene.IsBattleOver() && !scene.IsBattleFailed() && !scene.Queue().isRunning() &&
                           !scene.Queue().isSending() && services.Shown())) {
            // While a request of the report waits for its answer the clock
            // stands still: its 30 s time-out counts game time, which the
            // stepped frames would use up before a busy machine's loopback
            // answers.
            if (manager.IsBlocking() || (plan.clockOnlyForOwnWork && OnlyWaits(scene)))
                still();
            else
                frame();
            manager.Update();
            scene.Frame();
            standIn.Step();
            if (extraDraw && !drawn && scene.CurState() == PhaseState::Hero) {
                scene.RandNum().Next();
                drawn = true;
            }
            for (const auto& battlePlayer : BattleGlobal::Instance().PlayerList()) {
                if (battlePlayer->isLose() && !lostAt.contains(battlePlayer->playerID()))
                    lostAt[battlePlayer->playerID()] = BattleGlobal::Instance().CurSyncTurnNumber();
            }
            if (std::chrono::steady_clock::now() > deadline) {
                std::fprintf(stderr,
                             "client %d: stuck in state %d, sub-turn %d, team %d, sending %d, heroes to set %zu\n",
                             index, scene.CurBattleState(), BattleGlobal::Instance().CurSubTurnNumber(),
                             BattleGlobal::Instance().CurTeamID(), scene.Queue().isSending() ? 1 : 0,
                             scene.HeroesToSet().size());
                return 14;
            }
        }
        events.queue = nullptr;
        live.checks = scene.CheckRecords();
        live.passes = scene.PassRecords();
        live.winner = scene.CurBattleResult();
        live.subTurns = BattleGlobal::Instance().CurSubTurnNumber();
        live.replay = ManagerReplay::Instance().ReplayData;
        recordedBy = ManagerReplay::Instance().RecordedBy();
        for (const std::string& line : live.Lines())
            out << line << "\n";
        for (const auto& [playerID, turn] : lostAt)
            out << "player " << playerID << " lost at turn " << turn << "\n";
        bool caught = false;
        for (const std::string& line : log.Lines(engine::LogType::Error))
            caught = caught || line.find("out of sync! " + battleName) != std::string::npos;
        out << "caught " << caught << "\n";
        out << "reported " << (exits.Report() && exits.Report()->isDone() && exits.Report()->response()) << "\n";
        out << "lobby " << lobby << "\n";
        if (const auto& shown = services.Shown()) {
            result << "win " << shown->winType << " rank " << shown->oldrank << " to " << shown->newrank << " add "
                   << shown->addScore << " unconfirmed " << shown->isUnconfirmed << "\n";
        }
    }
    if (plan.watchRecording) {
        // What a watcher of this client's recording sees: its lines, then
        // where it left the client's course, if it did.
        const BattleOutcome watched = BattleSim::PlayReplay(live.replay, recordedBy);
        std::ofstream lines(WatchedFile(report));
        for (const std::string& line : watched.Lines())
            lines << line << "\n";
        if (!watched.error.empty())
            lines << "error " << watched.error << "\n";
        if (const auto mismatch = watched.FirstMismatch())
            lines << "mismatch at turn " << mismatch->turn << "\n";
        if (const auto moved = BattleSim::FirstPhaseDifference(live, watched))
            lines << "phase difference at turn " << moved->turn << ": " << moved->what << "\n";
        if (!lines)
            return 15;
    }
    std::ofstream reportFile(report);
    reportFile << out.str();
    std::ofstream resultOut(resultFile);
    resultOut << result.str();
    return reportFile && resultOut ? 0 : 15;
}

class TwoClientSync : public ::testing::Test {
protected:
    // The two clients' reports, or empty when a client failed.
    std::vector<std::string> Play(const Plan& plan, std::uint32_t serverSeed = 1)
    {
        devserver::DevServer::Options serverOptions;
        serverOptions.seed = serverSeed;
        devserver::DevServer server{serverOptions};
        std::string error;
        EXPECT_TRUE(server.Start(error)) << error;
        server.Logic().SetRequestObserver([this](int session, const devserver::DevRequest& request) {
            if (request.command == 76 || request.command == 77 || request.command == 329 || request.command == 351)
                ends[session].push_back(request.command);
        });
        pid_t children[2] = {-1, -1};
        int entered[2];
        int go[2][2];
        EXPECT_EQ(pipe(entered), 0);
        int joined = 0;
        // A client's mark that it has entered the battle, if one came.
        auto TakeEntryMark = [&] {
            pollfd mark{entered[0], POLLIN, 0};
            char byte = 0;
            if (poll(&mark, 1, 0) != 1 || read(entered[0], &byte, 1) != 1)
                return false;
            ++joined;
            return true;
        };
        for (auto& pair : go)
            EXPECT_EQ(pipe(pair), 0);
        for (int index = 0; index < 2; ++index) {
            const pid_t child = fork();
            if (child == 0)
                _exit(RunClient(server.Port(), index, plan, Report(index), Result(index), entered[1], go[index][0]));
            children[index] = child;
            // The server numbers players in the order they connect, and
            // draws the battle's seed when the first enters: the second
            // connects only after that, so that the seed is drawn after as
            // many connections in every run.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (index == 0 && joined == 0 && std::chrono::steady_clock::now() < until) {
                server.Poll();
                TakeEntryMark();
            }
        }
        int status[2] = {-1, -1};
        bool done[2] = {false, false};
        const auto until = std::chrono::steady_clock::now() + plan.deadline + std::chrono::seconds(10);
        while (!(done[0] && done[1]) && std::chrono::steady_clock::now() < until) {
            server.Poll();
            if (joined < 2 && TakeEntryMark() && joined == 2) {
                for (auto& pair : go)
                    EXPECT_EQ(write(pair[1], "g", 1), 1);
            }
            for (int index = 0; index < 2; ++index) {
                if (!done[index] && waitpid(children[index], &status[index], WNOHANG) == children[index])
                    done[index] = true;
            }
        }
        close(entered[0]);
        close(entered[1]);
        for (auto& pair : go) {
            close(pair[0]);
            close(pair[1]);
        }
        std::vector<std::string> reports;
        for (int index = 0; index < 2; ++index) {
            if (!done[index]) {
                kill(children[index], SIGKILL);
                waitpid(children[index], nullptr, 0);
                ADD_FAILURE() << "client " << index << " did not finish";
                continue;
            }
            EXPECT_TRUE(WIFEXITED(status[index]) && WEXITSTATUS(status[index]) == 0)
                << "client " << index << " exit " << WEXITSTATUS(status[index]);
            std::ifstream in(Report(index));
            reports.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
        return reports;
    }

    std::filesystem::path Report(int index) const { return dir.path() / ("client" + std::to_string(index)); }
    std::filesystem::path Result(int index) const { return dir.path() / ("result" + std::to_string(index)); }
    std::string ResultOf(int index) const { return Read(Result(index)); }
    std::string WatchedOf(int index) const { return Read(WatchedFile(Report(index))); }
    static std::string Read(const std::filesystem::path& path)
    {
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    testing_support::TempDir dir;
    // Per session: the end-of-battle requests the server saw (76, 77, 351)
    // and failed-battle reports (329).
    std::map<int, std::vector<std::uint16_t>> ends;
};

TEST_F(TwoClientSync, BothClientsReportTheSameCheckValueAtEverySync)
{
    const auto reports = Play(Plan{});
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], reports[1]);
    EXPECT_NE(reports[0].find("turn 9 sync "), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("caught 0"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("lobby 0"), std::string::npos) << "the battle ran to its end: " << reports[0];

    // Each client sends its record, the replay header and the match result,
    // and shows the rank and score the server settled.
    for (int session = 1; session <= 2; ++session)
        EXPECT_EQ(ends[session], (std::vector<std::uint16_t>{76, 77, 351})) << "session " << session;
    const std::size_t at = reports[0].find("winner ");
    ASSERT_NE(at, std::string::npos);
    const int winner = std::stoi(reports[0].substr(at + 7));
    for (int index = 0; index < 2; ++index) {
        const int team = index + 1;
        // A stop without a winner (-1) is a loss for both.
        const char* expected = winner == team ? "win 2 rank 10 to 10 add 10 unconfirmed 0\n"
                               : winner == 0  ? "win 0 rank 10 to 10 add 0 unconfirmed 0\n"
                                              : "win 1 rank 10 to 9 add -10 unconfirmed 0\n";
        EXPECT_EQ(ResultOf(index), expected) << "client " << index << ", winner " << winner;
    }
}

TEST_F(TwoClientSync, AnExtraDrawOnOneClientIsCaughtAtTheNextFullSyncByBoth)
{
    Plan plan;
    plan.cheater = 1;
    const auto reports = Play(plan);
    ASSERT_EQ(reports.size(), 2u);
    for (const std::string& report : reports) {
        // Drawn in the first hero phase, caught at the second full sync.
        EXPECT_NE(report.find("turn 17 sync "), std::string::npos) << report;
        EXPECT_EQ(report.find("turn 25 sync "), std::string::npos) << report;
        EXPECT_NE(report.find("caught 1"), std::string::npos) << report;
        EXPECT_NE(report.find("reported 1"), std::string::npos) << report;
        EXPECT_NE(report.find("lobby 1"), std::string::npos) << report;
    }
    // A failed battle reports only its failure: no record, no result.
    for (int session = 1; session <= 2; ++session)
        EXPECT_EQ(ends[session], (std::vector<std::uint16_t>{329})) << "session " << session;
    EXPECT_EQ(ResultOf(0), "");
    EXPECT_EQ(ResultOf(1), "");
}

// Stage 3 with client 0's side weaker than client 1's: client 0 loses its
// last hero long before the battle is decided and plays on without one, its
// client still sending its syncs, which client 1 no longer waits for and
// drops when they come after a later pass. Both clients end on the same
// check values and saw the loss at the same sync turn, and each one's
// recording, watched again as its player, plays back to the same lines
// with every awaited sync applied where that client applied it. Watched as
// its first player, client 1's recording was refused as damaged: that
// watcher waited for syncs of the lost side that client 1 never kept. The clocks
// stand still while a client only waits, so the battle, and the loss in it,
// are the same on every run however busy the machine is.
TEST_F(TwoClientSync, ASideThatLostItsLastHeroPlaysOnInStepAndEachRecordingPlaysBack)
{
    Plan plan;
    plan.stage = 3;
    plan.heroes = {{{2, 0}, {1, 7}}};
    plan.frameSeconds = BattleSim::FrameSeconds;
    plan.clockOnlyForOwnWork = true;
    plan.watchRecording = true;
    plan.deadline = std::chrono::seconds(120);
    // Of the server's seeds 1-150, 66 loses the side earliest (turn 202).
    const auto reports = Play(plan, 66);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], reports[1]);
    const std::string& report = reports[0];
    EXPECT_NE(report.find("caught 0"), std::string::npos) << report;
    EXPECT_EQ(report.find("player 10002 lost"), std::string::npos) << report;

    const std::string lost = "player 10001 lost at turn ";
    const std::size_t at = report.find(lost);
    ASSERT_NE(at, std::string::npos) << "client 0's side lost its last hero: " << report;
    const int lostAt = std::stoi(report.substr(at + lost.size()));
    EXPECT_EQ(lostAt, 202) << report;
    // Full syncs went on after the loss.
    std::string lines;
    int later = 0;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("turn ")) {
            later += std::stoi(line.substr(5)) > lostAt ? 1 : 0;
            lines += line + "\n";
        } else if (line.starts_with("winner ")) {
            lines += line + "\n";
        }
    }
    EXPECT_GE(later, 10) << report;
    EXPECT_EQ(WatchedOf(0), lines);
    EXPECT_EQ(WatchedOf(1), lines);
}

} // namespace
} // namespace game::sim
