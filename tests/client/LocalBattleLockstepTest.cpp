// A battle against the computer decides the same in the window's battle
// scene as in the headless scene that the battle tools use: one seed, one
// match, the same check value at every full sync. The window adds a loading
// chain, models, an intro camera, range displays and a frame order of its
// own; none of it may change the battle.

#include "BootedClientTest.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleTime.h"
#include "rules/board/MatchServices.h"
#include "battle/ManagerReplay.h"
#include "battle/OfflineFightPassSender.h"
#include "battle/SceneBattle.h"
#include "battle/SceneBattleHost.h"
#include "player/equip/ManagerWeapon.h"
#include "client/ClientApp.h"
#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "design/StageDataPacket.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/ScenePrelogin.h"
#include "support/LogCapture.h"
#include "panels/PanelManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The training stage: its events place the computer's side only, and the
// local player brings no hero, so the battle runs on the computer's
// decisions, their draws from the battle's generator and its think passes
// looped back through the battle queue.
constexpr int ComputerStage = 2;
constexpr std::int32_t Seed = 7321;
constexpr std::size_t FullSyncs = 6;
constexpr int FrameLimit = 20000;

// One local player without heroes against the stage's computer side.
class ComputerBattleMatch final : public game::MatchServices {
public:
    ComputerBattleMatch()
    {
        game::MatchPlayerView player;
        player.PlayerID = 1;
        player.PlayerName = "player1";
        player.TeamID = 1;
        players = {player};
        SetInstance(this);
    }
    ~ComputerBattleMatch() override
    {
        if (Instance() == this)
            SetInstance(nullptr);
    }
    ComputerBattleMatch(const ComputerBattleMatch&) = delete;
    ComputerBattleMatch& operator=(const ComputerBattleMatch&) = delete;

    std::vector<game::MatchPlayerView> PlayerList() const override { return players; }
    int SelfIndex() const override { return 0; }
    bool isPVPMode() const override { return false; }
    bool isTutorial() const override { return false; }
    bool isMultiPlayer() const override { return false; }
    bool isHeroChallengeMode() const override { return false; }
    int TestHeroID() const override { return 0; }
    bool TestMode() const override { return false; }
    int StageID() const override { return ComputerStage; }
    std::string BattleName() const override { return "computer"; }

    std::vector<game::MatchPlayerView> players;
};

game::SceneBattle::Options BattleOptions()
{
    game::SceneBattle::Options options;
    options.randSeed = Seed;
    options.replaySetup.StageID = ComputerStage;
    options.replaySetup.RandSeed = Seed;
    options.replaySetup.AITeam = 2;
    return options;
}

std::vector<std::int32_t> FirstChecks(const game::SceneBattle& battle)
{
    std::vector<std::int32_t> values;
    for (const auto& check : battle.CheckRecords()) {
        if (values.size() < FullSyncs)
            values.push_back(check.value);
    }
    return values;
}

class LocalBattleLockstepTest : public testing_support::BootedClientTest {
protected:
    static bool AtPrelogin()
    {
        game::PanelManager* panels = game::PanelManager::Instance();
        game::PanelBase* prelogin = panels ? panels->GetPanel(game::ScenePrelogin::PanelName) : nullptr;
        return prelogin && prelogin->IsActive();
    }

    // The battle in the headless scene, as battle-sim plays it.
    std::vector<std::int32_t> PlayHeadless(const game::StageGameData& stage)
    {
        engine::Time::Reset();
        game::BattleTime::Reset();
        game::ManagerReplay::Instance().ClearReplayData();
        game::BattleGlobal::Instance().EnterBattle(match->players, 0, &stage);
        std::vector<std::int32_t> values;
        {
            game::ScopedBattleWeapons weapons;
            game::SceneBattle scene(sender, nullptr, BattleOptions());
            scene.StartBattle();
            for (int frame = 0; frame < FrameLimit && scene.CheckRecords().size() < FullSyncs; ++frame) {
                engine::Time::BeginFrame(FrameSeconds);
                scene.Frame();
            }
            values = FirstChecks(scene);
        }
        game::BattleGlobal::Instance().ClearBattle();
        game::ManagerReplay::Instance().ClearReplayData();
        return values;
    }

    // The same battle in the client's battle scene, on the engine's frames.
    std::vector<std::int32_t> PlayInTheWindow(const game::StageGameData& stage)
    {
        game::BattleGlobal::Instance().EnterBattle(match->players, 0, &stage);
        game::SceneBattleHost::Launch launch;
        launch.sender = &sender;
        launch.options = BattleOptions();
        game::SceneBattleHost::Prepare(launch);
        game::SceneController::Instance()->SwitchScene(std::string(game::SceneNameDefine::MAIN_SCENE_BATTLE), {},
                                                       true);
        const bool synced = RunUntil(
            [] {
                const game::SceneBattle* battle = game::SceneBattle::Instance();
                return battle && battle->CheckRecords().size() >= FullSyncs;
            },
            FrameLimit);
        EXPECT_TRUE(synced) << "the window's battle reaches its full syncs";
        return game::SceneBattle::Instance() ? FirstChecks(*game::SceneBattle::Instance())
                                             : std::vector<std::int32_t>{};
    }

    game::OfflineFightPassSender sender;
    std::unique_ptr<ComputerBattleMatch> match;
};

TEST_F(LocalBattleLockstepTest, TheWindowDecidesABattleAgainstTheComputerAsTheHeadlessSceneDoes)
{
    ASSERT_TRUE(RunUntil(AtPrelogin, 900)) << "the client boots to the pre-login screen";
    if (!game::GameData::Instance().GetStageData(ComputerStage))
        game::GameData::Instance().LoadDesignDataFromBundle(game::ClientPrefs::GameLanguage());
    const game::StageGameData* stage = game::GameData::Instance().GetStageData(ComputerStage);
    ASSERT_NE(stage, nullptr);
    match = std::make_unique<ComputerBattleMatch>();

    const std::vector<std::int32_t> headless = PlayHeadless(*stage);
    ASSERT_EQ(headless.size(), FullSyncs) << "the headless battle reaches its full syncs";

    testing_support::LogCapture log;
    const std::vector<std::int32_t> window = PlayInTheWindow(*stage);
    EXPECT_EQ(window, headless) << "the same seed and match give the same check values";
    EXPECT_THAT(log.Lines(engine::LogType::Error), Not(Contains(HasSubstr("sync fail."))));
}

} // namespace
