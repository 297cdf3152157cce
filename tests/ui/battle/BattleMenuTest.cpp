// The HUD's menu: surrender, the sound switches and the store button.

#include "BattleScreensFixture.h"
#include "battle/FightPassType.h"
#include "battle/FightTypes.h"
#include "core/ClientPrefs.h"
#include "devserver/DevServer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "net/CallBackSimpleCommand1.h"
#include "net/FlashResponseBase.h"
#include "net/NetConnectionEvents.h"
#include "net/NetManager.h"
#include "player/profile/ManagerMatch.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "panels/QxEventListener.h"
#include "panels/UISwitch.h"
#include "panels/UIEffectTriggers.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace game::testing {
namespace {

// Stands in for the game's message boxes. Each request is kept for counting and then answered
// inside the call, so a click that asks a question has its reply before the click returns. Tests
// change answer between clicks.
class AnsweringGlobal final : public ISceneGlobal {
public:
    void DoSetColliderEnable(bool) override {}
    ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    void RequestMsgbox(const MsgboxPtr& request) override
    {
        boxes.push_back(request);
        if (answerAtOnce)
            request->Answer(answer);
    }

    std::vector<MsgboxPtr> boxes;
    MsgboxAck answer = MsgboxAck::No;
    bool answerAtOnce = true;
};

// A HUD whose battle is never started. The sound levels are set before it opens, so the switches
// begin with known values.
class BattleMenuTest : public BattleScreensTest {
protected:
    BattleMenuTest() : BattleScreensTest(false)
    {
        SceneServices::InstallGlobal(global);
        // The levels remembered from before a mute outlive a battle screen. Clearing them keeps
        // one test's mute from deciding what the next one restores.
        PanelBattle::ResetPastVolumes();
        ClientPrefs::SetVolumeBgm(0.4f);
        ClientPrefs::SetVolumeSfx(0.6f);
        hud = OpenHud();
    }
    // The installed global is shared by the whole process, so it is taken out again before the
    // next test.
    ~BattleMenuTest() override { SceneServices::InstallGlobal(nullptr); }

    // Goes through the widget's listener, the same object that the HUD's own handlers hang on.
    void Click(const engine::Ref<engine::GameObject>& widget) { QxEventListener::Get(*widget)->OnClick(); }
    // The options used here are 0 for surrender, 1 for the board grid, 2 for music and 3 for sound
    // effects.
    UISwitch* Switch(int option) { return hud->btnMenuOption[static_cast<std::size_t>(option)]->GetComponent<UISwitch>(); }

    std::shared_ptr<AnsweringGlobal> global = std::make_shared<AnsweringGlobal>();
    PanelBattle* hud = nullptr;
};

TEST_F(BattleMenuTest, MusicOffAndOnRestoresItsLevelAlsoForTheNextBattleScreen)
{
    ASSERT_NE(hud, nullptr);
    // The switch is first put into the on position, so that the click turns it off.
    Switch(2)->SetToggle(true);
    Click(hud->btnMenuOption[2]);
    Step(2);
    EXPECT_FLOAT_EQ(ClientPrefs::VolumeBgm(), 0.0f);
    EXPECT_FALSE(Switch(2)->Value());
    Click(hud->btnMenuOption[2]);
    Step(2);
    EXPECT_FLOAT_EQ(ClientPrefs::VolumeBgm(), 0.4f);

    // A level muted in one battle is still known when the switch comes on
    // again later in the process.
    Switch(3)->SetToggle(true);
    Click(hud->btnMenuOption[3]);
    Step(2);
    EXPECT_FLOAT_EQ(ClientPrefs::VolumeSfx(), 0.0f);
    PanelBattle* other = hud;
    Click(other->btnMenuOption[3]);
    Step(2);
    // 0.6 is the level that the fixture set for the sound effects.
    EXPECT_FLOAT_EQ(ClientPrefs::VolumeSfx(), 0.6f) << "the level before the mute, not 0.7";
}

TEST_F(BattleMenuTest, ASurrenderBeforeTheBattlePlaysClosesTheMenuWithoutAQuestion)
{
    ASSERT_NE(hud, nullptr);
    // The menu is opened by hand, so that finding it closed at the end means something.
    hud->tfMenuPage->SetActive(true);
    Click(hud->btnMenuOption[0]);
    Step(3);
    EXPECT_TRUE(global->boxes.empty());
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_FALSE(hud->tfMenuPage->ActiveSelf());
    EXPECT_FALSE(hud->SendSurrendering);
}

// A PvP battle whose relay echoes every own pass at once, the other player
// syncing along with its own serials.
class PvPMenuTest : public BattleScreensTest {
protected:
    static constexpr std::uint8_t FightPassCommand = 13;

    PvPMenuTest() : BattleScreensTest(true)
    {
        SceneServices::InstallGlobal(global);
        hud = OpenHud();
        // The battle is started and run for one frame before the heroes are placed.
        scene->StartBattle();
        Frame();
        // On the board once the set-up is over, as the stage script places them.
        mine = &Hero({2, 1}, Me, 1);
        Hero({3, 6}, Other, 2);
    }
    ~PvPMenuTest() override
    {
        // The pieces are removed here, while the scene that the base fixture holds still exists.
        scene->chessFactory().RemoveAll();
        SceneServices::InstallGlobal(nullptr);
    }

    // The length is tested first, because a shorter request has no byte at the type's offset. The
    // command and the type are compared by their low bytes.
    static bool IsFightPass(const std::vector<std::uint8_t>& request, FightPassType type)
    {
        return request.size() > FightPassLayout::SentTypeOffset && request[0] == FightPassCommand && request[1] == 0 &&
               request[FightPassLayout::SentTypeOffset] == static_cast<std::uint8_t>(type);
    }
    // Counts over everything sent since the test began, so a result of 1 also rules out an earlier
    // pass of that type.
    std::size_t Sent(FightPassType type) const
    {
        return static_cast<std::size_t>(std::count_if(sender.sent.begin(), sender.sent.end(),
                                                      [type](const auto& request) { return IsFightPass(request, type); }));
    }

    // Steps the game, then plays the relay for what was newly sent. Every own fight pass comes
    // back as a pass from Me, and a Switch pass is also copied as one from Other, so both players
    // reach the next phase together.
    void Frame()
    {
        Step(1);
        scene->Frame();
        // The index stays in place between frames, so no request is echoed twice.
        for (; relayed_ < sender.sent.size(); ++relayed_) {
            const std::vector<std::uint8_t>& request = sender.sent[relayed_];
            if (request.size() > 1 && request[0] == FightPassCommand && request[1] == 0)
                scene->Queue().AddRecvQueue(TestSender::Relayed(request, Me));
            if (IsFightPass(request, FightPassType::Switch)) {
                // The copy must carry the other player's own serial, since only Switch passes are
                // answered and the two counts drift apart. The serial goes low byte first: 258 is
                // written as 2, 1.
                std::vector<std::uint8_t> theirs = request;
                ++otherSerial_;
                theirs[2] = static_cast<std::uint8_t>(otherSerial_);
                theirs[3] = static_cast<std::uint8_t>(otherSerial_ >> 8);
                scene->Queue().AddRecvQueue(TestSender::Relayed(theirs, Other));
            }
        }
    }
    // Counts frames, not time. The condition is tested once more after the last frame, so an
    // effect of that frame still counts.
    bool RunUntil(const std::function<bool()>& condition, int limit = 6000)
    {
        for (int frame = 0; frame < limit; ++frame) {
            if (condition())
                return true;
            Frame();
        }
        return condition();
    }
    // Both parts are needed, since each team has a hero phase of its own.
    bool InHeroPhaseOf(int team) const
    {
        return scene->CurState() == PhaseState::Hero && BattleGlobal::Instance().CurTeamID() == team;
    }
    void Click(const engine::Ref<engine::GameObject>& widget) { QxEventListener::Get(*widget)->OnClick(); }

    std::shared_ptr<AnsweringGlobal> global = std::make_shared<AnsweringGlobal>();
    PanelBattle* hud = nullptr;
    CharObject* mine = nullptr;

private:
    std::size_t relayed_ = 0;
    int otherSerial_ = 0;
};

TEST_F(PvPMenuTest, ASurrenderConfirmedInTheEnemyTurnGoesAsPassFiveAtTheNextHeroPhaseAndTheHudTakesNoInputMeanwhile)
{
    ASSERT_NE(hud, nullptr);
    global->answer = MsgboxAck::Yes;
    ASSERT_TRUE(RunUntil([&] { return InHeroPhaseOf(1); }));
    // Ends the own turn; the wait that follows runs until team 2 has its hero phase.
    scene->SendPlayerSyncTurn(false);
    ASSERT_TRUE(RunUntil([&] { return InHeroPhaseOf(2); })) << "the other player's turn";

    hud->tfMenuPage->SetActive(true);
    // The box is answered Yes within this click. The surrender is then only noted, because it is
    // not the player's turn.
    Click(hud->btnMenuOption[0]);
    Frame();
    ASSERT_EQ(global->boxes.size(), 1u) << "the question";
    EXPECT_TRUE(hud->SendSurrendering) << "confirmed, waiting for the player's own hero phase";
    // Meanwhile every control of the HUD is dropped: the grid switch does nothing.
    const bool grid = ClientPrefs::BattleGrid();
    Click(hud->btnMenuOption[1]);
    Frame();
    EXPECT_EQ(ClientPrefs::BattleGrid(), grid);
    EXPECT_EQ(Sent(FightPassType::Surrender), 0u);

    ASSERT_TRUE(RunUntil([&] { return InHeroPhaseOf(1); }));
    // Once the own hero phase has begun, 30 frames, about one second, are enough for the pass to
    // go out.
    ASSERT_TRUE(RunUntil([&] { return Sent(FightPassType::Surrender) > 0; }, 30));
    EXPECT_EQ(Sent(FightPassType::Surrender), 1u);
    // The flag falls after the pass was sent, and only then does the HUD take clicks again.
    EXPECT_TRUE(RunUntil([&] { return !hud->SendSurrendering; }, 30));
    EXPECT_FALSE(hud->tfMenuPage->ActiveSelf());
    EXPECT_TRUE(RunUntil([] { return BattleGlobal::Instance().MyPlayer()->isLose(); }, 60))
        << "the relayed surrender was played";
    // The same click that was dropped during the wait now changes the setting.
    Click(hud->btnMenuOption[1]);
    Frame();
    EXPECT_NE(ClientPrefs::BattleGrid(), grid) << "the HUD takes input again";
    ClientPrefs::SetBattleGrid(grid);
}

TEST_F(PvPMenuTest, NoToTheSurrenderQuestionSendsNothing)
{
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(RunUntil([&] { return InHeroPhaseOf(1); }));
    global->answer = MsgboxAck::No;
    Click(hud->btnMenuOption[0]);
    // Ten more frames, so that a pass sent late would still be counted.
    for (int frame = 0; frame < 10; ++frame)
        Frame();
    EXPECT_EQ(global->boxes.size(), 1u);
    EXPECT_FALSE(hud->SendSurrendering);
    EXPECT_EQ(Sent(FightPassType::Surrender), 0u);
    EXPECT_FALSE(BattleGlobal::Instance().MyPlayer()->isLose());
}

TEST_F(PvPMenuTest, TheFinishSoundPlaysWhenEveryOwnHeroIsDoneOnlyWithMoreThanTenSecondsLeft)
{
    ASSERT_NE(hud, nullptr);
    // Headless, so the test needs no sound device. The system is shared by the process and is
    // taken out again at the end of the test.
    engine::AudioSystem::Install(engine::AudioSystem::Open({.headless = true}));
    engine::AudioSystem::Get().Attach(engine);
    // Only the finish sound has a clip: whatever plays is it.
    for (QXUIPlaysound* sound : hud->GetGameObject().GetComponentsInChildren<QXUIPlaysound>(true))
        sound->audioClip = sound == hud->seFinish.Get() ? engine::AudioClip::Create("finish", 4000, 1, 8000) : nullptr;
    // With a single clip in the whole HUD, a count of 1 can only be the finish sound.
    auto playing = [] { return engine::AudioSystem::Get().PlayingEffectCount(); };

    // State 3 is the own turn under way. State 4 follows when every own hero is done or when ten
    // seconds remain.
    ASSERT_TRUE(RunUntil([&] { return InHeroPhaseOf(1) && hud->TurnEffectState() == 3; }));
    EXPECT_EQ(playing(), 0);
    // With no movement and no attack left the hero has nothing more to do. It is the only one on
    // the player's side, so the whole team is done.
    mine->Stats().remainMoveSpeed = 0;
    mine->Stats().remainAttackTime = 0;
    ASSERT_TRUE(RunUntil([&] { return hud->TurnEffectState() == 4; }, 60)) << "every own hero is done";
    // Read in the same frame in which the state turned to 4, before the sound can run out.
    EXPECT_EQ(playing(), 1) << "with a minute left";

    // The next own turn runs out instead: four again at ten seconds, silently.
    scene->SendPlayerSyncTurn(false);
    ASSERT_TRUE(RunUntil([&] { return InHeroPhaseOf(2); }));
    ASSERT_TRUE(RunUntil([&] { return InHeroPhaseOf(1) && hud->TurnEffectState() == 3; }));
    // 3000 frames are 100 s of game time, enough for a turn of about a minute to fall to its last
    // ten seconds.
    ASSERT_TRUE(RunUntil([&] { return hud->TurnEffectState() == 4; }, 3000));
    EXPECT_LE(scene->GetTurnRemainSeconds(), 10);
    // The state is 4 as before, but this time the clock brought it about, so no sound may start.
    EXPECT_EQ(playing(), 0);
    engine::AudioSystem::Install(nullptr);
}

// "Your turn" announces the turn and then leaves, while the turn goes on:
// kept up for the whole turn it covered the board's top rows.
TEST_F(PvPMenuTest, TheTurnBannerShowsAtTheTurnsStartAndLeavesWhileTheTurnGoesOn)
{
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->turnEffect);
    ASSERT_TRUE(RunUntil([&] { return hud->turnEffect->ActiveSelf(); })) << "the own turn begins";
    EXPECT_EQ(hud->TurnEffectState(), 3);
    // Game time is taken in the frame where the banner is first seen. It must leave within 150
    // frames, or 5 s, but not before a full second has passed.
    const double shown = engine::Time::GameTime();
    ASSERT_TRUE(RunUntil([&] { return !hud->turnEffect->ActiveSelf(); }, 150));
    EXPECT_GE(engine::Time::GameTime() - shown, 1.0) << "long enough to be read";
    EXPECT_EQ(hud->TurnEffectState(), 3) << "the turn is still under way";
    EXPECT_TRUE(InHeroPhaseOf(1));
}

// A watcher's battle screen with the client's connection to the
// development server, which answers the stop-watching command.
class WatcherMenuTest : public BattleScreensTest {
protected:
    // Only the connection matters here; the answer to the command is noticed by its effect on the
    // screen.
    struct Events : NetConnectionEvents {
        void OnNetConneted() override { connected = true; }
        void OnNetDisconnected(int) override {}
        void OnNetMessage(FlashResponseBase&) override {}
        bool connected = false;
    };

    WatcherMenuTest() : BattleScreensTest(true, true)
    {
        SceneServices::InstallGlobal(global);
        global->answer = MsgboxAck::Yes;
        std::string error;
        // EXPECT, because a constructor cannot use gtest's fatal assertions, which return from the
        // function.
        EXPECT_TRUE(server.Start(error)) << error;
        server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            // Other commands are left out, so the tests see only the ones they are about. The body
            // is copied into the test's own list and does not include the command number.
            if (request.command == CallBackSimpleCommand1::Command)
                commands.emplace_back(request.body.begin(), request.body.end());
        });
        NetManager::Instance().SetEvents(&events);
        NetManager::Instance().Connect("127.0.0.1", server.Port());
        EXPECT_TRUE(RunUntil([&] { return events.connected; }));
        NetManager::Instance().ProcessReceive();
        // The match is marked as watched and installed before the HUD opens, so that the HUD comes
        // up as a watcher's, with the leave button showing.
        watched.FightType(FightTypes::FIGHT_VIEW);
        MatchServices::SetInstance(&watched);
        hud = OpenHud();
    }
    // The network manager and the match are shared by the process and have to be put back. The
    // connection is closed while the events object is still registered, and the pointer to it is
    // then cleared because that object dies with the fixture.
    ~WatcherMenuTest() override
    {
        NetManager::Instance().Disconnect(true);
        NetManager::Instance().SetEvents(nullptr);
        MatchServices::SetInstance(&match);
        watched.InitFightInfo();
        SceneServices::InstallGlobal(nullptr);
    }

    // The server is polled between the screen's step and the client's update, so that requests and
    // answers both move along.
    void Frame()
    {
        Step(1);
        server.Poll();
        NetManager::Instance().Update();
    }
    // Bounded by the wall clock as well: the loopback socket is real.
    bool RunUntil(const std::function<bool()>& condition, int limit = 300)
    {
        // Whichever limit comes first ends the wait: 300 frames or ten seconds of real time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int frame = 0; frame < limit && std::chrono::steady_clock::now() < end; ++frame) {
            if (condition())
                return true;
            Frame();
        }
        return condition();
    }
    void Back() { QxEventListener::Get(*hud->btnView)->OnClick(); }

    devserver::DevServer server{devserver::DevServer::Options{}};
    Events events;
    // A reference to the shared match, not a copy. What a test changes in it remains until the
    // destructor resets it.
    ManagerMatch& watched = *ManagerMatch::Instance();
    std::shared_ptr<AnsweringGlobal> global = std::make_shared<AnsweringGlobal>();
    std::vector<std::vector<std::uint8_t>> commands;
    PanelBattle* hud = nullptr;
};

TEST_F(WatcherMenuTest, AWatcherOfADecidedMatchLeavesWithoutARequest)
{
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->btnView->ActiveSelf());
    // Set after the HUD has opened; the state counts when the button is pressed.
    watched.MapState(ManagerMatch::MAP_STATE_DONE);
    Back();
    ASSERT_TRUE(RunUntil([&] { return exits.lobbySwitches == 1; }));
    EXPECT_EQ(global->boxes.size(), 1u) << "the question came first";
    // Ten more frames let a command sent on leaving reach the server, where the observer would
    // record it.
    for (int frame = 0; frame < 10; ++frame)
        Frame();
    EXPECT_TRUE(commands.empty());
}

TEST_F(WatcherMenuTest, AWatcherOfARunningMatchStopsWatchingWithCommandFifteenAndLeavesOnTheAnswer)
{
    ASSERT_NE(hud, nullptr);
    // Two below the decided state, so the match still counts as running.
    watched.MapState(ManagerMatch::MAP_STATE_DONE - 2);
    global->answer = MsgboxAck::No;
    Back();
    // The frames give a wrongly sent command time to arrive before the list is checked.
    for (int frame = 0; frame < 10; ++frame)
        Frame();
    EXPECT_TRUE(commands.empty()) << "No keeps watching";
    EXPECT_EQ(exits.lobbySwitches, 0);

    global->answer = MsgboxAck::Yes;
    Back();
    ASSERT_TRUE(RunUntil([&] { return exits.lobbySwitches == 1; }));
    // Sub-type 15, parameter 0.
    EXPECT_EQ(commands, (std::vector<std::vector<std::uint8_t>>{{15, 0, 0, 0, 0, 0, 0, 0}}));
}

} // namespace
} // namespace game::testing
