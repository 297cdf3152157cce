/*
 * Checks the life cycle that PanelBase gives a panel: hook order, redraws, the state the manager
 * records, cached UI strings and the workers' lifetime. RecordingPanel writes down its hooks, the
 * last value passed to it and its redraw count. MakePanel creates panels the manager knows, tests
 * show or hide them, and frames are stepped where work is put off, such as the start hook and
 * redraws. One test builds a panel without the manager to show which hooks then stay silent.
 */
#include "PanelTestWorld.h"

#include "design/DesignTestSupport.h"
#include "design/UiStringDataPacket.h"
#include "engine/core/Engine.h"
#include "support/DesignValues.h"

#include <gtest/gtest.h>

namespace {

using panel_testing::PanelTestWorld;
using panel_testing::RecordingPanel;

class PanelBaseTest : public PanelTestWorld {};

TEST_F(PanelBaseTest, TheFirstShowRunsTheHooksInOrderAndRedrawsOnce) {
    RecordingPanel* panel = MakePanel("A", {10});
    panel->SetActive(true, 42);
    Run(1);
    // The value is handed over before the panel wakes, so "set active" comes ahead of "awake".
    const std::vector<std::string> expected = {"set active", "awake", "enable", "start"};
    EXPECT_EQ(panel->hooks, expected);
    EXPECT_EQ(std::any_cast<int>(panel->lastValue), 42);
    EXPECT_EQ(panel->dirtyCount, 1);
}

TEST_F(PanelBaseTest, MarkingDirtyThreeTimesInAFrameRedrawsOnce) {
    RecordingPanel* panel = MakePanel("A", {10});
    panel->SetActive(true);
    Run(1);
    panel->MarkUIDirty();
    panel->MarkUIDirty();
    panel->MarkUIDirty();
    Run(1);
    // One redraw from the first show and one for the three marks together make 2; the next frame
    // has no mark and adds none.
    EXPECT_EQ(panel->dirtyCount, 2);
    Run(1);
    EXPECT_EQ(panel->dirtyCount, 2);
}

TEST_F(PanelBaseTest, ShowingAShownPanelOnlyPassesTheValueOn) {
    RecordingPanel* panel = MakePanel("A", {10});
    panel->SetActive(true);
    Run(1);
    // Drops the hooks of the first show, so only what the second call does is compared.
    panel->hooks.clear();
    panel->SetActive(true, std::string("again"));
    EXPECT_EQ(panel->hooks, std::vector<std::string>{"set active"});
    EXPECT_EQ(std::any_cast<std::string>(panel->lastValue), "again");
    // A second show must not enter the panel in its layer again.
    EXPECT_EQ(manager->LayerPanels(UILayer).size(), 1u);
}

TEST_F(PanelBaseTest, AHiddenPanelRecordsItsRequestedStateFalse) {
    RecordingPanel* panel = MakePanel("A", {10});
    manager->SetPanelActive("A", true);
    Run(1);
    ASSERT_TRUE(panel->IsActive());
    root->SetActive(false);
    EXPECT_FALSE(manager->PanelState("A")) << "a parent switched off hides the panel too";
    root->SetActive(true);
    panel->HideUI();
    EXPECT_FALSE(panel->IsActive());
}

TEST_F(PanelBaseTest, APanelTheManagerDoesNotKnowRunsNoEnableOrDisableHooks) {
    engine::GameObject* object = engine::GameObject::Create("Loose", &root->GetTransform());
    // Created without MakePanel, so the manager has no record of it. It wakes, but switching the
    // object off and on adds no hook.
    auto* panel = object->AddComponent<RecordingPanel>();
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(panel->hooks, std::vector<std::string>{"awake"});
}

TEST_F(PanelBaseTest, DestroyingAPanelWhileTheApplicationQuitsLeavesTheManagerAlone) {
    std::vector<std::string> journal;
    RecordingPanel* panel = MakePanel("A", {10});
    // The journal belongs to the test and can still be read after the panel, and its own `hooks`,
    // are destroyed.
    panel->journal = &journal;
    panel->SetActive(true);
    Run(1);
    // The quit has to come before the destruction, since the missing hooks depend on the
    // application already quitting.
    engine.Quit();
    engine::Object::Destroy(&panel->GetGameObject());
    Run(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroy"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "disable"), 0);
}

TEST_F(PanelBaseTest, UIStringsComeFromTheCachedSectionOneBased) {
    auto row = [](int section, int number, std::string text) {
        game::UiStringGameData data;
        data.ui = section;
        data.no = number;
        data.text = testing_support::HeldText(text);
        return data;
    };
    // PANEL_MSGBOX reads the rows of section 5. The row of section 6 gives the table a neighbour
    // that must not mix in.
    auto table = design_test::LoadRows<game::UiStringDataPacket>(
        {row(5, 1, "Buy {0} for {1}?"), row(5, 2, ""), row(5, 3, "Done"), row(6, 1, "Settings")});
    ASSERT_TRUE(table);
    RecordingPanel* panel = MakePanel("A", {10});
    EXPECT_EQ(panel->GetUIString(1), "") << "nothing cached yet";
    panel->SetUIStringType(game::PanelUiDefine::PANEL_MSGBOX);
    // Arguments fill the placeholders in order: {0} becomes "a sword" and {1} becomes "10".
    EXPECT_EQ(panel->GetUIString(1, "a sword", "10"), "Buy a sword for 10?");
    EXPECT_EQ(panel->GetUIString(2), "") << "an empty string stays empty";
    EXPECT_EQ(panel->GetUIString(3), "Done");
    panel->SetUIStringType(static_cast<game::PanelUiDefine>(77));
    EXPECT_EQ(panel->GetUIString(3), "Done") << "a missing section leaves the cache as it was";
    // Numbers start at 1 and the cached section has three strings, so 0, -3 and 100000 all fall
    // outside and give an empty string.
    EXPECT_EQ(panel->GetUIString(0), "");
    EXPECT_EQ(panel->GetUIString(-3), "");
    EXPECT_EQ(panel->GetUIString(100000), "");
    // The table is a shared instance; clearing it keeps these rows from reaching other tests.
    game::UiStringDataPacket::ClearInstance();
}

TEST_F(PanelBaseTest, ClearingTheExecutorStopsTheTasksOfASubComponentsWorker) {
    RecordingPanel* panel = MakePanel("A", {10});
    panel->SetActive(true);
    int steps = 0;
    // This worker is separate from the panel's own, yet clearing the panel's worker below must
    // stop it too.
    game::QxCoroutine worker = panel->CreateWorker();
    // The counter is a parameter and not a capture: the coroutine keeps its parameters, while
    // captures would go with the temporary lambda at the end of this statement.
    worker / game::RoutinePtr([](int& counter) -> game::Task {
        // The task never ends by itself, so a count that stands still can only mean it was
        // stopped.
        for (;;) {
            ++counter;
            co_yield nullptr;
        }
    }(steps));
    Run(2);
    EXPECT_GT(steps, 0);
    panel->GetWorker().Clear();
    const int stopped = steps;
    Run(2);
    EXPECT_EQ(steps, stopped);
}

} // namespace
