// The friend, guild and gacha requests against the development server:
// their bodies byte for byte, what their replies fill, and the cases in
// which nothing is sent.
#include "player/social/SocialFixture.h"
#include "player/platform/RecordedAttribution.h"

#include "core/Random.h"
#include "design/GashaponDataPacket.h"
#include "design/RewardTypeDataPacket.h"
#include "player/DevServerSession.h"
#include "design/GameData.h"
#include "engine/platform/DeviceInfo.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/platform/ManagerOrvoGame.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "support/LogCapture.h"
#include "player/platform/PlatformServices.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneServices.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

namespace game::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Packs = ManagerGashapon::Packs;

// Boxes answered at once with the answer the test sets; each noted by its
// kind and text.
class AnsweredBoxes final : public ISceneGlobal {
public:
    void DoSetColliderEnable(bool) override {}
    ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    void RequestMsgbox(const MsgboxPtr& request) override
    {
        // Noted before it is answered, so the order stays right even if the answer itself leads to
        // another box.
        shown.emplace_back(request->msgType, request->title);
        request->Answer(answer);
    }
    // Keeps the lock value that results from each change and not the argument, so a lock set and
    // then released reads as the value followed by 0.
    void SetMissionNoteLock(bool needlock, eMissionNoteLock lk) override
    {
        ISceneGlobal::SetMissionNoteLock(needlock, lk);
        locks.push_back(MissionNoteLock());
    }

    MsgboxAck answer = MsgboxAck::Yes;
    std::vector<std::pair<MsgboxType, std::string>> shown;
    std::vector<int> locks;
};


// Reads the whole sample file. If it cannot be opened the text is empty, and the fixture's check
// on loading it then reports the problem.
std::string SampleText()
{
    std::ifstream in(testing_support::resourceDir() / "devserver" / "sample-player.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the managers' coroutines against a development server inside the test. Boxes and
// attribution reports go to recorders, and bodies and counts are read from the session.
class SocialRequestsTest : public SocialTest {
protected:
    SocialRequestsTest()
    {
        SceneServices::InstallGlobal(boxes);
        PlatformServices::InstallAttribution(attribution);
        // Tests recognise a box by its text, so each one they expect gets a short text of its own.
        Install<UiStringDataPacket>(
            {Text(PanelUiDefine::PANEL_FRIEND, 13, "invited"), Text(PanelUiDefine::PANEL_FRIEND, 33, "reward {0} x{1}"),
             Text(PanelUiDefine::PANEL_FRIEND, 34, "no more rewards"),
             Text(PanelUiDefine::PANEL_FRIEND, 35, "not invited"), Text(PanelUiDefine::GUILD_ERROR, 1, "applied"),
             Text(PanelUiDefine::PANEL_SHOP, 3, "bought"), Text(PanelUiDefine::LOGIN_ERROR, 2, "no answer"),
             Text(PanelUiDefine::LOGIN_ERROR, 29, "unreadable")});
        PlayerGlobal::Instance()->playerID(10001);
        std::string error;
        // An EXPECT, since GoogleTest's ASSERT macros return from the function and cannot be used
        // in a constructor. The sample player is loaded before the connection is made.
        EXPECT_TRUE(session.server.Logic().LoadSamplePlayer(SampleText(), error)) << error;
        session.Connect();
    }
    ~SocialRequestsTest() override
    {
        SceneServices::InstallGlobal(nullptr);
        PlatformServices::InstallAttribution(nullptr);
    }

    // Drives a task to its end over the session. It hides the base's Run that takes seconds; in
    // these tests time passes through the session's frames.
    RoutinePtr Run(RoutinePtr task) { return session.RunTask(std::move(task)); }
    // The body last sent under the command; after a search followed by an invite it is the
    // invite's.
    const Bytes& Body(std::uint16_t command) { return session.bodies[command]; }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& [type, text] : boxes->shown)
            texts.push_back(text);
        return texts;
    }

    std::shared_ptr<AnsweredBoxes> boxes = std::make_shared<AnsweredBoxes>();
    std::shared_ptr<testing::RecordedAttribution> attribution = std::make_shared<testing::RecordedAttribution>();
    DevServerLink session;
};

// The body is the sub-command 1 and then the id in four bytes, lowest first: 10003 is 0x2713,
// hence 0x13, 0x27, 0, 0.
TEST_F(SocialRequestsTest, AnInviteCarriesTheIdAndMarksTheRecommendationAsAsked)
{
    ManagerFriend::Instance().AddReCommendList(10003);
    Run(ManagerFriend::Instance().coInvite(10003));
    EXPECT_EQ(Body(51), (Bytes{1, 0x13, 0x27, 0, 0}));
    EXPECT_EQ(ManagerFriend::Instance().GetReCommendData(10003)->nRelationType,
              SinglePlayerBase::FRIEND_RELATION_TYPE_FOCUS);
    EXPECT_TRUE(ManagerFriend::Instance().FriendListDirty);
    EXPECT_EQ(Texts(), std::vector<std::string>{"invited"});
    // The full list in order, so an extra or missing mark fails as well.
    EXPECT_EQ(panels->dirty, (std::vector<std::string>{"Panel_friend", "Panel_friend_Add", "Panel_frame"}));
}

// The server answers command 51 with code 27 instead of success. Relation and dirty flag must stay
// as they were, and the frame is the one panel still marked.
TEST_F(SocialRequestsTest, ARefusedInviteShowsTheCodesBoxAndChangesNothing)
{
    session.server.Logic().PlayerRequests().SetAck(51, 27);
    ManagerFriend::Instance().AddReCommendList(10003);
    Run(ManagerFriend::Instance().coInvite(10003));
    EXPECT_EQ(ManagerFriend::Instance().GetReCommendData(10003)->nRelationType, 0);
    EXPECT_FALSE(ManagerFriend::Instance().FriendListDirty);
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_NE(boxes->shown[0].second, "invited");
    EXPECT_EQ(panels->dirty, std::vector<std::string>{"Panel_frame"});
}

TEST_F(SocialRequestsTest, ASearchFillsThePlayerFoundAndAYesInvitesThem)
{
    // The default answer Yes to the friend box makes the same coroutine send the invite, so a
    // single call produces two requests. The player found, 10002, is 0x2712.
    Run(ManagerFriend::Instance().coSerchFriend("Bram"));
    EXPECT_EQ(session.Count(51), 2) << "the search, then the invite";
    EXPECT_EQ(boxes->shown.front().first, MsgboxType::Friend);
    EXPECT_EQ(Body(51), (Bytes{1, 0x12, 0x27, 0, 0})) << "the invite of 10002";
    EXPECT_EQ(ManagerFriend::Instance().InvitePlayer, nullptr);
}

TEST_F(SocialRequestsTest, TheSearchReplyIsReadWholeAndADeclinedBoxSendsNoInvite)
{
    boxes->answer = MsgboxAck::No;
    std::shared_ptr<SinglePlayer> presented;
    // The friend box reads the player while it is shown.
    class Presenting final : public ISceneGlobal {
    public:
        explicit Presenting(std::shared_ptr<SinglePlayer>& seen) : seen_(seen) {}
        void DoSetColliderEnable(bool) override {}
        ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
        // Stands in for the friend box. It copies the shared pointer while the box is up, because
        // InvitePlayer is null again once the search has ended.
        void RequestMsgbox(const MsgboxPtr& request) override
        {
            seen_ = ManagerFriend::Instance().InvitePlayer;
            request->Answer(MsgboxAck::No);
        }

    private:
        std::shared_ptr<SinglePlayer>& seen_;
    };
    SceneServices::InstallGlobal(std::make_shared<Presenting>(presented));
    Run(ManagerFriend::Instance().coSerchFriend("Dara"));
    // Sub-command 3, then the name behind a two-byte length, lowest byte first: 4, 0 and the four
    // letters.
    EXPECT_EQ(Body(51), (Bytes{3, 4, 0, 'D', 'a', 'r', 'a'}));
    ASSERT_TRUE(presented);
    EXPECT_EQ(presented->dwPlayerID, 10004u);
    EXPECT_EQ(presented->nHeroID, 10);
    EXPECT_EQ(presented->nWeapon, 5021);
    EXPECT_EQ(presented->nMapSvrID, 1);
    EXPECT_EQ(presented->nMapID, 51);
    EXPECT_EQ(presented->szName, "Dara");
    EXPECT_EQ(presented->Rank1v1Score(), 88);
    // Derived from the score of 88 and not read from the reply, like the grade in the record
    // tests.
    EXPECT_EQ(presented->Rank1v1_rank, 4);
    EXPECT_EQ(ManagerFriend::Instance().InvitePlayer, nullptr);
    EXPECT_EQ(session.Count(51), 1) << "no invite";
}

// A code in the reply ends the search early. Its box is the only one shown, and InvitePlayer still
// points to the record set beforehand.
TEST_F(SocialRequestsTest, ASearchFindingNobodyShowsTheCodeAndKeepsTheLastPlayerFound)
{
    auto before = std::make_shared<SinglePlayer>();
    ManagerFriend::Instance().InvitePlayer = before;
    Run(ManagerFriend::Instance().coSerchFriend("Nobody"));
    EXPECT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(ManagerFriend::Instance().InvitePlayer, before);
}

TEST_F(SocialRequestsTest, NothingIsSentWhileAnotherRequestIsPendingAndAMissingReplyIsOnlyLogged)
{
    // Holding the answer to the guild list keeps that request pending for as long as the test
    // needs it.
    session.server.Logic().HoldAnswers(69);
    QxCoroutine held = session.executor.AddParalleledTask(ManagerGuild::Instance().coGuildList(0));
    // Waits until the request has really gone out; before that the two calls below could find
    // nothing pending.
    ASSERT_TRUE(session.RunUntil([&] { return session.Count(69) == 1; }));
    testing_support::LogCapture log;
    Run(ManagerFriend::Instance().coInvite(5));
    Run(ManagerGashapon::Instance().coBuyItem(1, 8, nullptr));
    EXPECT_EQ(session.Count(51), 0);
    EXPECT_EQ(session.Count(306), 0);
    EXPECT_TRUE(Logged(log, engine::LogType::Warning, "尚未完成"));
    EXPECT_TRUE(Logged(log, engine::LogType::Warning, "購買尚未完成"));

    // Dropping the connection is what ends the wait of the held request, since its answer never
    // comes.
    session.manager.Disconnect(true);
    ASSERT_TRUE(session.RunUntil([&] { return held.isDone(); }));
    const auto warnings = log.Lines(engine::LogType::Warning);
    // The purchase warning contains the shorter text too, so all three count: the refused invite,
    // the refused purchase and the guild request that lost its connection.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& line) { return line.find("尚未完成") != std::string::npos; }),
              3)
        << "the unanswered request";
    EXPECT_TRUE(boxes->shown.empty());
}

// Tasks are kept as functions so that each coroutine is created only when its turn comes. Under
// command 69 the first byte is the sub-command and a four-byte id follows; the grade change adds
// two single bytes, and a chat line goes under 70 as length and text. Leaving without an argument
// sends the player's own id, 10001 or 0x2711.
TEST_F(SocialRequestsTest, GuildRequestsCarryTheirSubCommandsAndFields)
{
    struct Case {
        std::function<Task()> task;
        std::uint16_t command;
        Bytes body;
    };
    ManagerGuild& guild = ManagerGuild::Instance();
    const std::vector<Case> cases{
        {[&] { return guild.coGuildList(0); }, 69, {3, 0, 0, 0, 0}},
        {[&] { return guild.coJoinGuild(7); }, 69, {4, 7, 0, 0, 0}},
        {[&] { return guild.coLeaveGuild(10002); }, 69, {5, 0x12, 0x27, 0, 0}},
        {[&] { return guild.coLeaveGuild(); }, 69, {5, 0x11, 0x27, 0, 0}},
        {[&] { return guild.coGuildGrade(10002, 4, 3); }, 69, {6, 0x12, 0x27, 0, 0, 4, 3}},
        {[&] { return guild.coGuildMemberList(9); }, 69, {9, 9, 0, 0, 0}},
        {[&] { return guild.coSendGuildChat("hi"); }, 70, {2, 0, 'h', 'i'}},
    };
    for (const Case& c : cases) {
        Run(c.task());
        EXPECT_EQ(Body(c.command), c.body);
    }
    // Seven requests succeed and a single box appears, the one for joining.
    EXPECT_EQ(Texts(), std::vector<std::string>{"applied"}) << "only the application confirms";
}

TEST_F(SocialRequestsTest, AGuildCodeShowsItsBoxOnlyForAnApplicationAndAMemberList)
{
    // The code applies to command 69 as a whole, so all four requests below are refused alike and
    // differ only in whether they tell the player.
    session.server.Logic().PlayerRequests().SetAck(69, 64);
    Run(ManagerGuild::Instance().coGuildList(0));
    Run(ManagerGuild::Instance().coLeaveGuild());
    EXPECT_TRUE(boxes->shown.empty());
    Run(ManagerGuild::Instance().coJoinGuild(7));
    Run(ManagerGuild::Instance().coGuildMemberList(7));
    EXPECT_EQ(boxes->shown.size(), 2u);
    const std::vector<std::string> texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "applied"), 0);
}

// Adds one offer with two prices, 300 for price type 8 and 3000 for price type 7, so a reported
// revenue shows which price was picked. The gacha manager outlives the test, hence the reset of
// the last bought id.
class GashaRequestTest : public SocialRequestsTest {
protected:
    GashaRequestTest()
    {
        GashaponGameData row;
        row.id = 1;
        row.Price1 = 300;
        Install<GashaponDataPacket>({row});
        // The manager reads the design row here, so the table must already be installed.
        Gacha().Reload();
        SingleGashaponInfo offer;
        offer.nID = 1;
        offer.bIsOpen = true;
        offer.nPriceType1 = 8;
        offer.nPrice1 = 300;
        offer.nPriceType2 = 7;
        offer.nPrice2 = 3000;
        Gacha().AddItem(offer);
        std::vector<RewardTypeGameData> types(2);
        types[0].id = ManagerGashapon::RewardTypeWeapon;
        types[1].id = ManagerGashapon::RewardTypeRune;
        Install<RewardTypeDataPacket>(std::move(types));
    }
    ~GashaRequestTest() override { Gacha().lastBuyGashaID = 0; }
    static ManagerGashapon& Gacha() { return ManagerGashapon::Instance(); }
};

TEST_F(GashaRequestTest, APurchaseSendsFiveBytesAndHandsTheShuffledPacksOn)
{
    // A generator set up before the purchase must be in the same state afterwards: shuffling the
    // packs may not draw from it.
    QxRandom::Random battle(99);
    const std::int32_t battleState = battle.State();
    Packs received;
    ManagerGashapon::cbGashaEvent onResult = [&](const Packs& packs) { received = packs; };
    Run(Gacha().coBuyItem(1, 8, onResult));

    EXPECT_EQ(Body(306), (Bytes{1, 0, 1, 0, 8}));
    EXPECT_EQ(Gacha().lastBuyGashaID, 1);
    ASSERT_EQ(received.size(), 3u);
    std::vector<int> ids;
    for (const auto& pack : received) {
        ASSERT_EQ(pack.size(), 1u);
        EXPECT_EQ(pack[0].RewardReType, 5);
        EXPECT_EQ(pack[0].RewardReID, 0);
        ids.push_back(pack[0].nID);
        if (pack[0].nID == 5001) {
            EXPECT_EQ(pack[0].nType, 3);
            EXPECT_EQ(pack[0].nCount, 1);
            EXPECT_EQ(pack[0].RewardReCount, 30);
        }
    }
    // The packs arrive shuffled, so the ids are sorted before they are compared and no order is
    // expected.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{2, 5001, 5013}));
    EXPECT_TRUE(boxes->shown.empty()) << "the callback took the result";
    ASSERT_EQ(attribution->reports.size(), 1u);
    EXPECT_EQ(attribution->reports[0].event.name, "gacha_coin");
    EXPECT_EQ(attribution->reports[0].event.contentId, "1");
    // Price type 8 is the offer's first price type, so its price of 300 is reported.
    EXPECT_EQ(attribution->reports[0].event.revenue, 300.0);
    EXPECT_EQ(attribution->reports[0].userId, std::to_string(PlayerGlobal::Instance()->nPlayerGID()));
    EXPECT_EQ(battle.State(), battleState);
    // The lock is set once for the purchase and back to 0 when it is over.
    EXPECT_EQ(boxes->locks, (std::vector<int>{64, 0})) << "the reward lock while the request is out";
}

// With a single pack there is nothing to reorder. The fixture adds no offer for id 3, yet the
// purchase goes through, as the packs come from the reply.
TEST_F(GashaRequestTest, OnePackComesBackAsItIs)
{
    Packs received;
    ManagerGashapon::cbGashaEvent onResult = [&](const Packs& packs) { received = packs; };
    Run(Gacha().coBuyItem(3, 8, onResult));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0][0].nID, 5021);
}

// Price type 9 matches neither 8 nor 7 and falls through to the second price, 3000, while the
// report still names the 9. With no callback to take the packs, the manager shows the box itself.
TEST_F(GashaRequestTest, WithoutACallbackTheBoxAndTheEventComeAtOnceAndAnUnmatchedTypeReportsTheSecondPrice)
{
    Run(Gacha().coBuyItem(1, 9, nullptr));
    EXPECT_EQ(Texts(), std::vector<std::string>{"bought"});
    ASSERT_EQ(attribution->reports.size(), 1u);
    EXPECT_EQ(attribution->reports[0].event.revenue, 3000.0);
    EXPECT_EQ(attribution->reports[0].event.attribute1, "9");
}

// A refusal has to stop before all the effects of success: no callback, no report and no "bought"
// box, just the box for the code.
TEST_F(GashaRequestTest, ACodeShufflesNothingAndReportsNothing)
{
    session.server.Logic().PlayerRequests().SetAck(306, 35);
    bool called = false;
    ManagerGashapon::cbGashaEvent onResult = [&](const Packs&) { called = true; };
    Run(Gacha().coBuyItem(1, 8, onResult));
    EXPECT_FALSE(called);
    EXPECT_TRUE(attribution->reports.empty());
    EXPECT_EQ(boxes->shown.size(), 1u) << "the code's box";
    EXPECT_NE(Texts()[0], "bought");
}

// Little-endian i32 bytes.
Bytes I32(std::int32_t value)
{
    // Converted to unsigned first, so that the shifts work on the plain bit pattern of a negative
    // number too. 5001 is 0x1389 and gives 0x89, 0x13, 0, 0; -5 gives 0xFB and three times 0xFF.
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

// One card as the reply carries it, 13 bytes: the type, then id, count and crafting amount at four
// bytes each.
Bytes Card(std::uint8_t type, std::int32_t id, std::int32_t count, std::int32_t crafting)
{
    Bytes card{type};
    for (const Bytes& field : {I32(id), I32(count), I32(crafting)}) card.insert(card.end(), field.begin(), field.end());
    return card;
}

// A reply is the code, the number of packs, and for each pack its number of cards followed by the
// cards. One unreadable part voids the whole draw, so that no half of it is shown or reported as
// bought.
TEST_F(GashaRequestTest, AReplyThatIsNotAWholeDrawIsNoPurchase)
{
    auto join = [](std::initializer_list<Bytes> parts) {
        Bytes bytes;
        for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
        return bytes;
    };
    // The last three are complete in length and wrong in content: a card type of 255 with negative
    // counts, a crafting amount of -30, and a good first pack followed by a card with a count of
    // 0.
    const std::vector<Bytes> answers{
        {},          // nothing behind the request id
        {0},         // the code alone
        {0, 255, 1}, // 255 packs claimed in 3 bytes
        join({{0, 1, 2}, Card(255, 5001, -5, 0), Card(3, 5013, std::numeric_limits<std::int32_t>::min(), 0)}),
        join({{0, 1, 1}, Card(3, 5001, 1, -30)}),
        join({{0, 2, 1}, Card(3, 5001, 1, 0), {1}, Card(4, 2, 0, 0)}),
    };
    // The scripted answers are used up one per purchase, in this order; after the sixth the server
    // answers for itself again.
    for (const Bytes& answer : answers) session.server.Logic().ScriptAnswer(306, answer);
    testing_support::LogCapture log;
    bool called = false;
    ManagerGashapon::cbGashaEvent onResult = [&](const Packs&) { called = true; };
    // Purchases with and without a callback take turns, since success is handled differently in
    // the two cases and neither may be reached.
    for (std::size_t i = 0; i < answers.size(); ++i) Run(Gacha().coBuyItem(1, 8, i % 2 == 0 ? onResult : nullptr));
    EXPECT_FALSE(called);
    EXPECT_EQ(Texts(), std::vector<std::string>(answers.size(), "unreadable")) << "never \"bought\"";
    EXPECT_TRUE(attribution->reports.empty());
    // One warning for each bad reply, six in all, so none is dropped silently and none is logged
    // twice.
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), answers.size());
    EXPECT_EQ(SceneServices::Global().MissionNoteLock(), 0) << "the reward lock is cleared again";

    // The server's own answer is a purchase again.
    Run(Gacha().coBuyItem(3, 8, onResult));
    EXPECT_TRUE(called);
}

// A code that has no text in the tables must still tell the player something, so the number itself
// goes into the box and into the log.
TEST_F(GashaRequestTest, ACodeWithoutATextIsShownByItsCodeNotAsAnEmptyBox)
{
    session.server.Logic().PlayerRequests().SetAck(306, 99);
    testing_support::LogCapture log;
    Run(Gacha().coBuyItem(1, 8, nullptr));
    EXPECT_EQ(Texts(), std::vector<std::string>{"error code [99]"});
    EXPECT_TRUE(Logged(log, engine::LogType::Warning, "99"));
    session.server.Logic().PlayerRequests().SetAck(306, std::nullopt);
}

// Three managers share the same way out of a lost reply: the request is cancelled, one box and one
// warning appear, and the next request is free to go.
TEST_F(GashaRequestTest, RequestsLeftUnansweredEndAfterThirtySecondsWithTheNoAnswerBox)
{
    struct Case {
        std::uint16_t command;
        std::function<Task()> task;
    };
    const std::vector<Case> cases{
        {306, [] { return Gacha().coBuyItem(1, 8, nullptr); }},
        {51, [] { return ManagerFriend::Instance().coInvite(10003); }},
        {69, [] { return ManagerGuild::Instance().coJoinGuild(7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Emptied for each case, so that the exact comparison further down sees this case's box
        // alone.
        boxes->shown.clear();
        session.server.Logic().HoldAnswers(c.command);
        testing_support::LogCapture log;
        RoutinePtr task = c.task();
        QxCoroutine node = session.executor.AddParalleledTask(task);
        ASSERT_TRUE(session.RunUntil([&] { return session.Count(c.command) >= 1; }));
        // 28 frames of one second stay clear of the limit by a small margin, as some time may
        // already have passed while the request was being sent.
        for (int second = 0; second < 28; ++second) session.NetFrame(1.0);
        EXPECT_FALSE(node.isDone()) << "still inside the 30 s";
        EXPECT_TRUE(session.manager.IsBlocking());
        // Both sides are truth values that must differ. For 306 the right side is true, so the
        // lock must not be 0; for 51 and 69 it is false, so the lock must be 0.
        EXPECT_NE(SceneServices::Global().MissionNoteLock() == 0, c.command == 306) << "a purchase holds the lock";
        // Goes on in steps of a second until the task gives up by itself; no answer is released
        // before that.
        ASSERT_TRUE(session.RunUntil([&] { return node.isDone(); }, 1.0));
        EXPECT_EQ(Texts(), std::vector<std::string>{"no answer"});
        EXPECT_TRUE(Logged(log, engine::LogType::Warning, "request " + std::to_string(c.command)));
        EXPECT_FALSE(session.manager.IsBlocking()) << "the request was cancelled";
        EXPECT_EQ(SceneServices::Global().MissionNoteLock(), 0);
        session.server.Logic().ReleaseAnswers(c.command);
    }
}

// The id is sent in 16 bits, which end at 65535. Cut down to that size, 70000 would become 4464
// and buy something else, so it is refused with an error and the last bought id stays 0.
TEST_F(GashaRequestTest, AnIdBeyondSixteenBitsIsRefusedUnsent)
{
    testing_support::LogCapture log;
    Run(Gacha().coBuyItem(70000, 8, nullptr));
    // A few frames more, so that a request wrongly queued would have gone out before the count is
    // checked.
    for (int i = 0; i < 10; ++i)
        session.NetFrame();
    EXPECT_EQ(session.Count(306), 0);
    EXPECT_TRUE(Logged(log, engine::LogType::Error, "70000"));
    EXPECT_EQ(Gacha().lastBuyGashaID, 0);
}

// Follows three invitations through one friend list: one that earns a reward, one at an invite
// count of 100 that earns none, and one the server refuses. A friend leaves the list only after a
// successful invitation.
TEST_F(SocialRequestsTest, APlatformInvitationCarriesTheKeyAndTextAndItsBoxTellsTheReward)
{
    auto friendOf = [](std::string key) {
        auto entry = std::make_shared<QXOrvoGamePlugin::OrvoFriendData>();
        entry->friendProviderKey = std::move(key);
        return entry;
    };
    QXOrvoGamePlugin::inviteFriendsList = {friendOf("pk0"), friendOf("pk1")};
    ManagerOrvoGame& orvo = ManagerOrvoGame::Instance();
    orvo.nOrvoInviteCount(99);
    Run(orvo.coInviteOrvoFriend("pk1", "hi"));
    // Behind the first five bytes come the key and the text, each with a two-byte length: 3, 0 and
    // "pk1", then 2, 0 and "hi". An empty text further down is just the length 0, 0.
    EXPECT_EQ(Body(72), (Bytes{0x01, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x70, 0x6B, 0x31, 0x02, 0x00, 0x68, 0x69}));
    ASSERT_EQ(QXOrvoGamePlugin::inviteFriendsList.size(), 1u);
    EXPECT_EQ(QXOrvoGamePlugin::inviteFriendsList[0]->friendProviderKey, "pk0");
    // The name comes from the same lookup the box uses, so the check does not depend on which
    // reward type table is loaded.
    EXPECT_EQ(Texts(), std::vector<std::string>{"reward " + GameData::Instance().GetRewardTypeName(8) + " x1"});
    EXPECT_EQ(panels->dirty, (std::vector<std::string>{"Panel_friend", "Panel_frame", "Panel_friend_Add", "Panel_mail"}));

    testing_support::LogCapture log;
    orvo.nOrvoInviteCount(100);
    // This key is not in the list. The invitation is sent all the same, and the failed search for
    // the friend only leaves a warning.
    Run(orvo.coInviteOrvoFriend("pk9", ""));
    EXPECT_EQ(Body(72), (Bytes{0x01, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x70, 0x6B, 0x39, 0x00, 0x00}));
    EXPECT_EQ(Texts().back(), "no more rewards");
    EXPECT_TRUE(Logged(log, engine::LogType::Warning, "can't find orvo friend."));

    session.server.Logic().PlayerRequests().SetAck(72, 3);
    panels->dirty.clear();
    Run(orvo.coInviteOrvoFriend("pk0", "hi"));
    EXPECT_EQ(Texts().back(), "not invited");
    EXPECT_EQ(QXOrvoGamePlugin::inviteFriendsList.size(), 1u) << "a refused friend stays";
    EXPECT_TRUE(panels->dirty.empty());
    // The friend list and the invite count outlive the test and the fixture does not reset them.
    QXOrvoGamePlugin::inviteFriendsList.clear();
    orvo.nOrvoInviteCount(0);
}

// While the guild request is pending the invitation is given up and not queued: nothing is sent, a
// warning is logged and no box is shown.
TEST_F(SocialRequestsTest, APlatformInvitationWaitsForNoOtherRequest)
{
    session.server.Logic().HoldAnswers(69);
    QxCoroutine held = session.executor.AddParalleledTask(ManagerGuild::Instance().coGuildList(0));
    ASSERT_TRUE(session.RunUntil([&] { return session.Count(69) == 1; }));
    testing_support::LogCapture log;
    Run(ManagerOrvoGame::Instance().coInviteOrvoFriend("pk1", "hi"));
    EXPECT_EQ(session.Count(72), 0);
    EXPECT_TRUE(Logged(log, engine::LogType::Warning, "尚未完成"));
    EXPECT_TRUE(boxes->shown.empty());
    session.manager.Disconnect(true);
    ASSERT_TRUE(session.RunUntil([&] { return held.isDone(); }));
}

TEST_F(SocialRequestsTest, TheDevicesProfileGoesAsTwentyTextsWithTheLastFourRepeated)
{
    QXOrvoGamePlugin::ownerProviderKey = "pkey";
    QXOrvoGamePlugin::ownerUserKey = "ukey";
    QXOrvoGamePlugin::ownerProviderId = QXOrvoGamePlugin::AuthProviderGuest;
    // Fixed answers for the device model, address and network. They also make the texts read here
    // equal to those the coroutine collects later, which the comparison of the bodies relies on.
    engine::DeviceInfo::SetOverride({[] { return std::string("Model X"); }, [] { return std::string("10.0.0.7"); },
                                     [] { return engine::InternetReachability::ViaCarrierDataNetwork; }});
    const std::array<std::string, 20> texts = ManagerOrvoGame::getOrvoSpriglyInfo();
    EXPECT_EQ(texts[1], "10.0.0.7");
    EXPECT_EQ(texts[3], "") << "a Linux desktop is none of the service's three platforms";
    // The indices count from 0 and the message from 1, so index 4 is reported as text 5.
    for (int empty : {4, 6, 9, 14})
        EXPECT_EQ(texts[static_cast<std::size_t>(empty)], "") << "no SDK: text " << empty + 1;
    EXPECT_EQ(texts[8], "TW");
    EXPECT_EQ(texts[7], "Model X");
    EXPECT_EQ(texts[12], "1") << "mobile data";
    EXPECT_EQ(texts[13], "1") << "a guest";
    EXPECT_EQ(texts[15], "") << "no store on the desktop";
    // The last four texts repeat 11, 0, 10 and 13, in that order.
    EXPECT_EQ(texts[16], texts[11]);
    EXPECT_EQ(texts[17], texts[0]);
    EXPECT_EQ(texts[18], texts[10]);
    EXPECT_EQ(texts[19], texts[13]);

    Run(RoutinePtr(ManagerOrvoGame::coUpdateSpriglyInfo()));
    // The expected body is the sub-command 2 and then each of the twenty texts behind its two-byte
    // length, low byte first. Empty texts are not skipped; they go as 0, 0, so the position of a
    // text tells its meaning.
    Bytes expected{0x02};
    for (const std::string& text : texts) {
        expected.push_back(static_cast<std::uint8_t>(text.size()));
        expected.push_back(static_cast<std::uint8_t>(text.size() >> 8));
        expected.insert(expected.end(), text.begin(), text.end());
    }
    EXPECT_EQ(Body(72), expected);
    // The override and the owner's keys are static and would otherwise carry over into later
    // tests.
    engine::DeviceInfo::SetOverride({});
    QXOrvoGamePlugin::ownerProviderKey.clear();
    QXOrvoGamePlugin::ownerUserKey.clear();
    QXOrvoGamePlugin::ownerProviderId = QXOrvoGamePlugin::AuthProviderNone;
}

} // namespace
} // namespace game::testing
