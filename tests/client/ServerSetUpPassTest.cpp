// Two booted clients, each in a process of its own, in one PvP battle of the
// development server: each player presses start on the preparation screen,
// each client sends one set-up pass, and both apply the same two passes in
// the same order.

#include "battle/flow/FightPassType.h"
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
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "net/FlashResponseBase.h"
#include "net/NetManager.h"
#include "player/profile/ManagerMatch.h"
#include "scenes/SceneGlobal.h"
#include "support/TestSupport.h"

#include "BootedClientTest.h"
#include "support/DesignSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace game {
namespace {

constexpr int Stage = 105;
constexpr std::chrono::seconds ClientSeconds{80};
constexpr int Players = 2;
constexpr const char* Accounts = R"({"accounts": [
    {"account": "pass1", "playerID": 10001, "name": "first", "playerGID": "1", "flag": 0, "createTime": 1},
    {"account": "pass2", "playerID": 10002, "name": "second", "playerGID": "2", "flag": 0, "createTime": 1}]})";

std::uint32_t PlayerOf(int index) { return 10001u + static_cast<std::uint32_t>(index); }

// The set-up passes a client applied, in its order: the sender and the
// frame's bytes from the serial on, in hexadecimal, one line each.
std::vector<std::string> AppliedSetUpPasses() {
    std::vector<std::string> lines;
    for (const std::vector<std::uint8_t>& frame : ManagerReplay::Instance().ReplayLog) {
        if (frame.size() < FightPassLayout::ReceivedHeadSize) continue;
        FlashResponseBase reader(frame);
        const std::uint32_t player = reader.ReadC_DWORD();
        reader.ReadC_WORD();
        reader.ReadC_WORD();
        if (reader.ReadC_WORD() != static_cast<std::uint16_t>(FightPassType::HeroSet)) continue;
        std::string line = "player " + std::to_string(player) + " ";
        char hex[3];
        for (std::size_t i = 2; i < frame.size(); ++i) {
            std::snprintf(hex, sizeof hex, "%02x", frame[i]);
            line += hex;
        }
        lines.push_back(line);
    }
    return lines;
}

// Runs in the child process: one client signs in, joins the battle, presses
// start when its preparation screen waits, and writes the set-up passes it
// applied to `out` once both players' passes have come.
int RunClient(int port, int index, const std::filesystem::path& out, int entered, int go) {
    NetManager connection;
    engine::Engine engine;
    ClientApp app(engine);
    app.RegisterScenes();
    app.Boot();
    testing_support::installBuiltResources();
    GameData::Instance().LoadDesignDataFromBundle(ClientPrefs::GameLanguage());
    const auto deadline = std::chrono::steady_clock::now() + ClientSeconds;
    auto due = std::chrono::steady_clock::now();
    auto frame = [&] {
        due += std::chrono::microseconds(33333);
        engine.Frame(1.0 / 30.0);
        testing_support::PressPreparationStart();
        std::this_thread::sleep_until(due);
    };
    auto runUntil = [&](const std::function<bool()>& condition) {
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame();
        }
        return true;
    };
    if (!runUntil(testing_support::PreloginArrived)) return 10;
    SceneGlobal::SetLoginServer("127.0.0.1", port);
    SceneGlobal::LoginType = SceneGlobal::eLoginType::INPUT_LOGIN;
    SceneGlobal::SetLoginInfo("pass" + std::to_string(index + 1), "");
    SceneGlobal::SetLoginState(eLoginState::Account_Ok);
    SceneGlobal::Instance()->LoginServer();
    if (!runUntil([] { return SceneGlobal::LoginState == eLoginState::Map_Ok; })) return 11;

    auto entry = std::make_shared<FlashAsyncRequest>(devserver::DevServerLogic::StageEntryRequest);
    entry->WriteInt32(Stage);
    entry->WriteInt32(FightTypes::FIGHT_FREE_1V1);
    NetManager::Instance().SendAsync(entry);
    if (!runUntil([&] { return entry->isDone(); }) || !entry->response()) return 12;
    FlashAsyncResponse& answer = *entry->response();
    if (answer.ReadUInt8() != 0) return 13;
    answer.ReadUInt32();
    const std::int32_t seed = answer.ReadInt32();
    const std::uint16_t nameLength = answer.ReadUInt16();
    std::string battleName;
    for (std::uint16_t i = 0; i < nameLength; ++i) battleName.push_back(static_cast<char>(answer.ReadUInt8()));

    const char mark = 'e';
    if (write(entered, &mark, 1) != 1) return 14;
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
        record->TeamID = 1;
        record->HeroID = {player + 1, 0};
        match.PlayerList().push_back(record);
    }
    match.Self(match.PlayerList()[static_cast<std::size_t>(index)]);
    if (!ServerBattleLauncher::Instance().StartBattle(match, seed)) return 16;
    // Both players' passes come back from the server.
    if (!runUntil([] { return AppliedSetUpPasses().size() >= Players; })) return 17;
    // A little longer: a third pass would show.
    for (int i = 0; i < 30; ++i) frame();
    std::ofstream file(out);
    for (const std::string& line : AppliedSetUpPasses()) file << line << "\n";
    file.flush();
    const char done = 'd';
    if (!file || write(entered, &done, 1) != 1) return 18;
    // Leaving at once would drop the other client's battle.
    for (;;) frame();
}

TEST(ServerSetUpPassTest, EachClientSendsOneSetUpPassAndBothApplyTheSamePasses) {
    devserver::DevServer server{devserver::DevServer::Options{}};
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    ASSERT_TRUE(server.Logic().LoadAccounts(Accounts, error)) << error;
    std::map<int, int> sent;
    server.Logic().SetRequestObserver([&](int session, const devserver::DevRequest& request) {
        // A battle pass's body: u16 serial, u16 turn, u16 type.
        const std::size_t type = FightPassLayout::SentTypeOffset - 2;
        if (request.command == FightPassLayout::CMD_FIGHT_PASS && request.body.size() >= type + 2 &&
            request.body[type] == static_cast<std::uint8_t>(FightPassType::HeroSet) && request.body[type + 1] == 0)
            ++sent[session];
    });
    testing_support::TempDir dir;
    auto outOf = [&](int index) { return dir.path() / ("client" + std::to_string(index)); };
    int marks[2];
    int go[Players][2];
    ASSERT_EQ(pipe(marks), 0);
    for (auto& pair : go) ASSERT_EQ(pipe(pair), 0);
    pid_t children[Players] = {-1, -1};
    const pid_t parent = getpid();
    for (int index = 0; index < Players; ++index) {
        const pid_t child = fork();
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent) _exit(21);
            _exit(RunClient(server.Port(), index, outOf(index), marks[1], go[index][0]));
        }
        children[index] = child;
    }
    int entered = 0;
    int finished = 0;
    bool exited[Players] = {false, false};
    const auto until = std::chrono::steady_clock::now() + ClientSeconds + std::chrono::seconds(10);
    while (finished < Players && std::chrono::steady_clock::now() < until) {
        server.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        pollfd ready{marks[0], POLLIN, 0};
        char byte = 0;
        if (poll(&ready, 1, 0) == 1 && read(marks[0], &byte, 1) == 1) {
            if (byte == 'e' && ++entered == Players) {
                for (auto& pair : go) EXPECT_EQ(write(pair[1], "g", 1), 1);
            }
            finished += byte == 'd' ? 1 : 0;
        }
        for (int index = 0; index < Players; ++index) {
            int status = -1;
            if (!exited[index] && waitpid(children[index], &status, WNOHANG) == children[index]) {
                exited[index] = true;
                ADD_FAILURE() << "client " << index << " stopped early, exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
                finished = Players;
            }
        }
    }
    if (finished < Players) ADD_FAILURE() << "the clients did not finish in time: " << entered << " entered the battle";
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
    ASSERT_EQ(sent.size(), 2u) << "both clients sent";
    for (const auto& [session, count] : sent) EXPECT_EQ(count, 1) << "session " << session << " sent one set-up pass";
    std::vector<std::string> applied[Players];
    for (int index = 0; index < Players; ++index) {
        std::ifstream in(outOf(index));
        for (std::string line; std::getline(in, line);) applied[index].push_back(line);
    }
    ASSERT_EQ(applied[0].size(), 2u) << "one pass of each player";
    EXPECT_EQ(applied[0], applied[1]) << "both clients applied the same passes in the same order";
    EXPECT_NE(applied[0][0].rfind("player 1000", 0), std::string::npos);
    EXPECT_NE(applied[0][0].substr(0, 12), applied[0][1].substr(0, 12)) << "one of each player";
}

} // namespace
} // namespace game
