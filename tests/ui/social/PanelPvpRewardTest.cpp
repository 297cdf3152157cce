// The PvP reward chests: the chest and slot widgets in each state, the time
// texts, the unlock queue's count-down, and what dragging a chest, opening
// one and buying a slot send and draw.
#include "SocialTestWorld.h"
#include "panels/PanelTestWorld.h"
#include "panels/LessonPlayer.h"
#include "panels/Lessons.h"
#include "panels/TutorialStandIn.h"

#include "core/ServerBitArray.h"
#include "design/ChestDataPacket.h"
#include "design/GameData.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/DevServerSession.h"
#include "player/profile/FunctionStateManager.h"
#include "player/social/ManagerChest.h"
#include "support/LogCapture.h"
#include "panels/QxEventListener.h"
#include "ui/shop/ShopComponents.h"
#include "ui/social/ChestBlockHandler.h"
#include "ui/social/ChestHandler.h"
#include "ui/social/PanelPvpReward.h"

#include <fstream>
#include <sstream>

namespace {

using namespace social_testing;
using game::ChestBlockHandler;
using game::ChestHandler;
using game::EnumChestState;
using game::ManagerChest;
using game::PanelPvpReward;
using Bytes = std::vector<std::uint8_t>;

// Expected texts go through the same table lookup the panel's entries come from, so a comparison
// checks the entry number and its argument, not a wording typed in here.
std::string Text(int number, const std::string& value = {})
{
    return game::GameData::GetUIString(game::PanelUiDefine::PANEL_PVP_REWARD, number, value);
}

// A file that cannot be opened is not reported here: the stream inserts nothing and the result is
// an empty string. The caller has to check what it makes of the text.
std::string ReadContent(const std::string& name)
{
    std::ifstream file(testing_support::testDataDir() / ".." / ".." / "content" / "design" / "en" / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Fixture for the chest screen. Chests() writes the client's chest state straight into the
// ManagerChest singleton, Open() shows the panel that draws it, and Step() runs the engine, the
// dev server and the client session together. What the panel sends is read back from the session
// by message number. Tests whose request needs an answer that fits also load a sample player into
// the server, because the client's state set by Chests() does not reach it.
class PanelPvpRewardTest : public social_testing::SocialPanelWorld {
protected:
    // With `shippedTutorial` the real tutorial panel plays the shipped lessons.
    explicit PanelPvpRewardTest(bool shippedTutorial = false)
    {
        engine::Screen::SetSize(720, 1280);
        game::RegisterShopComponents(engine::ComponentRegistry::Shared());
        game::ServerBitArray played;
        // With the first visit marked as played, opening the panel starts no lesson in the
        // ordinary tests. The lesson test clears the bits again.
        played.SetBit(PanelPvpReward::FirstVisitFlag, true);
        game::FunctionStateManager::Instance().SetUITutData(played);
        if (shippedTutorial)
            lessons = std::make_unique<panel_testing::LessonPlayer>(*manager, root, [this] { Step(); });
        else
            tutorial = MakePanel<panel_testing::TutorialStandIn>(game::PanelBase::TutorialPanelName, {90});
        // The manager is a singleton and outlives the test, so chests left by an earlier one are
        // dropped here and again in the destructor.
        ManagerChest::Instance().Clear();
        session.Connect();
        std::string error;
        // EXPECT, not ASSERT: the fatal form returns from the function and cannot be used in a
        // constructor. A failed load is reported with its error text and the test still runs on.
        EXPECT_TRUE(session.server.Logic().Chests().Load(ReadContent("chest.csv"), ReadContent("usenum.csv"), error))
            << error;
    }
    ~PanelPvpRewardTest() override
    {
        ManagerChest::Instance().Clear();
        game::FunctionStateManager::Instance().Clear();
    }

    // Each pass follows the way of a request: the frame that sends it, the server that reads it,
    // the client session that takes in the answer. At the default frame length 30 steps are one
    // second of tween time, which the bob and slide checks count on.
    void Step(int frames = 1, double seconds = 1.0 / 30.0)
    {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(seconds);
            session.server.Poll();
            session.manager.Update();
        }
    }
    // Runs a whole frame before each check, so the condition may depend on panel routines as well
    // as on the messages.
    bool StepUntil(const std::function<bool()>& condition)
    {
        return session.RunUntil([&] {
            Step(1);
            return condition();
        });
    }
    // The first call loads the panel, a later one only activates it again. The six frames give the
    // load time to finish before the panel is looked up. Chest state that the first drawing should
    // show has to be set before this call.
    PanelPvpReward* Open()
    {
        if (!manager->PanelIsExist(PanelPvpReward::PanelName))
            manager->CoroutineWorker() + manager->LoadPanelAndActive(PanelPvpReward::PanelName, root);
        else
            manager->SetPanelActive(PanelPvpReward::PanelName, true);
        Step(6);
        return manager->GetPanel<PanelPvpReward>(PanelPvpReward::PanelName);
    }
    // The chests as message 35 would leave them.
    static void Chests(std::array<std::uint8_t, 4> places, std::vector<std::uint8_t> queue, std::uint64_t seconds,
                       std::uint8_t slots)
    {
        // The seconds are the time left for the whole queue, not for its first chest. Chests
        // further back keep their full time and the front gets what remains. The update comes
        // last, when places, queue, time and slot count are all in.
        ManagerChest& chests = ManagerChest::Instance();
        chests.SetChests(places);
        chests.SetUnlockList(queue);
        chests.SetTime(seconds);
        chests.SetUnlockSize(slots);
        chests.UpdateChestTime();
    }
    static void Click(engine::GameObject& object)
    {
        engine::UICamera::Notify(&object, [](engine::UIEventHandler& h) { h.OnClick(); });
    }

    game::testing::DevServerLink session;
    // Null in the lesson fixture, which plays the real tutorial panel.
    panel_testing::TutorialStandIn* tutorial = nullptr;
    // Null unless the fixture was built with the shipped tutorial.
    std::unique_ptr<panel_testing::LessonPlayer> lessons;
    std::string sampleError;
};

class PanelPvpRewardLessonTest : public PanelPvpRewardTest {
protected:
    PanelPvpRewardLessonTest() : PanelPvpRewardTest(true) {}
};

// The shipped lesson of the first visit, tapped through: it waits, taps
// let through, until the player has dragged a chest to the unlock slot.
TEST_F(PanelPvpRewardLessonTest, TheFirstVisitsLessonWaitsForAChestDraggedToTheUnlockSlot)
{
    // Undoes the fixture's played flag. It has to happen before Open(), where the first visit's
    // lesson starts.
    game::FunctionStateManager::Instance().SetUITutData(game::ServerBitArray());
    // The server gets the same places and empty queue as the client below, so the request to queue
    // place 1 fits what it holds.
    session.server.Logic().LoadSamplePlayer(
        R"({"profile": {"playerID": 10001}, "chests": {"slots": [2, 1, 0, 0], "queue": [], "queueSeconds": 0, "queueSize": 2}})",
        sampleError);
    Chests({2, 1, 0, 0}, {}, 0, 2);
    PanelPvpReward* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(lessons->Playing(), game::Lessons::PvpChests);
    ASSERT_TRUE(lessons->TapStep([this] { Tap(); }));
    // The wait step: the lesson's tap catcher is gone, the screen takes the drag.
    EXPECT_FALSE(lessons->WaitForTapStep(30));
    EXPECT_EQ(lessons->Playing(), game::Lessons::PvpChests);
    EXPECT_EQ(lessons->Message(), "Drag a chest to the unlock slot to start opening it.");
    // OnDragChest finds the place through this global, here place 1. The panel keeps the index
    // itself, so the global can be cleared before the drop and does not reach into later code.
    engine::UIDragDropContainer::current = panel->dropChest[1].Get();
    panel->OnDragChest();
    engine::UIDragDropContainer::current = nullptr;
    panel->OnDropChest(panel->chestHandler[1]->GetGameObject());
    EXPECT_TRUE(StepUntil([&] { return session.Count(68) == 1; }));
    // The first byte is the action and the second its index: 1 queues the chest from a place, here
    // place 1. The other tests of message 68 show 2 for opening, 3 for paying and 4 for buying a
    // slot.
    EXPECT_EQ(session.bodies[68], (Bytes{0x01, 0x01}));
    // The server's answer: the chest has left its place for the queue.
    Chests({2, 0, 0, 0}, {1}, 900, 2);
    // The chests were changed behind the panel's back. The redraw is where it notices the filled
    // queue and lets the waiting lesson go on.
    panel->MarkUIDirty();
    ASSERT_TRUE(lessons->TapStep([this] { Tap(); }));
    EXPECT_EQ(lessons->messages.back(), "It opens by itself when its time is up, or at once for gems.");
    EXPECT_FALSE(lessons->WaitForTapStep()) << "and the lesson ends";
}

TEST_F(PanelPvpRewardTest, TheTimeTextCountsWholeHoursMinutesAndTheSecondsBelowAnHour)
{
    // At most two units are shown, the largest first. 3909 s is 1 h 5 min 9 s and reads hours and
    // "05" minutes, its seconds dropped; 309 s reads "05" minutes and "09" seconds. 10800 s has no
    // minutes left over and reads hours alone, and 0 gives an empty text.
    const std::vector<std::pair<int, std::string>> cases{
        {3600 + 5 * 60 + 9, Text(10, "1") + Text(11, "05")},
        {5 * 60 + 9, Text(11, "05") + Text(17, "09")},
        {3 * 3600, Text(10, "3")},
        // Days are not dropped: 25 hours read 25 hours.
        {25 * 3600, Text(10, "25")},
        {59, Text(17, "59")},
        {0, ""},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(PanelPvpReward::TimeText(seconds), text) << seconds;
    // Guards the table above: if the lookup returned nothing, both sides of those comparisons
    // would be empty and still agree.
    EXPECT_FALSE(Text(10, "1").empty());
}

TEST_F(PanelPvpRewardTest, AChestDrawsItsStateAndBobsOnceWhileReadyToOpen)
{
    PanelPvpReward* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->MissingParts().empty());
    ChestHandler& chest = *panel->chestHandler[0];
    engine::GameObject& box = chest.spTreasureBox->GetGameObject();
    // Taken before any bob has started, since each later position is measured against it.
    const glm::vec3 home = box.GetTransform().LocalPosition();

    // Type 0 means no chest and wins over the state: even OPEN shows the empty name and no box.
    chest.SetInfo(0, EnumChestState::OPEN);
    EXPECT_FALSE(box.ActiveSelf()) << "no chest, whatever the state";
    EXPECT_EQ(chest.lbName->Text(), Text(ChestHandler::EmptyName));

    chest.SetInfo(1, EnumChestState::LOCK);
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_EQ(chest.lbName->Text(), std::string(game::GameData::Instance().GetChestData(1)->Name));
    EXPECT_EQ(chest.lbLock->Text(), Text(ChestHandler::LockedText));
    EXPECT_FALSE(chest.IsBobbing());

    chest.SetInfo(1, EnumChestState::OPEN);
    Step(8);
    // Setting the same state again must not restart the bob. The 8 frames before and 7 after make
    // 15, half a second, and 5 of the 10 units down. A restart here would leave only 7 frames,
    // about 1.3 units, outside the tolerance below.
    chest.SetInfo(1, EnumChestState::OPEN);
    EXPECT_TRUE(chest.IsBobbing());
    EXPECT_TRUE(chest.canOpenFx->ActiveSelf());
    EXPECT_FALSE(chest.lbLock->GetGameObject().ActiveSelf());
    // One bob from home: half a second of in-out sine is half way down.
    Step(7);
    EXPECT_NEAR(box.GetTransform().LocalPosition().y, home.y - 5.0f, 1.0f);
    // 30 frames in all, one second: the box has reached the bottom of its way.
    Step(15);
    EXPECT_NEAR(box.GetTransform().LocalPosition().y, home.y - 10.0f, 0.5f);

    chest.SetInfo(1, EnumChestState::WAIT);
    EXPECT_FALSE(chest.IsBobbing());
    // An exact comparison: ending the bob puts the box back on its stored home, not wherever the
    // tween had stopped. Without that, repeated state changes would let it drift.
    EXPECT_EQ(box.GetTransform().LocalPosition(), home);
    EXPECT_EQ(chest.lbLock->Text(), Text(ChestHandler::WaitingText));
    EXPECT_TRUE(chest.lbPrice->GetGameObject().ActiveSelf());
    // The same holds when the chest goes straight from ready to locked, before the bob has run at
    // all.
    chest.SetInfo(1, EnumChestState::OPEN);
    chest.SetInfo(1, EnumChestState::LOCK);
    EXPECT_EQ(box.GetTransform().LocalPosition(), home);

    // A type without a chest row: no box, no name, one error line.
    testing_support::LogCapture log;
    chest.SetInfo(77, EnumChestState::LOCK);
    EXPECT_FALSE(box.ActiveSelf());
    EXPECT_EQ(chest.lbName->Text(), "");
    // The capture began just above, so this counts only what the unknown type logged.
    EXPECT_EQ(log.Lines(engine::LogType::Error).size(), 1u);
}

TEST_F(PanelPvpRewardTest, TheCountDownBlinksOnlyWhileCountingAndIsNotRestartedByTheSameState)
{
    PanelPvpReward* panel = Open();
    ChestHandler& chest = *panel->chestHandler[1];
    engine::TweenAlpha& blink = *chest.tweenCountDown;
    chest.SetTime("x", true, true);
    EXPECT_TRUE(blink.Enabled());
    EXPECT_TRUE(chest.fxCountDown->ActiveSelf());
    EXPECT_TRUE(chest.spTime->ActiveSelf());
    Step(5);
    // Some way into the blink, so that a restart would show as a factor back at zero.
    const float factor = blink.Factor();
    EXPECT_GT(factor, 0.0f);
    // A new text with the same flags changes only the text. If every refresh of the time restarted
    // the tween, a chest refreshed often would stay at the beginning of its blink.
    chest.SetTime("y", true, true);
    EXPECT_FLOAT_EQ(blink.Factor(), factor) << "not restarted";
    chest.SetTime("z", false, false);
    EXPECT_FALSE(blink.Enabled());
    // Stopping also rewinds, so the label is not left half faded and the next count-down begins
    // from the start.
    EXPECT_FLOAT_EQ(blink.Factor(), 0.0f) << "reset to its beginning";
    EXPECT_FALSE(chest.spTime->ActiveSelf());
    EXPECT_EQ(chest.lbTime->Text(), "z");
}

TEST_F(PanelPvpRewardTest, ALockedSlotShowsItsPriceAndTakesClicksABoughtEmptyOneDoesNot)
{
    // One queued chest and two bought slots give all three kinds at once: slot 0 filled, slot 1
    // bought but empty, slot 2 still to buy.
    Chests({0, 0, 0, 0}, {2}, 10800, 2);
    PanelPvpReward* panel = Open();
    ChestBlockHandler& filled = *panel->chestBlock[0];
    ChestBlockHandler& empty = *panel->chestBlock[1];
    ChestBlockHandler& locked = *panel->chestBlock[2];
    EXPECT_TRUE(filled.Unlock());
    EXPECT_TRUE(filled.Clickable());
    EXPECT_TRUE(filled.TreasureBox->GetGameObject().ActiveSelf());
    EXPECT_FALSE(filled.lbTitle->GetGameObject().ActiveSelf());
    EXPECT_TRUE(empty.Unlock());
    // An empty bought slot has nothing to open and nothing to buy, so it takes no click.
    EXPECT_FALSE(empty.Clickable());
    EXPECT_EQ(empty.lbTitle->Text(), Text(ChestBlockHandler::EmptyTitle));
    EXPECT_EQ(empty.lbOpen->Text(), Text(ChestBlockHandler::EmptyHint));
    EXPECT_FALSE(locked.Unlock());
    // A locked slot must stay clickable, because the click is what buys it.
    EXPECT_TRUE(locked.Clickable());
    EXPECT_TRUE(locked.blockLock->ActiveSelf());
    EXPECT_FALSE(locked.blockOpen->ActiveSelf());
    EXPECT_EQ(locked.lbLock->Text(),
              Text(ChestBlockHandler::SlotPrice, std::to_string(game::GameData::GetUseNumValue(48, 0))));
}

TEST_F(PanelPvpRewardTest, TheQueuesFirstChestCountsDownOnceItsTimeIsPartlyUsed)
{
    const int full = ManagerChest::GetUnlockTime(1);
    // The test later takes one second off, which must still leave a time above zero to count down.
    ASSERT_GT(full, 1);
    // With a single chest in the queue the whole time is its own, so it starts at exactly its full
    // time.
    Chests({0, 0, 0, 0}, {1}, static_cast<std::uint64_t>(full), 2);
    PanelPvpReward* panel = Open();
    ChestHandler& chest = *panel->chestBlock[0]->TreasureBox;
    EXPECT_FALSE(chest.fxCountDown->ActiveSelf()) << "its full time left";
    EXPECT_EQ(chest.lbTime->Text(), PanelPvpReward::TimeText(full));
    EXPECT_EQ(chest.lbPrice->Text(), std::to_string(*ManagerChest::Instance().GetPrice(0)));
    Chests({0, 0, 0, 0}, {1}, static_cast<std::uint64_t>(full - 1), 2);
    // No MarkUIDirty here: the panel takes up a changed time by itself within these frames.
    Step(4);
    EXPECT_TRUE(chest.fxCountDown->ActiveSelf()) << "one second less";
    // A ready chest opens: its text is entry 8.
    Chests({0, 0, 0, 0}, {1}, 0, 2);
    Step(4);
    EXPECT_EQ(chest.lbTime->Text(), Text(PanelPvpReward::ReadyText));
    EXPECT_TRUE(chest.IsBobbing());
}

TEST_F(PanelPvpRewardTest, APriceIsTheGoldOfEveryStartedBlockAndPayingSendsItsLowByte)
{
    // 90 s is one started block of use-number 45 minutes: one use-number 46.
    Chests({0, 0, 0, 0}, {1, 1}, 90 + static_cast<std::uint64_t>(ManagerChest::GetUnlockTime(1)), 2);
    // The second chest keeps its full unlock time, so of the sum only the 90 s are left for the
    // first.
    ASSERT_EQ(ManagerChest::Instance().UnlockList[0].Time, 90);
    EXPECT_EQ(ManagerChest::Instance().GetPrice(0), game::GameData::GetUseNumValue(46, 0));

    // Slot 1 of [ready, 27000 s, full]: 30 blocks of 15 minutes at 10 gold.
    const int full = ManagerChest::GetUnlockTime(3);
    // From the back of the queue: the last chest takes its full time, slot 1 the remaining 27000
    // s, and slot 0 is left with nothing and is ready. 27000 s are 450 minutes, 30 blocks of 15,
    // so 300 gold.
    Chests({0, 0, 0, 0}, {1, 3, 3}, static_cast<std::uint64_t>(full + 27000), 3);
    ASSERT_EQ(ManagerChest::Instance().GetPrice(1), 300);
    PanelPvpReward* panel = Open();
    // With the answer held back, the click routine stays at its wait while the request and the box
    // are looked at.
    session.server.Logic().HoldAnswers(PanelPvpReward::ChestRequest);
    // Added as a parallel task rather than run to its end, since it cannot finish before the
    // answer that is being held.
    game::QxCoroutine node = panel->GetWorker().AddParalleledTask(game::RoutinePtr(panel->OnClickBlock(1)));
    EXPECT_TRUE(StepUntil([&] { return session.Count(68) == 1; }));
    // The body is action 3, the price in one byte, then the slot. 300 is 0x012C, so only 0x2C,
    // which is 44, fits.
    EXPECT_EQ(session.bodies[68], (Bytes{0x03, 0x2C, 0x01})) << "300 goes as 44, the server decides";
    ASSERT_FALSE(boxes->shown.empty());
    EXPECT_EQ(boxes->shown.back()->title,
              panel->GetUIString(PanelPvpReward::PayToOpenText, "300",
                                 std::string(game::GameData::Instance().GetChestData(3)->Name)));
    // Dropping the connection ends the wait for the held answer, so the routine finishes before
    // the fixture goes away.
    session.manager.Disconnect(true);
    EXPECT_TRUE(StepUntil([&] { return node.isDone(); }));
}

TEST_F(PanelPvpRewardTest, ASlotClickPastTheQueueOrWithoutAPriceSendsNothing)
{
    // Three slots are bought but only one chest is queued: slot 2 exists without an entry, and 9
    // is past the four slots as well.
    Chests({0, 0, 0, 0}, {1}, 100, 3);
    PanelPvpReward* panel = Open();
    // The server cut the queue to one since slot 2 was drawn.
    session.RunTask(game::RoutinePtr(panel->OnClickBlock(2)));
    session.RunTask(game::RoutinePtr(panel->OnClickBlock(9)));
    // Gives a request sent by mistake the time to reach the server before the count is taken.
    Step(3);
    EXPECT_EQ(session.Count(68), 0);
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(PanelPvpRewardTest, AQueueLongerThanTheSlotsIsDrawnUpToTheLastSlotAndLogged)
{
    // The capture starts before Open(), because the first drawing already meets the long queue.
    testing_support::LogCapture log;
    // Six chests and six bought slots against the four slot widgets: the drawing has to stop at
    // index 3 instead of reaching past the array.
    Chests({0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}, 5000, 6);
    PanelPvpReward* panel = Open();
    ASSERT_EQ(panel->chestBlock.size(), 4u);
    EXPECT_TRUE(panel->chestBlock[3]->TreasureBox->GetGameObject().ActiveSelf());
    EXPECT_FALSE(log.Lines(engine::LogType::Warning).empty());
}

TEST_F(PanelPvpRewardTest, DroppingAChestFromAPlaceAsksToQueueItAndAFullQueueIsTold)
{
    // The server holds a full queue, one chest in one slot, so it refuses the request. The
    // client's own state does not keep the panel from sending it.
    session.server.Logic().LoadSamplePlayer(
        R"({"profile": {"playerID": 10001}, "chests": {"slots": [2, 1, 0, 0], "queue": [3], "queueSeconds": 100, "queueSize": 1}})",
        sampleError);
    Chests({2, 1, 0, 0}, {3}, 100, 1);
    PanelPvpReward* panel = Open();
    // A drop without a drag from a place sends nothing.
    panel->OnDropChest(panel->chestHandler[1]->GetGameObject());
    Step(3);
    EXPECT_EQ(session.Count(68), 0);

    engine::UIDragDropContainer::current = panel->dropChest[1].Get();
    panel->OnDragChest();
    engine::UIDragDropContainer::current = nullptr;
    // The drag has left its place in the panel, even with the global cleared.
    EXPECT_EQ(panel->SelectIndex(), 1);
    panel->OnDropChest(panel->chestHandler[1]->GetGameObject());
    // The drop uses the index up, so another drop without a new drag has no place to send.
    EXPECT_EQ(panel->SelectIndex(), -1);
    EXPECT_TRUE(StepUntil([&] { return session.Count(68) == 1; }));
    EXPECT_EQ(session.bodies[68], (Bytes{0x01, 0x01}));
    // The server's queue holds one chest in its one slot: code 3.
    EXPECT_TRUE(StepUntil([&] { return !boxes->shown.empty(); }));
    EXPECT_EQ(boxes->shown.back()->title, panel->GetUIString(PanelPvpReward::QueueFullText));
}

TEST_F(PanelPvpRewardTest, OpeningTheMiddleOfThreeSlidesTheLastChestInOnceTheRewardRevealCloses)
{
    // No seconds left means all three queued chests are ready, so the middle one opens without a
    // price.
    session.server.Logic().LoadSamplePlayer(
        R"({"profile": {"playerID": 10001}, "chests": {"slots": [0, 0, 0, 0], "queue": [1, 1, 2], "queueSeconds": 0, "queueSize": 3}})",
        sampleError);
    Chests({0, 0, 0, 0}, {1, 1, 2}, 0, 3);
    PanelPvpReward* panel = Open();
    // Stands in under the reward panel's name: the chest panel holds its slide back while a panel
    // of that name is active.
    auto* reveal = MakePanel<panel_testing::RecordingPanel>("Panel_reward", {95});
    ASSERT_NE(reveal, nullptr);
    // The slots' home positions, taken before anything is opened; slot 2's is where the slide will
    // begin.
    const glm::vec3 slot2 = panel->chestBlock[2]->TreasureBoxTrans()->Position();
    const glm::vec3 slot1 = panel->chestBlock[1]->TreasureBoxTrans()->Position();
    const glm::vec3 slot0 = panel->chestBlock[0]->TreasureBoxTrans()->Position();
    session.RunTask(game::RoutinePtr(panel->OnClickBlock(1)));
    ASSERT_EQ(session.bodies[68], (Bytes{0x02, 0x01}));
    // The opened slot is remembered past the answer, until a redraw with the shorter queue uses
    // it.
    EXPECT_EQ(panel->OpenedIndex(), 1);
    // Message 35 brings the shortened queue while the reward reveal shows.
    manager->SetPanelActive("Panel_reward", true);
    // The type 2 chest moves from slot 2 to slot 1. Slot 1's box is therefore first set at slot
    // 2's position, so that on screen the chest has not jumped.
    Chests({0, 0, 0, 0}, {1, 2}, 0, 3);
    panel->MarkUIDirty();
    Step(10);
    EXPECT_EQ(panel->OpenedIndex(), -1);
    EXPECT_NEAR(glm::distance(panel->chestBlock[1]->TreasureBoxTrans()->Position(), slot2), 0.0f, 0.5f)
        << "slot 1's new chest waits where it was";
    // Slot 2 is empty now, but the moved box still stands over it, so its title stays off until
    // the slide is done.
    EXPECT_FALSE(panel->chestBlock[2]->lbTitle->Enabled());
    // A chest in front of the opened one keeps its index and must not move.
    EXPECT_NEAR(glm::distance(panel->chestBlock[0]->TreasureBoxTrans()->Position(), slot0), 0.0f, 0.5f);
    manager->SetPanelActive("Panel_reward", false);
    // One second of frames, enough for the slide to end.
    Step(30);
    EXPECT_NEAR(glm::distance(panel->chestBlock[1]->TreasureBoxTrans()->Position(), slot1), 0.0f, 0.5f)
        << "and slides home";
    EXPECT_TRUE(panel->chestBlock[2]->lbTitle->Enabled());
}

TEST_F(PanelPvpRewardTest, BuyingASlotShowsItsUnlockEffect)
{
    session.server.Logic().LoadSamplePlayer(
        R"({"profile": {"playerID": 10001}, "payStore": {"storePoints": 100, "freePoints": 0},
            "chests": {"slots": [0, 0, 0, 0], "queue": [], "queueSeconds": 0, "queueSize": 2}})",
        sampleError);
    Chests({0, 0, 0, 0}, {}, 0, 2);
    PanelPvpReward* panel = Open();
    // With two slots bought, index 2 is the first locked one.
    session.RunTask(game::RoutinePtr(panel->OnClickBlock(2)));
    // The request is the action byte alone; the slot's index is not sent along.
    EXPECT_EQ(session.bodies[68], (Bytes{0x04}));
    EXPECT_TRUE(panel->chestBlock[2]->fxUnlock->ActiveSelf());
    // Only the slot that was just bought plays the effect, not the next locked one.
    EXPECT_FALSE(panel->chestBlock[3]->fxUnlock->ActiveSelf());
}

TEST_F(PanelPvpRewardTest, TheTutorialsWaitEndsOnceAChestIsQueued)
{
    Chests({1, 0, 0, 0}, {}, 0, 2);
    PanelPvpReward* panel = Open();
    panel->onPanelWaitTutorial({2});
    Step(6);
    // A chest lying in a place is not enough; the wait goes on as long as the queue is empty.
    EXPECT_EQ(tutorial->completed, 0);
    Chests({0, 0, 0, 0}, {1}, 900, 2);
    panel->MarkUIDirty();
    Step(3);
    EXPECT_EQ(tutorial->completed, 1);
    Step(6);
    // Later frames still see the filled queue and must not complete the step again.
    EXPECT_EQ(tutorial->completed, 1) << "once";
}

TEST_F(PanelPvpRewardTest, TheScreenAtTheDesignSizeMatchesItsReference)
{
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    const int full = ManagerChest::GetUnlockTime(2);
    // Type 2 at the back keeps its full time, which leaves the first chest 1800 s, half an hour.
    // Three slots, two chests and an empty place put several states in one picture.
    Chests({1, 3, 0, 5}, {4, 2}, static_cast<std::uint64_t>(full + 1800), 3);
    ManagerChest::Instance().UnlockList[0].isUnlock = false;
    PanelPvpReward* panel = Open();
    ASSERT_NE(panel, nullptr);
    // A fixed number of frames, so that moving parts stand at the same point as in the reference.
    Step(20);
    ExpectMatchesReference(device->ReadPixels(), "panel_pvp_reward");
    // The renderer is a local and goes before the fixture's engine does, so it has to be taken off
    // first.
    renderer.Detach();
}

} // namespace
