// Two booted clients, each in a process of its own, in one PvP battle of the
// development server: a chat line chosen in one client's battle screen goes
// through the server and stands as a speech bubble over the speaker's hero
// in both.

#include "battle/board/BattleGlobal.h"
#include "battle/board/CharObject.h"
#include "battle/board/ChessFactory.h"
#include "battle/flow/FightTypes.h"
#include "battle/flow/GameGlobal.h"
#include "battle/flow/ManagerReplay.h"
#include "battle/flow/SceneBattle.h"
#include "battle/flow/ServerBattleLauncher.h"
#include "client/ClientApp.h"
#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "devserver/DevServer.h"
#include "engine/core/Engine.h"
#include "engine/ui/UILabel.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "net/NetManager.h"
#include "player/profile/ManagerMatch.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "support/TestSupport.h"
#include "ui/battle/hud/PanelBattle.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/TextWidgets.h"

#include "BootedClientTest.h"
#include "support/DesignSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <fstream>
#include <functional>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace game {
namespace {

constexpr int Stage = 105;
// How long a client waits for the events of its steps, from its start.
constexpr std::chrono::seconds ClientSeconds{80};
constexpr int Players = 2;
constexpr const char* Accounts = R"({"accounts": [
    {"account": "chat1", "playerID": 10001, "name": "first", "playerGID": "1", "flag": 0, "createTime": 1},
    {"account": "chat2", "playerID": 10002, "name": "second", "playerGID": "2", "flag": 0, "createTime": 1}]})";

std::uint32_t PlayerOf(int index) { return 10001u + static_cast<std::uint32_t>(index); }
// Each client says another line of the chat list.
int LineOf(int index) { return 2 + index; }

std::string CurrentSceneName()
{
    const SceneBase* scene = SceneController::Instance()->CurScene();
    return scene ? scene->SceneName() : std::string();
}

// Runs in the child process: one client signs in, joins the battle, says
// its line once both are in their first hero phase, and writes what the
// bubbles over the two heroes say ("player <id> <text>" per hero) to `out`.
int RunClient(int port, int index, const std::filesystem::path& out, int entered, int go)
{
    // A connection of this client's own. The process's connection may have
    // opened its event queue in an earlier test of the process; a fork
    // shares that queue (an epoll set) with the test and the other client,
    // and each would then take the other's socket events.
    NetManager connection;
    engine::Engine engine;
    ClientApp app(engine);
    app.RegisterScenes();
    app.Boot();
    testing_support::installBuiltResources();
    GameData::Instance().LoadDesignDataFromBundle(ClientPrefs::GameLanguage());
    // Each step waits for its event; the deadline only ends a client whose
    // event never comes (the test's own limit is later, so that it can tell
    // which step that was).
    const auto deadline = std::chrono::steady_clock::now() + ClientSeconds;
    // The server answers in real time (the connection's ping among them):
    // so do the frames.
    auto due = std::chrono::steady_clock::now();
    auto frame = [&] {
        due += std::chrono::microseconds(33333);
        engine.Frame(1.0 / 30.0);
        // The player confirms each hero's preparation.
        testing_support::PressPreparationStart();
        std::this_thread::sleep_until(due);
    };
    auto runUntil = [&](const std::function<bool()>& condition) {
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            frame();
        }
        return true;
    };
    if (!runUntil(testing_support::PreloginArrived))
        return 10;
    SceneGlobal::SetLoginServer("127.0.0.1", port);
    SceneGlobal::LoginType = SceneGlobal::eLoginType::INPUT_LOGIN;
    SceneGlobal::SetLoginInfo("chat" + std::to_string(index + 1), "");
    SceneGlobal::SetLoginState(eLoginState::Account_Ok);
    SceneGlobal::Instance()->LoginServer();
    if (!runUntil([] { return SceneGlobal::LoginState == eLoginState::Map_Ok; }))
        return 11;

    // The lobby's match request, as the server answers it: both join the
    // server's one open PvP battle of the stage.
    auto entry = std::make_shared<FlashAsyncRequest>(devserver::DevServerLogic::StageEntryRequest);
    entry->WriteInt32(Stage);
    entry->WriteInt32(FightTypes::FIGHT_FREE_1V1);
    NetManager::Instance().SendAsync(entry);
    if (!runUntil([&] { return entry->isDone(); }) || !entry->response())
        return 12;
    FlashAsyncResponse& answer = *entry->response();
    if (answer.ReadUInt8() != 0)
        return 13;
    answer.ReadUInt32();
    const std::int32_t seed = answer.ReadInt32();
    const std::uint16_t nameLength = answer.ReadUInt16();
    std::string battleName;
    for (std::uint16_t i = 0; i < nameLength; ++i)
        battleName.push_back(static_cast<char>(answer.ReadUInt8()));

    // The battle starts once both players are in it.
    const char mark = 'e';
    if (write(entered, &mark, 1) != 1)
        return 14;
    if (!runUntil([go] {
            pollfd ready{go, POLLIN, 0};
            return poll(&ready, 1, 0) == 1;
        }))
        return 15;

    ManagerMatch& match = *ManagerMatch::Instance();
    match.FightType(FightTypes::FIGHT_FREE_1V1);
    GameGlobal::StageID = Stage;
    GameGlobal::BattleName = battleName;
    match.PlayerList().clear();
    for (int player = 0; player < Players; ++player) {
        auto record = std::make_shared<MatchPlayer>();
        record->PlayerID = PlayerOf(player);
        record->PlayerName = player == 0 ? "first" : "second";
        // The sample stage places the heroes of team 1 only (against its
        // monsters): both players stand there.
        record->TeamID = 1;
        record->HeroID = {player + 1, 0};
        match.PlayerList().push_back(record);
    }
    match.Self(match.PlayerList()[static_cast<std::size_t>(index)]);
    if (!ServerBattleLauncher::Instance().StartBattle(match, seed))
        return 16;
    auto hero = [](std::uint32_t player) -> CharObject* {
        SceneBattle* battle = SceneBattle::Instance();
        if (!battle)
            return nullptr;
        std::vector<CharObject*> heroes = battle->chessFactory().GetHeroByPID(player);
        return heroes.empty() ? nullptr : heroes.front();
    };
    if (!runUntil([&] {
            SceneBattle* battle = SceneBattle::Instance();
            return battle && battle->CurState() == PhaseState::Hero && hero(PlayerOf(0)) && hero(PlayerOf(1));
        })) {
        const SceneBattle* battle = SceneBattle::Instance();
        std::fprintf(stderr, "client %d: scene %s, battle state %d, heroes %d %d\n", index, CurrentSceneName().c_str(),
                     battle ? static_cast<int>(battle->CurState()) : -1, hero(PlayerOf(0)) != nullptr,
                     hero(PlayerOf(1)) != nullptr);
        if (battle)
            for (const CharObject* unit : const_cast<SceneBattle*>(battle)->chessFactory().CharList())
                std::fprintf(stderr, "  unit %d owner %u hero %d\n", unit->objID, unit->ownPlayerID(), unit->isHero());
        return 17;
    }
    PanelBattle* hud = PanelManager::Instance()->GetPanel<PanelBattle>(PanelBattle::PanelName);
    if (!hud || LineOf(index) >= static_cast<int>(hud->lbChatMsg.size()))
        return 18;
    // The player opens the list and picks the line.
    hud->OnClickChatMsg(hud->lbChatMsg[static_cast<std::size_t>(LineOf(index))]->GetGameObject());
    auto said = [&](int player) {
        const CharObject* unit = hero(PlayerOf(player));
        const PanelBattle::UIChatWithHero* bubble = unit ? hud->BubbleOf(*unit) : nullptr;
        return bubble && bubble->lbMsgBubbleText && bubble->MsgBubble->GetGameObject().ActiveInHierarchy()
                   ? bubble->lbMsgBubbleText->Text()
                   : std::string();
    };
    // A bubble stands 1.5 s: both are up together, as both lines were said
    // in the same turn.
    if (!runUntil([&] { return !said(0).empty() && !said(1).empty(); }))
        return 19;
    std::ofstream file(out);
    // The lines as this client's list words them, then the bubbles.
    for (int player = 0; player < Players; ++player) {
        const QXLabel& line = *hud->lbChatMsg[static_cast<std::size_t>(LineOf(player))];
        file << "line " << LineOf(player) << " " << GameData::GetUIString(line.UITypeID, line.UIStringID) << "\n";
    }
    for (int player = 0; player < Players; ++player)
        file << "player " << PlayerOf(player) << " " << said(player) << "\n";
    file.flush();
    // Leaving at once would drop the other client's battle: stay, however
    // long the other client takes, until the test ends this process.
    const char done = 'd';
    if (!file || write(entered, &done, 1) != 1)
        return 20;
    for (;;)
        frame();
}

TEST(ServerChatBattleTest, AChatLineOfOneClientStandsOverItsHeroInTheOther)
{
    devserver::DevServer server{devserver::DevServer::Options{}};
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    ASSERT_TRUE(server.Logic().LoadAccounts(Accounts, error)) << error;
    std::vector<std::string> lines;
    server.Logic().SetRequestObserver([&](int session, const devserver::DevRequest& request) {
        // Map passes: u16 sub-type 1 is a chat line.
        if (request.command == 14 && request.body.size() >= 2 && request.body[0] == 1 && request.body[1] == 0)
            lines.push_back("session " + std::to_string(session));
    });
    testing_support::TempDir dir;
    auto outOf = [&](int index) { return dir.path() / ("client" + std::to_string(index)); };
    int marks[2];
    int go[Players][2];
    ASSERT_EQ(pipe(marks), 0);
    for (auto& pair : go)
        ASSERT_EQ(pipe(pair), 0);
    pid_t children[Players] = {-1, -1};
    const pid_t parent = getpid();
    for (int index = 0; index < Players; ++index) {
        const pid_t child = fork();
        if (child == 0) {
            // A client never outlives the test, whichever way the test ends.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent)
                _exit(21);
            _exit(RunClient(server.Port(), index, outOf(index), marks[1], go[index][0]));
        }
        children[index] = child;
    }
    int entered = 0;
    int finished = 0;
    int status[Players] = {-1, -1};
    bool exited[Players] = {false, false};
    const auto until = std::chrono::steady_clock::now() + ClientSeconds + std::chrono::seconds(10);
    while (finished < Players && std::chrono::steady_clock::now() < until) {
        server.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        pollfd ready{marks[0], POLLIN, 0};
        char byte = 0;
        if (poll(&ready, 1, 0) == 1 && read(marks[0], &byte, 1) == 1) {
            if (byte == 'e' && ++entered == Players) {
                for (auto& pair : go)
                    EXPECT_EQ(write(pair[1], "g", 1), 1);
            }
            finished += byte == 'd' ? 1 : 0;
        }
        for (int index = 0; index < Players; ++index) {
            if (!exited[index] && waitpid(children[index], &status[index], WNOHANG) == children[index]) {
                exited[index] = true;
                ADD_FAILURE() << "client " << index << " stopped early, exit "
                              << (WIFEXITED(status[index]) ? WEXITSTATUS(status[index]) : -1);
                finished = Players;
            }
        }
    }
    if (finished < Players)
        ADD_FAILURE() << "the clients did not finish in time: " << entered << " entered the battle, " << finished
                      << " wrote their lines";
    for (int index = 0; index < Players; ++index) {
        if (!exited[index]) {
            kill(children[index], SIGKILL);
            waitpid(children[index], nullptr, 0);
        }
    }
    close(marks[0]);
    close(marks[1]);
    for (auto& pair : go) {
        close(pair[0]);
        close(pair[1]);
    }
    EXPECT_EQ(lines.size(), 2u) << "each client sent its line once";
    for (int index = 0; index < Players; ++index) {
        std::ifstream in(outOf(index));
        std::vector<std::string> seen;
        for (std::string line; std::getline(in, line);)
            seen.push_back(line);
        ASSERT_EQ(seen.size(), 4u) << "client " << index << " wrote its lines and bubbles";
        const std::string second = seen[0].substr(std::string("line 2 ").size());
        const std::string third = seen[1].substr(std::string("line 3 ").size());
        ASSERT_FALSE(second.empty());
        ASSERT_NE(second, third);
        EXPECT_EQ(seen[2], "player 10001 " + second) << "client " << index;
        EXPECT_EQ(seen[3], "player 10002 " + third) << "client " << index;
    }
}

} // namespace
} // namespace game
