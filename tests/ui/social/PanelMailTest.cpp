// The mailbox: its rows, the expiry pass, and what taking one mail or all of
// them sends and leaves in the mailbox.
#include "SocialTestWorld.h"
#include "panels/PanelTestWorld.h"

#include "design/GameData.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "net/CallBackSimpleCommand1.h"
#include "net/NetMsgboxRequests.h"
#include "player/DevServerSession.h"
#include "player/social/ManagerMail.h"
#include "scenes/MissionNoteParam.h"
#include "scenes/SceneServices.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "panels/WidgetNeighbours.h"
#include "ui/shop/ShopComponents.h"
#include "ui/social/MailHandler.h"
#include "ui/social/NewsHandler.h"
#include "ui/social/PanelMail.h"

#include <chrono>
#include <functional>

namespace {

using namespace social_testing;
using game::MailHandler;
using game::ManagerMail;
using game::PanelMail;
using Bytes = std::vector<std::uint8_t>;

// Fixture for the mailbox screen: a panel world plus a link to the dev server over a real loopback
// socket. The mailbox and the confirm handler are process-wide, so the constructor and the
// destructor both reset them; otherwise mails of one test would show up in the next.
class PanelMailTest : public social_testing::SocialPanelWorld {
protected:
    PanelMailTest()
    {
        engine::Screen::SetSize(720, 1280);
        game::RegisterShopComponents(engine::ComponentRegistry::Shared());
        ManagerMail::Instance().Clear();
        // Stands in for the message boxes: a box is recorded by its number and left unanswered, so
        // a test can check which boxes came up and how often.
        game::NetMsgboxRequests::SetConfirmHandler(
            [this](const game::NetMsgboxRequests::Confirm& box) { confirms.push_back(box.number); });
        session.Connect();
    }
    ~PanelMailTest() override
    {
        // The handler captures this fixture, so it has to go before the fixture does; a later box
        // would otherwise call into a destroyed object.
        game::NetMsgboxRequests::SetConfirmHandler(nullptr);
        ManagerMail::Instance().Clear();
    }

    // The order matters: the frame runs first so that whatever the panel sends in it can be polled
    // by the server and its answer picked up by the manager in the same step. A large value for
    // seconds makes one long frame, which is how the expiry test jumps ahead.
    void Step(int frames = 1, double seconds = 1.0 / 30.0)
    {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(seconds);
            session.server.Poll();
            session.manager.Update();
        }
    }
    // Steps the panels and the network until the condition holds (the
    // loopback socket is real, so the bound is the wall clock's).
    bool StepUntil(const std::function<bool()>& condition)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            Step();
            if (std::chrono::steady_clock::now() > end)
                return false;
        }
        return true;
    }
    // The first call loads the panel by coroutine, later ones show the same instance again. The
    // twelve frames let the load and the first fill finish, and they also cost 12 / 30 = 0.4 s of
    // game time, which running countdowns feel.
    PanelMail* Open()
    {
        if (!manager->PanelIsExist(PanelMail::PanelName))
            manager->CoroutineWorker() + manager->LoadPanelAndActive(PanelMail::PanelName, root);
        else
            manager->SetPanelActive(PanelMail::PanelName, true);
        Step(12);
        return manager->GetPanel<PanelMail>(PanelMail::PanelName);
    }
    // Adds the mail to the shared mailbox and returns the same object, so a test can still change
    // it before the panel opens. The panel is not told; a test that adds mails while it is open
    // has to mark it dirty.
    static ManagerMail::MailPtr Mail(std::int32_t number, std::int32_t deadTime = 0, std::string title = "Gift")
    {
        auto mail = std::make_shared<game::SingleMail>();
        mail->MailNo = number;
        mail->Title = std::move(title);
        mail->RewardType = 7;
        mail->RewardCount = 100;
        mail->SendDate = 1767225600;
        mail->DeadTime = deadTime;
        // The countdown starts for positive times alone. Zero stands for a mail without an end,
        // and a negative one is already expired when it arrives.
        if (deadTime > 0)
            mail->timecost.Start(static_cast<float>(deadTime));
        ManagerMail::Instance().AddItem(mail);
        return mail;
    }
    // Keeps the mailbox's own order, so comparing the result checks the order of the mails as well
    // as which ones are left.
    static std::vector<std::int32_t> Numbers()
    {
        std::vector<std::int32_t> numbers;
        for (const auto& mail : ManagerMail::Instance().GetList())
            numbers.push_back(mail->MailNo);
        return numbers;
    }
    // Walks the list's row slots from the top and keeps those that are active and hold a mail,
    // because a slot may be missing, hidden or unfilled. The pointers are good for the current
    // fill; fetch them again after the mailbox changes.
    std::vector<MailHandler*> Rows(PanelMail& panel)
    {
        std::vector<MailHandler*> rows;
        game::QxScrollView& list = *panel.MailScrollView;
        for (int i = 0; i < list.GetActualTransformCount(); ++i) {
            engine::Transform* item = list.GetActualTransform(i);
            if (item && item->GetGameObject().ActiveSelf())
                if (auto* row = item->GetGameObject().GetComponent<MailHandler>(); row && row->Mail())
                    rows.push_back(row);
        }
        return rows;
    }
    // Holds the answers of simple commands and leaves one pending.
    void BlockRequests()
    {
        // The hold has to be in place before the command is sent, or the server could answer it
        // and nothing would be left pending.
        session.server.Logic().HoldAnswers(329);
        // Held in a member so that the command outlives this function and still blocks while the
        // test tries its takes.
        pending_ = std::make_shared<game::CallBackSimpleCommand1>(6, 1);
        ASSERT_TRUE(pending_->Send());
    }
    // Lowest byte first, as the message bodies carry numbers: 250 becomes 250, 0, 0, 0 and
    // 0x01020304 becomes 4, 3, 2, 1.
    static Bytes Int32(std::int32_t value)
    {
        return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    }

    // Declared before the pending command, so it is destroyed after it and the command does not
    // outlive the link it was sent on.
    game::testing::DevServerLink session;
    std::vector<int> confirms;
    std::shared_ptr<game::CallBackSimpleCommand1> pending_;
};

TEST_F(PanelMailTest, AnEmptyMailboxShowsTheNoteAndNeitherRowsNorTakeAll)
{
    PanelMail* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->MissingParts().empty());
    EXPECT_TRUE(panel->noMsgTip->ActiveSelf());
    EXPECT_FALSE(panel->btnALLReceive->ActiveSelf());
    EXPECT_FALSE(panel->MailScrollView->GetGameObject().ActiveSelf());
    EXPECT_EQ(game::PanelFrame::panelFrameMode(), game::PanelFrame::eFrameMode::Mail);

    // The mail goes straight into the mailbox while the panel is open, so the panel is marked
    // dirty and given two frames to swap the note for the list.
    Mail(1);
    panel->MarkUIDirty();
    Step(2);
    EXPECT_FALSE(panel->noMsgTip->ActiveSelf());
    EXPECT_TRUE(panel->btnALLReceive->ActiveSelf());
    EXPECT_TRUE(panel->MailScrollView->GetGameObject().ActiveSelf());
}

// The numbers run against the arrival order, 5 before 3, so rows sorted by mail number would fail
// here.
TEST_F(PanelMailTest, RowsShowTheMailsInArrivalOrderWithDateTitleRewardAndExpiry)
{
    Mail(5, 0, "Welcome");
    Mail(3, 7200, "Season gift");
    PanelMail* panel = Open();
    const std::vector<MailHandler*> rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Mail()->MailNo, 5);
    EXPECT_EQ(rows[1]->Mail()->MailNo, 3);
    EXPECT_EQ(rows[0]->txtContext0->Text(), "Welcome");
    EXPECT_EQ(rows[0]->txtDate->Text(), rows[0]->Mail()->GetDate());
    // Without this check the comparison above would also pass if both dates were empty.
    EXPECT_FALSE(rows[0]->txtDate->Text().empty());
    EXPECT_EQ(rows[0]->txtDeadTime->Text(), "") << "a mail that never expires";
    // A starts-with test: opening has used up part of the first second of the 7200, so the text is
    // just under two hours. Leaving the last digit open accepts 01:59:50 to 01:59:59.
    EXPECT_EQ(rows[1]->txtDeadTime->Text().rfind("Ends in 01:59:5", 0), 0u) << rows[1]->txtDeadTime->Text();
    ASSERT_NE(rows[0]->rewardItem.Get(), nullptr);
    EXPECT_EQ(rows[0]->rewardItem->RewardType(), 7);
    EXPECT_EQ(rows[0]->rewardItem->RewardCount(), 100);
    EXPECT_EQ(rows[0]->rewardItem->Size(), game::IRewardItemHandler::LayoutSize::Small);
}

TEST_F(PanelMailTest, AMailWithoutARewardShowsNoRewardCard)
{
    Mail(1, 0, "Gift");
    // The reward is taken away before the panel opens, so the row is filled without one. The first
    // mail keeps its reward as the counterpart.
    Mail(2, 0, "See you at the spring festival!")->RewardType = 0;
    PanelMail* panel = Open();
    const std::vector<MailHandler*> rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->rewardItem->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rows[1]->rewardItem->GetGameObject().ActiveSelf()) << "no \"no data 0 x 0\" card";
    EXPECT_EQ(rows[1]->txtContext0->Text(), "See you at the spring festival!");
}

TEST_F(PanelMailTest, TheTimeLeftReadsInClockFormUnderADayAndInDaysFromADayOn)
{
    // The shipped strings: a prefix of its own before the time (it once was
    // the coins' name, "Coins6d"), whole days as "d".
    const std::vector<std::pair<int, std::string>> cases{
        {3700, "01:01:40"}, {59, "00:00:59"}, {86399, "23:59:59"}, {86400, "1d"}, {172800, "2d"}, {200000, "2d"}};
    // 3700 is 3600 + 60 + 40, hence 01:01:40. 86399 is the last value in clock form, 86400 the
    // first in days, and 200000 / 86400 = 2.3 is cut to 2d, not rounded.
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(MailHandler::TimeLeftText(seconds), text) << seconds;

    PanelMail* panel = Open();
    ASSERT_NE(panel, nullptr);
    // A row built by hand with nothing but the expiry label, so the text can be read right after
    // SetMail with no frame in between; that is why the exact second can be expected here.
    MailHandler* row = ChildWith<MailHandler>(root, "row");
    row->txtDeadTime = ChildWith<engine::UILabel>(&row->GetGameObject(), "deadTime");
    row->SetMail(Mail(9, 3700));
    EXPECT_EQ(row->txtDeadTime->Text(), "Ends in 01:01:40") << "at arrival";
    row->SetMail(Mail(10, 6 * 86400 + 50));
    EXPECT_EQ(row->txtDeadTime->Text(), "Ends in 6d");
}

// Mails 2 and 3 are expired and adjacent on purpose: a loop that removes one and then steps past
// its neighbour would leave 3 behind. Mail 4 has one second, and opening uses just 0.4 s of it, so
// it survives the first check.
TEST_F(PanelMailTest, TheExpiryPassRemovesExpiredMailsTogetherAndNeverOnesWithoutADeadTime)
{
    Mail(1, 0);
    Mail(2, -1);
    Mail(3, -5);
    Mail(4, 1);
    Mail(5, 3600);
    PanelMail* panel = Open();
    EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{1, 4, 5})) << "the expired neighbours leave in one pass";
    EXPECT_EQ(Rows(*panel).size(), 3u);

    // One long frame brings mail 4 to about 1.4 s, past its end; the twelve short ones after it
    // leave time for the next pass and for the list to be filled again.
    Step(1, 1.0);
    Step(12);
    EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{1, 5})) << "the mail whose countdown ended";
    EXPECT_EQ(Rows(*panel).size(), 2u);

    // While hidden nothing is removed; the first pass after the next show does.
    manager->SetPanelActive(PanelMail::PanelName, false);
    Step(2);
    // Ends the hour of mail 5 while the panel is hidden, so its staying in the mailbox shows that
    // the pass belongs to the visible panel.
    Step(1, 3600.0);
    Step(3);
    EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{1, 5}));
    panel = Open();
    EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{1}));
}

TEST_F(PanelMailTest, TakingOneMailSendsItsNumberRemovesItOnceSentAndLocksMissionNotesTillAnswered)
{
    Mail(7);
    // Four different bytes, so a wrong byte order in the body would show.
    auto taken = Mail(0x01020304);
    PanelMail* panel = Open();

    // With the answer held back, the checks below see the state between sending and answering: the
    // mail is already gone and the lock is set.
    session.server.Logic().HoldAnswers(329);
    game::QxCoroutine node = session.executor.AddParalleledTask(game::RoutinePtr(panel->OnReciveSingle(taken)));
    EXPECT_TRUE(session.RunUntil([&] { return session.Count(329) == 1; }));
    // Eight bytes: 0x72 as a four-byte number, then the mail's number, both lowest byte first.
    EXPECT_EQ(session.bodies[329], (Bytes{0x72, 0, 0, 0, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{7}));
    const int rewardLock = static_cast<int>(game::eMissionNoteLock::REWARD);
    // Masked with the reward bit, so other reasons for a lock do not disturb the comparison.
    EXPECT_EQ(game::SceneServices::Global().MissionNoteLock() & rewardLock, rewardLock) << "while it pends";

    // Ends the request without an answer; the task has to finish all the same and release its
    // lock.
    session.manager.Disconnect(true);
    EXPECT_TRUE(session.RunUntil([&] { return node.isDone(); }));
    EXPECT_EQ(game::SceneServices::Global().MissionNoteLock() & rewardLock, 0) << "cleared on any end";
}

TEST_F(PanelMailTest, ATakeWhileAnotherRequestPendsKeepsTheMailAndShowsTheBusyBox)
{
    auto mail = Mail(7);
    Mail(8);
    PanelMail* panel = Open();
    BlockRequests();
    session.RunTask(game::RoutinePtr(panel->OnReciveSingle(mail)));
    EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{7, 8}));
    session.RunTask(game::RoutinePtr(panel->OnReciveAll()));
    EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{7, 8}));
    // The refused take-all must not reach the server either. The two refusals, one single and one
    // for all, account for the two busy boxes below.
    EXPECT_EQ(session.Count(344), 0);
    EXPECT_EQ(confirms, (std::vector<int>{game::NetMsgboxRequests::BusyString, game::NetMsgboxRequests::BusyString}));
    EXPECT_EQ(game::SceneServices::Global().MissionNoteLock(), 0);
    session.manager.Disconnect(true);
}

TEST_F(PanelMailTest, TakeAllSendsTheNewest200MailsNewestFirstAndLeavesTheRestShown)
{
    for (int number = 1; number <= 250; ++number)
        Mail(number);
    PanelMail* panel = Open();
    session.RunTask(game::RoutinePtr(panel->OnReciveAll()));
    // The braces make a vector holding the one byte 200, the count, and not 200 zero bytes. The
    // loop appends the numbers 250 down to 51, four bytes each, so the body has 801 bytes.
    Bytes expected{200};
    for (int number = 250; number >= 51; --number) {
        const Bytes bytes = Int32(number);
        expected.insert(expected.end(), bytes.begin(), bytes.end());
    }
    EXPECT_EQ(session.bodies[344], expected);
    // 250 - 200 = 50 mails stay, and as the newest went first they are the oldest, 1 to 50.
    ASSERT_EQ(ManagerMail::Instance().GetCount(), 50);
    EXPECT_EQ(Numbers().front(), 1);
    EXPECT_EQ(Numbers().back(), 50);
    Step(2);
    EXPECT_TRUE(panel->btnALLReceive->ActiveSelf());

    session.RunTask(game::RoutinePtr(panel->OnReciveAll()));
    // The second round fits into one message, so its count byte is 50 and the mailbox ends up
    // empty.
    EXPECT_EQ(session.bodies[344].front(), 50);
    EXPECT_EQ(ManagerMail::Instance().GetCount(), 0);
    Step(2);
    EXPECT_TRUE(panel->noMsgTip->ActiveSelf());
    EXPECT_FALSE(panel->btnALLReceive->ActiveSelf());

    session.RunTask(game::RoutinePtr(panel->OnReciveAll()));
    EXPECT_EQ(session.Count(344), 2) << "an empty mailbox sends nothing";
}

TEST_F(PanelMailTest, ATapOnARowTakesTheMailThatRowShows)
{
    Mail(11);
    Mail(12);
    PanelMail* panel = Open();
    const std::vector<MailHandler*> rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 2u);
    // The second row is tapped, so a handler that took the first mail regardless of the row would
    // be caught.
    game::QxEventListener::Get(rows[1]->GetGameObject())->OnClick();
    // Both halves are needed: the manager is also not blocking before the request goes out, so the
    // count shows that it was sent and the second half that it was answered.
    EXPECT_TRUE(StepUntil([&] { return session.Count(329) == 1 && !session.manager.IsBlocking(); }));
    EXPECT_EQ(session.bodies[329], (Bytes{0x72, 0, 0, 0, 12, 0, 0, 0}));
    Step(3);
    EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{11}));
    ASSERT_EQ(Rows(*panel).size(), 1u);
    EXPECT_EQ(Rows(*panel)[0]->Mail()->MailNo, 11);
}

TEST_F(PanelMailTest, ANewsButtonOpensItsPageAndThePagesBackButtonClosesIt)
{
    engine::GameObject* holder = Child(root, "news");
    engine::GameObject* button = Child(holder, "btnNews");
    engine::GameObject* page = Child(holder, "pageNews");
    engine::GameObject* back = Child(page, "btnBack");
    page->SetActive(false);
    // The buttons and the page are assigned before the first frame runs, since the component binds
    // its clicks when it starts.
    auto* news = holder->AddComponent<game::NewsHandler>();
    news->btnNews = button;
    news->pageNews = page;
    news->btnBack = back;
    news->SetInfo(3, "ignored");
    Run(2);
    const auto& open = game::QxEventListener::Get(*button)->onClick;
    const auto& close = game::QxEventListener::Get(*back)->onClick;
    ASSERT_TRUE(open && close) << "bound when it starts";
    open(*button);
    EXPECT_TRUE(page->ActiveSelf());
    // The back button sits inside the page, so closing the page hides the button along with it.
    close(*back);
    EXPECT_FALSE(page->ActiveSelf());
}

TEST_F(PanelMailTest, TheScreenAtTheDesignSizeMatchesItsReference)
{
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    // Attached before the panel opens, so the frames stepped below are drawn into the headless
    // device, whose size equals the screen size set by the fixture.
    renderer.Attach(engine);
    // One mail for each form of the expiry text: none, clock form and whole days.
    Mail(1, 0, "Welcome to the arena!");
    Mail(2, 3700, "Season reward");
    Mail(3, 172800, "Friend gift");
    PanelMail* panel = Open();
    ASSERT_NE(panel, nullptr);
    Step(20);
    ExpectMatchesReference(device->ReadPixels(), "panel_mail");
    // The engine belongs to the fixture and outlives the local renderer and device, so the
    // renderer is taken off before they go out of scope.
    renderer.Detach();
}

} // namespace
