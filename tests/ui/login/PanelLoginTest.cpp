// The login screen over the lobby's test world, on a stepped clock: the
// intro of a first start with its two timers, the language choice, the one
// login button of the redraw, the buttons a sign-in under way disables and
// the tutorial-stage shortcuts.

#include "ui/login/PanelLogin.h"

#include "scenes/lobby/LobbyTestWorld.h"

#include "battle/flow/GameGlobal.h"
#include "battle/flow/TutorialState.h"
#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "player/profile/StageManager.h"
#include "player/profile/ManagerMatch.h"
#include "RecordedFunnel.h"
#include "scenes/PlatformAnalytics.h"
#include "scenes/SceneGlobal.h"
#include "scenes/VyrGlobal.h"
#include "support/ReferenceImage.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/QxEventListener.h"
#include "ui/framework/UISwitch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;

constexpr const char* LoginMusic = "asset/music/bgm_login";
constexpr int FramesPerSecond = 30;

class PanelLoginTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        PlatformAnalytics::Install(funnel);
        ClientPrefs::SetIntroAnim(false);
        VyrGlobal::Instance().SetLanguageMode(VyrGlobal::eLanguageMode::ENG);
        ReturningPlayer();
        EnterLobby();
    }
    void TearDown() override {
        PlatformAnalytics::Install(nullptr);
        ClientPrefs::SetIntroAnim(false);
        SceneGlobal::LoginState = eLoginState::Scene;
        ManagerMatch::Instance()->InitFightInfo();
        VyrGlobal::Instance().SetLanguageMode(VyrGlobal::eLanguageMode::ENG);
    }
    PanelLogin* Open() {
        lobby->CoroutineWorker() / lobby->ShowPanel(PanelLogin::PanelName);
        EXPECT_TRUE(RunUntil([this] { return Active(PanelLogin::PanelName); }));
        auto* screen = Panels().GetPanel<PanelLogin>(PanelLogin::PanelName);
        EXPECT_NE(screen, nullptr);
        if (screen) {
            EXPECT_TRUE(screen->MissingParts().empty());
        }
        // The start-up task's first step.
        Run(1);
        return screen;
    }
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds * FramesPerSecond + 0.5f)); }
    static void Click(const engine::Ref<engine::GameObject>& button) {
        ASSERT_TRUE(button);
        QxEventListener::Get(*button)->OnClick();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }
    static bool Enabled(const engine::Ref<engine::GameObject>& object) {
        return object && object->GetComponent<engine::UIButton>()->IsEnabled();
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(funnel->events.begin(), funnel->events.end(), event));
    }
    int MusicPlays() const { return static_cast<int>(std::count(game->music.begin(), game->music.end(), LoginMusic)); }

    std::shared_ptr<RecordedFunnel> funnel = std::make_shared<RecordedFunnel>();
};

TEST_F(PanelLoginTest, AFirstStartPlaysTheIntroWithTheLanguagesOpenAndClosesItAfterThirtyEightSeconds) {
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Count("INFLOW_SEQUENTIAL=INTRO_S"), 1);
    EXPECT_EQ(Count("INFLOW_SEQUENTIAL=INTRO_E"), 1) << "the intro is active as it is made";
    ASSERT_NE(screen->IntroAnimation(), nullptr);
    EXPECT_TRUE(screen->IntroAnimation()->ActiveInHierarchy());
    EXPECT_TRUE(Shown(screen->gpLanguage));
    EXPECT_TRUE(Shown(screen->introAnimBlocker));
    EXPECT_TRUE(Shown(screen->btnIntroAnimClose));
    EXPECT_TRUE(ClientPrefs::IntroAnim()) << "saved as the intro starts";
    EXPECT_EQ(MusicPlays(), 0);

    RunSeconds(36.8f);
    EXPECT_TRUE(Shown(screen->introAnimBlocker));
    EXPECT_FALSE(screen->bgTweener->Enabled());
    RunSeconds(0.4f);
    EXPECT_FALSE(Shown(screen->introAnimBlocker)) << "37 s";
    EXPECT_FALSE(Shown(screen->btnIntroAnimClose));
    EXPECT_TRUE(screen->bgTweener->Enabled());
    EXPECT_TRUE(screen->bgTweener->IsForward());
    ASSERT_NE(screen->IntroAnimation(), nullptr);
    EXPECT_EQ(MusicPlays(), 0);

    RunSeconds(1.0f);
    EXPECT_EQ(screen->IntroAnimation(), nullptr) << "38 s";
    EXPECT_EQ(MusicPlays(), 1);
    EXPECT_TRUE(Shown(screen->gpLanguage)) << "the player still chooses";
}

TEST_F(PanelLoginTest, ALaterStartPlaysTheMusicAtOnceWithoutIntroOrLanguages) {
    ClientPrefs::SetIntroAnim(true);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->IntroAnimation(), nullptr);
    EXPECT_FALSE(Shown(screen->gpLanguage));
    EXPECT_FALSE(Shown(screen->introAnimBlocker));
    EXPECT_EQ(MusicPlays(), 1);
    EXPECT_EQ(Count("INFLOW_SEQUENTIAL=INTRO_S"), 0);
}

TEST_F(PanelLoginTest, AnIntroSkippedAndReplayedClosesThirtyEightSecondsAfterItsOwnStart) {
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    RunSeconds(10.0f);
    Click(screen->btnIntroAnimClose);
    EXPECT_EQ(screen->IntroAnimation(), nullptr);
    EXPECT_FALSE(Shown(screen->introAnimBlocker));
    EXPECT_EQ(MusicPlays(), 1);

    RunSeconds(10.0f);
    Click(screen->btnIntroAnim);
    engine::GameObject* replayed = screen->IntroAnimation();
    ASSERT_NE(replayed, nullptr);
    Click(screen->btnIntroAnim);
    EXPECT_EQ(screen->IntroAnimation(), replayed) << "a second press while one plays makes none";
    // The first run's timers come at 37 s and 38 s and find another run.
    RunSeconds(18.5f);
    EXPECT_NE(screen->IntroAnimation(), nullptr);
    EXPECT_TRUE(Shown(screen->introAnimBlocker));
    EXPECT_EQ(MusicPlays(), 1);
    RunSeconds(18.7f);
    EXPECT_FALSE(Shown(screen->introAnimBlocker)) << "37 s into the second run";
    EXPECT_NE(screen->IntroAnimation(), nullptr);
    RunSeconds(1.0f);
    EXPECT_EQ(screen->IntroAnimation(), nullptr);
    EXPECT_EQ(MusicPlays(), 2);
}

TEST_F(PanelLoginTest, AScreenWithTheIntroTurnedOffNeverPlaysIt) {
    ClientPrefs::SetIntroAnim(true);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->DISABLE_INTRO_ANIM = true;
    ClientPrefs::SetIntroAnim(false);
    Click(screen->btnIntroAnim);
    EXPECT_EQ(screen->IntroAnimation(), nullptr);
    EXPECT_FALSE(ClientPrefs::IntroAnim());
    EXPECT_EQ(MusicPlays(), 2);
}

TEST_F(PanelLoginTest, TheLanguagesOfferedShowWithTheCurrentOneSwitchedOn) {
    VyrGlobal::Instance().SetLanguageMode(VyrGlobal::eLanguageMode::ID);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->btnLangs.size(), 8u);
    const std::vector<bool> offered = {true, true, false, false, false, true, false, false};  // BIG5, ENG, ID
    for (std::size_t i = 0; i < offered.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(screen->btnLangs[i]), offered[i]);
        const UISwitch* toggle = screen->btnLangs[i]->GetComponent<UISwitch>();
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->Value(), i == 5);
    }
    Click(screen->btnLeaveLangs);
    EXPECT_FALSE(Shown(screen->gpLanguage));
    Click(screen->btnLanguage);
    EXPECT_TRUE(Shown(screen->gpLanguage));
}

TEST_F(PanelLoginTest, ALanguageChangesOnlyWhenTheBoxIsAnsweredYes) {
    ClientPrefs::SetIntroAnim(true);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    const std::string language = ClientPrefs::GameLanguage();

    global->answer = MsgboxAck::No;
    Click(screen->btnLangs[0]);
    Run(2);
    EXPECT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(ClientPrefs::GameLanguage(), language);
    EXPECT_EQ(game->loginSwitches, 0);

    // A mode the client does not offer asks nothing.
    Click(screen->btnLangs[2]);
    Run(2);
    EXPECT_EQ(global->boxes.size(), 1u);

    global->answer = MsgboxAck::Yes;
    Click(screen->btnLangs[0]);
    Run(2);
    EXPECT_EQ(global->boxes.size(), 2u);
    EXPECT_EQ(VyrGlobal::Instance().languageMode(), VyrGlobal::eLanguageMode::BIG5);
    EXPECT_EQ(game->loginSwitches, 1) << "back to login in the new language";
    ClientPrefs::SetGameLanguage(language);
    VyrGlobal::Instance().SetupLanguage();
}

TEST_F(PanelLoginTest, WithoutAPlatformTokenOnlyThePlatformButtonShowsAndASignInDisablesTheOthers) {
    ClientPrefs::SetIntroAnim(true);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(screen->tfLogin));
    EXPECT_TRUE(Shown(screen->btnOrvoGame));
    for (const auto& hidden : {screen->btnGameStart, screen->btnGuest, screen->btnGid, screen->btnAccount,
                               screen->btnFacebook, screen->btnFight, screen->btnOrvoGuest, screen->btnWyGame,
                               screen->btnClearData, screen->btnTutorial, screen->btnStart})
        EXPECT_FALSE(Shown(hidden)) << hidden->Name();

    SceneGlobal::LoginState = eLoginState::Account;
    screen->MarkUIDirty();
    Run(1);
    for (const auto& guarded : {screen->btnGuest, screen->btnGid, screen->btnAccount, screen->btnFacebook,
                                screen->btnFight})
        EXPECT_FALSE(Enabled(guarded)) << guarded->Name();
    for (const auto& platform : {screen->btnOrvoGame, screen->btnGameStart, screen->btnOrvoGuest})
        EXPECT_TRUE(Enabled(platform)) << platform->Name();
}

TEST_F(PanelLoginTest, TheFirstTutorialStageButtonStartsStageSixtyOneFromNoStep) {
    ClientPrefs::SetIntroAnim(true);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    Click(screen->btnTutorial);
    EXPECT_TRUE(Shown(screen->tfTutorial));
    EXPECT_FALSE(Shown(screen->tfLogin));
    ASSERT_EQ(screen->btnLevel.size(), 3u);
    EXPECT_EQ(screen->btnLevel[0]->GetComponentInChildren<engine::UILabel>()->Text(),
              StageManager::Instance().GetItem(61)->Name);
    TutorialState::Instance().tutorialMessageOn = true;
    TutorialState::Instance().eClearStep = TutorialStep::T1WalkInfo;
    Click(screen->btnLevel[0]);
    EXPECT_FALSE(TutorialState::Instance().tutorialMessageOn);
    EXPECT_EQ(TutorialState::Instance().eClearStep, TutorialStep::None);
    EXPECT_EQ(GameGlobal::StageID, 61);
    Click(screen->btnBackTut);
    EXPECT_TRUE(Shown(screen->tfLogin));
    EXPECT_FALSE(Shown(screen->tfTutorial));
}

TEST_F(PanelLoginTest, TheIntroTheLanguagesAndTheLoginGroupAtTheDesignSizeMatchTheirReferences) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    RunSeconds(12.0f);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "login_intro");
    Click(screen->btnIntroAnimClose);
    Run(2);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "login_languages");
    Click(screen->btnLeaveLangs);
    Run(2);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "login_screen");
    renderer.Detach();
}

} // namespace
} // namespace game
