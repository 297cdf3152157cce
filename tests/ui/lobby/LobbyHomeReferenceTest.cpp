// The lobby home at its design size, drawn headless against its reference
// picture: the frame's banner and bar, the carousel and the Home menu; and
// the quests mode's mission list.

#include "ui/lobby/home/PanelLobbyScreen.h"

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "core/ClientPrefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "player/equip/ManagerHero.h"
#include "player/social/ManagerActivity.h"
#include "player/social/SingleActivity.h"
#include "support/ReferenceImage.h"
#include "support/WidgetBox.h"
#include "ui/lobby/home/HeroScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using LobbyType = SubSceneHome::LobbyType;

class LobbyHomeReferenceTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        HomePicturePlayer();
        ManagerActivity& board = ManagerActivity::Instance();
        board.Clear();
        for (int id : {3, 1, 2}) {
            auto activity = std::make_shared<SingleActivity>(id);
            activity->Post = 2;
            activity->InActivityTime = true;
            activity->Title = "Win " + std::to_string(id + 1) + " battles";
            activity->Comment = "Any mode counts";
            activity->IfNum = id + 1;
            activity->MatchNum = 1;
            activity->Impact = id == 2;
            board.AddItem(activity);
        }
        PanelLobby::activityMode = PanelLobby::eActivityMode::Expert;
        device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
        ASSERT_TRUE(device);
        renderer = std::make_unique<engine::RenderSystem>(*device);
        renderer->Attach(engine);
        EnterLobby();
        page = Panels().GetPanel<PanelLobbyScreen>(PanelLobby::PanelName);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(RunUntil([this] { return page->GetWorker().isDone() && !page->HeroScroller->IsSwipeing(); }, 600));
    }
    void TearDown() override {
        if (renderer) renderer->Detach();
        ManagerActivity::Instance().Clear();
    }

    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::RenderSystem> renderer;
    PanelLobbyScreen* page = nullptr;
};

TEST_F(LobbyHomeReferenceTest, TheHomePageMatchesItsReference) {
    Run(45);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "lobby_home");
}

TEST_F(LobbyHomeReferenceTest, TheQuestsModeMatchesItsReference) {
    SubSceneHome::SetLobbyShowType(LobbyType::System);
    page->MarkUIDirty();
    Run(45);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "lobby_home_quests");
}

using testing_support::WidgetBox;

// The drawn box of an object's widget, in world units.
WidgetBox BoxOf(const engine::GameObject& object) {
    const auto* widget = object.GetComponent<engine::UIWidget>();
    EXPECT_NE(widget, nullptr) << object.Name();
    return widget ? WidgetBox::Of(*widget) : WidgetBox{};
}

// The login bonus countdown hangs under the VIP button; the chest button
// below it, with its chest count and lock mark, stays clear of it, so that
// neither covers the other's text when both show.
TEST_F(LobbyHomeReferenceTest, TheVipCountdownLiesClearOfTheChestButtonAndItsMarks) {
    ASSERT_NE(page->loginRewardNotice.Get(), nullptr);
    const WidgetBox countdown = BoxOf(*page->loginRewardNotice);
    const engine::UILabel* count = page->lbPvpReward.Get();
    const engine::GameObject* chests[] = {page->btnPvpReward.Get(), count ? &count->GetGameObject() : nullptr,
                                          page->gpPvpRewardOpen.Get(), page->gpPvpRewardClose.Get()};
    for (const engine::GameObject* part : chests) {
        ASSERT_NE(part, nullptr);
        EXPECT_FALSE(countdown.Overlaps(BoxOf(*part))) << part->Name() << " lies under the VIP countdown";
    }
    EXPECT_GT(countdown.right - countdown.left, 0.0f) << "the countdown's box is measured";
}

} // namespace
} // namespace game
