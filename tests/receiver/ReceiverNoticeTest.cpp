/*
 * Feeds warning, note, mission note and game master command messages to the receiver, some
 * recorded and some built field by field, and checks what comes out at its edges. Results are read
 * from the log, the login and global objects, a recording analytics object and the lines handed to
 * the command sender. Analytics, console commands and the sender are process-wide, so the fixture
 * sets them up before each test and takes them down after it. For the command tests, the order of
 * the own player's message and the command list decides the outcome.
 */
#include "receiver/ReceiverFixture.h"

#include "core/Console.h"
#include "player/platform/PlatformServices.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using testing::Message;

class RecordingAnalytics final : public IPlatformAnalytics {
public:
    void TrackSequentialEvent(const std::string& key, const std::string& value) override
    {
        events.push_back(key + " " + value);
    }
    void SetUserState(int) override {}
    int UserState() const override { return 0; }
    void ReportEvent(const AnalyticsEvent& event) override { reported.push_back(event.kind); }
    std::vector<std::string> reported;
    std::vector<std::string> events;
};

class ReceiverNoticeTest : public testing::ReceiverTest {
protected:
    ReceiverNoticeTest()
    {
        PlatformServices::InstallAnalytics(analytics);
        Console::ClearAll();
        // The lambda holds this, so the sender must not outlive the fixture; the destructor
        // replaces it with nullptr while sent still exists.
        NetReceiverGlobal::SetGMCommandSender([this](const std::string& line) { sent.push_back(line); });
    }
    ~ReceiverNoticeTest() override
    {
        NetReceiverGlobal::SetGMCommandSender(nullptr);
        Console::ClearAll();
        PlatformServices::InstallAnalytics(nullptr);
    }
    // Sends message 33 for player 42 with the given flag; bit 31 is what lets the command list
    // register, while 0 gets it dropped.
    void Self(std::uint32_t flag) { Send(Message(33).u32(0).u32(flag).u32(42).u64(0).u16(0).u16(0)); }

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::vector<std::string> sent;
};

TEST_F(ReceiverNoticeTest, AWarningIsLoggedAndOpensItsBox)
{
    testing_support::LogCapture log;
    SendFixture("421_warning.hex");
    EXPECT_THAT(log.Lines(engine::LogType::Warning), ElementsAre(EndsWith("[ServerWarning] 7")));
    EXPECT_EQ(login->warnings, std::vector<int>{7});

    SendFixture("401_game_note.hex");
    EXPECT_EQ(login->notes, std::vector<int>{12});
}

TEST_F(ReceiverNoticeTest, ANoteGoesToTheLogAtItsLevel)
{
    testing_support::LogCapture log;
    SendFixture("047_note.hex");
    EXPECT_THAT(log.Lines(engine::LogType::Warning), ElementsAre(EndsWith("server says hi")));
}

TEST_F(ReceiverNoticeTest, MoreThanFourArgumentsAreReadWholeAndFourKept)
{
    testing_support::LogCapture log;
    Message m(47);
    // The 6 is the argument count, two more than are kept. All six strings must be consumed, and
    // the log shows one error line ending in the first argument plus one warning.
    m.u16(0).u8(2).u8(6);
    for (const char* a : {"a", "b", "c", "d", "e", "f"}) m.str(a);
    Send(m);
    EXPECT_THAT(log.Lines(engine::LogType::Error), ElementsAre(EndsWith("a")));
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);

    // The code after six arguments is still read right.
    Message w(421);
    w.u16(9).i32(0).u8(6);
    for (const char* a : {"a", "b", "c", "d", "e", "f"}) w.str(a);
    Send(w);
    EXPECT_EQ(login->warnings, std::vector<int>{9});
}

TEST_F(ReceiverNoticeTest, AMissionNoteIsQueuedAndTheTutorialStepsReported)
{
    SendFixture("405_mission_note.hex");
    ASSERT_EQ(global->missionNotes.size(), 1u);
    EXPECT_EQ(global->missionNotes[0].nID, 53);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"INFLOW_SEQUENTIAL QUEST_TUT_THREE"});

    // The values 1 to 12 follow one another, so a field read one place off shows: the first must
    // land in thenType and the twelfth in then3V3.
    Send(Message(405).u16(0).u8(6).i32(7).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).i32(7).i32(8).i32(9).i32(10)
             .i32(11).i32(12).i32(0));
    ASSERT_EQ(global->missionNotes.size(), 2u);
    EXPECT_EQ(global->missionNotes[1].thenType, 1);
    EXPECT_EQ(global->missionNotes[1].then3V3, 12);
    EXPECT_EQ(analytics->events.size(), 1u);
}

TEST_F(ReceiverNoticeTest, AGameMastersCommandsRegisterAndSendTheirLine)
{
    Self(1u << 31);
    SendFixture("374_gm_commands.hex");
    ASSERT_TRUE(Console::HasCommand("gold"));
    ASSERT_TRUE(Console::HasCommand("level"));
    Console::Eval("gold 500");
    EXPECT_EQ(sent, std::vector<std::string>{"gold 500"});
}

TEST_F(ReceiverNoticeTest, CommandsOfAPlayerWhoIsNoGameMasterAreDropped)
{
    Self(0);
    SendFixture("374_gm_commands.hex");
    EXPECT_FALSE(Console::HasCommand("gold"));
}

TEST_F(ReceiverNoticeTest, ACommandListBeforeTheOwnPlayerIsHeldForIt)
{
    SendFixture("374_gm_commands.hex");
    EXPECT_FALSE(Console::HasCommand("gold"));
    Self(1u << 31);
    EXPECT_TRUE(Console::HasCommand("gold"));

    // After the return to login the profile is a new one: the next list waits again.
    Console::ClearAll();
    PlayerGlobal::Untouch();
    engine.Frame(0.0);
    SendFixture("374_gm_commands.hex");
    EXPECT_FALSE(Console::HasCommand("gold"));
    // The held list is dropped once the own player proves to be no game master.
    Self(0);
    EXPECT_FALSE(Console::HasCommand("gold"));
}

TEST_F(ReceiverNoticeTest, AServerCommandNamedLikeAClientCommandIsSkipped)
{
    Console::AddCommand("hpm", "client", [](const std::string&) { return ConsoleResult::Ok("client"); }, "help");
    Self(1u << 31);
    // Two entries, of which only gold may register; an empty sent shows that Eval("hpm") still ran
    // the client's function.
    Send(Message(374).u8(2).u8(0).str("hpm").str("x").u8(0).str("gold").str("y"));
    EXPECT_EQ(Console::Eval("hpm"), "client");
    EXPECT_TRUE(Console::HasCommand("gold"));
    EXPECT_TRUE(sent.empty());
}

} // namespace
} // namespace game
