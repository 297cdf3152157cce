/*
 * Runs solo battles in a booted client, from the scene switch through loading, the intro and hero
 * preparation to the first phases. Start fills the match and BattleGlobal, prepares the launch and
 * asks for the switch; RunUntil then steps the engine until the awaited state is reached. A fake
 * preparation screen records each request and, unless told otherwise, holds the battle until the
 * test sends the hero's choice. The last tests cover a battle scene opened with no battle behind
 * it and the choice of background music.
 */
#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "rules/board/FakeBattleScene.h"
#include "battle/OfflineFightPassSender.h"
#include "battle/HeroPrepareScreen.h"
#include "battle/ManagerReplay.h"
#include "battle/PanelHeroEqParm.h"
#include "battle/SceneBattle.h"
#include "battle/SceneBattleHost.h"
#include "client/ClientApp.h"
#include "core/ClientPrefs.h"
#include "core/Random.h"
#include "design/AudioDataPacket.h"
#include "design/GameData.h"
#include "support/DesignSource.h"
#include "design/SkinDataPacket.h"
#include "design/StageDataPacket.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "support/LogCapture.h"
#include "panels/PanelManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

// A preparation screen that stays open until the test confirms the hero.
class HeldPrepareScreen final : public HeroPrepareScreen {
public:
    // Takes the place of the preparation screen for the whole test, so the battle's calls arrive
    // here. The destructor removes the pointer again.
    HeldPrepareScreen() { SetInstance(this); }
    ~HeldPrepareScreen() override { SetInstance(nullptr); }

    void Show(const PanelHeroEqParm& parm) override
    {
        shown.push_back(parm);
        active = true;
        // The answer is sent from inside Show, so the request is recorded and the screen marked
        // active beforehand; a Hide caused by the answer then has the last word.
        if (confirmAtOnce)
            SceneBattle::Instance()->SendHeroInfo(parm.objID, {}, {}, {});
    }
    void Hide() override { active = false; }
    bool IsActive() const override { return active; }
    void ShowWaitOtherPlayers() override { ++waits; }

    // Holds one entry for each time the screen was opened, in order, so its size tells how many
    // heroes have been asked for so far.
    std::vector<PanelHeroEqParm> shown;
    bool active = false;
    int waits = 0;
    bool confirmAtOnce = false;
};

// Finds the hero whose base skin, the one with IndexInHero 0, uses the given unit. This lets the
// tests name the units they want and look the hero ids up in the design data; 0 means that no such
// skin exists.
int HeroOfUnit(int unit)
{
    for (const SkinGameData& skin : SkinDataPacket::Instance()->DataList) {
        if (skin.MonsterID == unit && skin.IndexInHero == 0)
            return skin.HeroID;
    }
    return 0;
}

// A solo battle of a sample stage switched to as the game does: the match
// and BattleGlobal hold the player, the battle is prepared, then the switch.
class BattleLoadingTest : public ::testing::Test {
protected:
    BattleLoadingTest() : app(engine)
    {
        // The scenes are registered before booting, because booting begins to load them. The
        // design tables come last, once the resources they are read from are installed.
        app.RegisterScenes();
        app.Boot();
        testing_support::installBuiltResources();
        GameData::Instance().LoadDesignDataFromBundle(ClientPrefs::GameLanguage());
    }
    // BattleGlobal and the asset source outlive the test, so they are cleared here. This runs
    // before the members are destroyed, while the match that the battle was entered with still
    // exists.
    ~BattleLoadingTest() override
    {
        BattleGlobal::Instance().ClearBattle();
        DesignAssetSource::SetCurrent(nullptr);
    }

    // The order matters: the player and the stage go into BattleGlobal first, then the launch is
    // prepared, and only then is the scene switched, since the battle scene finds both when it
    // loads. An empty hero list is allowed and gives a player without heroes.
    void Start(int stageID, std::vector<int> heroes)
    {
        const StageGameData* stage = GameData::Instance().GetStageData(stageID);
        // A failed assertion leaves only this helper, not the calling test, which then fails at
        // its own first wait.
        ASSERT_NE(stage, nullptr);
        match.stageID = stageID;
        MatchPlayerView& player = match.AddPlayer(1, 1);
        player.HeroID = heroes;
        // One skin entry per hero, kept the same length as HeroID; 0 is the base skin that
        // HeroOfUnit looks for.
        player.SkinIndex.assign(heroes.size(), 0);
        // A replay left over from an earlier test must not be played in place of this battle.
        ManagerReplay::Instance().ClearReplayData();
        BattleGlobal::Instance().EnterBattle(match.players, 0, stage);
        SceneBattleHost::Launch launch;
        // Only a pointer is handed over, so the sender is a fixture member and lives beyond the
        // running battle.
        launch.sender = &server;
        // A fixed seed makes each run of a test play out the same way.
        launch.options.randSeed = 99;
        SceneBattleHost::Prepare(launch);
        SceneController::Instance()->SwitchScene("battle", {}, true);
    }

    // Tests the condition before each frame and once more after the last, so a state reached in
    // the final frame still counts. The default limit of 600 frames is 20 seconds of game time at
    // 30 frames per second.
    bool RunUntil(const std::function<bool()>& condition, int limit = 600)
    {
        for (int frame = 0; frame < limit; ++frame) {
            if (condition())
                return true;
            engine.Frame(1.0 / 30.0);
        }
        return condition();
    }

    static SceneBattle* Battle() { return SceneBattle::Instance(); }
    // False while no battle exists yet, so it can be polled from the moment of the switch.
    static bool InState(PhaseState state) { return Battle() && Battle()->CurState() == state; }

    // The client is constructed with a reference to the engine, so the engine is declared first
    // and destroyed last.
    engine::Engine engine;
    ClientApp app;
    testing::FakeMatch match;
    OfflineFightPassSender server;
    HeldPrepareScreen screen;
};

TEST_F(BattleLoadingTest, EachHeroOfThePlayerIsPreparedInBoardOrderBeforeTheBattleStarts)
{
    Start(3, {HeroOfUnit(601), HeroOfUnit(607)});
    ASSERT_TRUE(RunUntil([this] { return screen.active; })) << "the preparation screen opens";
    EXPECT_EQ(Battle()->CurState(), PhaseState::SetHero);
    EXPECT_FLOAT_EQ(SceneController::Instance()->CurScene()->Progress(), 1.0f);
    ASSERT_NE(Battle()->FrontCamera(), nullptr) << "the map brought its cameras";
    ASSERT_NE(Battle()->MapObject(), nullptr);

    // The board's own order of the player's heroes is the reference for the order in which the
    // screen must ask for them.
    const std::vector<CharObject*> heroes = Battle()->chessFactory().GetHeroByPID(1);
    ASSERT_EQ(heroes.size(), 2u);
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(screen.shown[0].objID, heroes[0]->objID);
    EXPECT_EQ(screen.shown[0].heroID, HeroOfUnit(601));
    EXPECT_TRUE(screen.shown[0].enemyID.empty()) << "a solo battle shows no opponents";
    EXPECT_EQ(Battle()->CurrentPlayer(), heroes[0]);

    // Nothing goes on while the player chooses.
    for (int frame = 0; frame < 30; ++frame)
        engine.Frame(1.0 / 30.0);
    // After 30 more frames, one second of game time, there is still a single request: the second
    // hero is not offered until the first is confirmed.
    EXPECT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(Battle()->CurState(), PhaseState::SetHero);

    // Confirming through the battle, as the real screen would, is what lets the next hero come up.
    Battle()->SendHeroInfo(heroes[0]->objID, {}, {}, {});
    ASSERT_TRUE(RunUntil([this] { return screen.shown.size() == 2; }));
    EXPECT_EQ(screen.shown[1].objID, heroes[1]->objID);
    EXPECT_EQ(Battle()->CurrentPlayer(), heroes[1]);
    Battle()->SendHeroInfo(heroes[1]->objID, {}, {}, {});

    ASSERT_TRUE(RunUntil([] { return InState(PhaseState::Hero); })) << "the phase loop runs";
    EXPECT_FALSE(screen.active);
    // No other player is in this match, so the notice about waiting for them must never have been
    // shown.
    EXPECT_EQ(screen.waits, 0);
}

TEST_F(BattleLoadingTest, ABattleWithNoHeroToPrepareOpensNoScreenAndGoesOnAtOnce)
{
    // The training stage places no hero for the player outside test battles.
    Start(2, {});
    // Compares by order instead of equality, because the phase may already have moved past Start
    // by the time it is looked at.
    ASSERT_TRUE(RunUntil([] { return Battle() && Battle()->CurState() >= PhaseState::Start; }));
    EXPECT_TRUE(screen.shown.empty());
    EXPECT_EQ(match.StageID(), 2) << "the battle keeps its stage";
    EXPECT_GE(Battle()->MapStageID(), 101) << "while its map is one of the first stages'";
    EXPECT_LE(Battle()->MapStageID(), 109);
}

TEST_F(BattleLoadingTest, TheIntroCameraPlaysItsAnimationToTheEndBeforeTheHeroesAreSetUp)
{
    Start(3, {HeroOfUnit(601), HeroOfUnit(607)});
    // The back camera appears when the map is loaded, which is earlier than the preparation
    // screen, so the intro is caught before it begins.
    ASSERT_TRUE(RunUntil([] { return Battle() && Battle()->BackCamera(); }));
    auto* intro = Battle()->BackCamera()->GetGameObject().GetComponentInParent<engine::Animator>();
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(intro->Enabled()) << "the intro waits while the scene loads";
    int introFrames = 0;
    // The condition runs once before every frame, so it also counts the frames in which the intro
    // was enabled while waiting for the screen.
    ASSERT_TRUE(RunUntil([&] {
        introFrames += intro->Enabled() ? 1 : 0;
        return screen.active;
    }));
    EXPECT_GT(introFrames, 5) << "the intro played";
    EXPECT_FALSE(intro->Enabled()) << "and was stopped at its end";
    // A normalized time of 1 is the end of the clip; the small margin allows for the last step
    // falling just short of it.
    EXPECT_GE(intro->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.99f);
    EXPECT_TRUE(PanelManager::Instance()->PanelIsActive("Panel_battle_main"));
}


TEST_F(BattleLoadingTest, ALongPressOnTheOtherHeroMovesTheFocusToIt)
{
    // Set before the battle starts, so both heroes are confirmed as soon as they are asked for and
    // the test gets to the hero phase without stopping.
    screen.confirmAtOnce = true;
    Start(3, {HeroOfUnit(601), HeroOfUnit(607)});
    ASSERT_TRUE(RunUntil([] { return InState(PhaseState::Hero) && Battle()->IsInputOpen(); }));
    engine.Frame(1.0 / 30.0);
    const std::vector<CharObject*> heroes = Battle()->chessFactory().GetHeroByPID(1);
    ASSERT_EQ(heroes.size(), 2u);
    CharObject* shown = Battle()->CurrentPlayer();
    ASSERT_NE(shown, nullptr);
    // Which hero acts first is left open; the test takes whichever is not shown as the target of
    // the press.
    CharObject* other = shown == heroes[0] ? heroes[1] : heroes[0];
    EXPECT_TRUE(shown->focusThis) << "the shown hero's ranges are up in its turn";

    // The press is given as a board cell, the other hero's position, and its effect is checked one
    // frame later.
    Battle()->onMap(other->chessPosition, SceneBattle::InputLongPress);
    engine.Frame(1.0 / 30.0);
    EXPECT_EQ(Battle()->CurrentPlayer(), other);
    EXPECT_TRUE(other->focusThis);
    EXPECT_FALSE(shown->focusThis);
}

TEST_F(BattleLoadingTest, TheBattleSceneOpenedWithoutABattleSaysSoAndGoesBackToLogin)
{
    testing_support::LogCapture log;
    std::vector<std::string> loaded;
    // Collects scene names as they load. Booting has only requested the first scene so far, which
    // is why the list below begins with splash.
    engine.Scenes().SceneLoaded().Add(
        [&loaded](engine::Scene& scene, engine::LoadSceneMode) { loaded.push_back(scene.Name()); });
    SceneController::Instance()->SwitchScene("battle", {}, true);
    // Allows 900 frames, 30 seconds of game time, because the way back passes through three scene
    // loads after the splash.
    ASSERT_TRUE(RunUntil([] {
        SceneBase* scene = SceneController::Instance()->CurScene();
        return scene && scene->SceneName() == "prelogin";
    }, 900));
    EXPECT_EQ(Battle(), nullptr);
    // The whole route is compared, so an additional or missing scene fails the test even when the
    // client ends up at the login.
    EXPECT_EQ(loaded, (std::vector<std::string>{"splash", "battle", "temp", "prelogin"}));
    const std::vector<std::string> errors = log.Lines(engine::LogType::Error);
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& line) {
                               return line.find("without a battle to play") != std::string::npos;
                           }),
              errors.end());
}

// Records the music the battle asks for; everything else does nothing.
class MusicRecorder final : public IGameServices {
public:
    void SwitchLogin(std::optional<LoginReason>) override {}
    void StartCrashReporting() override {}
    void ShowNoticeBoard(const std::string&) override {}
    // Keeps every request, repeats included, so the test can check both how often music was asked
    // for and which clips were chosen.
    void PlayBgm(const std::string& clipName) override { played.push_back(clipName); }
    void StartTestBattle() override {}
    std::vector<std::string> played;
};

TEST(BattleMusicTest, AStageWithoutItsOwnMusicPicksAnyBattleMusicButThePlayersSetting)
{
    testing_support::installBuiltResources();
    GameData::Instance().LoadDesignDataFromBundle(ClientPrefs::GameLanguage());
    const StageGameData* row = GameData::Instance().GetStageData(3);
    ASSERT_NE(row, nullptr);
    // Works on a copy, since the design row is shared with other tests. BattleGlobal is given its
    // address, so the battle is cleared below before the copy goes out of scope.
    StageGameData stage = *row;
    stage.music = 0;
    testing::FakeMatch match;
    match.AddPlayer(1, 1);
    BattleGlobal::Instance().EnterBattle(match.players, 0, &stage);
    auto music = std::make_shared<MusicRecorder>();
    SceneServices::InstallGame(music);
    // The setting is a stored preference, so the old value is kept and put back once the music has
    // been chosen.
    const std::int32_t setting = ClientPrefs::StageAudio();
    ClientPrefs::SetStageAudio(3);
    {
        OfflineFightPassSender server;
        SceneBattle scene(server, nullptr, {});
        // The choice is random, so it is repeated 200 times: enough to see several clips and to
        // make an excluded one very likely to turn up if it were still a candidate.
        for (int i = 0; i < 200; ++i)
            scene.LoadAudioBgm();
        // The scene was given default options, and its generator must still be in the state of a
        // fresh one seeded with 0. A draw made here would put the battle out of step with other
        // clients and with replays.
        EXPECT_EQ(scene.RandNum().State(), QxRandom::Random(0).State())
            << "the choice never draws from the battle's generator";
    }
    ClientPrefs::SetStageAudio(setting);
    // The recorder is shared with the test, so its list can still be read after the service is
    // removed.
    SceneServices::InstallGame(nullptr);
    BattleGlobal::Instance().ClearBattle();
    DesignAssetSource::SetCurrent(nullptr);

    ASSERT_EQ(music->played.size(), 200u);
    std::set<std::string> chosen(music->played.begin(), music->played.end());
    // Row 3 is the clip that the preference was set to, the one that must never be chosen.
    EXPECT_EQ(chosen.count(std::string(GameData::Instance().GetAudioData(3)->sename)), 0u);
    EXPECT_GT(chosen.size(), 2u) << "the others are all candidates";
    for (const std::string& clip : chosen)
        EXPECT_TRUE(clip.starts_with("asset/music/")) << clip;
}

} // namespace
} // namespace game
