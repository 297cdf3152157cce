// Two booted clients, each in a process of its own, in one PvP battle of the
// development server: each player presses start on the preparation screen,
// each client sends one set-up pass, and both apply the same two passes in
// the same order.

#include "TwoClientBattle.h"

#include "battle/FightPassType.h"
#include "battle/ManagerReplay.h"
#include "net/FlashResponseBase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

using two_client_battle::Players;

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
    two_client_battle::Client client(entered, go);
    if (const int failed = client.JoinBattle(port, "pass" + std::to_string(index + 1), index)) return failed;
    // Both players' passes come back from the server.
    if (!client.RunUntil([] { return AppliedSetUpPasses().size() >= Players; })) return 17;
    // A little longer: a third pass would show.
    for (int i = 0; i < 30; ++i) client.Frame();
    std::ofstream file(out);
    for (const std::string& line : AppliedSetUpPasses()) file << line << "\n";
    file.flush();
    if (!file) return 18;
    client.MarkDoneAndStay();
    return 18;
}

TEST(ServerSetUpPassTest, EachClientSendsOneSetUpPassAndBothApplyTheSamePasses) {
    devserver::DevServer server{devserver::DevServer::Options{}};
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    ASSERT_TRUE(server.Logic().LoadAccounts(two_client_battle::Accounts("pass"), error)) << error;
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
    two_client_battle::RunClients(server, [&](int index, int entered, int go) {
        return RunClient(server.Port(), index, outOf(index), entered, go);
    });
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
