/*
 * Exercises a main scene directly, without the controller: its sub scenes, its touch lock, its
 * camera shake and its music lookup. The sub scene tests hang Page objects under a Lobby, switch
 * between them by name and run a few frames so that the switch can wait for the target to be
 * ready. The touch test builds a small UI and taps it, and the effect tests watch a camera
 * object's position and the journal. Objects are created in the engine of SceneTestWorld, and the
 * fixtures keep plain pointers to them.
 */
#include "SceneTestWorld.h"

#include "design/AudioDataPacket.h"
#include "design/DesignTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using scenes_testing::Journal;
using scenes_testing::SceneTestWorld;

// A sub scene that becomes ready a frame after it is enabled.
class Page : public game::SceneBase {
public:
    // The journal may be null, and then the page records nothing.
    Page(std::string name, Journal* journal) : name_(std::move(name)), journal_(journal) {}
    int enabledCount = 0;

protected:
    // The name given here is the one that GetSubScene and SwitchSubScene look the page up by.
    void OnSceneAwake() override { SetSceneName(name_); }
    void OnSceneStart() override {}
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {
        ++enabledCount;
        // Started on every enabling, not once in OnSceneStart, so a page shown again has to become
        // ready again.
        CoroutineWorker() + game::RoutinePtr(coReady());
    }
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}
    void OnSceneSwitched() override {
        if (journal_) journal_->Add("switched " + SceneName());
    }

private:
    game::Task coReady() {
        co_yield nullptr;
        co_yield SceneReady();
    }
    std::string name_;
    Journal* journal_;
};

// AddNewSubScene takes no constructor arguments, so this page brings its own name and goes without
// a journal.
class HomePage final : public Page {
public:
    HomePage() : Page("home", nullptr) {}
};

class Lobby final : public game::SceneBase {
public:
    Lobby() : SceneBase(game::SceneType::Main) {}

protected:
    void OnSceneAwake() override {}
    void OnSceneStart() override {}
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}
};

class SubSceneTest : public SceneTestWorld {
protected:
    SubSceneTest() {
        engine::GameObject* object = engine::GameObject::Create("lobby");
        lobby = object->AddComponent<Lobby>();
        config = AddPage("config");
        hero = AddPage("hero");
        // One frame lets the new scenes start before a test touches them.
        Run(1);
    }
    Page* AddPage(const std::string& name) {
        // The page is made as a child of the lobby's object, which is how it finds its main scene.
        engine::GameObject* object = engine::GameObject::Create("page " + name, &lobby->GetTransform());
        return object->AddComponent<Page>(name, &journal);
    }
    void Switch(const std::string& name, bool setLast = true) {
        lobby->SwitchSubScene(name, {}, false, setLast);
        // Four frames cover the switch and the one frame a page needs to become ready.
        Run(4);
    }

    Lobby* lobby = nullptr;
    Page* config = nullptr;
    Page* hero = nullptr;
};

TEST_F(SubSceneTest, SubScenesRegisterWithTheirMainSceneAndStartHidden) {
    EXPECT_EQ(lobby->GetSubScene("config"), config);
    EXPECT_EQ(lobby->GetSubScene("hero"), hero);
    EXPECT_EQ(lobby->GetSubScene("journey"), nullptr);
    EXPECT_EQ(config->Parent(), lobby);
    EXPECT_FALSE(config->IsActive());
    // The lookup works on the main scene only; siblings are not reachable through a page.
    EXPECT_EQ(config->GetSubScene("hero"), nullptr) << "a sub scene has no sub scenes";
}

TEST_F(SubSceneTest, AMainScenesProgressIsTheMeanOverItsActiveSubScenes) {
    lobby->SetProgress(1.0f);
    config->GetGameObject().SetActive(true);
    hero->GetGameObject().SetActive(true);
    config->SetProgress(0.5f);
    hero->SetProgress(1.0f);
    // The main scene's own progress counts as one entry: (1.0 + 0.5 + 1.0) / 3. With hero hidden
    // it is (1.0 + 0.5) / 2 = 0.75.
    EXPECT_FLOAT_EQ(lobby->Progress(), 2.5f / 3.0f);
    hero->GetGameObject().SetActive(false);
    EXPECT_FLOAT_EQ(lobby->Progress(), 0.75f);
}

TEST_F(SubSceneTest, ASwitchShowsTheTargetRemembersTheShownOneAndWaitsUntilItIsReady) {
    Switch("config");
    EXPECT_EQ(lobby->SubSceneName(), "config");
    EXPECT_TRUE(config->IsActive());
    Switch("hero");
    EXPECT_FALSE(config->IsActive());
    EXPECT_TRUE(hero->IsActive());
    // The page left behind is remembered by the page that replaced it, not by the main scene.
    EXPECT_EQ(hero->LastSubSceneName(), "config");
    EXPECT_TRUE(journal.Has("switched hero"));
}

TEST_F(SubSceneTest, SwitchingToTheShownSubSceneRunsItsEnableStepAgainWithoutRememberingIt) {
    Switch("config");
    const int enabled = config->enabledCount;
    // Calls the scene directly instead of the helper, whose four frames would run past the moment
    // when the page is enabled again but not yet ready.
    lobby->SwitchSubScene("config", {}, false, true);
    Run(1);
    EXPECT_EQ(config->enabledCount, enabled + 1);
    EXPECT_LT(config->Progress(), 1.0f) << "the switch waits for it to be ready again";
    Run(3);
    EXPECT_TRUE(config->IsActive());
    // Even with setLast true the page does not remember itself; otherwise going back would lead to
    // the same page.
    EXPECT_EQ(config->LastSubSceneName(), "");
}

TEST_F(SubSceneTest, BackGoesOneLevelAndASecondBackHasNothingToGoTo) {
    Switch("config");
    Switch("hero");
    EXPECT_TRUE(lobby->isLastSceneName());
    // Hero remembers config, so the first step back succeeds. Going back does not make config
    // remember hero, so the two cannot bounce between each other.
    EXPECT_TRUE(lobby->BackLastSubScene());
    Run(4);
    EXPECT_EQ(lobby->SubSceneName(), "config");
    EXPECT_FALSE(lobby->BackLastSubScene()) << "config remembers nothing of its own";
}

TEST_F(SubSceneTest, UnknownNamesAreIgnored) {
    Switch("config");
    Switch("tutorial");
    EXPECT_EQ(lobby->SubSceneName(), "config");
}

TEST_F(SubSceneTest, ANewSubSceneIsMadeOnceAndRegisteredUnderItsNameAndClass) {
    HomePage* home = lobby->AddNewSubScene<HomePage>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(lobby->AddNewSubScene<HomePage>(), home);
    EXPECT_EQ(lobby->GetSubScene<HomePage>(), home);
    EXPECT_EQ(lobby->GetSubScene("home"), home);
    // The object's name is "SubScene" followed by the scene's own name, "home".
    EXPECT_EQ(home->GetGameObject().Name(), "SubScenehome");
    EXPECT_EQ(home->GetGameObject().Parent(), &lobby->GetGameObject());
}

TEST_F(SubSceneTest, ClosingTheShownSubSceneLeavesNothingShown) {
    Switch("config");
    lobby->CloseSubScene(config);
    EXPECT_EQ(lobby->SubSceneName(), "");
    EXPECT_FALSE(config->IsActive());
    // Null is accepted; the test passes here as long as the call returns.
    lobby->CloseSubScene(nullptr);
}

TEST_F(SubSceneTest, ASwitchWithLoadingLocksInputUntilTheLoadingHasFlownOut) {
    // With a loading screen in place the global service hands it out, and the switch goes through
    // lock, fly in, fly out and unlock.
    global->loading = std::make_unique<scenes_testing::RecordingLoading>(journal);
    lobby->SwitchSubScene("hero", {}, true, true);
    Run(1);
    EXPECT_TRUE(journal.Has("lock"));
    EXPECT_TRUE(journal.Has("fly in"));
    Run(6);
    EXPECT_TRUE(hero->IsActive());
    // IndexOf gives events.size() for a missing event, so the left side of each comparison must
    // really have been recorded. Together they fix the order: flown out, unlock, switched hero.
    EXPECT_LT(journal.IndexOf("flown out"), journal.IndexOf("unlock"));
    EXPECT_LT(journal.IndexOf("unlock"), journal.IndexOf("switched hero"));
}

} // namespace

namespace {

class PanelEventLockTest : public scenes_testing::SceneTestWorld {};

// Counts the clicks that get through to the button.
struct Clicks final : engine::Component, engine::UIEventHandler {
    int count = 0;
    void OnClick() override { ++count; }
};

TEST_F(PanelEventLockTest, ALockedSceneDeliversNoTouchesToItsPanels) {
    engine::GameObject* object = engine::GameObject::Create("lobby");
    auto* lobby = object->AddComponent<Lobby>();
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    root->AddComponent<engine::UIPanel>();
    auto* camera = root->AddComponent<engine::UICamera>();
    // The lock works through the scene's UI camera, so the lobby has to know this one.
    lobby->SetUICamera(root);
    engine::GameObject* button = engine::GameObject::Create("button", &root->GetTransform());
    button->SetLayer(5);
    auto* sprite = button->AddComponent<engine::UISprite>();
    sprite->SetDimensions(200, 200);
    sprite->SetCollider(true);
    auto* clicks = button->AddComponent<Clicks>();
    Run(2);
    // The 200 by 200 sprite sits unmoved under the root, so the middle of the screen falls inside
    // it.
    const glm::vec2 centre = root->GetComponent<engine::UIRoot>()->ScreenSize() * 0.5f;
    // Press and release come at the same point with no frame between them, and the click is
    // expected at once.
    auto tap = [&] {
        camera->TouchDown(1, centre);
        camera->TouchUp(1, centre);
    };

    tap();
    EXPECT_EQ(clicks->count, 1);
    lobby->SetPanelEventLock(true);
    tap();
    EXPECT_EQ(clicks->count, 1);
    lobby->SetPanelEventLock(false);
    tap();
    EXPECT_EQ(clicks->count, 2);
}

} // namespace

namespace {

// The camera is a bare object, since these tests only look at its transform.
class SceneEffectsTest : public scenes_testing::SceneTestWorld {
protected:
    SceneEffectsTest() {
        engine::GameObject* object = engine::GameObject::Create("lobby");
        lobby = object->AddComponent<Lobby>();
        camera = engine::GameObject::Create("UI camera", &object->GetTransform());
        lobby->SetUICamera(camera);
        Run(1);
    }
    Lobby* lobby = nullptr;
    engine::GameObject* camera = nullptr;
};

TEST_F(SceneEffectsTest, AShakeMovesTheUICameraAndPutsItBackWhenItEnds) {
    lobby->Shake(0.5f, 20.0f);
    float furthest = 0.0f;
    for (int i = 0; i < 10; ++i) {
        Run(1);
        // Keeps the largest offset over ten frames, a third of a second, so the result does not
        // hang on where one frame falls in the shake.
        furthest = std::max(furthest, glm::length(camera->GetTransform().LocalPosition()));
    }
    EXPECT_GT(furthest, 1.0f);
    Run(20);
    // Thirty frames, one second, have passed by now. The comparison is exact, so the position must
    // be put back and not just come close.
    EXPECT_EQ(camera->GetTransform().LocalPosition(), glm::vec3(0.0f));
}

TEST_F(SceneEffectsTest, ASceneWithoutUICameraNeitherShakesNorLocks) {
    lobby->SetUICamera(nullptr);
    lobby->Shake(0.5f, 20.0f);
    lobby->SetPanelEventLock(true);
    Run(3);
    // The camera object still exists but is no longer the scene's, so it must stay where it was.
    EXPECT_EQ(camera->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(lobby->IsPanelEventLocked());
}

TEST_F(SceneEffectsTest, BackgroundMusicIsLookedUpInTheAudioTable) {
    game::AudioGameData theme;
    theme.id = 12;
    theme.sename = "audio/bgm_lobby";
    auto table = design_test::LoadRows<game::AudioDataPacket>({theme});
    ASSERT_TRUE(table);
    game::SceneBase::PlayBgm(12);
    // No row has id 99, so this call must not reach the game service; the count of "bgm " events
    // below stays at 1.
    game::SceneBase::PlayBgm(99);
    EXPECT_EQ(std::count_if(journal.events.begin(), journal.events.end(),
                            [](const std::string& e) { return e.rfind("bgm ", 0) == 0; }),
              1);
    EXPECT_TRUE(journal.Has("bgm audio/bgm_lobby"));
    // The table is shared by the whole process and would otherwise be seen by later tests.
    game::AudioDataPacket::ClearInstance();
}

} // namespace
