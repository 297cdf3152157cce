// The lobby frame's VIP page: the two level groups with their titles, names
// and benefits, the top level's single group, and the level-up effect that
// the first run does not play; and the game-hall VIP badge before the
// player's name, from the server's game-hall message, which pushes the name
// on by half the badge's width.

#include "ui/lobby/frame/PanelFrameScreen.h"

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UILabel.h"
#include "player/platform/ManagerWyGame.h"
#include "player/profile/FunctionStateManager.h"
#include "support/ReferenceImage.h"
#include "ui/items/WyVip.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;

class PanelFrameVipTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        ReturningPlayer();
        EnterLobby();
        frame = Panels().GetPanel<PanelFrameScreen>(PanelFrame::PanelName);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->gpVipInfo.size(), 2u);
    }
    void TearDown() override {
        FunctionStateManager::Instance().SetVipLevel(0);
        ClientPrefs::SetLastVipLevel(-1);
        ManagerWyGame::Instance() = ManagerWyGame();
    }
    void Redraw(int level) {
        FunctionStateManager::Instance().SetVipLevel(level);
        frame->MarkUIDirty();
        Run(1);
    }
    static std::string Text(const engine::Ref<engine::UILabel>& label) { return label->Text(); }
    static std::string AfterDays(const char* days) {
        return GameData::GetUIString(PanelUiDefine::PANEL_LOGIN_BONUS, 30, days);
    }

    PanelFrameScreen* frame = nullptr;
};

TEST_F(PanelFrameVipTest, LevelZeroShowsLevelOneAfterThreeDaysAndLevelTwoAfterSeven) {
    ClientPrefs::SetLastVipLevel(0);
    Redraw(0);
    EXPECT_FALSE(frame->PageVip->ActiveSelf()) << "nothing in the frame shows the page";
    EXPECT_EQ(Text(frame->gpVipInfo[0].lbVIPTitle), AfterDays("3"));
    EXPECT_EQ(Text(frame->gpVipInfo[1].lbVIPTitle), AfterDays("7"));
    EXPECT_EQ(Text(frame->gpVipInfo[0].lbVIPName), FunctionStateManager::GetVipName(1));
    EXPECT_EQ(Text(frame->gpVipInfo[1].lbVIPName), FunctionStateManager::GetVipName(2));
    ASSERT_EQ(frame->gpVipInfo[0].lbVIPComment.size(), 3u);
    EXPECT_EQ(Text(frame->gpVipInfo[0].lbVIPComment[0]), FunctionStateManager::GetVipComment(1, 0));
    EXPECT_EQ(Text(frame->gpVipInfo[1].lbVIPComment[0]), FunctionStateManager::GetVipComment(2, 0));
    EXPECT_TRUE(frame->gpVipInfo[1].gpSelf->ActiveSelf());

    Redraw(2);
    EXPECT_EQ(Text(frame->gpVipInfo[0].lbVIPTitle), GameData::GetUIString(PanelUiDefine::PANEL_LOGIN_BONUS, 29));
    EXPECT_EQ(Text(frame->gpVipInfo[1].lbVIPTitle), AfterDays("30"));

    Redraw(6);
    EXPECT_FALSE(frame->gpVipInfo[1].gpSelf->ActiveSelf()) << "the top level has no next group";
    EXPECT_EQ(Text(frame->gpVipInfo[1].lbVIPTitle), AfterDays("30")) << "its title is left as it was";
}

TEST_F(PanelFrameVipTest, TheFirstRunStoresTheLevelWithoutTheEffectALaterRiseCelebratesAfterASecond) {
    ClientPrefs::SetLastVipLevel(-1);
    Redraw(3);
    EXPECT_EQ(ClientPrefs::LastVipLevel(), 3);
    Run(45);
    EXPECT_FALSE(frame->fxVipLvUp->ActiveSelf()) << "the first run only learns the level";

    Redraw(4);
    EXPECT_EQ(ClientPrefs::LastVipLevel(), 4);
    Run(20);
    EXPECT_FALSE(frame->fxVipLvUp->ActiveSelf()) << "not before a second";
    Run(15);
    EXPECT_TRUE(frame->fxVipLvUp->ActiveSelf());
}

TEST_F(PanelFrameVipTest, TheTitlesTableCoversLevelsZeroToSixOnly) {
    EXPECT_FALSE(PanelFrameScreen::VipTitlesOf(7).has_value());
    EXPECT_FALSE(PanelFrameScreen::VipTitlesOf(-1).has_value());
    ASSERT_TRUE(PanelFrameScreen::VipTitlesOf(5).has_value());
    EXPECT_EQ(PanelFrameScreen::VipTitlesOf(5)->next, AfterDays("360"));
    EXPECT_FALSE(PanelFrameScreen::VipTitlesOf(6)->next.has_value());
}

TEST_F(PanelFrameVipTest, TheBadgeStandsBeforeTheNameAndPushesItOnByHalfItsWidth) {
    auto* badge = dynamic_cast<WyVip*>(frame->gpWyVip.Get());
    ASSERT_NE(badge, nullptr) << "the template has the badge";
    EXPECT_FALSE(badge->GetGameObject().ActiveSelf()) << "hidden before any message";
    struct Case {
        int level;
        bool year, super;
        bool shown;
        int icon;
        float nameX;
    } cases[] = {
        {0, false, false, false, 0, 14.0f},  // no hall VIP: the name keeps its place
        {3, true, true, true, 13, 49.0f},    // 14 + (32 + 39) / 2
        {2, false, false, true, 2, 33.0f},   // 14 + 39 / 2
        {0, true, false, false, 0, 30.0f},   // a yearly mark without a level shows no badge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.level << " " << c.year << " " << c.super);
        ManagerWyGame& hall = ManagerWyGame::Instance();
        hall.HallVipLevel = c.level;
        hall.IsYearVip = c.year;
        hall.IsSuperVip = c.super;
        frame->MarkUIDirty();
        Run(1);
        EXPECT_EQ(badge->GetGameObject().ActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(badge->WyVipIconID, c.icon);
        }
        EXPECT_FLOAT_EQ(frame->lbPlayerName->GetTransform().LocalPosition().x, c.nameX);
    }
}

// At the design size: the banner of a yearly super VIP of level 3, the badge
// at the name's place.
TEST_F(PanelFrameVipTest, TheBannerWithTheBadgeMatchesItsReference) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    ManagerWyGame& hall = ManagerWyGame::Instance();
    hall.HallVipLevel = 3;
    hall.IsYearVip = true;
    hall.IsSuperVip = true;
    // The ping warning is shaking at this frame, and shakes draw from the
    // looks generator: a fixed seed draws the same picture every run.
    engine::RandomSource::Shared().Seed(54);
    frame->MarkUIDirty();
    Run(60);
    // The banner alone: the page under it is the home page's business.
    testing_support::ExpectMatchesReference(device->ReadPixels().Crop(0, 0, 720, 140), "Panel_frame_hall_vip");
    renderer.Detach();
}

} // namespace
} // namespace game
