// The lobby's start: the 29 panels it loads, the viewport of its UI camera,
// a new player's name and the login's scene step, the banner after a login
// and the mode it starts in.

#include "LobbyTestWorld.h"

#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Rect.h"
#include "engine/ui/UILabel.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/VyrGlobal.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "engine/ui/UIInput.h"
#include "ui/social/PanelRename.h"
#include "panels/PanelNews.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using LobbyType = SubSceneHome::LobbyType;

// Panel services that write every call down and end each task a frame later.
class RecordingPanels final : public IScenePanels {
public:
    // One entry per panel call, filled in by the coroutine body. The parent is an empty string
    // when the call named none, which is how preload entries look.
    struct Call {
        std::string what;
        std::string name;
        std::string parent;
        // Stays at -1 when there was no lobby to ask. Real progress runs from 0 to 1, so a panel
        // task that ran too early can't pass as one that started at 0.
        float progressAtStart;
        bool sideAreaShown;
    };
    // Takes a function rather than a pointer because the services are installed before the scene
    // switch has made a lobby. It is asked again for each recorded call.
    explicit RecordingPanels(std::function<SceneLobby*()> lobby) : lobby_(std::move(lobby)) {}
    RoutinePtr PreloadPanel(const std::string& name) override { return Record("preload", name, nullptr); }
    RoutinePtr LoadPanel(const std::string& name, engine::GameObject* parent) override {
        return Record("load", name, parent);
    }
    RoutinePtr ShowPanel(const std::string& name, engine::GameObject* parent, std::any) override {
        return Record("show", name, parent);
    }
    std::vector<Call> calls;

private:
    RoutinePtr Record(const char* what, const std::string& name, engine::GameObject* parent) {
        return RoutinePtr(coRecord(what, name, parent ? parent->Name() : std::string()));
    }
    // The strings are taken by value because a coroutine outlives the call that makes it. Its
    // parameters live in the coroutine frame, while a reference to the caller's name could dangle
    // by the time the body runs.
    Task coRecord(std::string what, std::string name, std::string parent) {
        SceneLobby* lobby = lobby_();
        // A missing lobby or a missing side area counts as not shown, so an entry is written in
        // either case.
        const bool shown = lobby && lobby->sideCenter() && lobby->sideCenter()->ActiveInHierarchy();
        // The entry is written before the yield, so progress and side area are those at the start
        // of the task, not at its end.
        calls.push_back({std::move(what), std::move(name), std::move(parent), lobby ? lobby->Progress() : -1.0f, shown});
        co_yield nullptr;
    }
    std::function<SceneLobby*()> lobby_;
};

class SceneLobbyStartTest : public LobbyTestWorld {};

TEST_F(SceneLobbyStartTest, The29PanelsLoadInOrderOnTheirLayersWithTheProgressOfEachTask) {
    ReturningPlayer();
    // The lambda captures the fixture and reads its lobby member at each call, so it returns null
    // until the scene exists and the real lobby afterwards.
    auto panels = std::make_shared<RecordingPanels>([this] { return lobby; });
    SceneServices::InstallPanels(panels);
    SceneController::Instance()->SwitchScene("lobby", {}, false);
    ASSERT_TRUE(RunUntil([this] { return lobby && lobby->SubSceneName() == "home"; }));

    const auto& list = SceneLobby::PreloadList();
    // One more than the list, for the show of Panel_frame that follows the preloads. Further calls
    // may come after it, hence "at least". The assertion also keeps the indexing below within the
    // vector.
    ASSERT_GE(panels->calls.size(), list.size() + 1);
    for (std::size_t k = 0; k < list.size(); ++k) {
        const auto& call = panels->calls[k];
        SCOPED_TRACE(call.name);
        EXPECT_EQ(call.name, list[k].name);
        // The kind of entry decides both the service that is called and the parent: UI entries go
        // under the UI root, Overlay entries under the overlay, and Preload entries have no parent
        // to compare.
        switch (list[k].how) {
        case SceneLobby::PanelLoad::UI:
            EXPECT_EQ(call.what, "load");
            EXPECT_EQ(call.parent, "UI Root");
            break;
        case SceneLobby::PanelLoad::Overlay:
            EXPECT_EQ(call.what, "load");
            EXPECT_EQ(call.parent, "UIOverlay");
            break;
        case SceneLobby::PanelLoad::Preload: EXPECT_EQ(call.what, "preload"); break;
        }
        // Before task k, the progress set after task k - 1: (k - 1) / 29, 0 after the first.
        const float expected = k == 0 ? 0.0f : float(k - 1) / 29.0f;
        // Tasks 0 and 1 both start at 0, task 2 at 1/29 (about 0.034) and task 28 at 27/29 (about
        // 0.931). The divisor is written out, so a change to the length of the list has to be made
        // here too.
        EXPECT_FLOAT_EQ(call.progressAtStart, expected);
        EXPECT_FALSE(call.sideAreaShown);
    }
    // The loop above compares the calls with the list itself and would accept a reordered list.
    // These three fixed names at the start, inside and at the end pin down positions in the list.
    EXPECT_EQ(list[0].name, "Panel_frame");
    EXPECT_EQ(list[7].name, "PANEL_daily_bonus");
    EXPECT_EQ(list[28].name, "Panel_friend_Add");
    // After the last task: 1, and the side area is shown again.
    const auto& frame = panels->calls[list.size()];
    EXPECT_EQ(frame.what, "show");
    EXPECT_EQ(frame.name, "Panel_frame");
    EXPECT_FLOAT_EQ(frame.progressAtStart, 1.0f);
    EXPECT_TRUE(frame.sideAreaShown);
}

TEST_F(SceneLobbyStartTest, AMissingTemplateEndsItsTaskAndTheOtherPanelsStillLoad) {
    // Has to exist before EnterLobby, since the templates are looked up while the lobby loads, and
    // it stays in scope until the test ends.
    lobby_testing::ResourcesWithout resources({"Panel_lobby_Daily", "Panel_news"});
    ReturningPlayer();
    EnterLobby();
    for (const auto& entry : SceneLobby::PreloadList()) {
        const std::string name(entry.name);
        SCOPED_TRACE(name);
        if (name == "Panel_lobby_Daily" || name == "Panel_news") {
            EXPECT_FALSE(Panels().PanelIsExist(name));
        } else if (entry.how != SceneLobby::PanelLoad::Preload) {
            // An assertion rather than an expectation, because the next line dereferences the
            // panel. Entries that are only preloaded are left out: nothing is claimed about
            // whether a panel exists for them.
            ASSERT_TRUE(Panels().PanelIsExist(name));
            const int layer = Panels().GetPanel(name)->GetGameObject().Layer();
            EXPECT_EQ(layer, entry.how == SceneLobby::PanelLoad::Overlay ? engine::LayerMask::NameToLayer("UIOverlay")
                                                                         : UILayer);
        }
    }
    // Reaching the frame and the home page shows that two failed load tasks neither stop the
    // sequence nor keep the start from finishing.
    EXPECT_TRUE(Active("Panel_frame"));
    EXPECT_TRUE(Active("Panel_lobby"));
}

TEST_F(SceneLobbyStartTest, ScreensWiderThanThreeByFourGetBarsAtBothSides) {
    struct Case {
        float w, h;
        engine::Rect viewport;
    };
    // The limit is a width of 3/4 of the height. 1080x1920 is narrower (0.5625) and 1536x2048 is
    // exactly 0.75, so both keep the full screen. 2048x1536 has a ratio of 4/3: the width becomes
    // 0.75 / 1.3333 = 0.5625, and the rest is split into two bars of (1 - 0.5625) / 2 = 0.21875.
    for (const Case& c : {Case{1080, 1920, {0, 0, 1, 1}}, Case{1536, 2048, {0, 0, 1, 1}},
                          Case{2048, 1536, {0.21875f, 0, 0.5625f, 1}}}) {
        const engine::Rect got = SceneLobby::ViewportFor(c.w, c.h);
        EXPECT_FLOAT_EQ(got.x, c.viewport.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(got.y, c.viewport.y);
        EXPECT_FLOAT_EQ(got.width, c.viewport.width);
        EXPECT_FLOAT_EQ(got.height, c.viewport.height);
    }
}

TEST_F(SceneLobbyStartTest, AResizedScreenChangesOnlyTheMainUICamerasViewportUntilTheLobbyEnds) {
    ReturningPlayer();
    EnterLobby();
    auto* main = lobby->UICamera()->GetComponent<engine::UICamera>();
    auto* root = lobby->UICamera()->GetComponent<engine::UIRoot>();
    // No frame runs between the resize and the checks, so the viewport has to be changed within
    // this call.
    root->SetScreenSize({2048, 1536});
    EXPECT_FLOAT_EQ(main->viewportRect.x, 0.21875f);
    EXPECT_FLOAT_EQ(main->viewportRect.width, 0.5625f);
    EXPECT_FLOAT_EQ(lobby->uiOverlay()->viewportRect.width, 1.0f);
    EXPECT_FLOAT_EQ(lobby->uiSide()->viewportRect.width, 1.0f);
    // What the lobby's root draws (its panels, the frame and the home page
    // among them) is cut to that strip: 448 to 1600 pixels across.
    engine::DrawList drawn;
    root->BuildDrawList(drawn);
    // An empty draw list would let the loop below pass without checking anything.
    ASSERT_FALSE(drawn.Commands().empty());
    for (const auto& command : drawn.Commands()) {
        ASSERT_TRUE(command.clip.has_value());
        // The left edge is 0.21875 * 2048 = 448, and the strip is 0.5625 * 2048 = 1152 pixels
        // wide, which puts the right edge at 1600.
        EXPECT_GE(command.clip->x, 448.0f);
        EXPECT_LE(command.clip->Right(), 1600.0f);
    }
    // Each clip set while drawing must be taken off again, or it would also cut whatever is added
    // to the list next.
    EXPECT_FALSE(drawn.CurrentClip().has_value());
    root->SetScreenSize({1080, 1920});
    EXPECT_FLOAT_EQ(main->viewportRect.x, 0.0f);
    EXPECT_FLOAT_EQ(main->viewportRect.width, 1.0f);
    // The listener goes with the scene.
    const std::size_t listeners = engine::UIRoot::ScreenSizeChanged().Count();
    // A scene without content is enough here: loading it ends the lobby scene, which is what
    // removes the listener.
    engine.Scenes().RegisterScene("empty", [](engine::Scene&) {});
    engine.Scenes().LoadScene("empty");
    Run(2);
    // The count was taken while the lobby was alive, so exactly one listener must be gone. The
    // event is shared by all roots, and a listener left behind would be called for a lobby that
    // has ended.
    EXPECT_EQ(engine::UIRoot::ScreenSizeChanged().Count(), listeners - 1);
}

TEST_F(SceneLobbyStartTest, ALockedLobbyLocksItsOverlayAndSideCamerasToo) {
    ReturningPlayer();
    EnterLobby();
    lobby->SetPanelEventLock(true);
    // A mask of 0 has no layer bit set, so the camera receives no events from any layer.
    EXPECT_EQ(lobby->uiOverlay()->eventReceiverMask, 0u);
    EXPECT_EQ(lobby->uiSide()->eventReceiverMask, 0u);
    lobby->SetPanelEventLock(false);
    // Unlocking gives each camera back the bit of its own layer alone, not a mask of all layers.
    EXPECT_EQ(lobby->uiOverlay()->eventReceiverMask, 1u << engine::LayerMask::NameToLayer("UIOverlay"));
    EXPECT_EQ(lobby->uiSide()->eventReceiverMask, 1u << engine::LayerMask::NameToLayer("UISide"));
    // Unlike the event lock, this switches off the camera's whole object instead of its mask.
    lobby->SetSideCamera(false);
    EXPECT_FALSE(lobby->uiSide()->GetGameObject().ActiveSelf());
}

TEST_F(SceneLobbyStartTest, ANewPlayerNamesItselfBeforeTheLoginSceneStepEnds) {
    PlayerGlobal::Instance()->flag(PlayerGlobal::FLAG_NEW_PLAYER);
    // With every login module marked as received, the missing name is the only thing left for the
    // start to wait for.
    PlayerGlobal::Instance()->TouchServerModule(eServerModule::sLogin);
    SceneController::Instance()->SwitchScene("lobby", {}, false);
    ASSERT_TRUE(RunUntil([this] { return Active(PanelRename::PanelName); }, 600));
    auto* rename = Panels().GetPanel<PanelRename>(PanelRename::PanelName);
    ASSERT_NE(rename, nullptr);
    // Holding a shared pointer keeps the record readable after the panel has closed, whatever
    // happens to the static one.
    const std::shared_ptr<RenamePram> record = PanelRename::RenameInfo;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->title, GameData::GetUIString(PanelUiDefine::PANEL_PLAYER_INFO, 37));
    EXPECT_EQ(record->parm1, GameData::GetUIString(PanelUiDefine::PANEL_PLAYER_INFO, 36));
    EXPECT_EQ(record->name, GameData::GetCommonString(19));
    EXPECT_EQ(rename->_reNamePagelbTip->Text(), record->title);
    // Thirty frames without an answer must leave the login in the Scene state, so the wait does
    // not run out by itself.
    Run(30);
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Scene);

    rename->_reNamePagelbName->SetValue("Nova");
    // The routine is started by hand on the panel's own worker, and Run(2) then gives it frames.
    // Sending the name does not yet complete the record.
    rename->GetWorker() / RoutinePtr(rename->coCBUIRename());
    Run(2);
    EXPECT_FALSE(record->isDone) << "until the server has answered";
    // Stands in for the server's answer with result 0. It completes the record at once, while the
    // panel needs the following frames to close.
    rename->onRenameCallback(0);
    EXPECT_TRUE(record->isDone);
    Run(2);
    EXPECT_FALSE(Active(PanelRename::PanelName));
    // Until the server has taken the name the player is new and the login waits.
    Run(30);
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Scene);
    EXPECT_NE(lobby->SubSceneName(), "home");
    // Clearing the new player flag is what releases the start. The closed panel and the completed
    // record were not enough in the 30 frames before.
    PlayerGlobal::Instance()->flag(0);
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "home"; }));
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Scene_Ok);
}

TEST_F(SceneLobbyStartTest, AReturningPlayerEndsTheSceneStepAtOnceButTheStartWaitsForEveryLoginModule) {
    PlayerGlobal::Instance()->flag(0);
    // All login modules except Hero, whose bit is masked out. The scene step of the login must end
    // regardless, while the lobby's start must not.
    PlayerGlobal::Instance()->TouchServerModule(eServerModule::sLogin & ~eServerModule::Hero);
    SceneController::Instance()->SwitchScene("lobby", {}, false);
    ASSERT_TRUE(RunUntil([] { return SceneGlobal::LoginState == eLoginState::Scene_Ok; }, 600));
    EXPECT_FALSE(Active(PanelRename::PanelName));
    Run(60);
    // The name of the sub scene is empty until the start has switched to its first one, so this
    // shows that the home page has not been entered.
    EXPECT_EQ(lobby->SubSceneName(), "");
    EXPECT_EQ(lobby->EventPasses(), 0);
    // Adds the one module still missing. Home and then the event passes may only follow from here.
    PlayerGlobal::Instance()->TouchServerModule(eServerModule::Hero);
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "home"; }));
    ASSERT_TRUE(RunUntil([this] { return lobby->EventPasses() > 0; }));
}

TEST_F(SceneLobbyStartTest, OnlyAStateOfSceneMovesToSceneOk) {
    // Set before the lobby starts, so that its scene step finds a login state other than Scene. It
    // must leave that state alone and still let the lobby reach its home page.
    SceneGlobal::LoginState = eLoginState::Map_Ok;
    ReturningPlayer();
    EnterLobby();
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Map_Ok);
}

// One combination of the banner's three conditions with the expected outcome. The description
// appears in failure messages, and the time is an offset from the fixed clock, negative for the
// past.
struct BannerCase {
    const char* what;
    bool fromLogin;
    bool unlocked;
    double storedSecondsFromNow; // 0: no time stored
    bool shown;
};

class SceneLobbyBannerTest : public SceneLobbyStartTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(SceneLobbyBannerTest, TheBannerShowsOnlyAfterALoginWithItsFunctionAndNoFutureTimeStored) {
    const BannerCase& c = GetParam();
    GameGlobal::isSwitchFromLogin = c.fromLogin;
    // Both branches spell out the type because a bare braced list can't be an operand of the
    // conditional operator.
    ReturningPlayer(c.unlocked ? std::initializer_list<int>{SceneLobby::FunctionBanner} : std::initializer_list<int>{});
    const double now = 1'800'000'000.0;
    // A fixed clock makes "past" and "future" independent of when the test runs.
    VyrGlobal::SetDeviceClock([now] { return now; });
    // Times are stored as ten million units per second, so an hour ahead becomes 1,800,003,600 *
    // 10,000,000 = 18,000,036,000,000,000. A double rounds to even units at that size, which is
    // nothing against the 60 seconds the cases differ by. The 0 is passed on as it is, because
    // adding the clock would turn "nothing stored" into a real time.
    ClientPrefs::SetBannerShowTime(c.storedSecondsFromNow == 0.0
                                       ? 0
                                       : static_cast<std::int64_t>((now + c.storedSecondsFromNow) * 10'000'000.0));
    QXOrvoGamePlugin::noticePageInfos = {};
    SceneController::Instance()->SwitchScene("lobby", {}, false);
    // The start page comes at once without a banner, after it is closed with one.
    const bool home = RunUntil([this] { return lobby && lobby->SubSceneName() == "home"; }, 300);
    EXPECT_EQ(Active(PanelNews::PanelName), c.shown) << c.what;
    EXPECT_EQ(home, !c.shown) << c.what;
    if (c.shown) {
        const auto* news = Panels().GetPanel<PanelNews>(PanelNews::PanelName);
        EXPECT_EQ(news->Shown().type, eNewsType::Banner);
        EXPECT_TRUE(news->Shown().urls.empty());
        // Closing the panel is the event the start waits for, and home must follow without any
        // further step.
        Panels().SetPanelActive(PanelNews::PanelName, false);
        EXPECT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "home"; }));
    }
    // The clock and the stored time are static state that outlives the fixture, so both are put
    // back for the tests that follow.
    VyrGlobal::SetDeviceClock(nullptr);
    ClientPrefs::SetBannerShowTime(0);
}

// The three refusals each break a single condition: a time still ahead, a locked function, or an
// arrival that is not from the login. The other two conditions hold in each of them, so a failure
// points to one check.
INSTANTIATE_TEST_SUITE_P(Cases, SceneLobbyBannerTest,
                         ::testing::Values(BannerCase{"stored time 0", true, true, 0.0, true},
                                           BannerCase{"a stored time that has passed", true, true, -60.0, true},
                                           BannerCase{"a future stored time", true, true, 3600.0, false},
                                           BannerCase{"function 38 locked", true, false, 0.0, false},
                                           BannerCase{"after a battle", false, true, -60.0, false}));

TEST_F(SceneLobbyStartTest, TheBannerCarriesTheAddressOfEveryNoticePage) {
    GameGlobal::isSwitchFromLogin = true;
    ReturningPlayer({SceneLobby::FunctionBanner});
    QXOrvoGamePlugin::noticePageInfos = {{4, "One", "https://notice.example/1"}, {4, "Two", "https://notice.example/2"}};
    SceneController::Instance()->SwitchScene("lobby", {}, false);
    ASSERT_TRUE(RunUntil([this] { return Active(PanelNews::PanelName); }, 600));
    // The addresses come in the order of the pages, without their titles.
    EXPECT_EQ(Panels().GetPanel<PanelNews>(PanelNews::PanelName)->Shown().urls,
              (std::vector<std::string>{"https://notice.example/1", "https://notice.example/2"}));
    // The start waits while the banner shows: no start page, no event pass yet.
    Run(30);
    EXPECT_EQ(lobby->SubSceneName(), "");
    EXPECT_EQ(lobby->EventPasses(), 0);
    Panels().SetPanelActive(PanelNews::PanelName, false);
    ASSERT_TRUE(RunUntil([this] { return lobby->EventPasses() > 0; }));
    QXOrvoGamePlugin::noticePageInfos = {};
}

struct StartCase {
    int lastStage;
    LobbyType mode;
};

class SceneLobbyStartModeTest : public SceneLobbyStartTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SceneLobbyStartModeTest, TheLastStageChoosesTheStartModeAndIsForgotten) {
    const StartCase& c = GetParam();
    ReturningPlayer();
    // Has to be set before EnterLobby, because the start reads it to choose the mode and then
    // resets it to 0. A later start would then get the result of the case with stage 0, which is
    // Home.
    StageManager::Instance().lastCompleteStage = c.lastStage;
    EnterLobby();
    EXPECT_EQ(SubSceneHome::LobbyShowType(), c.mode) << c.lastStage;
    EXPECT_EQ(StageManager::Instance().lastCompleteStage, 0);
}

// Stages 4001, 15001 and 16001 share the adventure list, while 0, 101 and 99999 match no special
// mode and fall back to Home.
INSTANTIATE_TEST_SUITE_P(Cases, SceneLobbyStartModeTest,
                         ::testing::Values(StartCase{1001, LobbyType::Daily}, StartCase{3001, LobbyType::Event},
                                           StartCase{4001, LobbyType::AdventureList},
                                           StartCase{15001, LobbyType::AdventureList},
                                           StartCase{16001, LobbyType::AdventureList}, StartCase{0, LobbyType::Home},
                                           StartCase{101, LobbyType::Home}, StartCase{99999, LobbyType::Home}));

class SceneLobbyTutorialStartTest : public SceneLobbyStartTest {
protected:
    // Stage 4001 finished by hero 1 with its special reward still to collect.
    static void LevelRewardWaits() {
        StageManager& stages = StageManager::Instance();
        stages.SetStageOpen(4001, true);
        stages.SetStagefinishStar(4001, 0, true);
        // The reward is looked up per hero, so the last used hero must be the one that finished
        // the stage.
        ClientPrefs::SetLastUseHeroID(1);
    }
};

TEST_F(SceneLobbyTutorialStartTest, APendingFunctionTutorialNeedsAnUnseenLevelRewardTutorialForTheAdventureList) {
    // Function 167 is unlocked without its tutorial.
    ReturningPlayer({167}, {1});
    LevelRewardWaits();
    // Checks the setup first: without a reward to collect, the start would go to Home and the test
    // would fail for a reason that has nothing to do with the start.
    ASSERT_GT(PanelLobby_Adventure::CheckLevelRewardCollect(PanelLobby_Adventure::eAdventureMode::Normal, 1), 0);
    PanelLobby_Adventure::recentBattleStage = 4001;
    StageManager::Instance().lastCompleteStage = 4001;
    EnterLobby();
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::AdventureList);
    // Choosing the adventure list this way also uses up the recent battle stage set above.
    EXPECT_EQ(PanelLobby_Adventure::recentBattleStage, 0);
}

// Stage 4001 alone leads to the adventure list, as the start mode cases show. The pending tutorial
// of function 167 overrides it here, since no stage reward has been set up.
TEST_F(SceneLobbyTutorialStartTest, APendingFunctionTutorialWithoutALevelRewardStartsAtHome) {
    ReturningPlayer({167}, {1});
    ClientPrefs::SetLastUseHeroID(1);
    StageManager::Instance().lastCompleteStage = 4001;
    EnterLobby();
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::Home);
}

TEST_F(SceneLobbyTutorialStartTest, APendingFunctionTutorialAfterTheLevelRewardTutorialStartsAtHome) {
    // The third list marks the level reward tutorial as seen. The reward is still waiting, so this
    // alone turns the result from the adventure list to Home.
    ReturningPlayer({167}, {1}, {SceneLobby::UITutorialLevelReward});
    LevelRewardWaits();
    StageManager::Instance().lastCompleteStage = 4001;
    EnterLobby();
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::Home);
}

} // namespace
} // namespace game
