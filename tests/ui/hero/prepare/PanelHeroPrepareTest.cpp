// The preparation screen over a battle of two players with the HUD: its
// pages and tabs for the kind of match, the countdown on the HUD's stepped
// clock, the one send per opening and what it sends.

#include "ui/battle/BattleScreensFixture.h"
#include "engine/ui/UISprite.h"
#include "ui/items/Hero2DHandler.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/battle/HeroTurnFixture.h"

#include "rules/board/MatchServices.h"
#include "battle/GameGlobal.h"
#include "battle/HeroPrepareScreen.h"
#include "battle/HeroSetPass.h"
#include "core/ServerBitArray.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"
#include "net/FlashBaseRequest.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerSkill.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/equip/SingleEquipRune.h"
#include "player/equip/SingleEquipWeapon.h"
#include "design/MonsterDataPacket.h"
#include "ui/items/RuneListHandler.h"
#include "engine/audio/Microphone.h"
#include "voice/VoiceChatRecorder.h"
#include "voice/VoiceChatSwitches.h"
#include "net/FlashAsyncRequest.h"
#include "player/DevServerSession.h"
#include "voice/VoiceChatSettings.h"
#include "panels/UISwitch.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/EquipmentWidgets.h"
#include "ui/items/SkillListHandler.h"
#include "panels/UIPageView.h"
#include "player/profile/PlayerGlobal.h"
#include "ui/items/WeaponSmallHandler.h"
#include "player/profile/FunctionStateApply.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SinglePlayer.h"
#include "panels/LessonPlayer.h"
#include "panels/Lessons.h"
#include "panels/PanelManager.h"
#include "ui/items/ShowWeaponPram.h"
#include "scenes/QXTarnMsgbox.h"
#include "support/DesignSource.h"
#include "support/ReferenceImage.h"
#include "ui/hero/HeroComponents.h"
#include "ui/hero/prepare/HeroPrepareComponents.h"
#include "ui/hero/prepare/PanelHeroPrepare.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Design id of the hero most tests set up. It is not a unit id: the unit's objID comes from the
// board.
constexpr int HeroId = 1;
// Stands for a unit that no test sets up. While it is in the match's waiting set, the battle
// cannot leave the set-up phase.
constexpr int WaitingHero = 9999;

// Runs the preparation screen on a real battle scene and HUD. A test describes the match with
// MatchOf, places a unit with Hero, and calls Open, which loads the panel once, starts the battle
// once and shows the screen for that unit. Frames then drives engine and battle together, and
// SetUpsSent reads from the recorded requests what the screen has sent. Managers and services are
// shared between tests, so the destructor puts them back.
class PanelHeroPrepareTest : public BattleScreensTest {
protected:
    PanelHeroPrepareTest()
    {
        // The resources come first because the design data is loaded from them, and the managers'
        // records are built after the data.
        testing_support::installBuiltResources();
        GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        GameData::Instance().LoadDesignDataFromBundle("en");
        RegisterHeroComponents(engine::ComponentRegistry::Shared());
        RegisterHeroPrepareComponents(engine::ComponentRegistry::Shared());
        SceneServices::InstallGlobal(global);
        ManagerHero::Instance().Reload();
        // Points into the manager's own records, so what a test sets on this hero is what the
        // screen reads, and what the screen stores can be checked here. Tests that need it assert
        // that it exists.
        hero = ManagerHero::Instance().GetItem(HeroId);
    }
    ~PanelHeroPrepareTest() override
    {
        // Clears the match, the loan and the test mode, which live in singletons and globals and
        // would reach the next test.
        ManagerMatch::Instance()->InitFightInfo();
        ManagerMatch::Instance()->rentWeapon(0);
        ManagerMatch::Instance()->rentFriend(0);
        GameGlobal::TestMode = false;
        SceneServices::InstallGlobal(nullptr);
    }

    // The player data's match: the local player on team `team`.
    void MatchOf(int fightType, int team = 1)
    {
        // This is the player data's match and hides the fixture's member of the same name, which
        // is the board's match.
        ManagerMatch& match = *ManagerMatch::Instance();
        match.InitFightInfo();
        match.FightType(fightType);
        auto self = std::make_shared<MatchPlayer>();
        self->PlayerID = Me;
        self->TeamID = team;
        match.PlayerList().push_back(self);
        // The list and Self share one object, so a change to the local player shows through both.
        match.Self(self);
    }

    // The HUD, then the screen loaded hidden as the battle loads it.
    PanelHeroPrepare* Load()
    {
        // The screen writes its countdown and turn text into the HUD, so the HUD has to exist
        // before it.
        hud = OpenHud();
        QxCoroutineExecuter loader;
        loader + RoutinePtr(PanelManager::Instance()->LoadPanel(PanelHeroPrepare::PanelName, Root()));
        // Loading is a coroutine, so it is advanced by hand, one step of the loader and one of the
        // battle at a time. After ten turns without the panel the result is null, and the callers'
        // assertions report it.
        for (int i = 0; i < 10 && !PanelManager::Instance()->PanelIsExist(PanelHeroPrepare::PanelName); ++i) {
            loader.Update();
            Step(1);
        }
        screen = PanelManager::Instance()->GetPanel<PanelHeroPrepare>(PanelHeroPrepare::PanelName);
        return screen;
    }

    PanelHeroPrepare* Open(int unit)
    {
        // The panel is loaded once for each test; a later Open shows the same object again, as a
        // battle does for its next hero.
        if (!screen && !Load())
            return nullptr;
        StartOnce();
        PanelHeroEqParm parm;
        parm.objID = unit;
        parm.heroID = HeroId;
        HeroPrepareScreen::Instance()->Show(parm);
        // Show only asks for the panel; the panel manager brings it up in its next update, so the
        // frames must run before a test looks at it.
        Frames(3);
        return screen;
    }

    // The battle runs, so that its queue sends.
    void StartOnce()
    {
        // Lets tests call this early, change the waiting set, and then call Open without the
        // battle starting again or the set being overwritten.
        if (started_)
            return;
        started_ = true;
        scene->StartBattle();
        // A hero of another client still waits for its set-up: the battle
        // stays in its set-up phase.
        match.PlayerHeroSetting() = {WaitingHero};
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // One turn moves the engine first and then the battle scene. Tests count these turns
            // as 30 to the second, so 30 * 5 means five seconds.
            engine.Frame(BattleScreensTest::Frame);
            scene->Frame();
            // The server echoes each pass, so the next one may go.
            RelaySentPasses(false);
        }
    }

    // The payloads of the set-up passes sent so far.
    std::vector<std::vector<std::uint8_t>> SetUpsSent() const
    {
        // Keeps requests that are longer than the head, carry the fight pass command and have the
        // hero set-up type, and cuts off the head. The size test comes first, so the bytes read
        // afterwards exist. The list grows through the whole test; tests with several openings
        // compare with an earlier count.
        std::vector<std::vector<std::uint8_t>> passes;
        for (const auto& request : sender.sent)
            if (request.size() > FightPassLayout::SentHeadSize && request[0] == FightPassLayout::CMD_FIGHT_PASS &&
                request[FightPassLayout::SentTypeOffset] == static_cast<std::uint8_t>(FightPassType::HeroSet))
                passes.emplace_back(request.begin() + FightPassLayout::SentHeadSize, request.end());
        return passes;
    }

    // Hidden, then shown again for a hero the player data lacks.
    void ReopenForAMissingHero(const CharObject& unit)
    {
        screen->Hide();
        Frames(2);
        PanelHeroEqParm parm;
        parm.objID = unit.objID;
        // The unit is real but the hero id has no record, so the screen has to work without one.
        parm.heroID = 999;
        HeroPrepareScreen::Instance()->Show(parm);
        Frames(3);
    }

    // The screen at its design size after `show` has run on it, against its
    // reference picture.
    template <class Show>
    void ExpectDesignSizeMatches(const char* reference, Show show)
    {
        auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
        ASSERT_TRUE(device);
        engine::RenderSystem renderer(*device);
        // The renderer is attached before the screen is brought to its state, so that the frames
        // run by `show` are drawn on this device. It is detached again while the device still
        // exists.
        renderer.Attach(engine);
        show();
        testing_support::ExpectMatchesReference(device->ReadPixels(), reference);
        renderer.Detach();
    }

    // A HUD without the label reads as empty text, so a missing label fails a comparison and does
    // not crash the test.
    std::string TimeLabel() const { return hud->lbRoundTime ? hud->lbRoundTime->Text() : std::string(); }
    bool TimeShown() const { return hud->lbRoundTime && hud->lbRoundTime->GetGameObject().ActiveSelf(); }

    // Catches message boxes in place of the real scene. It is shared with the scene services until
    // the destructor uninstalls it there.
    std::shared_ptr<HeldBoxes> global = std::make_shared<HeldBoxes>();
    SingleHero* hero = nullptr;
    PanelBattle* hud = nullptr;
    PanelHeroPrepare* screen = nullptr;

private:
    // Belongs to StartOnce, and is private so that derived fixtures start the battle through it.
    bool started_ = false;
};

TEST_F(PanelHeroPrepareTest, AComputerBattleHidesTheBorrowTabAndOpensOnTheWeaponPageAtStripPositionZero)
{
    MatchOf(ManagerMatch::FIGHT_HERO_ADVENTURE);
    const CharObject& unit = Hero({2, 2}, Me, 1);
    ASSERT_NE(Open(unit.objID), nullptr);
    // Compared with an empty list and not merely tested for being empty, so a failure prints the
    // names of the missing parts.
    EXPECT_EQ(screen->MissingParts(), std::vector<std::string>{});
    EXPECT_EQ(HeroPrepareScreen::Instance(), screen) << "the loaded screen is the battle's preparation screen";
    EXPECT_TRUE(screen->IsActive());
    EXPECT_EQ(screen->_pvpEqMode, ePvpEqMode::Weapon);
    EXPECT_FALSE(screen->btnPageCmd[0]->ActiveSelf());
    EXPECT_FALSE(screen->pages[0]->ActiveSelf());
    EXPECT_TRUE(screen->BtnPopInfo->ActiveSelf()) << "the help is for battles against the computer";
    // Gives the page strip time to finish moving before its position is read.
    Frames(20);
    EXPECT_FLOAT_EQ(screen->pageMover->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(screen->pages[1]->GetTransform().LocalPosition().x, 0.0f) << "the hidden page leaves no gap";
    // Pages stand 770 apart. With the borrow page hidden, page 1 takes position 0 and page 2
    // follows at 770.
    EXPECT_FLOAT_EQ(screen->pages[2]->GetTransform().LocalPosition().x, 770.0f);
    EXPECT_FALSE(TimeShown()) << "no time limit against the computer alone";
    EXPECT_EQ(hud->EndTurnText->Text(), GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, 24));
    EXPECT_TRUE(SetUpsSent().empty()) << "nothing goes out until the start button";
    // 40 seconds, well past the 30 that a match between players allows. A countdown running unseen
    // would have sent a pass by now.
    Frames(30 * 40);
    EXPECT_TRUE(SetUpsSent().empty());
    screen->onBtnStart();
    Frames(2);
    EXPECT_EQ(SetUpsSent().size(), 1u);
}

// Taps the step a lesson waits on, at its tap catcher.
void TapLesson(panel_testing::LessonPlayer& lessons)
{
    // Sends the click straight to the step's button and bypasses hit testing, so nothing that lies
    // on top can swallow it.
    engine::UICamera::Notify(lessons.Panel()->Button.Get(), [](engine::UIEventHandler& h) { h.OnClick(); });
}

// The shipped lesson of the first battle against the computer, tapped
// through: the weapon, rune and skill pages in turn, then the start.
TEST_F(PanelHeroPrepareTest, TheFirstComputerBattlesLessonWalksTheWeaponRuneAndSkillPages)
{
    // Empties the record of finished lessons; a lesson already marked as seen would not begin.
    FunctionStateManager::Instance().SetUITutData(ServerBitArray());
    // The player is given Frames as its way to pass time, so the battle and the server's echoes go
    // on while it waits for a step.
    panel_testing::LessonPlayer lessons(*PanelManager::Instance(), Root(), [this] { Frames(1); });
    MatchOf(ManagerMatch::FIGHT_HERO_ADVENTURE);
    const CharObject& unit = Hero({2, 2}, Me, 1);
    ASSERT_NE(Open(unit.objID), nullptr);
    ASSERT_EQ(lessons.WaitToBegin(), Lessons::LocalPrepare);
    auto tap = [&lessons] { TapLesson(lessons); };
    for (const ePvpEqMode page : {ePvpEqMode::Weapon, ePvpEqMode::Rune, ePvpEqMode::Skill}) {
        ASSERT_TRUE(lessons.TapStep(tap));
        EXPECT_EQ(screen->_pvpEqMode, page);
    }
    // The fourth tap, after the weapon, rune and skill pages, is the one that ends the lesson.
    ASSERT_TRUE(lessons.TapStep(tap));
    EXPECT_FALSE(lessons.WaitForTapStep()) << "the lesson ends";
    EXPECT_EQ(lessons.messages.back(), "Summon skills come along too. Tap Start when you are ready.");
    EXPECT_TRUE(FunctionStateManager::Instance().CheckUITutorial(9));
    EXPECT_TRUE(SetUpsSent().empty()) << "the lesson starts nothing itself";
}

TEST_F(PanelHeroPrepareTest, APlayerVersusPlayerMatchOpensOnTheBorrowPageAndTeamTwoMovesSecond)
{
    // Team 2, where the other tests use team 1: the HUD's turn text and its grey colour depend on
    // it.
    MatchOf(ManagerMatch::FIGHT_RANK_1V1, 2);
    const CharObject& unit = Hero({2, 2}, Me, 1);
    ASSERT_NE(Open(unit.objID), nullptr);
    EXPECT_EQ(screen->_pvpEqMode, ePvpEqMode::borrow);
    EXPECT_TRUE(screen->btnPageCmd[0]->ActiveSelf());
    EXPECT_FALSE(screen->BtnPopInfo->ActiveSelf());
    Frames(20);
    EXPECT_FLOAT_EQ(screen->pageMover->GetTransform().LocalPosition().x, 0.0f);
    // With the borrow page shown at position 0, the weapon page moves on to 770, where the battle
    // against the computer had it at 0.
    EXPECT_FLOAT_EQ(screen->pages[1]->GetTransform().LocalPosition().x, 770.0f);
    EXPECT_EQ(hud->EndTurnText->Text(), GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, 25));
    const engine::Color colour = hud->EndTurnText->GetColor();
    EXPECT_FLOAT_EQ(colour.r, 0.4f);
    EXPECT_FLOAT_EQ(colour.g, 0.4f);
    EXPECT_FLOAT_EQ(colour.b, 0.4f);

    // Opening page 1 moves the whole strip by one page width to the left, from 0 to -770, and the
    // marker goes under that page's button.
    screen->OnPageCmd(1);
    Frames(20);
    EXPECT_EQ(screen->_pvpEqMode, ePvpEqMode::Weapon);
    EXPECT_FLOAT_EQ(screen->pageMover->GetTransform().LocalPosition().x, -770.0f);
    EXPECT_FLOAT_EQ(screen->selectIndicator->GetTransform().LocalPosition().x,
                    screen->btnPageCmd[1]->GetTransform().LocalPosition().x);

    // The match type changes while the screen is showing, and the same unit is opened again. The
    // start page must follow the new match and not the page left open.
    MatchOf(ManagerMatch::FIGHT_CHALLENGE_1V1);
    Open(unit.objID);
    EXPECT_EQ(screen->_pvpEqMode, ePvpEqMode::Weapon) << "a challenge has no borrow page";
}

TEST_F(PanelHeroPrepareTest, ALockedTabShowsItsFunctionsCommentAndKeepsThePageWhileTheTutorialStepsSkipTheCheck)
{
    MatchOf(ManagerMatch::FIGHT_RANK_1V1);
    const CharObject& unit = Hero({2, 2}, Me, 1);
    ASSERT_NE(Open(unit.objID), nullptr);
    ServerBitArray none;
    // Takes every unlock away after the screen has opened, so the tab check has to look at the
    // current state at the moment of the click.
    PlayerApply::FunctionStateUnlocks(none);
    PlayerApply::FunctionStateEnd();
    for (int tab : {0, 2, 3}) {
        SCOPED_TRACE(tab);
        const std::size_t before = global->boxes.size();
        screen->OnPageCmd(tab);
        ASSERT_EQ(global->boxes.size(), before + 1);
        // Indexed by tab: the function each one waits for. The 0 at tab 1 fills the place of the
        // weapon tab, which is not locked and is left out of the loop.
        static constexpr int Functions[] = {12, 0, 1, 9};
        EXPECT_EQ(global->boxes.back()->title, FunctionStateManager::Instance().GetFunctionComment(Functions[tab]));
        EXPECT_EQ(screen->_pvpEqMode, ePvpEqMode::borrow);
    }
    screen->OnPageCmd(1);
    EXPECT_EQ(screen->_pvpEqMode, ePvpEqMode::Weapon) << "the weapon tab waits for nothing";
    // Steps 2 and 3 open the rune and skill pages although both functions are still locked; a
    // plain tab click was refused just before.
    screen->onPanelTutorial({2});
    EXPECT_EQ(screen->_pvpEqMode, ePvpEqMode::Rune);
    screen->onPanelTutorial({3});
    EXPECT_EQ(screen->_pvpEqMode, ePvpEqMode::Skill);
    EXPECT_TRUE(SetUpsSent().empty());
    screen->onPanelTutorial({4});
    Frames(2);
    EXPECT_EQ(SetUpsSent().size(), 1u) << "tutorial step 4 confirms the loadout";
}

TEST_F(PanelHeroPrepareTest, TheCountdownRunsFromThirtyToZeroOnTheStepsOfTheClockAndSendsOncePerOpening)
{
    struct Case {
        const char* what;
        int startPresses;
    };
    // Loads without opening, because each case shows the screen itself and has to watch the label
    // from the first frame on.
    ASSERT_NE(Load(), nullptr);
    StartOnce();
    for (const Case c : {Case{"the countdown alone", 0}, Case{"start pressed twice first", 2}}) {
        SCOPED_TRACE(c.what);
        MatchOf(ManagerMatch::FIGHT_RANK_1V1);
        const CharObject& unit = Hero({2, 2}, Me, 1);
        // Passes of the earlier case stay in the sender's list, so each case counts from here.
        const std::size_t sentBefore = SetUpsSent().size();
        PanelHeroEqParm parm;
        parm.objID = unit.objID;
        parm.heroID = HeroId;
        HeroPrepareScreen::Instance()->Show(parm);
        std::vector<std::string> shown;
        int sentAtFrame = -1;
        // 35 seconds, five more than the countdown, so that a second send at its end would be
        // noticed.
        for (int frame = 0; frame < 30 * 35; ++frame) {
            Frames(1);
            if (frame == 30) {
                ASSERT_TRUE(screen->WaitsForStart() || c.startPresses == 0);
                // Two presses in the same frame, one second after opening. Together with the
                // countdown running out later that makes three chances to send, and one pass is
                // allowed.
                for (int i = 0; i < c.startPresses; ++i)
                    screen->onBtnStart();
            }
            const std::string text = TimeLabel();
            // Records a text when it differs from the last one, and skips the empty label, so the
            // list holds the countdown's steps and not its frames.
            if (!text.empty() && (shown.empty() || shown.back() != text))
                shown.push_back(text);
            if (c.startPresses == 0 && sentAtFrame < 0 && SetUpsSent().size() > sentBefore)
                sentAtFrame = frame;
        }
        // Guards the loop below. A label that rarely changed would have few steps to check, while
        // a fall from 30 in steps of about a tenth gives well over 200 texts.
        ASSERT_GE(shown.size(), 200u);
        EXPECT_EQ(shown.front(), "30.0");
        for (std::size_t i = 1; i < shown.size(); ++i) {
            // Each text must be lower than the one before by more than 0.05 and less than 0.25, so
            // the countdown neither stands still, runs back nor jumps.
            const double step = std::stod(shown[i - 1]) - std::stod(shown[i]);
            EXPECT_GT(step, 0.05) << shown[i - 1] << " -> " << shown[i];
            EXPECT_LT(step, 0.25) << shown[i - 1] << " -> " << shown[i];
        }
        EXPECT_EQ(SetUpsSent().size() - sentBefore, 1u) << "one set-up pass per opening";
        if (c.startPresses == 0) {
            // The send at 0.0 empties the label in the frame it is written.
            EXPECT_LE(std::stod(shown.back()), 0.15);
            // Frame 900 is 30.0 s; the tolerance of 0.2 s allows six frames either way.
            EXPECT_NEAR(sentAtFrame / 30.0, 30.0, 0.2) << "the pass goes when the 30 s are over";
        } else {
            EXPECT_EQ(shown.back(), "0.0") << "after an early start the countdown still runs to its end";
        }
        screen->Hide();
        Frames(2);
    }
}

TEST_F(PanelHeroPrepareTest, HidingTheScreenInTheCountdownSendsNothing)
{
    MatchOf(ManagerMatch::FIGHT_RANK_1V1);
    const CharObject& unit = Hero({2, 2}, Me, 1);
    ASSERT_NE(Open(unit.objID), nullptr);
    // Five seconds in, the countdown is running and its label filled, so hiding really interrupts
    // it.
    Frames(30 * 5);
    EXPECT_NE(TimeLabel(), "");
    screen->Hide();
    // With the five seconds before, this goes beyond the end of the 30, so a timer that survived
    // the hiding would have sent by now.
    Frames(30 * 30);
    EXPECT_TRUE(SetUpsSent().empty());
    EXPECT_EQ(TimeLabel(), "") << "the HUD's time label is emptied";
}

// Two own heroes in a match with another player: the battle opens the
// screen for the second while it still shows, so the countdown of the
// showing is the second hero's too.
TEST_F(PanelHeroPrepareTest, ASecondHeroOpenedOnTheShownScreenShowsItsOwnValuesAndGoesOnceTheCountdownHasRunOut)
{
    constexpr int SecondHeroId = 2;
    SingleHero* second = ManagerHero::Instance().GetItem(SecondHeroId);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(second, nullptr);
    // Reads the expected numbers from the design row of the hero's first skin: attack damage,
    // attack resistance, magic damage and speed. An empty list means there is no row, which the
    // assertion below rules out for the second hero.
    auto baseValues = [](const SingleHero& of) {
        const MonsterGameData* row = GameData::Instance().GetMonsterData(of.SkinList()[0]->monID());
        return row ? std::vector<std::string>{std::to_string(row->VAttackDamage), std::to_string(row->VAttackResistance),
                                              std::to_string(row->VMagicDamage), std::to_string(row->Speed)}
                   : std::vector<std::string>{};
    };
    // The expected values come from the first skin, so both heroes have to wear it.
    hero->UseSkinIndex = 0;
    second->UseSkinIndex = 0;
    ASSERT_FALSE(baseValues(*second).empty());
    // Were the values equal, the test could not tell whether the screen had changed to the second
    // hero.
    ASSERT_NE(baseValues(*hero), baseValues(*second)) << "the two heroes' units differ";
    auto shownValues = [&] {
        // Picks the labels that match baseValues in the same order: rows 0, 1, 4 and 9.
        const auto& labels = screen->pageRune.Label_Hero_Num;
        return std::vector<std::string>{labels[0]->Text(), labels[1]->Text(), labels[4]->Text(), labels[9]->Text()};
    };
    // The payload starts with the unit id, low byte first: bytes 5 and 1 give 5 + 256 = 261.
    auto unitOf = [](const std::vector<std::uint8_t>& pass) { return pass[0] | (pass[1] << 8); };

    struct Case {
        const char* what;
        int startPressedAt;  // the frame the first hero's start is pressed, -1: never
        int secondOpenedAt;  // the frame the second hero is opened
        bool secondGoesAtOnce;
    };
    ASSERT_NE(Load(), nullptr);
    StartOnce();
    // Moves on by one for each case, so that the second pair of heroes does not stand on the cells
    // of the first.
    int row = 2;
    // Opened at frame 930, the second hero arrives after the end at frame 900. In the other case
    // the first hero is confirmed at frame 30 and the second opened at frame 60, so the countdown
    // has about 28 seconds left to run.
    for (const Case c : {Case{"opened after the 30 s ran out", -1, 31 * 30, true},
                         Case{"opened while the countdown runs", 30, 60, false}}) {
        SCOPED_TRACE(c.what);
        MatchOf(ManagerMatch::FIGHT_RANK_1V1);
        const CharObject& firstUnit = Hero({1, row}, Me, 1);
        const CharObject& secondUnit = Hero({3, row}, Me, 1);
        ++row;
        const std::size_t sentBefore = SetUpsSent().size();
        PanelHeroEqParm parm;
        parm.objID = firstUnit.objID;
        parm.heroID = HeroId;
        HeroPrepareScreen::Instance()->Show(parm);
        int secondSentAt = -1;
        // Ends as soon as the second pass is seen, or after 35 seconds, in which case the count
        // checked after the loop fails.
        for (int frame = 0; frame < 35 * 30 && secondSentAt < 0; ++frame) {
            Frames(1);
            if (frame == c.startPressedAt)
                screen->onBtnStart();
            if (frame == c.secondOpenedAt) {
                // The second hero may come up only after the first one's pass has gone, whether by
                // the countdown or by the start button.
                ASSERT_EQ(SetUpsSent().size() - sentBefore, 1u) << "the first hero went before";
                EXPECT_EQ(shownValues(), baseValues(*hero));
                parm.objID = secondUnit.objID;
                parm.heroID = SecondHeroId;
                // The panel manager shows it in its next update.
                HeroPrepareScreen::Instance()->Show(parm);
            }
            // One frame after the Show, the labels have to hold the second hero's numbers; until
            // then the first hero's were there.
            if (frame == c.secondOpenedAt + 1) {
                EXPECT_EQ(shownValues(), baseValues(*second)) << "the second hero's own base values";
            }
            // Both passes are counted from the start of the case, so the difference reaches 2 when
            // the second hero goes.
            if (frame > c.secondOpenedAt && SetUpsSent().size() - sentBefore == 2)
                secondSentAt = frame;
        }
        ASSERT_EQ(SetUpsSent().size() - sentBefore, 2u);
        // Checks the order as well as the number: the first hero's pass has to stand before the
        // second's.
        EXPECT_EQ(unitOf(SetUpsSent()[sentBefore]), firstUnit.objID);
        EXPECT_EQ(unitOf(SetUpsSent()[sentBefore + 1]), secondUnit.objID);
        if (c.secondGoesAtOnce) {
            EXPECT_EQ(secondSentAt, c.secondOpenedAt + 1) << "no timer of its own: it goes as it opens";
        } else {
            EXPECT_NEAR(secondSentAt / 30.0, 30.0, 0.2) << "the showing's countdown confirms it at its end";
        }
        screen->Hide();
        Frames(2);
    }
}

TEST_F(PanelHeroPrepareTest, TheSendCarriesTheChosenPagesAndStoresThemOnTheHero)
{
    ASSERT_NE(hero, nullptr);
    MatchOf(ManagerMatch::FIGHT_HERO_ADVENTURE);
    hero->isBought = true;
    hero->SetWeaponPageCount(2);
    hero->RunePageCount(2);
    // Both choices start on page 1, so a screen that simply began at page 0 would be noticed.
    hero->UseWeaponPage = 1;
    hero->UseRunePage = 1;
    hero->SetSummonSkill(0, 16);
    hero->SetSummonSkill(1, 9);
    hero->GetWeaponPage(1)->SlotLimit(8);
    hero->GetWeaponPage(1)->EquipList = {5001, 5002};
    const CharObject& unit = Hero({2, 2}, Me, 1);
    ASSERT_NE(Open(unit.objID), nullptr);
    EXPECT_EQ(screen->_selectWeaponPageIndex, 1);
    // Changes the rune page on the screen alone. The hero's record still says 1 until the send
    // stores the choice.
    screen->_selectRunePageIndex = 0;
    screen->onBtnStart();
    Frames(2);
    ASSERT_EQ(SetUpsSent().size(), 1u);
    HeroSetPass expected;
    expected.unitID = static_cast<std::uint16_t>(unit.objID);
    expected.skills = std::array<std::uint16_t, 2>{16, 9};
    // Twelve places are sent; those after the two weapons stay 0, which stands for an empty place.
    expected.weapons = std::array<std::uint16_t, 12>{5001, 5002};
    expected.runes = std::array<std::uint16_t, 13>{};
    FlashBaseRequest bytes(0);
    expected.WritePayload(bytes);
    const auto written = bytes.GetBuffer();
    // The request's buffer holds two bytes before the payload, which SetUpsSent does not return,
    // so they are skipped before comparing.
    const std::vector<std::uint8_t> payload(written.begin() + 2, written.end());
    EXPECT_EQ(SetUpsSent()[0], payload);
    // Both pages are stored by the send: the weapon page as it was, and the rune page changed from
    // 1 to 0.
    EXPECT_EQ(hero->UseWeaponPage, 1);
    EXPECT_EQ(hero->UseRunePage, 0) << "the next opening starts from the pages sent";
}

TEST_F(PanelHeroPrepareTest, AMissingPageOrHeroRecordSendsThatPartAsNone)
{
    MatchOf(ManagerMatch::FIGHT_HERO_ADVENTURE);
    ASSERT_NE(hero, nullptr);
    hero->SetWeaponPageCount(1);
    hero->RunePageCount(1);
    const CharObject& unit = Hero({2, 2}, Me, 1);
    ASSERT_NE(Open(unit.objID), nullptr);
    // Each kind has a single page, so index 5 names a page that does not exist. The send must
    // leave that part out instead of reading past the list.
    screen->_selectWeaponPageIndex = 5;
    screen->_selectRunePageIndex = 5;
    screen->onBtnStart();
    Frames(2);
    ASSERT_EQ(SetUpsSent().size(), 1u);
    const std::vector<std::uint8_t> sent = SetUpsSent()[0];
    // u16 unit, u8 2 + 2 u16, then u8 0 for the weapons, 8 rent bytes, u8 0.
    ASSERT_EQ(sent.size(), 2u + 1u + 4u + 1u + 8u + 1u);
    // The weapons' count stands after the unit and the skills, at 2 + 1 + 4 = 7. The last byte is
    // the runes' count.
    EXPECT_EQ(sent[7], 0);
    EXPECT_EQ(sent.back(), 0);

    // Set up before the reopening, as the missing record is to be reported as an error while the
    // screen opens or sends.
    testing_support::LogCapture errors;
    ReopenForAMissingHero(unit);
    EXPECT_TRUE(screen->IsActive()) << "the unit still waits for its set-up";
    screen->onBtnStart();
    Frames(2);
    ASSERT_EQ(SetUpsSent().size(), 2u);
    const std::vector<std::uint8_t> bare = SetUpsSent()[1];
    // u16 unit, no skills, no weapons, no borrowed weapon, no runes.
    EXPECT_EQ(bare, (std::vector<std::uint8_t>{static_cast<std::uint8_t>(unit.objID), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
        << "no record: a pass without parts";
    EXPECT_FALSE(errors.Lines(engine::LogType::Error).empty());
}

#ifdef TACTICS_DEVELOPMENT
TEST_F(PanelHeroPrepareTest, TheTestModeSendsTheTestLoadoutAndCountsTheHeroAsSetAtOnce)
{
    MatchOf(ManagerMatch::FIGHT_HERO_ADVENTURE);
    // Has to be set before the start button, which then sends the test loadout in place of the
    // hero's pages. The fixture's destructor turns it off.
    GameGlobal::TestMode = true;
    CharObject& unit = Hero({2, 2}, Me, 1);
    // Called early because it fills the waiting set itself. The set is replaced afterwards, and
    // the StartOnce inside Open then does nothing.
    StartOnce();
    match.PlayerHeroSetting() = {unit.objID, WaitingHero};
    ASSERT_NE(Open(unit.objID), nullptr);
    screen->onBtnStart();
    // Checked before any frame runs: the hero must leave the waiting set with the button press,
    // not with the server's echo.
    EXPECT_FALSE(match.PlayerHeroSetting().contains(unit.objID));
    Frames(2);
    ASSERT_EQ(SetUpsSent().size(), 1u);
    HeroSetPass expected;
    expected.unitID = static_cast<std::uint16_t>(unit.objID);
    expected.skills = std::array<std::uint16_t, 2>{16, 9};
    // Nine weapons are listed, and the three places left of the twelve stay 0.
    expected.weapons = std::array<std::uint16_t, 12>{7009, 5037, 5013, 5025, 5016, 5010, 5014, 5055, 5002};
    FlashBaseRequest bytes(0);
    expected.WritePayload(bytes);
    const auto written = bytes.GetBuffer();
    EXPECT_EQ(SetUpsSent()[0], std::vector<std::uint8_t>(written.begin() + 2, written.end()));
}
#endif

// The weapon and rune pages: tabs per page, the chosen page's slots, the
// rune sums beside the hero's base values.
class PanelHeroPreparePagesTest : public PanelHeroPrepareTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(hero, nullptr);
        MatchOf(ManagerMatch::FIGHT_HERO_ADVENTURE);
        // Fresh records, so that rune counts set by an earlier test do not decide what fits on the
        // page.
        ManagerRune::Instance().Reload();
        ServerBitArray unlocked;
        // The rune page's feature and its slots 0 to 9 (features 1 to 10).
        for (int id = 1; id <= 10; ++id)
            unlocked.SetBit(id, true);
        PlayerApply::FunctionStateUnlocks(unlocked);
        PlayerApply::FunctionStateEnd();
        // Slots 0 and 3 to 8 bought.
        ManagerHero::Instance().RuneSlotLimit(ManagerHero::RUNE_SLOT_BASE);
        // Two of the four tabs get a page; the other two are there to be locked.
        hero->SetWeaponPageCount(2);
        hero->RunePageCount(1);
        hero->UseWeaponPage = 0;
        hero->UseRunePage = 0;
        SingleEquipWeapon* page = hero->GetWeaponPage(0);
        page->SlotLimit(8);
        // Five weapons under a limit of eight leave three slots empty, and the page's last four
        // places lie beyond the limit.
        page->EquipList = {5001, 5002, 5003, 5013, 5021};
        unit = &Hero({2, 2}, Me, 1);
        ASSERT_NE(Open(unit->objID), nullptr);
    }
    std::vector<int> SlotIds()
    {
        // Puts a slot's state into one number: a weapon id, 0 for empty, -1 for locked. A missing
        // widget gives -99, so it cannot be taken for either of the last two.
        std::vector<int> ids;
        for (const auto& slot : screen->WeaponSlots())
            ids.push_back(slot ? slot->GetWeaponID() : -99);
        return ids;
    }
    // Two runes of Might in slots 3 and 5, a Greater one between them.
    SingleEquipRune* PlaceMightRunes()
    {
        // Copies are granted first, two and one, just enough for the three slots. If a slot
        // refuses its rune the result is null, and the tests stop there.
        ManagerRune::Instance().GetItem(Might)->Count = 2;
        ManagerRune::Instance().GetItem(GreaterMight)->Count = 1;
        SingleEquipRune* page = hero->GetRunePage(0);
        if (!page || !page->SetRuneID(3, Might) || !page->SetRuneID(4, GreaterMight) || !page->SetRuneID(5, Might))
            return nullptr;
        return page;
    }
    static constexpr int Might = 1, GreaterMight = 6;
    const CharObject* unit = nullptr;
};

TEST_F(PanelHeroPreparePagesTest, AWeaponPageShowsItsWeaponsItsEmptySlotsAndItsLockedOnesAndItsTabs)
{
    screen->OnPageCmd(1);
    Frames(2);
    // Five weapons, then zeros up to the limit of eight, then -1 up to the twelve places.
    EXPECT_EQ(SlotIds(), (std::vector<int>{5001, 5002, 5003, 5013, 5021, 0, 0, 0, -1, -1, -1, -1}));
    ASSERT_EQ(screen->pageWeapon.tabButtons.size(), 4u);
    EXPECT_EQ(screen->pageWeapon.tabButtons[0].lbName->Text(), hero->GetWeaponPage(0)->PageName);
    EXPECT_EQ(screen->pageWeapon.tabButtons[1].lbName->Text(), hero->GetWeaponPage(1)->PageName);
    EXPECT_TRUE(screen->pageWeapon.tabButtons[1].lbName->Enabled());
    EXPECT_TRUE(screen->pageWeapon.tabButtons[2].spLock->Enabled()) << "no third page: the tab is locked";
    EXPECT_FALSE(screen->pageWeapon.tabButtons[2].lbName->Enabled());

    // Tab 3 has no page, as the hero owns pages 0 and 1 alone.
    screen->OnClickSelectPage(3);
    EXPECT_EQ(screen->_selectWeaponPageIndex, 0) << "a locked tab changes nothing";
    screen->OnClickSelectPage(1);
    Frames(2);
    EXPECT_EQ(screen->_selectWeaponPageIndex, 1);
    EXPECT_EQ(hero->UseWeaponPage, 0) << "the hero's page changes only with the send";
    // Page 1 was never filled, so its first slot reads 0. That also shows that the slots were
    // drawn again for the new page.
    EXPECT_EQ(SlotIds()[0], 0);
}

TEST_F(PanelHeroPreparePagesTest, ARunePageShowsLockedSlotsLevelsItsPointsAndBothSumsOfOneAbility)
{
    SingleEquipRune* page = PlaceMightRunes();
    ASSERT_NE(page, nullptr);
    screen->OnPageCmd(2);
    Frames(2);
    const auto& slots = screen->RuneSlotItems();
    ASSERT_EQ(slots.size(), 13u);
    EXPECT_EQ(slots[3]->RuneID(), Might);
    EXPECT_EQ(slots[4]->RuneID(), GreaterMight);
    // Both kinds of sum share one row: the two runes of Might add 3 each to a flat 6, and the
    // Greater one gives the percent line with 4.
    EXPECT_EQ(screen->pageRune.Label_Rune_Num[0]->Text(),
              screen->GetUIString(38, "6") + "\n" + screen->GetUIString(39, "4"));
    EXPECT_EQ(screen->pageRune.Label_Rune_Num[9]->Text(), "") << "no rune feeds the speed row";
    // The page has 26 points. Each Might takes one and the Greater one two, so 1 + 2 + 1 = 4 are
    // spent and 22 left; with one Might gone it is 26 - 3 = 23.
    EXPECT_EQ(screen->pageRune.lbRestPoint->Text(), screen->GetUIString(14, std::to_string(26 - 4)));
    EXPECT_FALSE(slots[1]->lbNeedLv->GetGameObject().ActiveSelf()) << "an open empty slot shows no level";
    EXPECT_TRUE(slots[10]->lbNeedLv->GetGameObject().ActiveSelf());
    // Slot n waits for function n + 1. SetUp unlocked functions 1 to 10, so slot 10 is the first
    // still closed, and function 11 gives its level.
    EXPECT_EQ(slots[10]->lbNeedLv->Text(), "Lv." + std::to_string(FunctionStateManager::Instance().GetFunctionLevel(11)));

    // One copy left for a page that holds two: the slot drawn first lets it
    // go. The percent rune now comes first on the page; its line stays.
    ManagerRune::Instance().GetItem(Might)->Count = 1;
    screen->MarkUIDirty();
    Frames(2);
    // The redraw changes the hero's page itself and not just the picture: slot 3 is emptied on the
    // record, while slot 5 keeps the remaining copy.
    EXPECT_EQ(page->GetRuneID(3), 0);
    EXPECT_EQ(page->GetRuneID(5), Might);
    EXPECT_EQ(slots[3]->RuneID(), 0);
    EXPECT_EQ(screen->pageRune.lbRestPoint->Text(), screen->GetUIString(14, std::to_string(26 - 3)));
    EXPECT_EQ(screen->pageRune.Label_Rune_Num[0]->Text(),
              screen->GetUIString(38, "3") + "\n" + screen->GetUIString(39, "4"));

    const MonsterGameData* row = GameData::Instance().GetMonsterData(hero->SkinList()[0]->monID());
    ASSERT_NE(row, nullptr);
    // The hero's own value stays as the design row has it; the runes' sums appear beside it and
    // are not added in.
    EXPECT_EQ(screen->pageRune.Label_Hero_Num[0]->Text(), std::to_string(row->VAttackDamage));
    EXPECT_EQ(screen->pageRune.Label_Hero_Num[10]->Text(), "0");
}

// At its design size: runes with long names side by side in a row, open
// empty slots and the locked ones with the level that opens them.
TEST_F(PanelHeroPreparePagesTest, TheRunePageAtItsDesignSizeMatchesItsReference)
{
    // Runes are placed before the screen turns to the rune page, so the first drawing of the page
    // has them.
    ASSERT_NE(PlaceMightRunes(), nullptr);
    ExpectDesignSizeMatches("hero_prepare_rune_page", [&] {
        screen->OnPageCmd(2);
        Frames(45);
        EXPECT_TRUE(screen->RuneSlotItems()[10]->lbNeedLv->GetGameObject().ActiveSelf()) << "a locked slot";
    });
}

TEST_F(PanelHeroPreparePagesTest, AUsedSkinOutsideTheListReadsTheFirstSkinsValues)
{
    // Far past the hero's skins. The index comes from the record, so the screen has to bound it
    // before reading the list; it falls back to the first skin.
    hero->UseSkinIndex = 40;
    screen->Hide();
    Frames(2);
    Open(unit->objID);
    const MonsterGameData* row = GameData::Instance().GetMonsterData(hero->SkinList()[0]->monID());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(screen->pageRune.Label_Hero_Num[1]->Text(), std::to_string(row->VAttackResistance));
}

// The summon skill page: the grid's pages and the two slots' drags.
class PanelHeroPrepareSkillsTest : public PanelHeroPrepareTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(hero, nullptr);
        MatchOf(ManagerMatch::FIGHT_HERO_ADVENTURE);
        // Empties the list so that exactly the seven skills added below are owned, and the page
        // counts can be worked out.
        ManagerSkill::Instance().Clear();
        ServerBitArray unlocked;
        // Function 9 opens the skill tab, which SetUp turns to further down; locked, the click
        // would raise a box and keep the page.
        unlocked.SetBit(9, true);
        PlayerApply::FunctionStateUnlocks(unlocked);
        PlayerApply::FunctionStateEnd();
        // Seven owned skills, none of the sample's.
        for (int id = 101; id <= 107; ++id) {
            const SingleSkill mine(id, true);
            ManagerSkill::Instance().AddItem(&mine);
            owned.push_back(id);
        }
        // The first two skills fill the slots, which leaves the other five free in the grid.
        hero->SetSummonSkill(0, owned[0]);
        hero->SetSummonSkill(1, owned[1]);
        unit = &Hero({2, 2}, Me, 1);
        ASSERT_NE(Open(unit->objID), nullptr);
        screen->OnPageCmd(3);
        Frames(2);
    }
    // The added skills live in the shared manager and are taken out again for the next test.
    void TearDown() override { ManagerSkill::Instance().Clear(); }
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object && object->ActiveSelf(); }
    // Reads the hero's record and not the widgets, so drags are judged by what would be sent.
    std::vector<int> Slots() const { return {hero->GetSummonSkill(0), hero->GetSummonSkill(1)}; }

    std::vector<int> owned;
    const CharObject* unit = nullptr;
};

TEST_F(PanelHeroPrepareSkillsTest, SevenSkillsOnSixItemsMakeTwoPagesWithTheirButtons)
{
    // Zero-based index of the last page: (7 - 1) / 6 = 1, so there are two pages.
    EXPECT_EQ(screen->_maxSkillPageNum, 1);
    EXPECT_TRUE(Shown(screen->pageSummon.btnNext));
    EXPECT_FALSE(Shown(screen->pageSummon.btnBefore));
    ASSERT_EQ(screen->pageSummon.Grid_button.size(), 6u);
    EXPECT_EQ(screen->pageSummon.Grid_button[0]->GetSkillID(), owned[0]);
    EXPECT_EQ(screen->_skillShowList.size(), 7u);
    EXPECT_FALSE(screen->pageSummon.Grid_button[0]->GetSkillState()) << "a skill in a slot is drawn unusable";
    EXPECT_TRUE(screen->pageSummon.Grid_button[2]->GetSkillState());
    screen->OnClickNextPage();
    // Frames for the page view to finish its turn, since the grid and the buttons are read
    // afterwards.
    Frames(30);
    EXPECT_EQ(screen->pageSummon.pvSkillPage->Page(), 1);
    EXPECT_FALSE(Shown(screen->pageSummon.btnNext));
    EXPECT_TRUE(Shown(screen->pageSummon.btnBefore));
    // Page 1 starts at entry 6, the seventh skill. It is the last one, so the grid's second item
    // has nothing to show and is hidden.
    EXPECT_EQ(screen->pageSummon.Grid_button[0]->GetSkillID(), owned[6]);
    EXPECT_FALSE(screen->pageSummon.Grid_button[1]->GetGameObject().ActiveSelf());
}

TEST_F(PanelHeroPrepareSkillsTest, SlotDragsSwapEmptyAndRefill)
{
    // Slot 0's skill onto slot 1: the two swap.
    screen->OnDragSkill(0);
    // Starting a drag empties the slot at once. The skill is carried by the drag and comes back
    // only through a drop.
    EXPECT_EQ(Slots(), (std::vector<int>{0, owned[1]}));
    screen->OnDropSkill(1, owned[0]);
    // The drop finds slot 1 filled, so its old skill goes to slot 0, where the drag began.
    EXPECT_EQ(Slots(), (std::vector<int>{owned[1], owned[0]}));
    // The drop ends the drag. A slot number left here would make a later grid drop look like a
    // swap.
    EXPECT_EQ(screen->draggingSlot, -1);

    // Dropped back where it came from, it is restored.
    screen->OnDragSkill(1);
    screen->OnDropSkill(1, owned[0]);
    EXPECT_EQ(Slots(), (std::vector<int>{owned[1], owned[0]}));

    // Released elsewhere, the slot stays empty; a second drag from the now
    // empty slot swaps nothing back in.
    screen->OnDragSkill(0);
    EXPECT_EQ(Slots(), (std::vector<int>{0, owned[0]}));
    screen->OnDragSkill(0);
    EXPECT_EQ(screen->draggingSlot, -1) << "an empty slot starts no drag";
    // A drag from the grid has no slot it came from, so the drop that follows fills slot 0 and
    // moves nothing in return.
    screen->OnDragSkillItem();
    screen->OnDropSkill(0, owned[4]);
    EXPECT_EQ(Slots(), (std::vector<int>{owned[4], owned[0]})) << "a grid skill fills the slot";
    // The same skill may not stand in both slots, so the drop onto slot 1 is refused and both keep
    // their skills.
    screen->OnDropSkill(1, owned[4]);
    EXPECT_EQ(Slots(), (std::vector<int>{owned[4], owned[0]})) << "a skill already in a slot changes nothing";
}

TEST_F(PanelHeroPrepareSkillsTest, ASwapMovesTheHerosSkillNotWhatAnEmptiedSlotLastDrew)
{
    // Slot 1 is emptied by a drag released elsewhere: its item still draws
    // the old skill, which must not come back.
    screen->OnDragSkill(1);
    // Lets the screen draw with slot 1 empty on the hero, before the second drag begins.
    Frames(2);
    screen->OnDragSkill(0);
    screen->OnDropSkill(1, owned[0]);
    // Slot 0 receives what the hero's record has in slot 1, which is nothing. Had the swap read
    // the item's picture, owned[1] would have come back.
    EXPECT_EQ(Slots(), (std::vector<int>{0, owned[0]}));
}

TEST_F(PanelHeroPrepareSkillsTest, TheStageOfEverySkillOffersSkillsNotOwned)
{
    ManagerSkill::Instance().Clear();
    // Stage 2 offers skills whether owned or not. The manager was cleared before, so the grid
    // could hold none under the usual rule.
    GameGlobal::StageID = 2;
    screen->Hide();
    Frames(2);
    Open(unit->objID);
    screen->OnPageCmd(3);
    Frames(2);
    // Set back as soon as the page is drawn, ahead of the checks, so that a failing test does not
    // leave the global changed.
    GameGlobal::StageID = 0;
    EXPECT_EQ(screen->_skillShowList.size(), ManagerSkill::Instance().GetList().size());
    EXPECT_TRUE(screen->pageSummon.Grid_button[0]->GetSkillState()) << "a skill not owned and in no slot";
    // Confirms that the first skill offered is really not owned, so its usable look comes from the
    // stage.
    EXPECT_FALSE(ManagerSkill::Instance().GetItem(screen->pageSummon.Grid_button[0]->GetSkillID())->State);
}

// The heroes: enemies by their owner's id, cards until their units exist.
TEST_F(PanelHeroPrepareTest, EnemyHeroesShowAsCardsUntilTheirUnitsExistThenAsModelsInOwnerOrder)
{
    MatchOf(ManagerMatch::FIGHT_RANK_1V1);
    const CharObject& mine = Hero({2, 2}, Me, 1);
    ASSERT_NE(Load(), nullptr);
    PanelHeroEqParm parm;
    parm.objID = mine.objID;
    parm.heroID = HeroId;
    // The enemy lists run side by side: entry 0 of each describes the same player.
    parm.enemyID = {2};
    parm.enemySkinIndex = {0};
    parm.enemyName = {"second"};
    parm.enemyRank = {1200};
    HeroPrepareScreen::Instance()->Show(parm);
    Frames(3);
    // The enemy's unit is not on the board yet, so the screen has to draw from the parameters
    // alone.
    HeroBigHandler* card = screen->_enemyPlayer[0].handler.Get();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->GetGameObject().ActiveSelf());
    EXPECT_EQ(card->HeroID(), 2);
    EXPECT_EQ(card->SkinID(), 20);
    // The frame's number is one above the grade, as the sprites count from 1 and the grade of a
    // rank of 1200 is taken from the player's own table.
    EXPECT_EQ(card->_spFrame->SpriteName(), "hero_frame_big_" + std::to_string(PlayerGlobal::GetRankGrade(1200) + 1));
    EXPECT_FALSE(card->isLock());
    EXPECT_EQ(screen->_enemyPlayer[0].lbPlayerName->Text(), "second");
    // One enemy was named, so the second card stays hidden.
    EXPECT_FALSE(screen->_enemyPlayer[1].handler->GetGameObject().ActiveSelf());

    CharObject& theirs = Hero({2, 6}, Other, 2);
    // Gives the unit its monster row, from which the expected 2D model id is read further down.
    theirs.SetDataID(601);
    // Placing a unit does not redraw the screen by itself here; the test asks for it, and the card
    // then gives way to the model.
    screen->MarkUIDirty();
    Frames(2);
    EXPECT_FALSE(card->GetGameObject().ActiveSelf()) << "the unit exists: its model shows";
    EXPECT_EQ(screen->_enemyPlayer[0].handlerModel2D->ModelID(), GameData::Instance().GetMonsterData(601)->modelid2d);
    EXPECT_NE(screen->_enemyPlayer[0].handlerModel2D->Model(), nullptr);
    EXPECT_EQ(scene->CurrentEnemy, &theirs) << "the first enemy hero is the selected enemy";
}

// The borrow page: the lenders' weapons best first for the hero, the choice
// in the match until the hero's pass carries it.
class PanelHeroPrepareBorrowTest : public PanelHeroPrepareTest {
protected:
    static constexpr int Dawnbreaker = 8001;  // a variant of a unique weapon of hero 1
    static constexpr int Whisperwind = 8011;  // a variant of a unique weapon of hero 2
    // The other weapons serve as ones hero 1 can use without being unique to a hero.
    static constexpr int KnightsBlade = 5013;
    static constexpr int EmberWand = 5021;
    static constexpr int TowerShield = 5055;

    PanelHeroPrepareBorrowTest() { ManagerWeapon::Instance().Reload(); }
    ~PanelHeroPrepareBorrowTest() override
    {
        // OpenWithLoan puts the player data's match in this place, so the fixture's own is put
        // back. The friend lists are shared as well and would offer lenders to the next test.
        MatchServices::SetInstance(&match);
        ManagerFriend::Instance().FriendList.clear();
        ManagerFriend::Instance().ReCommendList.clear();
    }

    // `canUse` is false for a player whose weapon was lent already; a weapon of 0 stands for none.
    // Neither is offered on the page.
    static std::shared_ptr<SinglePlayer> Lender(std::uint32_t id, int relation, int weapon, bool canUse = true)
    {
        auto player = std::make_shared<SinglePlayer>();
        player->dwPlayerID = id;
        player->nRelationType = relation;
        player->szName = "lender" + std::to_string(id);
        player->nWeapon = weapon;
        player->bWeaponCanUse = canUse;
        return player;
    }

    // The shown buttons' weapons, in place order.
    std::vector<int> Offered() const
    {
        // Skips hidden buttons, so the result is the offer itself and its length tells how many
        // weapons are offered.
        std::vector<int> ids;
        for (const auto& button : screen->BorrowButtons())
            if (button && button->GetGameObject().ActiveSelf())
                ids.push_back(button->GetWeaponID());
        return ids;
    }
    WeaponSmallHandler& Button(std::size_t i) const { return *screen->BorrowButtons()[i]; }
    WeaponSmallHandler& Current() const { return *screen->btnCurrentBorrowWeapon; }

    // The borrowed weapon and its lender as a set-up pass carries them.
    static std::pair<std::uint32_t, std::uint32_t> RentOf(const std::vector<std::uint8_t>& pass)
    {
        // Starts behind the two bytes of the unit and steps over the skill and weapon lists, each
        // a count byte and two bytes for each entry. With two skills and no weapons that is 2 + 5
        // = 7, then 7 + 1 = 8.
        std::size_t at = 2;
        for (int list = 0; list < 2 && at < pass.size(); ++list)
            at += 1 + 2 * std::size_t{pass[at]};
        // Four bytes, lowest first. Bytes past the end of the pass count as 0, so a short pass
        // gives a wrong number and no read outside the buffer.
        const auto u32 = [&pass](std::size_t from) {
            std::uint32_t value = 0;
            for (std::size_t i = 0; i < 4 && from + i < pass.size(); ++i)
                value |= std::uint32_t{pass[from + i]} << (8 * i);
            return value;
        };
        return {u32(at), u32(at + 4)};
    }

    // The battle's match is the player data's, which holds the loan.
    PanelHeroPrepare* OpenWithLoan(const CharObject& unit)
    {
        if (!screen && !Load())
            return nullptr;
        StartOnce();
        // Must follow StartOnce, which fills the waiting set of the fixture's match. The player
        // data's match then needs a waiting hero of its own, or the set-up phase would end.
        MatchServices::SetInstance(ManagerMatch::Instance());
        ManagerMatch::Instance()->PlayerHeroSetting() = {WaitingHero};
        return Open(unit.objID);
    }

    // A friend lends the Knight's Blade; the screen opened for a hero in a
    // match of that type.
    const CharObject& OpenWithAFriendsBlade(int fightType)
    {
        // The friend list is filled before the screen opens, because the offers and the first
        // choice are made as the page is built.
        ManagerFriend::Instance().FriendList = {Lender(11, SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND, KnightsBlade)};
        MatchOf(fightType);
        const CharObject& unit = Hero({2, 2}, Me, 1);
        OpenWithLoan(unit);
        return unit;
    }

    PanelHeroPrepare* OpenFor(const CharObject& unit)
    {
        // For further heroes in a test that has already loaded the screen; it neither loads nor
        // starts anything.
        PanelHeroEqParm parm;
        parm.objID = unit.objID;
        parm.heroID = HeroId;
        HeroPrepareScreen::Instance()->Show(parm);
        Frames(3);
        return screen;
    }
};

// The shipped lesson of the first match with a weapon to borrow: it points
// at the borrowed weapon from the weapon page.
TEST_F(PanelHeroPrepareBorrowTest, TheFirstBorrowingMatchsLessonShowsTheLoanBesideTheWeaponPage)
{
    // The lesson begins only while the player's tutorial record does not show it as seen.
    FunctionStateManager::Instance().SetUITutData(ServerBitArray());
    panel_testing::LessonPlayer lessons(*PanelManager::Instance(), Root(), [this] { Frames(1); });
    OpenWithAFriendsBlade(ManagerMatch::FIGHT_RANK_1V1);
    ASSERT_EQ(lessons.WaitToBegin(), Lessons::PvpPrepare);
    EXPECT_EQ(screen->_pvpEqMode, ePvpEqMode::borrow);
    ASSERT_TRUE(lessons.TapStep([&lessons] { TapLesson(lessons); }));
    // The first tap leaves the borrow page for the weapon page, and the second ends the lesson
    // there.
    EXPECT_EQ(screen->_pvpEqMode, ePvpEqMode::Weapon);
    ASSERT_TRUE(lessons.TapStep([&lessons] { TapLesson(lessons); }));
    EXPECT_FALSE(lessons.WaitForTapStep());
    EXPECT_EQ(lessons.messages, (std::vector<std::string>{
                                    "In player matches you may borrow a friend's weapon for this one battle.",
                                    "The borrowed weapon stands beside your weapon page: pick it before you start."}));
}

TEST_F(PanelHeroPrepareBorrowTest, UsableWeaponsComeFirstThenFriendsThenUniqueOnesAndTheBestIsChosen)
{
    ManagerFriend& friends = ManagerFriend::Instance();
    // Four kinds of lender: friends, a fan, recommended players without a relation, and two with
    // nothing to lend, one without a weapon and one who has lent already.
    friends.FriendList = {Lender(11, SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND, KnightsBlade),
                          Lender(12, SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND, Dawnbreaker),
                          Lender(13, SinglePlayerBase::FRIEND_RELATION_TYPE_FANS, EmberWand)};
    friends.ReCommendList = {Lender(21, SinglePlayerBase::FRIEND_RELATION_TYPE_NONE, Whisperwind),
                             Lender(22, SinglePlayerBase::FRIEND_RELATION_TYPE_NONE, TowerShield),
                             Lender(23, SinglePlayerBase::FRIEND_RELATION_TYPE_NONE, 0),
                             Lender(24, SinglePlayerBase::FRIEND_RELATION_TYPE_NONE, 5001, false)};
    MatchOf(ManagerMatch::FIGHT_RANK_1V1);
    const CharObject& unit = Hero({2, 2}, Me, 1);
    ASSERT_NE(OpenWithLoan(unit), nullptr);
    ASSERT_EQ(screen->BorrowButtons().size(), 8u);
    // Dawnbreaker and the Knight's Blade both come from friends, so being unique decides between
    // them. Then follow the fan's wand and the stranger's shield. Whisperwind is unique too, but
    // hero 1 cannot use it, so it comes last.
    EXPECT_EQ(Offered(), (std::vector<int>{Dawnbreaker, KnightsBlade, EmberWand, TowerShield, Whisperwind}))
        << "no weapon or one lent already: not offered";
    EXPECT_TRUE(Button(0).isSelected());
    // The best weapon is chosen on opening, without a click, and the loan is noted in the match
    // together with its lender.
    EXPECT_EQ(ManagerMatch::Instance()->rentWeapon(), Dawnbreaker);
    EXPECT_EQ(ManagerMatch::Instance()->rentFriend(), 12);
    EXPECT_TRUE(Current().GetGameObject().ActiveSelf());
    EXPECT_EQ(Current().GetWeaponID(), Dawnbreaker);
    EXPECT_EQ(Button(0).lbName->Text(), "lender12");
    EXPECT_EQ(Button(0).lbName->GetColor(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(Button(3).lbName->GetColor(), engine::Color(0.5f, 1.0f, 1.0f, 1.0f)) << "no relation";
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(Button(i).EnoughMoney()) << i;
    EXPECT_FALSE(Button(4).EnoughMoney()) << "another hero's unique weapon is dimmed";

    // Another usable weapon takes the choice; the chosen one or an unusable
    // one opens its details instead.
    screen->OnBorrowWeaponItem(Button(3));
    Frames(2);
    EXPECT_TRUE(Button(3).isSelected());
    EXPECT_FALSE(Button(0).isSelected());
    EXPECT_EQ(ManagerMatch::Instance()->rentWeapon(), TowerShield);
    EXPECT_EQ(ManagerMatch::Instance()->rentFriend(), 22);
    EXPECT_EQ(Current().GetWeaponID(), TowerShield) << "the redraw shows the choice";
    // The button's weapon is not usable by this hero, so the click must leave the loan with the
    // shield from the click before.
    screen->OnBorrowWeaponItem(Button(4));
    EXPECT_EQ(ManagerMatch::Instance()->rentWeapon(), TowerShield);
    EXPECT_FALSE(Button(4).isSelected());
    // The details panel is asked for and needs the panel manager's next updates before its state
    // can be read.
    Frames(3);
    EXPECT_TRUE(PanelManager::Instance()->PanelState(ShowWeaponPram::PanelName)) << "its details are asked for";

    screen->onBtnStart();
    Frames(2);
    ASSERT_EQ(SetUpsSent().size(), 1u);
    // The pass carries the last choice and its lender, not the weapon that was chosen on opening.
    EXPECT_EQ(RentOf(SetUpsSent()[0]), (std::pair<std::uint32_t, std::uint32_t>{TowerShield, 22}));
}

TEST_F(PanelHeroPrepareBorrowTest, AnUnusableBestWeaponChoosesNothingAndEachClickOpensItsDetails)
{
    // The only offer is another hero's unique weapon. It is still listed, but being first is not
    // enough to be chosen.
    ManagerFriend::Instance().FriendList = {Lender(11, SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND, Whisperwind)};
    MatchOf(ManagerMatch::FIGHT_RANK_1V1);
    const CharObject& unit = Hero({2, 2}, Me, 1);
    ASSERT_NE(OpenWithLoan(unit), nullptr);
    EXPECT_EQ(Offered(), std::vector<int>{Whisperwind});
    EXPECT_FALSE(Button(0).isSelected());
    EXPECT_FALSE(Button(0).EnoughMoney());
    EXPECT_FALSE(Current().GetGameObject().ActiveSelf());
    screen->OnBorrowWeaponItem(Button(0));
    EXPECT_FALSE(Button(0).isSelected());
    EXPECT_EQ(ManagerMatch::Instance()->rentWeapon(), 0);
    // Checked without running frames in between: the request itself already shows in the panel's
    // state.
    EXPECT_TRUE(PanelManager::Instance()->PanelState(ShowWeaponPram::PanelName));
    screen->onBtnStart();
    Frames(2);
    ASSERT_EQ(SetUpsSent().size(), 1u);
    // Without a choice, weapon and lender both go out as 0, and the eight bytes are still there.
    EXPECT_EQ(RentOf(SetUpsSent()[0]), (std::pair<std::uint32_t, std::uint32_t>{0, 0}));
}

TEST_F(PanelHeroPrepareBorrowTest, WithoutTheHerosRecordNothingIsBorrowed)
{
    const CharObject& unit = OpenWithAFriendsBlade(ManagerMatch::FIGHT_RANK_1V1);
    ASSERT_NE(screen, nullptr);
    testing_support::LogCapture errors;
    // The first opening chose the blade for hero 1. With no hero to judge by, the new opening has
    // to drop that choice, though the weapon stays on offer.
    ReopenForAMissingHero(unit);
    EXPECT_EQ(Offered(), std::vector<int>{KnightsBlade});
    EXPECT_FALSE(Button(0).isSelected());
    EXPECT_EQ(ManagerMatch::Instance()->rentWeapon(), 0);
    EXPECT_FALSE(Current().GetGameObject().ActiveSelf());
}

TEST_F(PanelHeroPrepareBorrowTest, ARecommendedPlayersWeaponGoesOnceAFriendsStaysForTheNextHero)
{
    ManagerFriend& friends = ManagerFriend::Instance();
    friends.FriendList = {Lender(11, SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND, KnightsBlade)};
    friends.ReCommendList = {Lender(21, SinglePlayerBase::FRIEND_RELATION_TYPE_NONE, TowerShield)};
    MatchOf(ManagerMatch::FIGHT_RANK_1V1);
    const CharObject& first = Hero({2, 2}, Me, 1);
    const CharObject& second = Hero({3, 2}, Me, 1);
    const CharObject& third = Hero({4, 2}, Me, 1);
    ASSERT_NE(OpenWithLoan(first), nullptr);
    EXPECT_EQ(Offered(), (std::vector<int>{KnightsBlade, TowerShield}));
    // Takes the stranger's shield in place of the friend's blade, which is the first offer and was
    // chosen on opening.
    screen->OnBorrowWeaponItem(Button(1));
    screen->onBtnStart();
    Frames(2);
    // The send marks the recommended player as used, so the next opening leaves the shield out.
    EXPECT_FALSE(friends.ReCommendList[0]->bWeaponCanUse);

    // Opened while the screen is still up, as for a player's second hero. The blade is chosen
    // again by itself, so no click is needed.
    OpenFor(second);
    EXPECT_EQ(Offered(), std::vector<int>{KnightsBlade}) << "the recommended player lent once";
    screen->onBtnStart();
    Frames(2);
    EXPECT_TRUE(friends.FriendList[0]->bWeaponCanUse);

    OpenFor(third);
    EXPECT_EQ(Offered(), std::vector<int>{KnightsBlade}) << "a friend lends again";
    screen->onBtnStart();
    Frames(2);
    const auto sent = SetUpsSent();
    ASSERT_EQ(sent.size(), 3u);
    // Read from the three passes in the order of sending: the shield from player 21 once, then the
    // friend's blade twice.
    EXPECT_EQ(RentOf(sent[0]), (std::pair<std::uint32_t, std::uint32_t>{TowerShield, 21}));
    EXPECT_EQ(RentOf(sent[1]), (std::pair<std::uint32_t, std::uint32_t>{KnightsBlade, 11}));
    EXPECT_EQ(RentOf(sent[2]), (std::pair<std::uint32_t, std::uint32_t>{KnightsBlade, 11}));
}

TEST_F(PanelHeroPrepareBorrowTest, AChoiceNoPassCarriedDoesNotReachALaterMatchWithoutLenders)
{
    // Against the computer the page is hidden, yet chooses as it is built;
    // no pass carries the choice.
    const CharObject& unit = OpenWithAFriendsBlade(ManagerMatch::FIGHT_HERO_ADVENTURE);
    ASSERT_NE(screen, nullptr);
    screen->onBtnStart();
    Frames(2);
    // The choice is still in the match after the send, which makes the later part of the test
    // worth something: there is a loan that could be carried over.
    EXPECT_EQ(ManagerMatch::Instance()->rentWeapon(), KnightsBlade) << "no pass took it";
    screen->Hide();
    Frames(2);

    ManagerFriend::Instance().FriendList.clear();
    // A new match between players, now with no lender. MatchOf sets the match up anew, so the
    // waiting hero has to be put back as well.
    MatchOf(ManagerMatch::FIGHT_RANK_1V1);
    ManagerMatch::Instance()->PlayerHeroSetting() = {WaitingHero};
    const std::size_t before = SetUpsSent().size();
    OpenFor(unit);
    EXPECT_EQ(Offered(), std::vector<int>{});
    EXPECT_FALSE(Current().GetGameObject().ActiveSelf());
    // Without an offer nothing would overwrite the old loan, so the opening itself has to clear
    // it.
    EXPECT_EQ(ManagerMatch::Instance()->rentWeapon(), 0) << "each opening starts without a loan";
    screen->onBtnStart();
    Frames(2);
    const auto sent = SetUpsSent();
    ASSERT_EQ(sent.size(), before + 1);
    // Confirms on the wire that the blade of the earlier match did not travel with this hero.
    EXPECT_EQ(RentOf(sent.back()), (std::pair<std::uint32_t, std::uint32_t>{0, 0}));
}

// The voice switches of a match with a partner.
class PanelHeroPrepareVoiceTest : public PanelHeroPrepareTest {
protected:
    void SetUp() override
    {
        // The test must not depend on the machine's own microphones: real devices are shut out and
        // a single virtual one is added.
        engine::Microphone::RemoveVirtualDevices();
        engine::Microphone::SetVirtualDevicesOnly(true);
        engine::Microphone::SetAuthorization(true);
        engine::Microphone::AddVirtualDevice("desk", 16000, 16000);
        MatchOf(ManagerMatch::FIGHT_FRIEND_2V2);
        // A second player on the local player's team is what makes the voice switches appear; the
        // match against a single opponent hides them.
        auto partner = std::make_shared<MatchPlayer>();
        partner->PlayerID = Other;
        partner->TeamID = 1;
        ManagerMatch::Instance()->PlayerList().push_back(partner);
        engine::GameObject* object = engine::GameObject::Create("VoiceChat_Recording");
        // The settings are added ahead of the recorder on the same object and given their preset
        // there, so they are in place when the recorder is added.
        object->AddComponent<VoiceChatSettings>()->SetPreset(VoiceChatPreset::Speex_16K);
        recorder = object->AddComponent<VoiceChatRecorder>();
        unit = &Hero({2, 2}, Me, 1);
        // Opened last, so that the recorder and the partner are there when the screen decides on
        // its switches.
        ASSERT_NE(Open(unit->objID), nullptr);
    }
    void TearDown() override
    {
        // The microphone settings are global, so real devices are let in again for the tests that
        // follow.
        engine::Microphone::RemoveVirtualDevices();
        engine::Microphone::SetVirtualDevicesOnly(false);
    }
    VoiceChatRecorder* recorder = nullptr;
    const CharObject* unit = nullptr;
};

TEST_F(PanelHeroPrepareVoiceTest, TheSwitchesShowWithAPartnerAndTalkingStartsAfterThePermissionAndStopsAtOnce)
{
    ASSERT_EQ(VoiceChatRecorder::Instance(), recorder);
    EXPECT_TRUE(screen->btnTalk->GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen->btnListen->GetGameObject().ActiveSelf());
    EXPECT_FALSE(recorder->IsTransmitting());
    screen->OnTalk();
    // Talking starts after the permission has been asked for, which takes some frames; right after
    // the click the recorder need not be transmitting yet.
    Frames(5);
    EXPECT_TRUE(recorder->HasAuthorized());
    EXPECT_TRUE(recorder->IsTransmitting());
    EXPECT_TRUE(screen->btnTalk->Value()) << "the talk switch follows the recorder";

    // No frames run between this click and the checks, so stopping may not wait for anything.
    screen->OnTalk();
    EXPECT_FALSE(recorder->IsTransmitting()) << "a talk click while transmitting stops at once";
    EXPECT_FALSE(screen->btnTalk->Value());

    // Changes the recorder behind the screen's back. The switch must then take its value from the
    // recorder and not turn its own last one over.
    recorder->ToggleTransmit();
    screen->SetMicToggle();
    EXPECT_TRUE(screen->btnTalk->Value()) << "a device change redraws the talk switch from the recorder";
}

// Listening is announced to the development server first (request 67).
class PanelHeroPrepareListenTest : public PanelHeroPrepareVoiceTest, public DevServerLink {
protected:
    void SetUp() override
    {
        // The screen and the recorder are set up first; the connection to the server is made on
        // top of them.
        PanelHeroPrepareVoiceTest::SetUp();
        Connect();
    }
    void Pump(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            // One turn of screen, server and connection manager, in this order, so a request sent
            // in the frame can be read by the server and its answer taken in by the manager.
            Frames(1);
            server.Poll();
            manager.Update();
        }
    }
};

TEST_F(PanelHeroPrepareListenTest, AListenAnsweredZeroTogglesListeningAndNoListenGoesWhileARequestWaits)
{
    ASSERT_FALSE(recorder->IsListening());
    screen->OnListen();
    // Waits for the answer over a real exchange of messages, for at most 300 turns. If it never
    // comes, the checks below fail and the test does not hang.
    for (int i = 0; i < 300 && !recorder->IsListening(); ++i)
        Pump(1);
    ASSERT_EQ(Count(VoiceChatSwitches::VoiceListenRequest), 1);
    // The body is the single byte 1, for listening turned on.
    EXPECT_EQ(bodies[VoiceChatSwitches::VoiceListenRequest], std::vector<std::uint8_t>{1});
    EXPECT_TRUE(recorder->IsListening());
    EXPECT_TRUE(screen->btnListen->Value()) << "the switch follows the recorder";

    // A request the server leaves unanswered keeps the connection blocking.
    auto pending = std::make_shared<FlashAsyncRequest>(9999);
    executor.AddParalleledTask(RoutinePtr(pending));
    // Waits until the unanswered request has the connection blocked, as a click before that would
    // prove nothing.
    for (int i = 0; i < 300 && !manager.IsBlocking(); ++i)
        NetFrame();
    ASSERT_TRUE(manager.IsBlocking());
    screen->OnListen();
    Pump(30);
    // The count is still the 1 from the first click: the second is dropped and not kept for later.
    // Recorder and switch stay as they were.
    EXPECT_EQ(Count(VoiceChatSwitches::VoiceListenRequest), 1) << "nothing sent while blocking";
    EXPECT_TRUE(recorder->IsListening());
    EXPECT_TRUE(screen->btnListen->Value());
}

TEST_F(PanelHeroPrepareTest, AOneAgainstOneMatchHidesTheVoiceSwitches)
{
    // The opposite of the voice fixture: a match with no partner, in which both switches have to
    // stay hidden.
    MatchOf(ManagerMatch::FIGHT_RANK_1V1);
    const CharObject& unit = Hero({2, 2}, Me, 1);
    ASSERT_NE(Open(unit.objID), nullptr);
    EXPECT_FALSE(screen->btnTalk->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->btnListen->GetGameObject().ActiveSelf());
}

TEST_F(PanelHeroPrepareBorrowTest, TheScreenAtItsDesignSizeMatchesItsReference)
{
    // A friend's weapon chosen, a recommended player's, and one the hero cannot use.
    ManagerFriend::Instance().FriendList = {Lender(11, SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND, KnightsBlade)};
    ManagerFriend::Instance().ReCommendList = {Lender(21, SinglePlayerBase::FRIEND_RELATION_TYPE_NONE, TowerShield),
                                               Lender(22, SinglePlayerBase::FRIEND_RELATION_TYPE_NONE, Whisperwind)};
    MatchOf(ManagerMatch::FIGHT_RANK_1V1);
    const CharObject& unit = Hero({2, 2}, Me, 1);
    // The screen is opened inside the callback, so its loading and first drawing already happen
    // with the renderer attached. The 45 frames after that let the strip and the cards come to
    // rest before the pixels are read.
    ExpectDesignSizeMatches("hero_prepare_borrow", [&] {
        ASSERT_NE(Open(unit.objID), nullptr);
        Frames(45);
    });
}

} // namespace
} // namespace game::testing
