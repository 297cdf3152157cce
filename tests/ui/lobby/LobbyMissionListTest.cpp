// The lobby home's mission list: its order and tip, the rows' looks and
// clicks, the deletion of an expert quest against the development server,
// the list's entries and the counters on the page's buttons.

#include "ui/lobby/home/PanelLobbyScreen.h"

#include "ui/lobby/scene/LobbyTestWorld.h"
#include "ui/lobby/LobbyServerFrames.h"

#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "player/DevServerSession.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/ManagerMatch.h"
#include "player/social/ManagerActivity.h"
#include "player/social/ManagerMail.h"
#include "player/social/ManagerQuest.h"
#include "player/social/SingleActivity.h"
#include "panels/IRewardItemHandler.h"
#include "panels/QxScrollView.h"
#include "ui/lobby/home/HeroScroll.h"
#include "ui/lobby/home/MissionHandler.h"
#include "ui/lobby/home/ShowMissionItemDesc.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using LobbyType = SubSceneHome::LobbyType;
using Bytes = std::vector<std::uint8_t>;

// Fills the activity board with a few known missions and checks how the lobby home lists, sorts,
// opens, counts and deletes them. The function below makes one such mission, in its active time
// and with progress 2 of 5. The fixture brings the page to rest in its quests menu, and Rebuild
// and Row then let a test refresh the list and find a row by mission ID. The second fixture adds a
// development server link, so that deletions run through a real request and answer. Board, mode
// and tip are shared statics or singletons, so SetUp sets them and the order of its steps matters.
std::shared_ptr<SingleActivity> Activity(int id, int post, bool done = false, int flag = 0) {
    auto activity = std::make_shared<SingleActivity>(id);
    activity->Post = post;
    activity->InActivityTime = true;
    activity->Impact = done;
    activity->ShowFlag = flag;
    activity->Title = "mission " + std::to_string(id);
    activity->IfNum = 5;
    activity->MatchNum = 2;
    return activity;
}

class LobbyMissionListTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        // Functions 15 and 32 are not in this list, and the tests below count on the friend page
        // and the daily missions being locked.
        ReturningPlayer({20, 21, 22, 25, 33});
        ManagerActivity& board = ManagerActivity::Instance();
        board.Clear();
        // The missions go in out of order so that sorting shows. Post 2 is the expert list and
        // post 4 the daily one: 20 carries the top flag, 40 is done, and 7 belongs to the other
        // list.
        board.AddItem(Activity(30, 2));
        board.AddItem(Activity(10, 2));
        board.AddItem(Activity(20, 2, false, SingleActivity::SHOW_FLAG_TOP));
        board.AddItem(Activity(40, 2, true));
        board.AddItem(Activity(7, 4));
        // A row's delete button depends on today's count, so it starts at zero.
        ManagerQuest::Instance().SetTodayDeleteCount(0);
        PanelLobby::activityMode = PanelLobby::eActivityMode::Expert;
        // -1 stands for no tip, which leaves the list at its start.
        PanelLobby::MissionTipID = -1;
        // A carousel with heroes comes to rest.
        for (int id = 1; id <= 12; ++id)
            if (SingleHero* hero = ManagerHero::Instance().GetItem(id)) hero->isBought = true;
        PanelLobby::ChooseHeroID = 2;
        ClientPrefs::SetLastUseHeroID(2);
        EnterLobby();
        page = Panels().GetPanel<PanelLobbyScreen>(PanelLobby::PanelName);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->MissingParts().empty()) << page->MissingParts().front();
        // At rest, the Home menu laid out, before the quests are opened.
        ASSERT_TRUE(RunUntil([this] { return page->GetWorker().isDone() && !page->HeroScroller->IsSwipeing(); }, 600));
        // The page must have finished the default menu and hidden its blocking button before the
        // type changes. The same pair of waits follows for the quests menu.
        ASSERT_TRUE(RunUntil([this] { return page->RecentMenuBtnType() == PanelLobby::MenuButtonType::DEFAULT; }, 60));
        ASSERT_TRUE(RunUntil([this] { return !page->coBlockBtn->ActiveSelf(); }, 60));
        SubSceneHome::SetLobbyShowType(LobbyType::System);
        page->MarkUIDirty();
        // The quests menu has laid itself out.
        ASSERT_TRUE(RunUntil([this] { return page->RecentMenuBtnType() == PanelLobby::MenuButtonType::QUESTS; }, 60));
        ASSERT_TRUE(RunUntil([this] { return !page->coBlockBtn->ActiveSelf(); }, 60));
        // One rebuild with the menu at rest, so each test starts from a freshly filled list.
        Rebuild();
    }
    void TearDown() override {
        ManagerActivity::Instance().Clear();
        ManagerMatch::Instance()->InitFightInfo();
        PanelLobby::activityMode = PanelLobby::eActivityMode::Expert;
    }
    // The flag asks for a new list and the dirty mark makes the page update. Both are needed
    // before the short run that carries them out.
    void Rebuild() {
        PanelLobby::UpdateMissionList = true;
        page->MarkUIDirty();
        Run(3);
    }
    std::vector<int> ListedIds() const {
        std::vector<int> ids;
        for (const auto& activity : page->Activities()) ids.push_back(activity->ID);
        return ids;
    }
    // Looks through the scroll view's live items and skips inactive ones, so the ID left in a
    // switched-off row is not matched. Returns null when no active row shows the mission.
    MissionHandler* Row(int id) const {
        QxScrollView* view = page->scrollviewDaily.Get();
        for (int i = 0; i < view->GetActualTransformCount(); ++i) {
            engine::GameObject& item = view->GetActualTransform(i)->GetGameObject();
            auto* row = item.GetComponent<MissionHandler>();
            if (row && item.ActiveSelf() && row->aData.ID == id) return row;
        }
        return nullptr;
    }
    // An empty reference counts as not shown, and only the object's own switch is read, not its
    // parents'.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

    PanelLobbyScreen* page = nullptr;
};

TEST_F(LobbyMissionListTest, MissionsListTopMarkedFirstThenByIdAndScrollToTheTipOnce) {
    // 20 leads by its top flag, then 10 and 30 follow by ID. 7 is missing because it is a daily
    // mission.
    EXPECT_EQ(ListedIds(), (std::vector<int>{20, 10, 30})) << "the done quest 40 waits for the show-all switch";
    EXPECT_EQ(page->LastScrollFraction(), 0.0f) << "no tip: the start";

    PanelLobby::MissionTipID = 30;
    Rebuild();
    // Mission 30 is at index 2 of three rows, so the fraction is 2 / 3.
    EXPECT_FLOAT_EQ(page->LastScrollFraction(), 2.0f / 3.0f) << "the tip's row in the sorted list";
    ASSERT_NE(Row(30), nullptr);
    EXPECT_TRUE(Shown(Row(30)->indicator));
    EXPECT_FALSE(Shown(Row(10)->indicator));
    EXPECT_EQ(PanelLobby::MissionTipID, -1) << "used for one rebuild";

    page->OnMissionShowMode();
    Run(3);
    EXPECT_EQ(page->ShowMode(), PanelLobby::eShowMode::All);
    EXPECT_EQ(ListedIds(), (std::vector<int>{20, 10, 30, 40}));
    // The tip was reset to -1 by the earlier rebuild, so this one goes back to the start.
    EXPECT_EQ(page->LastScrollFraction(), 0.0f);
}

TEST_F(LobbyMissionListTest, ARowShowsItsBoardProgressAndDoneStateAndOnlyExpertQuestsCanBeDeleted) {
    MissionHandler* open = Row(10);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->lbTitle->Text(), "mission 10");
    // MatchNum 2 over IfNum 5, as the helper sets them.
    EXPECT_EQ(open->lbProgress->Text(), "2/5");
    EXPECT_TRUE(Shown(open->btnDelete));
    EXPECT_FALSE(open->rhRewardItem->GetGameObject().ActiveSelf()) << "no mail or reward action";

    // A copy given straight to the row, so the board and the listed IDs stay as they were.
    SingleActivity done = *Activity(41, 2, true);
    done.ThenType = SingleActivity::THENTYPE_REWARD;
    done.Thenv1 = 8;
    done.Thenv3 = 50;
    open->SetInfo(done);
    EXPECT_NE(open->lbProgress->Text(), "0/5") << "a done mission shows the done text";
    EXPECT_TRUE(open->rhRewardItem->GetGameObject().ActiveSelf());
    EXPECT_EQ(open->rhRewardItem->RewardCount(), 50);

    open->SetInfo(*Activity(8, 4));
    EXPECT_FALSE(Shown(open->btnDelete)) << "a daily mission";
    // The count is raised before SetInfo, because the row decides on its delete button while it is
    // being filled.
    ManagerQuest::Instance().SetTodayDeleteCount(ManagerQuest::MAX_DELETE_NUM);
    open->SetInfo(*Activity(10, 2));
    EXPECT_FALSE(Shown(open->btnDelete)) << "today's deletions are used";
}

TEST_F(LobbyMissionListTest, ADoneRowIgnoresClicksAndAnOpenOneGoesWhereItIsDone) {
    MissionHandler* row = Row(10);
    ASSERT_NE(row, nullptr);
    SingleActivity mission = *Activity(10, 2, true);
    // IfType 21 leads to target code 2, the match room, as the table test below lists it.
    mission.IfType = 21;
    row->SetInfo(mission);
    row->OnClickMisson();
    Run(2);
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::System) << "a done row ignores the click";

    // Only the done flag and the hero change, so the different outcome comes from them.
    mission.Impact = false;
    mission.GoHero = 7;
    row->SetInfo(mission);
    row->OnClickMisson();
    Run(2);
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::Match);
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), ManagerMatch::FIGHT_FREE_1V1);
    // SetUp stored hero 2, so the 7 can only come from the mission's GoHero.
    EXPECT_EQ(ClientPrefs::LastUseHeroID(), 7);

    // A locked target shows its comment and changes nothing.
    SubSceneHome::SetLobbyShowType(LobbyType::System);
    // Emptied first, so that the single box counted below belongs to this click.
    global->boxes.clear();
    mission.IfType = 11;  // the friend page: function 15
    mission.GoHero = 0;
    row->SetInfo(mission);
    row->OnClickMisson();
    Run(2);
    EXPECT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::System);
}

// Needs no lobby, since both functions are static and work from the values passed in.
TEST(MissionHandlerCodes, IfTypesMapToTheirTargetsAndGoPanelWins) {
    const struct {
        int ifType;
        int code;
    } table[] = {{8, 16}, {9, 16}, {11, 18}, {14, 5}, {19, 11}, {20, 10}, {21, 2}, {22, 2}, {23, 5}, {24, 5},
                 {25, 2}, {26, 2}, {27, 15}, {28, 2}, {29, 17}, {30, 5}, {31, 0}, {32, 12}, {33, 5}, {34, 5},
                 {35, 0}, {36, 2}, {39, 2}, {40, 0}, {1, 0}};
    for (const auto& entry : table) EXPECT_EQ(MissionHandler::CodeOfIfType(entry.ifType), entry.code) << entry.ifType;
    SingleActivity activity(1);
    activity.IfType = 21;
    // IfType 21 alone would give 2, but a set GoPanel of 9 is taken instead.
    activity.GoPanel = 9;
    EXPECT_EQ(MissionHandler::TargetCode(activity), 9);
}

TEST_F(LobbyMissionListTest, MissionEntriesSelectTheirListAndALockedOneKeepsIt) {
    ASSERT_EQ(page->CurIndication(), page->btnMissionExpert.Get());
    // Entries are numbered from 1: daily, expert, achievement. Expert is already selected, so
    // neither the dirty mark nor the list flag may be set.
    page->OnMission(2);
    EXPECT_FALSE(page->IsDirty()) << "the indicated entry: nothing happens";
    EXPECT_FALSE(PanelLobby::UpdateMissionList);
    page->OnMission(3);
    // The menu moves its indicator once its earlier layout is done.
    ASSERT_TRUE(RunUntil([this] { return page->CurIndication() == page->btnMissionAchievement.Get(); }, 60));
    EXPECT_EQ(PanelLobby::activityMode, PanelLobby::eActivityMode::Achievement);
    // The board holds only posts 2 and 4, so the achievement list has nothing to show.
    EXPECT_TRUE(ListedIds().empty());
    global->boxes.clear();
    page->OnMission(1);  // daily missions: function 32 is locked
    Run(3);
    EXPECT_EQ(global->boxes.size(), 1u);
    // The locked entry only brings up a message, and the mode chosen before it stays.
    EXPECT_EQ(PanelLobby::activityMode, PanelLobby::eActivityMode::Achievement);
    page->OnMission(2);
    Run(3);
    EXPECT_EQ(PanelLobby::activityMode, PanelLobby::eActivityMode::Expert);
    EXPECT_EQ(ListedIds(), (std::vector<int>{20, 10, 30}));
}

TEST_F(LobbyMissionListTest, BadgesCountWhatWaitsAndCountdownsKeepTheirHours) {
    // Expert 3 open, achievement none; the daily count hides while 32 is locked.
    EXPECT_EQ(page->lbmissionNotice[1]->Text(), "3");
    // The badge array starts at 0, one below the entry numbers: 0 is daily, 1 expert, 2
    // achievement. The done quest 40 is left out of the 3.
    EXPECT_TRUE(page->lbmissionNotice[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(page->lbmissionNotice[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(page->lbmissionNotice[2]->Text(), "0");
    EXPECT_FALSE(Shown(page->eventNotice)) << "outside Home";
    SubSceneHome::SetLobbyShowType(LobbyType::Home);
    // Called directly, so the check does not depend on when the page next refreshes its badges.
    page->UpdateEventNotice();
    EXPECT_TRUE(Shown(page->eventNotice));
    // Daily mission 7 is counted here although the daily entry's own badge is hidden.
    EXPECT_EQ(page->eventNotice->GetComponentInChildren<engine::UILabel>(true)->Text(), "4") << "daily 1 + expert 3";
    EXPECT_TRUE(Shown(page->missionNotice));
    EXPECT_FALSE(Shown(page->mailNotice)) << "no mail";
    EXPECT_FALSE(Shown(page->newsNotice));

    // 309 seconds give minutes and seconds only, and the hour appears once there is one: 3909
    // seconds become 1:05:09.
    EXPECT_EQ(PanelLobbyScreen::LoginBonusCountdown(5 * 60 + 9), "05:09");
    EXPECT_EQ(PanelLobbyScreen::LoginBonusCountdown(3600 + 5 * 60 + 9), "1:05:09");
    EXPECT_EQ(PanelLobbyScreen::ChestCountdown(5 * 60 + 9), "00:05:09");
    // The chest form always shows hours, and they run past a day: 93600 seconds stay 26 hours.
    EXPECT_EQ(PanelLobbyScreen::ChestCountdown(26 * 3600), "26:00:00");
}

TEST_F(LobbyMissionListTest, TheRewardPopupListsNineRunesForItsDropAndOneCardOtherwise) {
    ShowMissionItemDesc* popup = page->showMissionItemDesc.Get();
    ASSERT_NE(popup, nullptr);
    // Reward type 10 switches the popup to its nine-card group. Other types, such as the 8 further
    // down, use the single card with the third argument as its count.
    PanelLobbyScreen::ShowMissionItemDescription(10, 1001, 1);
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(popup->grp9S1));
    EXPECT_FALSE(Shown(popup->grpDefault));
    ASSERT_EQ(popup->reward9S1.size(), 9u);
    std::vector<int> runes;
    for (const auto& card : popup->reward9S1) runes.push_back(card->RewardID());
    EXPECT_EQ(runes, (std::vector<int>{1, 2, 3, 4, 5, 7, 9, 18, 35}));
    EXPECT_EQ(popup->reward9S1[0]->RewardType(), 4);

    PanelLobbyScreen::ShowMissionItemDescription(8, 0, 300);
    EXPECT_TRUE(Shown(popup->grpDefault));
    EXPECT_FALSE(Shown(popup->grp9S1));
    EXPECT_EQ(popup->rewardItem->RewardCount(), 300);
}

// The deletion runs against the development server.
class LobbyMissionDeleteTest : public LobbyMissionListTest {
protected:
    // The link is connected before the lobby is entered. The Yes answer confirms the question that
    // OnClickDelete asks, so no test has to press a button.
    void SetUp() override {
        link.Connect();
        LobbyMissionListTest::SetUp();
        global->answer = MsgboxAck::Yes;
    }
    // Advances the engine and the server link together, so that requests and answers move while
    // the page runs.
    void Pump(int frames) { lobby_testing::PumpFrames(engine, link, frames); }
    bool PumpUntil(const std::function<bool()>& condition, int limit = 300) {
        return lobby_testing::PumpUntil(engine, link, condition, limit);
    }
    testing::DevServerLink link;
};

TEST_F(LobbyMissionDeleteTest, AConfirmedDeleteSendsTheIdAndPutsTheRowBackWhateverTheAnswer) {
    MissionHandler* row = Row(10);
    ASSERT_NE(row, nullptr);
    // Kept from before the click, because the row has to end in this place again.
    const glm::vec3 at = row->GetTransform().LocalPosition();
    PanelLobby::activityMode = PanelLobby::eActivityMode::Expert;
    // OnClickDelete is a coroutine that waits for the answer, so it runs on the page's worker
    // while the test pumps frames.
    QxCoroutine task = page->GetWorker().AddParalleledTask(RoutinePtr(row->OnClickDelete()));
    ASSERT_TRUE(PumpUntil([&] { return link.Count(329) == 1; }));
    // Both numbers are little-endian, lowest byte first, so 141 and 10 each sit in the first of
    // their four bytes.
    EXPECT_EQ(link.bodies[329], (Bytes{141, 0, 0, 0, 10, 0, 0, 0})) << "u32 sub-type 141, i32 the quest";
    // The page keeps the IDs as they were listed at the click, to compare them with the list that
    // arrives later.
    EXPECT_EQ(page->RecentActivitiesForReplace(), (std::vector<int>{20, 10, 30}));
    EXPECT_FALSE(Shown(Row(20)->btnDelete)) << "every row's delete button hides";
    ASSERT_TRUE(PumpUntil([&] { return task.isDone(); }));
    EXPECT_EQ(row->GetTransform().LocalPosition(), at);
    EXPECT_FLOAT_EQ(row->Widget()->Alpha(), 1.0f);

    // The server's replacement arrives: the new row is marked new.
    ManagerActivity::Instance().RemoveItem(10);
    // The test plays the replacement itself by taking 10 off the board and adding 50. Against the
    // remembered 20, 10, 30 only 50 is new, and it sorts to index 2.
    ManagerActivity::Instance().AddItem(Activity(50, 2));
    Rebuild();
    EXPECT_EQ(ListedIds(), (std::vector<int>{20, 30, 50}));
    EXPECT_EQ(page->LastNewRow(), 2);
    ASSERT_NE(Row(50), nullptr);
    EXPECT_TRUE(Shown(Row(50)->newNotify));
    EXPECT_FALSE(Shown(Row(30)->newNotify));
    EXPECT_TRUE(page->RecentActivitiesForReplace().empty()) << "forgotten once the new row is found";

    // No reply (the connection drops): the row is back and the list rebuilt.
    Run(15);  // the new row's neighbours have bumped back
    // Held before the click, so the request is still unanswered when the connection is dropped.
    link.server.Logic().HoldAnswers(329);
    row = Row(30);
    ASSERT_NE(row, nullptr);
    const glm::vec3 there = row->GetTransform().LocalPosition();
    task = page->GetWorker().AddParalleledTask(RoutinePtr(row->OnClickDelete()));
    // The count runs on from the first deletion, so the second request makes it 2.
    ASSERT_TRUE(PumpUntil([&] { return link.Count(329) == 2; }));
    Pump(3);
    link.manager.Disconnect(true);
    ASSERT_TRUE(PumpUntil([&] { return task.isDone(); }));
    // The list is rebuilt through the page's own update, which needs a few more frames after the
    // task has ended.
    Pump(3);
    EXPECT_EQ(row->GetTransform().LocalPosition(), there);
    EXPECT_FLOAT_EQ(row->Widget()->Alpha(), 1.0f);
    EXPECT_TRUE(page->RecentActivitiesForReplace().empty());
    EXPECT_TRUE(Shown(Row(20)->btnDelete)) << "rebuilt: the delete buttons are back";
}

TEST_F(LobbyMissionDeleteTest, ARefusedDeleteSaysWhyPutsTheRowBackAndRebuildsTheList) {
    // Sets the server to answer sub-type 141 with code 2, and must come before the click that
    // sends the request.
    link.server.Logic().SetSimpleCommandCode(141, 2);
    MissionHandler* row = Row(10);
    ASSERT_NE(row, nullptr);
    const glm::vec3 at = row->GetTransform().LocalPosition();
    // Counted beforehand, so boxes from entering the lobby do not matter and only the two new ones
    // are compared.
    const std::size_t boxes = global->boxes.size();
    QxCoroutine task = page->GetWorker().AddParalleledTask(RoutinePtr(row->OnClickDelete()));
    ASSERT_TRUE(PumpUntil([&] { return link.Count(329) == 1; }));
    EXPECT_EQ(link.bodies[329], (Bytes{141, 0, 0, 0, 10, 0, 0, 0}));
    ASSERT_TRUE(PumpUntil([&] { return task.isDone(); }));
    Pump(3);
    // The question, then the answer's message.
    ASSERT_EQ(global->boxes.size(), boxes + 2);
    EXPECT_EQ(global->boxes.back(), GameData::GetCommonString(24));
    EXPECT_EQ(row->GetTransform().LocalPosition(), at);
    EXPECT_FLOAT_EQ(row->Widget()->Alpha(), 1.0f);
    EXPECT_TRUE(page->RecentActivitiesForReplace().empty()) << "the ids are forgotten";
    // Nothing has taken 10 off the board, so the rebuilt list is the same as before.
    EXPECT_EQ(ListedIds(), (std::vector<int>{20, 10, 30})) << "the quest stays";
    EXPECT_TRUE(Shown(Row(20)->btnDelete)) << "rebuilt: the delete buttons are back";
}

} // namespace
} // namespace game
