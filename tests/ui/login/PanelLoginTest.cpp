// The login screen over the lobby's test world, on a stepped clock: the
// intro of a first start with its two timers, the language choice, the one
// login button of the redraw, the buttons a sign-in under way disables and
// the tutorial-stage shortcuts.

#include "ui/login/PanelLogin.h"

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "battle/GameGlobal.h"
#include "battle/TutorialState.h"
#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenComponent.h"
#include "engine/platform/Cursor.h"
#include "engine/render/Image.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/platform/PlatformClassBridge.h"
#include "engine/platform/RunningPlatform.h"
#include "player/platform/QXWyGameMobile.h"
#include "support/LogCapture.h"
#include "player/profile/StageManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchScenes.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/RecordingScenes.h"
#include "RecordedFunnel.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "scenes/PlatformAnalytics.h"
#include "scenes/QXPlugin.h"
#include "support/TestSupport.h"
#include "scenes/SceneGlobal.h"
#include "scenes/VyrGlobal.h"
#include "support/ReferenceImage.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UISwitch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;

// Opens the login screen in the lobby's test world, presses its buttons through their event
// listeners and checks what shows, what was asked and what was recorded. Dialog boxes are answered
// from values a test sets beforehand, while music, scene moves and analytics events land in lists
// that the tests count. The intro preference has to be set before Open, because opening decides
// between the intro and the music. Two derived fixtures add a guest with a photo gallery and a
// phone's game hall; they set up after the base and tear down before it. Preferences, login state
// and language are static, so tests put them back.
constexpr const char* LoginMusic = "asset/music/bgm_login";
// Frames that make up one second of the stepped clock. RunSeconds converts with it, so the time
// limits checked below depend on it.
constexpr int FramesPerSecond = 30;

class PanelLoginTest : public LobbyTestWorld {
protected:
    // The recorder is installed before the lobby is entered, so events are caught from the start.
    // Clearing the intro preference makes the default case a first start; tests of a later start
    // set it to true before they call Open.
    void SetUp() override {
        PlatformAnalytics::Install(funnel);
        ClientPrefs::SetIntroAnim(false);
        VyrGlobal::Instance().SetLanguageMode(VyrGlobal::eLanguageMode::ENG);
        ReturningPlayer();
        EnterLobby();
    }
    // Puts back static state that would leak into the next test. A LoginState left at Account, for
    // one, would open the next screen with its sign-in buttons disabled.
    void TearDown() override {
        PlatformAnalytics::Install(nullptr);
        ClientPrefs::SetIntroAnim(false);
        SceneGlobal::LoginState = eLoginState::Scene;
        ManagerMatch::Instance()->InitFightInfo();
        VyrGlobal::Instance().SetLanguageMode(VyrGlobal::eLanguageMode::ENG);
    }
    // Shows the panel through a coroutine of the lobby and runs frames until it is active. It
    // reports failures without stopping, so callers assert that the result is not null before
    // using it.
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
    // Adding 0.5 rounds to the nearest frame: 36.8 s become 1104 frames, and a product that lands
    // just below a whole number does not lose a frame to truncation.
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds * FramesPerSecond + 0.5f)); }
    // Calls the listener directly, without a pointer or a hit test, so buttons that are not on
    // screen can be pressed too, as the tutorial test does. The assertion leaves just this helper;
    // the calling test goes on.
    static void Click(const engine::Ref<engine::GameObject>& button) {
        ASSERT_TRUE(button);
        QxEventListener::Get(*button)->OnClick();
    }
    // The object and its parents have to be active. A null reference counts as not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }
    // Reads the button's own state, whether it is visible or not; the object must carry a
    // UIButton.
    static bool Enabled(const engine::Ref<engine::GameObject>& object) {
        return object && object->GetComponent<engine::UIButton>()->IsEnabled();
    }
    // Compares whole strings, so the key and the value of an event both have to match.
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(funnel->events.begin(), funnel->events.end(), event));
    }
    // The screen drawn at its design size.
    struct Drawn {
        std::unique_ptr<engine::RenderDevice> device =
            engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
        // Built from the device above, so the order of the two members matters: the device is
        // created first and destroyed last.
        engine::RenderSystem renderer{*device};
    };

    // Counts requests for the login track alone; other music in the list does not disturb the
    // numbers.
    int MusicPlays() const { return static_cast<int>(std::count(game->music.begin(), game->music.end(), LoginMusic)); }

    std::shared_ptr<RecordedFunnel> funnel = std::make_shared<RecordedFunnel>();
};

TEST_F(PanelLoginTest, AFirstStartPlaysTheIntroWithTheLanguagesOpenAndClosesItAfterThirtyEightSeconds) {
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Both events come as soon as the screen opens; the second does not wait for the intro to end.
    EXPECT_EQ(Count("INFLOW_SEQUENTIAL=INTRO_S"), 1);
    EXPECT_EQ(Count("INFLOW_SEQUENTIAL=INTRO_E"), 1) << "the intro is active as it is made";
    ASSERT_NE(screen->IntroAnimation(), nullptr);
    EXPECT_TRUE(screen->IntroAnimation()->ActiveInHierarchy());
    EXPECT_TRUE(Shown(screen->gpLanguage));
    EXPECT_TRUE(Shown(screen->introAnimBlocker));
    EXPECT_TRUE(Shown(screen->btnIntroAnimClose));
    // Stored at the start and not at the end, so a player who quits halfway through gets no second
    // automatic intro.
    EXPECT_TRUE(ClientPrefs::IntroAnim()) << "saved as the intro starts";
    EXPECT_EQ(MusicPlays(), 0);

    // Just short of the first timer, at 37 s. The blocker still covers the screen and the
    // background tween has not begun.
    RunSeconds(36.8f);
    EXPECT_TRUE(Shown(screen->introAnimBlocker));
    EXPECT_FALSE(screen->bgTweener->Enabled());
    // Now 37.2 s: the first timer has removed the blocker and the skip button and started the
    // background tween, while the intro object lives on for another second.
    RunSeconds(0.4f);
    EXPECT_FALSE(Shown(screen->introAnimBlocker)) << "37 s";
    EXPECT_FALSE(Shown(screen->btnIntroAnimClose));
    EXPECT_TRUE(screen->bgTweener->Enabled());
    EXPECT_TRUE(screen->bgTweener->IsForward());
    ASSERT_NE(screen->IntroAnimation(), nullptr);
    EXPECT_EQ(MusicPlays(), 0);

    // Now 38.2 s: the second timer has removed the intro, and the login music starts at that point
    // and no earlier.
    RunSeconds(1.0f);
    EXPECT_EQ(screen->IntroAnimation(), nullptr) << "38 s";
    EXPECT_EQ(MusicPlays(), 1);
    EXPECT_TRUE(Shown(screen->gpLanguage)) << "the player still chooses";
}

TEST_F(PanelLoginTest, TheIntrosLinesStayHiddenUntilEachFadesInAfterItsDelay) {
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->IntroAnimation(), nullptr);
    // Finds "line0" to "line3" below the intro by name. A line that is not found yields -1, which
    // fails against both 0 and 1 and so cannot pass for a hidden line.
    const auto alpha = [screen](int line) {
        engine::Transform* found = screen->IntroAnimation()->GetTransform().Find("line" + std::to_string(line));
        engine::UILabel* label = found ? found->GetGameObject().GetComponent<engine::UILabel>() : nullptr;
        return label ? label->Alpha() : -1.0f;
    };
    // Lines fade in over 2 s from 2, 10, 18 and 26 s.
    struct Moment {
        float at;
        std::array<float, 4> alphas;
    };
    // Sample times count from the opening, while RunSeconds takes a duration, so the loop runs the
    // difference: 1, 3.5, 8, 8 and 8 seconds.
    float now = 0.0f;
    for (const Moment& m : {Moment{1.0f, {0, 0, 0, 0}}, Moment{4.5f, {1, 0, 0, 0}}, Moment{12.5f, {1, 1, 0, 0}},
                            Moment{20.5f, {1, 1, 1, 0}}, Moment{28.5f, {1, 1, 1, 1}}}) {
        RunSeconds(m.at - now);
        now = m.at;
        for (int line = 0; line < 4; ++line)
            EXPECT_NEAR(alpha(line), m.alphas[static_cast<std::size_t>(line)], 0.01f) << "line " << line << " at " << m.at << " s";
    }
}

TEST_F(PanelLoginTest, ALaterStartPlaysTheMusicAtOnceWithoutIntroOrLanguages) {
    // Overrides the first-start setting made in SetUp; it has to happen before Open, which reads
    // it.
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
    // Skipping removes the intro and the blocker at once and starts the music, without waiting for
    // either timer.
    Click(screen->btnIntroAnimClose);
    EXPECT_EQ(screen->IntroAnimation(), nullptr);
    EXPECT_FALSE(Shown(screen->introAnimBlocker));
    EXPECT_EQ(MusicPlays(), 1);

    // The replay begins 20 s after the first start, so its own timers are due at 57 s and 59 s at
    // the latest, far from those of the first run.
    RunSeconds(10.0f);
    Click(screen->btnIntroAnim);
    engine::GameObject* replayed = screen->IntroAnimation();
    ASSERT_NE(replayed, nullptr);
    Click(screen->btnIntroAnim);
    EXPECT_EQ(screen->IntroAnimation(), replayed) << "a second press while one plays makes none";
    // The first run's timers come at 37 s and 38 s and find another run.
    RunSeconds(18.5f);
    // 38.5 s after the first start, yet 18.5 s into the replay. Timers that did not check which
    // run they belong to would have closed it by now and started the music again.
    EXPECT_NE(screen->IntroAnimation(), nullptr);
    EXPECT_TRUE(Shown(screen->introAnimBlocker));
    EXPECT_EQ(MusicPlays(), 1);
    // 18.5 + 18.7 = 37.2 s into the replay: its own first timer has fired and the second has not.
    RunSeconds(18.7f);
    EXPECT_FALSE(Shown(screen->introAnimBlocker)) << "37 s into the second run";
    EXPECT_NE(screen->IntroAnimation(), nullptr);
    RunSeconds(1.0f);
    EXPECT_EQ(screen->IntroAnimation(), nullptr);
    // One start of the music came from the skip, the other from the replay's end.
    EXPECT_EQ(MusicPlays(), 2);
}

TEST_F(PanelLoginTest, AScreenWithTheIntroTurnedOffNeverPlaysIt) {
    ClientPrefs::SetIntroAnim(true);
    // Opens as a later start, which plays the music once and gives a screen on which the switch
    // can be set.
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->DISABLE_INTRO_ANIM = true;
    ClientPrefs::SetIntroAnim(false);
    Click(screen->btnIntroAnim);
    EXPECT_EQ(screen->IntroAnimation(), nullptr);
    EXPECT_FALSE(ClientPrefs::IntroAnim());
    // With the intro turned off, the button goes straight to what follows an intro: the music
    // starts a second time, and the preference is left as it was.
    EXPECT_EQ(MusicPlays(), 2);
}

TEST_F(PanelLoginTest, TheLanguagesOfferedShowWithTheCurrentOneSwitchedOn) {
    // Chosen before opening, so that the switch of button 5 is the one that comes up on.
    VyrGlobal::Instance().SetLanguageMode(VyrGlobal::eLanguageMode::ID);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->btnLangs.size(), 8u);
    const std::vector<bool> offered = {true, true, false, false, false, true, false, false};  // BIG5, ENG, ID
    // Hidden languages are checked as well: their switches must be off, so that exactly one of the
    // eight is on.
    for (std::size_t i = 0; i < offered.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(screen->btnLangs[i]), offered[i]);
        const UISwitch* toggle = screen->btnLangs[i]->GetComponent<UISwitch>();
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->Value(), i == 5);
    }
    // The group is open without a press because a first start shows it; leaving and reopening it
    // use different buttons.
    Click(screen->btnLeaveLangs);
    EXPECT_FALSE(Shown(screen->gpLanguage));
    Click(screen->btnLanguage);
    EXPECT_TRUE(Shown(screen->gpLanguage));
}

TEST_F(PanelLoginTest, ALanguageChangesOnlyWhenTheBoxIsAnsweredYes) {
    ClientPrefs::SetIntroAnim(true);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Remembered because the Yes answer below writes a new language into the preferences.
    const std::string language = ClientPrefs::GameLanguage();

    global->answer = MsgboxAck::No;
    // The box is answered No within the two frames: the question was asked, but neither the
    // preference nor the scene changes.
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
    // Restores the stored language and has VyrGlobal read it again, so that the texts of later
    // tests are not in the new language.
    ClientPrefs::SetGameLanguage(language);
    VyrGlobal::Instance().SetupLanguage();
}

TEST_F(PanelLoginTest, WithoutAPlatformTokenOnlyThePlatformButtonShowsAndASignInDisablesTheOthers) {
    ClientPrefs::SetIntroAnim(true);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(screen->tfLogin));
    EXPECT_TRUE(Shown(screen->btnOrvoGame));
    // The hidden buttons are named one by one; the platform's own button is the one way in that
    // remains.
    for (const auto& hidden : {screen->btnGameStart, screen->btnGuest, screen->btnGid, screen->btnAccount,
                               screen->btnFacebook, screen->btnFight, screen->btnOrvoGuest, screen->btnWyGame,
                               screen->btnClearData, screen->btnTutorial, screen->btnStart})
        EXPECT_FALSE(Shown(hidden)) << hidden->Name();

    // Stands for a sign-in under way. Changing the static state does not redraw the screen by
    // itself, so it is marked dirty and one frame is run.
    SceneGlobal::LoginState = eLoginState::Account;
    screen->MarkUIDirty();
    Run(1);
    // Enabled is independent of Shown: these buttons are hidden here, yet their disabled state can
    // still be read.
    for (const auto& guarded : {screen->btnGuest, screen->btnGid, screen->btnAccount, screen->btnFacebook,
                                screen->btnFight})
        EXPECT_FALSE(Enabled(guarded)) << guarded->Name();
    // The sign-in state does not lock the platform's buttons, so the player can still use them
    // while an account is being signed in.
    for (const auto& platform : {screen->btnOrvoGame, screen->btnGameStart, screen->btnOrvoGuest})
        EXPECT_TRUE(Enabled(platform)) << platform->Name();
}

TEST_F(PanelLoginTest, TheFirstTutorialStageButtonStartsStageSixtyOneFromNoStep) {
    ClientPrefs::SetIntroAnim(true);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The button is hidden on this screen; the direct click still swaps the login group for the
    // tutorial group.
    Click(screen->btnTutorial);
    EXPECT_TRUE(Shown(screen->tfTutorial));
    EXPECT_FALSE(Shown(screen->tfLogin));
    ASSERT_EQ(screen->btnLevel.size(), 3u);
    EXPECT_EQ(screen->btnLevel[0]->GetComponentInChildren<engine::UILabel>()->Text(),
              StageManager::Instance().GetItem(61)->Name);
    // Leftovers of an earlier tutorial are planted first, so that the checks after the click prove
    // that starting a stage clears them.
    TutorialState::Instance().tutorialMessageOn = true;
    TutorialState::Instance().eClearStep = TutorialStep::T1WalkInfo;
    Click(screen->btnLevel[0]);
    EXPECT_FALSE(TutorialState::Instance().tutorialMessageOn);
    EXPECT_EQ(TutorialState::Instance().eClearStep, TutorialStep::None);
    // Button 0 stands for stage 61, the same stage whose name its label shows.
    EXPECT_EQ(GameGlobal::StageID, 61);
    Click(screen->btnBackTut);
    EXPECT_TRUE(Shown(screen->tfLogin));
    EXPECT_FALSE(Shown(screen->tfTutorial));
}

TEST_F(PanelLoginTest, ShowDevTogglesTheDeveloperButtonsAndTheirInputsSetTheTestHeroAndStage) {
    ClientPrefs::SetIntroAnim(true);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    const std::vector<engine::Ref<engine::GameObject>> developer = {screen->btnAccount, screen->btnFight,
                                                                  screen->btnSetTest, screen->btnReplay,
                                                                  screen->btnFacebook};
    for (const auto& button : developer) EXPECT_FALSE(Shown(button));
#ifdef TACTICS_DEVELOPMENT
    // In a development build the toggle is reached by a long press on the version label; other
    // builds call the method directly.
    QxEventListener::Get(screen->lbVersion->GetGameObject())->OnLongPress();
#else
    screen->ShowDev();
#endif
    for (const auto& button : developer) EXPECT_TRUE(Shown(button)) << button->Name();
    EXPECT_TRUE(Shown(screen->btnOrvoGame)) << "the way in stays";

    // The test stage and hero are kept outside the screen, so the values found here are written
    // back at the end.
    const int stage = ClientPrefs::TestStage();
    const int hero = GameGlobal::Instance().TestHeroID();
    global->answer = MsgboxAck::Yes;
    struct Case {
        std::string typed;
        int stage;
        int hero;
    };
    // The refused inputs come first and have to leave the former values in place; "4x" is refused
    // as a whole and not read as 4. The valid case comes last, so the labels checked after the
    // loop show its values.
    for (const Case& c : {Case{"4x", stage, hero}, Case{"", stage, hero}, Case{"62", 62, 7}}) {
        SCOPED_TRACE(c.typed);
        global->answerText = c.typed;
        Click(screen->btnTestEvent);
        Run(2);
        // The two boxes share one answer text, so it is exchanged between the clicks: 62 for the
        // stage, then 7 for the hero. Inputs to be refused go to both boxes unchanged.
        global->answerText = c.typed == "62" ? "7" : c.typed;
        Click(screen->btnSetTest);
        Run(2);
        EXPECT_EQ(ClientPrefs::TestStage(), c.stage);
        EXPECT_EQ(GameGlobal::Instance().TestHeroID(), c.hero);
    }
    EXPECT_EQ(screen->btnTestEvent->GetComponentInChildren<engine::UILabel>(true)->Text(), "62");
    EXPECT_EQ(screen->btnSetTest->GetComponentInChildren<engine::UILabel>()->Text(), "7");
    EXPECT_FALSE(screen->onSetReplayID(MsgboxAck::Yes, "../battlereplay/x")) << "a typed name is no path";
    ClientPrefs::SetTestStage(stage);
    GameGlobal::Instance().SetTestHeroID(hero);

    // A second call hides the developer buttons again, since the method toggles.
    screen->ShowDev();
    for (const auto& button : developer) EXPECT_FALSE(Shown(button));
}

#ifdef TACTICS_DEVELOPMENT
// The test fight's answer picks the stage; the match holds the test player
// (its hero the test unit's) and the stage's computer players and moves to
// the battle. Closed, the box changes nothing.
TEST_F(PanelLoginTest, TheTestFightMakesTheMatchOfTheTestPlayerAndTheStagesComputersAndMovesItToTheBattle) {
    ClientPrefs::SetIntroAnim(true);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Records the requested scene moves, so the battle is not actually entered.
    auto scenes = std::make_shared<testing::RecordingScenes>();
    scenes->scene = "login";
    MatchScenes::Install(scenes);
    const int stage = ClientPrefs::TestStage();
    const int hero = GameGlobal::Instance().TestHeroID();
    // Green Meadow has two computer players; the training stage none.
    ClientPrefs::SetTestStage(101);
    // A unit id, not a hero id: the match below is expected to hold hero 1, found through the unit
    // of its first skin.
    GameGlobal::Instance().SetTestHeroID(601);
    ManagerMatch& match = *ManagerMatch::Instance();
    struct Case {
        MsgboxAck answer;
        int stage;
        std::size_t computers;
    };
    // Yes plays the chosen stage 101 with two computers; No switches to stage 2, which has none.
    // The expected list is therefore 3 entries long, then 1.
    for (const Case& c : {Case{MsgboxAck::Yes, 101, 2}, Case{MsgboxAck::No, 2, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        scenes->calls.clear();
        // Left from before, the match's players would join the battle.
        match.PlayerList().push_back(std::make_shared<MatchPlayer>());
        global->answer = c.answer;
        Click(screen->btnFight);
        Run(2);
        ASSERT_FALSE(global->boxes.empty());
        EXPECT_EQ(global->boxes.back(), "Play the stage's map events?") << "the shipped English question";
        EXPECT_TRUE(GameGlobal::TestMode);
        EXPECT_EQ(GameGlobal::StageID, c.stage);
        EXPECT_EQ(PlayerGlobal::Instance()->playerID(), 1u);
        const std::shared_ptr<MatchPlayer> self = match.Self();
        ASSERT_NE(self, nullptr);
        EXPECT_EQ(self->PlayerID, 1u);
        EXPECT_EQ(self->PlayerName, "player1");
        EXPECT_EQ(self->TeamID, 1);
        EXPECT_EQ(self->HeroID[0], 1) << "the hero whose first skin is unit 601";
        // The count also proves that the player planted before the click is gone; it would have
        // made the list one longer.
        ASSERT_EQ(match.PlayerList().size(), 1 + c.computers);
        EXPECT_EQ(match.PlayerList().front(), self);
        // Computer players share id 0 and stand on team 2, against the test player with id 1 on
        // team 1.
        for (std::size_t i = 1; i < match.PlayerList().size(); ++i) {
            EXPECT_EQ(match.PlayerList()[i]->PlayerID, 0u);
            EXPECT_EQ(match.PlayerList()[i]->TeamID, 2);
        }
        EXPECT_EQ(match.MapState(), ManagerMatch::MAP_STATE_READY);
        EXPECT_EQ(scenes->calls, std::vector<std::string>{"battle"}) << "a solo match goes straight to the battle";
        // Cleared after each case, so that the next one shows that the click itself turns the test
        // mode on.
        GameGlobal::TestMode = false;
        match.InitFightInfo();
    }

    // A known value, so that a stage set despite the closed box would show.
    GameGlobal::StageID = 0;
    scenes->calls.clear();
    global->answer = MsgboxAck::Close;
    // Boxes from the loop are still in the list, so the new one is counted relative to them.
    const std::size_t asked = global->boxes.size();
    Click(screen->btnFight);
    Run(2);
    EXPECT_EQ(global->boxes.size(), asked + 1);
    EXPECT_FALSE(GameGlobal::TestMode);
    EXPECT_EQ(GameGlobal::StageID, 0);
    EXPECT_EQ(match.Self(), nullptr);
    EXPECT_TRUE(match.PlayerList().empty());
    EXPECT_TRUE(scenes->calls.empty());

    // The recorder is removed, and the stored stage and hero return to the values read at the
    // start.
    MatchScenes::Install(nullptr);
    ClientPrefs::SetTestStage(stage);
    GameGlobal::Instance().SetTestHeroID(hero);
}
#endif

TEST_F(PanelLoginTest, TheServerChoiceOffersNoServerAndLeavesBackToTheLoginGroup) {
    ClientPrefs::SetIntroAnim(true);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Shown(screen->btnSelectLoginServer));
    EXPECT_FALSE(screen->lbCurSelectServer->GetGameObject().ActiveInHierarchy());
    // Called directly because the button that leads here is hidden. The group still opens and
    // takes the place of the login group.
    screen->OnClickSelectLoginServer();
    EXPECT_TRUE(Shown(screen->tfSelectServer));
    EXPECT_FALSE(Shown(screen->tfLogin));
    ASSERT_FALSE(screen->svLoginServerlist.empty());
    // The rows exist in the layout, but each is switched off because there is no server to offer.
    for (const auto& row : screen->svLoginServerlist) EXPECT_FALSE(row->GetGameObject().ActiveSelf());
    Click(screen->btnLeaveSelectServer);
    EXPECT_FALSE(Shown(screen->tfSelectServer));
    EXPECT_TRUE(Shown(screen->tfLogin));
}

// The account binder as a sign-in sees it: records the token type and answers nothing.
class SilentBinder final : public IAccountBinder {
public:
    // Gives no reply, so a sign-in that reaches it stays open and the screen is not moved on by an
    // answer.
    void TokenLogin(QXPlugin&, int tokenType, const std::string&, const Args&) override { types.push_back(tokenType); }
    std::vector<int> types;
};

// A guest signed in for the first time, with its game id saved, a gallery
// and a data folder of its own.
class PanelLoginPhotoTest : public PanelLoginTest {
protected:
    // The binder is in place before the guest login, so a token login meets the recorder. The
    // intro is marked as seen, which keeps it off the photographed page.
    void SetUp() override {
        PanelLoginTest::SetUp();
        ClientPrefs::SetIntroAnim(true);
        QXPlugin::InstallBinder(binder);
        QXPlugin::Instance()->LoginGuest({});
        ClientPrefs::SetPlayerGID("7700000000010003");
        // Copied into a string, since the pointer from getenv may not survive the setenv below. An
        // empty optional remembers that the variable was not set at all.
        previousPictures_ = std::getenv("XDG_PICTURES_DIR") ? std::optional<std::string>(std::getenv("XDG_PICTURES_DIR"))
                                                             : std::nullopt;
        previousData_ = std::getenv("TACTICS_DATA_DIR") ? std::optional<std::string>(std::getenv("TACTICS_DATA_DIR"))
                                                        : std::nullopt;
        ::setenv("XDG_PICTURES_DIR", (folder.path() / "gallery").c_str(), 1);
        ::setenv("TACTICS_DATA_DIR", (folder.path() / "data").c_str(), 1);
        // The data folder is created here but the gallery is not, so saving a photo has to create
        // it.
        std::filesystem::create_directories(folder.path() / "data");
    }
    // Undoes the setup before the base tears down: the environment first, because other code in
    // the process reads it too, then the game id and the plugin.
    void TearDown() override {
        Restore("XDG_PICTURES_DIR", previousPictures_);
        Restore("TACTICS_DATA_DIR", previousData_);
        ClientPrefs::SetPlayerGID("");
        QXPlugin::InstallBinder(nullptr);
        QXPlugin::ResetStatics();
        PanelLoginTest::TearDown();
    }
    // A variable that was unset before is removed again and not left behind with an empty value.
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    std::filesystem::path Gallery() const { return folder.path() / "gallery"; }
    // Where a copy of the picture would lie; the name is built from the guest's game id, as in the
    // gallery.
    std::filesystem::path DataCopy() const { return folder.path() / "data" / "vyr_7700000000010003.png"; }
    // Looks the text up by its number in the login panel's string table, so the check follows the
    // current language. Number 13 reports a saved photo, 14 a failed one.
    bool Boxed(int number) {
        const std::string text = GameData::GetUIString(PanelUiDefine::PANEL_LOGIN, number);
        return std::find(global->boxes.begin(), global->boxes.end(), text) != global->boxes.end();
    }

    std::shared_ptr<SilentBinder> binder = std::make_shared<SilentBinder>();
    testing_support::TempDir folder;
    std::optional<std::string> previousPictures_;
    std::optional<std::string> previousData_;
};

TEST_F(PanelLoginPhotoTest, TheNewGuestsPageGoesIntoTheGalleryAndLeavesNoCopyInTheDataFolder) {
    Drawn drawn;
    // The photo is taken from drawn frames, so a renderer has to be attached before the button is
    // pressed.
    drawn.renderer.Attach(engine);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->RequireShowGIDAccount("7700000000010003", "g3st");
    Run(2);
    Click(screen->btnGuestTakePhoto);
    // The picture is written over several frames, so the test waits for the success box before it
    // looks for the file.
    ASSERT_TRUE(RunUntil([this] { return Boxed(13); }, 30));
    EXPECT_FALSE(Boxed(14));
    const std::filesystem::path saved = Gallery() / "vyr_7700000000010003.png";
    ASSERT_TRUE(std::filesystem::exists(saved));
    const std::optional<engine::Image> photo = engine::Image::LoadPng(saved);
    ASSERT_TRUE(photo);
    // The picture has the full width of the 720 by 1280 device.
    EXPECT_EQ(photo->Width(), 720);
    EXPECT_FALSE(photo->IsUniform()) << "the page was drawn";
    EXPECT_FALSE(std::filesystem::exists(DataCopy())) << "the password's picture stays only in the gallery";

    // A second photo of the same account keeps the first.
    Click(screen->btnGuestTakePhoto);
    // Boxed(13) would already be true from the first photo, so the second is recognised by the
    // number of boxes.
    ASSERT_TRUE(RunUntil([this] { return global->boxes.size() == 2; }, 30));
    EXPECT_TRUE(std::filesystem::exists(Gallery() / "vyr_7700000000010003 (2).png"));
    drawn.renderer.Detach();
}

TEST_F(PanelLoginPhotoTest, WithoutADrawnFrameThePhotoGivesUpAfterFiveSeconds) {
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    Click(screen->btnGuestTakePhoto);
    Run(2);
    EXPECT_TRUE(Boxed(14)) << "no renderer: nothing to wait for";

    // A renderer that never draws: the file never comes.
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    // The renderer exists but is not attached to the engine, so no frame is drawn and the wait can
    // end just by running out.
    engine::RenderSystem renderer(*device);
    // The first failure left the same text in the list; without clearing it, the check for silence
    // at 4.8 s could not pass.
    global->boxes.clear();
    Click(screen->btnGuestTakePhoto);
    RunSeconds(4.8f);
    EXPECT_TRUE(global->boxes.empty());
    // 5.2 s in total, past the limit of five seconds; the failure box appears and no file is left
    // in the gallery.
    RunSeconds(0.4f);
    EXPECT_TRUE(Boxed(14));
    EXPECT_FALSE(std::filesystem::exists(Gallery() / "vyr_7700000000010003.png"));
}

TEST_F(PanelLoginPhotoTest, APhotoNeedsAGuestSignInAndAGameIdOfDigits) {
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The id becomes part of a file name, so one that is not made of digits is refused with the
    // failure box and no folder is created.
    ClientPrefs::SetPlayerGID("../../etc/x");
    Click(screen->btnGuestTakePhoto);
    Run(2);
    EXPECT_TRUE(Boxed(14));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "etc"));

    global->boxes.clear();
    ClientPrefs::SetPlayerGID("7700000000010003");
    // Replaces the guest login with a login by game id. The id is valid now, so the kind of login
    // alone makes the press do nothing, not even show a box.
    QXPlugin::Instance()->LoginGID("7700000000010003", {});
    Click(screen->btnGuestTakePhoto);
    Run(2);
    EXPECT_TRUE(global->boxes.empty()) << "not a guest login: nothing";
}

TEST_F(PanelLoginTest, TheScreenSetsTheTemplatesImageCursorWithItsHotSpot) {
    // The cursor is static and may still hold an earlier screen's image, so it is reset for the
    // check to mean something, and again at the end.
    engine::Cursor::SetImage(engine::Image(), {0, 0}, engine::Cursor::Mode::Auto);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    const engine::Cursor::ImageState& cursor = engine::Cursor::GetImage();
    EXPECT_TRUE(cursor.set);
    EXPECT_EQ(cursor.width, 32);
    EXPECT_EQ(cursor.hotSpot, screen->hotSpot);
    EXPECT_FALSE(cursor.applied) << "no window here: only recorded";
    engine::Cursor::SetImage(engine::Image(), {0, 0}, engine::Cursor::Mode::Auto);
}

TEST_F(PanelLoginTest, TheIntroTheLanguagesAndTheLoginGroupAtTheDesignSizeMatchTheirReferences) {
    Drawn drawn;
    drawn.renderer.Attach(engine);
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    // At 12 s the first two lines have finished fading in and the third starts at 18 s, so the
    // picture does not hang on a single frame's alpha.
    RunSeconds(12.0f);
    testing_support::ExpectMatchesReference(drawn.device->ReadPixels(), "login_intro");
    // Skipping uncovers the language group, which a first start leaves open; closing that in turn
    // leaves the plain login group. The pictures depend on this order.
    Click(screen->btnIntroAnimClose);
    Run(2);
    testing_support::ExpectMatchesReference(drawn.device->ReadPixels(), "login_languages");
    Click(screen->btnLeaveLangs);
    Run(2);
    testing_support::ExpectMatchesReference(drawn.device->ReadPixels(), "login_screen");
    // Called directly, so the picture with the developer buttons can be taken in any kind of
    // build.
    screen->ShowDev();
    Run(2);
    testing_support::ExpectMatchesReference(drawn.device->ReadPixels(), "login_developer");
    drawn.renderer.Detach();
}


// The hall's platform object on the phone: it answers 0 to every request.
class HallPlatform final : public engine::PlatformObject {
public:
    engine::PlatformResult Call(std::string_view method, const std::vector<engine::PlatformArg>&) override {
        // Answers the request for the shared object with a fresh one. Since it keeps no state,
        // several of them behave alike.
        if (method == "instance") return std::shared_ptr<engine::PlatformObject>(std::make_shared<HallPlatform>());
        // rfind with position 0 tests for a prefix, so any method whose name begins with "send"
        // reports 0; the rest get an empty result.
        if (method.rfind("send", 0) == 0) return std::int32_t{0};
        return {};
    }
};

// Keeps the token and the arguments besides the type, so a test can check what a sign-in passed on
// and in which order. It gives no reply either.
class RecordingBinder final : public IAccountBinder {
public:
    void TokenLogin(QXPlugin&, int tokenType, const std::string& token, const Args& args) override {
        logins.push_back({tokenType, token, args});
    }
    struct Login {
        int tokenType;
        std::string token;
        Args args;
    };
    std::vector<Login> logins;
};

// The game-hall sign-ins, which no control starts: the mobile hall's login on
// a phone and the desktop hall's connect result.
class PanelLoginHallTest : public PanelLoginTest {
protected:
    // Posing as Android sends the login down the phone's path, and the registered class supplies
    // the object that path asks for. Both are in place before a test initialises the connector.
    void SetUp() override {
        PanelLoginTest::SetUp();
        QXPlugin::InstallBinder(binder);
        engine::RunningPlatform::Set(engine::RuntimePlatform::Android);
        engine::PlatformClassBridge::RegisterClass(WyGameMobileAgent::ClassName, [] { return std::make_shared<HallPlatform>(); });
        QXWyGameMobile::SetAppId("1234567890");
    }
    void TearDown() override {
        // The connector and its agent are dropped first and one frame is run while the class is
        // still registered; then the class goes and the platform returns to desktop.
        QXWyGameMobile::Untouch();
        WyGameMobileAgent::Reset();
        Run(1);
        engine::PlatformClassBridge::UnregisterClass(WyGameMobileAgent::ClassName);
        engine::RunningPlatform::Set(engine::RuntimePlatform::Desktop);
        QXWyGameMobile::SetAppId("");
        QXPlugin::InstallBinder(nullptr);
        QXPlugin::ResetStatics();
        PanelLoginTest::TearDown();
    }
    // Plays the phone's answer: the text goes to the agent by object name, and the result tells
    // whether the message was delivered.
    static bool Reply(const std::string& text) {
        return engine::PlatformClassBridge::SendObjectMessage(WyGameMobileAgent::ObjectName, "OnResponse", text);
    }

    std::shared_ptr<RecordingBinder> binder = std::make_shared<RecordingBinder>();
};

TEST_F(PanelLoginHallTest, TheMobileHallsOpenidSignsInWithItsOpenkeyAfterTheCommonArguments) {
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The login needs an initialised connector; the next test shows it stopping with a warning
    // without one.
    QXWyGameMobile::Instance()->InitPlugin();
    // No control starts this login, so its coroutine is put on the screen's worker by hand.
    screen->GetWorker() + RoutinePtr(screen->coWyGameMobileLogin());
    Run(1);
    // The login waits for the hall's reply, so nothing may reach the binder before it is sent.
    EXPECT_TRUE(binder->logins.empty());
    ASSERT_TRUE(Reply(R"({"result": 0, "openid": "hall-7", "openkey": "hk-1", "pf": "wy"})"));
    Run(2);
    ASSERT_EQ(binder->logins.size(), 1u);
    // The hall's openid becomes the token under type 5. The openkey travels as an argument
    // instead, after the three that describe language, device and version.
    EXPECT_EQ(binder->logins[0].tokenType, 5);
    EXPECT_EQ(binder->logins[0].token, "hall-7");
    const auto& args = binder->logins[0].args;
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[0].first, "szLocLanguage");
    EXPECT_EQ(args[1].first, "nLoginDeviceFromValue");
    EXPECT_EQ(args[2].first, "nLoginAppVersion");
    EXPECT_EQ(args[3], (std::pair<std::string, std::string>{"openkey", "hk-1"}));
    // The state changes with the sign-in, which is what disables the other login buttons.
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Account);
}

TEST_F(PanelLoginHallTest, WithoutTheConnectorsInitOrWithoutLoginDataNothingSignsIn) {
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    {
        // Each half has its own capture, so the last warning read belongs to the login started in
        // that block.
        testing_support::LogCapture log;
        screen->GetWorker() + RoutinePtr(screen->coWyGameMobileLogin());
        Run(2);
        ASSERT_FALSE(log.Lines(engine::LogType::Warning).empty());
        EXPECT_TRUE(log.Lines(engine::LogType::Warning).back().ends_with("QXWyGameMobile not init !!!!"));
    }
    QXWyGameMobile::Instance()->InitPlugin();
    // The connector is initialised now, but on the desktop platform it yields no login data, so
    // the login ends at the later of the two checks.
    engine::RunningPlatform::Set(engine::RuntimePlatform::Desktop);
    {
        testing_support::LogCapture log;
        screen->GetWorker() + RoutinePtr(screen->coWyGameMobileLogin());
        Run(2);
        ASSERT_FALSE(log.Lines(engine::LogType::Warning).empty());
        EXPECT_TRUE(log.Lines(engine::LogType::Warning).back().ends_with("LoginData is NULL!!!"));
    }
    // Checked once for both attempts: neither reached the binder, and the login state did not move
    // to Account.
    EXPECT_TRUE(binder->logins.empty());
    EXPECT_NE(SceneGlobal::LoginState, eLoginState::Account);
}

TEST_F(PanelLoginHallTest, AFailedDesktopHallConnectTellsThePlayerAndQuitsWhateverTheAnswer) {
    PanelLogin* screen = Open();
    ASSERT_NE(screen, nullptr);
    // A first argument of 0 means connected; the -1 beside it causes neither a box nor a quit.
    screen->cbConnectWyGame(0, -1);
    Run(2);
    EXPECT_TRUE(global->boxes.empty());
    EXPECT_FALSE(engine.IsQuitRequested());
    // Any failure reaches the player as the common text 62. No answer is set in this test, and the
    // quit is requested all the same.
    screen->cbConnectWyGame(1, 10061);
    Run(2);
    EXPECT_EQ(global->boxes, std::vector<std::string>{GameData::GetCommonString(62)});
    EXPECT_TRUE(engine.IsQuitRequested());
}

} // namespace
} // namespace game
