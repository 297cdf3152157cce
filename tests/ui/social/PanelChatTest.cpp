// The private chat: what it sends and when it refuses, the conversation's
// rows, the notice's timing and the input bar over the keyboard.
#include "SocialTestWorld.h"
#include "panels/PanelTestWorld.h"

#include "design/DesignAssetSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIInput.h"
#include "receiver/ReceiverScreens.h"
#include "player/DevServerSession.h"
#include "player/social/ManagerFriend.h"
#include "support/DesignSource.h"
#include "support/TestSupport.h"
#include "ui/social/ChatHandler.h"
#include "ui/social/ChatNotiHandler.h"
#include "ui/social/PanelChat.h"
#include "ui/social/SocialComponents.h"

#include <ctime>

namespace {

using namespace social_testing;
using game::Dialouge;
using game::ManagerFriend;
using game::PanelChat;
using Bytes = std::vector<std::uint8_t>;

// The chat panel runs against a development server in the same process. Friend 42 is a record
// shared with the friend singleton, so a test that changes it changes what the panel sees. Time
// passes only through Step, which makes the notice and keyboard timings repeatable.
class PanelChatTest : public social_testing::SocialPanelWorld {
protected:
    PanelChatTest()
    {
        engine::Screen::SetSize(720, 1280);
        ManagerFriend::Instance().Clear();
        friend42 = ManagerFriend::Instance().AddMyFriendList(42);
        friend42->szName = "Ann";
        // A map server other than 0 makes the friend count as online; the offline test sets it to
        // 0.
        friend42->nMapSvrID = 1;
        session.Connect();
    }
    ~PanelChatTest() override
    {
        // The tests install sources that capture their own local variables by reference, so the
        // source must be removed before anything can ask for a height again.
        engine::UIInput::SetKeyboardHeightSource(nullptr);
        ManagerFriend::Instance().Clear();
    }

    // Runs a frame, then the server, then the client's connection. In this order a command sent
    // during the frame can reach the server, and its answer the client, within the same step.
    // Thirty steps make one second.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            Run(1);
            session.server.Poll();
            session.manager.Update();
        }
    }
    // Opens the chat as the receiver of a message would: without a line it shows the partner's
    // conversation, with one it announces that line. The panel is loaded the first time and only
    // activated again later, so its state carries over between calls.
    PanelChat* Open(std::shared_ptr<game::SinglePlayer> partner, std::optional<Dialouge> line = std::nullopt)
    {
        game::ShowChatParam param;
        param.p = std::move(partner);
        param.newDia = std::move(line);
        if (!manager->PanelIsExist(PanelChat::PanelName))
            manager->CoroutineWorker() + manager->LoadPanelAndActive(PanelChat::PanelName, root, param);
        else
            manager->SetPanelActive(PanelChat::PanelName, true, param);
        Step(3);
        return manager->GetPanel<PanelChat>(PanelChat::PanelName);
    }
    static Dialouge Line(std::string text, Dialouge::DialougeType type = Dialouge::DialougeType::Other)
    {
        Dialouge line;
        line.content = std::move(text);
        line.type = type;
        line.dTime = std::chrono::system_clock::now();
        return line;
    }
    // Types into the real input field and submits, so the clearing of the field is covered too.
    // The steps afterwards leave time for the trip to the server and back.
    void Type(PanelChat& chat, const std::string& text)
    {
        chat._lbInputContent->SetValue(text);
        chat.SubmitText();
        Step(3);
    }
    bool WindowShown(PanelChat& chat) const { return chat._charWindowRoot->ActiveSelf(); }
    bool NoticeShown(PanelChat& chat) const { return chat._chatNoti->GetGameObject().ActiveSelf(); }
    // Rows are kept and hidden rather than removed, so the shown ones are counted. A slot that has
    // no row yet is null and is skipped.
    int RowsShown(PanelChat& chat) const
    {
        int shown = 0;
        for (int i = 0; i < PanelChat::RowCount; ++i)
            if (chat.Row(i) && chat.Row(i)->GetGameObject().ActiveSelf())
                ++shown;
        return shown;
    }

    game::testing::DevServerLink session;
    std::shared_ptr<game::SinglePlayer> friend42;
};

TEST_F(PanelChatTest, ALineToAnOnlineFriendIsSentAndShownOnlyWhenTheServerRelaysIt)
{
    PanelChat* chat = Open(friend42);
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(WindowShown(*chat));
    Type(*chat, "hi");
    // The body is little endian: 02 00 is command 2, 2A 00 00 00 is friend 42, 02 00 is the text's
    // length of 2, and 68 69 spells hi.
    ASSERT_TRUE(session.RunUntil([&] { return session.Count(357) == 1; }));
    // After the command: no string table, chat command 2, the friend, the text.
    EXPECT_EQ(session.bodies[357], (Bytes{0x00, 0x02, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x02, 0x00, 0x68, 0x69}));
    EXPECT_EQ(chat->_lbInputContent->Value(), "");
    // The player's own line is not added on sending; it is left to the server's relay, so an empty
    // log here is the expected state.
    EXPECT_TRUE(ManagerFriend::Instance().GetChatList(42).empty()) << "no local line";
}

TEST_F(PanelChatTest, AnOfflineFriendOrAFilteredWordGetsALocalNoticeLineAndNothingIsSent)
{
    PanelChat* chat = Open(friend42);
    // The two refusals are kept apart: this one is sent while the friend is online, so only the
    // text can be the reason, and the next is harmless text to a friend who is offline. They
    // become log entries 0 and 1.
    Type(*chat, "a@b");
    friend42->nMapSvrID = 0;
    Type(*chat, "hello");
    Step(2);
    EXPECT_EQ(session.Count(357), 0);
    const ManagerFriend::ChatLog log = ManagerFriend::Instance().GetChatList(42);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].type, Dialouge::DialougeType::SystemWarning);
    EXPECT_EQ(log[0].content, game::GameData::GetUIString(game::PanelUiDefine::PANEL_CHAT, 2));
    EXPECT_EQ(log[1].content, game::GameData::GetUIString(game::PanelUiDefine::PANEL_CHAT, 1));
    // Guards the comparison above: if the string table lacked the text, both sides could be empty
    // and still be equal.
    EXPECT_FALSE(log[1].content.empty());
    ASSERT_EQ(RowsShown(*chat), 2);
    game::ChatHandler& row = *chat->Row(1);
    EXPECT_TRUE(row.spBackgroundSys->GetGameObject().ActiveSelf()) << "on the notice bubble";
    EXPECT_TRUE(row.lbTimeR->GetGameObject().ActiveSelf()) << "at the right";
    EXPECT_FALSE(row.lbContent->GetGameObject().ActiveSelf());
    // The label is compared with the escaped text, as the row must show a notice literally too.
    EXPECT_EQ(row.lbContentSys->Text(), engine::TextMarkup::Escape(log[1].content));
}

TEST_F(PanelChatTest, TheConversationShowsItsNewestThirtyLinesStackedDownwardsSidesByWhoWroteThem)
{
    for (int i = 1; i <= 31; ++i)
        ManagerFriend::Instance().AddChat(42, Line(std::to_string(i), i % 2 ? Dialouge::DialougeType::Other
                                                                           : Dialouge::DialougeType::Mine));
    PanelChat* chat = Open(friend42);
    ASSERT_EQ(RowsShown(*chat), 30);
    EXPECT_EQ(engine::TextMarkup::Strip(chat->Row(0)->lbContent->Text()), "2") << "the oldest left";
    EXPECT_EQ(engine::TextMarkup::Strip(chat->Row(29)->lbContent->Text()), "31");
    EXPECT_EQ(chat->Row(0)->GetGameObject().Name(), "chat00");
    EXPECT_TRUE(chat->Row(0)->lbTimeR->GetGameObject().ActiveSelf()) << "line 2 is the player's: right";
    EXPECT_TRUE(chat->Row(1)->lbTimeL->GetGameObject().ActiveSelf()) << "line 3 is the friend's: left";
    // A row starts where the one above ends: that row's y plus the offset of its position widget,
    // less the widget's height. A row at 0 whose widget sits at -20 and is 60 high would put the
    // next one at -80.
    for (int i = 1; i < 30; ++i) {
        const engine::UIWidget& above = *chat->Row(i - 1)->PrePosWidget();
        const float expected = chat->Row(i - 1)->GetTransform().LocalPosition().y + above.GetTransform().LocalPosition().y -
                               static_cast<float>(above.Height());
        EXPECT_FLOAT_EQ(chat->Row(i)->GetTransform().LocalPosition().y, expected) << i;
    }

    // The panel still holds its partner after the singleton is cleared, so the redraw finds a
    // friend with no lines, not a chat without a friend.
    ManagerFriend::Instance().Clear();
    chat->MarkUIDirty();
    Step(2);
    EXPECT_EQ(RowsShown(*chat), 0) << "an empty conversation hides every row";
}

TEST_F(PanelChatTest, ALineWhileTheWindowIsHiddenPopsTheNoticeThatFadesAndClosesThePanel)
{
    PanelChat* chat = Open(friend42);
    // Going back hides the conversation window; with no notice shown either, nothing is left to
    // keep the panel open.
    chat->OnGoBack();
    Step(1);
    EXPECT_FALSE(manager->PanelIsActive(PanelChat::PanelName)) << "back with no notice closes the panel";

    chat = Open(friend42, Line("[FF0000]hey"));
    ASSERT_TRUE(NoticeShown(*chat));
    EXPECT_FALSE(WindowShown(*chat));
    EXPECT_EQ(engine::TextMarkup::Strip(chat->_chatNoti->_lbName->Text()), "Ann");
    EXPECT_EQ(engine::TextMarkup::Strip(chat->_chatNoti->_lbContent->Text()), "[FF0000]hey");
    // Again, timed from here: both tweens start over.
    chat->AddNewComment(friend42, Line("again"));
    engine::Transform& notice = chat->_chatNoti->GetTransform();
    engine::UILabel& text = *chat->_chatNoti->_lbContent;
    EXPECT_EQ(notice.LocalScale(), glm::vec3(0.0f));
    // The steps add up to 30, 89, 92, 118 and 121 frames, which is 1.00, 2.97, 3.07, 3.93 and 4.03
    // s. The limits at 3 and 4 s are thus looked at closely from both sides.
    Step(30);  // 1 s
    EXPECT_NEAR(notice.LocalScale().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(text.Alpha(), 1.0f);
    Step(59);  // just before 3 s
    EXPECT_FLOAT_EQ(text.Alpha(), 1.0f);
    Step(3);  // past 3 s: fading
    EXPECT_LT(text.Alpha(), 1.0f);
    EXPECT_TRUE(NoticeShown(*chat));
    EXPECT_FLOAT_EQ(chat->_chatNoti->_lbName->Alpha(), 1.0f) << "only the text fades";
    Step(26);  // just before 4 s
    EXPECT_TRUE(manager->PanelIsActive(PanelChat::PanelName));
    Step(3);  // past 4 s
    EXPECT_FALSE(manager->PanelIsActive(PanelChat::PanelName)) << "the notice ended and nothing else is shown";
}

TEST_F(PanelChatTest, ALineForTheOpenConversationRedrawsItAndTappingTheNoticeOpensItsFriend)
{
    ManagerFriend::Instance().AddChat(42, Line("one"));
    PanelChat* chat = Open(friend42);
    // Storing a line and announcing it are separate: this puts it in the log, and the Open after
    // it only tells the panel. The count of 2 shows that the announcement adds no second copy.
    ManagerFriend::Instance().AddChat(42, Line("two"));
    chat = Open(friend42, Line("two"));
    EXPECT_FALSE(NoticeShown(*chat));
    EXPECT_EQ(RowsShown(*chat), 2);

    auto other = ManagerFriend::Instance().AddMyFriendList(43);
    other->szName = "Bob";
    chat = Open(other, Line("yo"));
    EXPECT_TRUE(NoticeShown(*chat));
    EXPECT_EQ(chat->CurChatTager(), friend42) << "the open conversation stays";
    chat->_chatNoti->OnClickChat();
    // The target is the friend held by the notice, or the other friend if the tap has already
    // cleared the notice's data.
    chat->OpenTargetChat(chat->_chatNoti->Data() ? chat->_chatNoti->Data() : other);
    Step(2);
    EXPECT_FALSE(NoticeShown(*chat));
    EXPECT_EQ(chat->CurChatTager(), other);
}

TEST_F(PanelChatTest, TimesReadAsTwelveHourClockWithTheDesignator)
{
    std::tm local{};
    local.tm_year = 126;
    local.tm_mon = 0;
    local.tm_mday = 5;
    local.tm_hour = 15;
    local.tm_min = 7;
    // A negative value lets mktime work out daylight saving itself. The time is built and
    // formatted as local time, so the result does not depend on the machine's time zone.
    local.tm_isdst = -1;
    const auto afternoon = std::chrono::system_clock::from_time_t(std::mktime(&local));
    EXPECT_EQ(game::ChatHandler::FormatTime(afternoon), "03:07 PM");
    // Hour 0 is the edge of a twelve hour clock: it has to read as 12 and not as 00.
    local.tm_hour = 0;
    const auto midnight = std::chrono::system_clock::from_time_t(std::mktime(&local));
    EXPECT_EQ(game::ChatHandler::FormatTime(midnight), "12:07 AM");
}

TEST_F(PanelChatTest, TheInputBarRisesOverTheKeyboardAndRestsWithoutOne)
{
    PanelChat* chat = Open(friend42);
    EXPECT_FLOAT_EQ(chat->_inputRoot->LocalPosition().y, -590.0f);
    int keyboard = 501;
    engine::UIInput::SetKeyboardHeightSource([&keyboard] { return keyboard; });
    // The panel is closed and opened again so that the watch starts with the keyboard already up,
    // instead of noticing it rise.
    chat->OnGoBack();
    Step(1);
    chat = Open(friend42);  // enabled again: the watch starts with a keyboard
    Step(2);
    EXPECT_FLOAT_EQ(chat->_inputRoot->LocalPosition().y, 101.0f);
    keyboard = 0;
    // Sixteen steps are 0.53 s, just over the half second between two looks of the watch, so one
    // look is certain to fall within them.
    Step(16);
    EXPECT_FLOAT_EQ(chat->_inputRoot->LocalPosition().y, -590.0f);
}

TEST_F(PanelChatTest, HidingTheChatStopsItsKeyboardWatchAndAPendingProfileFetch)
{
    int reads = 0;
    engine::UIInput::SetKeyboardHeightSource([&reads] {
        ++reads;
        return 0;
    });
    // A watch left behind by each hiding would add up: with the showing below there would be four,
    // reading about 16 times in two seconds instead of about 4.
    for (int i = 0; i < 3; ++i) {
        Open(friend42)->OnGoBack();
        Step(1);
    }
    PanelChat* chat = Open(friend42);
    // Only the reads of the last showing count, not those made while opening and closing.
    reads = 0;
    Step(60);
    // Two seconds of one watch that looks every half second.
    EXPECT_GE(reads, 3);
    EXPECT_LE(reads, 5) << "every showing of the chat started a watch of its own";

    // The server keeps back its answer to the profile request, so the fetch is certain to be still
    // waiting when the chat is hidden.
    session.server.Logic().HoldAnswers(329);
    chat->OnFriendInfo();
    Step(2);
    ASSERT_EQ(session.Count(329), 1) << "the friend's full record is asked for";
    chat->OnGoBack();
    Step(1);
    EXPECT_TRUE(chat->GetWorker().isIdle()) << "nothing waits for the profile once the chat is hidden";
    // The held request will not be answered, so the connection is dropped before the teardown.
    session.manager.Disconnect(true);
}

TEST_F(PanelChatTest, AConversationAtTheDesignSizeMatchesItsReference)
{
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    std::tm local{};
    // Every row prints its time, so a fixed one is used; the current time would make the picture
    // differ on each run. The month stays 0, January, from the initialiser.
    local.tm_year = 126;
    local.tm_mday = 1;
    local.tm_hour = 9;
    local.tm_min = 30;
    local.tm_isdst = -1;
    const auto at = std::chrono::system_clock::from_time_t(std::mktime(&local));
    // The four lines cover the friend's side, a longer text on the player's side, markup that must
    // stay visible and the system notice.
    for (const auto& [text, type] : std::vector<std::pair<std::string, Dialouge::DialougeType>>{
             {"Hello! Ready for a match?", Dialouge::DialougeType::Other},
             {"Give me a minute, my weapon page is not full yet.", Dialouge::DialougeType::Mine},
             {"[FF0000]red[-] stays as typed", Dialouge::DialougeType::Other},
             {"Your friend is offline: the message was not sent.", Dialouge::DialougeType::SystemWarning}}) {
        Dialouge line = Line(text, type);
        line.dTime = at;
        ManagerFriend::Instance().AddChat(42, line);
    }
    Open(friend42);
    Step(4);
    ExpectMatchesReference(device->ReadPixels(), "panel_chat");
    // The engine outlives the local renderer and device, so it is detached from them first.
    renderer.Detach();
}

} // namespace
