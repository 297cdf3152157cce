// The rename dialog: what a new player and a returning one send, the rules a
// name must pass before it goes out, the server's answers and the record
// its opener waits on.
#include "SocialTestWorld.h"
#include "panels/PanelTestWorld.h"

#include "core/QxCoroutineExecuter.h"
#include "design/GameData.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIInput.h"
#include "player/DevServerSession.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "panels/QxEventListener.h"
#include "ui/social/PanelRename.h"

namespace {

using game::PanelRename;
using game::RenamePram;
using Bytes = std::vector<std::uint8_t>;

// Strings from the common table, apart from the numbered texts of a single panel.
std::string Common(int number) { return game::GameData::GetCommonString(number); }

// Fixture for the rename dialog. Open() hands the dialog a record, Submit() types and sends a
// name, and the outcome is written back into that record. Tests that look at what goes out read
// the session's messages; tests of the answers call onRenameCallback themselves, so each code can
// be given without making the server produce it.
class PanelRenameTest : public social_testing::SocialPanelWorld {
protected:
    PanelRenameTest()
    {
        engine::Screen::SetSize(720, 1280);
        // Flag, record and platform account are statics shared by all tests, so they are put back
        // here or in the destructor. Flag 0 is the returning player, the default for the tests
        // below.
        game::PlayerGlobal::Instance()->flag(0);
        PanelRename::RenameInfo = nullptr;
        session.Connect();
    }
    ~PanelRenameTest() override
    {
        game::PlayerGlobal::Instance()->flag(0);
        game::QXOrvoGamePlugin::ownerProviderId = game::QXOrvoGamePlugin::AuthProviderNone;
        game::QXOrvoGamePlugin::ownerDisplayName.clear();
        PanelRename::RenameInfo = nullptr;
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(1.0 / 30.0);
            session.server.Poll();
            session.manager.Update();
        }
    }
    // The title becomes the tip line, the name the input's first text and parm1 the content text.
    // The dialog fills in arg, ack and isDone, which the opener reads through the same shared
    // pointer.
    std::shared_ptr<RenamePram> Record(std::string name = "Bob")
    {
        auto record = std::make_shared<RenamePram>();
        record->title = "Choose a name";
        record->name = std::move(name);
        record->parm1 = "2 to 12 letters";
        return record;
    }
    // An empty std::any opens the dialog without a record.
    PanelRename* Open(std::any value)
    {
        if (!manager->PanelIsExist(PanelRename::PanelName))
            manager->CoroutineWorker() + manager->LoadPanelAndActive(PanelRename::PanelName, root, std::move(value));
        else
            manager->SetPanelActive(PanelRename::PanelName, true, std::move(value));
        Step(6);
        return manager->GetPanel<PanelRename>(PanelRename::PanelName);
    }
    // Types over the input's text and submits it.
    void Submit(PanelRename& panel, const std::string& text)
    {
        // Calls the submit routine directly instead of clicking the button, and replaces the
        // input's whole text rather than adding to it.
        panel._reNamePagelbName->SetValue(text);
        session.RunTask(game::RoutinePtr(panel.coCBUIRename()));
        Step(2);
    }
    std::string Tip(PanelRename& panel) const { return panel._reNamePagelbTip->Text(); }
    // Adds a name the way it is sent: a two-byte length, low byte first, then the bytes without a
    // terminator. "Bobby" adds 05 00 and five letters. The length counts bytes, not characters.
    static Bytes Named(Bytes head, const std::string& name)
    {
        head.push_back(static_cast<std::uint8_t>(name.size()));
        head.push_back(static_cast<std::uint8_t>(name.size() >> 8));
        head.insert(head.end(), name.begin(), name.end());
        return head;
    }

    game::testing::DevServerLink session;
};

TEST_F(PanelRenameTest, ANewPlayerCannotGoBackAndCreatesTheCharacterWithTheName)
{
    // Has to be set before Open(): the back button is already hidden when the dialog appears.
    game::PlayerGlobal::Instance()->flag(game::PlayerGlobal::FLAG_NEW_PLAYER);
    auto record = Record("Newcomer");
    PanelRename* panel = Open(record);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->MissingParts().empty());
    EXPECT_FALSE(panel->_reNameBtnBack->ActiveSelf());
    EXPECT_EQ(Tip(*panel), "Choose a name");
    EXPECT_EQ(panel->_reNamePagelbName->Value(), "Newcomer");
    EXPECT_EQ(panel->_reNamePageContent->Text(), "2 to 12 letters");

    // Request 342 goes over the login channel, which this link has left
    // (its bytes are checked where a real login runs: GlobalSceneLoginTest).
    Submit(*panel, "Nova");
    Step(3);
    // The name is stored in the record when it is submitted, before any answer; isDone is what
    // tells the opener that it was accepted.
    EXPECT_EQ(record->arg, "Nova");
    EXPECT_TRUE(panel->IsWaitingForAnswer());
    EXPECT_EQ(session.Count(335), 0) << "never the rename command";
    EXPECT_FALSE(record->isDone);

    // Given by hand, as no answer comes over this link. Only after this code is the record done
    // and the dialog closed.
    panel->onRenameCallback(0);
    EXPECT_TRUE(record->isDone);
    EXPECT_EQ(record->ack, game::MsgboxAck::Yes);
    Step(2);
    EXPECT_FALSE(panel->IsActive());
}

TEST_F(PanelRenameTest, APlatformAccountsNewPlayerStartsWithHisPlatformName)
{
    game::PlayerGlobal::Instance()->flag(game::PlayerGlobal::FLAG_NEW_PLAYER);
    game::QXOrvoGamePlugin::ownerProviderId = game::QXOrvoGamePlugin::AuthProviderORVO;
    // Set before Open(), and it wins over the name in the record.
    game::QXOrvoGamePlugin::ownerDisplayName = "Orla";
    PanelRename* panel = Open(Record("Newcomer"));
    EXPECT_EQ(panel->_reNamePagelbName->Value(), "Orla");
}

TEST_F(PanelRenameTest, AReturningPlayerSendsTheRenameCommandAndMayGoBack)
{
    auto record = Record();
    PanelRename* panel = Open(record);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->_reNameBtnBack->ActiveSelf());
    Submit(*panel, "Bobby");
    ASSERT_TRUE(session.RunUntil([&] { return session.Count(335) == 1; }));
    // Nine fixed bytes come before the name, then its length and text.
    EXPECT_EQ(session.bodies[335], Named({0x00, 0x02, 0, 0, 0, 0, 0, 0, 0}, "Bobby"));
    EXPECT_EQ(session.Count(342), 0);
    // A second submit before the answer sends nothing (it would be charged again).
    Submit(*panel, "Bobby");
    Step(3);
    EXPECT_EQ(session.Count(335), 1);

    game::QxEventListener::Get(*panel->_reNameBtnBack)->onClick(*panel->_reNameBtnBack);
    // Going back finishes the record too, with No, so an opener waiting on it resumes instead of
    // hanging.
    EXPECT_TRUE(record->isDone);
    EXPECT_EQ(record->ack, game::MsgboxAck::No);
    Step(2);
    EXPECT_FALSE(panel->IsActive());
}

TEST_F(PanelRenameTest, ANameThatBreaksARuleIsRefusedWithItsWarningAndNothingIsSent)
{
    const std::string title = "Choose a name";
    // The tip is the title with the warning on a second line, or the title alone when the name is
    // empty. "Bob" is refused for equalling the record's name, not for its length: "Ann" goes out
    // in another test. E3 80 80 is the wide space U+3000, refused like the plain one; its literal
    // is split because a following "b" would be read as one more hex digit. An emoji alone leaves
    // an empty name.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", title},
        {"Bo b", title + "\n" + Common(20)},
        {"Bo\xE3\x80\x80" "b", title + "\n" + Common(20)},
        {"Bob", title + "\n" + Common(21)},
        // Emoji never go out: what is left is judged.
        {"Bob\xF0\x9F\x98\x80", title + "\n" + Common(21)},
        {"\xF0\x9F\x98\x80", title},
        {"<Bo", title + "\n" + game::GameData::GetUIString(game::PanelUiDefine::PANEL_CONFIG, 66)},
        {"Bo@", title + "\n" + game::GameData::GetUIString(game::PanelUiDefine::PANEL_CONFIG, 68)},
        {"admin1", title + "\n" + game::GameData::GetUIString(game::PanelUiDefine::PANEL_CONFIG, 67)},
    };
    // The record's name is what makes "Bob" the unchanged name in the cases.
    PanelRename* panel = Open(Record("Bob"));
    ASSERT_NE(panel, nullptr);
    for (const auto& [name, tip] : cases) {
        Submit(*panel, name);
        EXPECT_EQ(Tip(*panel), tip) << name;
        // A refused name must not leave the dialog waiting, or the next case's submit would be
        // ignored and its tip would still be the old one.
        EXPECT_FALSE(panel->IsWaitingForAnswer()) << name;
    }
    Step(3);
    EXPECT_EQ(session.Count(335), 0);
    // Read through the static, which holds the record given to Open().
    EXPECT_FALSE(PanelRename::RenameInfo->isDone);
}

TEST_F(PanelRenameTest, AnEmojiIsLeftOutOfTheNameThatIsSent)
{
    auto record = Record();
    PanelRename* panel = Open(record);
    Submit(*panel, "Ann\xF0\x9F\x98\x80");
    ASSERT_TRUE(session.RunUntil([&] { return session.Count(335) == 1; }));
    // The name goes out with length 3, not 7: the four bytes of the emoji are gone before the
    // length is taken.
    EXPECT_EQ(session.bodies[335], Named({0x00, 0x02, 0, 0, 0, 0, 0, 0, 0}, "Ann"));
    EXPECT_EQ(record->arg, "Ann");
}

TEST_F(PanelRenameTest, TheServersRefusalsShowTheirWarningAndKeepTheDialogOpen)
{
    const std::string title = "Choose a name";
    // Code and warning are separate numbers: 1 shows entry 24 and 35 shows entry 2, while 20 and
    // 21 happen to be the same in both.
    const std::vector<std::pair<int, std::string>> cases{
        {1, Common(24)}, {20, Common(20)}, {21, Common(21)}, {35, Common(2)}};
    auto record = Record();
    PanelRename* panel = Open(record);
    for (const auto& [code, warning] : cases) {
        // Every code needs a name that is out, because an answer nobody waits for is dropped.
        Submit(*panel, "Bobby");
        panel->onRenameCallback(code);
        EXPECT_EQ(Tip(*panel), title + "\n" + warning) << code;
        EXPECT_FALSE(record->isDone) << code;
        EXPECT_FALSE(panel->IsWaitingForAnswer()) << "another try may go out";
    }
    Step(2);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(panel->_reNamePagelbName->Value(), "Bobby") << "the typed name stays";
    EXPECT_TRUE(boxes->shown.empty()) << "refusals are warnings, not boxes";
}

TEST_F(PanelRenameTest, AnUnknownCodeIsAFailureBoxAndOnlyZeroAccepts)
{
    auto record = Record();
    PanelRename* panel = Open(record);
    // Codes without a warning of their own. Both 255 and -1 must appear in the box as given, not
    // folded into each other, and none may count as accepted.
    for (int code : {7, 255, -1}) {
        Submit(*panel, "Bobby");
        panel->onRenameCallback(code);
        EXPECT_FALSE(record->isDone) << code;
        EXPECT_FALSE(panel->IsWaitingForAnswer()) << code;
        ASSERT_FALSE(boxes->shown.empty()) << code;
        EXPECT_EQ(boxes->shown.back()->title, "error code [" + std::to_string(code) + "]");
    }
    // One box for each code.
    EXPECT_EQ(boxes->shown.size(), 3u);
    Step(2);
    EXPECT_TRUE(panel->IsActive());
    // After the failures the dialog can still send, and 0 then accepts as usual.
    Submit(*panel, "Bobby");
    panel->onRenameCallback(0);
    EXPECT_TRUE(record->isDone);
    EXPECT_EQ(record->ack, game::MsgboxAck::Yes);
}

TEST_F(PanelRenameTest, AnAnswerWhileNoNameOfTheDialogIsOutIsNotItsOwn)
{
    auto record = Record();
    PanelRename* panel = Open(record);
    // Before any submit, and again after the answer to one.
    panel->onRenameCallback(0);
    EXPECT_FALSE(record->isDone);
    Submit(*panel, "Bobby");
    // This refusal ends the wait, so the answers below belong to no submit.
    panel->onRenameCallback(20);
    const std::string warned = Tip(*panel);
    // One code of each kind: 0 would accept, 7 would open a box and 21 would change the tip. None
    // of that may happen.
    for (int code : {0, 7, 21}) {
        panel->onRenameCallback(code);
        EXPECT_FALSE(record->isDone) << code;
        EXPECT_EQ(Tip(*panel), warned) << code;
    }
    Step(2);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(PanelRenameTest, TheInputTakesNoCharacterPastSixteenBytes)
{
    PanelRename* panel = Open(Record());
    engine::UIInput& input = *panel->_reNamePagelbName;
    // Clears the record's name so that the count starts at zero bytes.
    input.SetValue("");
    for (int i = 0; i < 5; ++i)
        input.Insert("\xE5\x90\x8D");
    // Five characters of three bytes make 15. A sixth would make 18, past the limit of 16, and is
    // refused whole rather than cut in the middle; a single-byte letter still fits.
    EXPECT_EQ(input.Value().size(), 15u);
    input.Insert("\xE5\x90\x8D");
    EXPECT_EQ(input.Value().size(), 15u) << "a sixth three-byte character";
    input.Insert("a");
    EXPECT_EQ(input.Value().size(), 16u);
}

TEST_F(PanelRenameTest, WithoutARecordTheDialogShowsNothingAndDropsAnswers)
{
    PanelRename* panel = Open(std::any());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Tip(*panel), "");
    // With no record to fill in, the answer must be dropped rather than written through a null
    // pointer.
    panel->onRenameCallback(0);
    Submit(*panel, "Bobby");
    Step(3);
    EXPECT_EQ(session.Count(335), 0);
    EXPECT_EQ(PanelRename::RenameInfo, nullptr);
}

TEST_F(PanelRenameTest, ATaskThatYieldsTheRecordResumesOnceItIsDone)
{
    auto record = Record();
    bool resumed = false;
    // The record and the flag are parameters, not captures: a coroutine keeps its parameters in
    // its own frame, while captures stay in the lambda object.
    auto wait = [](std::shared_ptr<RenamePram> waited, bool& after) -> game::Task {
        co_yield waited;
        after = true;
    };
    game::QxCoroutineExecuter executor;
    executor + game::RoutinePtr(wait(record, resumed));
    // The yielded record holds the task back for as long as isDone is false, however often the
    // executor runs.
    for (int i = 0; i < 3; ++i)
        executor.Update();
    EXPECT_FALSE(resumed);
    record->isDone = true;
    // The record is looked at on every update, so one is enough once it is done.
    executor.Update();
    EXPECT_TRUE(resumed);
}

TEST_F(PanelRenameTest, TheDialogAtTheDesignSizeMatchesItsReference)
{
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    auto record = Record("Bob");
    // Texts from the shipped table, so the picture has the real line lengths.
    record->title = game::GameData::GetUIString(game::PanelUiDefine::PANEL_PLAYER_INFO, 37);
    record->parm1 = game::GameData::GetUIString(game::PanelUiDefine::PANEL_PLAYER_INFO, 36);
    PanelRename* panel = Open(record);
    ASSERT_NE(panel, nullptr);
    // The unchanged name is refused, so the picture includes the warning line and nothing is sent.
    Submit(*panel, "Bob");
    Step(10);
    social_testing::ExpectMatchesReference(device->ReadPixels(), "panel_rename");
    // Taken off while the engine still exists; the renderer ends with this test.
    renderer.Detach();
}

} // namespace
