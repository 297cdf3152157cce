// The versus screen: the animation's times, the cancel offered only while a
// match against other players is gathered, the expected wait it shows and
// the hand-over to the battle.
#include "SocialTestWorld.h"
#include "panels/PanelTestWorld.h"

#include "battle/GameGlobal.h"
#include "battle/ManagerReplay.h"
#include "design/GameData.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIPanel.h"
#include "net/CallBackSimpleCommand1.h"
#include "player/DevServerSession.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "scenes/SceneGlobal.h"
#include "scenes/VyrGlobal.h"
#include "ui/social/PanelshowVs.h"

namespace {

using game::ManagerMatch;
using game::PanelshowVs;
using Bytes = std::vector<std::uint8_t>;

// The battle switch's services: each switch asks for the map state once,
// which answers "not ready" so that the switch goes nowhere but the lobby
// the test already is in.
class CountingServices final : public game::GameGlobalServices {
public:
    game::ServerMatch* Match() override { return nullptr; }
    int MapState() const override
    {
        // Relies on a switch asking for the state exactly once; the tests read this count as the
        // number of battle switches.
        ++switches;
        return 0;
    }
    void DiscardPlayerData() override {}
    void SetLobbyHome() override {}
    // Mutable because the interface declares MapState const, yet the call has to be counted.
    mutable int switches = 0;
};

// Opens the versus screen on fixed frames and counts battle switches through the services. The
// screen reads its situation from global managers, so tests steer it by setting those, before
// opening or between steps.
class PanelShowVsTest : public social_testing::SocialPanelWorld {
protected:
    PanelShowVsTest()
    {
        // The same size as the device in the reference picture test, so layout and picture agree.
        engine::Screen::SetSize(720, 1280);
        game::GameGlobal::InstallServices(services);
        // Signed in: the battle switch's way back goes to the lobby, not to login.
        loginState = game::SceneGlobal::LoginState;
        game::SceneGlobal::LoginState = game::eLoginState::Scene_Ok;
        Reset();
    }
    ~PanelShowVsTest() override
    {
        // Runs in the constructor and again here, so a test neither inherits nor leaves fight
        // data. The earlier login state and empty services are put back after it.
        Reset();
        game::SceneGlobal::LoginState = loginState;
        game::GameGlobal::InstallServices(nullptr);
    }
    // Covers the fight, the replay mode, the two online counts and the player's flags.
    // GameGlobal::StageID is not among them, so tests that set it put it back to 0 themselves.
    static void Reset()
    {
        ManagerMatch& match = *ManagerMatch::Instance();
        match.InitFightInfo();
        match.PlayerList().clear();
        match.MaxPlayerNum(0);
        match.MapState(ManagerMatch::MAP_STATE_NONE);
        game::ManagerReplay::Instance().ReplayMode = false;
        game::VyrGlobal::Instance().RankNum = 0;
        game::VyrGlobal::Instance().Rank2Num = 0;
        game::PlayerGlobal::Instance()->flag(0);
    }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            // A fixed step turns frame counts into times: 15 frames are 0.5 s. The timing checks
            // depend on this value.
            engine.Frame(1.0 / 30.0);
            // Only tests that connected set this flag. The server is polled before the client's
            // manager, so an answer given in this step can be taken in the same step.
            if (linked) {
                session.server.Poll();
                session.manager.Update();
            }
        }
    }
    PanelshowVs* Open(int fightType, int mapState = ManagerMatch::MAP_STATE_LOOK)
    {
        // Type and state have to be in place before the panel is activated, because the screen
        // chooses its course when it opens.
        ManagerMatch::Instance()->FightType(fightType);
        ManagerMatch::Instance()->MapState(mapState);
        if (!manager->PanelIsExist(PanelshowVs::PanelName))
            manager->CoroutineWorker() + manager->LoadPanelAndActive(PanelshowVs::PanelName, root);
        else
            manager->SetPanelActive(PanelshowVs::PanelName, true);
        // Two frames are already used when a test gets the panel; counts that lead up to a time
        // limit have to include them.
        Step(2);
        return manager->GetPanel<PanelshowVs>(PanelshowVs::PanelName);
    }
    std::string Wait(PanelshowVs& panel) const { return panel.MatchTime->Text(); }

    std::shared_ptr<CountingServices> services = std::make_shared<CountingServices>();
    game::testing::DevServerLink session;
    bool linked = false;
    game::eLoginState loginState{};
};

TEST_F(PanelShowVsTest, ALocalBattleShowsTheAnimationForItsTimesAndNeverOffersTheCancel)
{
    // The first type is local by itself. The second is normally a match against others and becomes
    // local only through the replay mode set below.
    const std::vector<int> local{ManagerMatch::FIGHT_HERO_ADVENTURE, ManagerMatch::FIGHT_RANK_1V1};
    for (const int fightType : local) {
        SCOPED_TRACE(fightType);
        // The second: a ranked match's replay.
        game::ManagerReplay::Instance().ReplayMode = fightType == ManagerMatch::FIGHT_RANK_1V1;
        // Both rounds share one services object, so the count starts over.
        services->switches = 0;
        PanelshowVs* panel = Open(fightType);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->MissingParts().empty());
        // Gathered over all frames, since a cancel that flashed up for a single frame would be
        // missed by one check at the end.
        bool cancelShown = false;
        // 0.35 s + 0.3 s: not before, and once by 0.7 s.
        for (int frame = 2; frame < 19; ++frame) {
            // The loop starts at 2 for the frames Open ran and ends after 19, which is 19 / 30 =
            // 0.633 s, just under the 0.65 s of the two times together.
            Step();
            cancelShown = cancelShown || panel->btnBack->ActiveSelf();
        }
        EXPECT_EQ(services->switches, 0);
        EXPECT_FLOAT_EQ(panel->AniRolling->GetComponent<engine::UIPanel>()->Alpha(), 1.0f);
        // 22 frames are 0.733 s, past the 0.65 s. The count must be 1, so a switch repeated on
        // later frames would fail too.
        Step(3);
        EXPECT_EQ(services->switches, 1) << "the battle switch";
        EXPECT_FALSE(cancelShown);
        // Switched off so that the second round opens the screen anew instead of finding it still
        // active.
        manager->SetPanelActive(PanelshowVs::PanelName, false);
        Step(2);
    }
}

TEST_F(PanelShowVsTest, AMatchOffersTheCancelUntilEveryoneIsReadyThenEntersTheBattle)
{
    PanelshowVs* panel = Open(ManagerMatch::FIGHT_RANK_1V1, ManagerMatch::MAP_STATE_MATCH);
    // A required number of players together with the match state is what makes the screen gather
    // players and offer the cancel.
    ManagerMatch::Instance()->MaxPlayerNum(2);
    Step(15);
    EXPECT_TRUE(panel->btnBack->ActiveSelf());
    // By now 47 frames or about 1.57 s have passed, more than twice the time after which a local
    // battle switches; only the unfinished match holds it back.
    Step(30);
    EXPECT_EQ(services->switches, 0) << "it waits for the match";
    ManagerMatch::Instance()->MapState(ManagerMatch::MAP_STATE_READY);
    ManagerMatch::Instance()->MaxPlayerNum(0);
    // The cancel has to go before the switch comes, so that nobody can leave a match that is
    // already starting. The 12 frames after this bring the time since readiness to about 0.47 s.
    Step(2);
    EXPECT_FALSE(panel->btnBack->ActiveSelf());
    Step(12);
    EXPECT_EQ(services->switches, 1);
    EXPECT_FALSE(panel->HomeRequested());
}

TEST_F(PanelShowVsTest, AMatchGivenUpAsksForHomeOnce)
{
    PanelshowVs* panel = Open(ManagerMatch::FIGHT_FREE_1V1, ManagerMatch::MAP_STATE_MATCH);
    ManagerMatch::Instance()->MaxPlayerNum(2);
    Step(15);
    // Falling back to no state while players are still being gathered means the match was given
    // up: the screen asks for home, and no battle switch may follow.
    ManagerMatch::Instance()->MapState(ManagerMatch::MAP_STATE_NONE);
    Step(3);
    EXPECT_TRUE(panel->HomeRequested());
    EXPECT_EQ(services->switches, 0);
}

TEST_F(PanelShowVsTest, TheCancelSendsTheBackToLobbyCommandUnlessARequestPends)
{
    session.Connect();
    linked = true;
    PanelshowVs* panel = Open(ManagerMatch::FIGHT_RANK_1V1, ManagerMatch::MAP_STATE_MATCH);
    ManagerMatch::Instance()->MaxPlayerNum(2);
    Step(15);
    // With its answer held back, the next request under 329 stays open for as long as the test
    // needs it.
    session.server.Logic().HoldAnswers(329);
    auto pending = std::make_shared<game::CallBackSimpleCommand1>(6, 1);
    ASSERT_TRUE(pending->Send());
    // The server must have counted the first request before the cancel is pressed; otherwise the
    // count of 1 below could not be told from the cancel's own request.
    ASSERT_TRUE(session.RunUntil([&] { return session.Count(329) == 1; }));
    session.RunTask(game::RoutinePtr(panel->OnClickBack()));
    Step(3);
    EXPECT_EQ(session.Count(329), 1) << "only the pending one";
    // The held answer does not come, so the link is cut to end the wait. The manager has to stop
    // blocking before the test is over.
    session.manager.Disconnect(true);
    EXPECT_TRUE(session.RunUntil([&] { return !session.manager.IsBlocking(); }));
}

TEST_F(PanelShowVsTest, TheCancelsRequestCarriesItsSubType)
{
    session.Connect();
    linked = true;
    PanelshowVs* panel = Open(ManagerMatch::FIGHT_RANK_1V1, ManagerMatch::MAP_STATE_MATCH);
    session.RunTask(game::RoutinePtr(panel->OnClickBack()));
    ASSERT_EQ(session.Count(329), 1);
    // Two 32-bit numbers, low byte first: the sub-type 15 and a parameter of 0.
    EXPECT_EQ(session.bodies[329], (Bytes{0x0F, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(PanelShowVsTest, TheExpectedWaitIsTheDefaultForAPlayerAndTheRealOneForAGameMaster)
{
    // The expected values fit 3600 divided by the players online: 3600 / 100 = 36 and 3600 / 200 =
    // 18. With nobody online there is nothing to divide by, and the default of 30 is given.
    EXPECT_EQ(PanelshowVs::ExpectedWait(100), 36);
    EXPECT_EQ(PanelshowVs::ExpectedWait(200), 18);
    EXPECT_EQ(PanelshowVs::ExpectedWait(0), 30);
    const auto text = [](int seconds) {
        return game::GameData::GetUIString(game::PanelUiDefine::PANEL_LOBBY_CENTER, 20, std::to_string(seconds));
    };
    PanelshowVs* panel = Open(ManagerMatch::FIGHT_RANK_1V1, ManagerMatch::MAP_STATE_MATCH);
    // A marker written into the label before each case: if it is still there afterwards, the
    // update left the text alone.
    const std::string kept = "kept";
    struct Case {
        int online;
        bool gm;
        std::string shown;
    };
    // The player's cases fit one rule: the text becomes 30 only when the computed wait is longer.
    // 36 is cut to 30, while 18 and the default 30 itself change nothing. A game master sees 36
    // and 18 as computed.
    const std::vector<Case> cases{{100, false, text(30)}, {100, true, text(36)}, {200, false, kept},
                                  {200, true, text(18)},  {0, false, kept}};
    for (const Case& c : cases) {
        panel->MatchTime->SetText(kept);
        game::VyrGlobal::Instance().RankNum = c.online;
        // Bit 31 of the flags marks a game master. The unsigned 1u keeps the value unsigned when
        // the top bit is set.
        game::PlayerGlobal::Instance()->flag(c.gm ? 1u << 31 : 0u);
        panel->UpdateMatchInfo();
        EXPECT_TRUE(panel->MatchTime->GetGameObject().ActiveSelf());
        EXPECT_EQ(Wait(*panel), c.shown) << c.online << " " << c.gm;
    }
    // A 2v2 match reads the 2v2 count.
    ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_RANK_2V2);
    // 3600 / 50 = 72. The 1v1 count is still 0 from the last case and would have given 30, so the
    // text proves which count was read.
    game::VyrGlobal::Instance().Rank2Num = 50;
    game::PlayerGlobal::Instance()->flag(1u << 31);
    panel->UpdateMatchInfo();
    EXPECT_EQ(Wait(*panel), text(72));
    // A friend match and a replay hide it.
    ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_FRIEND_1V1);
    panel->UpdateMatchInfo();
    EXPECT_FALSE(panel->MatchTime->GetGameObject().ActiveSelf());
    // Back to the type whose label was visible in the cases above, so that the replay mode alone
    // is the reason for hiding it now.
    ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_RANK_1V1);
    game::ManagerReplay::Instance().ReplayMode = true;
    panel->UpdateMatchInfo();
    EXPECT_FALSE(panel->MatchTime->GetGameObject().ActiveSelf());
}

TEST_F(PanelShowVsTest, AFriendWeaponBattleWithoutItsStageWarnsAndStillGoesOn)
{
    // An id for which no stage is found. It has to be set before Open, because the enemies are
    // looked up while the screen opens.
    game::GameGlobal::StageID = 999999;
    PanelshowVs* panel = Open(ManagerMatch::FIGHT_FRIEND_WEAPON);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(ManagerMatch::Instance()->PlayerList().size(), 0u);
    // With Open's two frames this is 24 / 30 = 0.8 s, past the 0.65 s: the missing stage costs a
    // message box and the enemies, not the battle switch.
    Step(22);
    EXPECT_EQ(services->switches, 1);
    game::GameGlobal::StageID = 0;
}

TEST_F(PanelShowVsTest, AFriendWeaponBattleAddsItsStagesEnemiesAsTeamTwoBeforeTheBattle)
{
    game::StageManager::Instance().Reload();
    const game::SingleStage* stage = game::StageManager::Instance().GetItem(101);
    ASSERT_NE(stage, nullptr) << "the sample stage 101 and its bosses";
    // The expected number comes from the same function for the same stage, so the test keeps
    // holding when the sample data changes.
    const std::size_t bosses = game::StageManager::FillEnemyPlayer(ManagerMatch::FIGHT_FRIEND_WEAPON, *stage, 2).size();
    // With no bosses, the size check and the loop over the players would pass without testing
    // anything.
    ASSERT_GT(bosses, 0u);
    game::GameGlobal::StageID = 101;
    PanelshowVs* panel = Open(ManagerMatch::FIGHT_FRIEND_WEAPON);
    ASSERT_NE(panel, nullptr);
    const auto& players = ManagerMatch::Instance()->PlayerList();
    // Reset emptied the list beforehand, so each entry was added by opening the screen, and
    // equality also rules out adding the enemies twice.
    ASSERT_EQ(players.size(), bosses);
    for (const auto& player : players)
        EXPECT_EQ(player->TeamID, 2);
    EXPECT_TRUE(boxes->shown.empty());
    Step(22);
    EXPECT_EQ(services->switches, 1);
    game::GameGlobal::StageID = 0;
}

TEST_F(PanelShowVsTest, TheScreenAtTheDesignSizeMatchesItsReference)
{
    // Headless, so no window is needed; the logical size equals the screen size set in the
    // constructor.
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    // Fixes the wait text in the picture: 100 online would be 36 s, which a player without the
    // game master flag sees as 30.
    game::VyrGlobal::Instance().RankNum = 100;
    PanelshowVs* panel = Open(ManagerMatch::FIGHT_RANK_1V1, ManagerMatch::MAP_STATE_MATCH);
    ManagerMatch::Instance()->MaxPlayerNum(2);
    ASSERT_NE(panel, nullptr);
    Step(15);
    social_testing::ExpectMatchesReference(device->ReadPixels(), "panel_showvs");
    // The engine belongs to the fixture and outlives the renderer and the device, which are
    // locals. It has to let go of them before they are destroyed.
    renderer.Detach();
}

} // namespace
