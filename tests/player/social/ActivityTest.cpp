// The activities the server sends, the screens' questions about them, and
// the daily missions deleted today.
#include "player/commerce/PayStoreFixture.h"

#include "design/ActivityDataPacket.h"
#include "engine/core/RandomSource.h"
#include "player/PlayerDataLifecycle.h"
#include "player/social/ActivityApply.h"
#include "player/social/ManagerActivity.h"
#include "player/social/ManagerQuest.h"
#include "player/profile/FunctionStateManager.h"

#include <gtest/gtest.h>

#include <set>

namespace game::testing {
namespace {

using ActivityPtr = ManagerActivity::ActivityPtr;

// Builds a record directly, without the message path. The default order of 0 keeps it out of the
// guide's ordinary suggestions.
ActivityPtr Activity(int id, int post, bool running = true, bool impact = false, int adv = 0)
{
    auto item = std::make_shared<SingleActivity>(id);
    item->Post = post;
    item->InActivityTime = running;
    item->Impact = impact;
    item->Adv = adv;
    return item;
}

// Gives the numbered fields recognisable values so that a mixed-up slot or value shows. Slot 1,
// for example, gets type 21, id 31 and values 200, 201 and 202.
PlayerApply::ActivityFields Record(int post = 4)
{
    PlayerApply::ActivityFields record;
    record.post = post;
    record.ifType = 3;
    record.ifValues[0] = 11;
    record.ifValues[1] = 12;
    record.ifValues[2] = 13;
    for (int slot = 0; slot < 3; ++slot) {
        record.actions[slot].type = 20 + slot;
        record.actions[slot].id = 30 + slot;
        for (int v = 0; v < 3; ++v)
            record.actions[slot].values[v] = 100 * (slot + 1) + v;
    }
    record.matchNum = 2;
    record.ifNum = 5;
    record.inActivityTime = true;
    record.impact = false;
    record.endSeconds = 3600;
    record.adv = 4;
    return record;
}

// The comment text is derived from the name, so a test can tell the two columns apart while
// passing one string.
ActivityGameData Row(int id, std::string name, int showFlag)
{
    ActivityGameData row;
    row.id = id;
    row.name = testing_support::HeldText(name);
    row.comment = testing_support::HeldText(name + " comment");
    row.showflag = showFlag;
    row.gopanel = 6;
    row.gohero = 2;
    row.ificon = 9;
    return row;
}

TEST(ActivityTest, BoardsCountRunningRecordsByDoneStateWhileBoardZeroCountsEveryRecord)
{
    ManagerActivity activities;
    // Board 2 gets one running open record, one running done record and one stopped record; board
    // 4 gets a single running one.
    activities.AddItem(Activity(1, 2));
    activities.AddItem(Activity(2, 2, true, true));
    activities.AddItem(Activity(3, 2, false));
    activities.AddItem(Activity(4, 4));
    EXPECT_EQ(activities.GetListPostType(2).size(), 2u) << "the stopped one is left out";
    EXPECT_EQ(activities.GetCount(2, false), 1);
    EXPECT_EQ(activities.GetCount(2, true), 1);
    // Board 0 ignores the done argument as well as the running state, so both calls give 4.
    EXPECT_EQ(activities.GetCount(0, true), 4);
    EXPECT_EQ(activities.GetCount(0, false), 4);
    EXPECT_EQ(activities.GetItem(3)->ID, 3) << "found running or not";
    EXPECT_EQ(activities.GetItem(9), nullptr);
    activities.Clear();
    EXPECT_EQ(activities.GetCount(0, false), 0);
}

TEST(ActivityTest, ASaleIsFoundInAnyOfTheThreeActionSlots)
{
    ManagerActivity activities;
    // Type and id have to match within the same slot. This record has type 13 with id 8, so a
    // search for 13 and 7 must pass it by.
    auto first = Activity(1, 4);
    first->ThenType = 13;
    first->ThenID = 8;
    // This record is stopped and is still found. Its first slot has the right id 7 under type 8,
    // so the search has to go on to the second and third slots.
    auto third = Activity(2, 4, false);
    third->ThenType = 8;
    third->ThenID = 7;
    third->Then2Type = 14;
    third->Then2ID = 7;
    third->Then3Type = 13;
    third->Then3ID = 7;
    activities.AddItem(first);
    activities.AddItem(third);
    EXPECT_EQ(activities.GetActivityImpactID(13, 7), third);
    EXPECT_EQ(activities.GetActivityImpactID(14, 7), third);
    EXPECT_EQ(activities.GetActivityImpactID(13, 8), first);
    EXPECT_EQ(activities.GetActivityImpactID(13, 9), nullptr);
}

TEST(ActivityTest, TheGuideSuggestsTheTutorialActivityFirstThenOneOfTheLowestOrder)
{
    ManagerActivity activities;
    // A fixed seed makes the draws below the same on each run.
    engine::RandomSource random(7);
    activities.SetRandomSource(&random);
    FunctionStateManager& functions = FunctionStateManager::Instance();
    // Tutorial 25 is done but 166 is not, which puts the player before the guide tutorial. With no
    // unlock data at all, 166 would count as done, as the last check shows.
    ServerBitArray tutorials;
    tutorials.SetBit(25, true);
    functions.SetFunctionTutData(tutorials);

    activities.AddItem(Activity(10, 4, true, false, 0));
    EXPECT_EQ(activities.GetGuideAct(), nullptr) << "before tutorial 166 without activity 51";
    auto tutorial = Activity(ManagerActivity::ACTIVITY_DEFINE_TUTORIAL_ONE, 6, false, true);
    activities.AddItem(tutorial);
    EXPECT_EQ(activities.GetGuideAct(), tutorial) << "before tutorial 166, even stopped and done";

    // From here the ordinary choice applies. Activity 10 has order 0, and the tutorial activity is
    // stopped and done, so neither qualifies.
    tutorials.SetBit(ManagerActivity::GuideTutorial, true);
    functions.SetFunctionTutData(tutorials);
    EXPECT_EQ(activities.GetGuideAct(), nullptr) << "only order 0 is running and open";
    // These two share order 3, the lowest that qualifies: 14 has order 1 but is done, 15 has order
    // 2 but is stopped, and 13 has order 5.
    auto a = Activity(11, 4, true, false, 3);
    auto b = Activity(12, 4, true, false, 3);
    activities.AddItem(Activity(13, 4, true, false, 5));
    activities.AddItem(a);
    activities.AddItem(b);
    activities.AddItem(Activity(14, 4, true, true, 1));
    activities.AddItem(Activity(15, 4, false, false, 2));
    // A tie is broken by a random draw, so one call cannot show that both can come up. The draws
    // are collected into a set, which must end up holding exactly the two.
    std::set<ActivityPtr> seen;
    for (int draw = 0; draw < 64; ++draw)
        seen.insert(activities.GetGuideAct());
    EXPECT_EQ(seen, (std::set<ActivityPtr>{a, b})) << "done and stopped activities are never suggested";
    // An empty candidate list gives null instead of a draw from nothing.
    EXPECT_EQ(activities.GetRandomAct({}), nullptr);
    // Clearing also leaves the shared instance without this test's tutorials.
    functions.Clear();
    EXPECT_EQ(activities.GetGuideAct()->Adv, 3) << "before the unlock data every tutorial counts as done";
}

TEST(ActivityTest, TheActivityMessageCreatesWithDesignTextsUpdatesInPlaceAndRemovesEveryCopy)
{
    // The design row has to be in place before the message arrives, because the texts are read
    // when the record is created.
    LoadedRows<ActivityDataPacket> rows{{Row(7, "Weapon hunt", 3)}};
    ManagerActivity& activities = ManagerActivity::Instance();
    activities.Clear();
    // AddItem accepts a second record with the same id, so ActivityRemoved has to take out both
    // copies. Only 7 is then left.
    activities.AddItem(Activity(9, 2));
    activities.AddItem(Activity(9, 2));

    PlayerApply::ActivityEvent(7, Record());
    PlayerApply::ActivityRemoved(9);
    ASSERT_EQ(activities.Items().size(), 1u);
    const ActivityPtr item = activities.GetItem(7);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Title, "Weapon hunt");
    EXPECT_EQ(item->Comment, "Weapon hunt comment");
    EXPECT_EQ(item->GoPanel, 6);
    EXPECT_EQ(item->GoHero, 2);
    EXPECT_EQ(item->IfIcon, 9);
    // The row's show flag of 3 turns on both of these properties.
    EXPECT_TRUE(item->isHideProgress());
    EXPECT_TRUE(item->isTop());
    EXPECT_EQ(item->Post, 4);
    EXPECT_EQ(item->IfType, 3);
    EXPECT_EQ(std::vector<int>({item->Ifv1, item->Ifv2, item->Ifv3}), std::vector<int>({11, 12, 13}));
    EXPECT_EQ(std::vector<int>({item->ThenType, item->ThenID, item->Thenv1, item->Thenv2, item->Thenv3}),
              std::vector<int>({20, 30, 100, 101, 102}));
    EXPECT_EQ(std::vector<int>({item->Then2Type, item->Then2ID, item->Then2v1, item->Then2v2, item->Then2v3}),
              std::vector<int>({21, 31, 200, 201, 202}));
    EXPECT_EQ(std::vector<int>({item->Then3Type, item->Then3ID, item->Then3v1, item->Then3v2, item->Then3v3}),
              std::vector<int>({22, 32, 300, 301, 302}));
    EXPECT_EQ(item->MatchNum, 2);
    EXPECT_EQ(item->IfNum, 5);
    EXPECT_TRUE(item->InActivityTime);
    EXPECT_FALSE(item->Impact);
    EXPECT_EQ(item->EndTime(), 3600);
    // The countdown has already started, so the check allows up to ten seconds to pass since the
    // message.
    EXPECT_GT(item->EndTimeCost.GetLifeSeconds(), 3590.0f) << "the end countdown runs from the seconds received";
    EXPECT_EQ(item->Adv, 4);

    // A record the server sends again is updated, not duplicated; its texts
    // stay those read when it was made.
    item->Title = "kept";
    // Only the done state, the match count and the end time differ from the first message, and the
    // end time drops to 0, which must also stop the countdown.
    PlayerApply::ActivityFields done = Record();
    done.impact = true;
    done.matchNum = 5;
    done.endSeconds = 0;
    PlayerApply::ActivityEvent(7, done);
    // A record without a design row is still created.
    PlayerApply::ActivityEvent(8, Record());
    ASSERT_EQ(activities.Items().size(), 2u);
    // The pointer is the same as before, so code that holds the record sees the new values without
    // looking it up again.
    EXPECT_EQ(activities.GetItem(7), item);
    EXPECT_EQ(item->Title, "kept");
    EXPECT_TRUE(item->Impact);
    EXPECT_EQ(item->MatchNum, 5);
    EXPECT_EQ(item->EndTime(), 0);
    EXPECT_EQ(item->EndTimeCost.GetLifeSeconds(), 0.0f);
    EXPECT_EQ(activities.GetItem(8)->Title, "") << "no design row: no texts";
    EXPECT_EQ(activities.Items()[1]->ID, 8) << "in arrival order";

    PlayerData::Clear();
    EXPECT_TRUE(activities.Items().empty()) << "the login forgets the activities";
}

TEST(ActivityTest, TheQuestMessageSetsTheDeletedCountThatDecidesWhetherAMissionMayGo)
{
    ManagerQuest& quests = ManagerQuest::Instance();
    // The count lives in a shared instance that PlayerData::Clear does not reset, so the test sets
    // its own starting value.
    quests.SetTodayDeleteCount(0);
    EXPECT_TRUE(quests.CanDeleteQuest());
    // A single deletion is enough to forbid another one.
    PlayerApply::QuestDeleteCount(1);
    EXPECT_EQ(quests.TodayDeleteCount(), 1);
    EXPECT_FALSE(quests.CanDeleteQuest());
    PlayerData::Clear();
    EXPECT_EQ(quests.TodayDeleteCount(), 1) << "kept over a login until the message says otherwise";
    // The largest 16-bit value must arrive as 65535 and not wrap to -1.
    PlayerApply::QuestDeleteCount(65535);
    EXPECT_EQ(quests.TodayDeleteCount(), 65535);
    EXPECT_FALSE(quests.CanDeleteQuest());
    PlayerApply::QuestDeleteCount(0);
    EXPECT_TRUE(quests.CanDeleteQuest());
}

} // namespace
} // namespace game::testing
