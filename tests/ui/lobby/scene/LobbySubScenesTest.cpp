// The lobby's page sub scenes: each shows its page panel (with the switch
// value or with none) and hides it when left; the shop keeps its page, the
// item pack holds the event queue, the daily bonus and the item pack hide
// the frame's bars, and the settings page answers the account binder.

#include "LobbyTestWorld.h"

#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerShop.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneGlobal.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/LobbySubScenes.h"
#include "support/LogCapture.h"
#include "panels/WidgetNeighbours.h"

#include <nlohmann/json.hpp>

#include "ui/shop/PanelDailyBonus.h"
#include "ui/shop/PanelItemPack.h"
#include "ui/shop/PanelReward.h"
#include "panels/PanelTutorial.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using Mode = SubSceneShop::eShopMode;

class LobbySubScenesTest : public LobbyTestWorld {
protected:
    // The shop's page is static and outlives a test, so it is reset before the lobby comes up. The
    // music list is cleared last, so that it holds just what the test itself causes to play.
    void SetUp() override {
        SubSceneShop::shopMode = Mode::None;
        ReturningPlayer();
        EnterLobby();
        game->music.clear();
    }
    void TearDown() override {
        SubSceneShop::shopMode = Mode::None;
        PanelFrame::BackHomeMode();
    }
    // Switches to a page and waits until the lobby names it and its sub scene reports full
    // progress, then runs two more frames. With `remember` false the page being left is not kept
    // for the way back. A failed wait ends this helper but not the calling test, which runs on to
    // its own checks.
    void Open(const std::string& page, std::any value = {}, bool remember = true) {
        lobby->SwitchSubScene(page, std::move(value), false, remember);
        ASSERT_TRUE(RunUntil([&] {
            SceneBase* shown = lobby->GetSubScene(page);
            return lobby->SubSceneName() == page && shown && shown->Progress() >= 1.0f;
        })) << page;
        Run(2);
    }
    std::string ShownValue(const char* panel) { return Panels().GetPanel<LobbyStandInPanel>(panel)->ShownValue(); }
};

// "heroequip" shows the real hero screen, whose tests open it by its page;
// "showvs" the versus screen, which hides the frame and heads for a battle
// (tests/ui/social/PanelShowVsTest).
TEST_F(LobbySubScenesTest, EveryPageShowsItsPanelWithTheSwitchValueOrNoneAndHidesItWhenLeft) {
    struct Page {
        const char* name;
        const char* panel;
        bool takesValue;
    };
    for (const Page& page : {Page{"hero", "Panel_hero", true},
                             Page{"herostatus", "Panel_hero_status", true}, Page{"equip_rune", "Panel_equip_rune", true},
                             Page{"equip_weapon", "Panel_equip_weapon", true}, Page{"weapon", "Panel_weapon", false},
                             Page{"rune", "Panel_rune", false}, Page{"guild", "Panel_guild", true},
                             Page{"guild_legend", "Panel_guild_Legend", true},
                             Page{"playerinfo", "Panel_Playerinfo", true}, Page{"pvp_event", "Panel_pvp_event", false},
                             Page{"login_bonus", "Panel_login_bonus", false},
                             Page{"lottery", "Panel_lottery", false}, Page{"config", "Panel_config", true}}) {
        SCOPED_TRACE(page.name);
        // Every page is given 5, even those that take no value, so "none" proves the page dropped
        // it rather than that nothing was sent.
        Open(page.name, 5);
        EXPECT_TRUE(Active(page.panel));
        // The stand-ins show what they were given; the real screens (the
        // card games) take no value.
        if (Panels().GetPanel<LobbyStandInPanel>(page.panel)) {
            EXPECT_EQ(ShownValue(page.panel), page.takesValue ? "5" : "none");
        }
        EXPECT_FALSE(Active("Panel_lobby"));
        EXPECT_TRUE(Active("Panel_frame"));
        // Each round ends at home, so the next page again starts from a visible lobby panel and
        // its hiding is a real change.
        Open("home");
        EXPECT_FALSE(Active(page.panel));
        EXPECT_TRUE(Active("Panel_lobby"));
    }
    // The mailbox is a screen of its own, shown with no value.
    Open("mail", 5);
    EXPECT_TRUE(Active("Panel_mail"));
    EXPECT_FALSE(Active("Panel_lobby"));
    EXPECT_TRUE(Active("Panel_frame"));
    Open("home");
    EXPECT_FALSE(Active("Panel_mail"));
    EXPECT_TRUE(Active("Panel_lobby"));
}

TEST_F(LobbySubScenesTest, TheShopWithSixOpensTheCashPageTooAndKeepsItForTheNextVisit) {
    // The shop takes its page as the first number of a list, not as a plain int; 6 is the cash
    // page.
    Open("shop", std::vector<int>{6});
    EXPECT_TRUE(Active("Panel_shop"));
    EXPECT_TRUE(Active("Panel_shop_cash"));
    EXPECT_EQ(SubSceneShop::shopMode, Mode::Cash);
    // One track exactly: the list was cleared in SetUp, so a second start of the shop's music
    // would fail here.
    EXPECT_EQ(game->music, std::vector<std::string>{"asset/music/bgm_shop"});
    Open("home");
    EXPECT_FALSE(Active("Panel_shop"));
    EXPECT_FALSE(Active("Panel_shop_cash"));
    // Leaving plays the lobby's music (the home page then plays its mode's).
    ASSERT_GE(game->music.size(), 2u);
    EXPECT_EQ(game->music[1], "asset/music/bgm_lobby");
    // No value this time, so the page comes from the static mode, still Cash after the stay at
    // home, and the cash panel is shown again with it.
    Open("shop");
    EXPECT_TRUE(Active("Panel_shop_cash"));
    EXPECT_EQ(SubSceneShop::shopMode, Mode::Cash);
}

TEST_F(LobbySubScenesTest, TheFirstShopVisitWithoutAValueShowsTheCardPacksWithoutTheCashPage) {
    Open("shop");
    // SetUp left the mode at None; with no value and no earlier page to keep, the shop settles on
    // Cardpack.
    EXPECT_EQ(SubSceneShop::shopMode, Mode::Cardpack);
    EXPECT_TRUE(Active("Panel_shop"));
    EXPECT_FALSE(Active("Panel_shop_cash"));
    // The cash page was never loaded: switching the page to it shows nothing.
    SubSceneShop::SetShopPanel(Mode::Cash);
    Run(2);
    EXPECT_FALSE(Active("Panel_shop_cash"));
    // Once loaded, the shop panel's page changes show and hide it at once.
    Open("shop", std::vector<int>{6});
    SubSceneShop::SetShopShowType(Mode::Skin);
    SubSceneShop::SetShopPanel(Mode::Skin);
    Run(2);
    EXPECT_EQ(SubSceneShop::shopMode, Mode::Skin);
    // The shop panel stays while the cash panel goes: the cash page is a second panel shown along
    // with the shop, not in place of it.
    EXPECT_FALSE(Active("Panel_shop_cash"));
    EXPECT_TRUE(Active("Panel_shop"));
    // SetShopPanel alone is enough to bring the cash panel back, with no new switch of the lobby's
    // page.
    SubSceneShop::SetShopPanel(Mode::Cash);
    Run(2);
    EXPECT_TRUE(Active("Panel_shop_cash"));
}

TEST_F(LobbySubScenesTest, AShopValueWithoutAPageItHasKeepsThePageAndWarns) {
    // 3 is the Hero page, which differs from the Cardpack default, so a bad value that reset the
    // page would show up below.
    Open("shop", std::vector<int>{3});
    EXPECT_EQ(SubSceneShop::shopMode, Mode::Hero);
    Open("home");
    // An empty list, a number too high and zero: in each case the switch still completes and the
    // mode stays Hero.
    for (const std::vector<int>& bad : {std::vector<int>{}, std::vector<int>{9}, std::vector<int>{0}}) {
        // A fresh capture for each value, so that one warning cannot stand in for the others.
        testing_support::LogCapture log;
        Open("shop", bad);
        EXPECT_EQ(SubSceneShop::shopMode, Mode::Hero);
        EXPECT_FALSE(log.Lines(engine::LogType::Warning).empty());
        Open("home");
    }
}

TEST_F(LobbySubScenesTest, ABuyFromTheShopsHeroViewComesBackToTheShopAtTheItemsPage) {
    Open("shop", std::vector<int>{1});
    Open("herostatus", 7);
    ASSERT_TRUE(ManagerShop::OpenShopPage(ManagerShop::Skin));
    // The switch was started by ManagerShop and not by Open, so its completion is awaited here
    // under the same two conditions.
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "shop" && lobby->GetSubScene("shop")->Progress() >= 1.0f; }));
    Run(2);
    EXPECT_EQ(SubSceneShop::shopMode, Mode::Skin);
    EXPECT_TRUE(Active("Panel_shop"));
    EXPECT_FALSE(Active("Panel_hero_status"));
    // The hero view is remembered: the shop's back button returns to it.
    EXPECT_TRUE(lobby->isLastSceneName());
}

TEST_F(LobbySubScenesTest, LeavingAPageFindsTheFrameModeAgainFromThePageShown) {
    using FrameMode = PanelFrame::eFrameMode;
    struct Case {
        const char* page;
        // The frame mode expected once the page is shown again after the shop.
        FrameMode found;
    };
    // The friend screen sets its own mode when it is shown again; a page the
    // frame has no mode for gives None.
    for (const Case& c : {Case{"mail", FrameMode::Mail}, Case{"weapon", FrameMode::Weapon},
                          Case{"friend", FrameMode::Friend}, Case{"playerinfo", FrameMode::None}}) {
        SCOPED_TRACE(c.page);
        Open(c.page);
        // The frame is put in Shop mode by hand, so a mode left over from the shop cannot pass for
        // the one found again.
        PanelFrame::panelFrameMode(FrameMode::Shop);
        Open("shop", std::vector<int>{1});
        SceneGlobal::RunBackLastScene();
        // Checked before any frame runs: going back clears both modes at once, and the page's own
        // mode follows when it is shown.
        EXPECT_EQ(PanelFrame::panelFrameMode(), FrameMode::None);
        EXPECT_EQ(PanelFrame::lastPanelFrameMode(), FrameMode::None);
        ASSERT_TRUE(RunUntil([&] { return lobby->SubSceneName() == c.page; }));
        // The page's name is in place before its mode is, so a few frames run before the mode is
        // read.
        Run(4);
        EXPECT_EQ(PanelFrame::panelFrameMode(), c.found);
        Open("home");
    }

    // Nothing remembered: home with the home mode and no previous one.
    Open("rune", {}, false);
    PanelFrame::panelFrameMode(FrameMode::Rune);
    SceneGlobal::RunBackLastScene();
    // Unlike the way back to a remembered page, going home sets its mode at once instead of
    // passing through None.
    EXPECT_EQ(PanelFrame::panelFrameMode(), FrameMode::Home);
    EXPECT_EQ(PanelFrame::lastPanelFrameMode(), FrameMode::None);
    ASSERT_TRUE(RunUntil([&] { return lobby->SubSceneName() == "home"; }));
}

TEST_F(LobbySubScenesTest, TheItemPackHoldsTheEventQueueWhileItIsOpenAndHidesTheFrameBars) {
    GashaBuyData weapon;
    weapon.nID = 5001;
    weapon.nType = 3;
    weapon.nCount = 1;
    Open("itempack", ManagerGashapon::Packs{{weapon}});
    EXPECT_TRUE(SubSceneItemPack::ShowItemPack);
    ASSERT_NE(Panels().GetPanel<PanelItemPack>(PanelItemPack::PanelName), nullptr);
    // One pack holding one weapon went in as the switch value, so the panel's list has one entry.
    EXPECT_EQ(Panels().GetPanel<PanelItemPack>(PanelItemPack::PanelName)->_packlist.size(), 1u) << "the page's value";
    EXPECT_FALSE(PanelFrame::bannerTopActive());
    EXPECT_EQ(PanelFrame::bannerBottomMode(), PanelFrame::eFrameBottom::Hide);
    // Function 172's tutorial is due, but no event starts.
    PlayerApply::FunctionStateUnlocks(lobby_testing::Bits({172}));
    PlayerApply::FunctionStateTutorials(lobby_testing::Bits({1}));
    // Many frames, so that the queue has time to start the tutorial if the hold did not work.
    Run(60);
    // Group 0 means that no tutorial is playing.
    EXPECT_EQ(Panels().GetPanel<PanelTutorial>("Panel_tutorial")->PlayingGroup(), 0);
    // Left for the mailbox rather than for home: leaving is what clears the flag, whichever page
    // comes next.
    Open("mail");
    EXPECT_FALSE(SubSceneItemPack::ShowItemPack);
    EXPECT_FALSE(Active("Panel_item_pack"));
}

TEST_F(LobbySubScenesTest, ThePackOpeningLeavesForTheRememberedPageElseTheShopsCardPacks) {
    GashaBuyData weapon;
    weapon.nID = 5001;
    weapon.nType = 3;
    weapon.nCount = 1;
    const ManagerGashapon::Packs packs{{weapon}};
    Open("mail");
    Open("itempack", packs);
    auto* opening = Panels().GetPanel<PanelItemPack>(PanelItemPack::PanelName);
    ASSERT_NE(opening, nullptr);
    // The pack opening was entered from the mailbox with remembering on, so this leads back to
    // "mail".
    opening->GoBack();
    ASSERT_TRUE(RunUntil([&] { return lobby->SubSceneName() == "mail"; }));
    // Entered from the mailbox again, but without remembering it, so there is no page to go back
    // to.
    Open("itempack", packs, false);
    // Set to another page first, so that Cardpack below must come from GoBack and not from an
    // earlier visit.
    SubSceneShop::shopMode = Mode::Hero;
    opening->GoBack();
    ASSERT_TRUE(RunUntil([&] { return lobby->SubSceneName() == "shop"; }));
    EXPECT_EQ(SubSceneShop::shopMode, Mode::Cardpack) << "the card-pack page";
    Open("home");
}

TEST_F(LobbySubScenesTest, TheRewardRevealClosedWithPacksWaitingHandsOverToThePackOpening) {
    Open("home");
    GashaBuyData weapon;
    weapon.nID = 5001;
    weapon.nType = 3;
    weapon.nCount = 1;
    const ManagerGashapon::Pack pack{weapon};
    ManagerGashapon::Instance().AddWaitPlayGashaList({pack});
    ASSERT_TRUE(ManagerGashapon::Instance().GashaWaitPlay());
    // Nothing stored: an empty page that closes on a tap after 0.4 s.
    Panels().SetPanelActive(PanelReward::PanelName, true);
    ASSERT_TRUE(RunUntil([&] { return Active(PanelReward::PanelName); }));
    // These frames let the 0.4 s go by, so that OnBack counts as the closing tap.
    Run(20);
    auto* reveal = Panels().GetPanel<PanelReward>(PanelReward::PanelName);
    ASSERT_NE(reveal, nullptr);
    reveal->OnBack();
    // The reveal is hidden within OnBack itself, while the switch to the pack opening takes frames
    // to complete.
    EXPECT_FALSE(Active(PanelReward::PanelName));
    ASSERT_TRUE(RunUntil([&] { return lobby->SubSceneName() == "itempack"; }));
    EXPECT_FALSE(ManagerGashapon::Instance().GashaWaitPlay()) << "the waiting packs went with the switch";
    Open("home");
}

TEST_F(LobbySubScenesTest, TheDailyBonusShowsItsGroupWithoutTheFrameBars) {
    // Here the switch value is a plain int, the bonus group to show.
    Open("dailybonus", 2);
    EXPECT_EQ(Panels().GetPanel<PanelDailyBonus>(PanelDailyBonus::PanelName)->DailyBounsGroup, 2);
    EXPECT_FALSE(PanelFrame::bannerTopActive());
    EXPECT_EQ(PanelFrame::bannerBottomMode(), PanelFrame::eFrameBottom::Hide);
    Open("home");
    EXPECT_TRUE(PanelFrame::bannerTopActive());
}

TEST_F(LobbySubScenesTest, LeavingTheFriendPageAlsoHidesTheAddFriendPanel) {
    Open("friend");
    // The add-friend panel is opened on its own, not by a page switch, so the friend page has to
    // hide it in addition to its own panel.
    Panels().SetPanelActive("Panel_friend_Add", true);
    Run(2);
    ASSERT_TRUE(Active("Panel_friend_Add"));
    Open("home");
    EXPECT_FALSE(Active("Panel_friend"));
    EXPECT_FALSE(Active("Panel_friend_Add"));
}

TEST_F(LobbySubScenesTest, ShopCashIsReadyAtOnceWithoutAPage) {
    // Open waits for full progress, so a page without a panel must report itself ready or this
    // call fails.
    Open("shopcash", 4);
    EXPECT_EQ(lobby->SubSceneName(), "shopcash");
    EXPECT_FALSE(Active("Panel_shop"));
}

TEST_F(LobbySubScenesTest, APagePanelThatCannotLoadStillCompletesTheSwitch) {
    // Lives to the end of the test, so the mailbox panel cannot be loaded at any point in it.
    lobby_testing::ResourcesWithout resources({"Panel_mail"});
    // The check is in Open itself: full progress must be reached although the panel never comes,
    // or the lobby would be stuck on this page.
    Open("mail");
    EXPECT_FALSE(Panels().PanelIsExist("Panel_mail"));
    Open("home");
    EXPECT_TRUE(Active("Panel_lobby"));
}

TEST_F(LobbySubScenesTest, WithoutAppBillingTheShopSaysSoAndGoesBack) {
    // Visited first so that the shop has a page to go back to.
    Open("mail");
    Open("shop", std::vector<int>{6});
    QxCoroutineExecuter worker;
    // The coroutine is run by hand on a worker of its own; three updates are enough for it to
    // reach the message box.
    worker + RoutinePtr(SubSceneShop::coNotSupportAppBilling());
    for (int i = 0; i < 3; ++i) worker.Update();
    ASSERT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(global->boxes[0], GameData::GetUIString(PanelUiDefine::PANEL_SHOP_CASH, 13));
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "mail"; }));
}

TEST_F(LobbySubScenesTest, TheSettingsPageHearsTheBinderOnlyWhileItShows) {
    using nlohmann::json;
    auto* config = lobby->GetSubScene<SubSceneConfig>();
    ASSERT_NE(config, nullptr);
    QXPlugin* plugin = QXPlugin::Instance();
    // Other parts may listen too, so the counts are compared with these starting values and not
    // with 0 or 1.
    const std::size_t successListeners = plugin->OnSuccess.Count();
    const std::size_t errorListeners = plugin->OnError.Count();
    // Sends one answer through the plugin, waits until its queue is empty, then runs one more
    // frame, so that a box the answer causes is there when this returns.
    const auto answer = [&](bool success, json reply) {
        if (success) plugin->AnswerSuccess("bound", std::move(reply));
        else plugin->AnswerError("binder says no", std::move(reply));
        ASSERT_TRUE(RunUntil([&] { return plugin->PendingAnswers() == 0; }));
        Run(1);
    };

    // Not shown: the binder's answers reach nobody here.
    answer(false, {{"replyID", 211}, {"code", 100}});
    EXPECT_TRUE(global->boxes.empty());

    Open("config");
    EXPECT_TRUE(config->Connected());
    // Shown twice in a row, it still listens once.
    config->ConnectQXPluginEvent();
    // One more listener and not two, although opening the page and the call above both connect it.
    EXPECT_EQ(plugin->OnSuccess.Count(), successListeners + 1);
    EXPECT_EQ(plugin->OnError.Count(), errorListeners + 1);
    answer(false, {{"replyID", 211}, {"code", 100}});
    answer(false, {{"replyID", 211}, {"code", 101}});
    answer(true, {{"replyID", 211}});
    // In order: error code 100 gives string 47, code 101 gives string 46, each with its code
    // filled in, and a success gives string 48.
    EXPECT_EQ(global->boxes, (std::vector<std::string>{
                                 GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, 47, "100"),
                                 GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, 46, "101"),
                                 GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, 48),
                             }));
    // Both sides of the comparison above use the same lookup and would agree even on an empty
    // string, so the code must be found in the text itself.
    EXPECT_NE(global->boxes[0].find("100"), std::string::npos);

    Open("home");
    EXPECT_FALSE(config->Connected());
    // Back at the starting counts: leaving removes the page's own listeners and leaves the others
    // in place.
    EXPECT_EQ(plugin->OnSuccess.Count(), successListeners);
    EXPECT_EQ(plugin->OnError.Count(), errorListeners);
    answer(false, {{"replyID", 211}, {"code", 100}});
    // Still the three boxes from before; this answer added none.
    EXPECT_EQ(global->boxes.size(), 3u);
}

TEST_F(LobbySubScenesTest, BinderErrorsShowTheirStringsByReplyAndCode) {
    using nlohmann::json;
    const json notice100 = {{"replyID", 211}, {"code", 100}};
    const json notice101 = {{"replyID", 211}, {"code", 101}};
    const json noCode = {{"replyID", 211}};
    const json other = {{"replyID", 7}, {"code", 100}};
    SubSceneConfig::OnBindError("binder says no", &notice100);
    SubSceneConfig::OnBindError("binder says no", &notice101);
    // A reply without a code is read as code 0 and shown with string 47, as code 100 is.
    SubSceneConfig::OnBindError("binder says no", &noCode);
    // The reply ID is not 211, so the code is ignored and the binder's own message is shown as it
    // came.
    SubSceneConfig::OnBindError("binder says no", &other);
    // Without a reply there is no box, not even for the message: six calls leave five boxes.
    SubSceneConfig::OnBindError("no reply", nullptr);
    // Success shows its string whatever the reply ID; 7 serves as well as 211.
    SubSceneConfig::OnBindSuccess("", &other);
    EXPECT_EQ(global->boxes, (std::vector<std::string>{
                                 GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, 47, "100"),
                                 GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, 46, "101"),
                                 GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, 47, "0"),
                                 "binder says no",
                                 GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, 48),
                             }));
    EXPECT_NE(global->boxes[0].find("100"), std::string::npos);
}

} // namespace
} // namespace game
