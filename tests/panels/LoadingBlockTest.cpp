// The blocking loading overlay's queue and the reload of the global panels.

#include "MsgboxTestWorld.h"

#include "design/GameData.h"
#include "engine/ui/UILabel.h"
#include "panels/PanelLoadingBlock.h"

#include <gtest/gtest.h>

namespace panel_testing {
namespace {

using game::PanelLoadingBlock;
using game::PanelManager;

// Reads the overlay through the panel manager by name, so the tests see the state the manager
// holds and keep no panel pointer across a hide.
class LoadingBlockTest : public MsgboxTestWorld {
protected:
    static PanelLoadingBlock* Block() {
        return PanelManager::Instance()->GetPanel<PanelLoadingBlock>(PanelLoadingBlock::PanelName);
    }
    static bool Shown() { return PanelManager::Instance()->PanelIsActive(PanelLoadingBlock::PanelName); }
};

TEST_F(LoadingBlockTest, TheOverlayShowsWithItsTipAndHidesInRequestOrder) {
    // Both requests are made before any frame runs; the first one's tip must win.
    Global().ShowLoadingRabbit("Waiting for the server");
    Global().ShowLoadingRabbit("Again");
    ASSERT_TRUE(RunUntil([] { return Shown(); }));
    EXPECT_EQ(Block()->Tip(), "Waiting for the server");
    ASSERT_NE(Block()->lbtip.Get(), nullptr);
    EXPECT_EQ(Block()->lbtip->Text(), "Waiting for the server");
    // Shown already: the second request changes nothing.
    Run(5);
    EXPECT_EQ(Block()->Tip(), "Waiting for the server");
    // One hide is enough although two shows were requested, so shows are not counted against
    // hides.
    Global().HideLoadingRabbit();
    ASSERT_TRUE(RunUntil([] { return !Shown(); }));
    Global().ShowLoadingRabbit("Again");
    ASSERT_TRUE(RunUntil([] { return Shown(); }));
    EXPECT_EQ(Block()->Tip(), "Again");
}

TEST_F(LoadingBlockTest, AnEmptyTipShowsTheCommonWaitingTextAndTheSceneTakesNoTouchMeanwhile) {
    Global().ShowLoadingRabbit("");
    ASSERT_TRUE(RunUntil([] { return Shown(); }));
    EXPECT_EQ(Block()->lbtip->Text(), game::GameData::GetCommonString(PanelLoadingBlock::EmptyTipString));
    // Without this, a string absent from the design data would make the comparison above pass as
    // empty against empty.
    EXPECT_FALSE(Block()->lbtip->Text().empty());
    EXPECT_TRUE(scene->IsPanelEventLocked());
    Global().HideLoadingRabbit();
    ASSERT_TRUE(RunUntil([] { return !Shown(); }));
    EXPECT_EQ(Block()->lbtip->Text(), "");
    EXPECT_FALSE(scene->IsPanelEventLocked()) << "hiding gives the input back";
}

TEST_F(LoadingBlockTest, HidingAnOverlayThatIsNotShownTouchesNoPanel) {
    Global().HideLoadingRabbit();
    Run(5);
    // Asks for existence, not activity: a hide with nothing shown must not even create the panel.
    EXPECT_FALSE(PanelManager::Instance()->PanelIsExist(PanelLoadingBlock::PanelName));
}

TEST_F(LoadingBlockTest, TheGlobalPanelsAreLoadedAgainOnlyWhenTheirQueueIsIdle) {
    auto box = Global().RequestMsgbox_Confirm("first", "");
    ASSERT_TRUE(RunUntilAsking());
    game::PanelMsgbox* showing = Box();
    // Busy: the box that shows stays.
    Global().LoadGlobalPanel();
    Run(5);
    EXPECT_EQ(Box(), showing);
    // The reload needs an idle queue, so the box is answered first. Its isDone and the empty queue
    // are waited for separately, as the box can be done while the queue still holds it.
    Click(showing->_conformPageBtnYes);
    ASSERT_TRUE(RunUntil([&box] { return box->isDone; }));
    ASSERT_TRUE(RunUntil([this] { return Global().isMsgboxEmpty(); }));
    // A reload shows up as a different game object. The old address is only compared, never
    // dereferenced, and Box() is tested first because there may be no box during the reload.
    const engine::GameObject* before = &Box()->GetGameObject();
    Global().LoadGlobalPanel();
    ASSERT_TRUE(RunUntil([before] { return Box() && &Box()->GetGameObject() != before; }));
}

} // namespace
} // namespace panel_testing
