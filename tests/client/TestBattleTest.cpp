/*
 * Runs the whole client in process, frame by frame, and checks the training battle from its start
 * to its result screen. The development build's fixture boots the client and steps the auto start
 * after the frames it waits through, until the battle is up; its helpers then tap through the
 * menu, the surrender question and the result. Most tests first wait for the player's hero phase,
 * then act through touches, panel handlers or the battle scene itself, and wait again with a frame
 * limit. The battle, its panels and the login state live in singletons and statics shared between
 * tests, so what a test changes there has to be undone. Other builds compile a single test
 * instead, which checks that no battle can be started.
 */
#include "rules/board/BattleEventManager.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattlePlayer.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/HPHandler.h"
#include "rules/board/Map.h"
#include "rules/board/MatchServices.h"
#include "ui/battle/hud/PanelBattle.h"
#include "battle/SceneBattle.h"
#include "battle/GameGlobal.h"
#include "battle/ServerBattleLauncher.h"
#include "battle/TestBattleReportServices.h"
#include "ui/battle/result/PanelBattleSub.h"
#include "client/TouchScript.h"
#include "engine/core/Input.h"
#include "engine/core/GameObject.h"
#include "client/ClientApp.h"
#include "client/TestBattleAutoStart.h"
#include "design/AudioDataPacket.h"
#include "design/GameData.h"
#include "design/StageDataPacket.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "effects/CameraZoom.h"
#include "effects/EffectObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "scenes/AudioManager.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneServices.h"
#include "support/LogCapture.h"
#include "support/ReferenceImage.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"
#include "panels/UISwitch.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

#include "ScreenChecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

#ifdef TACTICS_DEVELOPMENT

// The client booted to the pre-login screen, its test battle button pressed
// and the question answered with no: the training stage against the computer.
class TestBattleTest : public ::testing::Test {
protected:
    // Scenes are registered before the boot, which needs them to open the first screen. The battle
    // itself is not started here: the tests get there by running frames.
    TestBattleTest() : app(engine)
    {
        app.RegisterScenes();
        app.Boot();
    }
    // BattleGlobal is a singleton and outlives the fixture, so the battle is cleared for the next
    // test. The destructor's body runs before the members are destroyed, so the engine and the
    // client still exist at this point.
    ~TestBattleTest() override { game::BattleGlobal::Instance().ClearBattle(); }

    // Steps frames until the condition holds; false after `limit` frames.
    bool RunUntil(const std::function<bool()>& condition, int limit = 900)
    {
        // The condition is asked before each frame, so one that already holds costs no frame.
        // Frames last a thirtieth of a second: the default limit of 900 is 30 seconds of game
        // time. With a condition that is never true the method is a plain wait, and 15 frames are
        // half a second; such callers ignore the result.
        for (int frame = 0; frame < limit; ++frame) {
            if (condition())
                return true;
            engine.Frame(1.0 / 30.0);
            // Without this step nobody would press the test battle button or answer its question,
            // and the client would stay on the login screen.
            autoStart.Step();
            // Loading progress is recorded for the battle scene alone, so the values of an earlier
            // scene can't break the check that the steps only rise.
            if (game::SceneBase* scene = game::SceneController::Instance()->CurScene();
                scene && scene->SceneName() == "battle")
                progress.push_back(scene->Progress());
        }
        // Asked once more, because the last frame of the loop may be the one that made the
        // condition true.
        return condition();
    }

    // Null while no battle scene exists, so a condition polled from the boot on has to test the
    // pointer before using it.
    static game::SceneBattle* Battle() { return game::SceneBattle::Instance(); }

    // Gives an empty string when there is no current scene. A wait for a name other than "battle"
    // therefore also ends in a moment between two scenes.
    static std::string CurrentSceneName()
    {
        const game::SceneBase* scene = game::SceneController::Instance()->CurScene();
        return scene ? scene->SceneName() : std::string();
    }

    // Hands OnClick to the object directly, with no screen position involved, so it says nothing
    // about whether a finger could reach the control. Tap goes through the input and does show
    // that.
    static void Click(engine::GameObject* object)
    {
        engine::UICamera::Notify(object, [](engine::UIEventHandler& handler) { handler.OnClick(); });
    }

    // False as long as there is no battle, so it can be polled from the first frame after the
    // boot.
    bool InHeroPhase() const { return Battle() && Battle()->CurState() == game::PhaseState::Hero; }

    // In the player's first turn, "Menu" tapped as a finger would (touches
    // go in as the touch script of --touches pushes them), till its page is up.
    void OpenTheMenu(game::PanelBattle*& hud)
    {
        // An ASSERT returns only from the function it stands in, and that function must return
        // void. That is why the helpers hand their results out through reference parameters, and
        // why callers wrap them in ASSERT_NO_FATAL_FAILURE: without it a test would go on with a
        // null panel.
        ASSERT_TRUE(RunUntil([this] { return InHeroPhase(); }));
        hud = game::PanelManager::Instance()->GetPanel<game::PanelBattle>(game::PanelBattle::PanelName);
        ASSERT_NE(hud, nullptr);
        Tap(hud->btnMenu.Get());
        ASSERT_TRUE(RunUntil([&] { return hud->tfMenuPage->ActiveInHierarchy(); }, 60)) << "the menu opens";
        // Half a second more after the page turns active, before a caller taps on it.
        RunUntil([] { return false; }, 15);
    }
    // The open menu's "Surrender" tapped, till its question's box `box` asks.
    void AskToSurrender(game::PanelBattle& hud, game::PanelMsgbox*& box)
    {
        // Option 0 is the surrender entry; options 1 to 3 are the switches used by the shade test.
        Tap(hud.btnMenuOption[0].Get());
        ASSERT_TRUE(RunUntil(
            [&] {
                // The panel is looked up again on each pass, since it may not exist until the
                // question is asked. The yes/no page must be the active one, because a message box
                // that waits for an answer could be showing another page.
                box = game::PanelManager::Instance()->GetPanel<game::PanelMsgbox>(game::PanelMsgbox::PanelName);
                return box && box->IsWaitingForAnswer() && box->_yesnoPage->ActiveSelf();
            },
            120))
            << "the surrender question";
    }
    // The result screen once it is drawn with its page `page` shown; null
    // when that does not come within `limit` frames.
    game::PanelBattleSub* ResultShowing(engine::Ref<engine::GameObject> game::PanelBattleSub::*page, int limit)
    {
        // The page is passed as a pointer to member, so the win and the lose page share one wait.
        game::PanelBattleSub* result = nullptr;
        const bool shown = RunUntil(
            [&] {
                // The checks run from left to right: the page is read only once the panel exists,
                // is active and has no refresh pending. A dirty panel could still show the page of
                // an earlier state.
                result = game::PanelManager::Instance()->GetPanel<game::PanelBattleSub>(game::PanelBattleSub::PanelName);
                return result && result->IsActive() && !result->IsDirty() && (result->*page)->ActiveSelf();
            },
            limit);
        // `result` may point to a panel even when the wait failed, so the outcome of the wait
        // decides, not the pointer.
        return shown ? result : nullptr;
    }
    // "Menu", "Surrender" and "Yes"; `box` is the question's box.
    void SurrenderThroughTheMenu(game::PanelMsgbox*& box)
    {
        game::PanelBattle* hud = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenTheMenu(hud));
        ASSERT_NO_FATAL_FAILURE(AskToSurrender(*hud, box));
        // The box gets half a second after it starts asking before "Yes" is tapped.
        RunUntil([] { return false; }, 15);
        Tap(box->_yesnoPageBtnYes.Get());
    }

    // A tap at the middle of a control as the touch script of --touches
    // pushes it: down in one frame and up in the next.
    void Tap(const engine::GameObject* control)
    {
        // Turns the control's world position into a screen point and plays a two-line touch script
        // there. For a control at 360, 640 the script reads "1 360.000000 640.000000 down" and "2
        // 360.000000 640.000000 up". What lies on top at that point gets the touch, so a covered
        // control is not pressed.
        ASSERT_NE(control, nullptr);
        engine::UICamera* camera = engine::UICamera::Main();
        ASSERT_NE(camera, nullptr);
        const glm::vec2 at = camera->WorldToScreen(control->GetTransform().Position());
        const int frame = 1;
        std::string error;
        auto script = game::TouchScript::Parse(std::to_string(frame) + " " + std::to_string(at.x) + " " +
                                                   std::to_string(at.y) + " down\n" + std::to_string(frame + 1) +
                                                   " " + std::to_string(at.x) + " " + std::to_string(at.y) + " up\n",
                                               error);
        ASSERT_TRUE(script.has_value()) << error;
        // Step 0 has no entry in the script, step 1 presses and step 2 releases. Each step comes
        // before its frame, so that frame already handles the touch. These three frames bypass
        // RunUntil: they neither step the auto start nor record progress.
        for (int drawn = 0; drawn < 3; ++drawn) {
            script->Step(drawn, engine::Input::Current());
            engine.Frame(1.0 / 30.0);
        }
    }

    // The order of these members matters: the client is built on the engine, so the engine is
    // declared first, which also makes it the last to be destroyed.
    engine::Engine engine;
    game::ClientApp app;
    game::TestBattleAutoStart autoStart;
    // One value for each frame RunUntil spent in the battle scene, in order, repeats included.
    std::vector<float> progress;
};

TEST_F(TestBattleTest, TheTrainingStageStartsWithTheTestHeroAloneAtItsCellAndNoSelectedEnemy)
{
    ASSERT_TRUE(RunUntil([this] { return InHeroPhase(); })) << "the test battle reaches the player's first turn";
    EXPECT_TRUE(autoStart.Pressed());
    EXPECT_TRUE(autoStart.Answered());

    const game::MatchServices* match = game::MatchServices::Instance();
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(match->TestMode());
    // The battle's stage is 2, while the map it shows has a stage number of its own, checked next
    // against a range rather than one value.
    EXPECT_EQ(match->StageID(), 2);
    EXPECT_GE(Battle()->MapStageID(), 101) << "the training stage shows a map of the first stages";
    EXPECT_LE(Battle()->MapStageID(), 109);

    std::vector<game::CharObject*> heroes =
        Battle()->chessFactory().GetHeroByPID(game::BattleGlobal::Instance().MyPlayerID());
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0]->chessPosition, (game::MapVector{3, 0}));
    EXPECT_EQ(Battle()->CurrentPlayer(), heroes[0]);
    EXPECT_EQ(Battle()->CurrentEnemy, nullptr);
    EXPECT_TRUE(Battle()->HeroesToSet().empty()) << "the hero's set-up pass came back and was applied";

    // The loading screen stayed up until the chain reached 1, through its steps.
    ASSERT_FALSE(progress.empty());
    // Equal neighbours count as sorted, so progress may rest on a step for many frames but may not
    // fall back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Progress is sampled once after each frame, so a step is found only if it still stands at the
    // end of some frame. The values are compared exactly, as the scene is to report these very
    // constants.
    for (float step : {game::SceneBattle::ProgressStart, game::SceneBattle::ProgressPanels, 1.0f})
        EXPECT_NE(std::find(progress.begin(), progress.end(), step), progress.end()) << step;
    // The percentage need not be complete when the hero phase begins: 80 is enough here, and the
    // next check gives it one more second to reach 100.
    EXPECT_GE(Battle()->SelfLoading(), 80);
    EXPECT_TRUE(RunUntil([] { return Battle()->SelfLoading() == 100; }, 30))
        << "a solo battle keeps its loading percentage locally, finally 100";
}

TEST_F(TestBattleTest, TheBattleScreenShowsTheRoundTheTimerAndTheEndTurnButton)
{
    ASSERT_TRUE(RunUntil([this] { return InHeroPhase(); }));
    game::PanelManager* panels = game::PanelManager::Instance();
    auto* hud = panels->GetPanel<game::PanelBattle>(game::PanelBattle::PanelName);
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->IsActive());
    // Asks for a refresh of the HUD, so that its labels are filled from the turn that is now
    // running.
    panels->MarkPanelDirty(game::PanelBattle::PanelName);
    ASSERT_TRUE(RunUntil([hud] { return hud->lbRoundTime->GetGameObject().ActiveSelf(); }, 30))
        << "the seconds show in the player's timed turn";
    EXPECT_EQ(hud->lbRound->Text(), game::GameData::GetUIString(game::PanelUiDefine::PANEL_BATTLE, 20, "1"));
    EXPECT_TRUE(hud->UIBtnTurn->ActiveInHierarchy()) << "the player has a turn to end";
    EXPECT_EQ(panels->GetPanel("Panel_battle_replay"), nullptr) << "and no replay to pace";
    // No frame runs between the wait above and this line, so the label is compared with the
    // seconds of the same moment.
    EXPECT_EQ(hud->lbRoundTime->Text(), std::to_string(Battle()->GetTurnRemainSeconds()));
}

TEST_F(TestBattleTest, EndTurnSendsOneShortSyncAndWarnsOnASecondPress)
{
    ASSERT_TRUE(RunUntil([this] { return InHeroPhase(); }));
    auto* hud = game::PanelManager::Instance()->GetPanel<game::PanelBattle>(game::PanelBattle::PanelName);
    ASSERT_NE(hud, nullptr);
    // The capture starts only now, so warnings logged during loading don't count. ElementsAre with
    // one matcher then demands exactly one warning: none from the first press, one from the
    // second.
    testing_support::LogCapture log;
    hud->OnClickFinishTurn(*hud->UIBtnTurn);
    // The second press has to come after the first sync is back, and before the turn has passed to
    // the computer.
    EXPECT_TRUE(RunUntil([] { return game::BattleGlobal::Instance().IsMyPlayerSync(); }, 10))
        << "one sync went out and came back";
    hud->OnClickFinishTurn(*hud->UIBtnTurn);
    EXPECT_THAT(log.Lines(engine::LogType::Warning), ElementsAre(EndsWith("over SendPlayerSyncTurn")));
    EXPECT_TRUE(RunUntil([this] { return !InHeroPhase(); }, 300)) << "the turn passes to the computer";
}

TEST_F(TestBattleTest, ATouchOnTheBoardIsTheCellUnderItInEitherView)
{
    ASSERT_TRUE(RunUntil([this] { return InHeroPhase(); }));
    const engine::Camera* camera = Battle()->FrontCamera();
    ASSERT_NE(camera, nullptr);
    // The view is passed to both conversions, so one camera serves for the two cases. Each cell
    // makes a round trip: to its world point, to the screen and back to a cell, which must be the
    // one it started from.
    for (bool upsideDown : {true, false}) {
        for (game::MapVector cell : {game::MapVector{0, 0}, game::MapVector{3, 0}, game::MapVector{5, 7},
                                     game::MapVector{2, 5}}) {
            SCOPED_TRACE(testing::Message() << "cell " << cell.x << "," << cell.y << " upside down " << upsideDown);
            const glm::vec3 centre = game::Map::MapToWorldPoint(cell, 1, upsideDown);
            const glm::vec3 screen = camera->WorldToScreenPoint(centre);
            const auto found = game::PanelBattle::CellAtScreenPoint(*camera, {screen.x, screen.y}, upsideDown);
            // The result is optional, so it is checked before it is dereferenced below.
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(*found, cell);
        }
    }
    // Far beside the board: the nearest edge cell.
    const glm::vec3 beside = camera->WorldToScreenPoint(game::Map::MapToWorldPoint({0, 0}, 1, true) +
                                                        glm::vec3(3.0f, 0.0f, 0.0f));
    // In the upside-down view, adding 3 to x at cell {0, 0} leads off the board. The point is
    // still answered with a cell, the corner it lies nearest to, and not with an empty result.
    EXPECT_EQ(game::PanelBattle::CellAtScreenPoint(*camera, {beside.x, beside.y}, true), (game::MapVector{0, 0}));
}

TEST_F(TestBattleTest, EveryOverheadBarStandsOverItsUnitAsTheBattleCameraSeesIt)
{
    ASSERT_TRUE(RunUntil([this] { return InHeroPhase(); }));
    // One more frame inside the phase, so the bars are read after an update there.
    engine.Frame(1.0 / 30.0);
    std::vector<glm::vec3> placed;
    for (game::CharObject* unit : Battle()->chessFactory().CharList()) {
        // Units without a visible bar or an anchor are skipped. If that were true of all of them
        // the loop would check nothing, which is why the number of placed bars is tested after it.
        const game::HPHandler* bar = unit->hpBar();
        if (!bar || !bar->GetGameObject().ActiveInHierarchy() || !bar->hpRoot || !unit->hpAnchor())
            continue;
        SCOPED_TRACE(testing::Message() << "unit " << unit->objID);
        const engine::Transform* space = bar->hpRoot->GetTransform().Parent();
        ASSERT_NE(space, nullptr);
        // The unit's anchor is carried over from the board to the interface, then into the space
        // of the bar's parent, so both points are compared in the same units.
        const glm::vec3 expected = space->InverseTransformPoint(
            Battle()->WorldToGridPoint(unit->hpAnchor()->GetTransform().Position()));
        const glm::vec3 leftBottom = space->InverseTransformPoint(bar->hpRoot->WorldCorners()[0]);
        // Corner 0 is the bar's lower left, and the bar is centred on the anchor: one 80 wide over
        // an anchor at x 100 has its left edge at 60. The tolerance of 1 leaves room for rounding.
        EXPECT_NEAR(leftBottom.x, expected.x - static_cast<float>(bar->hpRoot->Width() / 2), 1.0f);
        // Height needs no offset, as the bar's lower edge rests on the anchor.
        EXPECT_NEAR(leftBottom.y, expected.y, 1.0f);
        placed.push_back(leftBottom);
        // On screen the bar stands where the battle camera shows the unit's
        // anchor (the camera counts pixels from the bottom, the screen from the top).
        const engine::Camera* camera = Battle()->FrontCamera();
        ASSERT_NE(camera, nullptr);
        const glm::vec3 seen = camera->WorldToScreenPoint(unit->hpAnchor()->GetTransform().Position());
        const glm::vec2 screenSize{float(camera->TargetWidth()), float(camera->TargetHeight())};
        const glm::vec2 barOnScreen = engine::UIRoot::WorldToScreen(bar->hpRoot->WorldCorners()[0], screenSize);
        // Half the width times the widget's overall scale leads from the left corner back to the
        // middle of the bar, which is where the camera should see the anchor.
        EXPECT_NEAR(barOnScreen.x + float(bar->hpRoot->Width() / 2) * bar->hpRoot->GetTransform().LossyScale().x, seen.x, 2.0f);
        // The camera's y is turned over before comparing: on a target 1280 high, a point 300 from
        // the bottom lies 980 from the top.
        EXPECT_NEAR(barOnScreen.y, screenSize.y - seen.y, 2.0f);
    }
    ASSERT_GE(placed.size(), 2u) << "the training stage shows bars over its units";
    // The largest distance between two bars. The checks in the loop use the same conversion as
    // their yardstick, so a conversion that sent every unit to one point could still satisfy the
    // first of them; the spread would reveal it.
    float spread = 0.0f;
    for (const glm::vec3& a : placed)
        for (const glm::vec3& b : placed)
            spread = std::max(spread, glm::length(a - b));
    EXPECT_GT(spread, 100.0f) << "the bars spread over the board, not together in one place";
}

// "Your turn" stands clear of the board's top two rows as the battle camera
// shows them: placed over the enemy's row it hid the units the player was to
// look at.
TEST_F(TestBattleTest, TheTurnBannerStandsAboveTheBoardsTopTwoRows)
{
    game::PanelBattle* hud = nullptr;
    // The wait ends in the first frame that has the banner active, so it is measured while it
    // shows. The panel and its effect are tested first, since neither need exist while the battle
    // loads.
    ASSERT_TRUE(RunUntil([&hud] {
        hud = game::PanelManager::Instance()->GetPanel<game::PanelBattle>(game::PanelBattle::PanelName);
        return hud && hud->turnEffect && hud->turnEffect->ActiveInHierarchy();
    }));
    const engine::Camera* camera = Battle()->FrontCamera();
    ASSERT_NE(camera, nullptr);
    testing_support::ExpectTurnBannerAboveTheBoard(*hud->turnEffect, *camera);
}

TEST_F(TestBattleTest, TwoTapsOnACellInReachWalkTheHeroThere)
{
    // The phase alone is not enough: the board must also accept input, or the taps would be lost.
    ASSERT_TRUE(RunUntil([this] { return InHeroPhase() && Battle()->IsInputOpen(); }));
    engine.Frame(1.0 / 30.0);
    game::CharObject* hero = Battle()->CurrentPlayer();
    ASSERT_NE(hero, nullptr);
    // The state of the battle's random generator is kept to compare at the end. A single number
    // drawn for display would change it, and with it the battle's later results.
    const std::int32_t generator = Battle()->RandNum().State();
    const game::MapVector target{3, 1};
    // The player's own view decides where a cell lies on the screen, so the flag comes from the
    // battle and is not fixed here.
    const glm::vec3 screen = Battle()->FrontCamera()->WorldToScreenPoint(
        game::Map::MapToWorldPoint(target, 1, game::BattleGlobal::Instance().IsUpsideDown()));
    engine::UICamera* ui = engine::UICamera::Main();
    ASSERT_NE(ui, nullptr);
    // Both taps land on the same cell. Down and up are sent before one frame runs, unlike Tap,
    // which spreads them over two.
    for (int tap = 0; tap < 2; ++tap) {
        ui->TouchDown(1, {screen.x, screen.y});
        ui->TouchUp(1, {screen.x, screen.y});
        engine.Frame(1.0 / 30.0);
    }
    // Reaching the cell is not the end of the move: input must be open again too, so the generator
    // is compared only after the walk is over.
    EXPECT_TRUE(RunUntil([&] { return hero->chessPosition == target && Battle()->IsInputOpen(); }, 300))
        << "the move went out as the player's pass, came back and was walked";
    EXPECT_EQ(Battle()->RandNum().State(), generator) << "showing ranges and walking drew nothing";
}

TEST_F(TestBattleTest, ATapOnAnEmptyCellOutOfReachPlaysTheTapEffectWhereTheTouchMeetsTheBoard)
{
    ASSERT_TRUE(RunUntil([this] { return InHeroPhase() && Battle()->IsInputOpen(); }));
    engine.Frame(1.0 / 30.0);
    game::CharObject* hero = Battle()->CurrentPlayer();
    ASSERT_NE(hero, nullptr);
    const bool upsideDown = game::BattleGlobal::Instance().IsUpsideDown();
    // The empty cell furthest from the hero: out of its reach.
    game::MapVector target{-1, -1};
    // Starts below any real distance, so the first empty cell is accepted whatever its distance.
    int furthest = -1;
    for (int x = 0; x < game::MapVector::MAP_WIDTH; ++x) {
        for (int y = 0; y < game::MapVector::MAP_HEIGHT; ++y) {
            const game::MapVector cell{x, y};
            // Distance is counted in steps along the two axes. From a hero at {3, 0}, cell {0, 7}
            // is 3 + 7 = 10 away and {5, 7} is 2 + 7 = 9. Only a greater distance replaces the
            // target, so the first of several equal cells stays.
            const int distance = std::abs(cell.x - hero->chessPosition.x) + std::abs(cell.y - hero->chessPosition.y);
            if (distance > furthest && Battle()->chessFactory().GetCharObjsByPos(cell).empty()) {
                furthest = distance;
                target = cell;
            }
        }
    }
    // Proves that an empty cell was found at all and that it is far enough away to be out of
    // reach; otherwise the tap could start a move.
    ASSERT_GE(furthest, 6);
    const glm::vec3 centre = game::Map::MapToWorldPoint(target, 1, upsideDown);
    const glm::vec3 screen = Battle()->FrontCamera()->WorldToScreenPoint(centre);
    engine::Transform* container = game::EffectObject::GetEffectContainer();
    // Looks through the container's children anew on each call. Earlier pointers can't be kept for
    // this, as an effect that has ended leaves the container.
    auto taps = [container] {
        std::vector<engine::Transform*> found;
        for (engine::Transform* child : container->Children())
            if (child->GetGameObject().Name().find("fx_tap") != std::string::npos)
                found.push_back(child);
        return found;
    };
    // No tap effect may be left over, or the count after the touch would not belong to this touch.
    ASSERT_TRUE(taps().empty());
    const std::int32_t generator = Battle()->RandNum().State();
    engine::UICamera* ui = engine::UICamera::Main();
    ASSERT_NE(ui, nullptr);
    ui->TouchDown(1, {screen.x, screen.y});
    ui->TouchUp(1, {screen.x, screen.y});
    engine.Frame(1.0 / 30.0);
    const std::vector<engine::Transform*> played = taps();
    ASSERT_EQ(played.size(), 1u) << "one tap, one effect";
    // An empty path shows that the tap was not taken as the start of a walk.
    EXPECT_TRUE(hero->pathRecord.empty());
    const glm::vec3 at = played.front()->Position();
    // Across the board the effect sits on the centre of the cell; its height is that of the
    // board's surface and not the height of the point the touch was computed from.
    EXPECT_NEAR(at.x, centre.x, 1e-3f);
    EXPECT_NEAR(at.z, centre.z, 1e-3f);
    EXPECT_FLOAT_EQ(at.y, game::SceneBattle::BoardHeight);
    EXPECT_EQ(Battle()->RandNum().State(), generator) << "the effect drew nothing from the battle's generator";
    // Twenty frames are about 0.67 seconds, a little longer than the effect lasts.
    for (int frame = 0; frame < 20; ++frame)
        engine.Frame(1.0 / 30.0);
    EXPECT_TRUE(taps().empty()) << "gone after its half second";
}

TEST_F(TestBattleTest, AHitEffectZoomsTheFrontCameraTowardsItWithoutTouchingTheBattle)
{
    ASSERT_TRUE(RunUntil([this] { return InHeroPhase(); }));
    game::CameraZoom* zoom = game::CameraZoom::Current();
    ASSERT_NE(zoom, nullptr) << "the front camera carries the battle's zoom";
    EXPECT_EQ(&zoom->GetGameObject(), &Battle()->FrontCamera()->GetGameObject());
    EXPECT_EQ(zoom->battleCamera.Get(), Battle()->FrontCamera());
    EXPECT_FALSE(zoom->ChangesImage()) << "no zoom, no extra pass";
    const std::int32_t generator = Battle()->RandNum().State();
    // The hit row's template carries the zoom setter.
    ASSERT_TRUE(game::EffectObject::PlayEffect(10, game::Map::MapToWorldPoint({2, 3}, 1, false)));
    // Two frames are about 0.07 seconds, so the zoom of 0.1 seconds is still running when it is
    // checked. A third frame would reach its end.
    engine.Frame(1.0 / 30.0);
    engine.Frame(1.0 / 30.0);
    EXPECT_GT(zoom->zoomFactor, 0.0f) << "the setter started the zoom";
    EXPECT_TRUE(zoom->ChangesImage());
    // Six more frames bring the total to about 0.27 seconds, well past the end. The factor must
    // then be exactly 0, not just close to it.
    for (int frame = 0; frame < 6; ++frame)
        engine.Frame(1.0 / 30.0);
    EXPECT_EQ(zoom->zoomFactor, 0.0f) << "over after 0.1 s";
    EXPECT_EQ(Battle()->RandNum().State(), generator);
}

TEST_F(TestBattleTest, AShakeMovesTheBattleCamerasAndReturnsThemToRest)
{
    ASSERT_TRUE(RunUntil([this] { return InHeroPhase(); }));
    engine::Transform& front = Battle()->FrontCamera()->GetTransform();
    engine::Transform& back = Battle()->BackCamera()->GetTransform();
    // The rest positions are read before the shake starts, since later offsets are measured
    // against them.
    const glm::vec3 frontRest = front.LocalPosition();
    const glm::vec3 backRest = back.LocalPosition();
    const std::int32_t generator = Battle()->RandNum().State();
    Battle()->Shake(1.0f, 1.0f);
    float furthest = 0.0f;
    // Twenty frames are about 0.67 seconds, all within the part that shakes. The largest offset is
    // kept, because a single frame may happen to lie near the rest position.
    for (int frame = 0; frame < 20; ++frame) {
        engine.Frame(1.0 / 30.0);
        furthest = std::max(furthest, glm::length(front.LocalPosition() - frontRest));
    }
    EXPECT_GT(furthest, 0.01f) << "the first 0.7 s shake the camera";
    // Each axis may move by up to 0.1 at strength 1, so the furthest point is the corner of a
    // cube: 0.1 times the square root of 3, about 0.173. The small addition covers rounding.
    EXPECT_LE(furthest, 0.1f * std::sqrt(3.0f) + 1e-4f) << "by at most a tenth of the strength";
    // The total is now about 1.33 seconds, beyond the full second of the shake.
    for (int frame = 0; frame < 20; ++frame)
        engine.Frame(1.0 / 30.0);
    EXPECT_LT(glm::length(front.LocalPosition() - frontRest), 1e-4f) << "back at rest after 1 s";
    EXPECT_LT(glm::length(back.LocalPosition() - backRest), 1e-4f);
    EXPECT_EQ(Battle()->RandNum().State(), generator);
}

TEST_F(TestBattleTest, TheBoardShakesWhenThePlayersTimeRunsOut)
{
    ASSERT_TRUE(RunUntil([this] { return InHeroPhase(); }));
    engine::Transform& front = Battle()->FrontCamera()->GetTransform();
    const glm::vec3 rest = front.LocalPosition();
    // Up to 2400 frames, or 80 seconds of game time, for the player's clock to run down without a
    // move.
    ASSERT_TRUE(RunUntil([] { return Battle()->GetTurnRemainSeconds() == 1; }, 2400));
    // Compared exactly: until the time is up the camera must not have moved at all.
    EXPECT_EQ(front.LocalPosition(), rest) << "no shake while time is left";
    ASSERT_TRUE(RunUntil([&] { return front.LocalPosition() != rest; }, 60)) << "the shake at 0";
}

TEST_F(TestBattleTest, ABoardTouchBeforeThePlayersTurnIsDropped)
{
    // SetCamera comes before the hero phase, so the battle and its hero exist but it is not yet
    // the player's turn.
    ASSERT_TRUE(RunUntil([] { return Battle() && Battle()->CurState() == game::PhaseState::SetCamera; }));
    game::CharObject* hero = Battle()->CurrentPlayer();
    ASSERT_NE(hero, nullptr);
    const game::MapVector before = hero->chessPosition;
    // The three kinds of touch are given straight to the board handler, in the order of a drag
    // followed by a tap, so no screen position or panel can swallow them first.
    for (int type : {game::SceneBattle::InputDragStart, game::SceneBattle::InputDrag, game::SceneBattle::InputTap})
        Battle()->onMap({3, 1}, type);
    EXPECT_FALSE(Battle()->isDragging);
    EXPECT_FALSE(Battle()->Queue().isSending()) << "no command was built";
    ASSERT_TRUE(RunUntil([this] { return InHeroPhase(); }));
    // Compared only once the turn has begun, so a touch that was kept and carried out late would
    // show as well.
    EXPECT_EQ(hero->chessPosition, before);
}

// The end of a test battle: its report finds no server and shows the local
// result marked unconfirmed; leaving the result goes back to login with test
// mode off.
TEST_F(TestBattleTest, TheTrainingStagePlaysTheMusicOfItsStage)
{
    ASSERT_TRUE(RunUntil([this] { return InHeroPhase(); }));
    // The name is followed through the game data: the stage gives the number of its music, the
    // audio table gives the row, and the row gives the clip's name. The source that plays must
    // then hold that same clip.
    const game::StageGameData* stage = game::BattleGlobal::Instance().CurStageData();
    ASSERT_NE(stage, nullptr);
    const game::AudioGameData* audio = game::GameData::Instance().GetAudioData(stage->music);
    ASSERT_NE(audio, nullptr) << "the training stage names its own music";
    const std::string clip(audio->sename);
    EXPECT_EQ(clip, "asset/music/bgm_battle_field");

    const engine::AudioSource* music = game::AudioManager::Instance()->BgmSource();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    ASSERT_NE(music->clip, nullptr) << "the clip came from the built resources";
    EXPECT_EQ(music->clip->Name(), clip);
    // A clip can have the right name and yet hold no sound, so its length is checked too.
    EXPECT_GT(music->clip->Length(), 0.0f);
    EXPECT_EQ(game::AudioManager::Instance()->BgmName(), clip);
}

TEST_F(TestBattleTest, ADecidedTestBattleShowsTheUnsettledResultAndGoesBackToLoginWithTestModeOff)
{
    ASSERT_TRUE(RunUntil([] { return Battle() && Battle()->CurState() == game::PhaseState::Hero; }));
    ASSERT_NE(game::MatchServices::Instance(), nullptr);
    ASSERT_TRUE(game::MatchServices::Instance()->TestMode());
    EXPECT_TRUE(game::GameGlobal::TestMode) << "set by the test battle's entry";
    testing_support::LogCapture log;

    // As the stage script does when the local team wins.
    game::BattleGlobal::Instance().EventManager()->SetResulted();
    // The winner is set before the battle is stopped, so the result is there for the report that
    // follows.
    Battle()->SetBattleResult(game::BattleGlobal::Instance().MyPlayerTeamID());
    Battle()->stopBattle();
    const game::TestBattleReportServices* report = game::ServerBattleLauncher::Instance().LoopBackReport();
    ASSERT_NE(report, nullptr);
    // The report arrives some frames later. The checks below dereference this optional value, so
    // the test must not go on without it.
    ASSERT_TRUE(RunUntil([&] { return report->Shown().has_value(); }, 300));
    EXPECT_EQ(report->Shown()->winType, game::SceneBattle::WIN_TYPE_WIN);
    EXPECT_TRUE(report->Shown()->isUnconfirmed) << "no server settled it";
    EXPECT_EQ(report->Shown()->nBattleStageID, 2);
    // Other errors are not judged here; only the complaint about a missing server reply is ruled
    // out.
    for (const std::string& error : log.Lines(engine::LogType::Error))
        EXPECT_EQ(error.find("response NULL"), std::string::npos) << "a test battle expects no server: " << error;

    // The result screen shows the win, says that no server settled it, and
    // its next button goes back to login.
    game::PanelBattleSub* result = ResultShowing(&game::PanelBattleSub::WinPage, 300);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(game::PanelManager::Instance()->GetPanel<game::PanelBattle>(game::PanelBattle::PanelName)->IsActive())
        << "the HUD is hidden under the result";
    EXPECT_TRUE(result->lbUnconfirmed->GetGameObject().ActiveSelf());
    EXPECT_EQ(result->lbUnconfirmed->Text(),
              game::GameData::GetUIString(game::PanelUiDefine::PANEL_BATTLE_SUB, game::PanelBattleSub::UnconfirmedText));
    EXPECT_EQ(CurrentSceneName(), "battle") << "the battle stays under its result";
    // The next button is locked for a time after the page appears, so the click has to wait for
    // it.
    ASSERT_TRUE(RunUntil([&] { return !result->NextLocked(); }, 200));
    Click(result->btnNext.Get());

    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() != "battle"; }, 300));
    EXPECT_EQ(game::MatchServices::Instance(), nullptr) << "test mode is off";
    EXPECT_EQ(game::MatchServices::Instance(), nullptr);
    EXPECT_FALSE(game::GameGlobal::TestMode);
    // Either outcome counts as cleared: the scene's instance is gone, or it remains in its final
    // phase.
    EXPECT_TRUE(!Battle() || Battle()->CurState() == game::PhaseState::Gameover) << "the battle was cleared";
}

// The sample script of `client --headless --test-battle --touches
// tests/data/client/surrender.txt --frames 1100 --screenshot end.png`, played
// as the client's loop plays it: after the boot, then after every frame.
TEST_F(TestBattleTest, TheSampleSurrenderTouchesEndTheTrainingBattleOnTheLosePage)
{
    std::string error;
    std::optional<game::TouchScript> touches =
        game::TouchScript::Load(std::string(TACTICS_TEST_DATA_DIR) + "/client/surrender.txt", error);
    ASSERT_TRUE(touches.has_value()) << error;
    // Step 0 follows the boot, before any frame, so an entry for frame 0 would be pushed here.
    touches->Step(0, engine::Input::Current());
    // Touches are pushed after frame n and handled in frame n + 1. Nothing here waits for a
    // condition: the 1100 frames, about 37 seconds, run against the fixed frame numbers of the
    // script. A change to the length of loading or to an animation can make its touches miss.
    for (int drawn = 1; drawn <= 1100; ++drawn) {
        engine.Frame(1.0 / 30.0);
        autoStart.Step();
        touches->Step(drawn, engine::Input::Current());
    }
    ASSERT_NE(game::BattleGlobal::Instance().MyPlayer(), nullptr);
    EXPECT_TRUE(game::BattleGlobal::Instance().MyPlayer()->isLose());
    const game::PanelBattleSub* result =
        game::PanelManager::Instance()->GetPanel<game::PanelBattleSub>(game::PanelBattleSub::PanelName);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsActive());
    EXPECT_TRUE(result->LosePage->ActiveSelf());
    EXPECT_FALSE(result->WinPage->ActiveSelf());
}

TEST_F(TestBattleTest, WithASignedInPlayerTheResultsNextButtonGoesToTheLobbyAndKeepsTheSession)
{
    ASSERT_TRUE(RunUntil([this] { return InHeroPhase(); }));
    game::BattleGlobal::Instance().EventManager()->SetResulted();
    Battle()->SetBattleResult(game::BattleGlobal::Instance().MyPlayerTeamID());
    Battle()->stopBattle();
    game::PanelBattleSub* result = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            result = game::PanelManager::Instance()->GetPanel<game::PanelBattleSub>(game::PanelBattleSub::PanelName);
            return result && result->IsActive() && !result->IsDirty() && !result->NextLocked();
        },
        600));
    // The login state is a static that outlasts the test. It is set for the click alone, and both
    // outcomes are stored in locals so that it is put back before any check. An ASSERT between the
    // change and the restore could leave it changed for later tests.
    const game::eLoginState before = game::SceneGlobal::LoginState;
    game::SceneGlobal::LoginState = game::eLoginState::Scene;
    Click(result->btnNext.Get());
    const bool left = RunUntil([] { return CurrentSceneName() == "lobby"; }, 300);
    const game::eLoginState after = game::SceneGlobal::LoginState;
    game::SceneGlobal::LoginState = before;
    EXPECT_TRUE(left) << CurrentSceneName();
    EXPECT_EQ(after, game::eLoginState::Scene) << "the player was not signed out";
    EXPECT_FALSE(game::GameGlobal::TestMode);
    EXPECT_EQ(game::MatchServices::Instance(), nullptr);
}

TEST_F(TestBattleTest, TouchesPlayedAsTheTouchScriptPushesThemSurrenderThroughTheMenu)
{
    // Set by the helper and used again below, to see that the question was closed by the answer.
    game::PanelMsgbox* box = nullptr;
    ASSERT_NO_FATAL_FAILURE(SurrenderThroughTheMenu(box));

    // The surrender went out through the battle queue and came back: the
    // local player has lost, and with no player left on its side the
    // battle ends on the lose page (the training stage's script has no rule
    // of its own for that).
    ASSERT_TRUE(RunUntil(
        [] {
            const game::BattlePlayer* me = game::BattleGlobal::Instance().MyPlayer();
            return me && me->isLose();
        },
        300));
    EXPECT_FALSE(box->IsWaitingForAnswer());
    game::PanelBattleSub* result = ResultShowing(&game::PanelBattleSub::LosePage, 600);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->WinPage->ActiveSelf());
    const game::TestBattleReportServices* report = game::ServerBattleLauncher::Instance().LoopBackReport();
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(report->Shown().has_value());
    EXPECT_EQ(report->Shown()->winType, game::SceneBattle::WIN_TYPE_LOSE);
    // The teams are numbered 1 and 2, so 3 minus the player's team is the other one: 3 - 1 = 2 and
    // 3 - 2 = 1.
    EXPECT_EQ(Battle()->CurBattleResult(), 3 - game::BattleGlobal::Instance().MyPlayerTeamID())
        << "the computer's side wins";
}

// The result page after a surrender names the outcome: "Defeat", where it
// once showed only "Already owned: it turns into something else.".
TEST_F(TestBattleTest, AfterASurrenderTheResultPageNamesTheDefeatAtTheDesignSize)
{
    // The size is given here because the picture is compared with a stored one at the end. The
    // device is declared before the renderer that draws on it, so it is destroyed after it.
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    game::PanelMsgbox* box = nullptr;
    ASSERT_NO_FATAL_FAILURE(SurrenderThroughTheMenu(box));
    game::PanelBattleSub* result = ResultShowing(&game::PanelBattleSub::LosePage, 600);
    ASSERT_NE(result, nullptr);
    // Past the page's fade-in.
    RunUntil([] { return false; }, 60);
    ASSERT_TRUE(result->lbLoseTitle);
    EXPECT_EQ(result->lbLoseTitle->Text(), "Defeat");
    // Gathers the text of each visible label under the panel, so the old sentence would be found
    // in whichever label it stood.
    std::vector<std::string> shown;
    for (const engine::UILabel* label : result->GetGameObject().GetComponentsInChildren<engine::UILabel>())
        if (label->GetGameObject().ActiveInHierarchy() && !label->Text().empty()) shown.push_back(label->Text());
    EXPECT_THAT(shown, ::testing::Contains("Defeat"));
    EXPECT_THAT(shown, ::testing::Not(::testing::Contains("Already owned: it turns into something else.")));
    // The pixels are read back from the device, so the frame has to be rendered first.
    renderer.RenderFrame();
    testing_support::ExpectMatchesReference(device->ReadPixels(), "battle_result_surrender");
}

// The surrender question over the open battle menu: the box's shade dims
// the menu's toggles and takes their touches until the box is answered.
TEST_F(TestBattleTest, TheSurrenderQuestionsShadeDimsTheMenusTogglesAndTakesTheirTouches)
{
    auto device = engine::RenderDevice::Create({.headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    const glm::vec2 screen{float(device->LogicalWidth()), float(device->LogicalHeight())};
    game::PanelBattle* hud = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTheMenu(hud));
    // Battle grid, music and sound: the box's page covers the last two.
    std::vector<const engine::GameObject*> toggles;
    for (std::size_t i = 1; i <= 3; ++i) {
        ASSERT_NE(hud->btnMenuOption[i]->GetComponent<game::UISwitch>(), nullptr);
        toggles.push_back(hud->btnMenuOption[i].Get());
    }
    // Renders and measures without running an engine frame, so no animation moves on in between.
    // The results follow the order of `toggles`, which lets the same index be compared across the
    // three calls.
    const auto see = [&] {
        renderer.RenderFrame();
        const engine::Image frame = device->ReadPixels();
        std::vector<testing_support::ControlSeen> seen;
        for (const engine::GameObject* toggle : toggles)
            seen.push_back(testing_support::SeeControl(frame, *toggle, screen));
        return seen;
    };
    // The state before the question, as the measure for the dimming and for the recovery
    // afterwards.
    const std::vector<testing_support::ControlSeen> open = see();

    game::PanelMsgbox* box = nullptr;
    ASSERT_NO_FATAL_FAILURE(AskToSurrender(*hud, box));
    // Past the box's opening animation.
    RunUntil([] { return false; }, 30);
    const std::vector<testing_support::ControlSeen> asked = see();
    const testing_support::ScreenRect page = testing_support::PageOf(*box->_yesnoPage, screen);
    int shaded = 0;
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        testing_support::ExpectShadedAndBlocked(open[i], asked[i], *toggles[i], box->GetGameObject(), page);
        // Screen y grows downwards, so a toggle lies wholly above the page when its bottom is not
        // below the page's top: a bottom of 300 and a top of 420 add 1. At least one is needed,
        // since a toggle behind the page itself would not prove that the shade works.
        shaded += asked[i].rect.bottom <= page.top;
    }
    EXPECT_GE(shaded, 1) << "a toggle above the box's page, under its shade alone";
    // A tap on the battle grid's toggle changes nothing under the box.
    const bool grid = toggles[0]->GetComponent<game::UISwitch>()->Value();
    // This tap goes through the input at the toggle's own position, so the box has to catch it
    // there. The question must also stay open: the touch may not count as an answer.
    Tap(toggles[0]);
    EXPECT_EQ(toggles[0]->GetComponent<game::UISwitch>()->Value(), grid);
    EXPECT_TRUE(box->IsWaitingForAnswer());

    // Answered, the box leaves the toggles as bright and as touchable as before.
    Tap(box->_yesnoPageBtnNo.Get());
    // Waits until the box is inactive as well as answered, so its shade is gone before the last
    // picture.
    ASSERT_TRUE(RunUntil([&] { return !box->IsWaitingForAnswer() && !box->IsActive(); }, 120));
    RunUntil([] { return false; }, 15);
    const std::vector<testing_support::ControlSeen> answered = see();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        EXPECT_TRUE(testing_support::IsWithin(answered[i].touched, *toggles[i])) << toggles[i]->Name();
        // A margin of a fifth allows for small differences in the picture: a toggle of brightness
        // 0.5 must come back above 0.4.
        EXPECT_GT(answered[i].brightness, open[i].brightness * 0.8f) << toggles[i]->Name();
    }
    EXPECT_FALSE(game::BattleGlobal::Instance().MyPlayer()->isLose()) << "no surrender went out";
}

#else

TEST(TestBattleTest, AReleaseBuildHasNoTestBattle)
{
    // The client is not booted: the scenes are registered and the call is made directly through
    // the scene services.
    engine::Engine engine;
    game::ClientApp app(engine);
    app.RegisterScenes();
    // Captures from after the registration, so the one warning expected must come from the call
    // itself.
    testing_support::LogCapture log;
    game::SceneServices::Game().StartTestBattle();
    EXPECT_THAT(log.Lines(engine::LogType::Warning), ElementsAre(EndsWith("the test battle is not available yet")));
    // The warning alone would not do: no battle scene may have been created either.
    EXPECT_EQ(game::SceneBattle::Instance(), nullptr);
}

#endif

} // namespace
