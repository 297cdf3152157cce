// The end-of-battle report of a battle played with the game server, over a
// real connection to the development server: what goes out, in which order,
// and what of the server's answers reaches the result.

#include "ReportServicesFixture.h"
#include "SceneFixture.h"
#include "ServerMatchFixture.h"
#include "battle/BattleAnalytics.h"
#include "battle/NetBattleExitServices.h"
#include "battle/NetBattleReportServices.h"
#include "battle/NetManagerFightPassSender.h"
#include "design/GameData.h"
#include "engine/system/ScreenSleep.h"
#include "design/MapEventDataPacket.h"
#include "devserver/DevServer.h"
#include "net/FlashResponseBase.h"
#include "net/NetConnectionEvents.h"
#include "net/NetManager.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <span>

namespace game::testing {
namespace {

constexpr int Stage = 4001;
constexpr int TowerGroup = 77;
constexpr int AdventureFight = 8;
constexpr int RankedFight = 2;
constexpr int HeroUnit = 602;

class RecordedAnalytics : public BattleAnalytics {
public:
    void TrackCustomizedEvent(const std::string& name, const std::string&) override { events.push_back(name); }
    void OnPlayerWinRankMode() override { events.push_back("ranked win"); }
    std::vector<std::string> events;
};

// The connection's events; the server's relayed passes go to the battle.
struct Connection : NetConnectionEvents {
    void OnNetConneted() override { connected = true; }
    void OnNetDisconnected(int) override {}
    void OnNetMessage(FlashResponseBase& message) override
    {
        if (message.prt() == devserver::DevServerLogic::FightPassMessage && battle)
            battle->Queue().AddRecvQueue(message.GetBuffer());
    }
    bool connected = false;
    SceneBattle* battle = nullptr;
};

StageGameData StageRow()
{
    StageGameData row;
    row.id = Stage;
    row.event_group = TowerGroup;
    row.turn = 20;
    row.time = 60;
    row.r_money = 300;
    row.r_lose_money = 100;
    row.r_exp = 40;
    row.r_lose_exp = 10;
    return row;
}

// Two towers of the player's side among the stage's events, and a tag
// that is not a tower; none of them ever fires (event type 0).
std::vector<MapEventGameData> TowerEvents()
{
    std::vector<MapEventGameData> rows;
    for (int tag : {1001, 1002, 3}) {
        MapEventGameData row;
        row.id = static_cast<int>(rows.size()) + 1;
        row.group_id = TowerGroup;
        row.action_type = 4;
        row.action_arg[0] = tag;
        rows.push_back(row);
    }
    return rows;
}

// A solo battle against the computer on a stage of two towers, played by
// the development server's first player with one hero; or, for a
// multiplayer fight type, a match against a second player who stays silent.
class NetBattleReportTest : public ::testing::Test {
protected:
    explicit NetBattleReportTest(int fightType = AdventureFight)
    {
        engine::Time::Reset();
        ManagerReplay::Instance().ClearReplayData();
        std::string error;
        EXPECT_TRUE(server.Start(error)) << error;
        server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            received.push_back(request.command);
            bodies[request.command].assign(request.body.begin(), request.body.end());
        });
        manager.SetEvents(&connection);
        manager.Connect("127.0.0.1", server.Port());
        EXPECT_TRUE(RunUntil([&] { return connection.connected; }));
        manager.ProcessReceive();

        match.fightType = fightType;
        match.stageID = Stage;
        match.battleName = "dev-4001-1";
        MatchPlayerView me;
        me.PlayerID = devserver::DevServerLogic::FirstPlayerId;
        me.PlayerName = "me";
        me.TeamID = 1;
        me.HeroID = {HeroUnit};
        me.SkinIndex = {0};
        me.Rank = 12;
        me.Score = 1200;
        MatchPlayerView other;
        other.TeamID = 2;
        if (match.isMultiPlayer()) {
            other.PlayerID = me.PlayerID + 1;
            // The server relays the passes of the battle the stage entry joined.
            auto entry = std::make_shared<FlashAsyncRequest>(devserver::DevServerLogic::StageEntryRequest);
            entry->WriteInt32(Stage);
            entry->WriteInt32(fightType);
            manager.SendAsync(entry);
            EXPECT_TRUE(RunUntil([&] { return entry->isDone(); }));
        }
        match.players = {me, other};
        match.selfIndex = 0;
        BattleGlobal::Instance().EnterBattle(match.players, 0, GameData::Instance().GetStageData(Stage));

        SceneBattle::Options options;
        options.randSeed = 99;
        scene = std::make_unique<SceneBattle>(sender, &exits, options);
        scene->SetReportServices(&services);
        connection.battle = scene.get();
        scene->StartBattle();
        // On the board once the set-up is over, as the stage script would
        // place it: the battle waits for no hero set-up.
        Frame();
        Hero({2, 1}, me.PlayerID, 1, HeroUnit);
    }
    ~NetBattleReportTest() override
    {
        connection.battle = nullptr;
        scene.reset();
        BattleGlobal::Instance().ClearBattle();
        ManagerReplay::Instance().ClearReplayData();
        engine::Time::Reset();
    }

    void Hero(MapVector pos, std::uint32_t owner, int team, int unitID)
    {
        ChessFactory& board = scene->chessFactory();
        auto unit = std::make_unique<CharObject>(&board, board.NextObjectID(), unitID, pos);
        unit->SetCharType(TARGET_TYPE::HERO);
        unit->SetOwnTeamID(team);
        unit->SetBattlePlayer(BattleGlobal::Instance().GetBattlePlayer(owner, 0));
        unit->Stats().hp = 100;
        unit->Stats().maxHp = 100;
        board.AddCharObject(std::move(unit));
    }

    // One frame of the whole system on the stepped clock.
    void Frame(double seconds = 1.0 / 30.0)
    {
        engine::Time::BeginFrame(seconds);
        server.Poll();
        manager.Update();
        if (scene)
            scene->Frame();
    }

    bool RunUntil(const std::function<bool()>& condition, double seconds = 1.0 / 30.0)
    {
        // Bounded by the wall clock only because the loopback socket is real.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            Frame(seconds);
            if (std::chrono::steady_clock::now() > end)
                return false;
        }
        return true;
    }

    // As the stage script decides: team 1, the player's, has won.
    void Win()
    {
        BattleGlobal::Instance().EventManager()->SetResulted();
        scene->SetBattleResult(1);
        scene->stopBattle();
    }

    // The end-of-battle requests the server saw, in order.
    std::vector<std::uint16_t> ReportRequests() const
    {
        std::vector<std::uint16_t> results;
        for (std::uint16_t command : received) {
            if (command == 76 || command == 77 || command == 350 || command == 351)
                results.push_back(command);
        }
        return results;
    }

    bool LoggedNoResponse() const
    {
        const std::vector<std::string> errors = log.Lines(engine::LogType::Error);
        return std::any_of(errors.begin(), errors.end(),
                           [](const std::string& line) { return line.find("response NULL!!!") != std::string::npos; });
    }

    // Every request the server saw, in order, and the last body of each command.
    std::vector<std::uint16_t> received;
    std::map<std::uint16_t, std::vector<std::uint8_t>> bodies;

    DesignRows<StageDataPacket> stages{{StageRow()}};
    DesignRows<MapEventDataPacket> events{TowerEvents()};
    devserver::DevServer server{devserver::DevServer::Options{}};
    NetManager manager;
    Connection connection;
    TestServerMatch match;
    TestReportPlayer player;
    RecordedAnalytics analytics;
    int lobby = 0;
    NetBattleReportServices services{manager, match, player, analytics};
    NetManagerFightPassSender sender{manager};
    NetBattleExitServices exits{[this] { ++lobby; }};
    testing_support::LogCapture log;
    std::unique_ptr<SceneBattle> scene;
};

TEST_F(NetBattleReportTest, TheStageCountsTheTowersOfItsEventGroup)
{
    EXPECT_EQ(NetBattleReportServices::GetStageTowerNum(Stage), 2);
    EXPECT_EQ(NetBattleReportServices::GetStageTowerNum(Stage + 1), 0) << "no stage row";
}

TEST_F(NetBattleReportTest, AWonSoloBattleSendsItsRecordThenTheStageResultAndShowsTheServersAnswer)
{
    Win();
    ASSERT_TRUE(RunUntil([&] { return services.Shown().has_value(); }))
        << "state " << scene->CurBattleState() << ", requests " << received.size();

    const std::vector<std::uint16_t> results = ReportRequests();
    EXPECT_EQ(results, (std::vector<std::uint16_t>{76, 77, 350})) << "record, replay header, stage result";
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"PLAYEND"}));

    // Stage 4001, 2 towers, a win, one hero (602), sub-turn 1, no tower lost
    // on either side, the script's 20 counters.
    std::vector<std::uint8_t> expected{0xA1, 0x0F, 0x00, 0x00, 0x02, 0x02, 0x01, 0x5A, 0x02, 0x00, 0x00, 0x01,
                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    expected.resize(expected.size() + 80, 0x00);
    EXPECT_EQ(bodies[350], expected);

    // The server's word: its win result, the first clear and three stars.
    const BattleSubPram& shown = *services.Shown();
    EXPECT_EQ(shown.nBattleStageID, Stage);
    EXPECT_EQ(shown.winType, 2);
    EXPECT_TRUE(shown.bIsFirstFinish);
    EXPECT_EQ(shown.nResultStar, 3);
    EXPECT_FALSE(shown.isUnconfirmed);
    EXPECT_EQ(player.lastCompleteStage, Stage);
}

TEST_F(NetBattleReportTest, TheReplayHeaderTheServerGetsNamesTheBattleAndItsPlayers)
{
    Win();
    ASSERT_TRUE(RunUntil([&] { return services.Shown().has_value(); }));
    const std::vector<std::uint8_t>& body = bodies[77];
    ASSERT_GE(body.size(), 2u);
    EXPECT_EQ(body[0] | body[1] << 8, static_cast<int>(body.size()) - 2) << "u16 header length, then the header";
    const auto header = ManagerReplay::ParseReplayData(std::span(body).subspan(2));
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->ReplayID, "dev-4001-1");
    EXPECT_EQ(header->StageID, Stage);
    ASSERT_EQ(header->PlayerList.size(), 2u) << "the computer side included";
    EXPECT_EQ(header->PlayerList[0].PlayerID, devserver::DevServerLogic::FirstPlayerId);
    EXPECT_EQ(header->PlayerList[0].HeroID[0], HeroUnit);
    EXPECT_EQ(header->PlayerList[1].PlayerID, 0u);
}

TEST_F(NetBattleReportTest, ADailyStageSendsNoReplayHeader)
{
    match.fightType = 9;
    Win();
    ASSERT_TRUE(RunUntil([&] { return services.Shown().has_value(); }));
    EXPECT_EQ(std::count(received.begin(), received.end(), 77), 0);
    EXPECT_EQ(std::count(received.begin(), received.end(), 350), 1);
}

class NetMatchReportTest : public NetBattleReportTest {
protected:
    NetMatchReportTest() : NetBattleReportTest(RankedFight) {}
};

TEST_F(NetMatchReportTest, AWonRankedMatchSendsItsRecordThenTheMatchResultAndShowsTheNewStanding)
{
    engine::ScreenSleep::Set(engine::ScreenSleep::Timeout::NeverSleep);
    Win();
    ASSERT_TRUE(RunUntil([&] { return services.Shown().has_value(); }));
    // A player battle's result hands the screen's sleep back to the system.
    EXPECT_EQ(engine::ScreenSleep::Current(), engine::ScreenSleep::Timeout::SystemSetting);
    const std::vector<std::uint16_t> results = ReportRequests();
    EXPECT_EQ(results, (std::vector<std::uint16_t>{76, 77, 351}));

    // Stage 4001, a win, no hero and no unit killed, the 20 counters.
    std::vector<std::uint8_t> expected{0xA1, 0x0F, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,
                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    expected.resize(expected.size() + 80, 0x00);
    EXPECT_EQ(bodies[351], expected);

    // The server moved the score from its start to 1010: rank 10.
    const BattleSubPram& shown = *services.Shown();
    EXPECT_EQ(shown.winType, 2);
    EXPECT_EQ(shown.oldrank, 12);
    EXPECT_EQ(shown.newrank, 10);
    EXPECT_EQ(shown.oldScore, 1200);
    EXPECT_EQ(shown.addScore, 1010 - 1200);
    EXPECT_FALSE(shown.isUnconfirmed);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"PLAYEND", "ranked win"}));
}

TEST_F(NetMatchReportTest, AMatchResultTheServerNeverAnswersKeepsTheOldStandingUnconfirmed)
{
    server.Logic().HoldAnswers(351);
    Win();
    ASSERT_TRUE(RunUntil([&] { return !bodies[351].empty(); }));
    ASSERT_TRUE(RunUntil([&] { return services.Shown().has_value(); }, 1.0));
    EXPECT_TRUE(LoggedNoResponse());
    const BattleSubPram& shown = *services.Shown();
    EXPECT_TRUE(shown.isUnconfirmed);
    EXPECT_EQ(shown.newrank, 12);
    EXPECT_EQ(shown.addScore, 0);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"PLAYEND"})) << "no ranked win the server did not settle";
}

TEST_F(NetBattleReportTest, AResultTheServerNeverAnswersIsGivenUpAndOpensUnconfirmed)
{
    server.Logic().HoldAnswers(350);
    Win();
    ASSERT_TRUE(RunUntil([&] { return !bodies[350].empty(); }));
    // Well within the wait: still waiting.
    for (int second = 0; second < 25; ++second)
        Frame(1.0);
    EXPECT_FALSE(services.Shown().has_value());
    ASSERT_TRUE(RunUntil([&] { return services.Shown().has_value(); }, 1.0));

    EXPECT_TRUE(LoggedNoResponse());
    const BattleSubPram& shown = *services.Shown();
    EXPECT_TRUE(shown.isUnconfirmed);
    EXPECT_EQ(shown.winType, 2) << "the local result, marked as not settled";
    EXPECT_EQ(shown.nResultStar, 0);
    EXPECT_FALSE(manager.IsBlocking()) << "the request given up leaves the connection free";
}

} // namespace
} // namespace game::testing
