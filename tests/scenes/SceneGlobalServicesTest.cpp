// The global scene's shared services: the return from a lobby page, its own
// sub scenes, the loading tip, the news panel and the standard boxes.

#include "SceneTestWorld.h"

#include "design/GameData.h"
#include "net/NetMsgboxRequests.h"
#include "scenes/LobbyFrameModes.h"
#include "scenes/SceneGlobal.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using scenes_testing::Journal;

// A lobby page that is ready a frame after it is shown.
class Page final : public SceneBase {
public:
    // The name is kept here until OnSceneAwake hands it to the scene base. The journal is held by
    // reference and must outlive the page.
    Page(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

protected:
    void OnSceneAwake() override { SetSceneName(name_); }
    void OnSceneStart() override {}
    void OnSceneUpdate() override {}
    // The routine starts anew on each enabling, so a page that is shown a second time reports
    // ready again.
    void OnSceneEnabled() override { CoroutineWorker() + RoutinePtr(coReady()); }
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}
    // The entry goes into the same journal as the frame's calls, which lets a test check the order
    // of the two.
    void OnSceneSwitched() override { journal_.Add("page " + SceneName()); }

private:
    // The first yield lets a frame pass, so a switch to this page has to wait for it rather than
    // finish in the frame that shows it.
    Task coReady() {
        co_yield nullptr;
        co_yield SceneReady();
    }
    std::string name_;
    Journal& journal_;
};

// Stands in for the lobby frame and records which way back was chosen: to its previous mode or to
// its home mode.
class RecordingFrame final : public ILobbyFrameModes {
public:
    explicit RecordingFrame(Journal& journal) : journal_(journal) {}
    void BackPreviousMode() override { journal_.Add("frame previous mode"); }
    void BackHomeMode() override { journal_.Add("frame home mode"); }

private:
    Journal& journal_;
};

class SceneGlobalServicesTest : public scenes_testing::SceneTestWorld {
protected:
    // The frame modes are installed before the lobby loads. The builder makes home, hero and shop
    // as children of the lobby's scene object, where its sub scene switches look for them, and the
    // journal is emptied so that each test starts from a settled lobby.
    SceneGlobalServicesTest() {
        globalObject = engine::GameObject::Create("Global");
        engine::GameObject::DontDestroyOnLoad(globalObject);
        scene = globalObject->AddComponent<SceneGlobal>();
        LobbyFrameModes::Install(std::make_shared<RecordingFrame>(journal));
        engine.Scenes().RegisterScene("lobby", [this](engine::Scene&) {
            engine::GameObject* object = engine::GameObject::Create("Scene");
            object->AddComponent<scenes_testing::JournalScene>(journal);
            for (const char* name : {"home", "hero", "shop"}) {
                engine::GameObject* page = engine::GameObject::Create(name, &object->GetTransform());
                page->AddComponent<Page>(name, journal);
            }
        });
        SceneController::Instance()->SwitchScene("lobby");
        RunUntilSwitched();
        journal.events.clear();
    }
    // The null check is for the test that destroys the global object itself and clears the
    // pointer. The installed frame refers to this fixture's journal, so it is taken out here.
    ~SceneGlobalServicesTest() override {
        LobbyFrameModes::Install(nullptr);
        if (globalObject) engine::GameObject::Destroy(globalObject);
        Run(1);
    }
    // Four frames cover the page's one-frame wait and the switch that follows. The journal is then
    // cleared, so later checks see just what the step under test adds.
    void OpenPage(const std::string& name) {
        Current()->SwitchSubScene(name);
        Run(4);
        journal.events.clear();
    }

    engine::GameObject* globalObject = nullptr;
    SceneGlobal* scene = nullptr;
};

// Opening shop after hero leaves hero as the remembered page. Going back asks the frame for its
// previous mode first and then switches, hence the order of the two entries.
TEST_F(SceneGlobalServicesTest, BackFromAPageReturnsToTheRememberedPageAndTheFramesPreviousMode) {
    OpenPage("hero");
    OpenPage("shop");
    SceneGlobal::RunBackLastScene();
    Run(4);
    EXPECT_EQ(Current()->SubSceneName(), "hero");
    EXPECT_EQ(journal.events, (std::vector<std::string>{"frame previous mode", "page hero"}));
}

// The shop is the first page opened, so there is no earlier one to return to. The way back then
// falls to home, and the shop must not be remembered: otherwise a second back would bounce from
// home to the shop.
TEST_F(SceneGlobalServicesTest, BackWithNothingRememberedGoesHomeAndRemembersNothing) {
    OpenPage("shop");
    SceneGlobal::RunBackLastScene();
    Run(4);
    EXPECT_EQ(Current()->SubSceneName(), "home");
    EXPECT_EQ(journal.events, (std::vector<std::string>{"frame home mode", "page home"}));
    EXPECT_FALSE(Current()->isLastSceneName()) << "home must not lead back to the shop";
    // Back from home again: still home, the frame's home mode again.
    journal.events.clear();
    SceneGlobal::RunBackLastScene();
    Run(4);
    EXPECT_EQ(Current()->SubSceneName(), "home");
    EXPECT_TRUE(journal.Has("frame home mode"));
}

// The page hangs under the global object, not the lobby, so the global scene opens and closes it
// while the lobby stays the current scene. Closing it hides the object at once, without a frame,
// and empties the sub scene name.
TEST_F(SceneGlobalServicesTest, ClosesItsOwnSubScenesByName) {
    engine::GameObject* object = engine::GameObject::Create("notice", &globalObject->GetTransform());
    object->AddComponent<Page>("notice", journal);
    Run(1);
    ASSERT_EQ(scene->GetSubScene("notice")->GetGameObject().GetComponent<Page>(), object->GetComponent<Page>());
    scene->SwitchSubScene("notice");
    Run(4);
    ASSERT_TRUE(object->ActiveSelf());
    scene->CloseSubScene("notice");
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(scene->SubSceneName(), "");
    scene->CloseSubScene("nothing");  // unknown: logged, nothing else
    EXPECT_EQ(Current()->SceneName(), "lobby");
}

// After one frame the journal holds four starts and no end. If the boxes ran one after another,
// the second start would come behind the first end.
TEST_F(SceneGlobalServicesTest, TheStandardBoxesRunAsParallelTasksOfTheGlobalScene) {
    scene->ShowServernGameNote(7);
    scene->ShowServernWarning(8);
    scene->OnGoldNotEnough();
    scene->OnRewardNotEnough(3);
    Run(1);
    // All four run side by side: each has started before any has ended.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"start ack box 7", "start ack box 8", "start gold box",
                                                        "start reward box 3"}));
    Run(3);
    for (const char* end : {"end ack box 7", "end ack box 8", "end gold box", "end reward box 3"})
        EXPECT_TRUE(journal.Has(end)) << end;
}

// Seven calls leave five entries: the two web view calls add nothing to the journal. Show_News
// takes either a record or a page string, and each form is recorded differently.
TEST_F(SceneGlobalServicesTest, LoadingTipNewsAndWebViewGoToThePanelSide) {
    scene->ShowLoadingBar(true);
    scene->ShowLoadingBar(false);
    scene->Show_News(NewsData(eNewsType::Banner, {"a", "b"}));
    scene->Show_News(std::string("page"));
    scene->Close_News();
    scene->Show_Webview("page");
    scene->Close_Webview();
    EXPECT_EQ(journal.events, (std::vector<std::string>{"loading tip shown", "loading tip hidden", "news record",
                                                        "news page", "news closed"}));
}

// Taking the flows away must leave the calls harmless. Two frames run so that a task started by
// mistake would have had time to write to the journal.
TEST_F(SceneGlobalServicesTest, WithoutFlowsTheBoxesAreOnlyLogged) {
    SceneServices::InstallGlobal(nullptr);
    scene->ShowServernGameNote(7);
    scene->OnGoldNotEnough();
    scene->OnRewardNotEnough(1);
    Run(2);
    EXPECT_TRUE(journal.events.empty());
}

TEST_F(SceneGlobalServicesTest, TheNetworkCodesBoxesJoinTheBoxQueueWhileTheGlobalSceneLives) {
    // The box appears without a frame in between, so the request reaches the queue directly. Its
    // text is string 7 of the LOGIN_ERROR panel.
    NetMsgboxRequests::RequestConfirm(PanelUiDefine::LOGIN_ERROR, NetMsgboxRequests::BusyString);
    EXPECT_EQ(journal.events, (std::vector<std::string>{
                                  "confirm box: " + GameData::GetUIString(PanelUiDefine::LOGIN_ERROR, 7)}));

    // Gone with the scene: the request is only logged.
    journal.events.clear();
    engine::GameObject::Destroy(globalObject);
    // Cleared so that the fixture's destructor does not destroy the object a second time.
    globalObject = nullptr;
    Run(1);
    // The capture starts after the object is gone, so a warning logged during its destruction is
    // not counted. Exactly one may follow, and it must carry the request's numbers, 1008/2.
    testing_support::LogCapture log;
    NetMsgboxRequests::RequestConfirm(PanelUiDefine::LOGIN_ERROR, NetMsgboxRequests::NoReplyString);
    EXPECT_TRUE(journal.events.empty());
    const auto warnings = log.Lines(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("confirmation box 1008/2 not shown"), std::string::npos) << warnings[0];
}

} // namespace
} // namespace game
