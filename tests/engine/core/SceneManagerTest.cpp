/*
 * Checks how scenes are registered, loaded, activated and unloaded. A scene is registered under a
 * name with one builder or a list of build steps; a load request is only queued, and the work
 * happens in later calls to engine.Frame. The tests therefore request, step frames, and then look
 * at the scene list and at the journal that HookRecorder fills. That journal is static and shared
 * by all recorders, so it is cleared before each test.
 */
#include "HookRecorder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::Scene;
using engine_test::FreshJournal;
using engine_test::HookRecorder;
using Journal = std::vector<std::string>;

constexpr double FrameTime = 0.02;

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshJournal();
        // With frames of 0.02 s a fixed step of 1000 s never comes due, so no FixedUpdate entries
        // mix into the expected journals.
        engine::Time::SetFixedDeltaTime(1000.0f);
        // The recorders get no label and so write under Name(), which gives entries such as
        // "lobbyRoot.Awake".
        scenes().RegisterScene("lobby", [](Scene&) { GameObject::Create("lobbyRoot")->AddComponent<HookRecorder>(); });
        scenes().RegisterScene("battle", [](Scene&) { GameObject::Create("board")->AddComponent<HookRecorder>(); });
    }
    engine::SceneManager& scenes() { return engine.Scenes(); }
    engine::Engine engine;
};

TEST_F(SceneManagerTest, TheEngineStartsInAnEmptyActiveScene) {
    EXPECT_EQ(scenes().ActiveScene().Name(), engine::SceneManager::StartSceneName);
    EXPECT_EQ(scenes().LoadedScenes().size(), 1u);
    // While no builder is running, new objects go to the active scene.
    EXPECT_EQ(&scenes().CreationScene(), &scenes().ActiveScene());
}

TEST_F(SceneManagerTest, ASingleLoadReplacesTheLoadedScenesAndKeepsPersistentObjects) {
    Journal& journal = FreshJournal();
    GameObject* kept = GameObject::Create("kept");
    GameObject* keptChild = GameObject::Create("keptChild", &kept->GetTransform());
    GameObject* dropped = GameObject::Create("dropped");
    dropped->AddComponent<HookRecorder>();
    GameObject::DontDestroyOnLoad(keptChild);  // keeps the whole hierarchy from its root
    EXPECT_TRUE(kept->IsPersistent());
    // The Ref turns false once its object is destroyed, so it can be tested after the load, when
    // the raw pointer must no longer be used.
    Ref<GameObject> droppedRef(dropped);

    std::vector<std::string> loaded;
    scenes().SceneLoaded().Add([&](Scene& scene, LoadSceneMode) { loaded.push_back(scene.Name()); });
    // A true result means only that the request was accepted. Nothing is replaced until the frame
    // below.
    ASSERT_TRUE(scenes().LoadScene("lobby"));
    EXPECT_TRUE(droppedRef) << "loads happen at the end of the frame";
    engine.Frame(FrameTime);

    EXPECT_FALSE(droppedRef);
    EXPECT_EQ(kept->Name(), "kept");
    EXPECT_EQ(keptChild->Parent(), kept);
    EXPECT_EQ(scenes().ActiveScene().Name(), "lobby");
    EXPECT_EQ(loaded, (std::vector<std::string>{"lobby"}));
    // The old scene's teardown comes before the new scene wakes.
    EXPECT_EQ(journal, (Journal{"dropped.Awake", "dropped.OnEnable", "dropped.Start", "dropped.Update",
                                "dropped.LateUpdate", "dropped.OnDisable", "dropped.OnDestroy", "lobbyRoot.Awake",
                                "lobbyRoot.OnEnable"}));
    // The kept hierarchy survives but is not among the roots of the new scene.
    ASSERT_EQ(scenes().ActiveScene().RootObjects().size(), 1u);
    EXPECT_EQ(scenes().ActiveScene().RootObjects()[0]->Name(), "lobbyRoot");
}

TEST_F(SceneManagerTest, AnAdditiveLoadJoinsTheLoadedScenesAndLeavesTheActiveOne) {
    scenes().LoadScene("lobby");
    engine.Frame(FrameTime);
    scenes().LoadScene("battle", LoadSceneMode::Additive);
    engine.Frame(FrameTime);
    ASSERT_EQ(scenes().LoadedScenes().size(), 2u);
    EXPECT_EQ(scenes().ActiveScene().Name(), "lobby");
    Scene* battle = scenes().FindLoadedScene("battle");
    ASSERT_NE(battle, nullptr);
    // Loaded scenes are told apart by handle.
    EXPECT_NE(battle->Handle(), scenes().ActiveScene().Handle());

    EXPECT_TRUE(scenes().UnloadScene(*battle));
    engine.Frame(FrameTime);
    EXPECT_EQ(scenes().FindLoadedScene("battle"), nullptr);
    // Both roots carry the default tag, so finding lobbyRoot fits with the board having gone along
    // with its scene.
    EXPECT_EQ(GameObject::FindWithTag("Untagged")->Name(), "lobbyRoot");
    // Only the lobby is left now, and unloading it would leave no active scene, so the call
    // returns false.
    EXPECT_FALSE(scenes().UnloadScene(scenes().ActiveScene())) << "the last scene stays";
}

TEST_F(SceneManagerTest, AnAsynchronousLoadBuildsOneStepPerFrameAndWaitsForActivation) {
    Journal& journal = FreshJournal();
    std::vector<engine::SceneBuildStep> steps;
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, because the steps run long after this loop has ended.
        steps.push_back([i](Scene&) { GameObject::Create("part" + std::to_string(i))->AddComponent<HookRecorder>(); });
    }
    scenes().RegisterScene("map", std::move(steps));
    auto operation = scenes().LoadSceneAsync("map");
    operation->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(operation->Progress(), 0.0f);

    engine.Frame(FrameTime);
    // Building fills the range from 0 to 0.9, so each of the three steps adds 0.3 and one frame
    // runs one step.
    EXPECT_FLOAT_EQ(operation->Progress(), 0.3f);
    ASSERT_NE(operation->GetScene(), nullptr);
    EXPECT_FALSE(operation->GetScene()->IsActivated());
    // Two of these frames finish the remaining steps. The other two show that progress stays at
    // 0.9 and the scene stays asleep for as long as activation is not allowed.
    engine.StepFrames(4, FrameTime);
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_TRUE(journal.empty()) << "objects of a scene being built stay asleep";
    // Searches by tag do not find the objects of a scene that is not activated, although they
    // already exist.
    EXPECT_EQ(GameObject::FindWithTag("Untagged"), nullptr);
    EXPECT_EQ(scenes().ActiveScene().Name(), engine::SceneManager::StartSceneName);

    operation->SetAllowSceneActivation(true);
    engine.Frame(FrameTime);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(scenes().ActiveScene().Name(), "map");
    // The objects wake in the order they were created, each one getting Awake and OnEnable before
    // the next begins.
    EXPECT_EQ(journal, (Journal{"part0.Awake", "part0.OnEnable", "part1.Awake", "part1.OnEnable", "part2.Awake",
                                "part2.OnEnable"}));
}

TEST_F(SceneManagerTest, LoadsRunOneAfterTheOtherInRequestOrder) {
    auto first = scenes().LoadSceneAsync("lobby");
    first->SetAllowSceneActivation(false);
    auto second = scenes().LoadSceneAsync("battle", LoadSceneMode::Additive);
    engine.StepFrames(3, FrameTime);
    EXPECT_FALSE(second->IsDone()) << "held behind the first load";
    first->SetAllowSceneActivation(true);
    // Once the first load may activate, this single frame finishes both. The lobby replaces the
    // start scene and the battle is added to it, which makes two loaded scenes.
    engine.Frame(FrameTime);
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(scenes().LoadedScenes().size(), 2u);
}

TEST_F(SceneManagerTest, AnUnknownSceneNameFailsWithAClearError) {
    EXPECT_FALSE(scenes().LoadScene("nowhere"));
    // The caller gets an operation even for an unknown name. It is already done and failed, so
    // code that waits for IsDone does not hang.
    auto operation = scenes().LoadSceneAsync("nowhere");
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Failed());
    EXPECT_NE(operation->Error().find("nowhere"), std::string::npos);
    engine.Frame(FrameTime);
    EXPECT_EQ(scenes().ActiveScene().Name(), engine::SceneManager::StartSceneName);
}

TEST_F(SceneManagerTest, ObjectsCreatedByABuilderBelongToTheSceneBeingBuilt) {
    Scene* built = nullptr;
    scenes().RegisterScene("extra", [&](Scene& scene) {
        built = &scene;
        // The creation scene is switched while a builder runs, so a plain GameObject::Create lands
        // in the scene being built even though another scene is active.
        EXPECT_EQ(&scenes().CreationScene(), &scene);
        GameObject::Create("inside");
    });
    scenes().LoadScene("extra", LoadSceneMode::Additive);
    engine.Frame(FrameTime);
    // The pointer is still null if the builder never ran, so this must stop the test before the
    // pointer is used.
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->RootObjects().size(), 1u);
    EXPECT_EQ(built->RootObjects()[0]->Name(), "inside");
    EXPECT_NE(&scenes().ActiveScene(), built);
}

TEST_F(SceneManagerTest, AChildFollowsItsParentIntoTheParentsScene) {
    scenes().LoadScene("lobby", LoadSceneMode::Additive);
    engine.Frame(FrameTime);
    Scene* lobby = scenes().FindLoadedScene("lobby");
    GameObject* lobbyRoot = lobby->RootObjects()[0];
    GameObject* stray = GameObject::Create("stray");
    GameObject* strayChild = GameObject::Create("strayChild", &stray->GetTransform());
    // The stray pair starts in the active scene. Giving the parent a new parent in the lobby moves
    // the whole subtree, so the child changes scene without being touched itself.
    stray->GetTransform().SetParent(&lobbyRoot->GetTransform());
    EXPECT_EQ(&stray->GetScene(), lobby);
    EXPECT_EQ(&strayChild->GetScene(), lobby);
    EXPECT_TRUE(scenes().SetActiveScene(*lobby));
    EXPECT_EQ(&scenes().ActiveScene(), lobby);
}

// Creates an object at the most awkward moment, while its own scene is being torn down.
class CreatesOnDestroy : public engine::Component {
protected:
    void OnDestroy() override { GameObject::Create("madeDuringTeardown"); }
};

TEST_F(SceneManagerTest, ObjectsMadeWhileTheOldSceneGoesDownLandInTheNewScene) {
    GameObject::Create("old")->AddComponent<CreatesOnDestroy>();
    scenes().LoadScene("lobby");
    engine.Frame(FrameTime);
    Scene& lobby = scenes().ActiveScene();
    std::vector<std::string> names;
    for (GameObject* root : lobby.RootObjects()) names.push_back(root->Name());
    // The late object is neither lost with the old scene nor placed first: it follows the root
    // made by the builder.
    EXPECT_EQ(names, (std::vector<std::string>{"lobbyRoot", "madeDuringTeardown"}));
    EXPECT_TRUE(GameObject::FindWithTag("Untagged")->ActiveInHierarchy());
}

} // namespace
