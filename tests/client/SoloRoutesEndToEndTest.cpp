// Every way into a battle of one client, one route a test, played as a
// player taps it: dev1 (or the two-hero account pair, or the guild member
// hunt1) signs in at the development server and taps its way
// from the lobby home by the lobby's own buttons to the stage's preparation
// screen. Its first own turn shows the lobby's hero (Wren) on the board with
// its HP and skills and the other side's units; the player ends that turn
// once its clock runs, then surrenders, and the result's Next and the
// game-set page's Lobby bring the lobby back. The server has seen the stage
// entered with the route's fight type, its result and the lobby again.

#ifdef TACTICS_DEVELOPMENT

#include "RouteClients.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using end_to_end::Expect;
using end_to_end::FirstOwnTurnOf;
using end_to_end::LinesWith;
using end_to_end::RouteStep;
using end_to_end::Steps;
using end_to_end::Tap;

// The lobby's hero, a fresh client's: Wren.
constexpr int LobbysHero = 2;

struct Route {
    const char* name;
    // From the lobby home to the stage's preparation screen.
    std::vector<RouteStep> way;
    int stage;
    int fightType;
    // The computer's hero the other side brings, 0 for none.
    int computerHero = 0;
    // The fixture account that takes the route, and its player id.
    const char* account = "dev1";
    std::uint32_t player = 10001;
    // The hero the route fights with.
    int hero = LobbysHero;
};

void PrintTo(const Route& route, std::ostream* out)
{
    *out << route.name;
}

// The adventure page's lesson plays on the page's first visit: its three
// steps are tapped through (the last opens the adventure mode's stages), and
// Back returns to the page's modes.
const std::vector<RouteStep> StagesButton = {Tap("Panel_lobby/btnMenuStage"), Tap("Panel_tutorial/Button"),
                                             Tap("Panel_tutorial/Button"), Tap("Panel_tutorial/Button"),
                                             Tap("Panel_lobby_Adventure/btnReturn")};
// The lobby's hero's weapon page in use is not full: asked, the player goes on.
const RouteStep EnterAnyway = Tap("Panel_Msgbox/yesno/yes");

std::vector<RouteStep> AdventureMode(int mode, bool asked)
{
    std::vector<RouteStep> way =
        Steps({StagesButton,
               {Tap("Panel_lobby_Adventure/mode" + std::to_string(mode)), Tap("Panel_lobby_Adventure/btnAdvStart"),
                Tap("Panel_lobby_Adventure/btnEnterStage")}});
    if (asked) way.push_back(EnterAnyway);
    return way;
}

std::vector<RouteStep> VersusComputer(int level)
{
    return {Tap("Panel_lobby/btnHeroPvp"), Tap("Panel_lobby/btnPvpTutorialSelect"),
            Tap("Panel_lobby_Match/level" + std::to_string(level)), Tap("Panel_lobby_Match/bt1v1AIStart"), EnterAnyway};
}

const Route Routes[] = {
    // The three modes of the adventure page; practice and challenge ask
    // nothing of the weapon page.
    {"Practice", AdventureMode(0, false), 15001, 19},
    {"Adventure", AdventureMode(1, true), 4101, 8},
    {"Challenge", AdventureMode(2, false), 16001, 12},
    // The event page from the stage menu; the daily page from the quest
    // list's first mission, the daily trial.
    {"EventPage",
     Steps({StagesButton, {Tap("Panel_lobby/btnEventSelect"), Tap("Panel_lobby_Event/btnBattleStart"), EnterAnyway}}),
     3001, 13},
    {"DailyPage",
     {Tap("Panel_lobby/btnMenuEvent"), Tap("Panel_lobby/scrollviewDaily/svi00"),
      Tap("Panel_lobby_Daily/btnBattleStart"), EnterAnyway},
     1001,
     9},
    // Battle, Versus AI, a level and Fight.
    {"VersusComputerEasy", VersusComputer(0), 17001, 16, 7},
    {"VersusComputerNormal", VersusComputer(1), 17501, 16, 8},
    {"VersusComputerHard", VersusComputer(2), 18001, 16, 10},
    // The weapon hunt alone, from the guild's legend screen (Mira of the
    // Falcons): the first legend group's first stage.
    {"WeaponHuntAlone",
     {Tap("Panel_frame/btnCmd7"), Tap("Panel_guild/btnGuildLegend"), Tap("Panel_guild_Legend/btnHuntAlone"), EnterAnyway},
     2001,
     10,
     0,
     "hunt1",
     10065},
    // A carousel of two heroes stands still too: each tap waits for it.
    {"TwoHeroesVersusComputer", VersusComputer(0), 17001, 16, 7, "pair", 10023},
    // A tap on the carousel's other card (Alden, hero 1) slides it to the
    // centre; the battle is Alden's, whose weapon page is full (nothing asked).
    {"TwoHeroesTheOtherCardVersusComputer",
     {Tap("Panel_lobby/Hero01"), Tap("Panel_lobby/btnHeroPvp"), Tap("Panel_lobby/btnPvpTutorialSelect"),
      Tap("Panel_lobby_Match/level0"), Tap("Panel_lobby_Match/bt1v1AIStart")},
     17001,
     16,
     7,
     "pair",
     10023,
     1},
};

// From the preparation screen: the first own turn, ended once its clock
// runs; the surrender and the result's Next, which shows the game-set page
// (Lobby, Replay).
const std::vector<RouteStep> ToTheGameSet = {Tap("Panel_hero_prepare/Btn_start"),
                                             Expect("Panel_battle_main/turnEffect", "Your turn"),
                                             Expect("Panel_battle_main/lbRoundTime", "*"),
                                             Tap("Panel_battle_main/UIBtnTurn"),
                                             Tap("Panel_battle_main/btnMenu"),
                                             Tap("Panel_battle_main/option0"),
                                             Tap("Panel_Msgbox/yesno/yes"),
                                             Tap("Panel_battle_sub/btnNext")};

class SoloRoutesEndToEnd : public end_to_end::RouteTest, public ::testing::WithParamInterface<Route> {};

TEST_P(SoloRoutesEndToEnd, TheLobbysButtonsLeadToABattleOfTheLobbysHeroThatEndsInTheLobby)
{
    const Route& route = GetParam();
    Start("player", route.account, Steps({route.way, ToTheGameSet, {Tap("Panel_battle_sub/btnLeave")}}));
    ASSERT_TRUE(ServerLogged("enters stage " + std::to_string(route.stage) + " as fight type " +
                             std::to_string(route.fightType) + " "));
    ExpectEveryStepTaken("player");
    if (HasFatalFailure()) return;
    const std::string log = Log("player");
    const auto first = FirstOwnTurnOf(log);
    ASSERT_TRUE(first) << log;
    EXPECT_EQ(first->player, route.player);
    EXPECT_EQ(first->hero, route.hero) << "the hero the lobby shows";
    EXPECT_GT(first->hp, 0);
    EXPECT_EQ(first->hudHp, std::to_string(first->hp) + "/" + std::to_string(first->maxHp));
    EXPECT_NE(first->skills, std::vector<int>(3, 0)) << "the hero's skills";
    EXPECT_FALSE(first->others.empty()) << "the other side's units\n" << log;
    if (route.computerHero != 0) {
        EXPECT_NE(std::find(first->others.begin(), first->others.end(), "hero " + std::to_string(route.computerHero)),
                  first->others.end())
            << "the computer's hero\n"
            << log;
    }
    EXPECT_TRUE(Logged("player", "--tap: Panel_battle_sub/btnLeave\n[\\s\\S]*the lobby shows"));
    // The stage's result, then the lobby again.
    const std::string served = server.Log();
    const std::size_t result = served.find("session 1 request 350 (");
    ASSERT_NE(result, std::string::npos) << served;
    EXPECT_NE(served.find("session 1 request 326 sub-type 3 value 0 ", result), std::string::npos)
        << "back in the lobby\n"
        << served;
}

INSTANTIATE_TEST_SUITE_P(Routes, SoloRoutesEndToEnd, ::testing::ValuesIn(Routes),
                         [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

// The two replays a player watches: the battle just fought, from the result's
// game-set page, and a master's battle, from the profile's masters list.
class ReplayRoutesEndToEnd : public end_to_end::RouteTest {
protected:
    // What the HUD's first-turn line beginning with `lead` says, or nothing.
    static std::optional<std::string> FirstTurnLine(const std::string& log, const std::string& lead) {
        const std::size_t at = log.find(lead);
        if (at == std::string::npos) return std::nullopt;
        const std::size_t from = at + lead.size();
        return log.substr(from, log.find('\n', from) - from);
    }
    // Waits until client `name` is back in the lobby after its step `step`.
    ::testing::AssertionResult LobbyAfter(const std::string& name, const RouteStep& step) const {
        return Logged(name, Literally(step.TakenLine()) + "\n[\\s\\S]*the lobby shows");
    }
};

// The replay has ended when the battle's own end has played: the question
// whether to watch it again.
const RouteStep ReplayEnded = Expect("Panel_Msgbox/yesno/title", "The replay has ended. Watch it again?");
const RouteStep WatchNoMore = Tap("Panel_Msgbox/yesno/no");

// A solo route, surrendered; the game-set page's Replay plays the battle
// this client fought and recorded: its watched first turn is the fought one
// (against the computer, with the computer's hero rebuilt as it was), the
// replay plays to the battle's end, and No leaves for the lobby.
class OwnReplayEndToEnd : public ReplayRoutesEndToEnd, public ::testing::WithParamInterface<Route> {};

TEST_P(OwnReplayEndToEnd, TheResultsReplayPlaysTheBattleJustFoughtToItsEndAndNoLeavesForTheLobby)
{
    const Route& route = GetParam();
    Start("player", route.account,
          Steps({route.way, ToTheGameSet, {Tap("Panel_battle_sub/btnReplay"), ReplayEnded, WatchNoMore}}));
    ExpectEveryStepTaken("player");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(LobbyAfter("player", WatchNoMore));
    const std::string log = Log("player");
    const auto fought = FirstTurnLine(log, "the first own turn: ");
    const auto watched = FirstTurnLine(log.substr(log.find("--tap: Panel_battle_sub/btnReplay\n")),
                                       "the first turn watched: ");
    ASSERT_TRUE(fought && watched) << log;
    // The same hero with the same HP and skills, the same units of the other
    // side on the same cells.
    EXPECT_EQ(*watched, *fought);
    const auto first = FirstOwnTurnOf(log);
    ASSERT_TRUE(first) << log;
    EXPECT_EQ(first->hero, LobbysHero);
    EXPECT_FALSE(first->others.empty()) << log;
    if (route.computerHero != 0) {
        EXPECT_NE(std::find(first->others.begin(), first->others.end(), "hero " + std::to_string(route.computerHero)),
                  first->others.end())
            << "the computer's hero\n"
            << log;
    }
    EXPECT_TRUE(LinesWith(log, "damaged battle log").empty()) << log;
    EXPECT_TRUE(LinesWith(log, "cannot be").empty()) << log;
}

// Practice has no computer player; Versus AI has one, with its hero.
INSTANTIATE_TEST_SUITE_P(Routes, OwnReplayEndToEnd, ::testing::Values(Routes[0], Routes[5]),
                         [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

// The profile's own replays: a battle fought against the computer and
// surrendered, the lobby, the profile's "My replays" and its row's Play: the
// development server sends the battle the client uploaded, which plays to
// its end with the fought first turn; No leaves for the lobby. (A practice
// battle has no second player, and the page lists replays of two or more.)
TEST_F(ReplayRoutesEndToEnd, MyReplaysRowPlaysTheBattleFoughtToItsEndAndNoLeavesForTheLobby)
{
    const Route& route = Routes[5];
    const RouteStep play = Tap("Panel_Playerinfo/group1v1/btnReplay");
    Start("player", route.account,
          Steps({route.way, ToTheGameSet,
                 {Tap("Panel_battle_sub/btnLeave"), Tap("Panel_frame/btnPlayerInfo"), Tap("Panel_Playerinfo/btn05"), play,
                  ReplayEnded, WatchNoMore}}));
    ExpectEveryStepTaken("player");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(LobbyAfter("player", WatchNoMore));
    EXPECT_TRUE(ServerLogged("uploaded the replay of dev-" + std::to_string(route.stage) + "-[0-9]+ \\(stage " +
                             std::to_string(route.stage) + ", fight type " + std::to_string(route.fightType)));
    EXPECT_TRUE(ServerLogged("replay kept for player " + std::to_string(route.player) + ", with its battle"));
    EXPECT_TRUE(ServerLogged("asks for the battle log dev-" + std::to_string(route.stage) + "-[0-9]+: sent"));
    const std::string log = Log("player");
    const std::size_t played = log.find(play.TakenLine() + "\n");
    ASSERT_NE(played, std::string::npos) << log;
    const auto fought = FirstTurnLine(log.substr(0, played), "the first own turn: ");
    const auto watched = FirstTurnLine(log.substr(played), "the first turn watched: ");
    ASSERT_TRUE(fought && watched) << log;
    EXPECT_EQ(*watched, *fought) << "the watched first turn is the fought one";
    const auto first = FirstOwnTurnOf(log);
    ASSERT_TRUE(first) << log;
    EXPECT_EQ(first->hero, LobbysHero);
    EXPECT_NE(std::find(first->others.begin(), first->others.end(), "hero " + std::to_string(route.computerHero)),
              first->others.end())
        << "the computer's hero\n"
        << log;
    EXPECT_TRUE(LinesWith(log, "damaged").empty()) << log;
    EXPECT_TRUE(LinesWith(log, "cannot be").empty()) << log;
}

// The profile's masters list: a row's Play downloads that battle's log from
// the development server and plays it; the watched side's first turn shows
// its hero with its HP and skills and the other side's units; once the second
// round shows, the HUD's back button and Yes leave the replay for the lobby.
TEST_F(ReplayRoutesEndToEnd, AMastersRowsPlayWatchesThatBattleAndTheBackButtonLeavesForTheLobby)
{
    const RouteStep play = Tap("Panel_Playerinfo/group1v1/btnReplay");
    const RouteStep back = Tap("Panel_battle_main/btnView");
    const RouteStep leave = Tap("Panel_Msgbox/yesno/yes");
    Start("player", "dev1",
          {Tap("Panel_frame/btnPlayerInfo"), Tap("Panel_Playerinfo/btn04"), play,
           Expect("Panel_battle_main/lbRound", "Round 2"), back,
           Expect("Panel_Msgbox/yesno/title", "Leave the replay and go back to the lobby?"), leave});
    ExpectEveryStepTaken("player");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(LobbyAfter("player", leave));
    EXPECT_TRUE(ServerLogged("asks for the battle log 20260101120000-sample-stage-3: sent"));
    const std::string log = Log("player");
    const std::size_t played = log.find(play.TakenLine() + "\n");
    const std::size_t left = log.find(back.TakenLine() + "\n");
    ASSERT_TRUE(played != std::string::npos && left != std::string::npos) << log;
    // Watched between the Play and the back button.
    const auto watched = FirstTurnLine(log.substr(played, left - played), "the first turn watched: ");
    ASSERT_TRUE(watched) << log;
    const auto first = FirstOwnTurnOf("the first own turn: " + *watched);
    ASSERT_TRUE(first) << *watched;
    EXPECT_GT(first->hero, 0);
    EXPECT_GT(first->hp, 0);
    EXPECT_EQ(first->hudHp, std::to_string(first->hp) + "/" + std::to_string(first->maxHp));
    EXPECT_NE(first->skills, std::vector<int>(3, 0)) << "the hero's skills";
    EXPECT_FALSE(first->others.empty()) << "the other side's units\n" << *watched;
    EXPECT_TRUE(LinesWith(log, "cannot be").empty()) << log;
}

} // namespace

#endif // TACTICS_DEVELOPMENT
