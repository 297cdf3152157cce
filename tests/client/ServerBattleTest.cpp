// A solo battle granted by the game server, played in the booted client
// against the development server: it reports its end over the connection,
// shows the server's result and leaves for the lobby, which resets what the
// battle left behind.

#include "DevServerClientTest.h"

#include "rules/board/BattleEventManager.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/MatchServices.h"
#include "battle/FightTypes.h"
#include "battle/GameGlobal.h"
#include "battle/ManagerReplay.h"
#include "battle/NetBattleReportServices.h"
#include "battle/SceneBattle.h"
#include "battle/ServerBattleLauncher.h"
#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "design/SkinDataPacket.h"
#include "devserver/DevServer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"
#include "net/NetManager.h"
#include "core/ServerBitArray.h"
#include "player/profile/FunctionStateApply.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/StageManager.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "ui/battle/hud/PanelBattle.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "ui/battle/result/PanelBattleSub.h"
#include "panels/PanelManager.h"
#include "panels/WidgetNeighbours.h"
#include "panels/PanelMsgbox.h"

#include "BootedClientTest.h"
#include "ScreenChecks.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "support/ReferenceImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace game {
namespace {

constexpr int Stage = 3;
constexpr int AdventureFight = 8;

int HeroOfUnit(int unit)
{
    for (const SkinGameData& skin : SkinDataPacket::Instance()->DataList) {
        if (skin.MonsterID == unit && skin.IndexInHero == 0)
            return skin.HeroID;
    }
    return 0;
}

// The development server with the sample stage table: a won stage's
// rewards come from it.
devserver::DevServer::Options ServerOptions()
{
    devserver::DevServer::Options options;
    options.stages = TACTICS_CONTENT_DIR "/design/en/stage.csv";
    return options;
}

class ServerBattleTest : public testing_support::DevServerClientTest {
protected:
    ServerBattleTest() : DevServerClientTest(ServerOptions())
    {
        GameData::Instance().LoadDesignDataFromBundle(ClientPrefs::GameLanguage());
        server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            if (request.command == SceneGlobal::LoginRequest)
                ++logins;
            if (request.command == 76 || request.command == 77 || request.command == 350 || request.command == 351)
                ends.push_back(request.command);
            // The scene notice: simple command 3 and its value.
            if (request.command == 326 && request.body.size() >= 6 && request.body[1] == GameGlobal::SceneNoticeCommand)
                notices.push_back(request.body[5]);
        });
        std::string error;
        EXPECT_TRUE(server.Logic().LoadAccounts(
            R"({"accounts": [{"account": "dev1", "playerID": 10001, "name": "me", "playerGID": "1", "flag": 0,
                "createTime": 1}]})",
            error))
            << error;
    }

    // The login screen's part: the account signs in, and the global scene
    // takes it through the login sequence (to the lobby) onto the map.
    void SignIn()
    {
        DevServerClientTest::SignIn("dev1");
        ASSERT_TRUE(RunUntil([] { return SceneGlobal::LoginState == eLoginState::Map_Ok; }));
        ASSERT_EQ(CurrentSceneName(), "lobby");
    }
    ~ServerBattleTest() override
    {
        ManagerMatch::Instance()->InitFightInfo();
        StageManager::Instance().lastCompleteStage = 0;
    }

    bool RunUntil(const std::function<bool()>& condition, int limit = 900)
    {
        return DevServerClientTest::RunUntil(condition, limit);
    }

    // What the lobby does once the server has matched the player against
    // the stage's computer side.
    void StartSoloBattle(int fightType = AdventureFight)
    {
        ManagerMatch& match = *ManagerMatch::Instance();
        match.FightType(fightType);
        GameGlobal::StageID = Stage;
        GameGlobal::BattleName = "dev-3-1";
        auto me = std::make_shared<MatchPlayer>();
        me->PlayerID = devserver::DevServerLogic::FirstPlayerId;
        me->PlayerName = "me";
        me->TeamID = 1;
        me->HeroID = {HeroOfUnit(601), 0};
        auto computer = std::make_shared<MatchPlayer>();
        computer->PlayerName = "computer";
        computer->TeamID = 2;
        match.PlayerList() = {me, computer};
        match.Self(me);
        ASSERT_TRUE(ServerBattleLauncher::Instance().StartBattle(match, 4242));
    }

    // As the stage script does when the local team wins; the result screen
    // then shows the server's result. Null when it does not come.
    PanelBattleSub* WinAndOpenTheResult()
    {
        BattleGlobal::Instance().EventManager()->SetResulted();
        Battle()->SetBattleResult(BattleGlobal::Instance().MyPlayerTeamID());
        Battle()->stopBattle();
        const NetBattleReportServices* report = ServerBattleLauncher::Instance().Report();
        if (!report || !RunUntil([&] { return report->Shown().has_value(); }, 300))
            return nullptr;
        PanelBattleSub* result = nullptr;
        const bool shown = RunUntil(
            [&] {
                result = PanelManager::Instance()->GetPanel<PanelBattleSub>(PanelBattleSub::PanelName);
                return result && result->IsActive() && !result->IsDirty() && result->WinPage->ActiveSelf();
            },
            300);
        return shown ? result : nullptr;
    }

    static void Click(engine::GameObject* button)
    {
        engine::UICamera::Notify(button, [](engine::UIEventHandler& handler) { handler.OnClick(); });
    }

    static SceneBattle* Battle() { return SceneBattle::Instance(); }
    // The test's own connection, which the global scene steps.
    NetManager manager;
    std::vector<std::uint16_t> ends;
    std::vector<int> notices;
    int logins = 0;
};

TEST_F(ServerBattleTest, TheReturnToLoginFromABattleEndsTheSessionAndGoesToTemp)
{
    ASSERT_TRUE(RunUntil(testing_support::PreloginArrived));
    SignIn();
    StartSoloBattle();
    ASSERT_TRUE(RunUntil([] { return Battle() && Battle()->CurState() == PhaseState::Hero; }));
    ASSERT_EQ(logins, 1);

    GameGlobal::SwitchLogin(std::nullopt);
    EXPECT_EQ(static_cast<int>(SceneGlobal::LoginState), 6) << "Account_Fail";
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "temp"; }, 120));
    // No connect follows the close, in the battle's reconnect rules or after.
    RunUntil([] { return false; }, 150);
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(NetManager::Instance().IsConnected());
    // "temp" went on to the pre-login scene, whose arrival set Title.
    EXPECT_TRUE(testing_support::PreloginArrived());
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Title);
    EXPECT_EQ(MatchServices::Instance(), nullptr) << "the battle's match is gone";
}

TEST_F(ServerBattleTest, AWonSoloBattleShowsTheServersResultAndItsWayOutResetsTheBattlesState)
{
    ASSERT_TRUE(RunUntil(testing_support::PreloginArrived));
    SignIn();
    StartSoloBattle();
    ASSERT_TRUE(RunUntil([] { return Battle() && Battle()->CurState() == PhaseState::Hero; }))
        << "the battle reaches the player's first turn";
    ASSERT_NE(MatchServices::Instance(), nullptr);
    EXPECT_EQ(MatchServices::Instance()->StageID(), Stage);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), GameGlobal::SceneNoticeBattle) << "a battle that is not PvP";

    PanelBattleSub* result = WinAndOpenTheResult();
    ASSERT_NE(result, nullptr);
    const NetBattleReportServices* report = ServerBattleLauncher::Instance().Report();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(ends, (std::vector<std::uint16_t>{76, 77, 350})) << "record, replay header, stage result";
    EXPECT_EQ(report->Shown()->winType, SceneBattle::WIN_TYPE_WIN);
    EXPECT_TRUE(report->Shown()->bIsFirstFinish) << "the server's word";
    EXPECT_GE(report->Shown()->nResultStar, 1);
    EXPECT_FALSE(report->Shown()->isUnconfirmed);
    EXPECT_FALSE(ManagerReplay::Instance().ReplayData.empty()) << "the battle's replay was written";

    // The result screen shows the win with the stage's rewards; next goes to
    // the game-set page, whose leave button goes to the lobby.
    EXPECT_FALSE(result->lbUnconfirmed->GetGameObject().ActiveSelf()) << "the server settled it";
    // Stage 3 grants money, experience and a drop (message 372): two cards,
    // experience is not shown.
    ASSERT_EQ(result->ShownRewards().size(), 2u);
    EXPECT_EQ(result->ShownRewards()[0].RewardType, 7);
    EXPECT_EQ(result->ShownRewards()[0].RewardCount, 300);
    EXPECT_TRUE(result->rewardItems[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(result->rewardItems[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(result->rewardItems[2]->GetGameObject().ActiveSelf());
    EXPECT_EQ(CurrentSceneName(), "battle") << "the battle stays under its result";
    ASSERT_TRUE(RunUntil([&] { return !result->NextLocked(); }, 200));
    Click(result->btnNext.Get());
    ASSERT_TRUE(RunUntil([&] { return result->GamesetPage->ActiveSelf(); }, 30));
    EXPECT_TRUE(result->BattlePlayer[0]->GetGameObject().ActiveSelf()) << "the player's row";
    engine::Time::SetTimeScale(0.5f);
    Click(result->btnLeave.Get());

    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "lobby"; }, 300));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(ManagerReplay::Instance().ReplayData.empty()) << "the replay data was dropped";
    EXPECT_EQ(MatchServices::Instance(), nullptr) << "no match stands for a battle";
    EXPECT_TRUE(ManagerMatch::Instance()->PlayerList().empty()) << "the match was reset";
    EXPECT_EQ(ManagerMatch::Instance()->StageID(), 0);
    EXPECT_EQ(StageManager::Instance().lastCompleteStage, Stage);
    EXPECT_TRUE(!Battle() || Battle()->CurState() == PhaseState::Gameover) << "the battle was cleared";
    ASSERT_TRUE(RunUntil([this] { return notices.back() == GameGlobal::SceneNoticeLobby; }, 120));
}

// The stage-3 battle's game-set page as the player sees it, drawn headless.
class ServerBattleScreenTest : public ServerBattleTest {
protected:
    // The UI tutorial of the preparation screen in battles against the computer.
    static constexpr int PreparationLesson = 9;

    ServerBattleScreenTest()
    {
        if (device) {
            renderer = std::make_unique<engine::RenderSystem>(*device);
            renderer->Attach(engine);
        }
    }
    ~ServerBattleScreenTest() override
    {
        if (renderer)
            renderer->Detach();
    }

    std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::Create({.headless = true});
    std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_F(ServerBattleScreenTest, TheGamesetPageOfAWonStageThreeIsDrawnWholeInsideTheFrame)
{
    ASSERT_TRUE(device);
    ASSERT_TRUE(RunUntil(testing_support::PreloginArrived));
    SignIn();
    // The player has seen the preparation screen's lesson.
    ServerBitArray seen;
    seen.SetBit(PreparationLesson, true);
    PlayerApply::FunctionStateScreenTutorials(seen);
    StartSoloBattle();
    // The player's first turn opens with "Your turn", clear of the board.
    PanelBattle* hud = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        hud = PanelManager::Instance()->GetPanel<PanelBattle>(PanelBattle::PanelName);
        return Battle() && Battle()->CurState() == PhaseState::Hero && hud && hud->turnEffect &&
               hud->turnEffect->ActiveInHierarchy();
    }));
    ASSERT_NE(Battle()->FrontCamera(), nullptr);
    testing_support::ExpectTurnBannerAboveTheBoard(*hud->turnEffect, *Battle()->FrontCamera());
    PanelBattleSub* result = WinAndOpenTheResult();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !result->NextLocked(); }, 200));
    Click(result->btnNext.Get());
    ASSERT_TRUE(RunUntil([&] { return result->GamesetPage->ActiveSelf(); }, 30));
    // The rows' entry (its delay, two and a half seconds and a frame) is over.
    RunUntil([] { return false; }, 150);
    const engine::Image frame = device->ReadPixels();
    EXPECT_LT(testing_support::LargestWhiteSquare(frame), testing_support::BlankQuad);
    testing_support::ExpectNothingClipped({float(device->LogicalWidth()), float(device->LogicalHeight())});
    // The page's dark shade covers the whole frame: along its edges, where
    // the page puts nothing, every pixel lies between the shade's colours at
    // the top and at the bottom (it darkens downwards) and none of the battle
    // under it shows.
    const engine::Color top = frame.GetPixel(frame.Width() / 2, 20);
    const engine::Color bottom = frame.GetPixel(frame.Width() / 2, frame.Height() - 20);
    EXPECT_LE(std::max({top.r, top.g, top.b}), 0.15f) << "a dark shade";
    const auto between = [](float value, float low, float high) {
        return value >= std::min(low, high) - 3.0f / 255.0f && value <= std::max(low, high) + 3.0f / 255.0f;
    };
    int shown = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            const bool edge = x < 30 || x >= frame.Width() - 30 || y < 100 || y >= frame.Height() - 150;
            const engine::Color c = frame.GetPixel(x, y);
            shown += edge && !(between(c.r, top.r, bottom.r) && between(c.g, top.g, bottom.g) &&
                               between(c.b, top.b, bottom.b));
        }
    }
    EXPECT_EQ(shown, 0) << "pixels of the battle at the frame's edges";
    testing_support::ExpectMatchesReference(frame, "battle_stage3_gameset");
}

TEST_F(ServerBattleTest, APvPBattleTellsTheServerItsSceneAndLeavingItTellsTheLobby)
{
    ASSERT_TRUE(RunUntil(testing_support::PreloginArrived));
    SignIn();
    ASSERT_TRUE(RunUntil([this] { return !notices.empty(); }));
    notices.clear();
    StartSoloBattle(FightTypes::FIGHT_FREE_1V1);
    ASSERT_TRUE(RunUntil([this] { return !notices.empty(); }, 120));
    EXPECT_EQ(notices, (std::vector<int>{GameGlobal::SceneNoticePvP}));
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "battle"; }, 300));
    GameGlobal::SwitchLobby();
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "lobby"; }, 300));
    ASSERT_TRUE(RunUntil([this] { return notices.size() == 2; }, 120));
    EXPECT_EQ(notices.back(), GameGlobal::SceneNoticeLobby);
    EXPECT_EQ(MatchServices::Instance(), nullptr);
}

} // namespace
} // namespace game
