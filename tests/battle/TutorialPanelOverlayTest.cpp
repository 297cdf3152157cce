/*
 * Checks how the overlay reaches a lesson's panel: the stage number picks a panel name, and the
 * panel registered under that name in PanelManager is shown and told of a finished step.
 * LessonScreen joins PanelBase with TutorialScreen and merely counts the reports. PanelManager is
 * reached through a shared instance, so the fixture removes the panel again after a test.
 */
#include "battle/TutorialPanelOverlay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/LogCapture.h"
#include "panels/PanelBase.h"
#include "panels/PanelManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A lesson screen that takes the step protocol.
class LessonScreen : public PanelBase, public TutorialScreen {
public:
    void ReportAction() override { ++clears; }
    int clears = 0;

protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}
};

class TutorialPanelOverlayTest : public ::testing::Test {
protected:
    // The body runs before the engine member is destroyed, so the panel is removed while the
    // engine still exists.
    ~TutorialPanelOverlayTest() override { PanelManager::Instance()->RemoveAndDestroyPanel(Lesson2Screen); }

    static constexpr const char* Lesson2Screen = "Panel_battle_tutorial";
    engine::Engine engine;
};

TEST_F(TutorialPanelOverlayTest, TheLessonsScreenIsShownAndTakesTheReportedStep)
{
    EXPECT_EQ(TutorialPanelOverlay::PanelName(61), "Panel_battle_tutorial_L1");
    EXPECT_EQ(TutorialPanelOverlay::PanelName(63), Lesson2Screen);

    engine::GameObject* object = engine::GameObject::Create(Lesson2Screen);
    // Starting inactive keeps a true PanelState below from merely reflecting the object's initial
    // state.
    object->SetActive(false);
    auto* screen = object->AddComponent<LessonScreen>();
    PanelManager* panels = PanelManager::Instance();
    panels->AddPanel(Lesson2Screen, screen);

    // Stage 62 reaches the screen registered above, under the same name that 63 yields.
    TutorialPanelOverlay overlay(62);
    overlay.MarkDirty();
    overlay.Show();
    EXPECT_TRUE(panels->PanelState(Lesson2Screen));
    overlay.stepClear();
    EXPECT_EQ(screen->clears, 1);
}

TEST_F(TutorialPanelOverlayTest, AReportedStepWithoutItsScreenIsAnError)
{
    testing_support::LogCapture log;
    TutorialPanelOverlay overlay(61);
    overlay.stepClear();
    // A fatal check, because the next line indexes the first entry.
    ASSERT_EQ(log.Lines(engine::LogType::Error).size(), 1u);
    EXPECT_NE(log.Lines(engine::LogType::Error)[0].find("Panel_battle_tutorial_L1"), std::string::npos);
}

} // namespace
} // namespace game
