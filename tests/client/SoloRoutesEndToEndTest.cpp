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
#include <ostream>
#include <string>
#include <vector>

namespace {

using end_to_end::Expect;
using end_to_end::FirstOwnTurnOf;
using end_to_end::RouteStep;
using end_to_end::Steps;
using end_to_end::Tap;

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
};

// The lobby's hero, a fresh client's: Wren.
constexpr int LobbysHero = 2;

class SoloRoutesEndToEnd : public end_to_end::RouteTest, public ::testing::WithParamInterface<Route> {};

TEST_P(SoloRoutesEndToEnd, TheLobbysButtonsLeadToABattleOfTheLobbysHeroThatEndsInTheLobby)
{
    const Route& route = GetParam();
    // The first own turn, ended once its clock runs; the surrender, the
    // result's pages and the lobby.
    const std::vector<RouteStep> battle = {Tap("Panel_hero_prepare/Btn_start"),
                                           Expect("Panel_battle_main/turnEffect", "Your turn"),
                                           Expect("Panel_battle_main/lbRoundTime", "*"),
                                           Tap("Panel_battle_main/UIBtnTurn"),
                                           Tap("Panel_battle_main/btnMenu"),
                                           Tap("Panel_battle_main/option0"),
                                           Tap("Panel_Msgbox/yesno/yes"),
                                           Tap("Panel_battle_sub/btnNext"),
                                           Tap("Panel_battle_sub/btnLeave")};
    Start("player", route.account, Steps({route.way, battle}));
    ASSERT_TRUE(ServerLogged("enters stage " + std::to_string(route.stage) + " as fight type " +
                             std::to_string(route.fightType) + " "));
    ExpectEveryStepTaken("player");
    if (HasFatalFailure()) return;
    const std::string log = Log("player");
    const auto first = FirstOwnTurnOf(log);
    ASSERT_TRUE(first) << log;
    EXPECT_EQ(first->player, route.player);
    EXPECT_EQ(first->hero, LobbysHero) << "the hero the lobby shows";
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

} // namespace

#endif // TACTICS_DEVELOPMENT
