// The replay bar opened from its template: speed steps, pause and resume,
// the sliding strip and the watch-again question, on a stepped clock.

#include "rules/board/BattleTime.h"
#include "battle/NetBattleQueue.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneServices.h"
#include "scenes/SceneStage.h"
#include "ui/battle/BattleHudComponents.h"
#include "ui/battle/hud/PanelBattleReplay.h"
#include "panels/FrameworkComponents.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/TextWidgets.h"
#include "panels/UISwitch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::testing {
namespace {

// Keeps every yes/no box open until the test answers it.
class HoldingGlobal final : public ISceneGlobal {
public:
    // Collider changes and transitions are left out: these tests need nothing from the scene but
    // its message boxes.
    void DoSetColliderEnable(bool) override {}
    ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    // Keeping the shared request lets a test answer it later, even after the panel that asked has
    // been hidden.
    void RequestMsgbox(const MsgboxPtr& request) override { boxes.push_back(request); }
    std::vector<MsgboxPtr> boxes;
};

// Builds an engine with a UI root, loads the bar and hands each test a running battle clock.
// Clicks, frames and answers are then given by hand. Much of what the bar changes is static state,
// so the destructor has to put it back for the next test.
class PanelBattleReplayTest : public ::testing::Test {
protected:
    // A fixed step turns frame counts into time: 15 frames are half a second.
    static constexpr double Frame = 1.0 / 30.0;

    PanelBattleReplayTest()
    {
        engine::Time::Reset();
        // Installed before the bar loads. The member is declared last but is already initialised
        // when the constructor body runs.
        SceneServices::InstallGlobal(global);
        RegisterFrameworkComponents(engine::ComponentRegistry::Shared());
        RegisterBattleHudComponents(engine::ComponentRegistry::Shared());
        engine::GameObject* root = engine::GameObject::Create("UI Root");
        auto* ui = root->AddComponent<engine::UIRoot>();
        // Manual height and screen height agree, so one UI unit is one pixel and the 720-wide
        // frame runs from -360 to 360.
        ui->SetManualHeight(1280);
        ui->SetScreenSize({720.0f, 1280.0f});
        root->AddComponent<SceneStage>()->SetUICamera(root);
        engine.Frame(Frame);
        PanelManager::Instance()->LoadPanelAndActive(PanelBattleReplay::PanelName, root);
        // Loading takes frames; looked up too early, the panel would be null, which each test
        // asserts against first.
        Frames(4);
        bar = PanelManager::Instance()->GetPanel<PanelBattleReplay>(PanelBattleReplay::PanelName);
        // Reset leaves the clock running, whatever happened during loading.
        BattleTime::Reset();
    }
    ~PanelBattleReplayTest() override
    {
        // The body runs before the members are destroyed, so tweens stop while the engine and the
        // stub still exist.
        engine::TweenManager::Default().KillAll();
        SceneServices::InstallGlobal(nullptr);
        // The speed steps and the pause change both the time scale and the action space, which are
        // static and would leak into later tests.
        engine::Time::SetTimeScale(1.0f);
        NetBattleQueue::SetActionSpace(NetBattleQueue::DefaultActionSpace);
        BattleTime::Reset();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine.Frame(Frame);
    }
    // Without a normal sprite the result is an empty string, so a comparison fails instead of
    // dereferencing nothing.
    std::string SpeedSprite() const
    {
        const auto& look = bar->btnSlowPlay->GetComponent<engine::UIButton>()->normalSprite;
        return look ? look->name : std::string();
    }
    bool On(const engine::Ref<engine::GameObject>& button) const { return button->GetComponent<UISwitch>()->Value(); }
    // Zero means fully in; StripOutX, a negative value, means fully out.
    float StripX() const { return bar->ReplayObject->GetTransform().LocalPosition().x; }
    // Calls the listener directly, so a click needs no pointer position.
    void Click(const engine::Ref<engine::GameObject>& button) { QxEventListener::Get(*button)->OnClick(); }

    engine::Engine engine;
    std::shared_ptr<HoldingGlobal> global = std::make_shared<HoldingGlobal>();
    // Not owned: the pointer is looked up from the PanelManager.
    PanelBattleReplay* bar = nullptr;
};

TEST_F(PanelBattleReplayTest, TheTemplateHasEveryPartAndStartsAtX1)
{
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->MissingParts(), std::vector<std::string>{});
    EXPECT_EQ(SpeedSprite(), "log_x1");
    // This is the x1 value that the third speed click must return to.
    EXPECT_FLOAT_EQ(NetBattleQueue::ActionSpace(), 0.3f);
}

TEST_F(PanelBattleReplayTest, SpeedClicksCycleThroughTheThreeSteps)
{
    ASSERT_NE(bar, nullptr);
    struct Step {
        const char* sprite;
        float actionSpace;
        float timeScale;
    };
    // Listed in click order, starting from x1. The x2 step shortens the action space and leaves
    // the time scale alone; log_x12 is the slow step, which lengthens the space to 2.0 and halves
    // the scale.
    const Step steps[] = {{"log_x2", 0.05f, 1.0f}, {"log_x12", 2.0f, 0.5f}, {"log_x1", 0.3f, 1.0f}};
    for (const Step& step : steps) {
        Click(bar->btnSlowPlay);
        EXPECT_EQ(SpeedSprite(), step.sprite);
        EXPECT_FLOAT_EQ(NetBattleQueue::ActionSpace(), step.actionSpace) << step.sprite;
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), step.timeScale) << step.sprite;
    }
    EXPECT_EQ(bar->SpeedMode(), 0);
}

TEST_F(PanelBattleReplayTest, ASpeedClickWhilePausedLeavesTheTimeScaleForTheResume)
{
    ASSERT_NE(bar, nullptr);
    Click(bar->btnPlay);
    EXPECT_FALSE(BattleTime::IsRunning());
    EXPECT_TRUE(On(bar->btnPlay));
    // Two clicks go from mode 0 to the slow step. Its action space applies at once, while its time
    // scale waits for the resume.
    Click(bar->btnSlowPlay);
    Click(bar->btnSlowPlay);
    EXPECT_EQ(SpeedSprite(), "log_x12");
    EXPECT_FLOAT_EQ(NetBattleQueue::ActionSpace(), 2.0f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << "the clock stands: no scale yet";
    Click(bar->btnPlay);
    EXPECT_TRUE(BattleTime::IsRunning());
    EXPECT_FALSE(On(bar->btnPlay));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
}

TEST_F(PanelBattleReplayTest, ThePauseAndResumePairRestoreTheSlowStep)
{
    ASSERT_NE(bar, nullptr);
    Click(bar->btnSlowPlay);
    Click(bar->btnSlowPlay);
    // Without a scale of 0.5 here, the 1.0 expected after the pause would prove nothing.
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
    Click(bar->btnPause);
    EXPECT_FALSE(BattleTime::IsRunning());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(On(bar->btnPause));
    EXPECT_FALSE(On(bar->btnSpeedUp));
    // The pair works as two exclusive switches: this one resumes the clock and turns the pause
    // switch off.
    Click(bar->btnSpeedUp);
    EXPECT_TRUE(BattleTime::IsRunning());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f) << "resuming keeps the step's pace";
    EXPECT_TRUE(On(bar->btnSpeedUp));
    EXPECT_FALSE(On(bar->btnPause));
}

TEST_F(PanelBattleReplayTest, TheStripSlidesOutAndBackWithAnOvershoot)
{
    ASSERT_NE(bar, nullptr);
    // The switch must be on before the slide, or finding it off afterwards would show no change.
    Click(bar->btnSpeedUp);
    ASSERT_TRUE(On(bar->btnSpeedUp));
    Click(bar->btnSwitch);
    EXPECT_FALSE(On(bar->btnSpeedUp)) << "a slide turns the pair off";
    // The arrow flips on the click itself, before a frame has run.
    EXPECT_FLOAT_EQ(bar->btnSwitch->GetTransform().LocalScale().x, -1.0f);
    float lowest = 0.0f;
    for (int i = 0; i < 15; ++i) {
        engine.Frame(Frame);
        // The overshoot exists only during the slide, so the lowest position is recorded frame by
        // frame; the end position alone would hide it.
        lowest = std::min(lowest, StripX());
    }
    EXPECT_FLOAT_EQ(StripX(), PanelBattleReplay::StripOutX);
    EXPECT_LT(lowest, PanelBattleReplay::StripOutX) << "out-back overshoots";

    bar->ListSwitch(false);
    Frames(2);
    EXPECT_FLOAT_EQ(StripX(), PanelBattleReplay::StripOutX) << "already out: nothing moves";

    Click(bar->btnSwitch);
    EXPECT_FLOAT_EQ(bar->btnSwitch->GetTransform().LocalScale().x, 1.0f);
    Frames(16);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);

    // Sliding out, the strip is off 0: a click there slides it back in.
    Click(bar->btnSwitch);
    // Three frames are a tenth of a second, which leaves the strip between the two ends.
    Frames(3);
    const float midway = StripX();
    EXPECT_LT(midway, 0.0f);
    EXPECT_GT(midway, PanelBattleReplay::StripOutX);
    Click(bar->btnSwitch);
    EXPECT_FLOAT_EQ(bar->btnSwitch->GetTransform().LocalScale().x, 1.0f);
    // Ending at exactly 0 also shows that the interrupted outward slide no longer pulls on the
    // strip.
    Frames(16);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
}

TEST_F(PanelBattleReplayTest, NoToWatchAgainResumesOnlyAClockThatRan)
{
    ASSERT_NE(bar, nullptr);
    struct Case {
        bool pausedBefore;
        bool runningAfter;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        // Both cases use the same bar, so the box list and the clock start afresh; boxes[0] is
        // then this round's question.
        global->boxes.clear();
        BattleTime::Reset();
        if (c.pausedBefore)
            BattleTime::Stop();
        Click(bar->btnReplay);
        // The question needs a frame before its box reaches the stub.
        Frames(1);
        ASSERT_EQ(global->boxes.size(), 1u);
        EXPECT_FALSE(BattleTime::IsRunning()) << "the question stops the clock";
        Click(bar->btnSlowPlay);
        EXPECT_EQ(bar->SpeedMode(), 0) << "other clicks wait for the answer";
        global->boxes[0]->Answer(MsgboxAck::No);
        // The answer is picked up in a later frame. The bar has to remember whether the clock ran
        // before the question: a clock paused beforehand stays paused after No.
        Frames(2);
        EXPECT_EQ(BattleTime::IsRunning(), c.runningAfter) << "paused before: " << c.pausedBefore;
    }
}

TEST_F(PanelBattleReplayTest, HidingTheBarDropsAPendingQuestion)
{
    ASSERT_NE(bar, nullptr);
    Click(bar->btnReplay);
    Frames(1);
    ASSERT_EQ(global->boxes.size(), 1u);
    PanelManager::Instance()->SetPanelActive(PanelBattleReplay::PanelName, false);
    Frames(1);
    // The box is still held by the stub, so it can be answered although the waiting task is gone.
    global->boxes[0]->Answer(MsgboxAck::No);
    Frames(2);
    EXPECT_FALSE(BattleTime::IsRunning()) << "the dropped task does not resume";
    PanelManager::Instance()->SetPanelActive(PanelBattleReplay::PanelName, true);
    Frames(1);
    // While a question is open such a click is ignored, so reaching mode 1 shows that hiding also
    // lifted that block.
    Click(bar->btnSlowPlay);
    EXPECT_EQ(bar->SpeedMode(), 1) << "the bar takes clicks again";
    EXPECT_EQ(SpeedSprite(), "log_x2");
}

// The bar as the player sees it: every button inside the 720-wide frame;
// of the three switches only the play/pause toggle shows (the resume and
// pause pair beside it did the same twice over), and the three are named
// apart (the toggle once read "Pause" beside the pause button).
TEST_F(PanelBattleReplayTest, TheBarsButtonsStandInsideTheFrameAndItsSwitchesAreNamedApart)
{
    ASSERT_NE(bar, nullptr);
    // Button positions are relative to the strip, so its own offset is added before comparing with
    // the frame.
    const float strip = StripX();
    int buttons = 0;
    for (engine::Transform* child : bar->ReplayObject->GetTransform().Children()) {
        engine::GameObject& button = child->GetGameObject();
        // Hidden buttons are skipped, which keeps the resume and pause switches out of the count.
        if (!button.ActiveSelf() || !button.GetComponent<engine::UIButton>())
            continue;
        const auto* widget = button.GetComponent<engine::UIWidget>();
        ASSERT_NE(widget, nullptr) << button.Name();
        const float x = strip + child->LocalPosition().x;
        EXPECT_GE(x - widget->Width() / 2.0f, -360.0f) << button.Name();
        EXPECT_LE(x + widget->Width() / 2.0f, 360.0f) << button.Name();
        ++buttons;
    }
    // The count also guards the loop: with no buttons found, the bounds would pass unchecked.
    EXPECT_EQ(buttons, 4) << "play/pause, speed, watch again, slide";
    EXPECT_TRUE(bar->btnPlay->ActiveSelf());
    EXPECT_FALSE(bar->btnSpeedUp->ActiveSelf());
    EXPECT_FALSE(bar->btnPause->ActiveSelf());
    std::vector<std::pair<int, int>> names;
    for (const auto* toggle : {&bar->btnSpeedUp, &bar->btnPause, &bar->btnPlay}) {
        // The argument true includes inactive objects, needed because two of the three switches
        // are hidden.
        const auto* label = (*toggle)->GetComponentInChildren<QXLabel>(true);
        ASSERT_NE(label, nullptr) << (*toggle)->Name();
        names.emplace_back(int(label->UITypeID), label->UIStringID);
    }
    // std::unique removes only neighbouring duplicates, so the pairs are sorted first; it returns
    // the end when all differ.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "no two switches say the same";
}

} // namespace
} // namespace game::testing
