// The lobby frame's guide tip: the sign comes up on the home page with the
// guide activity and drops (its effect only the first time in the run),
// pressing it opens the mission list on the activity's board, the player
// switches it off and on, and it goes when the lobby leaves its home mode.

#include "ui/lobby/frame/PanelFrameScreen.h"

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "core/ClientPrefs.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"
#include "player/social/ManagerActivity.h"
#include "player/social/SingleActivity.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "panels/UIEffectTriggers.h"
#include "panels/IRewardItemHandler.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;

// Counts the times its object is shown.
class ShowCounter final : public engine::Component {
public:
    int shown = 0;

protected:
    void OnEnable() override { ++shown; }
};

class PanelFrameTipTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        // A new run: the drop effect has not played yet.
        PanelFrame::_showTipBoxFx = false;
        PanelFrame::isHideRope = false;
        ClientPrefs::SetGuideTitleActive(true);
        // Before the guide tutorial the guide activity is the first tutorial one.
        guide = std::make_shared<SingleActivity>(ManagerActivity::ACTIVITY_DEFINE_TUTORIAL_ONE);
        guide->Title = "Win your first duel";
        guide->Post = 2;
        guide->ThenType = SingleActivity::THENTYPE_REWARD;
        guide->Thenv1 = 1;
        guide->Thenv2 = 0;
        guide->Thenv3 = 300;
        ManagerActivity::Instance().AddItem(guide);
        ReturningPlayer();
        EnterLobby();
        frame = Panels().GetPanel<PanelFrameScreen>(PanelFrame::PanelName);
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->MissingParts().empty()) << frame->MissingParts().front();
        effect = frame->fxTipBoxDown->AddComponent<ShowCounter>();
        // The entrance lets the box show only once it is over (3.75 s).
        ASSERT_TRUE(RunUntil([this] { return frame->IsTipReady(); }, 150));
        Run(10);
    }
    void TearDown() override {
        ManagerActivity::Instance().Clear();
        ClientPrefs::SetGuideTitleActive(true);
        PanelLobby::MissionTipID = -1;
        PanelLobby::activityMode = PanelLobby::eActivityMode::Expert;
        PanelFrame::isHideRope = false;
    }
    engine::Animator& Box() { return *frame->tipBox; }
    float BoxY() { return Box().GetTransform().LocalPosition().y; }
    bool BoxShown() { return Box().GetGameObject().ActiveSelf(); }
    static void Click(const engine::Ref<engine::GameObject>& button) {
        ASSERT_TRUE(button);
        engine::UICamera::Notify(button.Get(), [](engine::UIEventHandler& handler) { handler.OnClick(); });
    }
    bool In(const char* state) { return Box().GetCurrentAnimatorStateInfo(0).IsName(state); }
    void Redraw(int frames = 10) {
        frame->MarkUIDirty();
        Run(frames);
    }

    std::shared_ptr<SingleActivity> guide;
    PanelFrameScreen* frame = nullptr;
    ShowCounter* effect = nullptr;
};

TEST_F(PanelFrameTipTest, OnTheHomePageTheGuideActivityComesUpAndItsSignDropsWithTitleAndReward) {
    EXPECT_TRUE(frame->IsGuideTitleActive());
    EXPECT_EQ(frame->PanelTipActivity(), guide);
    EXPECT_TRUE(frame->btnTipSwitch->ActiveSelf());
    ASSERT_TRUE(BoxShown());
    EXPECT_FLOAT_EQ(BoxY(), PanelFrameScreen::TipBoxHangY);
    EXPECT_EQ(frame->lbPanelTipLabel->Text(), guide->Title);
    EXPECT_TRUE(frame->lbPanelTipLabel->GetGameObject().ActiveSelf()) << "the title shows once the box is down";
    ASSERT_TRUE(frame->rhRewardItem->GetGameObject().ActiveSelf());
    EXPECT_EQ(frame->rhRewardItem->RewardType(), 1);
    EXPECT_EQ(frame->rhRewardItem->RewardCount(), 300);
    EXPECT_TRUE(Box().GetBool("isVisible"));
    Run(30);
    EXPECT_TRUE(In("visible")) << "the shake settles";

    // An activity that gives no reward hides the card.
    guide->ThenType = 13;
    Redraw();
    EXPECT_FALSE(frame->rhRewardItem->GetGameObject().ActiveSelf());
}

TEST_F(PanelFrameTipTest, TheDropEffectPlaysOnceInARunHoweverOftenTheBoxDrops) {
    EXPECT_EQ(effect->shown, 1) << "the first drop";
    EXPECT_TRUE(PanelFrame::_showTipBoxFx);

    for (int drop = 0; drop < 3; ++drop) {
        // The home page snaps the box up; the next redraw drops it again.
        PanelFrame::isHideRope = true;
        Redraw(2);
        EXPECT_FLOAT_EQ(BoxY(), PanelFrameScreen::TipBoxUpY);
        EXPECT_FALSE(BoxShown());
        Redraw(2);
        EXPECT_TRUE(In("shake")) << "drop " << drop << " shakes the box";
        Run(8);
        EXPECT_FLOAT_EQ(BoxY(), PanelFrameScreen::TipBoxHangY);
    }
    // A redraw of a box already down neither moves nor shakes it.
    Run(30);
    Redraw();
    EXPECT_TRUE(In("visible"));
    EXPECT_EQ(effect->shown, 1) << "never again in this run";

    // Only a new run (the flag cleared) plays it again.
    PanelFrame::isHideRope = true;
    Redraw(2);
    PanelFrame::_showTipBoxFx = false;
    Redraw();
    EXPECT_EQ(effect->shown, 2) << "a new run plays it again";
}

TEST_F(PanelFrameTipTest, PressingTheTitleOpensTheMissionBoardOfTheActivityAndTheTipGoesWithTheHomeMode) {
    struct Case {
        int post;
        PanelLobby::eActivityMode board;
    };
    for (const Case& c : {Case{2, PanelLobby::eActivityMode::Expert}, Case{4, PanelLobby::eActivityMode::Daily},
                          Case{7, PanelLobby::eActivityMode::Achievement}}) {
        SubSceneHome::SetLobbyShowType(SubSceneHome::LobbyType::Home);
        PanelLobby::MissionTipID = -1;
        PanelLobby::UpdateMissionList = false;
        guide->Post = c.post;
        frame->OnTip();
        EXPECT_EQ(PanelLobby::activityMode, c.board) << "post " << c.post;
        EXPECT_EQ(PanelLobby::MissionTipID, guide->ID);
        EXPECT_TRUE(PanelLobby::UpdateMissionList);
        EXPECT_TRUE(SubSceneHome::isSystemMode());
    }

    // The hanging box is pulled up by a press; up, a press pulls it down.
    SubSceneHome::SetLobbyShowType(SubSceneHome::LobbyType::Home);
    Run(20);
    Box().GetTransform().SetLocalPosition({0.0f, PanelFrameScreen::TipBoxHangY, 0.0f});
    frame->OnTip();
    EXPECT_FLOAT_EQ(BoxY(), PanelFrameScreen::TipBoxUpY);
    SubSceneHome::SetLobbyShowType(SubSceneHome::LobbyType::Home);
    frame->onPanelTutorial({6});
    EXPECT_TRUE(SubSceneHome::isSystemMode());
    SubSceneHome::SetLobbyShowType(SubSceneHome::LobbyType::Home);
    Run(8);
    EXPECT_FLOAT_EQ(BoxY(), PanelFrameScreen::TipBoxPulledY) << "tutorial code 6 presses the tip";
    Redraw();
    EXPECT_FLOAT_EQ(BoxY(), PanelFrameScreen::TipBoxPulledY) << "a redraw leaves a pulled box down";

    // Out of the home mode the check takes the tip down within half a second.
    SubSceneHome::SetLobbyShowType(SubSceneHome::LobbyType::System);
    Run(16);
    EXPECT_FALSE(frame->IsGuideTitleActive());
    EXPECT_FALSE(frame->btnTipSwitch->ActiveSelf());
    EXPECT_FLOAT_EQ(BoxY(), PanelFrameScreen::TipBoxUpY) << "the home page is there and the tip is down: up";
    Redraw(10);
    EXPECT_FLOAT_EQ(BoxY(), PanelFrameScreen::TipBoxUpY) << "and it stays up";

    // Back home, it comes up again; without a guide activity it stays down.
    SubSceneHome::SetLobbyShowType(SubSceneHome::LobbyType::Home);
    Run(16);
    EXPECT_TRUE(frame->IsGuideTitleActive());
    ManagerActivity::Instance().Clear();
    Run(16);
    EXPECT_FALSE(frame->IsGuideTitleActive());
    EXPECT_FALSE(frame->btnTipSwitch->ActiveSelf());
}

TEST_F(PanelFrameTipTest, ThePlayerSwitchesTheSignOffAndOnAndTheChoiceIsStored) {
    Click(frame->btnTipSwitch);
    EXPECT_FALSE(frame->IsPanelTipOn());
    EXPECT_FALSE(ClientPrefs::GuideTitleActive());
    Click(frame->btnTipRope.front());
    EXPECT_FALSE(frame->IsPanelTipOn()) << "ignored while the switch slides";
    Run(35);
    EXPECT_FLOAT_EQ(frame->transTipMove->GetTransform().LocalPosition().y, PanelFrameScreen::TipSwitchY);
    EXPECT_FALSE(Box().GetBool("isVisible"));
    Run(2);
    EXPECT_TRUE(In("hidden"));

    // A rope switches it on again: the sign shows with its sound due.
    Click(frame->btnTipRope.back());
    EXPECT_TRUE(frame->IsPanelTipOn());
    EXPECT_TRUE(ClientPrefs::GuideTitleActive());
    Run(2);
    EXPECT_TRUE(Box().GetBool("isVisible"));
    Run(2);
    EXPECT_TRUE(In("visible"));

    // With the tip down on the home page the switch does nothing.
    SubSceneHome::SetLobbyShowType(SubSceneHome::LobbyType::Match);
    Run(35);
    ASSERT_FALSE(frame->IsGuideTitleActive());
    frame->switchPanelTip();
    EXPECT_TRUE(frame->IsPanelTipOn());
    SubSceneHome::SetLobbyShowType(SubSceneHome::LobbyType::Home);
}

TEST_F(PanelFrameTipTest, AHiddenTopBannerTakesTheSwitchAwayAndKeepsTheSignUp) {
    PanelFrame::bannerTopActive(false);
    Run(2);
    EXPECT_FALSE(frame->btnTipSwitch->ActiveSelf());
    EXPECT_EQ(frame->PanelTipActivity(), guide) << "switching off keeps the activity";
    EXPECT_FALSE(BoxShown()) << "without the banner the box goes up out of sight";
    EXPECT_FLOAT_EQ(BoxY(), PanelFrameScreen::TipBoxUpY);
    Redraw();
    EXPECT_FLOAT_EQ(BoxY(), PanelFrameScreen::TipBoxUpY) << "and does not drop";
    PanelFrame::bannerTopActive(true);
    Run(2);
}

TEST_F(PanelFrameTipTest, TheHideSoundMarksTheSignGoingAndTheShowSoundComesBackWithTheSign) {
    // Not attached to the engine, the headless mixer keeps every started effect playing: a count of plays.
    engine::AudioSystem::Install(engine::AudioSystem::Open({.headless = true}));
    const engine::AudioSystem& audio = engine::AudioSystem::Get();
    frame->seTipBoxShow->audioClip = nullptr;
    frame->seTipBoxHide->audioClip = engine::AudioClip::Create("hide", 1000, 1, 1000);
    Click(frame->btnTipSwitch);
    Run(2);
    EXPECT_EQ(audio.PlayingEffectCount(), 1) << "the sign goes";
    Redraw();
    Redraw();
    EXPECT_EQ(audio.PlayingEffectCount(), 1) << "not again at each redraw while it is away";

    Run(35);
    engine::AudioSystem::Get().StopAllEffects();
    frame->seTipBoxHide->audioClip = nullptr;
    frame->seTipBoxShow->audioClip = engine::AudioClip::Create("show", 1000, 1, 1000);
    Click(frame->btnTipSwitch);
    Run(2);
    EXPECT_EQ(audio.PlayingEffectCount(), 1) << "switched off, its show sound came due again";
    Redraw();
    EXPECT_EQ(audio.PlayingEffectCount(), 1) << "once";
    engine::AudioSystem::Install(nullptr);
}

} // namespace
} // namespace game
