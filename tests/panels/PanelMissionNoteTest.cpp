/*
 * Drives mission notes from the global scene's request to the panel that displays them. Each test
 * fills a MissionNoteParam, hands it to ShowMissionNote and steps frames until the note is up,
 * then compares the panel's labels, slots and backgrounds with strings from the game data.
 * Requests wait in a queue that the scene services report on, so the tests also cover locks, the
 * order of two notes and a note that cannot be shown.
 */
#include "MsgboxTestWorld.h"

#include "engine/core/Time.h"
#include "engine/ui/UIEventHandler.h"
#include "support/LogCapture.h"
#include "panels/PanelMissionNote.h"

#include <gtest/gtest.h>

namespace {

using game::MissionNoteParam;
using game::PanelMissionNote;
using panel_testing::MsgboxTestWorld;

class PanelMissionNoteTest : public MsgboxTestWorld {
protected:
    // Null until the panel has been loaded, so a caller that may run earlier has to test the
    // result first.
    static PanelMissionNote* Note() {
        return game::PanelManager::Instance()->GetPanel<PanelMissionNote>(PanelMissionNote::PanelName);
    }
    static std::string NoteString(int n, std::string_view arg = {}) {
        return game::GameData::GetUIString(game::PanelUiDefine::PANEL_MISSION_NOTE, n, arg);
    }
    // Steps until the note is up; false after `limit` frames.
    bool RunUntilShown(int limit = 60) {
        // The order of the conditions matters: the panel must exist before it is asked anything,
        // and its backgrounds are read only once bgDefault is set. An active panel alone is not
        // enough, since it can be active before a note has been laid out on it.
        return RunUntil([] { return Note() && Note()->IsActive() && Note()->bgDefault &&
                                    (Note()->bgDefault->ActiveSelf() || Note()->bgReward->ActiveSelf()); },
                        limit);
    }
    // The game data must hold an activity with this id; a note whose id is unknown is dropped
    // without being shown.
    static constexpr int Activity = 1;
};

TEST_F(PanelMissionNoteTest, ACompletedMissionShowsItsRewardsInTheFirstSlots) {
    MissionNoteParam note;
    note.type = 6;
    note.nID = Activity;
    note.thenType = 4;
    note.thenV1 = 7;
    note.thenV3 = 20;
    // The empty middle reward shows that slots are packed. The first and third rewards land in
    // slots 0 and 1, so slot 1 reads "3" from then3V3 and slot 2 stays hidden.
    note.then2Type = 0;
    note.then3Type = 8;
    note.then3V1 = 9;
    note.then3V3 = 3;
    Global().ShowMissionNote(note);
    ASSERT_TRUE(RunUntilShown());
    PanelMissionNote* panel = Note();
    const std::string name = game::GameData::Instance().GetActivityName(Activity);
    EXPECT_EQ(panel->lbTitle->Text(), NoteString(1));
    EXPECT_EQ(panel->lbContent->Text(), NoteString(2, name));
    EXPECT_TRUE(panel->rewardItem[0]->ActiveSelf());
    EXPECT_TRUE(panel->rewardItem[1]->ActiveSelf());
    EXPECT_FALSE(panel->rewardItem[2]->ActiveSelf());
    EXPECT_EQ(panel->rewardItem[1]->GetComponentInChildren<engine::UILabel>()->Text(), "3");
    EXPECT_TRUE(panel->lbGet->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->lbGet->Text(), NoteString(9));
    EXPECT_TRUE(panel->bgReward->ActiveSelf());
    EXPECT_FALSE(panel->bgDefault->ActiveSelf());
    EXPECT_EQ(panel->contentLayout->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
}

// No reward type is set, so the note takes its plain form: the reward layout is flattened to a y
// scale of 0, the text sits 80 lower, and bgDefault replaces bgReward.
TEST_F(PanelMissionNoteTest, ANoteWithoutRewardsLowersItsTextAndClosesThreeSecondsAfterItsPopIn) {
    MissionNoteParam note;
    note.type = 9;
    note.nID = Activity;
    Global().ShowMissionNote(note);
    ASSERT_TRUE(RunUntilShown());
    PanelMissionNote* panel = Note();
    EXPECT_EQ(panel->contentLayout->GetTransform().LocalPosition(), glm::vec3(0, -80, 0));
    EXPECT_EQ(panel->rewardLayout->GetTransform().LocalScale(), glm::vec3(1, 0, 1));
    EXPECT_TRUE(panel->bgDefault->ActiveSelf());
    EXPECT_FALSE(panel->lbGet->GetGameObject().ActiveSelf());
    const double shown = engine::Time::GameTime();
    ASSERT_TRUE(RunUntil([] { return !Note()->IsActive(); }, 200));
    // Timing starts when the background appears, so two pop times are added to the three seconds.
    // The 0.15 s tolerance absorbs the frame steps.
    EXPECT_NEAR(engine::Time::GameTime() - shown, 3.0 + 2 * game::PanelAnimate::PopSeconds, 0.15);
    EXPECT_FALSE(panel->bgDefault->ActiveSelf());
    EXPECT_FALSE(panel->bgReward->ActiveSelf());
    EXPECT_TRUE(services->isMissionNoteEmpty());
}

TEST_F(PanelMissionNoteTest, NotesWaitWhileALockIsSetAndShowOneAfterTheOther) {
    Global().SetMissionNoteLock(true, game::eMissionNoteLock::SHOP);
    MissionNoteParam first;
    first.type = 9;
    first.nID = Activity;
    MissionNoteParam second = first;
    // The copy differs in type alone, which lets the titles tell the notes apart: type 9 shows
    // string 5 and type 11 shows string 3.
    second.type = 11;
    Global().ShowMissionNote(first);
    Global().ShowMissionNote(second);
    Run(60);
    // The panel may not even be loaded while the lock holds, hence the null test before IsActive.
    EXPECT_FALSE(Note() && Note()->IsActive()) << "the shop is up";
    Global().SetMissionNoteLock(false, game::eMissionNoteLock::SHOP);
    EXPECT_EQ(Global().MissionNoteLock(), 0);
    ASSERT_TRUE(RunUntilShown());
    EXPECT_EQ(Note()->lbTitle->Text(), NoteString(5));
    Run(10);
    engine::UICamera::Notify(Note()->btnClose.Get(), [](engine::UIEventHandler& h) { h.OnClick(); });
    // Thirty frames end well before the three seconds a note stays up by itself, so it is the
    // click that brings the second note.
    ASSERT_TRUE(RunUntil([&] { return Note()->lbTitle->Text() == NoteString(3); }, 30)) << "the second follows";
    // A note still on display counts as queued, so the queue is not empty while the second one is
    // up.
    EXPECT_FALSE(services->isMissionNoteEmpty());
}

TEST_F(PanelMissionNoteTest, ANoteOfAnUnknownActivityShowsNothingAndTheOtherKindsNameTheActivity) {
    testing_support::LogCapture log;
    MissionNoteParam unknown;
    unknown.type = 6;
    unknown.nID = 987654;
    Global().ShowMissionNote(unknown);
    ASSERT_TRUE(RunUntil([&] { return services->isMissionNoteEmpty(); }));
    // The queue empties before the panel is necessarily hidden, so two more frames pass before the
    // check.
    Run(2);
    EXPECT_FALSE(Note()->IsActive()) << "the panel shown for it is hidden again";
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);

    MissionNoteParam other;
    other.type = 2;
    other.nID = Activity;
    Global().ShowMissionNote(other);
    ASSERT_TRUE(RunUntilShown());
    // Type 2 puts the activity's name in the title and leaves the content empty, whereas type 6 in
    // the first test puts the name into the content string.
    EXPECT_EQ(Note()->lbTitle->Text(), game::GameData::Instance().GetActivityName(Activity));
    EXPECT_EQ(Note()->lbContent->Text(), "");
}

} // namespace
