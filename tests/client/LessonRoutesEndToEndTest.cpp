// The lessons, played as a player plays them: dev1 signs in at the
// development server, opens the quest menu and its lessons, and starts a
// lesson from the tutor's list. Every step of the lesson's overlay is then
// done as the overlay asks, by taps alone: a tap anywhere where its tap area
// waits, a tap on the board cell its ring points at (to walk, to attack, to
// aim a skill), a tap on the HUD button it uncovers (end turn, a skill or
// summoner skill), each once the step's bubble shows. Its first own turn shows the
// lesson's hero on the board with its HP and skills and the other side's
// units; the lesson's win screen follows its last step and its way out
// brings the lobby back with the tutor's list. A lesson won for the first
// time is reported done to the server; one the player has seen is not
// reported again.

#ifdef TACTICS_DEVELOPMENT

#include "RouteClients.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace end_to_end;

struct Lesson {
    const char* name;
    // The tutor's entry (lesson stage 61 + entry).
    int entry;
    // Its overlay's panel.
    const char* overlay;
    // From the lesson's first bubble to its win screen.
    std::vector<RouteStep> steps;
    // The lesson's hero, a unit of the lesson's board.
    int unit;
    // Whether the win is news to the server: the sample player has seen
    // the first lesson already, and a lesson marked done is not reported again.
    bool reported;
};

void PrintTo(const Lesson& lesson, std::ostream* out)
{
    *out << lesson.name;
}

// The step's bubble shows, then what the step asks.
std::vector<RouteStep> When(const std::string& overlay, int bubble, const RouteStep& then)
{
    const std::string name = (bubble < 10 ? "bubble0" : "bubble") + std::to_string(bubble);
    return {Expect(overlay + "/" + name, "*"), then};
}

// Where the step's bubble stays up from the step before, the pointing hand
// shows what to do once the focus ring has moved there.
std::vector<RouteStep> Pointed(const std::string& overlay, const RouteStep& then)
{
    return {Expect(overlay + "/FingerTeacher", "*"), then};
}

const std::string First = "Panel_battle_tutorial_L1";
const std::string Other = "Panel_battle_tutorial";
const RouteStep EndTurn = Tap("Panel_battle_main/UIBtnTurn");
const RouteStep TapAnywhere = Tap(Other + "/allcollider");

// The HUD's skill buttons: 0 to 2 the hero's skills, 3 and 4 the summons.
RouteStep Skill(int button)
{
    return Tap("Panel_battle_main/SkillButton0" + std::to_string(button));
}

// Walking, a normal attack, ending the turn, healing on the healing ground.
const Lesson Lessons[] = {
    {"WalkAttackAndHeal", 0, First.c_str(),
     Steps({{Tap(First + "/allcollider"), Tap(First + "/allcollider")},
            When(First, 3, Tap("board/2,2")),
            When(First, 4, Tap("board/2,4")),
            When(First, 5, EndTurn),
            When(First, 6, Tap("board/2,0")),
            When(First, 7, EndTurn),
            {Tap(First + "/allcollider")}}),
     602, false},
    // The two summons and the three hero skills, each on its target.
    {"SummonsAndSkills", 2, Other.c_str(),
     Steps({{TapAnywhere, TapAnywhere},
            When(Other, 2, Skill(3)),
            Pointed(Other, Tap("board/1,4")),
            When(Other, 3, Tap("board/2,4")),
            When(Other, 4, Skill(0)),
            When(Other, 5, Tap("board/2,3")),
            {TapAnywhere, TapAnywhere},
            When(Other, 8, Skill(1)),
            Pointed(Other, Tap("board/2,4")),
            When(Other, 9, Skill(2)),
            When(Other, 10, Tap("board/2,4")),
            When(Other, 11, Skill(4)),
            Pointed(Other, Tap("board/2,5")),
            {TapAnywhere}}),
     602, true},
};

class LessonRoutesEndToEnd : public RouteTest, public ::testing::WithParamInterface<Lesson> {};

TEST_P(LessonRoutesEndToEnd, TheTutorsLessonIsPlayedAsItsOverlayAsksToItsWinAndTheLobby)
{
    const Lesson& lesson = GetParam();
    const std::string overlay = lesson.overlay;
    const std::vector<RouteStep> way = {Tap("Panel_lobby/btnMenuEvent"), Tap("Panel_lobby/btnTutorial"),
                                        Tap("Panel_newbie_tutor/entry" + std::to_string(lesson.entry) + "/btnLevel")};
    // The win screen's way out (its retry button turns into it at the win).
    const std::vector<RouteStep> out = {Expect(overlay + "/btnRetry/label", "*"), Tap(overlay + "/btnRetry")};
    Start("player", "dev1", Steps({way, lesson.steps, out}));
    ExpectEveryStepTaken("player");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Logged("player", "--tap: " + Literally(overlay) +
                                     "/btnRetry\n[\\s\\S]*the lobby shows"));
    const std::string log = Log("player");
    const auto first = FirstOwnTurnOf(log);
    ASSERT_TRUE(first) << log;
    // A lesson is a match of its own, played on this client: its player 1
    // against the stage's computer.
    EXPECT_EQ(first->player, 1u);
    EXPECT_EQ(first->unit, lesson.unit) << "the lesson's hero";
    EXPECT_GT(first->hp, 0);
    EXPECT_EQ(first->hudHp, std::to_string(first->hp) + "/" + std::to_string(first->maxHp));
    EXPECT_NE(first->skills, std::vector<int>(3, 0)) << "the hero's skills";
    EXPECT_FALSE(first->others.empty()) << "the other side's units\n" << log;
    // The lesson's screen tutorial (its stage less 57) marked done.
    const std::string done = "request 327 sub-type 19 screen tutorial " + std::to_string(61 + lesson.entry - 57) + " ";
    if (lesson.reported) {
        EXPECT_TRUE(ServerLogged(Literally(done)));
    } else {
        EXPECT_EQ(server.Log().find(done), std::string::npos) << "seen before: not reported again\n" << server.Log();
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonRoutesEndToEnd, ::testing::ValuesIn(Lessons),
                         [](const ::testing::TestParamInfo<Lesson>& info) { return std::string(info.param.name); });

} // namespace

#endif // TACTICS_DEVELOPMENT
