// The lobby frame in the lobby scene: its anchors and scale, its ping
// meter, its page buttons with their refusals, and its energy label.

#include "ui/lobby/frame/PanelFrameScreen.h"

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerGuild.h"
#include "scenes/SceneGlobal.h"
#include "ui/lobby/pages/PanelHero.h"
#include "ui/lobby/scene/SubSceneHome.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using Mode = PanelFrame::eFrameMode;

// Works on a bare engine with no lobby, since the anchors and the scale are static values that
// SetupAnchors measures from the root above the given object. The scale is a whole-number
// division, so a height one unit short of double the manual one still gives 1.
TEST(PanelFrameAnchorsTest, TheScaleIsTheRootsActiveHeightOverItsManualHeightInWholeNumbers) {
    engine::Engine engine;
    engine::GameObject* rootObject = engine::GameObject::Create("UI Root");
    auto* root = rootObject->AddComponent<engine::UIRoot>();
    root->SetManualHeight(640);
    root->SetManualWidth(360);
    root->SetFitWidth(true);
    // Fitting 360 manual units to a 360 pixel width is one to one, so the active height stays 1279
    // and half of it, 639.5, is the distance from the centre to either anchor.
    root->SetScreenSize({360.0f, 1279.0f});
    ASSERT_FLOAT_EQ(root->ActiveSize().y, 1279.0f);
    engine::GameObject* frame = engine::GameObject::Create("frame", &rootObject->GetTransform());
    PanelFrame::SetupAnchors(*frame);
    EXPECT_EQ(PanelFrame::GetScaleAndFitFactor(), 1.0f) << "not 1279 / 640 = 1.998";
    EXPECT_EQ(PanelFrame::GetTopAnchor(), glm::vec3(0.0f, 639.5f, 0.0f));
    EXPECT_EQ(PanelFrame::GetBottomAnchor(), glm::vec3(0.0f, -639.5f, 0.0f));
    // Viewport y runs downwards: 0 is the top edge and 1 the bottom, while x runs from left to
    // right about the centre. The z value passes through unchanged.
    EXPECT_EQ(PanelFrame::GetViewportPoint({0.0f, 1.0f, 3.0f}), glm::vec3(-180.0f, -639.5f, 3.0f));
    EXPECT_EQ(PanelFrame::GetViewportPoint({1.0f, 0.0f, 0.0f}), glm::vec3(180.0f, 639.5f, 0.0f));

    // 720 pixels across 360 manual units halve the height as well: 2560 / 2 = 1280 active, and
    // 1280 / 640 is exactly 2.
    root->SetScreenSize({720.0f, 2560.0f});
    PanelFrame::SetupAnchors(*frame);
    EXPECT_EQ(PanelFrame::GetScaleAndFitFactor(), 2.0f);

    // Without a root the anchors keep what was measured last.
    engine::GameObject* loose = engine::GameObject::Create("loose");
    PanelFrame::SetupAnchors(*loose);
    EXPECT_EQ(PanelFrame::GetTopAnchor().y, 640.0f);
    EXPECT_EQ(PanelFrame::GetScaleAndFitFactor(), 2.0f);
    // The measured values outlive this engine, so the last measurement is taken at 720 by 1280.
    // This keeps the odd sizes used above from reaching later tests.
    root->SetScreenSize({720.0f, 1280.0f});
    root->SetManualHeight(1280);
    root->SetManualWidth(720);
    PanelFrame::SetupAnchors(*frame);
}

// Puts a returning player in the lobby and holds its frame panel. The assertions in SetUp stop a
// test body from running with a null or inactive frame.
class PanelFrameScreenTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        ReturningPlayer();
        EnterLobby();
        frame = Panels().GetPanel<PanelFrameScreen>(PanelFrame::PanelName);
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->IsActive());
    }
    // The last ping time is static, so a value set by one test would otherwise still be there for
    // the next. -1 stands for no measured ping, the case that shows the cross.
    void TearDown() override { SceneGlobal::lastPingTime = -1; }
    // Reads the meter from its colours: a bar counts as lit when its red channel is exactly 1, so
    // the tests need no separate record of the level.
    std::vector<bool> LitBars() const {
        std::vector<bool> lit;
        for (const auto& bar : frame->spPings) lit.push_back(bar->GetColor().r == 1.0f);
        return lit;
    }
    // Looks at the object's own flag only; a hidden parent does not make this false.
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->ActiveSelf(); }

    PanelFrameScreen* frame = nullptr;
};

TEST_F(PanelFrameScreenTest, ThePingMeterLightsBarsByQualityAndWarnsOnlyAfterTheEntrance) {
    ASSERT_EQ(frame->spPings.size(), 4u);
    // The qualities checked here fit 1 - time / 3000, held between 0 and 1: 3000 gives 0, 1125
    // gives 0.625, 4000 stays at 0 and -5 at 1.
    SceneGlobal::lastPingTime = 3000;
    frame->UpdatePing();
    EXPECT_EQ(LitBars(), (std::vector<bool>{true, false, false, false})) << "quality 0: bar 0 alone";
    EXPECT_FALSE(Shown(frame->spPingX));
    // The warning is held back until the entrance ends, so the test waits for that first and then
    // gives the frame a few updates to raise it without another UpdatePing call.
    ASSERT_TRUE(RunUntil([this] { return frame->IsPingReady(); }, 120));
    Run(4);
    EXPECT_TRUE(Shown(frame->spPing)) << "a low quality warns once the entrance is over";

    SceneGlobal::lastPingTime = 1125;
    frame->UpdatePing();
    // The rounded number is the index of the last lit bar, not a count: 2 lights bars 0, 1 and 2.
    EXPECT_EQ(LitBars(), (std::vector<bool>{true, true, true, false})) << "0.625 x 4 = 2.5 rounds to the even 2";
    EXPECT_FALSE(Shown(frame->spPing));

    SceneGlobal::lastPingTime = -1;
    frame->UpdatePing();
    EXPECT_TRUE(Shown(frame->spPingX));
    EXPECT_EQ(LitBars(), (std::vector<bool>{true, true, true, false})) << "the bars stay as they were";
    EXPECT_FLOAT_EQ(PanelFrameScreen::PingQuality(4000), 0.0f);
    EXPECT_FLOAT_EQ(PanelFrameScreen::PingQuality(-5), 1.0f);
}

// Repeated presses are told apart by the previous mode. A switch copies the current mode into it,
// so pressing the same page twice leaves both modes equal only if the second press really
// switched.
TEST_F(PanelFrameScreenTest, PageButtonsSwitchOnceFromWeaponOnAndAgainForHomeAndHero) {
    EXPECT_EQ(PanelFrame::panelFrameMode(), Mode::Home) << "enabling the frame sets Home";
    frame->onFrameBtn(int(Mode::Weapon));
    EXPECT_EQ(PanelFrame::panelFrameMode(), Mode::Weapon);
    // The page change takes frames to finish; waiting for it makes the next press one on a page
    // that has fully arrived.
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "weapon"; }));
    frame->onFrameBtn(int(Mode::Weapon));
    EXPECT_EQ(PanelFrame::lastPanelFrameMode(), Mode::Home) << "the second press of the current page does nothing";

    frame->onFrameBtn(int(Mode::Home));
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "home"; }));
    frame->onFrameBtn(int(Mode::Home));
    // The previous mode was Weapon after the first Home press, so reading Home here proves a
    // second switch.
    EXPECT_EQ(PanelFrame::lastPanelFrameMode(), Mode::Home) << "Home pressed in Home switches again";
    frame->onFrameBtn(int(Mode::Hero));
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "hero"; }));
    frame->onFrameBtn(int(Mode::Hero));
    EXPECT_EQ(PanelFrame::lastPanelFrameMode(), Mode::Hero) << "and so does Hero in Hero";

    // Sets the waiting mode directly instead of through a button, then tries the buttons 1 to 8;
    // one accepted press would replace the mode.
    PanelFrame::panelFrameMode(Mode::GuildLegendWait);
    for (int button = 1; button <= 8; ++button) frame->onFrameBtn(button);
    EXPECT_EQ(PanelFrame::panelFrameMode(), Mode::GuildLegendWait) << "every page button waits for the legend match";
    EXPECT_EQ(lobby->SubSceneName(), "hero");
}

// The hero button picks for the next battle of the lobby mode it is pressed
// in: a player-versus-player pick from the home and the match pages, one
// against the computer from the adventure page.
TEST_F(PanelFrameScreenTest, TheHeroButtonOpensTheHeroListWithThePickOfTheLobbysMode) {
    using LobbyType = SubSceneHome::LobbyType;
    using HeroMode = PanelHero::ePanelHeroMode;
    struct Case {
        LobbyType mode;
        HeroMode pick;
    };
    // The expected picks alternate, and Adventure comes back after Match, so a pick that merely
    // stuck from the round before would be noticed.
    for (const Case c : {Case{LobbyType::Home, HeroMode::PVP_Select}, Case{LobbyType::Adventure, HeroMode::PVE_Select},
                         Case{LobbyType::Match, HeroMode::PVP_Select}, Case{LobbyType::Adventure, HeroMode::PVE_Select}}) {
        SCOPED_TRACE(int(c.mode));
        frame->onFrameBtn(int(Mode::Home));
        ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "home"; }));
        SubSceneHome::SetLobbyShowType(c.mode);
        Run(3);
        // The other pick first: the press must set it.
        PanelHero::PanelHeroMode = c.pick == HeroMode::PVP_Select ? HeroMode::PVE_Select : HeroMode::PVP_Select;
        frame->onFrameBtn(int(Mode::Hero));
        // Waits for the panel as well as the sub-scene name, so that the pick is read once the
        // hero list is really open.
        ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "hero" && Active("Panel_hero"); }));
        EXPECT_EQ(PanelHero::PanelHeroMode, c.pick);
    }
    // The lobby type is static too; going home and setting it back keeps the last case, Adventure,
    // from leaking into other tests.
    frame->onFrameBtn(int(Mode::Home));
    RunUntil([this] { return lobby->SubSceneName() == "home"; });
    SubSceneHome::SetLobbyShowType(LobbyType::Home);
}

// The login-bonus pick is reached only from the guild page of a guild member.
TEST_F(PanelFrameScreenTest, TheLoginBonusButtonStandsOnTheGuildPageOfAGuildMemberAndOpensTheBoard) {
    ASSERT_TRUE(frame->btnEnergy);
    ManagerGuild& guild = ManagerGuild::Instance();
    // Changes only the mode, not the page, and then forces a redraw, because the button's
    // visibility is worked out when the frame is redrawn.
    auto redraw = [this](Mode mode) {
        PanelFrame::panelFrameMode(mode);
        frame->MarkUIDirty();
        Run(2);
    };
    redraw(Mode::Guild);
    EXPECT_FALSE(Shown(frame->btnEnergy)) << "no guild";
    guild.SelfGuild = std::make_shared<SingleGuildBase>();
    redraw(Mode::Guild);
    EXPECT_TRUE(Shown(frame->btnEnergy));
    redraw(Mode::Home);
    EXPECT_FALSE(Shown(frame->btnEnergy));
    redraw(Mode::Guild);
    frame->OnGetReward();
    EXPECT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "login_bonus"; }));
    // The guild manager is a shared instance, so the membership given here is taken away again.
    guild.SelfGuild = nullptr;
}

TEST_F(PanelFrameScreenTest, ALockedRuneKeepsTheModeAndShowsTheFunctionsComment) {
    ASSERT_FALSE(FunctionStateManager::Instance().CheckFunctionState(1));
    frame->onFrameBtn(int(Mode::Weapon));
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "weapon"; }));
    // Entering the lobby and changing page may have left boxes behind; clearing them lets the
    // check below demand exactly one.
    global->boxes.clear();
    frame->onFrameBtn(int(Mode::Rune));
    EXPECT_EQ(PanelFrame::panelFrameMode(), Mode::Weapon);
    EXPECT_EQ(global->boxes, std::vector<std::string>{FunctionStateManager::Instance().GetFunctionComment(1)});
    // A page change would need some frames to show, so the name is checked after a few have
    // passed.
    Run(5);
    EXPECT_EQ(lobby->SubSceneName(), "weapon");

    // A refused friend page leaves the mode Friend and the page as it is.
    frame->onFrameBtn(int(Mode::Friend));
    EXPECT_EQ(PanelFrame::panelFrameMode(), Mode::Friend);
    Run(5);
    EXPECT_EQ(lobby->SubSceneName(), "weapon");
}

// The locked features' boxes say what opens when, in the shipped words: the
// VIP button's box once said only "Daily bonus".
TEST_F(PanelFrameScreenTest, LockedFeaturesButtonsSayAtWhichLevelTheyOpen) {
    ASSERT_FALSE(FunctionStateManager::Instance().CheckFunctionState(40));
    global->boxes.clear();
    // Sends the click through the event handler on the button, so the button's wiring is tested
    // along with the refusal.
    engine::UICamera::Notify(frame->BtnVip.Get(), [](engine::UIEventHandler& handler) { handler.OnClick(); });
    Run(2);
    EXPECT_EQ(global->boxes, std::vector<std::string>{"Reach level 5 to collect a daily bonus every day."});
    EXPECT_EQ(lobby->SubSceneName(), "home");
    // Pairs a function number with its full text; the number is printed on a mismatch to show
    // which entry differs.
    const std::vector<std::pair<int, std::string>> locks{
        {15, "Friends open at level 1."}, {14, "The player profile opens at level 1."},
        {28, "Challenge stages open at level 10."}, {39, "Guilds open at level 10."}};
    for (const auto& [function, text] : locks)
        EXPECT_EQ(FunctionStateManager::Instance().GetFunctionComment(function), text) << function;
}

TEST_F(PanelFrameScreenTest, TheEnergyLabelCountsDownBelowTheMaximumAndIsRewrittenOnlyOnChange) {
    EXPECT_EQ(PanelFrameScreen::EnergyText(24, 30, {5, 9}), "24/30\n05:09");
    EXPECT_EQ(PanelFrameScreen::EnergyText(30, 30, {0, 0}), "30/30");
    PlayerGlobal& player = *PlayerGlobal::Instance();
    player.MaxEnergy(30);
    // The figures agree with one point every 360 seconds: 2000 seconds to full is five whole
    // periods (1800) and 200 seconds over, so six points are missing, 30 - 6 = 24, and the next is
    // due in 3:20.
    player.EnergyUpdateTime(360);
    player.FullEnergyTime.Start(2000.0f);
    frame->UpdateEnergy();
    EXPECT_EQ(frame->lbEnergy->Text(), "24/30\n03:20");
    // Counting writes shows what the text cannot: a label rewritten with the same words would look
    // identical.
    const int writes = frame->EnergyLabelWrites();
    frame->UpdateEnergy();
    frame->UpdateEnergy();
    EXPECT_EQ(frame->EnergyLabelWrites(), writes);
    Run(15);  // half a second: the countdown reads one second less
    EXPECT_EQ(frame->lbEnergy->Text(), "24/30\n03:19");
    EXPECT_GT(frame->EnergyLabelWrites(), writes);
}

TEST_F(PanelFrameScreenTest, TheExperienceBarCountsUpOverASecondAndDropsAtOnceToANewLevel) {
    PlayerGlobal& player = *PlayerGlobal::Instance();
    PanelFrame::bannerTopActive(true);
    // Sets all three values before the redraw, so the frame never draws a mix of old and new
    // limits. The fill is (exp - bottom) / (top - bottom); 1500 between 1000 and 2000 gives 0.5.
    auto redraw = [&](std::uint64_t bottom, std::uint64_t top, std::uint64_t exp) {
        player.expBottom(bottom);
        player.expTop(top);
        player.exp(exp);
        frame->MarkUIDirty();
        Run(1);
    };
    auto bar = [this] { return frame->spExp->FillAmount(); };
    redraw(1000, 2000, 1000);
    // Lets any count still running from the player's earlier values finish, so that the rise below
    // starts from a settled 0.
    Run(31);
    ASSERT_FLOAT_EQ(bar(), 0.0f);

    redraw(1000, 2000, 1500);
    Run(14);  // half a second in
    EXPECT_GT(bar(), 0.0f);
    EXPECT_LT(bar(), 0.5f) << "a rise is counted up";
    Run(16);
    EXPECT_FLOAT_EQ(bar(), 0.5f) << "over one second";
    EXPECT_FLOAT_EQ(frame->DisplayExp(), 0.5f);

    // A new level: the fill below the shown one is set at once.
    redraw(2000, 3000, 2100);
    EXPECT_FLOAT_EQ(bar(), 0.1f);
    // Another second of frames shows that the drop to 0.1, from (2100 - 2000) / 1000, is final and
    // no leftover count moves the bar.
    Run(30);
    EXPECT_FLOAT_EQ(bar(), 0.1f);
    player.expBottom(0);
    player.expTop(0);
    player.exp(0);
}

TEST_F(PanelFrameScreenTest, TheBannerAndBarRedrawOnlyForANewValue) {
    // Uses up the redraw requests left from entering the lobby; otherwise the frame would be dirty
    // before anything is set.
    Run(2);
    ASSERT_FALSE(frame->IsDirty());
    PanelFrame::bannerTopActive(true);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Show);
    EXPECT_FALSE(frame->IsDirty()) << "the same values request nothing";
    PanelFrame::panelFrameMode(PanelFrame::panelFrameMode());
    EXPECT_TRUE(frame->IsDirty()) << "the mode marks the frame even when it stays";
    Run(2);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::ShowHeroBtn);
    EXPECT_TRUE(frame->IsDirty());
    // Gives the slide time to end. The bar goes down by 200 and the hero button up by the same
    // amount, so the two offsets cancel out.
    Run(12);
    EXPECT_FLOAT_EQ(frame->BannerBottom->GetTransform().LocalPosition().y, -200.0f);
    EXPECT_FLOAT_EQ(frame->btnCmdTween[1]->GetTransform().LocalPosition().y, 200.0f)
        << "the hero button stays in view as the bar leaves";
}

} // namespace
} // namespace game
