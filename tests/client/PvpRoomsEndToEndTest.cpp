// The PvP rooms end to end, one route a test: free and ranked, 1v1 and 2v2;
// and the PvP event.
// The fixture accounts duel1 to duel4 tap their way from the signed-in
// lobby (Battle, the room's entry, its start, "Yes" to the weapon page that
// is not full) into one search each; the development server pairs them, the
// lower player ids on team 1, and both sides start their heroes. Each
// player's first own turn shows its chosen hero on the board with its HP and
// skills and the other side's heroes; team 1 ends its turn, team 2 ends its
// own, and team 1's players surrender as their second turn begins. Everyone
// reads the result, goes on to the game-set page and back to the lobby.

#ifdef TACTICS_DEVELOPMENT

#include "RouteClients.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace {

using end_to_end::FirstTurn;
using end_to_end::ResultToLobby;
using end_to_end::RouteStep;
using end_to_end::Steps;
using end_to_end::Surrender;
using end_to_end::Tap;

struct Room {
    const char* name;
    int fightType;
    // The lobby home's entry of the room and the room's start button.
    const char* entry;
    const char* start;
    int players;
};

const Room Rooms[] = {
    {"Free1v1", 3, "btnFree1v1Select", "btnFreeStart", 2},
    {"Ranked1v1", 2, "btnLadder1v1Select", "btRankStart", 2},
    {"Free2v2", 6, "btnFree2v2Select", "btnFreeStart", 4},
    {"Ranked2v2", 5, "btnLadder2v2Select", "btnFreeStart", 4},
};

void PrintTo(const Room& room, std::ostream* out) { *out << room.name; }

// The fixture accounts, in player id order: 10061 to 10064.
const char* const Accounts[] = {"duel1", "duel2", "duel3", "duel4"};
constexpr std::uint32_t FirstPlayer = 10061;

class PvpRoomsEndToEnd : public end_to_end::RouteTest, public ::testing::WithParamInterface<Room> {};

TEST_P(PvpRoomsEndToEnd, EveryPlayerTapsIntoTheMatchPlaysItsFirstTurnAndComesBackToTheLobby) {
    const Room& room = GetParam();
    const std::vector<RouteStep> search = {Tap("Panel_lobby/btnHeroPvp"), Tap(std::string("Panel_lobby/") + room.entry),
                                           Tap(std::string("Panel_lobby_Match/") + room.start),
                                           Tap("Panel_Msgbox/yesno/yes")};
    const int half = room.players / 2;
    for (int i = 0; i < room.players; ++i)
        Start(Accounts[i], Accounts[i],
              i < half ? Steps({search, FirstTurn(), Surrender(), ResultToLobby()}) : Steps({search, FirstTurn(), ResultToLobby()}));

    const std::string match = "battle dev-pvp-[0-9]+ of fight type " + std::to_string(room.fightType) +
                              " starts for " + std::to_string(room.players) + " players on stage 12001";
    ASSERT_TRUE(ServerLogged(match));
    for (int i = 0; i < room.players; ++i) {
        SCOPED_TRACE(Accounts[i]);
        ExpectEveryStepTaken(Accounts[i]);
        if (HasFatalFailure()) return;
        const std::string log = Log(Accounts[i]);
        const std::uint32_t player = FirstPlayer + static_cast<std::uint32_t>(i);
        const auto first = ExpectFirstOwnTurn(Accounts[i], player);
        ASSERT_TRUE(first);
        // The other side's heroes, one a player, and its two towers.
        EXPECT_EQ(std::count_if(first->others.begin(), first->others.end(),
                                [](const std::string& unit) { return unit.starts_with("hero "); }),
                  half)
            << log;
        EXPECT_EQ(std::count(first->others.begin(), first->others.end(), "unit 2101"), 2) << log;
        // The result's pages, then the lobby again.
        EXPECT_TRUE(Logged(Accounts[i], "--tap: Panel_battle_sub/btnLeave\n[\\s\\S]*the lobby shows \"home\""));
        // Each player reported the match: team 1 lost.
        EXPECT_TRUE(ServerLogged("player " + std::to_string(player) + " reports its match on stage 12001: " +
                                 (i < half ? "lost" : "won")));
    }
    EXPECT_EQ(end_to_end::LinesWith(server.Log(), "request 351 ").size(), static_cast<std::size_t>(room.players))
        << server.Log();
}

INSTANTIATE_TEST_SUITE_P(Rooms, PvpRoomsEndToEnd, ::testing::ValuesIn(Rooms),
                         [](const ::testing::TestParamInfo<Room>& info) { return std::string(info.param.name); });

// A free duel's replay from the profile: duel1 and duel2 play the free 1v1
// as above; back in the lobby (on the match page it came from), duel2 taps
// the match page's exit (home), the frame's profile button, "My replays" and the
// row's Play. The development server recorded the battle
// it relayed and sends it; the replay, watched from its first player's side
// (duel1's), shows duel1's first own turn as it was fought, plays to the
// battle's end, and No leaves for the lobby.
class PvpRoomsEndToEndReplay : public end_to_end::RouteTest {};

TEST_F(PvpRoomsEndToEndReplay, AFreeDuelIsInMyReplaysAndPlaysToItsEnd) {
    const Room& room = Rooms[0];
    const std::vector<RouteStep> search = {Tap("Panel_lobby/btnHeroPvp"), Tap(std::string("Panel_lobby/") + room.entry),
                                           Tap(std::string("Panel_lobby_Match/") + room.start),
                                           Tap("Panel_Msgbox/yesno/yes")};
    const RouteStep play = Tap("Panel_Playerinfo/group1v1/btnReplay");
    const RouteStep no = Tap("Panel_Msgbox/yesno/no");
    Start("duel1", "duel1", Steps({search, FirstTurn(), Surrender(), ResultToLobby()}));
    Start("duel2", "duel2",
          Steps({search, FirstTurn(), ResultToLobby(),
                 {Tap("Panel_lobby/btnBattleExit"), Tap("Panel_frame/btnPlayerInfo"), Tap("Panel_Playerinfo/btn05"), play,
                  end_to_end::Expect("Panel_Msgbox/yesno/title", "The replay has ended. Watch it again?"), no}}));
    ExpectEveryStepTaken("duel1");
    ExpectEveryStepTaken("duel2");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Logged("duel2", Literally(no.TakenLine()) + "\n[\\s\\S]*the lobby shows"));
    EXPECT_TRUE(ServerLogged("session [0-9]+ takes the relayed battle: the replay of dev-pvp-[0-9]+ \\(stage 12001, "
                             "fight type 3, "));
    EXPECT_TRUE(ServerLogged("replay kept for player 10062, with its battle"));
    EXPECT_TRUE(ServerLogged("asks for the battle log dev-pvp-[0-9]+: sent"));
    const std::string log = Log("duel2");
    const std::size_t played = log.find(play.TakenLine() + "\n");
    ASSERT_NE(played, std::string::npos) << log;
    const std::string lead = "the first turn watched: ";
    const std::size_t at = log.find(lead, played);
    ASSERT_NE(at, std::string::npos) << log;
    const std::string watched = log.substr(at + lead.size(), log.find('\n', at) - at - lead.size());
    const std::string fought = Log("duel1");
    const std::string own = "the first own turn: ";
    const std::size_t from = fought.find(own);
    ASSERT_NE(from, std::string::npos) << fought;
    EXPECT_EQ(watched, fought.substr(from + own.size(), fought.find('\n', from) - from - own.size()));
    EXPECT_TRUE(end_to_end::LinesWith(log, "damaged").empty()) << log;
    EXPECT_TRUE(end_to_end::LinesWith(log, "cannot be").empty()) << log;
}

// The PvP event (fight type 17), with the server's challenge events (the
// design folder's challenge.csv): duel1 and duel2 tap Events -> Start, join
// the first event for free ("Yes", then the purchase's confirmation) and
// Enter; the server pairs the two event matches on the duel stage, and the
// match is played as a room's, team 1 surrendering. Both come back to the
// lobby, and the event counts duel2's win and duel1's loss.
class PvpEventEndToEnd : public end_to_end::RouteTest {
protected:
    std::string ServerExtras() const override {
        return "--items " + end_to_end::Quoted(std::filesystem::path(TACTICS_CONTENT_DIR) / "design" / "en");
    }
};

TEST_F(PvpEventEndToEnd, TwoPlayersJoinTheEventPlayTheirMatchAndTheEventCountsItsWinAndLoss) {
    const std::vector<RouteStep> join = {Tap("Panel_lobby/btnMenuPvpEvent"), Tap("Panel_pvp_event/btnPvpEventStart"),
                                         Tap("Panel_pvp_event/btnJoinFree"),    Tap("Panel_Msgbox/yesno/yes"),
                                         Tap("Panel_Msgbox/confirm/yes"),       Tap("Panel_pvp_event/btnEnterStage")};
    Start("duel1", "duel1", Steps({join, FirstTurn(), Surrender(), ResultToLobby()}));
    Start("duel2", "duel2", Steps({join, FirstTurn(), ResultToLobby()}));
    ASSERT_TRUE(ServerLogged("battle dev-pvp-[0-9]+ of fight type 17 starts for 2 players on stage 12001"));
    for (int i = 0; i < 2; ++i) {
        const std::string name = Accounts[i];
        SCOPED_TRACE(name);
        ExpectEveryStepTaken(name);
        if (HasFatalFailure()) return;
        const std::uint32_t player = FirstPlayer + static_cast<std::uint32_t>(i);
        const auto first = ExpectFirstOwnTurn(name, player);
        ASSERT_TRUE(first);
        EXPECT_EQ(std::count_if(first->others.begin(), first->others.end(),
                                [](const std::string& unit) { return unit.starts_with("hero "); }),
                  1)
            << Log(name);
        EXPECT_TRUE(Logged(name, "--tap: Panel_battle_sub/btnLeave\n[\\s\\S]*the lobby shows \"home\""));
    }
    EXPECT_TRUE(ServerLogged("event match lost: 0 wins, 1 losses"));
    EXPECT_TRUE(ServerLogged("event match won: 1 wins, 0 losses"));
}

} // namespace

#endif // TACTICS_DEVELOPMENT
