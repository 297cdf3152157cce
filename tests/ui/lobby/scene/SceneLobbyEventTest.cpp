// The lobby's event queue: a pass every half second, skipped whole while the
// lobby is busy, one event at a time in step order: the tutorials, the
// choice card, the daily bonus, the season result, the frame tip and the
// refresh of the recommended players.

#include "LobbyTestWorld.h"

#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "design/MailRewardDataPacket.h"
#include "engine/ui/UILabel.h"
#include "engine/core/Time.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "player/commerce/CommerceApply.h"
#include "player/commerce/ManagerDailyBonus.h"
#include "player/profile/ManagerMatch.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SinglePlayer.h"
#include "scenes/VyrGlobal.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/LobbySubScenes.h"
#include "support/LogCapture.h"
#include "panels/WidgetNeighbours.h"

#include "ui/shop/PanelDailyBonus.h"
#include "ui/social/PanelRankResult.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "panels/PanelTutorial.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using lobby_testing::RecordingSender;
using LobbyType = SubSceneHome::LobbyType;

// Gives the queue tests two observable signs. The recommended list being emptied shows that a pass
// got as far as its refresh, and the playing group shows that a tutorial step ran. A test sets the
// player up first, then enters the lobby, then runs frames until the sign appears or a frame limit
// passes.
class SceneLobbyEventTest : public LobbyTestWorld {
protected:
    // Runs before the base destructor and resets the static state that one leaves alone. A
    // left-over ChoiceID or tip flag would otherwise change which steps are due in the next test.
    ~SceneLobbyEventTest() override {
        ManagerFriend::Instance().InitMyFriendList();
        ManagerFriend::Instance().InitReCommendList();
        PanelChoice::ChoiceID = 0;
        VyrGlobal::isPlayFrameTipTutorial = false;
    }
    // `count` friends showing a weapon to rent, and one recommended player
    // without one, which a refresh empties away.
    void KnownRentableWeapons(int count) {
        // Ids start at 100 on every call, so a test that wants another count empties the friend
        // list first. A count of 0 is useful too: it adds just the recommended player whose
        // disappearance marks a refresh.
        ManagerFriend& friends = ManagerFriend::Instance();
        for (int i = 0; i < count; ++i) {
            auto player = friends.AddMyFriendList(100 + std::uint32_t(i));
            player->nWeapon = 7;
            player->bWeaponCanUse = true;
        }
        friends.AddReCommendList(900);
    }
    // An empty list counts as refreshed, so this says something only after a recommended player
    // has been added.
    bool Refreshed() const { return ManagerFriend::Instance().ReCommendList.empty(); }
    PanelTutorial* Tutorial() { return Panels().GetPanel<PanelTutorial>("Panel_tutorial"); }
    // Runs until the tutorial panel plays a group; 0 when none played.
    int PlayedGroup(int limit = 120) {
        // The condition is checked before the first frame, so a group already playing is returned
        // at once. The default 120 frames are 4 s, room for about eight passes.
        RunUntil([this] { return Tutorial() && Tutorial()->PlayingGroup() != 0; }, limit);
        return Tutorial() ? Tutorial()->PlayingGroup() : 0;
    }
    // The skip button ends the group playing.
    void FinishTutorial() {
        // Needs the tutorial panel to exist, so call it after PlayedGroup has returned a group.
        Tutorial()->OnSkipClick(*Tutorial()->SkipBtn);
        Run(2);
    }
};

TEST_F(SceneLobbyEventTest, TheFirstPassComesHalfASecondAfterTheQueueStarts) {
    ReturningPlayer();
    EnterLobby();
    const double start = engine::Time::GameTime();
    // Half a second is 15 frames of 1/30 s. The tolerance of 0.07 s allows about two frames either
    // way, since the clock is read only once EnterLobby has seen "home".
    ASSERT_TRUE(RunUntil([this] { return lobby->EventPasses() == 1; }, 60));
    // The queue started within a frame of "home".
    EXPECT_NEAR(engine::Time::GameTime() - start, 0.5, 0.07);
    ASSERT_TRUE(RunUntil([this] { return lobby->EventPasses() == 2; }, 60));
}

TEST_F(SceneLobbyEventTest, ElevenRentableWeaponsAskForRecommendationsEveryPassAndTwelveNever) {
    ReturningPlayer();
    // Eleven is the highest count that still asks for a refresh. The recommended player has no
    // weapon set and does not make it twelve.
    KnownRentableWeapons(11);
    EnterLobby();
    ASSERT_TRUE(RunUntil([this] { return Refreshed(); }, 60));
    // The first refresh emptied the list, so a new entry is needed to see that a later pass
    // refreshes again.
    ManagerFriend::Instance().AddReCommendList(901);
    ASSERT_TRUE(RunUntil([this] { return Refreshed(); }, 60));

    ManagerFriend::Instance().InitMyFriendList();
    KnownRentableWeapons(12);
    // 60 frames are 2 s, about four passes, and the recommended player must outlast them all.
    Run(60);
    EXPECT_FALSE(Refreshed());
}

TEST_F(SceneLobbyEventTest, APendingRequestAMissionNoteTheItemPackOrABattleSkipTheWholePass) {
    // The done list must not be empty here: ReturningPlayer would then mark every unlocked
    // function as done, and 167 would have no tutorial left to play.
    ReturningPlayer({167}, {1});
    KnownRentableWeapons(0);
    EnterLobby();
    struct Busy {
        const char* what;
        std::function<void(bool)> set;
    };
    // Lives outside the lambda and is captured by reference, so switching the case off cancels the
    // same request that switching it on sent.
    std::shared_ptr<FlashAsyncRequest> pending;
    const std::vector<Busy> cases{
        {"a pending request",
         [&pending](bool on) {
             if (on) {
                 pending = std::make_shared<FlashAsyncRequest>(999);
                 NetManager::Instance().SendAsync(pending);
             } else {
                 NetManager::Instance().CancelAsync(pending);
             }
         }},
        {"a mission note", [this](bool on) { global->missionNoteWaiting = on; }},
        {"the item pack", [](bool on) { SubSceneItemPack::ShowItemPack = on; }},
        {"a battle being entered", [](bool on) { ManagerMatch::Instance()->MapState(on ? 5 : 0); }},
    };
    for (const Busy& busy : cases) {
        SCOPED_TRACE(busy.what);
        busy.set(true);
        const int passes = lobby->EventPasses();
        // Skipped passes are counted as well, which is how the test knows that three of them went
        // by without effect.
        ASSERT_TRUE(RunUntil([&] { return lobby->EventPasses() >= passes + 3; }, 120));
        // Neither the function tutorial (step 2) nor the refresh (step 7) ran.
        EXPECT_EQ(Tutorial()->PlayingGroup(), 0);
        EXPECT_FALSE(Refreshed());
        // No frame runs between this and the next case's set(true), so no pass finds the lobby
        // free until the loop is over.
        busy.set(false);
    }
    // Group 2 now plays, which proves the tutorial was due all along and only held back by the
    // busy states.
    EXPECT_EQ(PlayedGroup(), 2);
}

TEST_F(SceneLobbyEventTest, AFunctionTutorialPlaysOnHomeInHomeModeAndIsMarked) {
    // Function 172 is unlocked without its tutorial (its group is 1); the
    // frame tip was seen.
    ReturningPlayer({172}, {1}, {SceneLobby::UITutorialFrameTip});
    EnterLobby();
    // Moves the lobby away from both things the tutorial needs, the home page and the home mode,
    // so that the checks below show the queue restoring them.
    SubSceneHome::SetLobbyShowType(LobbyType::Daily);
    lobby->SwitchSubScene("mail");
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "mail"; }));
    EXPECT_EQ(PlayedGroup(), 1);
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::Home);
    EXPECT_EQ(lobby->SubSceneName(), "home");
    // Nothing is sent while the group is still playing; the mark goes out when it ends.
    EXPECT_TRUE(sender->sent.empty());
    FinishTutorial();
    // The last number is the function's id. The 2 before it goes with function tutorials; the UI
    // tutorial test below expects a 3 in that place.
    EXPECT_EQ(sender->sent, (std::vector<RecordingSender::Command>{{19, 2, 172}}));
    // 40 frames cover at least two more passes, so a function still due would have started again.
    Run(40);
    EXPECT_EQ(Tutorial()->PlayingGroup(), 0);
}

TEST_F(SceneLobbyEventTest, FunctionsOneSixtySevenAndOneSeventyAreNotMarkedAndPlayAgain) {
    ReturningPlayer({167}, {1});
    EnterLobby();
    EXPECT_EQ(PlayedGroup(), 2);
    FinishTutorial();
    EXPECT_TRUE(sender->sent.empty());
    // No command marked the function, so a later pass finds it due once more.
    EXPECT_EQ(PlayedGroup(), 2);
}

// The sample data lacks tutorial rows the sample player asks for: that is
// no error at every lobby entry, but a warning once a run.
TEST_F(SceneLobbyEventTest, AFunctionWithoutARowIsMarkedAndWarnedAboutAtMostOnce) {
    // Created before the lobby is entered, so lines logged during entry are captured too.
    testing_support::LogCapture log;
    ReturningPlayer({55}, {1});
    EnterLobby();
    ASSERT_TRUE(RunUntil([this] { return !sender->sent.empty(); }, 60));
    EXPECT_EQ(sender->sent, (std::vector<RecordingSender::Command>{{19, 2, 55}}));
    int warnings = 0;
    for (const auto& line : log.Lines(engine::LogType::Warning))
        warnings += line.find("function 55 has no tutorial") != std::string::npos;
    // Zero is accepted as well: the warning comes once a run, and an earlier test in the same
    // process may already have used it up.
    EXPECT_LE(warnings, 1);
    for (const auto& line : log.Lines(engine::LogType::Error))
        EXPECT_EQ(line.find("Tutorial"), std::string::npos) << line;
    EXPECT_EQ(Tutorial()->PlayingGroup(), 0);
}

TEST_F(SceneLobbyEventTest, TheLevelRewardTutorialPlaysGroup104AndMarksUITutorialTen) {
    // The adventure page's own first-visit tutorial (UI tutorial 14) is seen.
    ReturningPlayer({}, {}, {14});
    StageManager::Instance().SetStageOpen(15001, true);
    StageManager::Instance().SetStagefinishStar(15001, 0, true);
    ClientPrefs::SetLastUseHeroID(1);
    // This mode is static and the fixture does not reset it, so the test sets it back to None at
    // its end.
    PanelLobby_Adventure::_mode = PanelLobby_Adventure::eAdventureMode::Practice;
    EnterLobby();
    SubSceneHome::SetLobbyShowType(LobbyType::AdventureList);
    EXPECT_EQ(PlayedGroup(), SceneLobby::TutorialLevelReward);
    FinishTutorial();
    EXPECT_EQ(sender->sent, (std::vector<RecordingSender::Command>{{19, 3, 10}}));
    PanelLobby_Adventure::_mode = PanelLobby_Adventure::eAdventureMode::None;
}

// The popup shows a page with this content.
bool RankPageShows(PanelRankResult* popup, const std::string& content) {
    // A null or hidden popup counts as not showing, which lets RunUntil poll this before the page
    // is up.
    return popup && popup->IsActive() && popup->lbContent->Text() == content;
}

void CloseRankPage(PanelRankResult* popup) {
    engine::UICamera::Notify(popup->btnClose.Get(), [](engine::UIEventHandler& h) { h.OnClick(); });
}

TEST_F(SceneLobbyEventTest, TheSeasonResultShowsThenItsRewardRowThenIsCleared) {
    ReturningPlayer();
    // The value 2 is used three ways: the grade name is looked up at 2 + 1 = 3, the grade object
    // at index 2, and the mail reward row at 100 + 2 = 102.
    PlayerGlobal::Instance()->Rank_Result = 2;
    EnterLobby();
    auto* popup = Panels().GetPanel<PanelRankResult>(PanelRankResult::PanelName);
    ASSERT_NE(popup, nullptr);
    const std::string grade = GameData::GetUIString(PanelUiDefine::RANK_NAME, 3);
    ASSERT_TRUE(RunUntil([&] { return RankPageShows(popup, grade); }, 60));
    EXPECT_TRUE(popup->RankGrade->ActiveSelf());
    EXPECT_TRUE(popup->goGrade[2]->ActiveSelf());
    Run(10);
    CloseRankPage(popup);
    const MailRewardDataGameData* row = GameData::Instance().GetMailRewardData(102);
    ASSERT_NE(row, nullptr);
    const std::string reward = PanelRankResult::RewardText(row->reward_type, row->reward_id, row->reward_count);
    ASSERT_TRUE(RunUntil([&] { return RankPageShows(popup, reward) && popup->TreasureBox->ActiveSelf(); }, 30));
    // Closing the grade page alone does not clear the result; it goes to 0 only after the reward
    // page is closed too.
    EXPECT_EQ(PlayerGlobal::Instance()->Rank_Result, 2);
    Run(10);
    CloseRankPage(popup);
    ASSERT_TRUE(RunUntil([] { return PlayerGlobal::Instance()->Rank_Result == 0; }, 30));
    // Long enough for two more passes, which must not bring the popup back.
    Run(40);
    EXPECT_FALSE(Active(PanelRankResult::PanelName));
}

TEST_F(SceneLobbyEventTest, ASeasonResultWithoutARewardRowShowsNoRewardAndIsCleared) {
    testing_support::LogCapture log;
    ReturningPlayer();
    // By the same sums 40 gives name 41 and reward row 140. That row does not exist, so one close
    // is enough to clear the result and a warning names the row.
    PlayerGlobal::Instance()->Rank_Result = 40;
    EnterLobby();
    auto* popup = Panels().GetPanel<PanelRankResult>(PanelRankResult::PanelName);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(RunUntil([&] { return RankPageShows(popup, GameData::GetUIString(PanelUiDefine::RANK_NAME, 41)); }, 60));
    Run(10);
    CloseRankPage(popup);
    ASSERT_TRUE(RunUntil([] { return PlayerGlobal::Instance()->Rank_Result == 0; }, 30));
    EXPECT_FALSE(Active(PanelRankResult::PanelName));
    bool logged = false;
    for (const auto& line : log.Lines(engine::LogType::Warning))
        logged = logged || line.find("no mail reward row 140") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(SceneLobbyEventTest, TheDailyBonusNeedsItsFunctionAndTutorialAndOpensItsPageWithTheGroup) {
    // With no done list given, both functions count as unlocked and as having their tutorials
    // done.
    ReturningPlayer({SceneLobby::FunctionDailyBonus, SceneLobby::FunctionTutorialDailyBonus});
    PlayerApply::DailyBonus(std::vector<PlayerApply::DailyBonusEntry>{{1, 1, 0}});
    // A precondition: with no untaken bonus the index would be negative and the page would have no
    // reason to open.
    ASSERT_GE(ManagerDailyBonus::Instance()->GetUnTakeIndex(), 0);
    EnterLobby();
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "dailybonus"; }, 60));
    ASSERT_TRUE(RunUntil([this] { return Active("PANEL_daily_bonus"); }, 30));
    EXPECT_EQ(Panels().GetPanel<PanelDailyBonus>(PanelDailyBonus::PanelName)->DailyBounsGroup,
              ManagerDailyBonus::Instance()->GetUnTakeIndex());
    EXPECT_FALSE(PanelFrame::bannerTopActive());
    // No frame tip while a daily bonus is left.
    Run(40);
    EXPECT_EQ(Tutorial()->PlayingGroup(), 0);
}

TEST_F(SceneLobbyEventTest, WithoutTheDailyBonusPanelTheLobbyGoesBackAndLogsOnce) {
    // Must come before EnterLobby, so that the lobby loads its panels from the reduced copy. The
    // old resource root returns when the test body ends.
    lobby_testing::ResourcesWithout resources({"PANEL_daily_bonus", "Panel_choice"});
    testing_support::LogCapture log;
    ReturningPlayer({SceneLobby::FunctionDailyBonus, SceneLobby::FunctionTutorialDailyBonus});
    PlayerApply::DailyBonus(std::vector<PlayerApply::DailyBonusEntry>{{1, 1, 0}});
    PanelChoice::ChoiceID = 3;
    EnterLobby();
    const int passes = lobby->EventPasses();
    // Four further passes give the queue several chances to meet the missing panels, yet each may
    // be logged only once.
    ASSERT_TRUE(RunUntil([&] { return lobby->EventPasses() >= passes + 4; }, 200));
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "home"; }, 30));
    EXPECT_TRUE(PanelFrame::bannerTopActive());
    EXPECT_EQ(PanelFrame::bannerBottomMode(), PanelFrame::eFrameBottom::Show);
    int dailyLines = 0, choiceLines = 0;
    for (const auto& line : log.Lines(engine::LogType::Warning)) {
        if (line.find("waits for PANEL_daily_bonus") != std::string::npos) ++dailyLines;
        if (line.find("waits for Panel_choice") != std::string::npos) ++choiceLines;
    }
    EXPECT_EQ(dailyLines, 1);
    EXPECT_EQ(choiceLines, 1);
    // The queue goes on: the refresh still comes.
    KnownRentableWeapons(0);
    ASSERT_TRUE(RunUntil([this] { return Refreshed(); }, 60));
}

TEST_F(SceneLobbyEventTest, AChoiceCardShowsItsPanelAndHoldsTheQueueUntilPicked) {
    ReturningPlayer();
    PanelChoice::ChoiceID = 4;
    EnterLobby();
    ASSERT_TRUE(RunUntil([this] { return Active("Panel_choice"); }, 60));
    // Added only once the choice panel is up, so an earlier pass cannot have refreshed the list
    // already.
    KnownRentableWeapons(0);
    Run(40);
    EXPECT_FALSE(Refreshed());
    // Setting the id to 0 stands in for the pick, and the queue then reaches the refresh again.
    PanelChoice::ChoiceID = 0;
    ASSERT_TRUE(RunUntil([this] { return Refreshed(); }, 60));
}

TEST_F(SceneLobbyEventTest, TheFrameTipPlaysOnceOnHomeWhenTheDailyBonusIsTaken) {
    // No daily bonus is handed out and no UI tutorial is marked as seen, so the frame tip is what
    // remains due.
    ReturningPlayer({SceneLobby::FunctionTutorialDailyBonus});
    EnterLobby();
    EXPECT_EQ(PlayedGroup(), SceneLobby::TutorialFrameTip);
    FinishTutorial();
    EXPECT_TRUE(VyrGlobal::isPlayFrameTipTutorial);
    Run(40);
    EXPECT_EQ(Tutorial()->PlayingGroup(), 0);
}

} // namespace
} // namespace game
