// The tutorial player: a group's rows chained as steps on its own
// executor, the waits for input, time, screens and a screen's report, the
// skip button, a second group asked for while one plays, and the step
// presentations (spotlight, message boxes, the hand and the bubble's room).

#include "PanelTestWorld.h"

#include "design/DesignTestSupport.h"
#include "design/TutorialDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UISprite.h"
#include "support/DesignValues.h"
#include "support/LogCapture.h"
#include "support/ReferenceImage.h"
#include "panels/PanelSceneServices.h"
#include "panels/PanelTutorial.h"
#include "panels/QxEventListener.h"
#include "panels/UIEventCollector.h"
#include "panels/WidgetNeighbours.h"

#include <gtest/gtest.h>

#include <cmath>

namespace panel_testing {
namespace {

using game::PanelTutorial;
using game::TutorialDataPacket;
using game::TutorialGameData;

// The tests fill this by position, so the order of the fields matters. {5, Wait, 0, "", {500}} is
// group 5, type 6, command 0, no screen name and a first parameter of 500; fields left out keep
// the defaults here.
struct Step {
    int group;
    int type;
    int cmd = 0;
    const char* ui = "";
    std::array<int, 3> parm{};
    const char* text = "";
    float direction = 0;
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
};

TutorialGameData Row(const Step& s) {
    TutorialGameData row;
    row.group = s.group;
    row.type = s.type;
    row.cmd = s.cmd;
    row.ui = testing_support::HeldText(s.ui);
    // The row gets three parameters in any case; those a test leaves out are 0.
    row.parm = {s.parm[0], s.parm[1], s.parm[2]};
    row.text = testing_support::HeldText(s.text);
    row.direction = s.direction;
    row.posX = s.x;
    row.posY = s.y;
    row.scaleX = s.scaleX;
    row.scaleY = s.scaleY;
    return row;
}

// A screen whose wait hook reports completion once its condition holds.
class WaitingScreen : public RecordingPanel {
public:
    // Keeps the first parameter of a step handed to this screen, or -1 for an empty list, so a
    // test can see which steps arrived and in what order.
    void onPanelTutorial(const std::vector<int>& parm) override { handed.push_back(parm.empty() ? -1 : parm[0]); }
    void onPanelWaitTutorial(const std::vector<int>& parm) override {
        // Counted before the condition is looked at, so polling can be proved while the screen is
        // not done yet.
        ++polls;
        // A report needs both the done flag and a first parameter of 1.
        if (!done || parm.empty() || parm[0] != 1) return;
        if (auto* tutorial = game::PanelManager::Instance()->GetPanel<PanelTutorial>(PanelTutorial::PanelName))
            tutorial->OnSetComplete();
    }
    std::vector<int> handed;
    int polls = 0;
    bool done = false;
};

class PanelTutorialTest : public PanelTestWorld {
protected:
    // These values go into a row's type and must match the numbers the tutorial switches on. The
    // first test uses 0, 14 and 99 precisely because they are not in this list.
    enum { Focus = 1, Msgbox = 2, Arrow = 3, Click = 4, Press = 5, Wait = 6, Finger = 7, WaitComplete = 8, Skip = 10,
           WaitPanel = 12 };

    PanelTutorialTest() {
        // Loading is a routine too, so it needs the starter and a few frames before the panel can
        // be fetched.
        starter + manager->LoadPanel(PanelTutorial::PanelName, root);
        Frame(3);
        tutorial = manager->GetPanel<PanelTutorial>(PanelTutorial::PanelName);
    }
    // The table is reached as a single shared instance; clearing it keeps one test's rows out of
    // the next.
    ~PanelTutorialTest() override { TutorialDataPacket::ClearInstance(); }

    void Rows(std::initializer_list<Step> steps) {
        std::vector<TutorialGameData> rows;
        for (const Step& s : steps) rows.push_back(Row(s));
        table = design_test::LoadRows<TutorialDataPacket>(std::move(rows));
        // A failed ASSERT here leaves this helper, not the test that called it.
        ASSERT_TRUE(table);
    }
    // Opens the screen and plays the group from a starter's executor.
    void Play(int group) {
        manager->SetPanelActive(PanelTutorial::PanelName, true);
        starter + tutorial->coPlayTutorial(group);
        // The first frame sets the routine going, so the group has already begun when Play
        // returns.
        Frame();
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The starter belongs to the test and is not driven by the engine. Run alone would
            // leave the lesson standing still, so tests here advance with Frame, which updates the
            // starter first.
            starter.Update();
            Run(1);
        }
    }
    // The play routine stays on the starter until its group is over, so an idle starter means that
    // nothing is playing or waiting to play.
    bool Playing() const { return !starter.isIdle(); }
    static bool Logged(const testing_support::LogCapture& log, engine::LogType type, const std::string& text) {
        for (const std::string& line : log.Lines(type))
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    static void Fire(engine::GameObject* object, bool longPress = false) {
        // Calls the listener directly, past the camera and its hit test, so what a step accepts is
        // tested apart from where things lie on the screen.
        auto* listener = engine::UIEventListener::Get(*object);
        if (longPress) listener->onLongPress.Invoke(*object);
        else listener->onClick.Invoke(*object);
    }

    PanelTutorial* tutorial = nullptr;
    game::QxCoroutineExecuter starter;
    std::shared_ptr<TutorialDataPacket> table;
};

TEST_F(PanelTutorialTest, AGroupOfOtherStepTypesOnlyClosesTheScreenOnItsNextTick) {
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->MissingParts().empty());
    Rows({{5, 0}, {5, 14}, {5, 99}});
    Play(5);
    // The steps do nothing, yet the screen is still open after the first frame and closes in the
    // frames that follow.
    EXPECT_TRUE(PanelTutorial::isTutorial());
    Frame(2);
    EXPECT_FALSE(PanelTutorial::isTutorial());
    EXPECT_FALSE(Playing());
}

// A lesson the design data lacks once left its screen open with nothing on
// it: an empty box over the game, and the game waiting on a lesson that
// never ran. It is skipped with a warning, and the screen closes; a lesson
// that plays meanwhile keeps it.
TEST_F(PanelTutorialTest, AMissingGroupIsLoggedAndSkippedAndLeavesNoScreenOpen)
{
    Rows({{5, Wait, 0, "", {100}}});
    testing_support::LogCapture log;
    Play(6);
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(Logged(log, engine::LogType::Warning, "the lesson 6 is not in the design data: skipped"));
    EXPECT_TRUE(log.Lines(engine::LogType::Error).empty());
    Frame(3);
    EXPECT_FALSE(PanelTutorial::isTutorial()) << "no empty screen";
    // The scene services must agree with the panel here, as the game asks them whether a lesson is
    // running.
    game::PanelSceneServices services(root);
    EXPECT_FALSE(services.IsTutorialRunning());

    Play(5);
    starter + tutorial->coPlayTutorial(6);
    // Lesson 5 waits 100 ms, about three frames, and this is the second. It is still playing when
    // lesson 6 is turned away, so the screen has to stay.
    Frame();
    EXPECT_TRUE(PanelTutorial::isTutorial()) << "lesson 5 still plays on it";
    EXPECT_TRUE(Playing());
}

TEST_F(PanelTutorialTest, AWaitStepWaitsItsSecondsAndTheBattlePlaysThroughTheLoadedPanel) {
    Rows({{5, Wait, 0, "", {500}}, {6, Wait, 0, "", {0}}});
    ASSERT_EQ(PanelTutorial::Loaded(), tutorial);
    starter + PanelTutorial::Loaded()->PlayTutorial(5);
    // The parameter is in milliseconds. Ten frames are 0.33 s, short of the 0.5 s asked for; with
    // the next eight it is 0.6 s, past the end.
    Frame(10);
    EXPECT_TRUE(Playing());
    Frame(8);
    EXPECT_FALSE(Playing()) << "half a second later";
    // A zero wait still takes its 0.01 s.
    Play(6);
    EXPECT_TRUE(Playing());
    Frame(3);
    EXPECT_FALSE(Playing());
}

TEST_F(PanelTutorialTest, AClickStepWithCommandZeroTakesCollidersOtherwiseOnlyTheButton) {
    auto* screen = MakePanel<WaitingScreen>("Panel_target", {10});
    Rows({{5, Click, 0, "Panel_target", {7}}, {6, Click, 1, "Panel_target", {8}}});
    Play(5);
    Frame(2);
    EXPECT_TRUE(tutorial->Collider[0]->ActiveSelf());
    // With command 0 a long press counts as well as a click, and on a collider other than the
    // first.
    Fire(tutorial->Collider[1].Get(), true);
    Frame(3);
    EXPECT_FALSE(Playing());
    // The target screen was never shown in this test, yet it is handed the step's parameter, once.
    EXPECT_EQ(screen->handed, std::vector<int>{7});

    Play(6);
    Frame(2);
    // The same input that would end a command 0 step is sent first and must be ignored.
    Fire(tutorial->Collider[0].Get());
    Frame(3);
    EXPECT_TRUE(Playing()) << "a collider does not count for another command";
    Fire(tutorial->Button.Get());
    Frame(3);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(screen->handed, (std::vector<int>{7, 8}));
}

TEST_F(PanelTutorialTest, ALongPressStepDropsPlainClicks) {
    Rows({{5, Press}});
    Play(5);
    Frame(2);
    // The plain click goes first: were it accepted, the lesson would be over before the long
    // press.
    Fire(tutorial->Button.Get());
    Frame(3);
    EXPECT_TRUE(Playing());
    Fire(tutorial->Button.Get(), true);
    Frame(3);
    EXPECT_FALSE(Playing());
}

TEST_F(PanelTutorialTest, AWaitCompleteStepDropsAnEarlierReportAndPollsItsScreenUntilANewOne) {
    auto* screen = MakePanel<WaitingScreen>("Panel_target", {10});
    // The three groups cover a screen that exists, a step that names none, and a name that is not
    // registered.
    Rows({{5, WaitComplete, 0, "Panel_target", {1}}, {6, WaitComplete, 1, ""}, {7, WaitComplete, 1, "Panel_gone"}});
    tutorial->OnSetComplete();
    Play(5);
    Frame(5);
    EXPECT_TRUE(Playing()) << "the report before the step is dropped";
    // More than two polls in a handful of frames show that the screen is asked repeatedly, not
    // once.
    EXPECT_GT(screen->polls, 2);
    // Input does not end this step, so the colliders stay off.
    EXPECT_FALSE(tutorial->Collider[0]->ActiveSelf());
    screen->done = true;
    Frame(3);
    EXPECT_FALSE(Playing());

    Play(6);
    Frame(2);
    EXPECT_FALSE(Playing()) << "no screen named: it passes";
    testing_support::LogCapture log;
    Play(7);
    Frame(2);
    EXPECT_FALSE(Playing());
    // An unknown screen is logged and passed over, so a wrong name in the data cannot hold up the
    // lesson for good.
    EXPECT_TRUE(Logged(log, engine::LogType::Warning, "Panel_gone is null!?"));
}

TEST_F(PanelTutorialTest, AWaitPanelStepWaitsForItsScreenToShow) {
    auto* screen = MakePanel<WaitingScreen>("Panel_target", {10});
    Rows({{5, WaitPanel, 0, "Panel_target"}});
    Play(5);
    Frame(4);
    EXPECT_TRUE(Playing());
    // The target was created inactive, so this is the first time it is shown; the step ends within
    // a few frames of it.
    manager->SetPanelActive("Panel_target", true);
    Frame(4);
    EXPECT_TRUE(screen->IsActive());
    EXPECT_FALSE(Playing());
}

TEST_F(PanelTutorialTest, SkippingInTheMiddleOfAWaitEndsTheStarterOnItsNextTick) {
    // The skip row shows its button and lets the group move on. The wait is 60 s, or 1800 frames,
    // so an end after a few frames can come from the skip alone.
    Rows({{5, Skip, 1}, {5, Wait, 0, "", {60000}}});
    Play(5);
    Frame(2);
    ASSERT_TRUE(tutorial->SkipBtn->ActiveSelf());
    game::QxEventListener::Get(*tutorial->SkipBtn)->OnClick();
    Frame(2);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(PanelTutorial::isTutorial());
}

TEST_F(PanelTutorialTest, ASecondGroupWaitsForTheFirstThenPlaysOnTheReopenedScreen) {
    Rows({{5, Click, 1}, {6, Click, 1}});
    Play(5);
    // Asked for while group 5 waits for its click, so the second routine has to hold back without
    // disturbing the first.
    starter + tutorial->coPlayTutorial(6);
    Frame(2);
    EXPECT_EQ(tutorial->PlayingGroup(), 5);
    Fire(tutorial->Button.Get());
    // Four frames leave room for the first group to finish and for the screen to open again for
    // the second.
    Frame(4);
    EXPECT_TRUE(PanelTutorial::isTutorial()) << "reopened for the second group";
    EXPECT_EQ(tutorial->PlayingGroup(), 6);
    EXPECT_TRUE(Playing());
    Fire(tutorial->Button.Get());
    Frame(4);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(PanelTutorial::isTutorial());
}

TEST_F(PanelTutorialTest, ASpotlightOpensFromScaleTwentyAndItsMaskNeverShrinksBelowTheOldPose) {
    // Command 1 opens the spotlight at (300, -400) with scale 2, and command 2 moves it to the
    // centre at scale 1. The click steps hold the lesson in between so that both poses can be
    // measured.
    Rows({{5, Focus, 1, "", {0}, "", 0, 300, -400, 2, 2}, {5, Click, 1}, {5, Focus, 2, "", {0}, "", 0, 0, 0, 1, 1},
          {5, Click, 1}});
    Play(5);
    engine::UISprite& mask = *tutorial->StepFocus;
    Frame(1);
    EXPECT_TRUE(mask.GetGameObject().ActiveSelf());
    // The scale falls by 18 in 0.35 s, about 1.7 a frame, so the tolerance of 2 allows for one
    // frame already played.
    EXPECT_NEAR(mask.GetTransform().LocalScale().x, 20.0f, 2.0f);
    Frame(5);
    EXPECT_NEAR(mask.GetTransform().LocalScale().x, 11.0f, 2.0f) << "linear from 20 to 2 in 0.35 s";
    Frame(10);
    EXPECT_FLOAT_EQ(mask.GetTransform().LocalScale().x, 2.0f);
    EXPECT_EQ(mask.GetTransform().LocalPosition(), glm::vec3(300, -400, 0));
    // The move to the centre keeps the width the far corner needs at scale 2.
    const float top = game::PanelFrame::GetTopAnchor().y;
    // The mask's width is stored before scaling, so the reach to the far corner is divided by the
    // scale. With a top of 640 the old pose would need (480 + 300) * 2.5 / 2 = 975 and the new one
    // 480 * 2.5 = 1200. The larger of the two is expected, since the mask has to cover both ends
    // of the move.
    const int oldWidth = int(std::ceil((top * 0.75f + 300.0f) * 2.5f / 2.0f));
    const int newWidth = int(std::ceil((top * 0.75f) * 2.5f / 1.0f));
    Fire(tutorial->Button.Get());
    Frame(15);
    EXPECT_EQ(mask.Width(), std::max(oldWidth, newWidth));
    EXPECT_FLOAT_EQ(mask.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(mask.GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
}

TEST_F(PanelTutorialTest, TheMessageBackgroundGrowsPastALabelOf212AndAnArrowAtTheMiddlePointsUp) {
    Rows({{5, Msgbox, 1, "", {0, 1}, "first", 0, 10, 20}, {6, Arrow, 1, "", {0}, "second", 0, 120, 0}});
    engine::UILabel& label = *tutorial->lbMsgText;
    // A clamped label keeps the height set here; otherwise it could follow its text and spoil the
    // sums below.
    label.SetOverflow(engine::TextOverflow::ClampContent);
    label.SetHeight(212);
    Play(5);
    Frame(2);
    // Up to a label height of 212 the background is 380. One unit more in the label, 213, gives
    // one more here, 381.
    EXPECT_EQ(tutorial->spMessageBG->Height(), 380);
    // The second parameter of the row is 1 here and turns the tip on; the arrow row leaves it at 0
    // and the tip is off again.
    EXPECT_TRUE(tutorial->AutoPlayTip->ActiveSelf());
    EXPECT_EQ(tutorial->Msgbox->GetTransform().LocalPosition(), glm::vec3(10, 20, 0));
    EXPECT_FALSE(tutorial->Arrow->ActiveSelf());
    label.SetHeight(213);
    Play(6);
    Frame(2);
    EXPECT_EQ(tutorial->spMessageBG->Height(), 381);
    EXPECT_FALSE(tutorial->AutoPlayTip->ActiveSelf());
    EXPECT_TRUE(tutorial->Arrow->ActiveSelf());
    EXPECT_EQ(tutorial->Arrow->GetTransform().LocalPosition().y, -89.0f) << "text below the point";
    EXPECT_EQ(tutorial->Message->GetTransform().LocalPosition(), glm::vec3(-120, -259, 0));
    // A direction of 0 leaves the choice to the position. At y = 0 the arrow points up, and one
    // unit lower it already takes direction 2.
    EXPECT_EQ(PanelTutorial::ArrowDirection(0, {0, -1, 0}), 2);
}

TEST_F(PanelTutorialTest, TheHandTurnsByItsPositionAndPutsItsTextBesideIt) {
    struct Case {
        glm::vec3 pos;
        int index;
    };
    // The values sit at the limits: 201 to either side turns the hand while 200 does not, and -451
    // is low enough to turn it.
    for (const Case& c : {Case{{0, -451, 0}, 1}, Case{{-201, 0, 0}, 2}, Case{{201, 0, 0}, 3}, Case{{200, 0, 0}, 0}})
        EXPECT_EQ(PanelTutorial::FingerIndex(0, c.pos), c.index) << c.pos.x << "," << c.pos.y;
    // A direction given by the row counts from one and the index from zero, so 3 becomes 2. A
    // direction of 5 has no index and gives -1.
    EXPECT_EQ(PanelTutorial::FingerIndex(3, {}), 2);
    EXPECT_EQ(PanelTutorial::FingerIndex(5, {}), -1);

    // The second row's direction of 9 is refused with a warning, and the hand placed by the first
    // row must survive it. The click step keeps the lesson open for the checks.
    Rows({{5, Finger, 1, "", {0}, "here", 0, 0, -451}, {5, Finger, 7, "", {0}, "", 9}, {5, Click, 1}});
    testing_support::LogCapture log;
    Play(5);
    Frame(2);
    EXPECT_TRUE(tutorial->FingerTeacher->ActiveSelf());
    EXPECT_EQ(tutorial->FingerTeacher->GetTransform().LocalPosition(), glm::vec3(0, -451, 0));
    // Index 1 turns the hand half a circle, and the text then stands 105 above it.
    EXPECT_NEAR(tutorial->FingerNormal->GetTransform().LocalEulerAngles().z, 180.0f, 1e-3);
    EXPECT_FALSE(tutorial->FingerClick->ActiveSelf());
    EXPECT_EQ(tutorial->lbFingerText->GetTransform().LocalPosition(), glm::vec3(0, 105, 0));
    EXPECT_EQ(tutorial->lbFingerText->Text(), "here");
    EXPECT_TRUE(Logged(log, engine::LogType::Warning, "direction 9 is skipped"));
}

TEST_F(PanelTutorialTest, ASpotlightOfScaleZeroIsSkippedWithAWarning) {
    // The mask's width is divided by the scale, so a scale of 0 has no usable width. The step is
    // dropped before the mask is shown.
    Rows({{5, Focus, 1, "", {0}, "", 0, 0, 0, 0, 1}});
    testing_support::LogCapture log;
    Play(5);
    Frame(2);
    EXPECT_FALSE(tutorial->StepFocus->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Logged(log, engine::LogType::Warning, "scale 0 is skipped"));
}

TEST_F(PanelTutorialTest, TheBubbleTakesTheSideWithRoomForItsText) {
    // Column 5: no room to the right; 400 above the unit in row 5.
    EXPECT_EQ(PanelTutorial::BubbleDirection(100, 300, 5, 5), 2);
    // The 300 of the line above is less than the 400 of room and gives 2, while 500 is more and
    // gives 3. Exactly 400 is neither, and gives 1.
    EXPECT_EQ(PanelTutorial::BubbleDirection(100, 500, 5, 5), 3);
    EXPECT_EQ(PanelTutorial::BubbleDirection(100, 400, 5, 5), 1);
    // Row 7: no room above; 300 to the right in column 2.
    EXPECT_EQ(PanelTutorial::BubbleDirection(400, 50, 2, 7), 3);
    // The same pattern sideways, with 300 of room: 400 is too wide, 200 fits, and an exact 300
    // again gives 1.
    EXPECT_EQ(PanelTutorial::BubbleDirection(200, 50, 2, 7), 4);
    EXPECT_EQ(PanelTutorial::BubbleDirection(300, 50, 2, 7), 1);
}

TEST_F(PanelTutorialTest, AMessageWithSpotlightAndHandAtTheDesignSizeMatchesItsReference) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    // Spotlight, arrow and hand share the point (0, -200), so the picture shows them together. The
    // closing click step keeps them on the screen.
    Rows({{5, Skip, 1}, {5, Focus, 1, "", {0}, "", 0, 0, -200, 1.5f, 1.5f},
          {5, Arrow, 1, "", {0, 1}, "Tap the glowing cell to move.", 2, 0, -200},
          {5, Finger, 1, "", {0}, "Here", 1, 0, -200}, {5, Click, 1}});
    Play(5);
    // Twenty frames are 0.67 s, well past the spotlight's 0.35 s, so the picture is taken after it
    // has settled.
    Frame(20);
    testing_support::ExpectMatchesReferenceImage(device->ReadPixels(),
                                                 testing_support::testDataDir() / "ui" / "tutorial_step.png",
                                                 "tutorial_step");
    // The fixture's engine lives longer than this renderer, so the two are parted before the
    // renderer goes.
    renderer.Detach();
}

} // namespace
} // namespace panel_testing
