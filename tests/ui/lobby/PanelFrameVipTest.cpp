// The lobby frame's VIP page: the two level groups with their titles, names
// and benefits, the top level's single group, and the level-up effect that
// the first run does not play.

#include "ui/lobby/frame/PanelFrameScreen.h"

#include "scenes/lobby/LobbyTestWorld.h"

#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "player/profile/FunctionStateManager.h"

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

} // namespace
} // namespace game
