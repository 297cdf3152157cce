/*
 * Checks how the panel manager loads, registers, shows, stacks and raises panels, stepping the
 * fixture's world frame by frame. The loading tests ask for a panel by name under root and then
 * call Run, because the panel appears in a later frame than the request. The stacking tests skip
 * the load: MakePanel supplies ready panels with the depths given in the call, and SetActive puts
 * them on the stack of their layer. Results are mostly read back through the manager, by name or
 * by layer. The last tests cover switching, names registered twice, destruction and redraws.
 */
#include "PanelTestWorld.h"

#include "engine/core/Time.h"
#include "support/LogCapture.h"
#include "panels/PanelLoadingBlock.h"
#include "panels/PanelMsgbox.h"

#include <gtest/gtest.h>

namespace {

using panel_testing::PanelTestWorld;
using panel_testing::RecordingPanel;

class PanelManagerTest : public PanelTestWorld {
protected:
    // The panel's object, or the named child when one is given, must carry a UIPanel, because the
    // lookup results are dereferenced directly.
    static int Depth(game::PanelBase* panel, const char* child = nullptr) {
        engine::GameObject* object = &panel->GetGameObject();
        if (child) object = &object->GetTransform().Find(child)->GetGameObject();
        return object->GetComponent<engine::UIPanel>()->Depth();
    }
    // A line counts once however often it holds the text, so the result is a number of log lines
    // and not of matches.
    std::size_t Warnings(const testing_support::LogCapture& log, const std::string& text) const {
        std::size_t count = 0;
        for (const auto& line : log.Lines(engine::LogType::Warning))
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }
};

TEST_F(PanelManagerTest, TwoPanelsRequestedInOneFrameAreInstantiatedInConsecutiveFrames) {
    manager->LoadPanelAndActive(game::PanelLoadingBlock::PanelName, root);
    manager->LoadPanelAndActive(game::PanelMsgbox::PanelName, root);
    std::int64_t loadingFrame = -1, boxFrame = -1;
    // Stepping one frame at a time lets the loop note the first frame in which each panel exists;
    // a single Run(6) would see both at once. The < 0 guards keep that first frame from being
    // overwritten.
    for (int i = 0; i < 6; ++i) {
        Run(1);
        if (loadingFrame < 0 && manager->PanelIsExist(game::PanelLoadingBlock::PanelName)) loadingFrame = engine::Time::FrameCount();
        if (boxFrame < 0 && manager->PanelIsExist(game::PanelMsgbox::PanelName)) boxFrame = engine::Time::FrameCount();
    }
    ASSERT_GE(loadingFrame, 0);
    ASSERT_GE(boxFrame, 0);
    // The absolute value leaves open which panel comes first: frames 4 and 5 pass in either order,
    // while a shared frame gives 0 and fails.
    EXPECT_EQ(std::abs(boxFrame - loadingFrame), 1);
    EXPECT_TRUE(manager->PanelIsActive(game::PanelLoadingBlock::PanelName));
    EXPECT_TRUE(manager->PanelIsActive(game::PanelMsgbox::PanelName));
}

TEST_F(PanelManagerTest, ALoadedPanelCarriesItsNameAndItsParentsLayer) {
    manager->LoadPanelAndActive(game::PanelLoadingBlock::PanelName, root);
    Run(3);
    game::PanelBase* panel = manager->GetPanel(game::PanelLoadingBlock::PanelName);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetGameObject().Name(), game::PanelLoadingBlock::PanelName);
    EXPECT_EQ(panel->GetGameObject().Parent(), root);
    EXPECT_EQ(panel->GetGameObject().Layer(), UILayer);
    EXPECT_EQ(manager->GetPanel<game::PanelLoadingBlock>(game::PanelLoadingBlock::PanelName), panel);
    // The typed lookup checks the class as well as the name, so a registered name asked for as
    // another panel type yields null.
    EXPECT_EQ(manager->GetPanel<game::PanelMsgbox>(game::PanelLoadingBlock::PanelName), nullptr);
}

TEST_F(PanelManagerTest, ShowingAndHidingBeforeTheLoadEndsLogsPanelStateAndLeavesItHidden) {
    testing_support::LogCapture log;
    manager->LoadPanelAndActive(game::PanelLoadingBlock::PanelName, root);
    // The hide comes before any frame has run, so it can only change the wanted state. The load
    // still finishes, and the panel takes the last state asked for.
    manager->SetPanelActive(game::PanelLoadingBlock::PanelName, false);
    Run(3);
    EXPECT_TRUE(manager->PanelIsExist(game::PanelLoadingBlock::PanelName));
    EXPECT_FALSE(manager->PanelIsActive(game::PanelLoadingBlock::PanelName));
    EXPECT_EQ(Warnings(log, "panelState!"), 1u);
}

TEST_F(PanelManagerTest, AShowWithoutParentOfAPanelNeverLoadedFetchesItButShowsNothing) {
    manager->SetPanelActive(game::PanelLoadingBlock::PanelName, true);
    Run(3);
    EXPECT_FALSE(manager->PanelIsExist(game::PanelLoadingBlock::PanelName));
    // The wanted state is kept apart from the registry: it says true here although no panel of
    // that name exists.
    EXPECT_TRUE(manager->PanelState(game::PanelLoadingBlock::PanelName));
    game::QxCoroutineExecuter caller;
    // LoadPanel hands back a routine that somebody has to drive, so the test owns an executer and
    // updates it once per frame beside the world.
    caller + game::RoutinePtr(manager->LoadPanel(game::PanelLoadingBlock::PanelName, root));
    for (int i = 0; i < 3; ++i) {
        caller.Update();
        Run(1);
    }
    EXPECT_TRUE(manager->PanelIsExist(game::PanelLoadingBlock::PanelName));
    EXPECT_FALSE(manager->PanelIsActive(game::PanelLoadingBlock::PanelName)) << "a load registers it hidden";
}

TEST_F(PanelManagerTest, AMissingTemplateEndsTheLoadAndUnlocksInput) {
    testing_support::LogCapture log;
    manager->LoadPanelAndActive("Panel_nowhere", root);
    Run(3);
    EXPECT_FALSE(manager->PanelIsExist("Panel_nowhere"));
    // A failed load does not take back the request, so the wanted state stays true while the
    // registry has no entry.
    EXPECT_TRUE(manager->PanelState("Panel_nowhere"));
    EXPECT_FALSE(scene->IsPanelEventLocked());
    // The camera receives events again from exactly one layer, the single bit at position UILayer.
    EXPECT_EQ(camera->eventReceiverMask, 1u << UILayer);
}

TEST_F(PanelManagerTest, ANewTopPanelIsRaisedAboveTheDeepestPartOfThePanelUnderIt) {
    RecordingPanel* a = MakePanel("A", {10, 14});
    RecordingPanel* b = MakePanel("B", {12});
    a->SetActive(true);
    // The flag has to be set before SetActive, as the raise is worked out while the panel is
    // shown.
    b->SetTopPanel(true);
    b->SetActive(true);
    EXPECT_EQ(Depth(b), 15) << "raised by 14 - 12 + 1 = 3";
    EXPECT_EQ(manager->LayerPanels(UILayer), (std::vector<game::PanelBase*>{a, b}));
}

TEST_F(PanelManagerTest, WithoutTheTopFlagAPanelKeepsItsDepthAndIsStillPushed) {
    RecordingPanel* a = MakePanel("A", {10, 14});
    RecordingPanel* b = MakePanel("B", {12});
    a->SetActive(true);
    b->SetActive(true);
    EXPECT_EQ(Depth(b), 12);
    EXPECT_EQ(manager->LayerPanels(UILayer).back(), b);
}

// B's depths must leave the comparison together with B. Were B still on the stack, C would be
// raised by 30 - 12 + 1 = 19 to 31.
TEST_F(PanelManagerTest, HidingTheTopPanelMakesTheNextShowCompareWithThePanelBelow) {
    RecordingPanel* a = MakePanel("A", {10});
    RecordingPanel* b = MakePanel("B", {20, 30});
    RecordingPanel* c = MakePanel("C", {12});
    a->SetActive(true);
    b->SetActive(true);
    b->SetActive(false);
    c->SetTopPanel(true);
    c->SetActive(true);
    EXPECT_EQ(Depth(c), 12) << "12 is already above A's 10";
    EXPECT_EQ(manager->LayerPanels(UILayer), (std::vector<game::PanelBase*>{a, c}));
}

TEST_F(PanelManagerTest, AShownPanelIsRaisedOnlyFurtherNeverBack) {
    RecordingPanel* a = MakePanel("A", {10, 14});
    RecordingPanel* b = MakePanel("B", {12});
    a->SetActive(true);
    b->SetTopPanel(true);
    b->SetActive(true);
    b->SetActive(false);
    // B kept depth 15 while hidden, which already lies above A's deepest 14, so the second show
    // adds nothing.
    b->SetActive(true);
    EXPECT_EQ(Depth(b), 15);
}

TEST_F(PanelManagerTest, APanelShownInTheFrameTheManagerIsCreatedIsNotStacked) {
    game::PanelManager::Untouch();
    Run(1);
    // Untouch drops the old manager, so the fixture's pointer must be fetched anew. No frame may
    // run between this line and the two shows, or the panels would be stacked and B raised to 15.
    manager = game::PanelManager::Instance();
    RecordingPanel* a = MakePanel("A", {10, 14});
    RecordingPanel* b = MakePanel("B", {12});
    a->SetActive(true);
    b->SetTopPanel(true);
    b->SetActive(true);
    EXPECT_EQ(Depth(b), 12);
    EXPECT_TRUE(manager->LayerPanels(UILayer).empty());
}

TEST_F(PanelManagerTest, SwitchPanelHidesTheLastSwitchedPanelAndWarnsForAnUnloadedName) {
    RecordingPanel* a = MakePanel("A", {10});
    RecordingPanel* b = MakePanel("B", {10});
    manager->SwitchPanel("A");
    Run(1);
    EXPECT_TRUE(a->IsActive());
    EXPECT_EQ(manager->TopPanel(), a);
    manager->SwitchPanel("B");
    Run(1);
    EXPECT_FALSE(a->IsActive());
    EXPECT_TRUE(b->IsActive());

    // The capture starts after the two good switches, so the count covers the unloaded name alone.
    testing_support::LogCapture log;
    manager->SwitchPanel("Panel_never");
    EXPECT_EQ(Warnings(log, "The panel(Panel_never) was not loaded."), 1u);
}

TEST_F(PanelManagerTest, TheFirstRegistrationOfANameStays) {
    RecordingPanel* a = MakePanel("A", {10});
    RecordingPanel* other = MakePanel("other", {10});
    manager->AddPanel("A", other);
    EXPECT_EQ(manager->GetPanel("A"), a);
    // The second panel's own name is "other", so removing it must leave the entry "A" with the
    // first panel.
    manager->RemovePanel(other);
    EXPECT_EQ(manager->GetPanel("A"), a) << "only the entry of the panel's own name, when it is this panel";
}

TEST_F(PanelManagerTest, ADestroyedPanelLeavesTheRegistryAndItsStack) {
    RecordingPanel* a = MakePanel("A", {10});
    a->SetActive(true);
    manager->RemoveAndDestroyPanel("A");
    Run(1);
    // The checks ask the manager by name, because the pointer a must not be used once the panel is
    // destroyed.
    EXPECT_FALSE(manager->PanelIsExist("A"));
    EXPECT_TRUE(manager->LayerPanels(UILayer).empty());
}

TEST_F(PanelManagerTest, MarkingActivePanelsDirtyRedrawsOnlyThoseShown) {
    RecordingPanel* a = MakePanel("A", {10});
    RecordingPanel* b = MakePanel("B", {10});
    a->SetActive(true);
    Run(1);
    // Showing A may already have drawn it, so the test compares with a count taken just before the
    // call. B was never shown and can be held to plain 0.
    const int before = a->dirtyCount;
    manager->MarkActivePanelDirty();
    Run(1);
    EXPECT_EQ(a->dirtyCount, before + 1);
    EXPECT_EQ(b->dirtyCount, 0);
}

} // namespace
