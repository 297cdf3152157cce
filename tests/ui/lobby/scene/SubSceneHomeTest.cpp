// The lobby's home sub scene: its modes with their pages, music and frame,
// the hero carousel wait, the battle request's refusals and the side menus'
// animations.

#include "LobbyTestWorld.h"

#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "net/NetManager.h"
#include "core/QxCoroutineExecuter.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "scenes/ISideMenuEntry.h"
#include "scenes/LobbyBackground.h"
#include "ui/lobby/scene/IHeroScroll.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "panels/WidgetNeighbours.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using LobbyType = SubSceneHome::LobbyType;
using Bottom = PanelFrame::eFrameBottom;

const std::string MusicHome = "asset/music/bgm_lobby";
const std::string MusicSystem = "asset/music/bgm_system";
const std::string MusicPve = "asset/music/bgm_adventure";

class SubSceneHomeTest : public LobbyTestWorld {
protected:
    // Every test starts from a lobby that has already reached Home. The music played on the way
    // there is dropped, so each test compares only the tracks its own mode changes ask for.
    void SetUp() override {
        ReturningPlayer();
        EnterLobby();
        game->music.clear();
    }
    std::string ShownValue(const char* panel) {
        return Panels().GetPanel<LobbyStandInPanel>(panel)->ShownValue();
    }
    // Gives the invitations different player IDs, counting up from 500, and a timer of 60 seconds,
    // far longer than the few frames these tests run, so none runs out on its own.
    void QueueInvites(int count) {
        for (int i = 0; i < count; ++i) {
            auto invite = std::make_shared<SingleInvite>();
            invite->FightType = 4;
            invite->PlayerID = 500 + std::uint32_t(i);
            invite->timer.Start(60.0f);
            ManagerMatch::Instance()->AddInvite(invite);
        }
    }
};

TEST_F(SubSceneHomeTest, FromDailyToAdventureTheAdventurePageShowsWithItsMusicAndFrame) {
    SubSceneHome::SetLobbyShowType(LobbyType::Daily);
    Run(1);
    EXPECT_TRUE(Active("Panel_lobby_Daily"));
    QueueInvites(2);
    // Counted after the invitations are queued and right before the switch, so the difference at
    // the end comes from the mode change alone.
    const std::size_t pending = NetManager::Instance().PendingCount();
    SubSceneHome::SetLobbyShowType(LobbyType::Adventure, 7);
    Run(1);
    EXPECT_FALSE(Active("Panel_lobby_Daily"));
    EXPECT_TRUE(Active("Panel_lobby_Adventure"));
    // Daily and Adventure share one track, and each mode change asks for it again, so it is listed
    // twice.
    EXPECT_EQ(game->music, (std::vector<std::string>{MusicPve, MusicPve}));
    EXPECT_EQ(LobbyBackground::displaybackGround, 3);
    EXPECT_EQ(PanelFrame::displaybackGround, 3);
    EXPECT_EQ(PanelFrame::bannerBottomMode(), Bottom::ShowHeroBtn);
    EXPECT_FALSE(PanelFrame::bannerTopActive());
    // The frame's invitations were refused, each with its request 58.
    EXPECT_EQ(ManagerMatch::Instance()->InviteCount(), 0u);
    EXPECT_EQ(ManagerMatch::Instance()->CurInvite(), nullptr);
    // One request for each of the two refused invitations.
    EXPECT_EQ(NetManager::Instance().PendingCount(), pending + 2);
}

TEST_F(SubSceneHomeTest, HomeAndSystemPlayTheirMusicShowTheTopBannerAndKeepInvitations) {
    SubSceneHome::SetLobbyShowType(LobbyType::System);
    // Music, frame and background are checked without running a frame, so SetLobbyShowType must
    // apply them before it returns.
    EXPECT_EQ(game->music, std::vector<std::string>{MusicSystem});
    EXPECT_FALSE(PanelLobby::EnableFree());
    EXPECT_EQ(LobbyBackground::displaybackGround, 6);
    EXPECT_TRUE(PanelFrame::bannerTopActive());
    EXPECT_EQ(PanelFrame::bannerBottomMode(), Bottom::Show);
    QueueInvites(1);
    SubSceneHome::SetLobbyShowType(LobbyType::Home);
    EXPECT_EQ(game->music, (std::vector<std::string>{MusicSystem, MusicHome}));
    EXPECT_TRUE(PanelLobby::EnableFree());
    EXPECT_TRUE(PanelFrame::bannerTopActive());
    EXPECT_EQ(LobbyBackground::displaybackGround, 0);
    // Going to Home must not refuse invitations, in contrast to the switch to Adventure, which
    // empties the queue.
    EXPECT_EQ(ManagerMatch::Instance()->InviteCount(), 1u);
}

TEST_F(SubSceneHomeTest, TheCurrentModeAgainChangesNothing) {
    SubSceneHome::SetLobbyShowType(LobbyType::Event, 3);
    // The two frames let the page open and the panels settle, so that a dirty flag seen later can
    // only come from the repeated call.
    Run(2);
    ASSERT_TRUE(Active("Panel_lobby_Event"));
    game->music.clear();
    // Event hides the top banner, so showing it by hand leaves a mark: if the repeated mode set
    // its frame again, the banner would be off afterwards.
    PanelFrame::bannerTopActive(true);
    Run(2);
    // The mode is the same and only the value differs, 9 instead of 3. That is not enough to count
    // as a change.
    SubSceneHome::SetLobbyShowType(LobbyType::Event, 9);
    EXPECT_TRUE(game->music.empty());
    EXPECT_TRUE(PanelFrame::bannerTopActive());
    EXPECT_FALSE(Panels().GetPanel("Panel_lobby")->IsDirty());
    EXPECT_FALSE(Panels().GetPanel("Panel_frame")->IsDirty());
}

TEST_F(SubSceneHomeTest, EachModeSetsItsFrame) {
    struct Case {
        LobbyType mode;
        bool banner;
        Bottom bottom;
        int background;
    };
    // Neighbouring cases always differ in mode, since setting the current mode again does nothing.
    // Home comes last because the fixture already starts there, and as the first case it would
    // test nothing.
    for (const Case& c : {Case{LobbyType::Match, false, Bottom::ShowHeroBtn, 1},
                          Case{LobbyType::Daily, false, Bottom::ShowHeroBtn, 2},
                          Case{LobbyType::AdventureList, false, Bottom::Hide, 3},
                          Case{LobbyType::PvpEvent, false, Bottom::ShowHeroBtn, 3},
                          Case{LobbyType::Legend_Friend, false, Bottom::Hide, 4},
                          Case{LobbyType::Event, false, Bottom::ShowHeroBtn, 5},
                          Case{LobbyType::Home, true, Bottom::Show, 0}}) {
        SubSceneHome::SetLobbyShowType(c.mode);
        EXPECT_EQ(PanelFrame::bannerTopActive(), c.banner) << int(c.mode);
        EXPECT_EQ(PanelFrame::bannerBottomMode(), c.bottom) << int(c.mode);
        EXPECT_EQ(LobbyBackground::displaybackGround, c.background) << int(c.mode);
    }
    // None is no look: the frame stays as it is.
    SubSceneHome::SetFrame(LobbyType::None);
    EXPECT_EQ(LobbyBackground::displaybackGround, 0);
}

TEST_F(SubSceneHomeTest, ThePredicatesAskTheCurrentModeForNone) {
    SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
    // Without an argument the predicates use the current mode, Adventure.
    EXPECT_TRUE(SubSceneHome::isPveMode());
    EXPECT_TRUE(SubSceneHome::isAdventure());
    // An argument replaces the current mode: Match is not a PvE mode, even though the lobby is in
    // Adventure at this moment.
    EXPECT_FALSE(SubSceneHome::isPveMode(LobbyType::Match));
    EXPECT_TRUE(SubSceneHome::isPvpMode(LobbyType::Match_Friend));
    EXPECT_TRUE(SubSceneHome::isFriendMode(LobbyType::Legend_Friend));
    EXPECT_TRUE(SubSceneHome::isLegend(LobbyType::Legend_Friend));
    EXPECT_TRUE(SubSceneHome::isSystemMode(LobbyType::System));
    EXPECT_TRUE(SubSceneHome::isPvpEventMode(LobbyType::PvpEventList));
    EXPECT_FALSE(SubSceneHome::isHome());
}

TEST_F(SubSceneHomeTest, InTheListModesEnablingHomeLeavesTheHomePanelHidden) {
    SubSceneHome::SetLobbyShowType(LobbyType::AdventureList);
    // Leaving home hides its page but not the frame, and the chosen mode is kept while another sub
    // scene is shown.
    lobby->SwitchSubScene("mail");
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "mail"; }));
    Run(2);
    EXPECT_FALSE(Active("Panel_lobby"));
    EXPECT_FALSE(Active("Panel_lobby_Adventure"));
    EXPECT_TRUE(Active("Panel_frame"));
    lobby->SwitchSubScene("home");
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "home"; }));
    Run(2);
    // Coming back restores the kept list mode: its adventure page returns and the frame's bottom
    // stays hidden, while the general home panel must not appear beside it.
    EXPECT_FALSE(Active("Panel_lobby"));
    EXPECT_TRUE(Active("Panel_lobby_Adventure"));
    EXPECT_EQ(PanelFrame::bannerBottomMode(), Bottom::Hide);
}

TEST_F(SubSceneHomeTest, TheHeroScrollerWaitEndsWhenTheCarouselStops) {
    // A carousel that swipes until told otherwise.
    class Swiping final : public engine::Component, public IHeroScroll {
    public:
        engine::Component& ScrollComponent() override { return *this; }
        void EnableFree(bool) override {}
        void SetHeroList(const std::vector<SingleHero*>&) override {}
        void SetRank(int) override {}
        void SlideTo(int, std::function<bool()>) override {}
        void SlideTo(int, float, bool) override {}
        int GetCurHeroID() const override { return 0; }
        int GetCurSkinIndex() const override { return 0; }
        bool IsSwipeing() const override { return swiping; }
        // The wait depends on this flag alone, so the test can decide in which update the carousel
        // comes to rest.
        bool swiping = true;
    };
    auto* carousel = engine::GameObject::Create("HeroScroller")->AddComponent<Swiping>();
    // The linked carousel is reached through static access and not through the lobby, so the test
    // can use its own in place of the lobby's.
    SubSceneHome::LobbyHeroScroller().Link(*carousel);
    QxCoroutineExecuter worker;
    bool ended = false;
    // The flag is passed as a parameter and not captured. A coroutine lambda's captures belong to
    // the lambda object, which is gone after this statement, while its parameters live on in the
    // coroutine frame.
    worker + RoutinePtr([](bool& flag) -> Task {
        co_yield SubSceneHome::coWaitHeroScrollerComplete();
        flag = true;
    }(ended));
    // Several updates while the carousel moves show that the wait goes on, not merely that it
    // takes one update to begin.
    for (int i = 0; i < 3; ++i) worker.Update();
    EXPECT_FALSE(ended);
    carousel->swiping = false;
    for (int i = 0; i < 3; ++i) worker.Update();
    EXPECT_TRUE(ended);
    // The link is static and has to be removed before the next test. Without a carousel the
    // scroller reports that it is not swiping, so a wait would not hang on it.
    SubSceneHome::LobbyHeroScroller().Unlink();
    EXPECT_FALSE(SubSceneHome::LobbyHeroScroller().IsSwipeing());
}

TEST_F(SubSceneHomeTest, ABattleIsNotRequestedForStageZeroOrDuringABattle) {
    const std::size_t pending = NetManager::Instance().PendingCount();
    QxCoroutineExecuter worker;
    // The worker belongs to the test and is advanced by hand, so the routine's first step runs
    // inside the Update call below. A request would show up as one more pending entry.
    worker + RoutinePtr(SubSceneHome::coRequestBattle(0, 9, {1}, {0}));
    worker.Update();
    EXPECT_EQ(NetManager::Instance().PendingCount(), pending);
    // Puts the match into a state that counts as being in a battle. Stage 1001 is not zero, so
    // only this state can be the reason for the second refusal.
    ManagerMatch::Instance()->MapState(5);
    worker + RoutinePtr(SubSceneHome::coRequestBattle(1001, 9, {1}, {0}));
    worker.Update();
    EXPECT_EQ(NetManager::Instance().PendingCount(), pending);
    // The match manager is a singleton, so its state is set back before anything else uses it.
    ManagerMatch::Instance()->MapState(0);
    StageManager::Instance().lastCompleteStage = 4001;
    lobby->GetSubScene<SubSceneHome>()->ClearLastStageID();
    EXPECT_EQ(StageManager::Instance().lastCompleteStage, 0);
}

// A menu entry that keeps what the animations give it.
class Entry final : public ISideMenuEntry {
public:
    Entry() : object(engine::GameObject::Create("entry")) {}
    engine::Transform& EntryTransform() override { return object->GetTransform(); }
    void setTextColor(const engine::Color& c) override { color = c; }
    void setBackSpriteColor(bool active) override { backActive = active; }
    float X() const { return object->GetTransform().LocalPosition().x; }
    float Y() const { return object->GetTransform().LocalPosition().y; }
    engine::GameObject* object;
    // Starts with all channels at 0, so both white (1) and gray (0.5) can be told apart from a
    // colour that was never set.
    engine::Color color{0, 0, 0, 0};
    bool backActive = false;
};

class SideMenuTest : public LobbyTestWorld {
protected:
    SideMenuTest() {
        // The entries sit in an array member of the fixture, so these pointers stay valid for the
        // whole test.
        for (auto& entry : entries) pointers.push_back(&entry);
        for (int i = 0; i < 4; ++i) {
            backs.push_back(&engine::GameObject::Create("back")->GetTransform());
        }
        indicator = &engine::GameObject::Create("indicator")->GetTransform();
    }
    // Advances the engine in steps of 0.01 s. The small tolerance absorbs the rounding error of
    // the repeated addition, which could otherwise add a frame: 0.29 s gives 29 steps.
    void RunSeconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.01) engine.Frame(0.01);
    }
    std::array<Entry, 4> entries;
    std::vector<ISideMenuEntry*> pointers;
    std::vector<engine::Transform*> backs;
    engine::Transform* indicator = nullptr;
};

TEST_F(SideMenuTest, UpdatePlacesTheChosenEntryAtMinus40WhiteAndTheOthersAtMinus21Gray) {
    SubSceneHome::UpdateBtnAinm(pointers, 1);
    for (int i = 0; i < 4; ++i) {
        // The rows are 80 apart going down: 0, -80, -160 and -240. Positions and colours are set
        // directly, without running a frame.
        EXPECT_FLOAT_EQ(entries[i].Y(), -80.0f * float(i));
        EXPECT_FLOAT_EQ(entries[i].X(), i == 1 ? -40.0f : -21.0f);
        EXPECT_EQ(entries[i].backActive, i == 1);
        EXPECT_FLOAT_EQ(entries[i].color.r, i == 1 ? 1.0f : 0.5f);
    }
}

TEST_F(SideMenuTest, ResetHidesEveryEntryAtTwoHundredAndFlattensTheBackSprites) {
    SubSceneHome::ResetBtn(pointers, backs, indicator);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(entries[i].X(), 200.0f);
        EXPECT_FLOAT_EQ(entries[i].Y(), -80.0f * float(i));
        EXPECT_FLOAT_EQ(backs[i]->LocalScale().y, 0.0f);
    }
    // The indicator is moved out to the same x as the entries and waits at the height of row 1,
    // which is -80.
    EXPECT_FLOAT_EQ(indicator->LocalPosition().x, 200.0f);
    EXPECT_FLOAT_EQ(indicator->LocalPosition().y, -80.0f);
}

TEST_F(SideMenuTest, TheResetAnimationWithTwoBlanksDelaysEntriesZeroToTwoByThreeTenthsAndEntryThreeByFour) {
    // The base delay is 0.3 s, and entries beyond the number of blanks wait longer. Entry 2 is
    // still within the two blanks, while entry 3 is one past them and gets 0.3 + 0.1 = 0.4 s.
    EXPECT_FLOAT_EQ(SubSceneHome::StaggerDelay(0, 2), 0.3f);
    EXPECT_FLOAT_EQ(SubSceneHome::StaggerDelay(2, 2), 0.3f);
    EXPECT_FLOAT_EQ(SubSceneHome::StaggerDelay(3, 2), 0.4f);
    SubSceneHome::PlayResetBtnAnim(pointers, backs, 0, 2, 0.8f);
    for (const Entry& entry : entries) EXPECT_FLOAT_EQ(entry.X(), 200.0f);
    // Stops just short of the shortest delay, so no entry may have moved yet.
    RunSeconds(0.29);
    for (const Entry& entry : entries) EXPECT_FLOAT_EQ(entry.X(), 200.0f);
    // 0.3 s delay + 0.15 s move: entries 0 to 2 are in place, entry 3 is still moving.
    RunSeconds(0.18);
    EXPECT_FLOAT_EQ(entries[0].X(), -40.0f);
    EXPECT_FLOAT_EQ(entries[1].X(), -21.0f);
    EXPECT_FLOAT_EQ(entries[2].X(), -21.0f);
    EXPECT_GT(entries[3].X(), -21.0f);
    EXPECT_LT(entries[3].X(), 200.0f);
    // Now at 0.57 s, past the end of entry 3's move at 0.4 + 0.15 = 0.55 s.
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(entries[3].X(), -21.0f);
    // The back sprites grow to the last argument of the call, 0.8, and not to full height.
    for (engine::Transform* back : backs) EXPECT_FLOAT_EQ(back->LocalScale().y, 0.8f);
    EXPECT_FLOAT_EQ(entries[0].color.g, 1.0f);
    EXPECT_FLOAT_EQ(entries[3].color.g, 0.5f);
}

TEST_F(SideMenuTest, TheOutAnimationMovesEveryEntryOutAtOnce) {
    // Brings the entries to their visible places first, because the fixture's entries would
    // otherwise not start from the positions the animation moves them away from.
    SubSceneHome::UpdateBtnAinm(pointers, 2);
    for (engine::Transform* back : backs) back->SetLocalScale({1.0f, 1.0f, 1.0f});
    SubSceneHome::PlayOutBtnAnim(pointers, indicator, backs, 2);
    // Just over the 0.15 s of one move. All four are out by then, so this direction has no
    // stagger.
    RunSeconds(0.16);
    for (const Entry& entry : entries) EXPECT_FLOAT_EQ(entry.X(), 200.0f);
    // The chosen row is 2, and 2 * -80 = -160.
    EXPECT_FLOAT_EQ(indicator->LocalPosition().y, -160.0f);
    // The back sprites are given longer than the entries: they must be flat after 0.56 s in total.
    RunSeconds(0.4);
    for (engine::Transform* back : backs) EXPECT_FLOAT_EQ(back->LocalScale().y, 0.0f);
}

TEST_F(SideMenuTest, TheIndicatorJumpsOutAndSlidesInLateOnAResetButAtOnceOtherwise) {
    // On a reset the indicator jumps out to x 200 at the height of its row, 4 * -80 = -320, before
    // any frame has run.
    SubSceneHome::SetIndicator(indicator, 4, true, 1);
    EXPECT_FLOAT_EQ(indicator->LocalPosition().x, 200.0f);
    EXPECT_FLOAT_EQ(indicator->LocalPosition().y, -320.0f);
    // Delay (4 - 1) * 0.1 + 0.3 = 0.6 s.
    RunSeconds(0.59);
    EXPECT_FLOAT_EQ(indicator->LocalPosition().x, 200.0f);
    // Brings the total to 0.76 s, just past the 0.6 s delay plus the 0.15 s slide.
    RunSeconds(0.17);
    EXPECT_FLOAT_EQ(indicator->LocalPosition().x, -40.0f);
    // Without a reset there is no jump and no delay, so 0.16 s is enough to reach row 1 at -80.
    SubSceneHome::SetIndicator(indicator, 1, false, 0);
    RunSeconds(0.16);
    EXPECT_FLOAT_EQ(indicator->LocalPosition().y, -80.0f);
}

} // namespace
} // namespace game
