// The development server's lobby fixture accounts (content/devserver/
// accounts.json) signed in by the booted client: the notice banner after
// the login, the daily bonus page and the season result with its reward,
// each held until the player closes it, as the lobby's event queue meets
// them from the server's own messages.

#include "BootedClientTest.h"

#include "devserver/DevServer.h"
#include "engine/ui/UILabel.h"
#include "net/NetManager.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/SceneLobby.h"
#include "support/TestSupport.h"
#include "panels/PanelManager.h"
#include "panels/PanelNews.h"
#include "panels/QxEventListener.h"

#include "ui/shop/PanelChoiceCards.h"
#include "ui/shop/PanelDailyBonus.h"
#include "ui/shop/RewardItemHandler.h"
#include "ui/social/PanelRankResult.h"
#include "design/GameData.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"

#include "client/PressScript.h"
#include "player/equip/ManagerHero.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/AnimateList.h"
#include "ui/lobby/frame/PanelFrameScreen.h"
#include "ui/lobby/home/HeroScroll.h"
#include "ui/lobby/home/PanelLobbyScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

namespace game {
namespace {

// Signs fixture accounts in to a development server living in the same process and checks what the
// lobby puts before its home page and on it. Shipped reads the JSON that the fixture loads into
// the server before starting it; a file that cannot be opened comes back as empty text. SignIn
// leads from the prelogin screen to SceneLobby, and from there the tests wait with RunUntil, since
// client and server move on frame by frame. Much of the state is static and outlives a test unless
// put back. The last test builds its own engine and app per session.
std::string Shipped(const char* name) {
    std::ifstream in(testing_support::resourceDir() / "devserver" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// GoogleTest builds a new fixture for each test, so each one has a server of its own with freshly
// loaded accounts. What one test changes on the server, such as a card taken or a hero bought,
// does not reach the next.
class LobbyFixtureClientTest : public testing_support::BootedClientTest {
protected:
    // The accounts and the sample player are in place before Start, so a client cannot connect to
    // a server without them. A constructor cannot use the ASSERT macros; a failed load is reported
    // here and the test body still runs.
    LobbyFixtureClientTest() {
        std::string error;
        EXPECT_TRUE(server.Logic().LoadAccounts(Shipped("accounts.json"), error)) << error;
        EXPECT_TRUE(server.Logic().LoadSamplePlayer(Shipped("sample-player.json"), error)) << error;
        EXPECT_TRUE(server.Start(error)) << error;
    }
    // These values are static or belong to a singleton, so they would reach the next test in the
    // process. A season test that stops halfway, for instance, would leave Rank_Result at 3 for
    // the next lobby to find.
    ~LobbyFixtureClientTest() override {
        SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
        SceneGlobal::ClearLoginInfo();
        PlayerGlobal::Instance()->Rank_Result = 0;
        PanelChoice::ChoiceID = 0;
    }
    // The server handles its messages when polled, here once a frame. Headless frames can pass
    // faster than the sockets deliver, so the short sleep ties the frame limits to real time: 300
    // frames take at least 60 ms.
    void AfterFrame() override {
        server.Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Null while there is no scene or another one is current, as dynamic_cast gives null in both
    // cases. Wait conditions test it first; a direct use is for after SignIn has seen the lobby.
    static SceneLobby* Lobby() { return dynamic_cast<SceneLobby*>(SceneController::Instance()->CurScene()); }
    static PanelManager& Panels() { return *PanelManager::Instance(); }
    static bool Active(const char* panel) { return Panels().PanelIsActive(panel); }

    // Goes round the login screen: the account and the state Account_Ok are set by hand, and
    // LoginServer takes over from there. A failed ASSERT leaves this helper alone, not the test
    // that called it.
    void SignIn(const char* account) {
        ASSERT_TRUE(RunUntil(testing_support::PreloginArrived, 300));
        // The port is asked of the running server, so Start must have come first.
        SceneGlobal::SetLoginServer("127.0.0.1", server.Port());
        SceneGlobal::LoginType = SceneGlobal::eLoginType::INPUT_LOGIN;
        SceneGlobal::SetLoginInfo(account, "");
        SceneGlobal::SetLoginState(eLoginState::Account_Ok);
        SceneGlobal::Instance()->LoginServer();
        ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr; }, 900));
    }

    // No test calls it by name. Declared before the server, it is built first and destroyed after
    // it.
    NetManager manager;
    devserver::DevServer server{{}};
};

TEST_F(LobbyFixtureClientTest, TheBannerAccountMeetsTheNoticeBannerBeforeTheLobbyHome) {
    SignIn("lobby-banner");
    // SignIn returns as soon as the lobby scene is current, which may be before its event queue
    // has opened the banner, hence a wait of its own.
    ASSERT_TRUE(RunUntil([] { return Active(PanelNews::PanelName); }, 300));
    auto* news = Panels().GetPanel<PanelNews>(PanelNews::PanelName);
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->Shown().type, eNewsType::Banner);
    // The start waits for the banner to be closed.
    RunUntil([] { return false; }, 30);
    // A condition that stays false makes RunUntil use up its limit, so 30 frames have passed with
    // the banner open. Without them this check could pass just because the lobby had not got that
    // far.
    EXPECT_NE(Lobby()->SubSceneName(), "home");
    // Nothing else is done between here and the wait for home, so it is the closing that lets the
    // lobby go on.
    Panels().SetPanelActive(PanelNews::PanelName, false);
    EXPECT_TRUE(RunUntil([] { return Lobby() && Lobby()->SubSceneName() == "home"; }, 300));
}

TEST_F(LobbyFixtureClientTest, TheBonusAccountIsShownItsDailyBonusPage) {
    SignIn("lobby-bonus");
    EXPECT_FALSE(Active(PanelNews::PanelName)) << "function 38 is not unlocked";
    // The sub-scene's name and its panel are separate states, and the page is read right after, so
    // both must hold in the same frame.
    ASSERT_TRUE(RunUntil([] { return Lobby() && Lobby()->SubSceneName() == "dailybonus" &&
                                     Active("PANEL_daily_bonus"); },
                         600));
    auto* page = Panels().GetPanel<PanelDailyBonus>(PanelDailyBonus::PanelName);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->DailyBounsGroup, 1) << "the group whose bonus waits";
}

TEST_F(LobbyFixtureClientTest, TheSeasonAccountSeesItsResultAndThenItsReward) {
    SignIn("lobby-season");
    // The page's text once it waits for its close button.
    auto popupText = [] {
        auto* popup = Panels().GetPanel<PanelRankResult>(PanelRankResult::PanelName);
        // Each part is tested before the next is used, so this can be asked in any frame. Empty
        // text means that the page is not up yet; the texts it is compared with must therefore not
        // be empty.
        return popup && popup->IsActive() && popup->lbContent ? popup->lbContent->Text()
                                                                                            : std::string();
    };
    // Clicks through the camera's event path, as a touch would. The panel and its button are used
    // unchecked, so call it after popupText has matched.
    auto close = [] {
        auto* popup = Panels().GetPanel<PanelRankResult>(PanelRankResult::PanelName);
        engine::UICamera::Notify(popup->btnClose.Get(), [](engine::UIEventHandler& h) { h.OnClick(); });
    };
    // The name strings stand one above the result: result 3 goes with string 4, while the grade
    // objects are indexed by the result itself, goGrade[3].
    const std::string grade = GameData::GetUIString(PanelUiDefine::RANK_NAME, 4);
    ASSERT_TRUE(RunUntil([&] { return popupText() == grade; }, 600))
        << popupText() << " rank " << PlayerGlobal::Instance()->Rank_Result << " page " << Lobby()->SubSceneName()
        << " account " << server.Logic().AccountOf(1) << server.Logic().AccountOf(2);
    EXPECT_EQ(PlayerGlobal::Instance()->Rank_Result, 3);
    EXPECT_TRUE(Panels().GetPanel<PanelRankResult>(PanelRankResult::PanelName)->goGrade[3]->ActiveSelf());
    // The match shows that the text is set, not that the page already takes a click, so ten frames
    // lie between the two.
    RunUntil([] { return false; }, 10);
    close();
    // Mail reward row 103: 200 gold.
    const std::string reward = PanelRankResult::RewardText(8, 0, 200);
    // Grade and reward appear on the same panel, so the text tells the two steps apart, not the
    // panel being active. The expected text comes from the panel's own RewardText: the values are
    // checked, not the wording.
    ASSERT_TRUE(RunUntil([&] { return popupText() == reward; }, 60)) << popupText();
    RunUntil([] { return false; }, 10);
    close();
    // The result stays pending until the reward is closed too; zero means that nothing is left to
    // show.
    EXPECT_TRUE(RunUntil([] { return PlayerGlobal::Instance()->Rank_Result == 0; }, 60))
        << PlayerGlobal::Instance()->Rank_Result << " " << popupText() << " " << Active(PanelRankResult::PanelName);
    // Shown once: the next passes leave it alone.
    RunUntil([] { return false; }, 60);
    EXPECT_FALSE(Active(PanelRankResult::PanelName));
}

// The choice account is offered bundle 5 (message 488): the lobby holds on
// the choice cards until a card is chosen and the server has taken it.
TEST_F(LobbyFixtureClientTest, TheChoiceAccountChoosesACardBeforeTheLobbyGoesOn) {
    std::string error;
    // The fixture does not load the bundles, as no other test here needs them. They must be in
    // before SignIn, because the offer comes from the server once the account is in.
    ASSERT_TRUE(server.Logic().Choice().Load(TACTICS_CONTENT_DIR "/design/en/drop.csv", error)) << error;
    SignIn("lobby-choice");
    ASSERT_TRUE(RunUntil([] { return Active(PanelChoice::PanelName); }, 600)) << Lobby()->SubSceneName();
    EXPECT_EQ(PanelChoice::ChoiceID, 5);
    auto* choice = Panels().GetPanel<PanelChoiceCards>(PanelChoice::PanelName);
    ASSERT_NE(choice, nullptr);
    // The cards count from 0, so index 2 is the last of the three and index 3 a spare that stays
    // hidden. The click below has to wait until the panel's worker is idle and the last card has
    // turned.
    ASSERT_TRUE(RunUntil([choice] { return choice->GetWorker().isIdle() && !choice->rewardItems[2]->opening; }, 120))
        << "the three cards turn over";
    EXPECT_EQ(choice->rewardItems[1]->RewardType(), 2) << "the bundle's heroes";
    EXPECT_FALSE(choice->rewardItems[3]->GetGameObject().ActiveSelf()) << "three cards";
    int chosen = 0;
    // Set after the sign-in, so it counts from here on. It holds a reference to a local variable:
    // the server must not be polled once this test body has ended.
    server.Logic().SetRequestObserver([&chosen](int, const devserver::DevRequest& request) {
        if (request.command == PanelChoiceCards::ChoiceRequest) ++chosen;
    });
    choice->OnClickCard(1);
    engine::GameObject& confirm = *choice->btnChoice;
    // The arrow calls bind first: runClick makes the button's task, and the slash hands it to the
    // panel's worker, which runs it over the coming frames.
    choice->GetWorker() / choice->UIEvent(confirm)->runClick(confirm);
    ASSERT_TRUE(RunUntil([] { return PanelChoice::ChoiceID == 0 && !Active(PanelChoice::PanelName); }, 300));
    EXPECT_EQ(chosen, 1);
    // The cleared ChoiceID is the client's view; this asks the server's own record for the player,
    // so a client that merely closed its page would not pass.
    EXPECT_EQ(server.Logic().Choice().Offered(10015), 0) << "the server took card 1 of bundle 5";
    EXPECT_TRUE(RunUntil([] { return Lobby() && Lobby()->SubSceneName() == "home"; }, 600));
}

// The shipped account dev1 in the lobby home: the frame shows its name,
// level, money and energy (below the maximum: the countdown on a second
// line), the carousel stands on hero 2 and the Home menu in its column.
TEST_F(LobbyFixtureClientTest, DevOneStandsInTheLobbyHomeWithItsFixtureValues) {
    SignIn("dev1");
    ASSERT_TRUE(RunUntil([] { return Lobby() && Lobby()->SubSceneName() == "home" && Active(PanelLobby::PanelName); }, 900));
    auto* page = Panels().GetPanel<PanelLobbyScreen>(PanelLobby::PanelName);
    auto* frame = Panels().GetPanel<PanelFrameScreen>(PanelFrame::PanelName);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(frame, nullptr);
    auto at = [](const engine::Ref<engine::GameObject>& object) { return object->GetTransform().LocalPosition(); };
    // At rest: the money counted up, the carousel settled, the menu laid out.
    ASSERT_TRUE(RunUntil([&] {
        // Each part can settle in a different frame. The label counts up to 12500, so an equal
        // text means the counting is over; the carousel, the menu type and the blocking button
        // must be at rest too, or the positions below could be read in mid-movement.
        return frame->lbGold->Text() == "12500" && !page->HeroScroller->IsSwipeing() &&
               page->RecentMenuBtnType() == PanelLobby::MenuButtonType::DEFAULT && !page->coBlockBtn->ActiveSelf();
    }, 600)) << frame->lbGold->Text();
    EXPECT_EQ(frame->lbPlayerName->Text(), "Ayla");
    EXPECT_EQ(frame->lbLv->Text(), "12");
    // The countdown runs on real time, so its digits are left open, while 24 of 30 and the line
    // break must match exactly.
    EXPECT_THAT(frame->lbEnergy->Text(), ::testing::MatchesRegex("24/30\n[0-9][0-9]:[0-9][0-9]"));
    EXPECT_EQ(page->HeroScroller->GetCurHeroID(), 2);
    // Positions are relative to the parent. The column keeps x at -380 and goes down in steps of
    // 130: 30, -100, -230.
    EXPECT_EQ(at(page->btnMenuStage), glm::vec3(-380.0f, 30.0f, 0.0f));
    EXPECT_EQ(at(page->btnMenuEvent), glm::vec3(-380.0f, -100.0f, 0.0f));
    EXPECT_EQ(at(page->btnMenuPvpEvent), glm::vec3(-380.0f, -230.0f, 0.0f));
}

#ifdef TACTICS_DEVELOPMENT
// The purchase account's hero 3 is free for adventures only, so the home
// offers it for sale; pressed to the centre and bought with money, it is the
// player's: the server's hero record clears its free mark and the home shows
// the group of a usable hero.
TEST_F(LobbyFixtureClientTest, TheBuyHeroAccountBuysHeroThreeFromTheHomePage) {
    SignIn("lobby-buyhero");
    ASSERT_TRUE(RunUntil([] { return Lobby() && Lobby()->SubSceneName() == "home" && Active(PanelLobby::PanelName); }, 900));
    // The pointer is kept across the purchase, so the checks after it rely on the hero's record
    // being updated in place.
    SingleHero* hero = ManagerHero::Instance().GetItem(3);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(RunUntil([hero] { return hero->isFreeUse == SingleHero::HERO_FREE_STATE_PVE; }, 300));
    EXPECT_FALSE(hero->isBought);
    std::string error;
    std::vector<PressScript::Press> steps;
    for (const char* text : {"Panel_lobby/Hero03", "Panel_lobby/btnBuyHeroGold"}) steps.push_back(*PressScript::Parse(text, error));
    // The second argument tells whether the carousel is at rest. The first press moves it, and the
    // buy button has to be pressed with hero 3 in the centre.
    PressScript presses(std::move(steps), [] { return !SubSceneHome::LobbyHeroScroller().IsSwipeing(); });
    int bought = 0;
    server.Logic().SetRequestObserver([&bought](int, const devserver::DevRequest& request) {
        if (request.command == 299) ++bought;
    });
    // Step runs once before each frame until both presses are done. The failure text is built on
    // failure alone, when a press is still waiting and front has something to return.
    ASSERT_TRUE(RunUntil([&] {
        presses.Step();
        return presses.Done();
    }, 1200)) << presses.Waiting().front();
    EXPECT_EQ(SubSceneHome::LobbyHeroScroller().GetCurHeroID(), 3) << "the press brought hero 3 to the centre";
    // The count must be exactly 1 in the frame where the hero is bought, so a press that sent the
    // request twice fails here.
    ASSERT_TRUE(RunUntil([&] { return bought == 1 && hero->isBought; }, 300)) << "requests 299: " << bought;
    EXPECT_EQ(hero->isFreeUse, SingleHero::HERO_FREE_STATE_NONE) << "no longer marked free";
    auto* page = Panels().GetPanel<PanelLobbyScreen>(PanelLobby::PanelName);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(RunUntil([page] {
        // all_of is true for an empty list, so a group without elements is ruled out first. The
        // group is read anew in each frame.
        const auto elements = page->HeroButtonAnim->GetGroupElements(7);
        return !elements.empty() && std::all_of(elements.begin(), elements.end(), [](auto* e) { return e->shown; });
    }, 120)) << "the usable hero's group";
}
#endif

// One device, one account, three sessions in one process: each later boot
// finds the values the session before left stored with nothing changed, and
// each must still get past the lobby's wait for the login modules.
TEST(LobbySignInAgainTest, TheSameAccountSignsInThreeTimesAndEachReachesTheLobbyHome) {
    // One server serves all three sessions, so it keeps what it knows of the account while the
    // client is torn down and built again.
    devserver::DevServer server{{}};
    std::string error;
    ASSERT_TRUE(server.Logic().LoadAccounts(Shipped("accounts.json"), error)) << error;
    ASSERT_TRUE(server.Logic().LoadSamplePlayer(Shipped("sample-player.json"), error)) << error;
    ASSERT_TRUE(server.Start(error)) << error;
    for (int session = 1; session <= 3; ++session) {
        SCOPED_TRACE(session);
        // Engine, app and manager live for one pass and go in reverse order at its end, which
        // makes the next pass a real new boot.
        engine::Engine engine;
        ClientApp app(engine);
        app.RegisterScenes();
        app.Boot();
        NetManager manager;
        // The condition is checked before each frame and once more after the last: with a limit of
        // 2 that is check, frame, check, frame, check. What the last frame brings still counts.
        auto runUntil = [&](const std::function<bool()>& condition, int limit) {
            for (int frame = 0; frame < limit && !condition(); ++frame) {
                engine.Frame(1.0 / 30.0);
                server.Poll();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            return condition();
        };
        auto* scenes = SceneController::Instance();
        ASSERT_TRUE(runUntil(testing_support::PreloginArrived, 300));
        SceneGlobal::SetLoginServer("127.0.0.1", server.Port());
        SceneGlobal::LoginType = SceneGlobal::eLoginType::INPUT_LOGIN;
        SceneGlobal::SetLoginInfo("dev1", "");
        SceneGlobal::SetLoginState(eLoginState::Account_Ok);
        SceneGlobal::Instance()->LoginServer();
        const bool home = runUntil(
            [&] {
                auto* lobby = dynamic_cast<SceneLobby*>(scenes->CurScene());
                return lobby && lobby->SubSceneName() == "home" &&
                       PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::sLogin, 0);
            },
            1200);
        // EXPECT rather than ASSERT, so that the clean-up below runs even when the home was not
        // reached.
        EXPECT_TRUE(home) << "synchronised data received: "
                          << PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::SyncData, 0);
        // These outlive the app and would otherwise meet the next session's boot. The loop ends
        // after the clean-up if a session failed, as the later ones build on it.
        SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
        SceneGlobal::ClearLoginInfo();
        BattleGlobal::Instance().ClearBattle();
        ManagerReplay::Instance().ClearReplayData();
        if (!home) break;
    }
}

} // namespace
} // namespace game
