/*
 * Runs the start-up and return-to-login scenes on a test engine and checks what they show and
 * where they lead. The scenes under test are real, and the one that follows them is a
 * JournalScene, so a test ends where the next scene begins. Boxes and scene changes are read back
 * from journal, while the splash is timed by counting frames. The border test is a plain check of
 * sizes and needs no engine.
 */
#include "SceneTestWorld.h"
#include "scenes/SceneGlobalLogin.h"

#include "core/Console.h"
#include "design/GameDataInternal.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITooltip.h"
#include "scenes/SceneInit.h"
#include "scenes/SceneSplash.h"
#include "scenes/SceneTemp.h"
#include "scenes/StandaloneBorder.h"
#include "scenes/VyrGlobal.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using scenes_testing::JournalScene;
using scenes_testing::SceneTestWorld;

class TempSceneTest : public SceneTestWorld {
protected:
    TempSceneTest() {
        engine.Scenes().RegisterScene("temp", [](engine::Scene&) {
            engine::GameObject::Create("temp")->AddComponent<game::SceneTemp>();
        });
        RegisterScene<JournalScene>("prelogin", 1);
    }
    // Starts the switch and steps until prelogin is the current scene and the controller has
    // finished loading, for at most 40 frames. On a time-out it just returns, so each test checks
    // the scene name itself. Current() is tested first because there may be no scene during the
    // change.
    void ReturnToLogin(std::optional<game::LoginReason> reason) {
        game->SwitchLogin(std::move(reason));
        for (int i = 0; i < 40 && !(Current() && Current()->SceneName() == "prelogin" &&
                                     !game::SceneController::Instance()->isLoading());
             ++i)
            Run(1);
    }
    // Box events are told apart by the text " box: ", as in "confirm box: account locked".
    std::size_t Boxes() const {
        return std::count_if(journal.events.begin(), journal.events.end(),
                             [](const std::string& e) { return e.find(" box: ") != std::string::npos; });
    }
};

TEST_F(TempSceneTest, AReturnWithoutReasonGoesStraightToPrelogin) {
    ReturnToLogin(std::nullopt);
    EXPECT_EQ(Current()->SceneName(), "prelogin");
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(TempSceneTest, AChangeOfLanguageShowsNoBox) {
    testing_support::LogCapture log;
    ReturnToLogin(game::LoginReason(game::LoginReasonType::ChangeLanguage, ""));
    EXPECT_EQ(Current()->SceneName(), "prelogin");
    EXPECT_EQ(Boxes(), 0u);
    ASSERT_FALSE(log.Lines(engine::LogType::Warning).empty());
    EXPECT_NE(log.Lines(engine::LogType::Warning).front().find("LoginReason=>"), std::string::npos);
}

TEST_F(TempSceneTest, ALoginErrorIsConfirmedBeforePrelogin) {
    ReturnToLogin(game::LoginReason(game::LoginReasonType::LoginError, "account locked"));
    EXPECT_EQ(Current()->SceneName(), "prelogin");
    EXPECT_LT(journal.IndexOf("confirm box: account locked"), journal.IndexOf("awake prelogin"));
}

TEST_F(TempSceneTest, MaintenanceAnsweredNoOpensNoNoticeBoard) {
    // The answer is set beforehand because the return runs through the box without stopping for
    // the test.
    global->customAnswer = game::MsgboxAck::No;
    ReturnToLogin(game::LoginReason(game::LoginReasonType::Maintenance, ""));
    EXPECT_EQ(Current()->SceneName(), "prelogin");
    EXPECT_EQ(Boxes(), 1u);
    EXPECT_FALSE(journal.Has("notice board"));
}

TEST_F(TempSceneTest, MaintenanceAnsweredYesOpensTheNoticeBoard) {
    global->customAnswer = game::MsgboxAck::Yes;
    ReturnToLogin(game::LoginReason(game::LoginReasonType::Maintenance, ""));
    EXPECT_EQ(Current()->SceneName(), "prelogin");
    EXPECT_TRUE(journal.Has("notice board"));
}

class InitSceneTest : public SceneTestWorld {
protected:
    InitSceneTest() {
        engine.Scenes().RegisterScene("init", [](engine::Scene&) {
            engine::GameObject::Create("init")->AddComponent<game::SceneInit>();
        });
        RegisterScene<JournalScene>("temp", 1);
    }
};

TEST_F(InitSceneTest, StartUpPreparesTheProcessAndReturnsToLoginInTheInitialState) {
    // Both values start out different from what start-up leaves, so the checks below cannot pass
    // by chance.
    engine::UITooltip::SetOn(true);
    game::VyrGlobal::buildNumber = 0;
    engine.Scenes().LoadScene("init");
    Run(6);
    EXPECT_FALSE(engine::UITooltip::IsOn());
    EXPECT_TRUE(game::Console::HasCommand("hpm"));
    EXPECT_FALSE(game::GameDataInternal::GetSystemString(1).empty()) << "the built-in system strings are loaded";
    // The built-in set-up asset (content/conf/setup.json) is applied.
    EXPECT_EQ(game::VyrGlobal::buildNumber, 1);
    // The return to login marks the account failed, as the game's does; the
    // state after start-up is Init all the same.
    EXPECT_TRUE(journal.Has("switch login"));
    EXPECT_EQ(game::SceneGlobalLogin::Get().LoginState(), game::eLoginState::Init);
    EXPECT_EQ(Current()->SceneName(), "temp");
}

class SplashTest : public SceneTestWorld {};

TEST_F(SplashTest, TheSplashShowsTwoPicturesAtThirtyFramesASecondThenInitTakesOver) {
    engine.Scenes().RegisterScene("init", [this](engine::Scene&) {
        engine::GameObject::Create("init")->AddComponent<JournalScene>(journal);
    });
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    root->AddComponent<engine::UIPanel>();
    std::vector<engine::GameObject*> pictures;
    for (int i = 0; i < 3; ++i) pictures.push_back(engine::GameObject::Create("splash" + std::to_string(i), &root->GetTransform()));
    auto* mask = engine::GameObject::Create("mask", &root->GetTransform())->AddComponent<engine::UISprite>();
    engine::GameObject* holder = engine::GameObject::Create("splash");
    // The holder stays inactive until mask and splashes are set. Activation starts the splash at
    // once, as the checks right after it show without a single frame run, and it would otherwise
    // find both fields unset.
    holder->SetActive(false);
    auto* splash = holder->AddComponent<game::SceneSplash>();
    splash->mask = mask;
    splash->splashes = pictures;
    holder->SetActive(true);

    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
    EXPECT_FLOAT_EQ(mask->Alpha(), 1.0f);
    EXPECT_FALSE(pictures[0]->ActiveSelf());

    // The pictures go with the splash scene when "init" replaces it.
    std::vector<engine::Ref<engine::GameObject>> shown(pictures.begin(), pictures.end());
    // A Ref tests false once its object is destroyed, so this can still be asked after init has
    // replaced the scene.
    auto isShown = [&shown](std::size_t i) { return shown[i] && shown[i]->ActiveSelf(); };
    int frames = 0;
    bool sawThird = false, sawSecond = false;
    // The 200 ends the loop if init never comes; the upper limit on frames then fails.
    while (engine.Scenes().ActiveScene().Name() != "init" && frames < 200) {
        Run(1);
        ++frames;
        sawThird = sawThird || isShown(2);
        sawSecond = sawSecond || isShown(1);
        // At 30 frames a second this is 2 s, just past the 1.8 s of the first picture, so either
        // it or the last may be showing.
        if (frames == 60) {
            EXPECT_TRUE(isShown(0) || isShown(2));
        }
    }
    EXPECT_TRUE(sawThird);
    EXPECT_FALSE(sawSecond) << "the picture at position 1 is never shown";
    // 0.3 + 1.2 + 0.3 s for the first picture, 0.3 + 1.2 s for the last: 3.3 s.
    EXPECT_GE(frames, 99);
    // 3.3 s at 30 frames a second is 99 frames; 7 more leave room for frames spent between the
    // steps.
    EXPECT_LE(frames, 106);
}

struct BorderCase {
    int width, height;
    bool hidden;
};

class BorderTest : public ::testing::TestWithParam<BorderCase> {};

// Width over height decides: 1080 x 1920 is 0.5625 and 1200 x 1995 about 0.602, both accepted,
// while 1200 x 1900 at 0.632 is too wide and 1000 x 1800 at 0.556 too narrow. A size of 0 x 0
// gives false.
TEST_P(BorderTest, TheBorderHidesItselfOnPhoneShapedScreensOnly) {
    EXPECT_EQ(game::StandaloneBorder::FitsPhoneShape(GetParam().width, GetParam().height), GetParam().hidden);
}

INSTANTIATE_TEST_SUITE_P(Screens, BorderTest,
                         ::testing::Values(BorderCase{1080, 1920, true}, BorderCase{720, 1280, true},
                                           BorderCase{1536, 2048, false}, BorderCase{1200, 1995, true},
                                           BorderCase{1200, 1900, false}, BorderCase{1000, 1800, false},
                                           BorderCase{0, 0, false}));

} // namespace

namespace {

class ReasonTextTest : public TempSceneTest, public ::testing::WithParamInterface<game::LoginReasonType> {};

// ChangeLanguage is absent from the reasons below because it shows no box. The text "why" is the
// same for each, since only the number of boxes and the scene reached are checked.
TEST_P(ReasonTextTest, EveryReasonWithABoxShowsOneBoxThenGoesToPrelogin) {
    ReturnToLogin(game::LoginReason(GetParam(), "why"));
    EXPECT_EQ(Current()->SceneName(), "prelogin");
    EXPECT_EQ(Boxes(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Reasons, ReasonTextTest,
                         ::testing::Values(game::LoginReasonType::AccbinderError, game::LoginReasonType::LoginError,
                                           game::LoginReasonType::AuthFail, game::LoginReasonType::Maintenance,
                                           game::LoginReasonType::LoginBind));

} // namespace
