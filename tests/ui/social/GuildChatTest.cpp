// The guild screen's chat page: the rows of the four kinds of line with their
// sides, heights and invitations, the scroll to the newest line, sending with
// its refusals, the input bar above the keyboard, the reset label, and the
// answers to a battle invitation.
#include "GuildTestWorld.h"

#include "battle/GameGlobal.h"
#include "core/Base64Kid.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITap.h"
#include "player/commerce/ManagerLoginBonusCard.h"
#include "player/profile/StageManager.h"
#include "panels/UIVariableHeightItemList.h"
#include "ui/items/HeroHandler.h"
#include "ui/social/ChatHandler.h"
#include "ui/social/GuildChatHandler.h"
#include "ui/social/ReplayExpandableGroupHandler.h"
#include "ui/social/ReplayExpandableHandler.h"

#include <glm/vec3.hpp>

namespace {

using namespace guild_testing;
using game::GuildChatHandler;
using game::ManagerMatch;
using game::SingleGuildChat;
using ChatType = SingleGuildChat::GuildChatType;

// The id GuildScreenWorld signs in with. Line() compares speakers with it to decide which lines
// are the player's own.
constexpr std::uint32_t Own = 10022;
// Any id other than the player's makes another member. 10023 is 0x2727, which appears as 0x27 0x27
// 0 0 in the expected answer body further down.
constexpr std::uint32_t Mira = 10023;

// The invitation text of a fight type and stage.
std::string InviteText(std::uint8_t fight, std::int32_t stage)
{
    // One byte of fight type, then the stage with its low byte first. Fight 11 and stage 2001 give
    // 0B D1 07 00 00 before encoding. The stage is shifted as unsigned so that the sign plays no
    // part.
    std::vector<std::uint8_t> bytes{fight};
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(stage) >> (8 * i)));
    return game::Base64Kid::encode(bytes);
}

// Adds the player's own guild and chat lines to the guild world. Tests write lines into
// ManagerGuild first, open the screen, and call Redraw() after later changes so that the rows
// follow.
class GuildChatTest : public GuildScreenWorld {
protected:
    // The base constructor has already emptied the guild manager, so the guild joined here is not
    // wiped again.
    GuildChatTest()
    {
        JoinOwnGuild();
        game::ManagerMatch::Instance()->FightType(0);
    }
    // Clears the keyboard source first, because a test may have installed one that refers to its
    // own local variable. The fight type and the stage are global and would reach the next test.
    ~GuildChatTest() override
    {
        engine::UIInput::SetKeyboardHeightSource(nullptr);
        game::ManagerMatch::Instance()->FightType(0);
        game::GameGlobal::StageID = 0;
    }
    static std::shared_ptr<SingleGuildChat> Line(std::uint32_t id, ChatType type, std::uint32_t speaker, std::string name,
                                                 std::string content)
    {
        // The line is obtained from the manager by id and filled in place, so a later GetGuildChat
        // with the same id reaches the record that the screen shows.
        auto line = ManagerGuild::Instance().GetGuildChat(id);
        line->Type = type;
        line->Speaker.dwPlayerID = speaker;
        line->Speaker.szName = std::move(name);
        line->Dia.content = std::move(content);
        // The dialogue type follows from the line: a notice is a system warning whoever speaks,
        // and otherwise the speaker's id decides between own and other.
        line->Dia.type = type == ChatType::GUILDCHAT_TYPE_NOTIFY ? game::Dialouge::DialougeType::SystemWarning
                         : speaker == Own                          ? game::Dialouge::DialougeType::Mine
                                                                   : game::Dialouge::DialougeType::Other;
        return line;
    }
    // A notice of a kind about a member, with the grade and text argument.
    static void Notice(std::uint32_t id, int kind, std::string name, std::string parm, int grade = 0)
    {
        auto line = Line(id, ChatType::GUILDCHAT_TYPE_NOTIFY, Mira, std::move(name), "");
        // A notice has no fields of its own for kind and grade. They travel in the speaker's 1v1
        // score and hero id, so those two values are not a score or a hero here.
        line->Speaker.Rank1v1Score(kind);
        line->Speaker.nHeroID = grade;
        line->parm1 = std::move(parm);
    }
    // Frames until the condition holds (at most 20 s of them); whether it does.
    bool StepUntil(const std::function<bool()>& condition)
    {
        // The condition is tested before each step, so one that already holds costs no frame. It
        // is called once more after the loop, so it must bear repeated calls.
        for (int frame = 0; frame < 600 && !condition(); ++frame)
            Step();
        return condition();
    }
    // Fetch the rows again after a redraw: their number and the line each one shows can change.
    std::vector<GuildChatHandler*> Rows() { return panel_->ChatRows(); }
    PanelGuild* OpenChat()
    {
        panel_ = Open();
        return panel_;
    }
    void Redraw()
    {
        // Marking alone changes nothing yet. The two frames give the panel time to redraw.
        panel_->MarkUIDirty();
        Step(2);
    }
    // Positions are local, so a part can be compared with an anchor only within the same parent
    // space. The overload below gives the expected place as an offset from an anchor.
    static glm::vec3 At(const engine::Component* part) { return part->GetTransform().LocalPosition(); }
    static glm::vec3 At(const engine::Transform* anchor, float x, float y) { return anchor->LocalPosition() + glm::vec3(x, y, 0); }

    PanelGuild* panel_ = nullptr;
};

TEST_F(GuildChatTest, EachKindOfLineSitsOnItsSpeakersSideAtItsHeight)
{
    // Must exist before the first SetInvite below, because it is searched for the warning about
    // the unknown stage.
    testing_support::LogCapture log;
    Line(1, ChatType::GUILDCHAT_TYPE_TEXT, Own, "Me", "hi");
    Line(2, ChatType::GUILDCHAT_TYPE_TEXT, Mira, "Mira", "<b>hello</b>");
    Notice(3, SingleGuildChat::GUILD_NOTIFY_TYPE_GRADE_UP, "Mira", "Olaf", 0);
    Notice(4, SingleGuildChat::GUILD_NOTIFY_TYPE_JOIN, "Tom", "ignored");
    // A fixed text and not one from InviteText(), so decoding is checked independently of the
    // helper that the other invitations use.
    Line(5, ChatType::GUILDCHAT_TYPE_INVITE, Own, "Me", "C9EHAAA=");
    Line(6, ChatType::GUILDCHAT_TYPE_INVITE, Mira, "Mira", InviteText(11, 101));
    OpenChat();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 6u);

    GuildChatHandler& mine = *rows[0];
    EXPECT_TRUE(mine.charHandler->GetGameObject().ActiveSelf());
    EXPECT_FALSE(mine.inviteHandler->GetGameObject().ActiveSelf());
    EXPECT_EQ(mine.charHandler->lbContent->Text(), "hi");
    EXPECT_EQ(At(mine.charHandler->lbContent.Get()), At(mine.RPos.Get(), 0, 0)) << "own text on the right";
    // The portrait sits 100 outside the anchor: to the right for own lines, to the left for those
    // of others.
    EXPECT_EQ(At(mine.iconHandler.Get()), At(mine.RPos.Get(), 100, 0));
    EXPECT_FLOAT_EQ(mine.Height(), 140.0f);

    GuildChatHandler& theirs = *rows[1];
    EXPECT_EQ(At(theirs.charHandler->lbContent.Get()), At(theirs.LPos.Get(), 0, 0));
    EXPECT_EQ(At(theirs.iconHandler.Get()), At(theirs.LPos.Get(), -100, 0));
    // Peers can type markup, so the label must hold the escaped form and show the tags as
    // characters.
    EXPECT_EQ(theirs.charHandler->lbContent->Text(), engine::TextMarkup::Escape("<b>hello</b>")) << "no markup from peers";

    // The stored grade counts from zero and the grade names from one: grade 0 in the notice reads
    // text 1.
    const std::string grade = Ui(PanelUiDefine::GUILD_GRADE, 1);
    EXPECT_EQ(rows[2]->charHandler->lbContentSys->Text(),
              game::GameData::GetUIString(PanelUiDefine::GUILD_NOTIFY, 1, "Mira", "Olaf", grade));
    EXPECT_FLOAT_EQ(rows[2]->Height(), 100.0f);
    EXPECT_FALSE(rows[2]->iconHandler->GetGameObject().ActiveSelf()) << "a notice has no portrait";
    // A joining notice uses the name alone, so the text argument "ignored" must not show up.
    EXPECT_EQ(rows[3]->charHandler->lbContentSys->Text(), Ui(PanelUiDefine::GUILD_NOTIFY, 3, "Tom"));

    GuildChatHandler& ownInvite = *rows[4];
    EXPECT_FALSE(ownInvite.charHandler->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ownInvite.inviteHandler->GetGameObject().ActiveSelf());
    // An invitation is moved 260 towards the middle from its speaker's anchor, hence minus on the
    // right and plus on the left.
    EXPECT_EQ(At(ownInvite.inviteHandler.Get()), At(ownInvite.RPos.Get(), -260, 45));
    EXPECT_EQ(At(ownInvite.iconHandler.Get()), At(ownInvite.RPos.Get(), 100, 0));
    // An invitation row takes its height from its content plus 20, unlike a text row with its 140
    // here.
    EXPECT_FLOAT_EQ(ownInvite.Height(), ownInvite.inviteHandler->Height() + 20.0f);
    ASSERT_NE(ownInvite.GetInvite(), nullptr);
    EXPECT_EQ(ownInvite.GetInvite()->FightType, 11);
    EXPECT_EQ(ownInvite.GetInvite()->StageID, 2001);
    // The invitation text holds only fight type and stage. The chat id and the speaker come from
    // the line and are needed later to answer it.
    EXPECT_EQ(ownInvite.GetInvite()->ChatID, 5u);
    EXPECT_EQ(ownInvite.GetInvite()->PlayerID, Own);
    const game::SingleStage* legendStage = game::StageManager::Instance().GetItem(2001);
    ASSERT_NE(legendStage, nullptr) << "the sample legend stage";
    EXPECT_EQ(ownInvite.inviteHandler->lbName->Text(), engine::TextMarkup::Escape(legendStage->Name));

    GuildChatHandler& invite = *rows[5];
    EXPECT_EQ(At(invite.inviteHandler.Get()), At(invite.LPos.Get(), 260, 45));
    EXPECT_EQ(At(invite.iconHandler.Get()), At(invite.LPos.Get(), -100, 0));
    EXPECT_EQ(invite.inviteHandler->lbName->Text(), "Green Meadow");

    // An invitation naming a stage this client does not hold shows no stage name.
    game::Dialouge unknownStage;
    unknownStage.content = InviteText(11, 999);
    // A precondition: if the sample data ever gained stage 999, the empty name below would no
    // longer test the unknown case.
    ASSERT_EQ(game::StageManager::Instance().GetItem(999), nullptr);
    invite.SetInvite(unknownStage, ManagerGuild::Instance().GetGuildChat(6)->Speaker, 6);
    EXPECT_EQ(invite.inviteHandler->lbName->Text(), "");
    EXPECT_TRUE(Logged(log, "not known"));

    // A reused row: a text that is no invitation leaves no stage name and
    // nothing to answer; a text line hides the invitation part.
    game::Dialouge broken;
    broken.content = "not an invitation";
    invite.SetInvite(broken, ManagerGuild::Instance().GetGuildChat(6)->Speaker, 6);
    EXPECT_EQ(invite.inviteHandler->lbName->Text(), "");
    EXPECT_EQ(invite.GetInvite(), nullptr);
    // The row that showed an invitation is given a text line. It must swap its visible part, go
    // back to the height of text, and drop the old invitation so that it cannot be answered.
    ownInvite.SetChatInfo(ManagerGuild::Instance().GetGuildChat(1)->Dia, ManagerGuild::Instance().GetGuildChat(1)->Speaker);
    EXPECT_FALSE(ownInvite.inviteHandler->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ownInvite.charHandler->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(ownInvite.Height(), 140.0f);
    EXPECT_EQ(ownInvite.GetInvite(), nullptr);
}

// Both lines share one replay record, so any difference in the placing of the two rows comes from
// the speaker.
TEST_F(GuildChatTest, ASharedReplayIsMadeFromTheReplayRowBesideItsSpeaker)
{
    auto line = Line(1, ChatType::GUILDCHAT_TYPE_REPLAY, Own, "Me", "");
    line->Replay = std::make_shared<game::SingleReplay>();
    line->Replay->ReplayID = "r1";
    line->Replay->PlayerList.resize(2);
    auto other = Line(2, ChatType::GUILDCHAT_TYPE_REPLAY, Mira, "Mira", "");
    other->Replay = line->Replay;
    OpenChat();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    for (GuildChatHandler* row : rows) {
        // An assertion and not an expectation, since the lines after it go through the pointer.
        ASSERT_NE(row->replayHandler.Get(), nullptr);
        EXPECT_TRUE(row->replayHandler->GetGameObject().ActiveSelf());
        EXPECT_FALSE(row->charHandler->GetGameObject().ActiveSelf());
        EXPECT_EQ(row->replayHandler->Type(), game::ReplayExpandableHandler::ReplayType::GuildShare);
        // The row takes the part's height cut to a whole number: a part 151.7 high would give a
        // row of 151.
        EXPECT_FLOAT_EQ(row->Height(), static_cast<float>(static_cast<int>(row->replayHandler->Height())));
    }
    EXPECT_EQ(At(rows[0]->replayHandler.Get()), At(rows[0]->RPos.Get(), -260, 60));
    EXPECT_EQ(At(rows[1]->replayHandler.Get()), At(rows[1]->LPos.Get(), 260, 60));
    EXPECT_EQ(At(rows[1]->iconHandler.Get()), At(rows[1]->LPos.Get(), -100, 0));
}

// The shared replay's part is made at run time under its chat row, after the
// panel was loaded on the UI layer: a finger on its Play reaches it and asks
// for that battle's log.
TEST_F(GuildChatTest, AFingerOnASharedReplaysPlayAsksForThatBattlesLog)
{
    auto line = Line(1, ChatType::GUILDCHAT_TYPE_REPLAY, Mira, "Mira", "");
    line->Replay = std::make_shared<game::SingleReplay>();
    line->Replay->ReplayID = "r1";
    line->Replay->PlayerList.resize(2);
    OpenChat();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    game::ReplayExpandableHandler* part = rows[0]->replayHandler.Get();
    // The part must also have a current view, because the Play button is taken from it.
    ASSERT_TRUE(part && part->Current());
    engine::GameObject* play = part->Current()->btnReplay.Get();
    ASSERT_NE(play, nullptr);
    // A part created after loading does not get its layer from the load, so it has to match the
    // panel's.
    EXPECT_EQ(play->Layer(), panel_->GetGameObject().Layer());
    const std::optional<glm::vec2> centre = engine::UITap::DrawnCentre(*play);
    ASSERT_TRUE(centre);
    // Checked before the touch, so a covered button fails here at once and not as a wait that runs
    // out.
    ASSERT_EQ(engine::UITap::Reached(*centre), play);
    // Press and release use the same finger and the same point, which makes a tap and not a drag.
    camera->TouchDown(1, *centre);
    camera->TouchUp(1, *centre);
    ASSERT_TRUE(StepUntil([&] { return session.Count(335) == 1; }));
    const Bytes& asked = session.bodies[335];
    // Only the end of the body is compared. The replay id "r1" is two bytes long, so it is the
    // last two.
    EXPECT_EQ(std::string(asked.end() - 2, asked.end()), "r1");
}

TEST_F(GuildChatTest, OpeningScrollsToTheNewestLineOnThreeRedrawsAndEachNewLineOnceMore)
{
    for (std::uint32_t id = 1; id <= 20; ++id)
        Line(id, ChatType::GUILDCHAT_TYPE_TEXT, id % 2 ? Own : Mira, "M", "line " + std::to_string(id));
    // Opened by hand and not through OpenChat(), so that the frames of the opening can be watched
    // one by one.
    if (!manager->PanelIsExist(PanelGuild::PanelName))
        manager->CoroutineWorker() + manager->LoadPanelAndActive(PanelGuild::PanelName, root, std::any());
    std::vector<int> pending;
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        // Until the panel is loaded there is nothing to sample. After that only changes of the
        // counter are kept, so the number of frames spent at each value does not matter.
        if (auto* panel = manager->GetPanel<PanelGuild>(PanelGuild::PanelName))
            if (pending.empty() || pending.back() != panel->PendingScrolls())
                pending.push_back(panel->PendingScrolls());
    }
    // Rows() and Redraw() work through this pointer, which OpenChat() would have set.
    panel_ = manager->GetPanel<PanelGuild>(PanelGuild::PanelName);
    ASSERT_NE(panel_, nullptr);
    // The samples are taken after a step, so the first one already shows two scrolls left of the
    // three.
    EXPECT_EQ(pending, (std::vector<int>{2, 1, 0})) << "two for the opening and one for the new content";
    game::UIVariableHeightItemList& list = *panel_->vhiChat;
    ASSERT_EQ(Rows().size(), 20u);
    EXPECT_TRUE(list.IsBottomVisible(*Rows().back()));
    // The first row being out of view shows that the list is longer than its window, so the bottom
    // is in view because of scrolling.
    EXPECT_FALSE(list.IsVisible(*Rows().front()));

    // One more line asks for a single scroll, which the two frames of Redraw() have already used
    // up when the counter is read.
    Line(21, ChatType::GUILDCHAT_TYPE_TEXT, Mira, "M", "line 21");
    Redraw();
    EXPECT_EQ(panel_->PendingScrolls(), 0);
    ASSERT_EQ(Rows().size(), 21u);
    Step(2);
    EXPECT_TRUE(list.IsBottomVisible(*Rows().back())) << "the 21st line scrolled into view";
}

TEST_F(GuildChatTest, AChangedLineShowsAtTheNextRebuildAndRowsShiftWithARemovedLine)
{
    Line(1, ChatType::GUILDCHAT_TYPE_TEXT, Mira, "Mira", "first");
    Line(2, ChatType::GUILDCHAT_TYPE_TEXT, Own, "Me", "second");
    OpenChat();
    // Edits the record in place. The number of lines stays the same, so the redraw keeps the
    // content the rows already have.
    ManagerGuild::Instance().GetGuildChat(1)->Dia.content = "first, edited";
    Redraw();
    EXPECT_EQ(Rows().at(0)->charHandler->lbContent->Text(), "first") << "the same count keeps the content";
    Line(3, ChatType::GUILDCHAT_TYPE_INVITE, Mira, "Mira", InviteText(11, 2001));
    Redraw();
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[0]->charHandler->lbContent->Text(), "first, edited");
    // Removing the oldest line moves the others up by one, so the row that stood on Mira's side
    // now shows an own line and has to change sides.
    ManagerGuild::Instance().RemoveGuildChat(1);
    Redraw();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->charHandler->lbContent->Text(), "second");
    EXPECT_EQ(At(rows[0]->charHandler->lbContent.Get()), At(rows[0]->RPos.Get(), 0, 0));
    EXPECT_TRUE(rows[1]->inviteHandler->GetGameObject().ActiveSelf());
    ASSERT_NE(rows[1]->GetInvite(), nullptr);
    // The invitation keeps the id of its line, 3, although it is now the second row. Answers
    // depend on the id and not on the position.
    EXPECT_EQ(rows[1]->GetInvite()->ChatID, 3u);
}

TEST_F(GuildChatTest, SendingEmptiesTheInputOnceTheLineWentOutAndARefusedSendKeepsIt)
{
    OpenChat();
    engine::UIInput& input = *panel_->InputChat;
    // The input keeps 66 bytes and cuts the rest without refusing the whole text.
    input.SetValue(std::string(67, 'a'));
    EXPECT_EQ(input.Value().size(), 66u) << "the 67th byte is not typed";

    input.SetValue("");
    Click(*panel_->btnSend);
    EXPECT_EQ(session.Count(70), 0) << "nothing to send";

    input.SetValue("hi");
    Click(*panel_->btnSend);
    ASSERT_TRUE(StepUntil([&] { return session.Count(70) == 1; }));
    // The body is the length in two bytes, low byte first, followed by the text: 2, 0, 'h', 'i'.
    EXPECT_EQ(session.bodies[70], (Bytes{0x02, 0x00, 'h', 'i'}));
    EXPECT_EQ(input.Value(), "");

    // This text is refused with a box before any request. Were it sent, the final count of 70
    // would be three and not two.
    input.SetValue("a@b");
    Click(*panel_->btnSend);
    EXPECT_EQ(LastBox(), Ui(PanelUiDefine::PANEL_CHAT, 2));
    EXPECT_EQ(input.Value(), "a@b") << "the text stays for editing";

    // While another answer is awaited, the send is refused and the text kept.
    session.server.Logic().HoldAnswers(70);
    input.SetValue("one");
    Click(*panel_->btnSend);
    // Waits until "one" has really gone out, so that "two" meets a pending answer and not an idle
    // connection.
    ASSERT_TRUE(StepUntil([&] { return session.Count(70) == 2; }));
    input.SetValue("two");
    Click(*panel_->btnSend);
    Step(5);
    EXPECT_EQ(session.Count(70), 2);
    EXPECT_EQ(input.Value(), "two");
}

TEST_F(GuildChatTest, TheInputBarRisesAboveTheKeyboardWhileTheScreenIsShown)
{
    int keyboard = 501;
    // The source refers to the local variable, so assigning `keyboard` later changes what the
    // input reports. The fixture's destructor removes the source.
    engine::UIInput::SetKeyboardHeightSource([&keyboard] { return keyboard; });
    OpenChat();
    Step(20);
    EXPECT_EQ(panel_->DefaultInputFieldHeight(), 190) << "measured at 1280 pixels";
    // The bar rests at -1100 and rises by the keyboard's height plus the field's 190: -1100 + 501
    // + 190 = -409.
    EXPECT_FLOAT_EQ(panel_->_inputRoot->LocalPosition().y, -409.0f);

    manager->SetPanelActive(PanelGuild::PanelName, false);
    // Changed while the screen is hidden, so a watch still running would move the bar to -610.
    keyboard = 300;
    Step(20);
    EXPECT_FLOAT_EQ(panel_->_inputRoot->LocalPosition().y, -409.0f) << "the watch stopped with the screen";

    manager->SetPanelActive(PanelGuild::PanelName, true);
    Step(20);
    // Showing the screen starts the watch again, and it picks up the height set meanwhile: -1100 +
    // 300 + 190 = -610.
    EXPECT_FLOAT_EQ(panel_->_inputRoot->LocalPosition().y, -610.0f);
    keyboard = 0;
    Step(20);
    // With no keyboard the 190 is not added either, and the bar returns to its resting place.
    EXPECT_FLOAT_EQ(panel_->_inputRoot->LocalPosition().y, -1100.0f);
}

TEST_F(GuildChatTest, TheResetLabelCountsDownThenSaysTheBonusIsReady)
{
    OpenChat();
    // A few frames later a little under two seconds remain, and the label shows 1: the fraction is
    // dropped and not rounded up.
    game::ManagerLoginBonusCard::Instance().SetResetTime(2);
    Step(6);
    EXPECT_EQ(panel_->lbTime->Text(), "00:00:01");
    game::ManagerLoginBonusCard::Instance().SetResetTime(0);
    Step(6);
    EXPECT_EQ(panel_->lbTime->Text(), Ui(PanelUiDefine::PANEL_GUILD, 47));
}

TEST_F(GuildChatTest, OnlyAnotherMembersLegendInvitationIsAnsweredAndARefusalDropsItsLine)
{
    // Two lines that must not be answered, each for one reason: the first is the player's own, the
    // second has fight type 4 and not 11.
    Line(1, ChatType::GUILDCHAT_TYPE_INVITE, Own, "Me", InviteText(11, 2001));
    Line(2, ChatType::GUILDCHAT_TYPE_INVITE, Mira, "Mira", InviteText(4, 2001));
    OpenChat();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    Click(*rows[0]->inviteHandler->btnInvite);
    // Set by hand so that the click has something to clear. The flag must go even when the
    // invitation is not answered.
    rows[1]->GetInvite()->isFocus = true;
    Click(*rows[1]->inviteHandler->btnInvite);
    EXPECT_EQ(session.Count(75), 0) << "one's own, and another fight type, are not answered";
    EXPECT_FALSE(rows[1]->GetInvite()->isFocus);

    // One refusal: the answer code, the title of the box it shows, and the text it logs, or null
    // where no log is checked.
    struct Case {
        std::uint8_t code;
        std::string box;
        const char* log;
    };
    const Case cases[] = {
        {2, Ui(PanelUiDefine::COMMON, 28), nullptr},
        {1, Ui(PanelUiDefine::COMMON, 24), nullptr},
        {4, "", "energy not enough"},
    };
    std::uint32_t id = 10;
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.code);
        testing_support::LogCapture log;
        // Code 4 shows no box. Without clearing, LastBox() would return the title from the refusal
        // before it.
        boxes->shown.clear();
        Line(++id, ChatType::GUILDCHAT_TYPE_INVITE, Mira, "Mira", InviteText(11, 2001));
        Redraw();
        // The answer is set before the click, because the server replies as soon as it handles the
        // request.
        session.server.Logic().PlayerRequests().SetAck(75, refusal.code);
        const int sent = session.Count(75);
        Click(*Rows().back()->inviteHandler->btnInvite);
        ASSERT_TRUE(StepUntil([&] { return !ManagerGuild::Instance().ChatMap.contains(id); }));
        EXPECT_EQ(session.Count(75), sent + 1);
        // Fight type 11, stage 2001 as D1 07 00 00, the chat id in four bytes, and Mira's id 10023
        // as 27 27 00 00, each number with its low byte first.
        EXPECT_EQ(session.bodies[75], (Bytes{0x0B, 0xD1, 0x07, 0, 0, static_cast<std::uint8_t>(id), 0, 0, 0, 0x27, 0x27, 0, 0}));
        // Answering sets the fight type, so a refusal has to take it back to zero.
        EXPECT_EQ(ManagerMatch::Instance()->FightType(), 0);
        EXPECT_EQ(LastBox(), refusal.box);
        if (refusal.log) {
            EXPECT_TRUE(Logged(log, refusal.log));
        }
        // The record is gone but its row is still there: the two lines from the start plus this
        // one, until Redraw() brings it down to two.
        EXPECT_EQ(Rows().size(), 3u) << "the line goes at the next redraw";
        Redraw();
        EXPECT_EQ(Rows().size(), 2u);
    }

    Line(++id, ChatType::GUILDCHAT_TYPE_INVITE, Mira, "Mira", InviteText(11, 2001));
    Redraw();
    // Code 0 accepts. The stage and the fight type then stay set for the battle, and the line is
    // not dropped.
    session.server.Logic().PlayerRequests().SetAck(75, 0);
    Click(*Rows().back()->inviteHandler->btnInvite);
    ASSERT_TRUE(StepUntil([] { return game::GameGlobal::StageID == 2001; }));
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), 11);
    EXPECT_TRUE(ManagerGuild::Instance().ChatMap.contains(id));
}

TEST_F(GuildChatTest, AnInvitationIsAnsweredOnceAtATimeAndNoReplyLeavesNoFightType)
{
    Line(1, ChatType::GUILDCHAT_TYPE_INVITE, Mira, "Mira", InviteText(11, 2001));
    OpenChat();
    // With the answer held, the first tap stays pending and the second one meets it.
    session.server.Logic().HoldAnswers(75);
    GuildChatHandler& row = *Rows().at(0);
    Click(*row.inviteHandler->btnInvite);
    ASSERT_TRUE(StepUntil([&] { return session.Count(75) == 1; }));
    // The fight type is set when the request goes out and not when the answer comes, which is why
    // a lost answer must undo it.
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), 11);
    Click(*row.inviteHandler->btnInvite);
    Step(5);
    EXPECT_EQ(session.Count(75), 1) << "the second tap waits for the first answer";

    // Ends the wait without any reply. That has to clear the fight type just as a refusal does.
    session.manager.Disconnect(true);
    ASSERT_TRUE(StepUntil([] { return ManagerMatch::Instance()->FightType() == 0; }));
}

TEST_F(GuildChatTest, TheChatPageAtTheDesignSizeMatchesItsReference)
{
    // The device draws off screen at the design size, so the pixels can be compared with a stored
    // picture. It is declared before the renderer that uses it and so outlives it.
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    ManagerGuild::Instance().SelfGuild->GuildPower = 5400;
    ManagerGuild::Instance().SelfGuild->GuildRank = 2;
    Line(1, ChatType::GUILDCHAT_TYPE_TEXT, Mira, "Mira", "Anyone up for the legend stage tonight?");
    Line(2, ChatType::GUILDCHAT_TYPE_TEXT, Own, "Me", "Count me in.");
    Notice(3, SingleGuildChat::GUILD_NOTIFY_TYPE_GRADE_UP, "Mira", "Olaf", 1);
    Line(4, ChatType::GUILDCHAT_TYPE_INVITE, Mira, "Mira", InviteText(11, 2001));
    Notice(5, SingleGuildChat::GUILD_NOTIFY_TYPE_JOIN, "Tom", "");
    // 3725 seconds are 1 h 2 min 5 s, so hours, minutes and seconds are all other than zero in the
    // picture.
    game::ManagerLoginBonusCard::Instance().SetResetTime(3725);
    OpenChat();
    panel_->InputChat->SetValue("See you there");
    // Gives the opening scrolls and the layout time to settle before the pixels are read.
    Step(20);
    ExpectMatchesReference(device->ReadPixels(), "panel_guild_chat");
}

} // namespace
