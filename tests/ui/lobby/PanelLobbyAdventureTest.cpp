// The adventure page against the development server: its stage list and
// rows, the stage entry, the first-stage purchase, the special rewards and
// the reveals after a battle and a purchase.

#include "ui/lobby/modes/PanelLobbyAdventureScreen.h"

#include "ui/lobby/scene/LobbyTestWorld.h"
#include "ui/lobby/LobbyServerFrames.h"

#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/DevServerSession.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "support/LogCapture.h"
#include "panels/LayoutHelpers.h"
#include "panels/QxScrollView.h"
#include "ui/lobby/modes/StageIconHandler.h"

#include "panels/LessonPlayer.h"
#include "panels/Lessons.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using lobby_testing::Logged;
using Bytes = std::vector<std::uint8_t>;
using LobbyType = SubSceneHome::LobbyType;
using Mode = PanelLobby_Adventure::eAdventureMode;

// Runs the adventure page against the development server from one fixed state: hero 1, mode
// Normal, stage 4001 finished with one star, 4002 open and 4003 closed. Tests change the managers'
// state, open the list and pump frames until the page settles, then compare its widgets, its
// static recent values and the requests that link counts by command.
class PanelLobbyAdventureTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        std::string error;
        // The server gets the same stages and shop offer that the client is given by Progress and
        // AddStageOffer, so that both sides agree when a test enters or buys a stage. The player
        // is loaded before the client connects.
        ASSERT_TRUE(link.server.Logic().LoadSamplePlayer(R"({"profile": {"playerID": 10001},
            "stages": {"open": [4001, 4002], "stars": [[4001], [], []], "special": []},
            "shop": [{"id": 15, "group": 6, "open": 1, "productType": 26, "productID1": 4101, "productCount": 1,
                      "priceType1": 7, "price1": 0, "priceType2": 8, "price2": 20, "productID2": 4101}]})",
                                                          error))
            << error;
        link.Connect();
        ReturningPlayer({20, 21, 22, 25, 26, 27, 28}, {}, {10, 14});
        // Owns each of heroes 1 to 12 that exists; an ID without a hero is skipped.
        for (int id = 1; id <= 12; ++id)
            if (SingleHero* hero = ManagerHero::Instance().GetItem(id)) hero->isBought = true;
        PlayerGlobal::Instance()->Energy(40);
        PlayerGlobal::Instance()->MaxEnergy(60);
        // The chosen hero, the preferences and the recent values are static state, so they are set
        // before the lobby is entered and its pages first read them.
        PanelLobby::ChooseHeroID = 1;
        ClientPrefs::SetLastUseHeroID(1);
        ClientPrefs::SetLastUseHeroSkinIndex(0);
        ClientPrefs::SetAdventureLevel(1);
        PanelLobby_Adventure::ResetRecentStageValue();
        // Leaves 4002 as the first stage that is open and not finished, which is what the list
        // selects when it opens.
        Progress({4001, 4002}, {4001}, {});
        EnterLobby();
        page = Panels().GetPanel<PanelLobbyAdventureScreen>(PanelLobby_Adventure::PanelName);
        ASSERT_NE(page, nullptr);
    }
    // Undoes what outlives the fixture: the shop offer, the remembered battle, the mode and the
    // language. The stored mode 3 reads back as None.
    void TearDown() override {
        ManagerShop::Instance().Init();
        PanelLobby_Adventure::ResetRecentStageValue();
        ClientPrefs::SetAdventureLevel(3);
        LanguageState::SetLanguageMode(eLanguageMode::ENG);
    }
    // Clears the six stages used here before setting the given ones, so each call describes the
    // whole state instead of adding to the last. A finished stage gets star 0 alone:
    // Progress({4001, 4002}, {4001}, {}) leaves 4001 with one star. An ID outside the six would
    // not be cleared by a later call.
    static void Progress(std::initializer_list<int> open, std::initializer_list<int> finished,
                         std::initializer_list<int> collected) {
        StageManager& stages = StageManager::Instance();
        for (int id : {4001, 4002, 4003, 4101, 15001, 16001}) {
            stages.SetStageOpen(id, false);
            for (int star = 0; star < StageManager::MAX_STAR_NUM; ++star) stages.SetStagefinishStar(id, star, false);
            stages.SetSpecialCollect(id, false);
        }
        for (int id : open) stages.SetStageOpen(id, true);
        for (int id : finished) stages.SetStagefinishStar(id, 0, true);
        for (int id : collected) stages.SetSpecialCollect(id, true);
    }
    // Sets the stars below count and clears the rest, so it can also lower a stage's stars.
    // Progress clears stars, so call this after it.
    static void Stars(int stage, int count) {
        for (int star = 0; star < StageManager::MAX_STAR_NUM; ++star)
            StageManager::Instance().SetStagefinishStar(stage, star, star < count);
    }
    bool Pump(const std::function<bool()>& condition, int limit = 600) {
        return lobby_testing::PumpUntil(engine, link, condition, limit);
    }
    void Frames(int count) { lobby_testing::PumpFrames(engine, link, count); }
    // The list face of the stored mode for the last hero, with its opening done.
    void OpenList() {
        SubSceneHome::SetLobbyShowType(LobbyType::AdventureList);
        // An idle worker and a clean page could also describe the moment before the list is built,
        // so the row of 4001 is awaited too. A hero whose list has no 4001 needs a wait of its
        // own, as in the tests with heroes 2 and 5.
        ASSERT_TRUE(Pump([this] { return page->GetWorker().isDone() && !page->IsDirty() && page->RowOf(4001); }));
    }
    // Sends the click straight to the object's handlers, with no screen position involved. A null
    // object fails the test instead of being ignored.
    static void Click(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        engine::UICamera::Notify(object, [](engine::UIEventHandler& handler) { handler.OnClick(); });
    }
    // Reads the object's own active flag, not its parents', and takes null as not shown. An object
    // faded out by its alpha still counts as shown.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }
    static bool Shown(const engine::UISprite* sprite) { return sprite && sprite->GetGameObject().ActiveSelf(); }
    static int StarsShown(const StageIconHandler& row) {
        int shown = 0;
        for (const auto& star : row.spStar) shown += Shown(star.Get()) ? 1 : 0;
        return shown;
    }
    // The client's copy of the offer in the server's sample player: item 15 sells stage 4101 for 0
    // of price type 7 or 20 of price type 8. It has to be added before the list opens.
    static void AddStageOffer() {
        SingleShopItemInfo item;
        item.nID = 15;
        item.nGroup = SingleShopItemInfo::SHOP_TYPE_STAGE;
        item.bIsOpen = true;
        item.nProductType = 26;
        item.nPriceType1 = 7;
        item.nPrice1 = 0;
        item.nProductID1 = 4101;
        item.nPriceType2 = 8;
        item.nPrice2 = 20;
        item.nProductID2 = 4101;
        ManagerShop::Instance().AddItem(item);
    }

    testing::DevServerLink link;
    PanelLobbyAdventureScreen* page = nullptr;
};

// The shipped lesson of the first visit, tapped through on the lobby's own
// tutorial panel: the adventure stages, then their list, which it waits for.
TEST_F(PanelLobbyAdventureTest, TheFirstVisitsLessonShowsTheAdventureStagesAndTheirList) {
    // Marks one other lesson as seen and leaves the first visit's bit clear, so that the adventure
    // lesson is the one to play.
    ServerBitArray seen;
    seen.SetBit(SceneLobby::UITutorialLevelReward, true);
    FunctionStateManager::Instance().SetUITutData(seen);
    // Starts away from Normal, so that the check after the first tap proves that the lesson
    // changed the mode.
    ClientPrefs::SetAdventureLevel(static_cast<int>(Mode::Challenge));
    panel_testing::LessonPlayer lessons(Panels(), nullptr, [this] { Frames(1); });
    SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
    ASSERT_TRUE(Pump([&] { return lessons.Playing() == Lessons::Adventure; }));
    // The visit is marked as seen while the lesson is still playing, before its first tap.
    EXPECT_TRUE(FunctionStateManager::Instance().CheckUITutorial(PanelLobbyAdventureScreen::FirstVisitUITutorial));
    auto tap = [&lessons] { Click(lessons.Panel()->Button.Get()); };
    ASSERT_TRUE(lessons.TapStep(tap));
    EXPECT_EQ(PanelLobby_Adventure::StoredMode(), Mode::Normal) << "the adventure stages";
    ASSERT_TRUE(lessons.TapStep(tap));
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::AdventureList);
    ASSERT_TRUE(lessons.TapStep(tap)) << "the list is up: the wait ends";
    EXPECT_EQ(lessons.messages.back(), "Pick a stage and fight it with the hero shown.");
    EXPECT_FALSE(lessons.WaitForTapStep()) << "and the lesson ends";
}

TEST_F(PanelLobbyAdventureTest, StagesSortBySortIdThenStageIdWithStagesWithoutARecordLast) {
    // 4003 has sort id 2, 4001 and 4002 sort id 0; 99999 has no record.
    EXPECT_EQ(PanelLobby_Adventure::SortStages({4003, 99999, 4002, 4001}), (std::vector<int>{4001, 4002, 4003, 99999}));
    EXPECT_EQ(PanelLobby_Adventure::GetSortedStageList(Mode::Normal, 1), (std::vector<int>{4001, 4002, 4003}));
    EXPECT_EQ(PanelLobby_Adventure::GetSortedStageList(Mode::None, 1), std::vector<int>{});
    // For 10 rows the divisor is 8.5, which is 1.5 less than the row count, so row 5 scrolls to
    // about 0.588.
    EXPECT_NEAR(PanelLobbyAdventureScreen::ScrollAmount(5, 10), 5.0f / 8.5f, 1e-6f);
    EXPECT_EQ(PanelLobbyAdventureScreen::ScrollAmount(0, 10), 0.0f);
}

TEST_F(PanelLobbyAdventureTest, AStoredModeOutsideTheModesIsNone) {
    // Stored 0 and 2 are real modes; 3, just past the last one, and a negative number both fall
    // back to None instead of being cast to a mode that does not exist.
    for (const auto& [stored, mode] : {std::pair{0, Mode::Practice}, std::pair{2, Mode::Challenge},
                                       std::pair{3, Mode::None}, std::pair{4, Mode::None}, std::pair{-1, Mode::None}}) {
        ClientPrefs::SetAdventureLevel(stored);
        EXPECT_EQ(PanelLobby_Adventure::StoredMode(), mode) << stored;
    }
}

TEST_F(PanelLobbyAdventureTest, TheListSelectsTheFirstOpenUnfinishedStageAndEntersItWithItsFightType) {
    OpenList();
    EXPECT_FALSE(Active("Panel_lobby"));
    EXPECT_EQ(page->HeroChallengeList(), (std::vector<int>{4001, 4002, 4003}));
    // 4001 already has its star, so the first open stage without one is 4002.
    EXPECT_EQ(page->SelectStageID(), 4002);
    StageIconHandler* closed = page->RowOf(4003);
    ASSERT_NE(closed, nullptr);
    EXPECT_FALSE(closed->isOpen());
    EXPECT_TRUE(Shown(closed->gLock));
    // A closed stage is not selected by a click.
    Click(&closed->GetGameObject());
    EXPECT_EQ(page->SelectStageID(), 4002);
    Click(&page->RowOf(4001)->GetGameObject());
    EXPECT_EQ(page->SelectStageID(), 4001);
    EXPECT_TRUE(page->RowOf(4001)->isSelect());
    EXPECT_FALSE(page->RowOf(4002)->isSelect());
    Click(page->btnEnterStage.Get());
    ASSERT_TRUE(Pump([this] { return link.Count(341) == 1; }));
    // 4001 is 0x0FA1, sent low byte first as A1 0F 00 00.
    EXPECT_EQ(link.bodies[341], (Bytes{0xA1, 0x0F, 0, 0, 8, 0, 0, 0})) << "i32 stage 4001, i32 fight type 8";
    // The battle is remembered for the reveal back in the lobby.
    EXPECT_EQ(PanelLobby_Adventure::recentBattleStage, 4001);
    // The stars held before the battle, here the one that Progress gave 4001; the reveal later
    // compares them with the new count.
    EXPECT_EQ(PanelLobby_Adventure::recentBattleStageStar, 1);
    // This is the place of the first open unfinished stage, 4002 at index 1, and not that of the
    // stage being played, which is at index 0.
    EXPECT_EQ(PanelLobby_Adventure::recentUnlockStageIndex, 1);
    EXPECT_EQ(PanelLobby_Adventure::recentMode, Mode::Normal);
}

TEST_F(PanelLobbyAdventureTest, EveryStageFinishedSelectsTheLastAndNoneOpenSelectsNothing) {
    Progress({4001, 4002, 4003}, {4001, 4002, 4003}, {});
    OpenList();
    EXPECT_EQ(page->SelectStageID(), 4003);
    // Leaves the list before the progress changes, so that showing it again selects from the new
    // state.
    SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
    Frames(5);
    Progress({}, {}, {});
    ClientPrefs::SetAdventureLevel(1);
    SubSceneHome::SetLobbyShowType(LobbyType::AdventureList);
    ASSERT_TRUE(Pump([this] { return page->GetWorker().isDone() && !page->IsDirty(); }));
    EXPECT_EQ(page->SelectStageID(), 0);
    Click(page->btnEnterStage.Get());
    // Gives a wrong request the time to reach the server; a count of 0 right after the click would
    // prove nothing.
    Frames(10);
    EXPECT_EQ(link.Count(341), 0) << "no stage, nothing to enter";
}

TEST_F(PanelLobbyAdventureTest, AHeroWithoutStagesInTheModeShowsAnEmptyListAndEntersNothing) {
    ClientPrefs::SetLastUseHeroID(5);
    SubSceneHome::SetLobbyShowType(LobbyType::AdventureList);
    // Hero 5 has no row to wait for, so the wait ends on the idle worker and the clean page alone.
    ASSERT_TRUE(Pump([this] { return page->GetWorker().isDone() && !page->IsDirty(); }));
    EXPECT_TRUE(page->HeroChallengeList().empty());
    EXPECT_EQ(page->RowOf(4001), nullptr) << "no row is left from another list";
    EXPECT_FALSE(Shown(page->groupBuy));
    Click(page->btnEnterStage.Get());
    Frames(10);
    EXPECT_EQ(link.Count(341), 0);
}

TEST_F(PanelLobbyAdventureTest, ARememberedBattleStageIsSelectedAgainAtEveryRedraw) {
    OpenList();
    // Set once the list is up, so the click still selects 4002. The next redraw puts the
    // remembered stage first again, which is why a finished reveal has to reset this value to 0.
    PanelLobby_Adventure::recentBattleStage = 4001;
    Click(&page->RowOf(4002)->GetGameObject());
    EXPECT_EQ(page->SelectStageID(), 4002);
    page->MarkUIDirty();
    Frames(2);
    EXPECT_EQ(page->SelectStageID(), 4001);
}

TEST_F(PanelLobbyAdventureTest, AFirstStageOnSaleIsOfferedAndItsPurchaseUnlocksItsRow) {
    AddStageOffer();
    // Stage 4101 is in hero 2's list. Progress left it closed, so it can be offered for sale.
    ClientPrefs::SetLastUseHeroID(2);
    SubSceneHome::SetLobbyShowType(LobbyType::AdventureList);
    ASSERT_TRUE(Pump([this] { return page->GetWorker().isDone() && !page->IsDirty() && page->RowOf(4101); }));
    EXPECT_EQ(page->SelectBuyStageID(), 4101);
    ASSERT_TRUE(Shown(page->groupBuy));
    EXPECT_TRUE(Shown(page->btnBuyStageGold)) << "a money price of 0 is a price";
    EXPECT_TRUE(Shown(page->btnBuyStageDaimond));
    // Checked by alpha because the button is faded out, which the active flag read by Shown would
    // not tell.
    EXPECT_EQ(page->btnEnterStage->GetComponent<engine::UIWidget>()->Alpha(), 0.0f)
        << "the enter button gives way to the offer";
    // The money price is 0, which the player can pay.
    global->answer = MsgboxAck::Yes;
    Click(page->btnBuyStageGold.Get());
    ASSERT_TRUE(Pump([this] { return link.Count(299) == 1; }));
    EXPECT_EQ(link.bodies[299], (Bytes{15, 0, 1, 0, 7})) << "u16 shop id, u16 1, u8 price type 7";
    // The server's stage message (489) opens the stage; this world hands
    // the client no server message, so the test applies it.
    StageManager::Instance().SetStageOpen(4101, true);
    // The bought row breaks its lock and the page gives the input back,
    // selecting it.
    ASSERT_TRUE(Pump([this] { return !page->RevealIdle(); }, 120));
    EXPECT_TRUE(Shown(page->blockTouchObj));
    ASSERT_TRUE(Pump([this] { return page->RevealIdle(); }, 300));
    EXPECT_FALSE(Shown(page->blockTouchObj));
    EXPECT_TRUE(Shown(page->btnEnterStage));
    EXPECT_TRUE(Shown(page->btnReturnGroup));
    // The selection and the offer follow from the redraw after the reveal, so the page has to be
    // clean before they are read.
    ASSERT_TRUE(Pump([this] { return !page->IsDirty(); }, 10));
    EXPECT_EQ(page->SelectStageID(), 4101);
    EXPECT_FALSE(Shown(page->groupBuy));
}

TEST_F(PanelLobbyAdventureTest, AChestPreviewsUntilTheStageIsFinishedThenCollectsOnce) {
    OpenList();
    // 4002 is open but not finished: its weapon-free reward is previewed.
    StageIconHandler* unfinished = page->RowOf(4002);
    ASSERT_NE(unfinished, nullptr);
    ASSERT_TRUE(unfinished->hasSpecialReward());
    EXPECT_TRUE(Shown(unfinished->spSpecialReward_disable.Get()));
    Click(unfinished->btnSpecialReward.Get());
    ASSERT_TRUE(Pump([this] { return Active("Panel_show_reward"); }, 30));
    EXPECT_EQ(link.Count(64), 0);
    // 4001 is finished with its reward waiting: the chest collects it.
    StageIconHandler* finished = page->RowOf(4001);
    ASSERT_NE(finished, nullptr);
    EXPECT_TRUE(Shown(finished->spSpecialReward_able.Get()));
    Click(finished->btnSpecialReward.Get());
    ASSERT_TRUE(Pump([this] { return link.Count(64) == 1; }));
    EXPECT_EQ(link.bodies[64], (Bytes{0xA1, 0x0F, 0, 0})) << "i32 stage 4001";
    // Collected: a later click previews the reward and sends nothing.
    StageManager::Instance().SetSpecialCollect(4001, true);
    ASSERT_TRUE(Pump([this] { return !page->IsDirty() && page->RowOf(4001); }, 10));
    Click(page->RowOf(4001)->btnSpecialReward.Get());
    Frames(10);
    // Still the one request from the first click; the second click added none.
    EXPECT_EQ(link.Count(64), 1);
}

TEST_F(PanelLobbyAdventureTest, ACollectionTheClientRefusesIsLoggedAndNotSent) {
    OpenList();
    testing_support::LogCapture log;
    // Starts the collection directly on the page's worker. A click on the chest of the unfinished
    // 4002 would open the preview and never reach this check.
    page->GetWorker() + RoutinePtr(page->coSpecialReward(4002));
    Frames(5);
    EXPECT_TRUE(Logged(log, engine::LogType::Error, "Error : can't collect special reward(4002)"));
    EXPECT_EQ(link.Count(64), 0);
}

TEST_F(PanelLobbyAdventureTest, StarsWonOnAStageLandAndTheHighlightMovesToTheNextRow) {
    // The battle on 4001, which had one star, won three; nothing opened.
    Progress({4001, 4002}, {}, {});
    // Comes after Progress, which has just cleared the stars of 4001.
    Stars(4001, 3);
    PanelLobby_Adventure::recentBattleHeroID = 1;
    PanelLobby_Adventure::recentBattleStage = 4001;
    // One star remembered against three held now gives the reveal two new stars to land.
    PanelLobby_Adventure::recentBattleStageStar = 1;
    // Index 1 is 4002, which is still the first open unfinished stage. Nothing was unlocked, so
    // the highlight moves on without a lock breaking.
    PanelLobby_Adventure::recentUnlockStageIndex = 1;
    PanelLobby_Adventure::recentMode = Mode::Normal;
    SubSceneHome::SetLobbyShowType(LobbyType::AdventureList);
    ASSERT_TRUE(Pump([this] { return !page->RevealIdle(); }, 120));
    StageIconHandler* played = page->RowOf(4001);
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(Shown(page->blockTouchObj));
    EXPECT_FALSE(Shown(page->btnEnterStage));
    EXPECT_FALSE(Shown(page->btnReturnGroup));
    EXPECT_TRUE(played->isSelect());
    // Before the stars land the row shows the one from before the battle.
    EXPECT_EQ(StarsShown(*played), 1);
    // The page's selection and the drawn highlight differ during the reveal: SelectStageID already
    // gives 4002 while the row of 4001 is still the marked one.
    EXPECT_EQ(page->SelectStageID(), 4002) << "the selection moves on once the stars are seen";
    ASSERT_TRUE(Pump([this] { return page->RevealIdle(); }, 300));
    EXPECT_EQ(StarsShown(*page->RowOf(4001)), 3);
    EXPECT_TRUE(page->RowOf(4002)->isSelect());
    EXPECT_FALSE(Shown(page->blockTouchObj));
    EXPECT_TRUE(Shown(page->btnEnterStage));
    EXPECT_TRUE(Shown(page->btnReturnGroup));
    // The finished reveal uses up the remembered battle: the stage goes to 0, the stars catch up
    // with the current 3 and the unlock index becomes -1. Otherwise the next visit to the list
    // would play it again.
    EXPECT_EQ(PanelLobby_Adventure::recentBattleStage, 0);
    EXPECT_EQ(PanelLobby_Adventure::recentBattleStageStar, 3);
    EXPECT_EQ(PanelLobby_Adventure::recentUnlockStageIndex, -1);
    // Shown again, the remembered battle plays nothing more.
    SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
    Frames(5);
    SubSceneHome::SetLobbyShowType(LobbyType::AdventureList);
    Frames(5);
    EXPECT_TRUE(page->RevealIdle());
}

TEST_F(PanelLobbyAdventureTest, TheUnlockPlaysOnlyWhenTheFirstOpenUnfinishedStageMovedOn) {
    struct Case {
        int remembered;
        bool unlocks;
    };
    // Remembered 0 and now 1 unlocks; remembered 1 and still 1, or a
    // remembered -1, moves the highlight on instead.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.remembered);
        SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
        Frames(5);
        // 4001 is newly finished; 4002 opened by it, or 4002 was open before.
        Progress({4001, 4002}, {4001}, {});
        // The previous case's reveal has reset these values, so each case sets them all again,
        // while the list is not shown.
        PanelLobby_Adventure::recentBattleHeroID = 1;
        PanelLobby_Adventure::recentBattleStage = 4001;
        PanelLobby_Adventure::recentBattleStageStar = 0;
        PanelLobby_Adventure::recentUnlockStageIndex = c.remembered;
        PanelLobby_Adventure::recentMode = Mode::Normal;
        ClientPrefs::SetAdventureLevel(1);
        SubSceneHome::SetLobbyShowType(LobbyType::AdventureList);
        ASSERT_TRUE(Pump([this] { return !page->RevealIdle(); }, 120));
        StageIconHandler* next = page->RowOf(4002);
        ASSERT_NE(next, nullptr);
        // The newly opened stage is drawn closed until its lock breaks.
        EXPECT_EQ(next->isOpen(), !c.unlocks);
        bool lockBroke = false;
        ASSERT_TRUE(Pump([&] {
            // The lock effect shows for just a part of the reveal, so it is sampled at every check
            // and kept once seen. Looking after the reveal has ended would miss it.
            lockBroke = lockBroke || Shown(page->fx_lock);
            return page->RevealIdle();
        }, 400));
        EXPECT_EQ(lockBroke, c.unlocks);
        EXPECT_EQ(page->SelectStageID(), 4002);
        EXPECT_FALSE(Shown(page->blockTouchObj));
    }
}

TEST_F(PanelLobbyAdventureTest, APlayedStageMissingFromTheListPlaysNoRevealAndLocksNothing) {
    // Starts before OpenList, because the warning is written while the list opens.
    testing_support::LogCapture log;
    PanelLobby_Adventure::recentBattleHeroID = 1;
    // A stage of another hero's list, finished now.
    PanelLobby_Adventure::recentBattleStage = 15001;
    PanelLobby_Adventure::recentBattleStageStar = 0;
    // The first open unfinished stage is 4002 at index 1, so a remembered 0 would otherwise count
    // as an unlock. The played stage not being in the list is what stops the reveal.
    PanelLobby_Adventure::recentUnlockStageIndex = 0;
    PanelLobby_Adventure::recentMode = Mode::Normal;
    StageManager::Instance().SetStagefinishStar(15001, 0, true);
    OpenList();
    EXPECT_TRUE(page->RevealIdle());
    EXPECT_FALSE(Shown(page->blockTouchObj));
    EXPECT_TRUE(Logged(log, engine::LogType::Warning, "is not in the adventure list"));
    // The remembered battle is dropped even though nothing was played, so it cannot hold the
    // selection at later redraws.
    EXPECT_EQ(PanelLobby_Adventure::recentBattleStage, 0);
}

TEST_F(PanelLobbyAdventureTest, StageNodesShowStarsRibbonsAndBackgroundsByFightTypeAndListPosition) {
    OpenList();
    StageIconHandler* row = page->RowOf(4002);
    ASSERT_NE(row, nullptr);
    const StageIconHandler& node = *row;
    // Adventure stages show their stars; a count outside the sprites shows none.
    row->SetInfo(4001, 8, true, 2);
    EXPECT_EQ(StarsShown(node), 2);
    // Counts of 4 and -1 lie on either side of the valid range and show no star, rather than being
    // cut to the nearest valid count.
    for (int count : {0, 4, -1}) {
        row->SetStarNum(count);
        EXPECT_EQ(StarsShown(node), 0) << count;
    }
    // Practice and challenge stages: the ribbon, once finished.
    StageManager& stages = StageManager::Instance();
    stages.SetStageOpen(15001, true);
    row->SetInfo(15001, 19, true, -1);
    EXPECT_FALSE(Shown(row->gClearRibbon));
    EXPECT_FALSE(Shown(row->gStar));
    stages.SetStagefinishStar(15001, 0, true);
    // Called again so that the row takes up the finish state set just before.
    row->SetInfo(15001, 19, true, -1);
    ASSERT_TRUE(Shown(row->gClearRibbon));
    EXPECT_EQ(row->gClearRibbon->GetComponent<engine::UISprite>()->SpriteName(), "clear");
    // The ribbon's sprite is chosen in SetInfo, so the language has to change before that call.
    // TearDown puts it back to English.
    LanguageState::SetLanguageMode(eLanguageMode::CHS);
    row->SetInfo(15001, 12, true, -1);
    EXPECT_EQ(row->gClearRibbon->GetComponent<engine::UISprite>()->SpriteName(), "clear_cn");
    // The full background follows the place in the list, not the pooled row.
    for (const auto& [index, sprite] : {std::pair{0, "map100"}, std::pair{2, "map100"}, std::pair{3, "map101"},
                                        std::pair{-1, "map101"}}) {
        // Set before SetInfo, which picks the background from it. The samples fit an even and odd
        // split: 0 and 2 give map100, while 3 and -1 give map101.
        row->listIndex = index;
        row->SetInfo(15001, 19, true, -1);
        EXPECT_EQ(row->spStageBackgroudFull->SpriteName(), sprite) << index;
    }
    // Closed: the lock and the dimmed name.
    row->SetInfo(4003, 8, false, -1);
    EXPECT_TRUE(Shown(row->gLock));
    EXPECT_FALSE(row->hasSpecialReward());
    EXPECT_FALSE(Shown(row->btnSpecialReward));
}

TEST_F(PanelLobbyAdventureTest, TheStarAnimationOfAHiddenStarGroupEndsAtOnce) {
    OpenList();
    StageIconHandler* row = page->RowOf(4002);
    ASSERT_NE(row, nullptr);
    // Stage 15001 with fight type 19 hides the row's star group, which leaves the animation
    // nothing to play on.
    row->SetInfo(15001, 19, true, -1);
    bool done = false;
    // The callback still has to fire, so that a caller waiting for it is not held up. It writes to
    // a local by reference, which is still alive because the routine ends within the one frame
    // pumped below.
    page->GetWorker() + RoutinePtr(row->PlayStarAnim(0.0f, 0, 3, [&done] { done = true; }));
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(StarsShown(*row), 0);
}

TEST_F(PanelLobbyAdventureTest, AGaugeMaximumBelowOneShowsAnEmptyGauge) {
    // A maximum of 0 gives no usable ratio for the gauge, while the label still prints both
    // numbers as they are.
    PlayerGlobal::Instance()->MaxEnergy(0);
    PlayerGlobal::Instance()->Energy(7);
    // Called directly, so the label can be read without running a frame.
    page->UpdateEnergy();
    EXPECT_EQ(page->lbPlayerEnergy->Text(), "7/0");
}

} // namespace
} // namespace game
