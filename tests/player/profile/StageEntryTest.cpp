// Entering a stage against the development server: the checks before the
// request, request 341, the match built from its answer, the computer
// players, the tutorial stages and request 48.
#include "player/profile/StageManager.h"

#include "battle/GameGlobal.h"
#include "design/MapEventDataPacket.h"
#include "design/RandomNameDataPacket.h"
#include "design/StageDataPacket.h"
#include "player/DevServerSession.h"
#include "player/commerce/PayStoreFixture.h"
#include "player/equip/HeroFixture.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchApply.h"
#include "player/profile/MatchPlayer.h"
#include "player/profile/PlayerPayRebornServices.h"
#include "player/profile/RecordingScenes.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::LoadedRows;
using testing::UiRow;

// Builds a stage that by default costs nothing, imposes no hero and has no boss, so each test
// names only what it is about.
StageGameData StageRow(int id, int costType = 0, int cost = 0, int ap = 0, std::initializer_list<std::int32_t> defaults = {})
{
    StageGameData row;
    row.id = id;
    row.costType = costType;
    row.cost = cost;
    row.ap = ap;
    row.default_hero = testing_support::Held(defaults);
    row.name = testing_support::HeldText("stage");
    return row;
}

// Joins the hero design data with a link to the development server, so that an entry runs from the
// client's checks through the request to the match built from the answer. The client's singletons
// and the server each hold their own list of open stages, and a test that adds a stage has to keep
// both in step unless the difference is its point.
class StageEntryTest : public testing::HeroTest, public testing::DevServerLink {
protected:
    StageEntryTest()
    {
        MatchScenes::Install(scenes);
        // Skin 10 belongs to hero 1, skins 20 and 21 to hero 2 and skin 70 to hero 7. Stages name
        // skins, while the match holds hero ids, so the tests below rely on this mapping.
        LoadHeroes({HeroRow(1), HeroRow(2), HeroRow(7)}, {SkinRow(10, 1, 0), SkinRow(20, 2, 0), SkinRow(21, 2, 1), SkinRow(70, 7, 0)});
        StageGameData boss = StageRow(5);
        testing_support::Writable(boss.showboss)[0] = 70;
        boss.showboss_rank = 44;
        StageGameData tutorial = StageRow(62);
        testing_support::Writable(tutorial.showboss)[0] = 10;
        testing_support::Writable(tutorial.showboss)[1] = 70;
        StageGameData first = StageRow(61);
        testing_support::Writable(first.showboss)[0] = 70;
        // Stage 3 is the plain one. Stage 2 imposes skin 20, stage 9 imposes skin 10 and the
        // unknown 99, stage 7 costs 500 money, stage 8 costs 5 energy and stage 5 has a boss.
        LoadStages({StageRow(2, 0, 0, 0, {20}), StageRow(3), boss, StageRow(7, 7, 500), StageRow(8, 0, 0, 5),
                    StageRow(9, 0, 0, 0, {10, 99}), first, tutorial});
        // Stages 61 and 62 are loaded but left closed, which the tests of refusals and tutorials
        // need.
        ServerBitArray open;
        for (int id : {2, 3, 5, 7, 8, 9})
            open.SetBit(id, true);
        StageManager::Instance().SetStageOpen(open);
        PlayerGlobal& player = *PlayerGlobal::Instance();
        player.Money(1000);
        player.Energy(30);
        for (int id : {1, 2, 7})
            ManagerHero::Instance().GetItem(id)->isBought = true;
        std::string error;
        // The server gets the same open stages as the client, so an entry that passes the local
        // checks is accepted.
        EXPECT_TRUE(server.Logic().LoadSamplePlayer(R"({"profile": {"playerID": 10001}, "stages": {"open": [2, 3, 5, 7, 8, 9]}})",
                                                    error));
        Connect();
        ManagerMatch::Instance()->InitFightInfo();
        // Starts each test with no match under way.
        ManagerMatch::Instance()->MapState(0);
    }
    ~StageEntryTest() override
    {
        // These singletons outlive the test. The reload follows the clearing of the table, so that
        // StageManager lets go of the stages as well.
        StageDataPacket::ClearInstance();
        StageManager::Instance().Reload();
        StageManager::Instance().SetStageOpen(ServerBitArray{});
        StageManager::Instance().GoNextStage = 0;
        ManagerMatch::Untouch();
        MatchScenes::Install(nullptr);
        GameGlobal::StageID = 0;
    }

    // StageManager keeps its own stages built from the table, so a new table has no effect there
    // until the reload.
    static void LoadStages(const std::vector<StageGameData>& rows)
    {
        Install<StageDataPacket>(rows);
        StageManager::Instance().Reload();
    }
    void Enter(int stage, std::vector<int> heroes = {1, 0}, int fightType = FightTypes::FIGHT_HERO_ADVENTURE, bool rebattle = false)
    {
        RunTask(StageManager::Instance().coRequestEnterStage(stage, std::move(heroes), {0, 0}, fightType, rebattle));
    }
    // The expected body is two 32-bit numbers with the lowest byte first: stage 3 and type 8 give
    // 3 0 0 0 8 0 0 0. The cast to unsigned comes before the shift so that no sign bits are
    // shifted in.
    static Bytes EntryBody(int stage, int fightType)
    {
        Bytes bytes;
        for (int value : {stage, fightType})
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
        return bytes;
    }

    std::shared_ptr<testing::RecordingScenes> scenes = std::make_shared<testing::RecordingScenes>();
    // Each refusal has a text of its own, so the box shown tells which check stopped the entry.
    LoadedRows<UiStringDataPacket> texts{{UiRow(PanelUiDefine::COMMON, 37, "no stage"), UiRow(PanelUiDefine::COMMON, 38, "closed"),
                                          UiRow(PanelUiDefine::COMMON, 39, "hero {0} locked"),
                                          UiRow(PanelUiDefine::COMMON, 40, "daily done"),
                                          UiRow(PanelUiDefine::COMMON, 42, "energy in battle"),
                                          UiRow(PanelUiDefine::PANEL_MSGBOX, 55, "few weapons"),
                                          UiRow(PanelUiDefine::PANEL_HERO, 14, "Boss")}};
    testing::BoxesInstalled boxes;
};

// Stage 3 imposes nothing, so the chosen heroes 7 and 1 must reach the match in that order.
TEST_F(StageEntryTest, AnEntrySendsStageAndFightTypeAndBuildsTheMatchFromTheAnswer)
{
    Enter(3, {7, 1});
    EXPECT_EQ(bodies[341], EntryBody(3, 8)) << "i32 stage, i32 fight type";
    ManagerMatch& match = *ManagerMatch::Instance();
    EXPECT_EQ(match.MapState(), ManagerMatch::MAP_STATE_READY);
    EXPECT_EQ(match.FightType(), 8);
    ASSERT_TRUE(match.Self());
    EXPECT_EQ(match.Self()->HeroID, (std::array<std::int32_t, 2>{7, 1}));
    EXPECT_EQ(match.Self()->TeamID, 1);
    EXPECT_TRUE(match.Self()->isLock);
    EXPECT_EQ(match.PlayerList().size(), 1u) << "stage 3 has no boss";
    EXPECT_EQ(GameGlobal::StageID, 3);
    EXPECT_FALSE(GameGlobal::BattleName.empty());
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(StageEntryTest, ImposedSkinsGiveTheirHeroesAndAnUnknownOneLeavesItsPlaceEmpty)
{
    Enter(2, {7, 1});
    const auto& self = ManagerMatch::Instance()->Self();
    ASSERT_TRUE(self);
    EXPECT_EQ(self->HeroID[0], 2) << "skin 20 is hero 2's";
    EXPECT_FALSE(self->isNeedSetEquip[0]);
    // The first entry left the match in its ready state; this puts it back before an ordinary
    // second entry.
    ManagerMatch::Instance()->MapState(0);
    testing_support::LogCapture log;
    Enter(9, {7, 1});
    const auto& other = ManagerMatch::Instance()->Self();
    // Hero 1 comes from skin 10, not from the choice {7, 1}. The unknown skin gives 0 and does not
    // fall back to the chosen hero; the error goes to the log while the entry itself goes on.
    EXPECT_EQ(other->HeroID, (std::array<std::int32_t, 2>{1, 0})) << "skin 99 is nobody's: its place stays empty";
    EXPECT_FALSE(log.Lines(engine::LogType::Error).empty());
}

// Stage 7 costs 500, so 499 is one short and 500 is just enough.
TEST_F(StageEntryTest, ACostNotMetShowsItsBoxAndSendsNothing)
{
    PlayerGlobal::Instance()->Money(499);
    Enter(7);
    EXPECT_EQ(Count(341), 0);
    EXPECT_EQ(boxes.Shown().size(), 1u) << "the money box";
    PlayerGlobal::Instance()->Money(500);
    Enter(7);
    EXPECT_EQ(Count(341), 1);

    testing_support::LogCapture log;
    // Asks about a stage that does not exist: the check fails with one warning and no exception.
    RoutinePtr unknown = RunTask(StageManager::Instance().CheckStageCost(4444));
    EXPECT_FALSE(QxCoroutine::GetResult<bool>(unknown, true));
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);
}

TEST_F(StageEntryTest, TooLittleEnergyRunsTheEnergyFlowOrInBattleItsBox)
{
    PlayerGlobal::Instance()->Energy(4);
    // The same shortage, 4 energy for a cost of 5, is answered according to the current scene: a
    // plain notice in battle, the energy flow in the lobby.
    scenes->scene = "battle";
    Enter(8);
    EXPECT_EQ(boxes.Shown(), (std::vector<std::string>{"energy in battle"}));
    scenes->scene = "lobby";
    Enter(8);
    EXPECT_EQ(boxes.Shown().size(), 2u) << "the energy flow's box";
    EXPECT_EQ(Count(341), 0);
}

// Each entry fails at a different check, and the boxes are compared in order: an unknown stage, a
// closed one, the daily limit already reached at 3 of 3, and a hero not owned.
TEST_F(StageEntryTest, ClosedStagesDailyLimitsAndLockedHeroesAreRefusedUnsent)
{
    Enter(4444);
    Enter(61);
    StageManager::Instance().MaxDailyStageTime = 3;
    StageManager::Instance().DailyCompleteTime = 3;
    Enter(3, {1, 0}, FightTypes::FIGHT_DAILY);
    ManagerHero::Instance().GetItem(7)->isBought = false;
    // Being free for PVP does not unlock the hero for this kind of stage.
    ManagerHero::Instance().GetItem(7)->isFreeUse = SingleHero::HERO_FREE_STATE_PVP;
    Enter(3, {7, 0});
    EXPECT_EQ(boxes.Shown(), (std::vector<std::string>{"no stage", "closed", "daily done", "hero none locked"}));
    EXPECT_EQ(Count(341), 0);
    // The daily count is still at its limit here, so only the fight type lets this entry through.
    Enter(3, {1, 0}, FightTypes::FIGHT_HERO_ADVENTURE);
    EXPECT_EQ(Count(341), 1) << "type 8 has no daily limit";
}

TEST_F(StageEntryTest, AfterTheGuideAThinWeaponPageIsAskedAbout)
{
    ServerBitArray tutorials;
    // This bit marks the guide as done; the question about weapons is asked only after it.
    tutorials.SetBit(172, true);
    FunctionStateManager::Instance().SetFunctionTutData(tutorials);
    SingleHero& hero = *ManagerHero::Instance().GetItem(1);
    hero.SetWeaponPageCount(1);
    hero.GetWeaponPage(0)->EquipList.assign(11, 101);
    // The answer is set up before the entry, as the box appears while the entry runs.
    boxes.Answer(MsgboxAck::No);
    Enter(3, {1, 0});
    EXPECT_EQ(boxes.Shown(), (std::vector<std::string>{"few weapons"}));
    EXPECT_EQ(Count(341), 0) << "No sends nothing";
    // The weapon page is unchanged, so it is the practice type alone that skips the question.
    Enter(3, {1, 0}, FightTypes::FIGHT_PRACTICE);
    EXPECT_EQ(boxes.Shown().size(), 1u) << "a practice asks nothing";
    EXPECT_EQ(Count(341), 1);
}

TEST_F(StageEntryTest, TheServerRefusesAStageTheSamplePlayerLacks)
{
    ServerBitArray open;
    // Opens stage 61 on the client only. The local checks pass, the request goes out, and the
    // server, whose player lacks the stage, turns it down; no match may be built from that answer.
    open.SetBit(61, true);
    open.SetBit(3, true);
    StageManager::Instance().SetStageOpen(open);
    Enter(61);
    EXPECT_EQ(Count(341), 1);
    EXPECT_EQ(ManagerMatch::Instance()->MapState(), 0);
    EXPECT_EQ(boxes.Shown().size(), 1u) << "the box of answer code 14";
}

TEST_F(StageEntryTest, BossesBecomeComputerPlayersWithTheirTeamsAndNames)
{
    SingleStage stage(5);
    // The empty first place makes no player but still counts: 70 in the second place gets control
    // id 2 and 10 in the third gets 3. An id taken from the position in the result would give 1
    // and 2.
    stage.ShowBoss = {0, 70, 10};
    const auto bosses = StageManager::FillEnemyPlayer(FightTypes::FIGHT_HERO_ADVENTURE, stage, 3);
    ASSERT_EQ(bosses.size(), 2u);
    EXPECT_EQ(bosses[0]->AIControlID, 2u);
    EXPECT_EQ(bosses[1]->AIControlID, 3u);
    EXPECT_EQ(bosses[0]->TeamID, 2);
    EXPECT_EQ(bosses[1]->TeamID, 3);
    EXPECT_EQ(bosses[0]->HeroID[0], 7);
    EXPECT_EQ(bosses[0]->PlayerName, "Boss");
    EXPECT_EQ(bosses[0]->Loading, 100);
    // Looked up by id, an unknown stage gives no list at all.
    EXPECT_FALSE(StageManager::Instance().FillEnemyPlayer(8, 4444, 2));
    const auto onTeamOne = StageManager::Instance().FillEnemyPlayer(8, 5, 1);
    ASSERT_TRUE(onTeamOne);
    ASSERT_EQ(onTeamOne->size(), 1u);
    EXPECT_EQ((*onTeamOne)[0]->TeamID, 1);
    EXPECT_EQ((*onTeamOne)[0]->Rank, 44);
}

// Stage 62 is closed and still starts, so tutorials pass by the check for open stages as well as
// the request. It names two bosses, but only the first joins, which makes two entries with the
// player.
TEST_F(StageEntryTest, TutorialStagesStartWithoutTheServer)
{
    ASSERT_TRUE(StageManager::Instance().RequestTutorialStage(62));
    ManagerMatch& match = *ManagerMatch::Instance();
    EXPECT_EQ(match.FightType(), FightTypes::FIGHT_TUTORIAL);
    ASSERT_EQ(match.PlayerList().size(), 2u);
    EXPECT_EQ(match.Self()->TeamID, 2);
    EXPECT_EQ(match.Self()->HeroID[0], 2);
    EXPECT_EQ(match.PlayerList()[1]->TeamID, 1) << "the first boss on team 1";
    EXPECT_EQ(GameGlobal::StageID, 62);
    EXPECT_EQ(Count(341), 0);
    testing_support::LogCapture log;
    EXPECT_FALSE(StageManager::Instance().RequestTutorialStage(3)) << "no boss";
    EXPECT_FALSE(log.Lines(engine::LogType::Error).empty());
}

TEST_F(StageEntryTest, APaidReviveSendsUnitStageAndCountAndReadsTheAnswer)
{
    PlayerPayRebornServices services;
    RoutinePtr revive = RunTask(services.coPayReborn(3, 601, 2));
    // The call takes stage, unit, count, but the message puts the unit first. 601 is 0x0259, so
    // its bytes are 59 02 00 00, and the count takes a single byte.
    EXPECT_EQ(bodies[48], (Bytes{0x59, 0x02, 0, 0, 3, 0, 0, 0, 2})) << "i32 unit, i32 stage, u8 count";
    EXPECT_EQ(QxCoroutine::GetResult<int>(revive, -1), 0);
}

} // namespace
} // namespace game

namespace game {
namespace {

// Here the match comes from the server's state message instead of an entry by the player, and the
// computer players are added while it is handled.
TEST_F(StageEntryTest, TheMatchStateMessageAddsTheStagesComputerPlayersOnce)
{
    ManagerMatch& match = *ManagerMatch::Instance();
    match.FightType(FightTypes::FIGHT_RANK_1V1);
    PlayerApply::MatchMapState(ManagerMatch::MAP_STATE_READY, 2, 5, 77, "room");
    ASSERT_EQ(match.PlayerList().size(), 1u);
    EXPECT_EQ(match.PlayerList()[0]->TeamID, 2);
    EXPECT_EQ(match.PlayerList()[0]->PlayerID, 0u);
    EXPECT_EQ(GameGlobal::StageID, 5);
    EXPECT_EQ(GameGlobal::RandSeed, 77);
    EXPECT_EQ(GameGlobal::BattleName, "room");
    EXPECT_EQ(match.MapState(), ManagerMatch::MAP_STATE_READY);
    // The server may repeat a state, so handling the same message twice must not list the boss
    // again.
    PlayerApply::MatchMapState(ManagerMatch::MAP_STATE_READY, 2, 5, 77, "room");
    EXPECT_EQ(match.PlayerList().size(), 1u) << "a computer player is listed already";
    // Sent without battle values, so the defaults must not overwrite the stage stored by the ready
    // state.
    PlayerApply::MatchMapState(ManagerMatch::MAP_STATE_MATCH);
    EXPECT_EQ(match.MapState(), ManagerMatch::MAP_STATE_MATCH);
    EXPECT_EQ(GameGlobal::StageID, 5) << "only the ready state carries the battle";
}

} // namespace
} // namespace game

namespace game {
namespace {

// Boss names in a server match are drawn with the shared seed, so each client arrives at the same
// names without having them sent.
TEST_F(StageEntryTest, ServerMatchBossesTakeNamesFromTheBattlesSeed)
{
    std::vector<RandomNameGameData> rows;
    for (const char* first : {"Red", "Blue", "Grey", "Gold"}) {
        RandomNameGameData row;
        // The id is the number of rows so far plus one, which keeps it unique over both loops: 1
        // to 4 for the first parts, 5 to 7 for the second. The type tells the two parts of a name
        // apart.
        row.id = static_cast<int>(rows.size()) + 1;
        row.group = 1;
        row.type = 0;
        row.name = testing_support::HeldText(first);
        rows.push_back(row);
    }
    for (const char* second : {"Fox", "Owl", "Elk"}) {
        RandomNameGameData row;
        row.id = static_cast<int>(rows.size()) + 1;
        row.group = 1;
        row.type = 1;
        row.name = testing_support::HeldText(second);
        rows.push_back(row);
    }
    LoadedRows<RandomNameDataPacket> names{rows};
    SingleStage stage(5);
    stage.ShowBoss = {70, 10};
    auto namesOf = [&](int seed) {
        // The seed is read from this global while the list is built, so it has to be set before
        // each call.
        GameGlobal::RandSeed = seed;
        std::vector<std::string> out;
        for (const auto& boss : StageManager::FillEnemyPlayer(FightTypes::FIGHT_RANK_1V1, stage, 2))
            out.push_back(boss->PlayerName);
        return out;
    };
    const auto first = namesOf(1234);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0], "Boss");
    EXPECT_EQ(namesOf(1234), first) << "two clients of one match name the bosses alike";
    // Puts the global seed back to 0 and turns to a local fight type, where the text "Boss" from
    // the fixture is used.
    GameGlobal::RandSeed = 0;
    EXPECT_EQ(StageManager::FillEnemyPlayer(FightTypes::FIGHT_HERO_ADVENTURE, stage, 2)[0]->PlayerName, "Boss")
        << "a local battle keeps the design name";
}

} // namespace
} // namespace game

namespace game {
namespace {

// Stage 4 imposes skins 10 and 70, so heroes 1 and 7 replace the choice {2, 0}, including its
// empty second place.
TEST_F(StageEntryTest, ARepeatFromTheResultRestartsInPlaceWithBothImposedHeroes)
{
    StageGameData two = StageRow(4, 0, 0, 0, {10, 70});
    std::vector<StageGameData> rows{StageRow(3), two};
    LoadStages(rows);
    ServerBitArray open;
    open.SetBit(3, true);
    open.SetBit(4, true);
    StageManager::Instance().SetStageOpen(open);
    // Stands for the battle just finished; the last argument of Enter is what lets the entry
    // through in this state.
    ManagerMatch::Instance()->MapState(ManagerMatch::MAP_STATE_READY);
    std::string error;
    // The server needs stage 4 open too, or it would refuse the request that the client now
    // allows.
    EXPECT_TRUE(server.Logic().LoadSamplePlayer(R"({"profile": {"playerID": 10001}, "stages": {"open": [3, 4]}})", error));
    Enter(4, {2, 0}, FightTypes::FIGHT_HERO_ADVENTURE, true);
    EXPECT_EQ(Count(341), 1) << "a repeat goes on while the match is under way";
    const auto& self = ManagerMatch::Instance()->Self();
    ASSERT_TRUE(self);
    EXPECT_EQ(self->HeroID, (std::array<std::int32_t, 2>{1, 7}));
    EXPECT_EQ(self->isNeedSetEquip, (std::array<bool, 2>{false, false}));
    EXPECT_NE(std::find(scenes->calls.begin(), scenes->calls.end(), "rebattle"), scenes->calls.end());
    EXPECT_EQ(StageManager::Instance().GoNextStage, 0) << "the ready state took it";
}

// The team is looked up among the map events of the stage's event group. Event 1 belongs to group
// 40 but has another action type and is passed over; event 2 has type 3 and its second argument,
// at index 1, gives team 2.
TEST_F(StageEntryTest, ThePlayersTeamIsTheFirstPlacingEventsSecondArgument)
{
    StageGameData placed = StageRow(4);
    placed.event_group = 40;
    placed.event_difficulty = 1;
    StageGameData none = StageRow(6);
    none.event_group = 41;
    LoadStages({StageRow(3), placed, none});
    std::vector<MapEventGameData> events(3);
    events[0].id = 1;
    events[0].group_id = 40;
    events[0].action_type = 1;
    events[1].id = 2;
    events[1].group_id = 40;
    events[1].action_type = 3;
    testing_support::Writable(events[1].action_arg)[1] = 2;
    events[2].id = 3;
    events[2].group_id = 41;
    events[2].action_type = 3;
    // A team of 0 in the data is raised to 1. Stage 3 has no group and gets 1 as well, while 0 is
    // returned only for a stage that is not known.
    testing_support::Writable(events[2].action_arg)[1] = 0;
    LoadedRows<MapEventDataPacket> mapEvents{events};
    StageManager& stages = StageManager::Instance();
    EXPECT_EQ(stages.GetPlayerDefaultTeam(4), 2);
    EXPECT_EQ(stages.GetPlayerDefaultTeam(6), 1) << "raised to at least 1";
    EXPECT_EQ(stages.GetPlayerDefaultTeam(3), 1) << "no event group";
    EXPECT_EQ(stages.GetPlayerDefaultTeam(4444), 0);
}

} // namespace
} // namespace game
