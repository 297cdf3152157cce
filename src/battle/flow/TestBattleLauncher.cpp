/*
 * Runs a test battle without a server, in development builds only. coTestFight turns the answer to
 * a question into a stage, and StartOnStage then builds a match with one local player, fills the
 * battle globals, prepares the scene host and queues the scene switch. The match lives until
 * EndTestMode or the next test battle, while the sender and report are made once and reused.
 */
#include "battle/flow/TestBattleLauncher.h"

#include "battle/flow/GameGlobal.h"

#ifdef TACTICS_DEVELOPMENT

#include "battle/board/BattleGlobal.h"
#include "battle/flow/OfflineFightPassSender.h"
#include "battle/flow/ManagerReplay.h"
#include "battle/flow/SceneBattleHost.h"
#include "battle/flow/TestBattleMatch.h"
#include "battle/flow/TestBattleReportServices.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/Random.h"
#include "design/GameData.h"
#include "design/SkinDataPacket.h"
#include "design/StageDataPacket.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"

#include <limits>
#include <string>

namespace game {

namespace {

constexpr std::uint32_t TestPlayerID = 1;
constexpr int TestPlayerTeam = 1;
constexpr int ComputerTeam = 2;

// The hero whose first skin is the unit, for the match entry; 0 for none.
int HeroOfUnit(int unitID)
{
    const SkinDataPacket* skins = SkinDataPacket::Instance();
    if (!skins)
        return 0;
    // Index 0 alone counts, so a unit that appears just as a hero's later skin gives 0.
    for (const SkinGameData& skin : skins->DataList) {
        if (skin.MonsterID == unitID && skin.IndexInHero == 0)
            return skin.HeroID;
    }
    return 0;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares the types
// its unique_ptr members own, and destroying them needs the full types.
TestBattleLauncher::TestBattleLauncher() = default;

TestBattleLauncher::~TestBattleLauncher() = default;

void TestBattleLauncher::EndTestMode()
{
    GameGlobal::TestMode = false;
    // The match goes with it and takes itself off the battle's services.
    match_.reset();
}

TestBattleLauncher& TestBattleLauncher::Instance()
{
    static TestBattleLauncher launcher;
    return launcher;
}

Task TestBattleLauncher::coTestFight()
{
    ISceneGlobal::MsgboxPtr question = SceneServices::Global().RequestMsgbox_Custom(UseStageEvents, "", "");
    // Waits for the message box to finish; its ack is read only after that.
    co_yield RoutinePtr(question);
    const MsgboxAck ack = question->ack;
    if (ack == MsgboxAck::Yes) {
        StartOnStage(ClientPrefs::TestStage());
    } else if (ack == MsgboxAck::No) {
        StartOnStage(TrainingStage);
    }
}

bool TestBattleLauncher::StartOnStage(int stageID)
{
    // Checked first, so an unknown stage leaves a current test match and the test mode untouched.
    const StageGameData* stage = SceneBattleHost::StageOf(stageID);
    if (!stage) {
        Log::Error("test battle: no stage {0} in the design data", stageID);
        return false;
    }
    if (!loopBack_)
        loopBack_ = std::make_unique<OfflineFightPassSender>();
    if (!report_)
        report_ = std::make_unique<TestBattleReportServices>();
    // The old match unregisters itself here, before the new one registers itself in its
    // constructor.
    match_.reset();
    match_ = std::make_unique<TestBattleMatch>();
    match_->stageID = stageID;
    match_->testHeroID = ClientPrefs::TestHeroID();
    MatchPlayerView player;
    player.PlayerID = TestPlayerID;
    player.PlayerName = "player1";
    player.TeamID = TestPlayerTeam;
    const int hero = HeroOfUnit(match_->testHeroID);
    // When no first skin belongs to the test unit, its own id is entered as the hero, so the slot
    // is never left without an entry.
    player.HeroID = {hero != 0 ? hero : match_->testHeroID};
    player.SkinIndex = {0};
    match_->players = {player};

    GameGlobal::TestMode = true;
    ManagerReplay::Instance().ClearReplayData();
    // The match has a single player, so the local index is 0, as TestBattleMatch::SelfIndex also
    // answers.
    BattleGlobal::Instance().EnterBattle(match_->players, 0, stage);
    SceneBattleHost::Launch launch;
    launch.sender = loopBack_.get();
    launch.report = report_.get();
    // No server hands out a seed: the program-wide generator picks one.
    launch.options.randSeed = QxRandom::Random::Randrange(1, std::numeric_limits<std::int32_t>::max());
    launch.options.replaySetup.StageID = stageID;
    // The replay set-up must carry the seed the battle runs with, or its random results would
    // differ.
    launch.options.replaySetup.RandSeed = launch.options.randSeed;
    launch.options.replaySetup.AITeam = ComputerTeam;
    SceneBattleHost::Prepare(launch);
    // Test mode until the lobby or login switch ends it: the result screen
    // goes back to login.
    GameGlobal::TestMode = true;
    SceneController::Instance()->SwitchScene(std::string(SceneNameDefine::MAIN_SCENE_BATTLE), {}, true);
    return true;
}

} // namespace game

#endif // TACTICS_DEVELOPMENT
