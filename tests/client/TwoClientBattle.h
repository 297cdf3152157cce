#pragma once

// Two booted clients, each in a process of its own, in one PvP battle (free
// 1v1 on sample stage 105) of an in-process development server: the harness
// of the tests that compare what the two clients of one battle do and see.
// The test forks the clients with `RunClients`; each child boots a `Client`,
// joins the battle with `JoinBattle`, does its part and marks itself done.

#include "battle/FightTypes.h"
#include "battle/GameGlobal.h"
#include "battle/ServerBattleLauncher.h"
#include "client/ClientApp.h"
#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "devserver/DevServer.h"
#include "engine/core/Engine.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "net/NetManager.h"
#include "player/profile/ManagerMatch.h"
#include "scenes/SceneGlobal.h"
#include "support/TestSupport.h"

#include "BootedClientTest.h"
#include "support/DesignSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace game::two_client_battle {

constexpr int Stage = 105;
// How long a client waits for the events of its steps, from its start. A
// run takes about 70 s on a quiet machine; the limit only ends a client
// whose event never comes, so it leaves room for a loaded or sanitized run.
constexpr std::chrono::seconds ClientSeconds{200};
constexpr int Players = 2;

inline std::uint32_t PlayerOf(int index) { return 10001u + static_cast<std::uint32_t>(index); }

// The fixture accounts "<prefix>1" and "<prefix>2", players 10001 and 10002.
inline std::string Accounts(const std::string& prefix)
{
    return R"({"accounts": [
    {"account": ")" + prefix + R"(1", "playerID": 10001, "name": "first", "playerGID": "1", "flag": 0, "createTime": 1},
    {"account": ")" + prefix + R"(2", "playerID": 10002, "name": "second", "playerGID": "2", "flag": 0, "createTime": 1}]})";
}

// One client in its child process. `entered` is the pipe to the test,
// `go` the pipe on which the test says that both have joined.
class Client {
public:
    Client(int entered, int go) : app_(engine_), entered_(entered), go_(go)
    {
        app_.RegisterScenes();
        app_.Boot();
        testing_support::installBuiltResources();
        GameData::Instance().LoadDesignDataFromBundle(ClientPrefs::GameLanguage());
        deadline_ = std::chrono::steady_clock::now() + ClientSeconds;
        due_ = std::chrono::steady_clock::now();
    }

    // One frame. The server answers in real time (the connection's ping
    // among them): so do the frames. The player confirms each hero's
    // preparation.
    void Frame()
    {
        due_ += std::chrono::microseconds(33333);
        engine_.Frame(1.0 / 30.0);
        testing_support::PressPreparationStart();
        std::this_thread::sleep_until(due_);
    }

    // Frames until `condition` holds; false once the client's deadline has
    // passed. The deadline only ends a client whose event never comes (the
    // test's own limit is later, so that it can tell which step that was).
    bool RunUntil(const std::function<bool()>& condition)
    {
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline_)
                return false;
            Frame();
        }
        return true;
    }

    // Signs `account` in at `port`, joins the server's one open PvP battle
    // of the stage, waits until both clients have joined and starts the
    // battle as this client's player (`index`): 0, or the exit code of the
    // step that failed (10 to 16).
    int JoinBattle(int port, const std::string& account, int index)
    {
        if (!RunUntil(testing_support::PreloginArrived))
            return 10;
        SceneGlobal::SetLoginServer("127.0.0.1", port);
        SceneGlobal::LoginType = SceneGlobal::eLoginType::INPUT_LOGIN;
        SceneGlobal::SetLoginInfo(account, "");
        SceneGlobal::SetLoginState(eLoginState::Account_Ok);
        SceneGlobal::Instance()->LoginServer();
        if (!RunUntil([] { return SceneGlobal::LoginState == eLoginState::Map_Ok; }))
            return 11;

        // The lobby's match request, as the server answers it.
        auto entry = std::make_shared<FlashAsyncRequest>(devserver::DevServerLogic::StageEntryRequest);
        entry->WriteInt32(Stage);
        entry->WriteInt32(FightTypes::FIGHT_FREE_1V1);
        NetManager::Instance().SendAsync(entry);
        if (!RunUntil([&] { return entry->isDone(); }) || !entry->response())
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
        if (write(entered_, &mark, 1) != 1)
            return 14;
        if (!RunUntil([this] {
                pollfd ready{go_, POLLIN, 0};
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
            // The sample stage places the heroes of team 1 only (against
            // its monsters): both players stand there.
            record->TeamID = 1;
            record->HeroID = {player + 1, 0};
            match.PlayerList().push_back(record);
        }
        match.Self(match.PlayerList()[static_cast<std::size_t>(index)]);
        if (!ServerBattleLauncher::Instance().StartBattle(match, seed))
            return 16;
        return 0;
    }

    // Tells the test this client is done, then stays: leaving at once would
    // drop the other client's battle, so the client runs, however long the
    // other takes, until the test ends this process. Returns only when the
    // mark cannot be written.
    void MarkDoneAndStay()
    {
        const char done = 'd';
        if (write(entered_, &done, 1) != 1)
            return;
        for (;;)
            Frame();
    }

private:
    // A connection of this client's own. The process's connection may have
    // opened its event queue in an earlier test of the process; a fork
    // shares that queue (an epoll set) with the test and the other client,
    // and each would then take the other's socket events.
    NetManager connection_;
    engine::Engine engine_;
    ClientApp app_;
    std::chrono::steady_clock::time_point deadline_;
    std::chrono::steady_clock::time_point due_;
    int entered_;
    int go_;
};

// The test's side: forks one client per player, each running
// `client(index, entered, go)` as its process's exit code; says "go" to both
// once both have joined, and polls the server until both have marked
// themselves done. A client that stops early or a pair that does not finish
// in time fails the test; every client is ended before this returns.
inline void RunClients(devserver::DevServer& server, const std::function<int(int index, int entered, int go)>& client)
{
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
            _exit(client(index, marks[1], go[index][0]));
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
                for (auto& pair : go)
                    EXPECT_EQ(write(pair[1], "g", 1), 1);
            }
            finished += byte == 'd' ? 1 : 0;
        }
        for (int index = 0; index < Players; ++index) {
            int status = -1;
            if (!exited[index] && waitpid(children[index], &status, WNOHANG) == children[index]) {
                exited[index] = true;
                ADD_FAILURE() << "client " << index << " stopped early, exit "
                              << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
                finished = Players;
            }
        }
    }
    if (finished < Players)
        ADD_FAILURE() << "the clients did not finish in time: " << entered << " entered the battle, " << finished
                      << " finished";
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
}

} // namespace game::two_client_battle
