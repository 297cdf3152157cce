/*
 * These tests follow a singleton component through its life in a real engine: it is created or
 * adopted on first access, kept across scene loads, and dropped by Untouch or by destroying its
 * object. Destruction takes effect when a frame runs, so the tests call Frame before they look for
 * it. The last tests cover access during shutdown and the type name given to the created object.
 */
#include "core/GameRuntime.h"
#include "core/SingletonBase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using game::GameRuntime;

constexpr double FrameTime = 1.0 / 30.0;

class MatchService : public game::SingletonBase<MatchService> {
public:
    // Static, so that the count can still be read after the instance is gone.
    static inline int destroyed = 0;
    // Belongs to one instance: a value set by a test tells the old instance from a new one, which
    // starts at 0.
    int rounds = 0;

protected:
    void OnDestroy() override { ++destroyed; }
};

class SingletonBaseTest : public ::testing::Test {
protected:
    // The count outlives each test's engine, so it has to start again from zero.
    void SetUp() override { MatchService::destroyed = 0; }
    engine::Engine engine;
};

TEST_F(SingletonBaseTest, TheFirstAccessCreatesAPersistentObjectNamedAfterTheType) {
    EXPECT_FALSE(MatchService::IsTouched());
    MatchService* service = MatchService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(MatchService::IsTouched());
    EXPECT_EQ(service->GetGameObject().Name(), "MatchService");
    EXPECT_TRUE(service->GetGameObject().IsPersistent());
    EXPECT_EQ(MatchService::Instance(), service);
    // The second access found the first object and made no other.
    EXPECT_EQ(engine.GetWorld().ObjectCount(), 1u);
}

TEST_F(SingletonBaseTest, AnObjectPlacedInTheSceneBecomesTheInstanceAndPersistent) {
    engine::GameObject* placed = engine::GameObject::Create("placed by the scene");
    auto* service = placed->AddComponent<MatchService>();
    // Adding the component is not enough to make the object persistent; the first Instance() call
    // does that when it adopts it.
    EXPECT_FALSE(placed->IsPersistent());
    EXPECT_EQ(MatchService::Instance(), service);
    EXPECT_TRUE(placed->IsPersistent());
    EXPECT_EQ(engine.GetWorld().ObjectCount(), 1u);
}

TEST_F(SingletonBaseTest, TheInstanceSurvivesASceneLoad) {
    engine.Scenes().RegisterScene("lobby", [](engine::Scene&) {});
    MatchService::Instance()->rounds = 3;
    engine.Scenes().LoadScene("lobby");
    engine.Frame(FrameTime);
    engine.Frame(FrameTime);
    EXPECT_EQ(MatchService::destroyed, 0);
    // A replacement made by this access would show 0 rounds.
    EXPECT_EQ(MatchService::Instance()->rounds, 3);
}

TEST_F(SingletonBaseTest, UntouchForgetsAtOnceAndDestroysAtTheEndOfTheFrame) {
    MatchService::Instance()->rounds = 5;
    MatchService::Untouch();
    EXPECT_FALSE(MatchService::IsTouched());
    // The object is still alive here, although the class has already forgotten it.
    EXPECT_EQ(MatchService::destroyed, 0);
    engine.Frame(FrameTime);
    EXPECT_EQ(MatchService::destroyed, 1);
    EXPECT_EQ(MatchService::Instance()->rounds, 0);
}

TEST_F(SingletonBaseTest, UntouchWithoutAnInstanceDoesNothing) {
    MatchService::Untouch();
    engine.Frame(FrameTime);
    EXPECT_FALSE(MatchService::IsTouched());
    // Untouch must not create an instance just to destroy it.
    EXPECT_EQ(engine.GetWorld().ObjectCount(), 0u);
}

TEST_F(SingletonBaseTest, AnInstanceWhoseObjectWasDestroyedCountsAsNone) {
    MatchService* first = MatchService::Instance();
    engine::Object::Destroy(&first->GetGameObject());
    // After this frame the pointer in first is dangling and must not be used.
    engine.Frame(FrameTime);
    EXPECT_FALSE(MatchService::IsTouched());
    EXPECT_EQ(MatchService::Instance()->rounds, 0);
}

TEST_F(SingletonBaseTest, TheRuntimeKnowsWhenTheApplicationQuits) {
    GameRuntime::Touch();
    EXPECT_TRUE(GameRuntime::Instance()->GetGameObject().IsPersistent());
    engine.Frame(FrameTime);
    EXPECT_FALSE(GameRuntime::IsShuttingDown());
    engine.Quit();
    engine.Frame(FrameTime);
    EXPECT_TRUE(GameRuntime::IsShuttingDown());
    // One more frame shows that the state holds and is not a signal for a single frame.
    engine.Frame(FrameTime);
    EXPECT_TRUE(GameRuntime::IsShuttingDown());
}

TEST_F(SingletonBaseTest, ASingletonFirstAccessedWhileQuittingIsStillCreatedWithAWarning) {
    GameRuntime::Touch();
    engine.Quit();
    engine.Frame(FrameTime);
    // The capture starts after the quitting frame, so the one warning counted below comes from the
    // access itself.
    testing_support::LogCapture capture;
    EXPECT_NE(MatchService::Instance(), nullptr);
    const auto warnings = capture.Lines(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("You should not access 'MatchService' when game shutting down"), std::string::npos);
}

TEST(SingletonTypeName, DropsNamespacesAndKeepsTemplateArguments) {
    EXPECT_EQ(game::detail::SimpleTypeName(typeid(MatchService)), "MatchService");
    // Only the qualifiers of the outer name go. Cutting at the last "::" would turn the template
    // case below into "GameRuntime>".
    EXPECT_EQ(game::detail::SimpleTypeName(typeid(game::GameRuntime)), "GameRuntime");
    EXPECT_EQ(game::detail::SimpleTypeName(typeid(game::SingletonBase<game::GameRuntime>)),
              "SingletonBase<game::GameRuntime>");
}

} // namespace
