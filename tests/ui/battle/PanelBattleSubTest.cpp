// The battle result opened from its template over a battle scene: the
// pages of each result, the lock of the next button on a stepped clock, the
// rewards, the adventure stars, the game-set rows and the rank page.

#include "BattleScreensFixture.h"

#include "rules/ai/BaseAI.h"
#include "rules/board/BattlePlayer.h"
#include "rules/board/RecordType.h"
#include "battle/BattleSubPram.h"
#include "core/ServerBitArray.h"
#include "design/GameData.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "design/IconDefineDataPacket.h"
#include "engine/ui/UISprite.h"
#include "ui/items/HeroBigHandler.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/social/ManagerReward.h"
#include "engine/ui/TextMarkup.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "ui/battle/result/PanelBattleSub.h"
#include "ui/battle/result/RankChangePlan.h"
#include "panels/EquipmentWidgets.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/items/WeaponSmallHandler.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/WidgetNeighbours.h"

#include "HeroTurnFixture.h"
#include "design/HeroDataPacket.h"
#include "design/RewardTypeDataPacket.h"
#include "design/StageDataPacket.h"
#include "design/UiStringDataPacket.h"
#include "devserver/DevAccountBinder.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXPlugin.h"
#include "support/ReferenceImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace game::testing {
namespace {

using ::testing::HasSubstr;

// Fixture for the result panel's tests. A test fills ManagerReward and a BattleSubPram, OpenResult
// shows the panel and notes the game time, and Step moves the clock on so that page changes and
// animations can be read at known moments. The panel, the rewards, the match and the feature flags
// are reached through singletons or statics, so they outlive a test and the destructor puts them
// back.
class PanelBattleSubTest : public BattleScreensTest {
protected:
    // Without these resets the page mode, unread rewards, the fight type or an unlocked feature
    // would carry over into the next test of the same process.
    ~PanelBattleSubTest() override
    {
        PanelBattleSub::ResetStatics();
        ManagerReward::Instance().ClearRewardAll();
        ManagerMatch::Instance()->FightType(0);
        FunctionStateManager::Instance().Clear();
    }

    // Puts `count` money rewards of rising amounts into the stage's list: 3 gives 100, 200 and
    // 300, so a card's amount tells which reward it shows. Zero adds nothing.
    static void AddRewards(int count)
    {
        for (int i = 0; i < count; ++i) {
            SingleReward reward;
            reward.RewardType = 7; // money
            reward.RewardCount = 100 * (i + 1);
            ManagerReward::Instance().AddReward(ManagerReward::TOTAL_REWARD_STAGE, reward);
        }
    }

    // Opens the panel with `param` and returns it once it is active, or null if that takes more
    // than ten frames, so callers assert on the result. Rewards must be added before the call,
    // because the panel empties their list as it opens.
    PanelBattleSub* OpenResult(const BattleSubPram& param, int fightType)
    {
        // The fight type is set before the load because the pages and their timing depend on it: a
        // ranked match moves on to a rank page, an adventure raises its stars.
        ManagerMatch::Instance()->FightType(fightType);
        Root();
        PanelManager::Instance()->LoadPanelAndActive(PanelBattleSub::PanelName, Root(), param);
        PanelBattleSub* panel = nullptr;
        // Stops at the first frame that finds the panel active. A panel still open from an earlier
        // call would pass this check at once, which is why tests that open it repeatedly hide it
        // first.
        for (int i = 0; i < 10 && !(panel && panel->IsActive()); ++i) {
            Step(1);
            panel = PanelManager::Instance()->GetPanel<PanelBattleSub>(PanelBattleSub::PanelName);
        }
        // The panel's executor starts its clocks in the frame after it is shown.
        openedAt = engine::Time::GameTime();
        // openedAt is taken before this step, so Since() already stands at one frame when the
        // caller gets the panel.
        Step(1);
        return panel && panel->IsActive() ? panel : nullptr;
    }

    // Measured in game time, which Step advances, so a slow machine doesn't change the result.
    double Since() const { return engine::Time::GameTime() - openedAt; }

    // Seconds from opening until the next button unlocks.
    double UnlockTime(PanelBattleSub& panel)
    {
        // The 400 frames bound the wait: a button that stays locked gives a time far too long for
        // the expected value instead of hanging the test. Many tests call this just to get past
        // the lock and ignore the result.
        for (int i = 0; i < 400 && panel.NextLocked(); ++i)
            Step(1);
        return Since();
    }

    // Calls the listener's handler directly, with no touch or hit test in between. What a press
    // does is then decided by the panel's own locks. The reference must not be null.
    static void Click(const engine::Ref<engine::GameObject>& button) { QxEventListener::Get(*button)->OnClick(); }

    // The least a result needs: 2 is a win, 1 a loss and 0 a draw. Stage 1 is also the id of the
    // stage row that the timeline tests install.
    static BattleSubPram Result(int winType)
    {
        BattleSubPram param;
        param.nBattleStageID = 1;
        param.winType = winType;
        return param;
    }

    // Game time at which OpenResult saw the panel active; the zero point for Since().
    double openedAt = 0.0;
};

TEST_F(PanelBattleSubTest, TheTemplateHasEveryPart)
{
    PanelBattleSub* panel = OpenResult(Result(2), ManagerMatch::FIGHT_HERO_ADVENTURE);
    ASSERT_NE(panel, nullptr);
    // Comparing with an empty list, not testing a flag, makes a failure print the names of the
    // parts that were not found.
    EXPECT_EQ(panel->MissingParts(), std::vector<std::string>{});
    EXPECT_EQ(panel->StarNum(), 3);
}

TEST_F(PanelBattleSubTest, EachResultShowsItsPageAndStamp)
{
    // A draw shares the lose page with a loss but hides the rewards. The win stamp belongs to
    // winType 2 alone here; the game-set page treats a draw differently.
    struct Case {
        int winType;
        bool winPage, losePage, rewards;
    } cases[] = {{2, true, false, true}, {1, false, true, true}, {0, false, true, false}};
    for (const Case& c : cases) {
        PanelBattleSub* panel = OpenResult(Result(c.winType), ManagerMatch::FIGHT_DAILY);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(PanelBattleSub::BattleSubMode(), PanelBattleSub::eBattleSubMode::Result);
        EXPECT_EQ(panel->WinPage->ActiveSelf(), c.winPage) << c.winType;
        EXPECT_EQ(panel->LosePage->ActiveSelf(), c.losePage) << c.winType;
        EXPECT_EQ(panel->rewardObj->ActiveSelf(), c.rewards) << c.winType;
        EXPECT_EQ(panel->objYouWin->ActiveSelf(), c.winType == 2) << c.winType;
        // Hides the panel and lets a frame pass, so that the next OpenResult shows it afresh with
        // the new result instead of finding it already active.
        PanelManager::Instance()->SetPanelActive(PanelBattleSub::PanelName, false);
        Step(1);
    }
}

TEST_F(PanelBattleSubTest, TheNextButtonUnlocksByTheRewardsOrTheClock)
{
    // The button unlocks at whichever comes first, the end of the animations or a fixed clock. The
    // animations take 2 s, then 0.2 s a card, then 0.5 s; an adventure adds 0.4 s, so with no card
    // it gives 2 + 0.4 + 0.5 = 2.9.
    struct Case {
        int fightType;
        int rewards;
        int winType;
        double unlock;
    } cases[] = {
        {ManagerMatch::FIGHT_DAILY, 3, 2, 3.0},           // cards from 2 s: 2 + 0.6 + 0.5 = 3.1, the clock first
        {ManagerMatch::FIGHT_DAILY, 1, 2, 2.7},           // 2 + 0.2 + 0.5
        {ManagerMatch::FIGHT_HERO_ADVENTURE, 0, 2, 2.9},  // the stars rise for 0.4 s first
        {ManagerMatch::FIGHT_RANK_1V1, 0, 2, 6.0},        // ranked: the clock, before the last bar step
    };
    for (const Case& c : cases) {
        // Must come before OpenResult: the panel reads the stage rewards as it opens, and a card
        // added later would not count towards the unlock time.
        AddRewards(c.rewards);
        BattleSubPram param = Result(c.winType);
        // Rank fields that agree with each other: 710 + 25 = 735 points takes the player from rank
        // 10 to rank 11, so the bar has two steps to play.
        if (c.fightType == ManagerMatch::FIGHT_RANK_1V1) {
            param.oldrank = 10;
            param.newrank = 11;
            param.oldScore = 710;
            param.addScore = 25;
        }
        PanelBattleSub* panel = OpenResult(param, c.fightType);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->NextLocked());
        // The lock is looked at once a frame and each wait ends on a frame, so the time can be off
        // by a frame or two; the tolerance of 2.5 frames covers that.
        EXPECT_NEAR(UnlockTime(*panel), c.unlock, 2.5 * Frame) << c.fightType << " " << c.rewards;
        EXPECT_EQ(static_cast<int>(panel->ShownRewards().size()), c.rewards);
        // Opening has emptied the list. If it did not, the rewards of one case would add to those
        // of the next and the card counts above would fail.
        EXPECT_EQ(ManagerReward::Instance().GetRewardCount(ManagerReward::TOTAL_REWARD_STAGE), 0) << "read once";
        PanelManager::Instance()->SetPanelActive(PanelBattleSub::PanelName, false);
        Step(1);
    }
}

TEST_F(PanelBattleSubTest, RewardCardsShowTheStagesRewardsButNoExperience)
{
    AddRewards(2);
    // Reward type 12 is experience. Three rewards go in and two cards come out, so the experience
    // is dropped from the cards and leaves no gap among them.
    SingleReward exp;
    exp.RewardType = 12;
    exp.RewardCount = 50;
    ManagerReward::Instance().AddReward(ManagerReward::TOTAL_REWARD_STAGE, exp);
    PanelBattleSub* panel = OpenResult(Result(2), ManagerMatch::FIGHT_DAILY);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->ShownRewards().size(), 2u);
    EXPECT_TRUE(panel->rewardItems[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->rewardItems[1]->GetGameObject().ActiveSelf());
    // The template holds a fixed set of cards, and those beyond the rewards are switched off
    // rather than removed.
    EXPECT_FALSE(panel->rewardItems[2]->GetGameObject().ActiveSelf());
    // The second reward of AddRewards is 100 * 2, so this also shows that the cards keep the order
    // in which the rewards were added.
    EXPECT_EQ(panel->rewardItems[1]->RewardCount(), 200);
    // The card is active yet has zero scale: being switched on and being visible are separate
    // here, and the animation grows the scale to 1.
    EXPECT_EQ(panel->rewardItems[0]->GetGameObject().GetTransform().LocalScale().x, 0.0f) << "hidden until played";
    // The cards start at 2 s and take 0.2 s each, so at 2.6 s the first has finished growing. The
    // cast drops a part of a frame, which the margin absorbs.
    Step(static_cast<int>(2.6 / Frame));
    EXPECT_NEAR(panel->rewardItems[0]->GetGameObject().GetTransform().LocalScale().x, 1.0f, 1e-3f);
}

TEST_F(PanelBattleSubTest, TwoPressesWithinTwoTenthsOfASecondActOnce)
{
    PanelBattleSub* panel = OpenResult(Result(2), ManagerMatch::FIGHT_RANK_1V1);
    ASSERT_NE(panel, nullptr);
    UnlockTime(*panel);
    // The mode is set by hand because a press on the rank page has a result that can be read at
    // once: it changes Rank to Gameset.
    panel->SetBattleSubMode(PanelBattleSub::eBattleSubMode::Rank);
    Step(1);
    Click(panel->btnNext);
    EXPECT_EQ(PanelBattleSub::BattleSubMode(), PanelBattleSub::eBattleSubMode::Gameset);
    // Back to Rank without touching the press lock, so a second accepted press would show as
    // Gameset again.
    panel->SetBattleSubMode(PanelBattleSub::eBattleSubMode::Rank);
    // Three frames are less than the 0.2 s of the lock, and with the four further down the seven
    // are more, so the same press is first ignored and then taken.
    Step(3);
    Click(panel->btnNext);
    EXPECT_EQ(PanelBattleSub::BattleSubMode(), PanelBattleSub::eBattleSubMode::Rank) << "locked for 0.2 s";
    Step(4);
    Click(panel->btnNext);
    EXPECT_EQ(PanelBattleSub::BattleSubMode(), PanelBattleSub::eBattleSubMode::Gameset);
}

TEST_F(PanelBattleSubTest, NextOnARankedResultWaitsForTheRankPage)
{
    PanelBattleSub* panel = OpenResult(Result(2), ManagerMatch::FIGHT_RANK_1V1);
    ASSERT_NE(panel, nullptr);
    ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_RANK_1V1);
    // At 1 s the result page must still be up; the next step brings the total to 2.2 s, just past
    // the 2 s after which the rank page follows by itself.
    Step(static_cast<int>(1.0 / Frame));
    EXPECT_EQ(PanelBattleSub::BattleSubMode(), PanelBattleSub::eBattleSubMode::Result);
    Step(static_cast<int>(1.2 / Frame));
    EXPECT_EQ(PanelBattleSub::BattleSubMode(), PanelBattleSub::eBattleSubMode::Rank) << "2 s after the page";
    EXPECT_TRUE(panel->RankPage->ActiveSelf());
}

TEST_F(PanelBattleSubTest, TheRankPageCountsThePointsFillsTheBarAndGrowsTheThirdStar)
{
    // The numbers fit ranks of 20 points: 710 lies halfway from 700 to 720, which gives the bar
    // 0.5 in rank 10, and 735 lies three quarters of the way from 720 to 740, which gives 0.75 in
    // rank 11.
    BattleSubPram param = Result(2);
    param.oldrank = 10;
    param.newrank = 11;
    param.oldScore = 710;
    param.addScore = 25;
    AddRewards(1);
    PanelBattleSub* panel = OpenResult(param, ManagerMatch::FIGHT_RANK_1V1);
    ASSERT_NE(panel, nullptr);
    // The steps in this test add up: 2.2 s is just after the rank page opens, 4.8 s after the
    // counter, 7.2 s after the first bar step, 7.7 s after the star and 8.9 s after the second bar
    // step. Changing one shifts every later check.
    Step(static_cast<int>(2.2 / Frame));
    ASSERT_EQ(PanelBattleSub::BattleSubMode(), PanelBattleSub::eBattleSubMode::Rank);
    EXPECT_EQ(panel->StarNum(), 2) << "rank score 10 has two stars";
    EXPECT_FLOAT_EQ(panel->spExpLine->FillAmount(), 0.5f);
    // The expected text comes from the same lookup the panel's text is compared against, with the
    // points gained as its argument, so the wording in the string table may change freely.
    EXPECT_EQ(panel->lbExpAdd->Text(), GameData::GetUIString(PanelUiDefine::PANEL_BATTLE_SUB, 14, "25"));
    // The badge still belongs to the old rank, grade 0 with two stars, although the result already
    // holds the new one: the page starts from the old state and animates to the new.
    EXPECT_TRUE(panel->rankLevels[RankChangePlan::LevelIndex(0, 2)]->ActiveSelf());
    Step(static_cast<int>(2.6 / Frame)); // the counter has run its 2 s
    // 710 + 25. The points finish counting before the bar begins to move.
    EXPECT_EQ(panel->lbRankPoint->Text(), "735");
    // The bar steps start 4 s after the rank page (6 s after the result):
    // 0.5 -> 1, the star, then 0 -> 0.75.
    Step(static_cast<int>(2.4 / Frame));
    EXPECT_NEAR(panel->spExpLine->FillAmount(), 1.0f, 1e-3f);
    // The star grows between the two bar steps, so half a second is enough to find it at nearly
    // full size while the second fill is still under way.
    Step(static_cast<int>(0.5 / Frame));
    EXPECT_EQ(panel->StarNum(), 3);
    EXPECT_NEAR(panel->tfStars[2]->GetTransform().LocalScale().x, 1.0f, 0.05f);
    // The second fill starts from 0, not from the full bar, and ends at 0.75, the place of 735
    // within rank 11.
    Step(static_cast<int>(1.2 / Frame));
    EXPECT_NEAR(panel->spExpLine->FillAmount(), 0.75f, 1e-3f);
    // On a ranked result the reward cards wait for the bar, not for the 2 s used by other fights,
    // so this would fail if they were tied to the clock alone.
    EXPECT_NEAR(panel->rewardItems[0]->GetGameObject().GetTransform().LocalScale().x, 1.0f, 1e-3f)
        << "the last bar step played the cards";
}

TEST_F(PanelBattleSubTest, AWonAdventureRaisesTheWinPageAndPopsItsStars)
{
    BattleSubPram param = Result(2);
    // Two of three stars, so that both a shown and a hidden star can be checked.
    param.nResultStar = 2;
    PanelBattleSub* panel = OpenResult(param, ManagerMatch::FIGHT_HERO_ADVENTURE);
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->WinPage->GetTransform().LocalPosition().y, PanelBattleSub::WinPageY);
    // The page holds still for 2 s and then rises for 0.4 s. The checks at 1.9 s and 2.5 s lie
    // just outside that span on either side.
    Step(static_cast<int>(1.9 / Frame));
    EXPECT_FLOAT_EQ(panel->WinPage->GetTransform().LocalPosition().y, PanelBattleSub::WinPageY) << "not before 2 s";
    Step(static_cast<int>(0.6 / Frame));
    EXPECT_NEAR(panel->WinPage->GetTransform().LocalPosition().y, PanelBattleSub::WinPageRaisedY, 1e-3f);
    EXPECT_TRUE(panel->advStarGroup->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->advStars[0]->ActiveSelf());
    EXPECT_TRUE(panel->advStars[1]->ActiveSelf());
    EXPECT_FALSE(panel->advStars[2]->ActiveSelf());
}

TEST_F(PanelBattleSubTest, AnUnconfirmedResultSaysSo)
{
    BattleSubPram param = Result(1);
    param.isUnconfirmed = true;
    PanelBattleSub* panel = OpenResult(param, ManagerMatch::FIGHT_DAILY);
    ASSERT_NE(panel, nullptr);
    engine::UILabel* note = panel->lbUnconfirmed.Get();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->GetGameObject().ActiveSelf());
    EXPECT_EQ(note->Text(),
              GameData::GetUIString(PanelUiDefine::PANEL_BATTLE_SUB, PanelBattleSub::UnconfirmedText));
}

TEST_F(PanelBattleSubTest, WithoutAResultNothingIsDrawn)
{
    Root();
    // Loads the panel directly because OpenResult hands over a result every time; here the panel
    // must open with none, log an error and not crash.
    PanelManager::Instance()->LoadPanelAndActive(PanelBattleSub::PanelName, Root());
    Step(2);
    EXPECT_THAT(log.Lines(engine::LogType::Error), ::testing::Contains(HasSubstr("_battleSubPram is NULL")));
}

TEST_F(PanelBattleSubTest, ADrawStampsTheWinOnTheGamesetPage)
{
    // Both sides need a hero on the board, since a player without one gets no row on the game-set
    // page.
    Hero({1, 1}, Me, 1);
    Hero({4, 6}, Other, 2);
    // A draw opens on the lose page, but its game-set page carries the win stamp, and both sides
    // get the winning look.
    PanelBattleSub* panel = OpenResult(Result(0), ManagerMatch::FIGHT_FREE_1V1);
    ASSERT_NE(panel, nullptr);
    // Called for its waiting: a press on the next button while it is locked would leave the result
    // page up.
    UnlockTime(*panel);
    Click(panel->btnNext);
    Step(15);
    EXPECT_EQ(PanelBattleSub::BattleSubMode(), PanelBattleSub::eBattleSubMode::Gameset);
    EXPECT_TRUE(panel->GamesetPage->ActiveSelf());
    EXPECT_TRUE(panel->objYouWin->ActiveSelf());
    EXPECT_FALSE(panel->objYouLose->ActiveSelf());
    // Rows 0 and 1 are for the player's own side and rows 2 and 3 for the opponents, so a
    // 1-versus-1 fills rows 0 and 2.
    EXPECT_TRUE(panel->BattlePlayer[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->BattlePlayer[1]->GetGameObject().ActiveSelf()) << "no ally in a 1-versus-1";
    EXPECT_TRUE(panel->BattlePlayer[2]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->BattlePlayer[0]->fx->ActiveSelf()) << "the winning look on both sides";
    EXPECT_TRUE(panel->BattlePlayer[2]->fx->ActiveSelf());
}

// The game-set page inside the 720-wide frame: its buttons centred (a
// third one was cut off at the right edge), the earlier "Next" gone, and
// headings over the statistics columns.
TEST_F(PanelBattleSubTest, TheGamesetPageKeepsItsButtonsInsideTheFrameAndHeadsItsColumns)
{
    Hero({1, 1}, Me, 1);
    Hero({4, 6}, Other, 2);
    PanelBattleSub* panel = OpenResult(Result(2), ManagerMatch::FIGHT_FREE_1V1);
    ASSERT_NE(panel, nullptr);
    UnlockTime(*panel);
    Click(panel->btnNext);
    Step(15);
    ASSERT_TRUE(panel->GamesetPage->ActiveSelf());
    EXPECT_FALSE(panel->btnNext->ActiveSelf()) << "the page's own buttons lead on";
    // The first pass takes the buttons as this match shows them; the second forces the third one
    // on, the widest the row can get.
    for (bool third : {false, true}) {
        SCOPED_TRACE(third ? "three buttons" : "as the match has them");
        if (third) {
            // Switching a button on does not place it: the grid must lay out its children again
            // before their positions are read.
            panel->btnNextBattle->SetActive(true);
            panel->gridBtn->Reposition();
        }
        // The buttons' positions are relative to the grid, so the grid's own x is added to get
        // their place on the page, where the frame runs from -360 to 360.
        const float row = panel->gridBtn->GetTransform().LocalPosition().x;
        int shown = 0;
        float sum = 0.0f;
        for (const auto* button : {&panel->btnLeave, &panel->btnNextBattle, &panel->btnReplay}) {
            // Hidden buttons are skipped, as their positions say nothing about what the player
            // sees.
            if (!(*button)->ActiveSelf()) continue;
            const float x = row + (*button)->GetTransform().LocalPosition().x;
            // Half the width on either side of the position gives the button's edges, so a button
            // whose centre is inside but whose edge is cut off still fails.
            const float half = (*button)->GetComponent<engine::UIWidget>()->Width() / 2.0f;
            EXPECT_LE(x + half, 360.0f) << (*button)->Name();
            EXPECT_GE(x - half, -360.0f) << (*button)->Name();
            sum += x;
            ++shown;
        }
        // Guards the check below, since a row with no button shown would also sum to 0.
        EXPECT_GE(shown, third ? 3 : 2);
        // Centres spread evenly about the middle cancel out: two buttons lie at -d and d, three at
        // -d, 0 and d.
        EXPECT_NEAR(sum, 0.0f, 1.0f) << "the row is centred";
    }
    engine::GameObject* headings = nullptr;
    // Looks at direct children by name, so the headings must stay right under the game-set page
    // and keep that name.
    for (engine::Transform* child : panel->GamesetPage->GetTransform().Children())
        if (child->GetGameObject().Name() == "headings") headings = &child->GetGameObject();
    ASSERT_NE(headings, nullptr);
    std::vector<std::string> texts;
    // The argument also collects labels on inactive objects, so the headings are found whatever
    // the page has switched on so far.
    for (const engine::UILabel* label : headings->GetComponentsInChildren<engine::UILabel>(true)) texts.push_back(label->Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"Damage", "Taken", "Kills", "Gold"}));
}

TEST_F(PanelBattleSubTest, AThirdOpponentGetsNoRowButAWarning)
{
    // Players 3 and 4 join side 2, which then has three opponents for the two rows 2 and 3.
    match.AddPlayer(3, 2);
    match.AddPlayer(4, 2);
    // The battle is entered again so that it knows the added players; their heroes are put on the
    // board after that.
    BattleGlobal::Instance().EnterBattle(match.players, 0, &stage);
    Hero({1, 1}, Me, 1);
    Hero({4, 6}, Other, 2);
    Hero({4, 5}, 3, 2);
    Hero({4, 4}, 4, 2);
    PanelBattleSub* panel = OpenResult(Result(2), ManagerMatch::FIGHT_FREE_1V1);
    ASSERT_NE(panel, nullptr);
    UnlockTime(*panel);
    Click(panel->btnNext);
    Step(2);
    // Rows go out in player order: Other takes row 2, player 3 takes row 3, and player 4 is left
    // with the warning.
    EXPECT_EQ(panel->BattlePlayer[2]->GetPlayerID(), Other);
    EXPECT_EQ(panel->BattlePlayer[3]->GetPlayerID(), 3u);
    EXPECT_THAT(Warnings(), ::testing::Contains(HasSubstr("no row for player 4")));
}

// The timeline posts of the messenger platform's edition: which feeds the
// pages collect for a player signed in with the platform's own account, and
// what goes to the development account binder when the button is pressed.
class PanelBattleSubTimelineTest : public PanelBattleSubTest {
protected:
    // Shared by the hero row and the hero on the board, so that the stage feed can find the hero's
    // name.
    static constexpr int HeroId = 7;
    // The player's level after the battle. Tests start the battle at Level - 1 to gain a level, or
    // at Level to gain none.
    static constexpr int Level = 12;

    // The members are built before this body runs, so the design rows they hold are in place when
    // the managers reload. Signing in with the platform's own account is the default here, and
    // tests change it for other cases.
    PanelBattleSubTimelineTest()
    {
        SceneServices::InstallGlobal(boxes);
        QXOrvoGamePlugin::ownerProviderId = QXOrvoGamePlugin::AuthProviderORVO;
        ManagerHero::Instance().Reload();
        StageManager::Instance().Reload();
        PlayerGlobal::Instance()->level(Level);
    }
    // This body runs before the members are destroyed and before the base destructor, so the
    // binder is stopped and the message boxes are taken out of the global services while both
    // still exist.
    ~PanelBattleSubTimelineTest() override
    {
        QXPlugin::Untouch();
        binder.Stop();
        QXPlugin::ResetStatics();
        QXOrvoGamePlugin::ResetStatics();
        SceneServices::InstallGlobal(nullptr);
        PlayerGlobal::Untouch();
    }

    static UiStringGameData Text(PanelUiDefine section, int number, const std::string& text)
    {
        UiStringGameData row;
        row.ui = static_cast<int>(section);
        row.no = number;
        row.text = testing_support::HeldText(text);
        return row;
    }
    // The id equals nBattleStageID in Result(), which is how the stage feed comes to name "Old
    // Mill".
    static StageGameData StageRow()
    {
        StageGameData row;
        row.id = 1;
        row.name = testing_support::HeldText("Old Mill");
        return row;
    }
    static HeroGameData HeroRow()
    {
        HeroGameData row;
        row.id = HeroId;
        row.LocalTitle = testing_support::HeldText("Maren");
        return row;
    }

    // The result of a battle the player started at `startLevel` and that
    // gave `rewards` rewards: the panel, shown once before, records the
    // level at the battle's start (as the HUD has it do), then shows it.
    PanelBattleSub* OpenAfterBattleFrom(int startLevel, const BattleSubPram& param, int fightType, int rewards = 0)
    {
        // The start level has to be the player's current one when SetBattleStartExp runs, since
        // that call takes no level and records what it finds.
        PlayerGlobal::Instance()->level(startLevel);
        // A first opening just to have a panel to record on. It shows a loss, which offers no
        // feed, and it uses up whatever rewards are waiting.
        PanelBattleSub* panel = OpenResult(Result(1), fightType);
        if (!panel)
            return nullptr;
        panel->SetBattleStartExp();
        PanelManager::Instance()->SetPanelActive(PanelBattleSub::PanelName, false);
        Step(1);
        // The player now stands at the level after the battle, so the second opening compares
        // Level with the recorded start: 11 against 12 is a gain, 12 against 12 is not.
        PlayerGlobal::Instance()->level(Level);
        // Added after the first opening, which would otherwise have taken these rewards and left
        // the real result without cards.
        AddRewards(rewards);
        return OpenResult(param, fightType);
    }

    // Presses the timeline button and waits for the binder to receive the
    // post; the post's parameters.
    nlohmann::json Press(PanelBattleSub& panel)
    {
        // Counted before the click, so that a request arriving at once is still seen as new.
        const int before = binder.Requests();
        Click(panel.btnOrvoTimeline);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Frames must go on because the game's side of the request runs in them, and yielding
        // gives the binder time to answer. The limit is in real time, as the exchange does not
        // follow the stepped clock.
        while (binder.Requests() == before && std::chrono::steady_clock::now() < end) {
            Step(1);
            std::this_thread::yield();
        }
        const std::string posted = binder.LastParameter(302);
        // With nothing posted this parses an empty object, so the caller's comparison fails with a
        // readable value. The last argument makes malformed text give a discarded value instead of
        // an exception from the parser.
        return nlohmann::json::parse(posted.empty() ? std::string("{}") : posted, nullptr, false);
    }

    // Starts the binder with no accounts and points the plugin at it, so that posts arrive where
    // Press can count and read them. Needed before a press whose request is to be checked.
    void StartBinder()
    {
        std::string error;
        ASSERT_TRUE(binder.LoadAccounts(R"({"accounts": []})", error)) << error;
        ASSERT_TRUE(binder.Start(error)) << error;
        QXPlugin::SetAccbinderURL(binder.Url());
    }

    // Takes the message boxes instead of showing them. It is shared with the global services, so
    // the tests can read the boxes the panel opened.
    std::shared_ptr<HeldBoxes> boxes = std::make_shared<HeldBoxes>();
    devserver::DevAccountBinder binder;
    // The texts the posts and the win page show, the stage and the hero.
    DesignRows<UiStringDataPacket> texts{{Text(PanelUiDefine::COMMON, 17, "Next"),
                                          Text(PanelUiDefine::COMMON, 43, "Victory"),
                                          Text(PanelUiDefine::RANK_NAME, 2, "Silver"),
                                          Text(PanelUiDefine::RANK_NAME, 3, "Gold"),
                                          Text(PanelUiDefine::PANEL_MSGBOX, 44, "Posted to your timeline.")}};
    DesignRows<StageDataPacket> stages{{StageRow()}};
    DesignRows<HeroDataPacket> heroes{{HeroRow()}};
};

TEST_F(PanelBattleSubTimelineTest, AWinAboveTheStartingLevelOffersTheLevelFeed)
{
    // The first case meets every condition and each other case breaks one of them, so a failure
    // names the condition that is no longer kept.
    struct Case {
        const char* what;
        int provider;
        int startLevel;
        int winType;
        bool offered;
    } cases[] = {
        {"a level gained", QXOrvoGamePlugin::AuthProviderORVO, Level - 1, 2, true},
        {"signed in as a guest", QXOrvoGamePlugin::AuthProviderGuest, Level - 1, 2, false},
        {"the same level", QXOrvoGamePlugin::AuthProviderORVO, Level, 2, false},
        {"a loss", QXOrvoGamePlugin::AuthProviderORVO, Level - 1, 1, false},
        {"a draw", QXOrvoGamePlugin::AuthProviderORVO, Level - 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the panel opens, because the feeds are collected while the page is being
        // shown.
        QXOrvoGamePlugin::ownerProviderId = c.provider;
        PanelBattleSub* panel = OpenAfterBattleFrom(c.startLevel, Result(c.winType), ManagerMatch::FIGHT_FREE_1V1);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->btnOrvoTimeline.Get(), nullptr) << "the template has the button";
        // Feed 6 is the level feed. The button is visible exactly when the list has something to
        // post.
        EXPECT_EQ(panel->Timeline(), c.offered ? std::vector<int>{6} : std::vector<int>{});
        EXPECT_EQ(panel->btnOrvoTimeline->ActiveSelf(), c.offered);
        PanelManager::Instance()->SetPanelActive(PanelBattleSub::PanelName, false);
        Step(1);
    }
}

TEST_F(PanelBattleSubTimelineTest, TheRankPageAddsTheGradeFeedOnlyForAHigherGrade)
{
    // From rank 18, rank 20 is a new grade while 19 is still grade 0, so the pair sits on either
    // side of the grade's border.
    for (const int newrank : {20, 19}) {
        SCOPED_TRACE(newrank);
        BattleSubPram param = Result(2);
        param.oldrank = 18; // grade 0
        param.newrank = newrank;
        param.oldScore = 860;
        // Keeps score and rank in step at 20 points a rank: 40 points reach 900 for rank 20, and
        // 20 points reach 880 for rank 19.
        param.addScore = 20 * (newrank - 18);
        PanelBattleSub* panel = OpenAfterBattleFrom(Level - 1, param, ManagerMatch::FIGHT_RANK_1V1);
        ASSERT_NE(panel, nullptr);
        Step(static_cast<int>(2.2 / Frame));
        ASSERT_EQ(PanelBattleSub::BattleSubMode(), PanelBattleSub::eBattleSubMode::Rank);
        // Feed 13 is the grade feed. It joins the level feed already collected by the win page, so
        // the rank page adds to the list and doesn't replace it.
        EXPECT_EQ(panel->Timeline(), newrank == 20 ? (std::vector<int>{6, 13}) : std::vector<int>{6});
        EXPECT_TRUE(panel->btnOrvoTimeline->ActiveSelf());
        PanelManager::Instance()->SetPanelActive(PanelBattleSub::PanelName, false);
        Step(1);
    }
}

// The game-set page starts the list again: a won battle against the
// computer offers the stage feed alone, other battles nothing.
TEST_F(PanelBattleSubTimelineTest, TheGamesetPageOffersTheStageFeedForAWonBattleAgainstTheComputer)
{
    // The battle board needs the player's hero for the stage feed, and its id must match the
    // installed hero row.
    Hero({1, 1}, Me, 1).heroID = HeroId;
    struct Case {
        int fightType;
        int winType;
        bool offered;
    } cases[] = {
        {ManagerMatch::FIGHT_HERO_ADVENTURE, 2, true},
        {ManagerMatch::FIGHT_HERO_ADVENTURE, 1, false},
        {ManagerMatch::FIGHT_FREE_1V1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fightType << " " << c.winType);
        // Starting a level lower gives a won battle feed 6 on the win page. Finding 14 alone, or
        // nothing, afterwards proves that the game-set page cleared the list.
        PanelBattleSub* panel = OpenAfterBattleFrom(Level - 1, Result(c.winType), c.fightType);
        ASSERT_NE(panel, nullptr);
        UnlockTime(*panel);
        Click(panel->btnNext);
        Step(2);
        ASSERT_EQ(PanelBattleSub::BattleSubMode(), PanelBattleSub::eBattleSubMode::Gameset);
        EXPECT_EQ(panel->Timeline(), c.offered ? std::vector<int>{14} : std::vector<int>{});
        EXPECT_EQ(panel->btnOrvoTimeline->ActiveSelf(), c.offered);
        PanelManager::Instance()->SetPanelActive(PanelBattleSub::PanelName, false);
        Step(1);
    }
}

TEST_F(PanelBattleSubTimelineTest, EachFeedIsPostedWithItsTextsAndTheBoxSaysSo)
{
    StartBinder();
    Hero({1, 1}, Me, 1).heroID = HeroId;
    // The grade feed names the player's current rank, not the result's new one: 45 is grade 2 and
    // gives "Gold", the name numbered 3, whereas rank 20 would be grade 1 and give "Silver".
    PlayerGlobal::Instance()->Rank(45); // grade 2: the third rank name

    // The level feed, from the win page.
    PanelBattleSub* panel = OpenAfterBattleFrom(Level - 1, Result(2), ManagerMatch::FIGHT_FREE_1V1);
    ASSERT_NE(panel, nullptr);
    nlohmann::json posted = Press(*panel);
    EXPECT_EQ(posted.value("feedNo", ""), "6") << posted.dump();
    EXPECT_EQ(posted.value("object1", ""), std::to_string(Level));
    // The fallback "-" differs from the expected empty text, so the key must really be in the
    // post, with nothing in it.
    EXPECT_EQ(posted.value("object2", "-"), "");
    EXPECT_EQ(posted.value("user", "-"), "");
    // One box for each post; the list is never cleared, so it must hold three at the end of the
    // test.
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0]->title, "Posted to your timeline.");
    EXPECT_EQ(boxes->boxes[0]->msgType, MsgboxType::Confirm);
    EXPECT_FALSE(panel->btnOrvoTimeline->ActiveSelf()) << "posted once";
    PanelManager::Instance()->SetPanelActive(PanelBattleSub::PanelName, false);
    Step(1);

    // The grade feed alone (no level gained), from the rank page.
    BattleSubPram ranked = Result(2);
    ranked.oldrank = 18;
    ranked.newrank = 20;
    ranked.oldScore = 860;
    ranked.addScore = 40;
    // The battle starts at the level it ends with, so no level feed is collected and the press
    // posts the grade feed by itself.
    panel = OpenAfterBattleFrom(Level, ranked, ManagerMatch::FIGHT_RANK_1V1);
    ASSERT_NE(panel, nullptr);
    Step(static_cast<int>(2.2 / Frame));
    ASSERT_EQ(panel->Timeline(), std::vector<int>{13});
    posted = Press(*panel);
    EXPECT_EQ(posted.value("feedNo", ""), "13") << posted.dump();
    EXPECT_EQ(posted.value("object1", ""), "Gold");
    EXPECT_EQ(posted.value("object2", "-"), "");
    PanelManager::Instance()->SetPanelActive(PanelBattleSub::PanelName, false);
    Step(1);

    // The stage feed: the hero, the stage and the rewards shown.
    panel = OpenAfterBattleFrom(Level, Result(2), ManagerMatch::FIGHT_HERO_ADVENTURE, 2);
    ASSERT_NE(panel, nullptr);
    // Read on the result page, before the next button leads on; the stage feed must later carry
    // the same names.
    const std::string rewards = panel->RewardNames();
    EXPECT_FALSE(rewards.empty());
    UnlockTime(*panel);
    Click(panel->btnNext);
    Step(2);
    ASSERT_EQ(panel->Timeline(), std::vector<int>{14});
    posted = Press(*panel);
    EXPECT_EQ(posted.value("feedNo", ""), "14") << posted.dump();
    // The hero's title and the stage's name joined by a hyphen, from the two installed rows.
    EXPECT_EQ(posted.value("object1", ""), "Maren-Old Mill");
    EXPECT_EQ(posted.value("object2", ""), rewards);
    EXPECT_EQ(posted.value("user", "-"), "");
    EXPECT_EQ(boxes->boxes.size(), 3u);
}

TEST_F(PanelBattleSubTimelineTest, WithoutAHeroOnTheBoardTheStageFeedIsNotPosted)
{
    StartBinder();
    // No hero is placed, yet the feed is still offered: the hero is looked up when the button is
    // pressed, not when the list is made.
    PanelBattleSub* panel = OpenAfterBattleFrom(Level, Result(2), ManagerMatch::FIGHT_HERO_ADVENTURE);
    ASSERT_NE(panel, nullptr);
    UnlockTime(*panel);
    Click(panel->btnNext);
    Step(2);
    ASSERT_EQ(panel->Timeline(), std::vector<int>{14});
    const int before = binder.Requests();
    Click(panel->btnOrvoTimeline);
    EXPECT_THAT(Warnings(), ::testing::Contains(HasSubstr("no hero of the player's on the board")));
    ASSERT_EQ(boxes->boxes.size(), 1u) << "the box still closes the press";
    EXPECT_FALSE(panel->btnOrvoTimeline->ActiveSelf());
    // Gives a request that was started by mistake ten frames to go out before the count is
    // compared.
    for (int i = 0; i < 10; ++i)
        Step(1);
    EXPECT_EQ(binder.Requests(), before);
}

TEST_F(PanelBattleSubTimelineTest, ATemplateWithoutTheButtonCollectsNoFeeds)
{
    PanelBattleSub* panel = OpenResult(Result(1), ManagerMatch::FIGHT_FREE_1V1);
    ASSERT_NE(panel, nullptr);
    // Clearing the reference stands for a template that has no such button. The same panel object
    // is shown again below, so the change lasts.
    panel->btnOrvoTimeline = nullptr;
    PanelManager::Instance()->SetPanelActive(PanelBattleSub::PanelName, false);
    Step(1);
    PlayerGlobal::Instance()->level(Level + 1);
    panel = OpenResult(Result(2), ManagerMatch::FIGHT_FREE_1V1);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Timeline().empty());
    // With no button to click, the handler is called directly, with the next button as its sender.
    // An empty list must end in no post and no box.
    panel->OnSendTimeline(*panel->btnNext.Get());
    EXPECT_TRUE(boxes->boxes.empty()) << "nothing to post, no box";
}

// With the money reward's name and art for the reward cards.
class PanelBattleSubTimelineReferenceTest : public PanelBattleSubTimelineTest {
protected:
    // The id is the reward type AddRewards uses, so both cards of the reference picture get a
    // name.
    static RewardTypeGameData MoneyRow()
    {
        RewardTypeGameData row;
        row.id = 7;
        row.name = testing_support::HeldText("Coins");
        return row;
    }
    static IconDefineGameData MoneyIcon()
    {
        IconDefineGameData row;
        row.id = 1;
        row.icon = IconDefineGameData::ICON_DEF_REWARD_ICON;
        row.no = 101; // a small amount of money
        row.sprite = testing_support::HeldText("reward_amount_101");
        row.atlas = "art/atlas/rewards";
        return row;
    }
    DesignRows<RewardTypeDataPacket> rewardTypes{{MoneyRow()}};
    DesignRows<IconDefineDataPacket> icons{{MoneyIcon()}};
};

// At its design size: the win page of a battle that raised the player's
// level, the timeline button beside the next button.
TEST_F(PanelBattleSubTimelineReferenceTest, TheWinPageWithTheTimelineButtonMatchesItsReference)
{
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    // The renderer is attached before the panel opens, so it takes part in the frames that follow.
    // Here engine is an object, while engine:: still finds the namespace, since the lookup before
    // :: ignores variables.
    renderer.Attach(engine);
    PanelBattleSub* panel = OpenAfterBattleFrom(Level - 1, Result(2), ManagerMatch::FIGHT_DAILY, 2);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->btnOrvoTimeline->ActiveSelf());
    // Two cards end the animations at 2 + 0.4 + 0.5 = 2.9 s, so at 3.5 s nothing on the page moves
    // and the picture comes out the same on every run.
    Step(static_cast<int>(3.5 / Frame));
    testing_support::ExpectMatchesReference(device->ReadPixels(), "Panel_battle_sub_timeline");
    // Detached before renderer and device go out of scope at the end of the test.
    renderer.Detach();
}

class BattlePlayerRowTest : public PanelBattleSubTest {
protected:
    DesignRows<IconDefineDataPacket> icons{BigFrameIcon(1)};
    // Opens a won result and hands out row 0, or null if the panel did not open. The page's own
    // filling of the rows has not run, so the tests call SetInfo themselves.
    BattlePlayerHandler* Row()
    {
        PanelBattleSub* panel = OpenResult(Result(2), ManagerMatch::FIGHT_FREE_1V1);
        return panel ? panel->BattlePlayer[0].Get() : nullptr;
    }
    // Dereferences the lookup, so the id must belong to a player who has entered the battle.
    BattlePlayer& Player(std::uint32_t id) { return *BattleGlobal::Instance().GetBattlePlayer(id, 0); }
};

TEST_F(BattlePlayerRowTest, ARowShowsThePlayersNumbersAndHero)
{
    CharObject& hero = Hero({1, 1}, Me, 1);
    // Weapon id 0 marks an empty slot.
    hero.equipWeapon[0] = 0;
    BattlePlayer& me = Player(Me);
    // Four different numbers, so that a label showing another label's value is caught.
    me.Record.AddRecordData(RecordType::AttackPoint, 120);
    me.Record.AddRecordData(RecordType::HurtPoint, 45);
    me.Record.AddRecordData(RecordType::KillMinion, 3);
    me.Record.AddRecordData(RecordType::TotalMoney, 700);
    BattlePlayerHandler* row = Row();
    ASSERT_NE(row, nullptr);
    row->SetInfo(me);
    EXPECT_TRUE(row->GetGameObject().ActiveSelf());
    EXPECT_EQ(row->GetPlayerID(), Me);
    EXPECT_EQ(row->lbPlayerName->Text(), me.playerName());
    EXPECT_EQ(row->lbDamage->Text(), "120");
    EXPECT_EQ(row->lbHurt->Text(), "45");
    EXPECT_EQ(row->lbKill->Text(), "3");
    EXPECT_EQ(row->lbMoney->Text(), "700");
    EXPECT_FALSE(row->equipHandler[0]->GetGameObject().ActiveSelf()) << "an empty slot shows no icon";
    EXPECT_EQ(row->HeroIcon->_spFrame->SpriteName(), "hero_frame_big_1") << "rank grade 0";
}

TEST_F(BattlePlayerRowTest, AWeaponIconsClickOpensTheWeaponsDetailsAndAnEmptyOneNothing)
{
    Hero({1, 1}, Me, 1);
    PanelBattleSub* panel = OpenResult(Result(2), ManagerMatch::FIGHT_FREE_1V1);
    ASSERT_NE(panel, nullptr);
    UnlockTime(*panel);
    Click(panel->btnNext);
    // The game-set page shows the rows; they start, then their icons' listeners.
    Step(3);
    BattlePlayerHandler* row = panel->BattlePlayer[0].Get();
    ASSERT_NE(row, nullptr);
    ASSERT_GE(row->equipHandler.size(), 2u);
    WeaponSmallHandler& icon = *row->equipHandler[1];
    ASSERT_NE(icon.GetGameObject().GetComponent<QxEventListener>(), nullptr) << "bound when the row started";
    // Touches wait while the page's ordered entry runs; the slot is empty
    // until a weapon is set, so its icon is shown here by hand.
    icon.SetActive(true);
    Step(static_cast<int>(4.0 / Frame));
    PanelManager& panels = *PanelManager::Instance();
    // The empty slot has to come first: the details panel opened by weapon 1101 stays open, and
    // after it the check for 0 would fail.
    for (const int weapon : {0, 1101}) {
        icon.SetInfo(weapon, true);
        Click(engine::Ref<engine::GameObject>(&icon.GetGameObject()));
        EXPECT_EQ(panels.PanelState(ShowWeaponPram::PanelName), weapon > 0) << "weapon " << weapon;
    }
}

TEST_F(BattlePlayerRowTest, APlayersNameShowsAsTypedNotAsMarkup)
{
    Hero({1, 1}, Me, 1);
    BattlePlayer& me = Player(Me);
    // The name contains what the label would read as colour and style tags. Unescaped, those parts
    // would style the text instead of being shown.
    me.SetPlayerName("[ff0000]x[-][s]");
    BattlePlayerHandler* row = Row();
    ASSERT_NE(row, nullptr);
    row->SetInfo(me);
    EXPECT_EQ(row->lbPlayerName->Text(), engine::TextMarkup::Escape("[ff0000]x[-][s]"));
    // Stripping the escaped text gives back exactly what was typed, so the escaping hides no
    // character from the reader.
    EXPECT_EQ(engine::TextMarkup::Strip(row->lbPlayerName->Text()), "[ff0000]x[-][s]");
}

TEST_F(BattlePlayerRowTest, APlayerWithoutAHeroGetsNoRow)
{
    BattlePlayerHandler* row = Row();
    ASSERT_NE(row, nullptr);
    // Switched on first, so that finding it off afterwards can be put down to SetInfo.
    row->GetGameObject().SetActive(true);
    // Other has entered the battle but has no hero on the board, which is the case under test.
    row->SetInfo(Player(Other));
    EXPECT_FALSE(row->GetGameObject().ActiveSelf());
}

TEST_F(BattlePlayerRowTest, AComputerHerosTitleReplacesTheName)
{
    CharObject& hero = Hero({4, 6}, Other, 2);
    hero.isAIControl = true;
    // Supplies a computer player with a known title. The creator is a static setting shared by the
    // whole process.
    ChessFactory::SetAiCreator([](int, CharObject* unit, int aiIndex) -> std::unique_ptr<ComputerPlayer> {
        auto ai = std::make_unique<BaseAI>(unit, aiIndex);
        ai->SetTitle("The Warden");
        return ai;
    });
    // The creator is called from here, so it must be installed before this line and is taken out
    // right after, before another test could pick it up.
    hero.SetAIMode(1, 0);
    ChessFactory::SetAiCreator(nullptr);
    BattlePlayerHandler* row = Row();
    ASSERT_NE(row, nullptr);
    row->SetInfo(Player(Other));
    EXPECT_EQ(row->lbPlayerName->Text(), "The Warden");
}

TEST_F(BattlePlayerRowTest, RankBadgesWaitForTheirFeature)
{
    Hero({1, 1}, Me, 1);
    BattlePlayer& me = Player(Me);
    // Grade 2 selects the badge at index 2; the other badges must stay off even once the feature
    // is open.
    me.SetRankScore(45); // grade 2
    BattlePlayerHandler* row = Row();
    ASSERT_NE(row, nullptr);
    row->SetInfo(me);
    for (const auto& badge : row->spPlayerRank)
        EXPECT_FALSE(badge->GetGameObject().ActiveSelf()) << "feature 14 is locked";
    ServerBitArray unlocked;
    unlocked.SetBit(BattlePlayerHandler::RankFeature, true);
    FunctionStateManager::Instance().SetFunctionStateData(unlocked);
    // The feature is looked at while the row is being filled, so unlocking it has no effect on a
    // filled row until SetInfo runs again.
    row->SetInfo(me);
    for (std::size_t i = 0; i < row->spPlayerRank.size(); ++i)
        EXPECT_EQ(row->spPlayerRank[i]->GetGameObject().ActiveSelf(), i == 2) << i;
}

TEST_F(BattlePlayerRowTest, TheEntryAnimationLastsItsDelayAndTwoAndAHalfSecondsAndAFrame)
{
    Hero({1, 1}, Me, 1);
    BattlePlayer& me = Player(Me);
    me.Record.AddRecordData(RecordType::TotalMoney, 400);
    BattlePlayerHandler* row = Row();
    ASSERT_NE(row, nullptr);
    row->SetInfo(me);
    // The resting place of the name, read before the animation moves it, to check that the slide
    // ends where the layout put it.
    const float nameX = row->animRef.pname->GetTransform().LocalPosition().x;
    // The test runs the animation on its own executor, apart from the panel's, so that it controls
    // when the routine advances.
    QxCoroutineExecuter worker;
    bool done = false;
    // Takes the row and the flag as parameters, which a coroutine keeps in its own frame. The flag
    // is set when the animation it waits for has ended.
    auto run = [](BattlePlayerHandler* handler, bool* finished) -> Task {
        co_yield handler->coPlayAnimation(true, 0.5f);
        *finished = true;
    };
    worker + RoutinePtr(run(row, &done));
    // The first update runs the routine to its first wait. The name must already be at its start
    // position then, although the delay of 0.5 s has just begun.
    worker.Update();
    EXPECT_FLOAT_EQ(row->animRef.pname->GetTransform().LocalPosition().x, BattlePlayerHandler::SlideFromX);
    const double start = engine::Time::GameTime();
    double end = 0.0;
    // 200 frames bound the wait, and the ASSERT below reports an animation that did not end.
    for (int i = 0; i < 200 && !done; ++i) {
        Step(1);
        // Updated after the step, so that the routine sees the new frame's time.
        worker.Update();
        if (done)
            end = engine::Time::GameTime();
    }
    ASSERT_TRUE(done);
    // 0.5 s of delay, 2.5 s of animation and one closing frame. The two frames of tolerance cover
    // waits that end on frame borders.
    EXPECT_NEAR(end - start, 0.5 + 2.5 + Frame, 2.0 * Frame);
    EXPECT_NEAR(row->animRef.pname->GetTransform().LocalPosition().x, nameX, 1e-3f);
    EXPECT_EQ(row->lbMoney->Text(), "400") << "counted up";
    EXPECT_TRUE(row->fx->ActiveSelf()) << "the winning look";
}

} // namespace
} // namespace game::testing
