// The newbie tutorial list over the lobby: its two pages, the answers and
// entries that start tutorial battles, what an entry shows, the first
// login's leaving animation on a stepped clock, and the tutorial hook that
// waits for an answer.

#include "ui/login/PanelNewbieTutor.h"

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "battle/GameGlobal.h"
#include "battle/TutorialState.h"
#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/profile/ManagerMatch.h"
#include "player/social/ManagerActivity.h"
#include "RecordedFunnel.h"
#include "scenes/PlatformAnalytics.h"
#include "support/ReferenceImage.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "ui/shop/RewardItemHandler.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;

// Stands in for the tutorial player: counts the completions a screen reports.
class CountingTutorial final : public PanelBase, public ITutorialPanel {
public:
    RoutinePtr coPlayTutorial(int) override { return nullptr; }
    void OnSetComplete() override { ++completions; }
    int completions = 0;

protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}
};

// Each test gets a fresh fixture and so an empty funnel, but the client prefs, the activity list
// and the match info are reached through statics and singletons, which is why SetUp and TearDown
// put them into a known state.
class PanelNewbieTutorTest : public LobbyTestWorld {
protected:
    // The player, the reward activity and both prefs are in place before EnterLobby, so the lobby
    // and any screen opened over it start from them. A test that needs another pref value sets it
    // before calling Open.
    void SetUp() override {
        PlatformAnalytics::Install(funnel);
        ClientPrefs::SetIsFirstLogin(false);
        ClientPrefs::SetIsShowTutorialList(false);
        // UI tutorial 5 (entry 1) is done; entry 2's reward is a pack of coins.
        ReturningPlayer({}, {}, {PanelNewbieTutor::ClearedTutorialOffset + 1});
        // An entry's activity is found by its index: FirstActivity + 2 belongs to entry 2. Its
        // Thenv1 of 1 comes out as the reward type and its Thenv3 of 500 as the count. Entries 0
        // and 1 get no activity here.
        auto reward = std::make_shared<SingleActivity>(PanelNewbieTutor::FirstActivity + 2);
        reward->Thenv1 = 1;
        reward->Thenv2 = 0;
        reward->Thenv3 = 500;
        ManagerActivity::Instance().AddItem(reward);
        EnterLobby();
    }
    void TearDown() override {
        // The installed analytics are global, so the recorder is taken out again before the next
        // test installs its own.
        PlatformAnalytics::Install(nullptr);
        ClientPrefs::SetIsFirstLogin(false);
        ManagerMatch::Instance()->InitFightInfo();
    }
    // Opens the screen with the given parameter, or as the plain list when there is none, and
    // waits until it is active. The checks are EXPECTs because gtest's ASSERT macros need a void
    // function. The result can therefore be null, and each caller asserts on it before use.
    PanelNewbieTutor* Open(std::any value = {}) {
        // The lobby shows it under its own UI root the first time.
        if (Panels().PanelIsExist(PanelNewbieTutor::PanelName))
            Panels().SetPanelActive(PanelNewbieTutor::PanelName, true, std::move(value));
        else
            lobby->CoroutineWorker() / lobby->ShowPanel(PanelNewbieTutor::PanelName, std::move(value));
        EXPECT_TRUE(RunUntil([this] { return Active(PanelNewbieTutor::PanelName); }));
        auto* screen = Panels().GetPanel<PanelNewbieTutor>(PanelNewbieTutor::PanelName);
        EXPECT_NE(screen, nullptr);
        if (screen) {
            EXPECT_TRUE(screen->MissingParts().empty());
        }
        return screen;
    }
    // Calls the button's click listener directly, with no pointer or hit test involved. A null
    // button fails the ASSERT, which returns from this helper only; the calling test carries on.
    static void Click(const engine::Ref<engine::GameObject>& button) {
        ASSERT_TRUE(button);
        QxEventListener::Get(*button)->OnClick();
    }
    // Looks at the whole hierarchy, so a part under a hidden page counts as hidden even if its own
    // flag is on. A null reference also reads as not shown; the MissingParts check in Open comes
    // before any use of this.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }
    static bool Shown(engine::Component* widget) { return widget && widget->GetGameObject().ActiveInHierarchy(); }

    std::shared_ptr<RecordedFunnel> funnel = std::make_shared<RecordedFunnel>();
};

TEST_F(PanelNewbieTutorTest, AskedYesOrNoTheLevelPageShowsAloneAndItsAnswersStartStagesSixtyOneAndSixtyThree) {
    // Set to true first, against the false from SetUp, so that reading false after Open proves the
    // screen cleared it.
    ClientPrefs::SetIsShowTutorialList(true);
    PanelNewbieTutor* screen = Open(PanelNewbieTutor::Parameter::YesOrNo);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(screen->levelPage));
    EXPECT_FALSE(Shown(screen->tutorialPage.Get()));
    EXPECT_FALSE(ClientPrefs::isShowTutorialList()) << "cleared whenever the screen is enabled";
    for (const std::string& event : funnel->events)
        EXPECT_NE(event, "INFLOW_SEQUENTIAL=TUT_NEW_TUTORIAL") << "the funnel hears of it on the first login only";
    EXPECT_EQ(screen->btnBackTut->GetTransform().LocalPosition(), glm::vec3(-310.0f, -460.0f, 0.0f));

    struct Case {
        int answer;
        int stage;
        PanelNewbieTutor::LevelParameter level;
    };
    // Answer 0 leads to stage 61 with level One and answer 1 to stage 63 with level Two. Stage 62
    // is not reached from this page; the list's middle entry starts it.
    for (const Case& c : {Case{0, 61, PanelNewbieTutor::LevelParameter::One},
                          Case{1, 63, PanelNewbieTutor::LevelParameter::Two}}) {
        SCOPED_TRACE(c.answer);
        // The step flag is raised and the match info reset before each click. Without that the
        // second round could pass on what the first one left behind.
        TutorialState::Instance().tutorialMessageOn = true;
        ManagerMatch::Instance()->InitFightInfo();
        Click(screen->btnLvevl[static_cast<std::size_t>(c.answer)]);
        EXPECT_EQ(screen->CurrentLevelParm(), c.level);
        EXPECT_EQ(GameGlobal::StageID, c.stage);
        EXPECT_EQ(ManagerMatch::Instance()->FightType(), ManagerMatch::FIGHT_TUTORIAL);
        EXPECT_FALSE(TutorialState::Instance().tutorialMessageOn) << "a lesson starts from no step";
        EXPECT_TRUE(Active(PanelNewbieTutor::PanelName)) << "the screen does not close itself";
    }
    // The third answer leaves without a battle.
    Click(screen->btnLvevl[2]);
    EXPECT_EQ(screen->CurrentLevelParm(), PanelNewbieTutor::LevelParameter::Three);
    // Closing takes some frames, so the test waits for it instead of checking straight after the
    // click.
    EXPECT_TRUE(RunUntil([this] { return !Active(PanelNewbieTutor::PanelName); }));
}

TEST_F(PanelNewbieTutorTest, TheListNamesEachStageMarksTheClearedOnesAndCarriesItsReward) {
    // With no parameter the list page shows and the level page stays hidden, the reverse of
    // YesOrNo.
    PanelNewbieTutor* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Shown(screen->levelPage));
    EXPECT_TRUE(Shown(screen->tutorialPage.Get()));
    // Fatal on purpose: the loop and the checks below index entries 0 to 2.
    ASSERT_EQ(screen->gpTutorialLevel.size(), 3u);
    const char* names[] = {"Lesson 1: Moving and striking", "Lesson 2: Minions and money", "Lesson 3: Skills and summons"};
    for (std::size_t j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        const PanelNewbieTutor::aGroupLevel& entry = screen->gpTutorialLevel[j];
        EXPECT_EQ(entry.btnLevel->GetComponentInChildren<engine::UILabel>(true)->Text(), names[j]);
        // Entry j stands for UI tutorial j + 4. SetUp marks only tutorial 5 as cleared, so j = 1
        // is the one entry with its mark showing.
        EXPECT_EQ(Shown(entry.spTutorClear.Get()), j == 1) << "UI tutorial j + 4";
        EXPECT_EQ(entry.spTutorClear->SpriteName(), "clear");
    }
    EXPECT_EQ(screen->gpTutorialLevel[2].rhRewardItem->RewardType(), 1);
    EXPECT_EQ(screen->gpTutorialLevel[2].rhRewardItem->RewardCount(), 500);
    EXPECT_EQ(screen->gpTutorialLevel[0].rhRewardItem->RewardCount(), 0) << "no activity, no reward";

    Click(screen->gpTutorialLevel[1].btnLevel);
    // Entry 1 starts stage 62, yet the level parameter stays None, since only the level page's
    // buttons set it.
    EXPECT_EQ(GameGlobal::StageID, 62);
    EXPECT_EQ(screen->CurrentLevelParm(), PanelNewbieTutor::LevelParameter::None) << "the list is no answer";
}

TEST_F(PanelNewbieTutorTest, OnTheFirstLoginLeavingFliesTheButtonToTheEventButtonAndClosesAfterTwoAndAHalfSeconds) {
    ClientPrefs::SetIsFirstLogin(true);
    // A tutorial fight is left over on purpose, so that FIGHT_NONE below shows that opening the
    // screen on a first login resets it.
    ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_TUTORIAL);
    PanelNewbieTutor* screen = Open(PanelNewbieTutor::Parameter::YesOrNo);
    ASSERT_NE(screen, nullptr);
    // Exactly one report: a second one would count the same player twice in the funnel.
    EXPECT_EQ(std::count(funnel->events.begin(), funnel->events.end(), "INFLOW_SEQUENTIAL=TUT_NEW_TUTORIAL"), 1);
    EXPECT_EQ(SubSceneHome::LobbyShowType(), SubSceneHome::LobbyType::Home);
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), ManagerMatch::FIGHT_NONE);
    EXPECT_FALSE(Shown(screen->tutorBtn.Get()));
    EXPECT_FLOAT_EQ(screen->SpriteBackAlpha_Getter(), PanelNewbieTutor::SPRITE_BACK_ALPHA);

    Click(screen->btnBackTut);
    // The pref drops on the click itself, before any frame has run, and not when the animation
    // ends.
    EXPECT_FALSE(ClientPrefs::isFirstLogin());
    // One frame starts the animation, and the times noted below count from its end. At a thirtieth
    // of a second a frame, 13 frames make 0.43 s, 13 + 24 = 37 make 1.23 s and 61 make 2.03 s.
    Run(1);
    // Where the event button stands as the animation starts.
    const glm::vec3 target = PanelLobby::EventButtonPosition();
    EXPECT_FALSE(Shown(screen->title));
    EXPECT_TRUE(Shown(screen->tutorBtn.Get()));
    Run(13);  // about 0.43 s
    // The page has shrunk and faded to nothing while the button is still on its way, so the hit
    // effect must not show yet.
    EXPECT_NEAR(screen->tutorialPage->GetTransform().LocalScale().x, 0.0f, 1e-3f);
    EXPECT_NEAR(screen->TutorPageAlpha_Getter(), 0.0f, 1e-3f);
    EXPECT_FALSE(Shown(screen->transHitFx));
    Run(24);  // about 1.23 s: the move has ended
    const glm::vec3 at = screen->tutorBtn->GetTransform().Position();
    // Only x and y have to meet the event button; the depth is left open.
    EXPECT_NEAR(at.x, target.x, 0.01f);
    EXPECT_NEAR(at.y, target.y, 0.01f);
    EXPECT_TRUE(Shown(screen->transHitFx));
    EXPECT_TRUE(Active(PanelNewbieTutor::PanelName));
    Run(24);  // about 2.03 s
    // The move is long over, but the panel stays up until the 2.5 s are reached.
    EXPECT_TRUE(Active(PanelNewbieTutor::PanelName));
    EXPECT_TRUE(RunUntil([this] { return !Active(PanelNewbieTutor::PanelName); }, 20)) << "closed at 2.5 s";

    // From then on Back closes at once.
    screen = Open();
    ASSERT_NE(screen, nullptr);
    // Leaving hid the title, scaled the page to 0 and took its alpha to 0. A second opening must
    // undo this or the list would come up blank.
    EXPECT_TRUE(Shown(screen->title)) << "the page is put back as it was";
    EXPECT_FLOAT_EQ(screen->TutorPageAlpha_Getter(), 1.0f);
    Click(screen->btnBackTut);
    // A single frame is enough now, against 2.5 s on the first login, because the first Back
    // cleared the pref.
    Run(1);
    EXPECT_FALSE(Active(PanelNewbieTutor::PanelName));
}

TEST_F(PanelNewbieTutorTest, AWaitingTutorialStepEndsOnlyOnceTheLevelPageWasAnswered) {
    // In place of the lobby's own tutorial panel.
    if (Panels().PanelIsExist(PanelBase::TutorialPanelName)) Panels().RemoveAndDestroyPanel(PanelBase::TutorialPanelName);
    // The counting panel takes the name the tutorial panel is looked up by, so any earlier panel
    // of that name has to be gone before this one is added.
    engine::GameObject* object = engine::GameObject::Create(PanelBase::TutorialPanelName, &overlay->GetTransform());
    auto* tutorial = object->AddComponent<CountingTutorial>();
    Panels().AddPanel(PanelBase::TutorialPanelName, tutorial);
    PanelNewbieTutor* screen = Open(PanelNewbieTutor::Parameter::YesOrNo);
    ASSERT_NE(screen, nullptr);
    // A step completes only if the wait code matches and an answer was given. The three calls try
    // the code without an answer, an answer with code 0, and then both together.
    screen->onPanelWaitTutorial({PanelNewbieTutor::WaitForAnswer});
    EXPECT_EQ(tutorial->completions, 0);
    // The click alone completes nothing. The answer is remembered, and the next call with the
    // right code reports it.
    Click(screen->btnLvevl[0]);
    screen->onPanelWaitTutorial({0});
    EXPECT_EQ(tutorial->completions, 0) << "another wait code";
    screen->onPanelWaitTutorial({PanelNewbieTutor::WaitForAnswer});
    EXPECT_EQ(tutorial->completions, 1);
}

TEST_F(PanelNewbieTutorTest, TheListAtItsDesignSizeMatchesItsReference) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    // The renderer is attached before the screen opens, so the frames run below are drawn to the
    // headless device that ReadPixels reads from.
    renderer.Attach(engine);
    PanelNewbieTutor* screen = Open();
    ASSERT_NE(screen, nullptr);
    Run(10);
    testing_support::ExpectMatchesReferenceImage(
        device->ReadPixels(), testing_support::testDataDir() / "ui" / "newbie_tutor_list.png", "newbie_tutor_list");
    // The engine outlives this local renderer, so the renderer is detached before it and the
    // device are destroyed.
    renderer.Detach();
}

} // namespace
} // namespace game
