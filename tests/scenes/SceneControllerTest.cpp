/*
 * Drives scene switches through the SceneController and checks them from the request to the final
 * unlock. The test scenes and the recording loading panel write into one shared journal, so the
 * order of steps across objects can be read from a single list. A test asks for a switch, lets the
 * world run frames until it is over, then looks at the journal and the current scene. Besides
 * normal and queued switches, it covers a scene that cannot be loaded and a load that yields the
 * wrong scene, which goes on to "temp".
 */
#include "SceneTestWorld.h"

#include "scenes/SceneTemp.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using scenes_testing::JournalScene;
using scenes_testing::RecordingLoading;
using scenes_testing::SceneTestWorld;

// "temp" as the framework uses it, with the journal constructor the world expects.
class JournalTemp final : public game::SceneBase {
public:
    explicit JournalTemp(scenes_testing::Journal& journal) : SceneBase(game::SceneType::Main), journal_(journal) {}

protected:
    void OnSceneAwake() override {}
    // Reports full progress on starting, as this scene has nothing to prepare.
    void OnSceneStart() override { SetProgress(1.0f); }
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}
    void OnSceneSwitched() override {
        // The pointer form of any_cast gives null for an empty or differently typed parameter
        // instead of throwing, so a switch without a LoginReason is journalled as "no reason".
        const auto* reason = std::any_cast<game::LoginReason>(&paramValue());
        journal_.Add("temp with " + (reason ? reason->msg : std::string("no reason")));
    }

private:
    scenes_testing::Journal& journal_;
};

// A scene script that calls itself by another name than its engine scene.
class Impostor final : public JournalScene {
public:
    explicit Impostor(scenes_testing::Journal& journal) : JournalScene(journal) {}

protected:
    // Registered as "impostor" but named "lobby" from its awake on, so the name no longer matches
    // the one the switch asked for.
    void OnSceneAwake() override { SetSceneName("lobby"); }
};

class SceneControllerTest : public SceneTestWorld {
protected:
    SceneControllerTest() {
        global->loading = std::make_unique<RecordingLoading>(journal);
        RegisterScene<JournalScene>("lobby", 3);
        RegisterScene<JournalScene>("battle", 1);
        RegisterScene<JournalTemp>("temp");
        RegisterScene<Impostor>("impostor");
        // Loads without trouble but holds no scene script, so there is no scene to find
        // afterwards; the error names it as "none".
        engine.Scenes().RegisterScene("bare", [](engine::Scene&) { engine::GameObject::Create("no script"); });
    }
};

TEST_F(SceneControllerTest, AMainSceneSwitchRunsItsStepsInOrder) {
    game::SceneController::Instance()->SwitchScene("lobby", 7, true);
    RunUntilSwitched();

    // Input is locked before anything shows, and the new scene awakes only after the loading has
    // begun to fly in. The scene hears of the switch once the loading is gone, and the unlock
    // comes last. The whole list is compared, so an extra or repeated step fails too.
    const std::vector<std::string> expected = {
        "lock",          "loading for lobby", "fly in", "awake lobby", "ready lobby",
        "fly out",       "flown out",         "switched lobby with 7", "unlock"};
    EXPECT_EQ(journal.events, expected);
    EXPECT_EQ(Current()->SceneName(), "lobby");
    EXPECT_FALSE(Current()->IsPanelEventLocked());
    EXPECT_FALSE(game::SceneController::Instance()->isLoading());
    EXPECT_EQ(game::SceneController::Instance()->CurLoadingPanel(), nullptr);
}

TEST_F(SceneControllerTest, TheNewSceneFindsItsParameterOnlyOnceTheSwitchIsOver) {
    game::SceneController::Instance()->SwitchScene("lobby", 7, false);
    // Two frames are enough for the lobby to be current but not to finish the switch. Code in the
    // new scene that reads its parameter this early finds it empty.
    Run(2);
    ASSERT_EQ(Current()->SceneName(), "lobby");
    EXPECT_FALSE(Current()->paramValue().has_value()) << "the scene is not ready yet";
    RunUntilSwitched();
    EXPECT_EQ(std::any_cast<int>(Current()->paramValue()), 7);
}

TEST_F(SceneControllerTest, TheLoadingBarRunsFromTheLoadThroughTheScenesReadiness) {
    game::SceneController::Instance()->SwitchScene("lobby", {}, true);
    Run(2);
    // Checked in the middle of a switch: the bar has already moved to 0.1 or more, but must not be
    // full while the scene is still getting ready.
    EXPECT_GE(global->loading->lastProgress, 0.1f);
    EXPECT_LT(global->loading->lastProgress, 1.0f);
    EXPECT_TRUE(game::SceneController::Instance()->isLoading());
}

TEST_F(SceneControllerTest, TwoSwitchesInARowRunOneAfterTheOther) {
    auto* controller = game::SceneController::Instance();
    controller->SwitchScene("lobby", 1, false);
    // Asked for before a single frame has run, so the first switch is still pending. It is neither
    // dropped nor overtaken: the lobby gets its 1 before the battle scene awakes, and battle then
    // gets its own 2.
    controller->SwitchScene("battle", 2, false);
    RunUntilSwitched();

    EXPECT_LT(journal.IndexOf("switched lobby with 1"), journal.IndexOf("awake battle"));
    EXPECT_TRUE(journal.Has("destroy lobby"));
    EXPECT_TRUE(journal.Has("switched battle with 2"));
    EXPECT_EQ(Current()->SceneName(), "battle");
}

TEST_F(SceneControllerTest, AWaitForTheSwitchEndsWithTheSwitch) {
    auto wait = game::SceneController::Instance()->SwitchScene("lobby", {}, false);
    game::QxCoroutineExecuter caller;
    bool over = false;
    // The lambda captures nothing and takes what it needs as arguments. Coroutine arguments live
    // in the coroutine's frame, while captures would die with the temporary lambda at the end of
    // this statement. `done` refers to `over`, which must outlive the routine.
    caller + game::RoutinePtr([](game::RoutinePtr w, bool& done) -> game::Task {
        co_yield w;
        done = true;
    }(wait, over));
    // The caller's executer is separate from the controller's and moves only when updated here.
    // The limit of 30 turns makes a wait that never ends fail the check below instead of hanging.
    for (int i = 0; i < 30 && !over; ++i) {
        Run(1);
        caller.Update();
    }
    EXPECT_TRUE(over);
    EXPECT_TRUE(journal.Has("switched lobby"));
}

TEST_F(SceneControllerTest, ASceneThatCannotBeLoadedUnlocksInputAndFliesTheLoadingOut) {
    auto* controller = game::SceneController::Instance();
    controller->SwitchScene("lobby", {}, false);
    RunUntilSwitched();
    // Cleared so that the later check for "switched lobby" sees only the failed switch, not the
    // successful one before it.
    journal.events.clear();

    testing_support::LogCapture log;
    controller->SwitchScene("nowhere", {}, true);
    RunUntilSwitched();

    EXPECT_EQ(log.Lines(engine::LogType::Error).size(), 1u);
    EXPECT_NE(log.Lines(engine::LogType::Error).front().find("Load scene (nowhere) error."), std::string::npos);
    EXPECT_TRUE(journal.Has("fly out"));
    // The failure takes the same way out as a success: the loading flies out and the unlock is the
    // last step. Without that the player would be left in the old scene with input locked.
    EXPECT_EQ(journal.events.back(), "unlock");
    EXPECT_EQ(Current()->SceneName(), "lobby") << "nothing was replaced";
    EXPECT_FALSE(Current()->IsPanelEventLocked());
    EXPECT_FALSE(journal.Has("switched lobby")) << "the old scene is not told a switch ended";
}

// The scene to ask for and the text expected in the first error logged.
struct WrongSceneCase {
    const char* scene;
    const char* error;
};

class WrongSceneTest : public SceneControllerTest, public ::testing::WithParamInterface<WrongSceneCase> {};

TEST_P(WrongSceneTest, ALoadThatYieldsTheWrongSceneGoesOnToTempWithAReason) {
    testing_support::LogCapture log;
    game::SceneController::Instance()->SwitchScene(GetParam().scene, {}, true);
    RunUntilSwitched();

    ASSERT_FALSE(log.Lines(engine::LogType::Error).empty());
    EXPECT_NE(log.Lines(engine::LogType::Error).front().find(GetParam().error), std::string::npos);
    EXPECT_TRUE(journal.Has("flown out"));
    // The loading panel must be out again even though two scenes were loaded, the wrong one and
    // then "temp".
    EXPECT_FALSE(global->loading->flownIn);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->SceneName(), "temp");
    EXPECT_FALSE(Current()->IsPanelEventLocked());
    EXPECT_EQ(journal.events.back(), "unlock");
    // The reason handed to "temp" names only the scene asked for, as in "Load wrong scene
    // (impostor).", while the log also says what was found instead.
    EXPECT_TRUE(journal.Has(std::string("temp with Load wrong scene (") + GetParam().scene + ")."));
}

// Two ways to be wrong: a script with another scene's name, and no script at all.
INSTANTIATE_TEST_SUITE_P(Scenes, WrongSceneTest,
                         ::testing::Values(WrongSceneCase{"impostor", "Load wrong scene (impostor => lobby)."},
                                           WrongSceneCase{"bare", "Load wrong scene (bare => none)."}));

TEST_F(SceneControllerTest, AShowLoadingSwitchWithoutALoadingPanelRunsWithoutOne) {
    // The switch still asks for the loading to be shown, so the controller has to cope with a
    // missing panel and finish all the same.
    global->loading.reset();
    game::SceneController::Instance()->SwitchScene("lobby", {}, true);
    RunUntilSwitched();
    EXPECT_FALSE(journal.Has("fly in"));
    EXPECT_TRUE(journal.Has("switched lobby"));
}

TEST_F(SceneControllerTest, ALockTakenOnTheOldSceneIsReleasedOnTheNewOne) {
    auto* controller = game::SceneController::Instance();
    controller->SwitchScene("lobby", {}, false);
    RunUntilSwitched();
    // The first switch has its own lock and unlock; clearing the journal leaves only the second
    // switch's to be compared and counted.
    journal.events.clear();

    controller->SwitchScene("battle", {}, false);
    RunUntilSwitched();
    EXPECT_EQ(Current()->SceneName(), "battle");
    EXPECT_FALSE(Current()->IsPanelEventLocked());
    // Locked while the old scene was still there, unlocked once the new one took over.
    EXPECT_LT(journal.IndexOf("lock"), journal.IndexOf("destroy lobby"));
    // The lobby that took the lock is destroyed on the way, so the release has to reach the scene
    // that is current at the end.
    EXPECT_LT(journal.IndexOf("switched battle"), journal.IndexOf("unlock"));
    // Equal counts show that no lock is left over and none is released twice.
    EXPECT_EQ(std::count(journal.events.begin(), journal.events.end(), "lock"),
              std::count(journal.events.begin(), journal.events.end(), "unlock"));
}

} // namespace
