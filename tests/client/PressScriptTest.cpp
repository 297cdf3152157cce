// The presses of --press: their arguments, and what each waits for before
// it presses an object by name.

#include "client/PressScript.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "panels/PanelTestWorld.h"
#include "support/LogCapture.h"

#include <fmt/format.h>

#ifdef TACTICS_DEVELOPMENT

#include "BootedClientTest.h"
#include "battle/SceneBattle.h"
#include "rules/board/CharObject.h"
#include "client/TestBattleAutoStart.h"
#include "scenes/SceneController.h"
#include "ui/battle/hud/PanelBattle.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

TEST(PressScriptTest, AnArgumentIsAPanelAndAPathOfNames)
{
    std::string error;
    const auto press = PressScript::Parse("Panel_frame/Root6/btnCmd", error);
    ASSERT_TRUE(press.has_value()) << error;
    EXPECT_EQ(press->panel, "Panel_frame");
    EXPECT_EQ(press->path, (std::vector<std::string>{"Root6", "btnCmd"}));
    EXPECT_EQ(press->text, "Panel_frame/Root6/btnCmd");

    const struct {
        const char* text;
        const char* error;
    } faults[] = {
        {"Panel_lobby", "expected PANEL/OBJECT"},
        {"Panel_lobby/", "\"\" is not a name of letters, digits, '_' and '-'"},
        {"/Hero03", "\"\" is not a name of letters, digits, '_' and '-'"},
        {"Panel_lobby//Hero03", "\"\" is not a name of letters, digits, '_' and '-'"},
        {"Panel_lobby/Hero 03", "\"Hero 03\" is not a name of letters, digits, '_' and '-'"},
        {"../x/y", "\"..\" is not a name of letters, digits, '_' and '-'"},
    };
    for (const auto& fault : faults) {
        EXPECT_FALSE(PressScript::Parse(fault.text, error).has_value()) << fault.text;
        EXPECT_EQ(error, fault.error) << fault.text;
    }
}

TEST(PressScriptTest, ABoardArgumentIsACellOfTheBoard)
{
    std::string error;
    const auto corner = PressScript::Parse("board/5,7", error);
    ASSERT_TRUE(corner.has_value()) << error;
    ASSERT_TRUE(corner->cell.has_value());
    EXPECT_EQ(*corner->cell, MapVector(5, 7));
    EXPECT_TRUE(corner->panel.empty());
    EXPECT_EQ(corner->text, "board/5,7");
    ASSERT_TRUE(PressScript::Parse("board/0,0", error).has_value()) << error;
    EXPECT_FALSE(PressScript::Parse("Panel_lobby/btnMenuStage", error)->cell.has_value())
        << "a panel's object is no cell";

    const std::string fault = "expected board/X,Y with a cell of the 6 by 8 board (X 0 to 5, Y 0 to 7)";
    for (const char* text : {"board/6,0", "board/0,8", "board/-1,0", "board/+1,0", "board/2", "board/2,", "board/,3",
                             "board/2,3,4", "board/a,b", "board/2 ,3", "board/", "board/2,3/x"}) {
        EXPECT_FALSE(PressScript::Parse(text, error).has_value()) << text;
        EXPECT_EQ(error, fault) << text;
    }
}

class PressScriptRunTest : public testing_support::BootedClientTest {
protected:
    static PressScript::Press Make(const char* text)
    {
        std::string error;
        return *PressScript::Parse(text, error);
    }
    // A step as the command line gives it ("--tap").
    static PressScript::Press Make(const char* flag, const char* text)
    {
        PressScript::Press press = Make(text);
        press.tap = std::string_view(flag) == "--tap";
        press.text = std::string(flag) + " " + text;
        return press;
    }
};

TEST_F(PressScriptRunTest, PressesWaitInTurnForTheirObjectTheirPanelAndTheCarousel)
{
    bool still = false;
    PressScript presses({Make("Panel_prelogin/test_battle"), Make("Panel_Msgbox/yesno/no")}, [&still] { return still; });
    ASSERT_TRUE(RunUntil(testing_support::PreloginArrived, 900));
    PanelBase* prelogin = PanelManager::Instance()->GetPanel("Panel_prelogin");
    ASSERT_NE(prelogin, nullptr);

    // A moving carousel holds every press back.
    for (int frame = 0; frame < 10; ++frame) {
        presses.Step();
        engine.Frame(FrameSeconds);
    }
    EXPECT_EQ(presses.Pressed(), 0u);

    // So does a panel that has yet to redraw.
    still = true;
    prelogin->MarkUIDirty();
    presses.Step();
    EXPECT_EQ(presses.Pressed(), 0u);
    ASSERT_TRUE(RunUntil([&] { return !prelogin->IsDirty(); }, 10));

    // The test battle's question comes; its "no" is pressed only once the
    // box has popped in and asks (touches in its pop-in are dropped).
    bool pressedBeforeItAsked = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            auto* box = PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName);
            const bool asking = box && box->IsWaitingForAnswer();
            const std::size_t before = presses.Pressed();
            presses.Step();
            if (before == 1 && presses.Pressed() == 2 && !asking)
                pressedBeforeItAsked = true;
            return presses.Done();
        },
        900));
    EXPECT_FALSE(pressedBeforeItAsked);
    EXPECT_TRUE(presses.Waiting().empty());
    // "No" is the training stage: the battle scene comes.
    EXPECT_TRUE(RunUntil(
        [] {
            const SceneBase* scene = SceneController::Instance()->CurScene();
            return scene && scene->SceneName() == "battle";
        },
        900));
}

TEST_F(PressScriptRunTest, AnObjectThatIsNotThereOrTakesNoTouchesIsNeverPressed)
{
    PressScript presses({Make("Panel_prelogin/no_such_button"), Make("Panel_prelogin/test_battle")});
    ASSERT_TRUE(RunUntil(testing_support::PreloginArrived, 900));
    for (int frame = 0; frame < 30; ++frame) {
        presses.Step();
        engine.Frame(FrameSeconds);
    }
    EXPECT_EQ(presses.Pressed(), 0u);
    EXPECT_EQ(presses.Waiting(), (std::vector<std::string>{"Panel_prelogin/no_such_button", "Panel_prelogin/test_battle"}));
    EXPECT_FALSE(PanelManager::Instance()->PanelIsActive(PanelMsgbox::PanelName))
        << "the press behind the missing one waits for it";
}

// The training battle, started as --test-battle starts it.
class PressScriptBattleTest : public PressScriptRunTest {
protected:
    void AfterFrame() override { autoStart.Step(); }
    TestBattleAutoStart autoStart;
};

// The battle screen's Menu shows from the intro camera on, but the menu
// opens only once the battle has begun: a press made during the intro was
// lost, and the presses behind it waited for a menu that never opened.
TEST_F(PressScriptBattleTest, TheBattleMenuIsPressedOnceTheBattleHasBegunAndOpens)
{
    PressScript presses({Make("Panel_battle_main/btnMenu")});
    PhaseState pressedIn = PhaseState::Gameover;
    bool sawTheIntro = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const SceneBattle* battle = SceneBattle::Instance();
            const auto* hud = PanelManager::Instance()->GetPanel<PanelBattle>(PanelBattle::PanelName);
            if (battle && hud && hud->IsActive() && battle->CurState() <= PhaseState::SetCamera &&
                PressScript::Target(Make("Panel_battle_main/btnMenu")) == nullptr && hud->btnMenu &&
                hud->btnMenu->ActiveInHierarchy())
                sawTheIntro = true;
            presses.Step();
            if (presses.Done() && pressedIn == PhaseState::Gameover && battle)
                pressedIn = battle->CurState();
            return presses.Done();
        },
        1800));
    EXPECT_TRUE(sawTheIntro) << "the button shows while the intro runs, and is not pressed then";
    EXPECT_GT(pressedIn, PhaseState::SetCamera);
    RunUntil([] { return false; }, 2);
    const auto* hud = PanelManager::Instance()->GetPanel<PanelBattle>(PanelBattle::PanelName);
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->tfMenuPage);
    EXPECT_TRUE(hud->tfMenuPage->ActiveSelf()) << "the press opened the menu";
}

// A tap on the board goes down at the cell's drawn centre through the
// engine's input, once the battle has begun and the hero may act, and the
// battle screen hands the board the cell under it; a camera still moving
// holds it back; a cover drawn over the board takes the touch instead, and
// one warning says so.
TEST_F(PressScriptBattleTest, ABoardTapTouchesTheCellWhereTheBoardIsDrawnOnceItStandsStill)
{
    auto hud = [] { return PanelManager::Instance()->GetPanel<PanelBattle>(PanelBattle::PanelName); };
    // The hero the battle shows is the player's, its turn open, nothing of
    // its last action playing.
    auto HeroMayAct = [] {
        const SceneBattle* battle = SceneBattle::Instance();
        const CharObject* hero = battle ? battle->CurrentPlayer() : nullptr;
        return battle && battle->IsInputOpen() && hero && hero->isMyPlayerControl() && hero->IsActionDone();
    };
    testing_support::LogCapture log;
    std::vector<std::pair<MapVector, int>> codes;
    bool heroMayActAtEveryCode = true;
    auto tapping = [&](PressScript& script, int limit) {
        return RunUntil(
            [&] {
                if (PanelBattle* screen = hud(); screen && !screen->onBoardCode) {
                    screen->onBoardCode = [&](MapVector cell, int code) {
                        codes.emplace_back(cell, code);
                        heroMayActAtEveryCode = heroMayActAtEveryCode && HeroMayAct();
                    };
                }
                script.Step();
                return script.Done();
            },
            limit);
    };
    PressScript first({Make("--tap", "board/3,2")});
    ASSERT_TRUE(tapping(first, 1800));
    RunUntil([] { return false; }, 2);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].first, MapVector(3, 2));
    EXPECT_EQ(codes[0].second, BoardInputFilter::Touch);
    EXPECT_TRUE(heroMayActAtEveryCode);
    const std::vector<std::string> taken = log.Lines(engine::LogType::Log);
    EXPECT_EQ(std::count_if(taken.begin(), taken.end(),
                            [](const std::string& line) { return line.ends_with("--tap: board/3,2"); }),
              1);

    // The battle camera drifts: the cell's point moves under the finger.
    SceneBattle* battle = SceneBattle::Instance();
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->FrontCamera(), nullptr);
    engine::Transform& view = battle->FrontCamera()->GetTransform();
    PressScript second({Make("--tap", "board/1,5")});
    for (int frame = 0; frame < 12; ++frame) {
        view.SetLocalPosition(view.LocalPosition() + glm::vec3(0.01f, 0.0f, 0.0f));
        second.Step();
        engine.Frame(FrameSeconds);
    }
    EXPECT_EQ(second.Pressed(), 0u) << "the board moves";
    ASSERT_TRUE(tapping(second, 60));
    RunUntil([] { return false; }, 2);
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[1].first, MapVector(1, 5)) << "the cell under the finger where the board stands now";

    // A shade over the whole screen, in front of the board.
    engine::GameObject* shade = engine::GameObject::Create("shade", &hud()->GetGameObject().GetTransform());
    shade->SetLayer(hud()->GetGameObject().Layer());
    auto* sprite = shade->AddComponent<engine::UISprite>();
    sprite->SetDimensions(4000, 4000);
    sprite->SetDepth(10000);
    sprite->SetCollider(true);
    PressScript third({Make("--tap", "board/3,2")});
    ASSERT_TRUE(tapping(third, 60));
    RunUntil([] { return false; }, 2);
    EXPECT_EQ(codes.size(), 2u) << "the board took no touch";
    const std::vector<std::string> warned = log.Lines(engine::LogType::Warning);
    EXPECT_EQ(std::count_if(warned.begin(), warned.end(),
                            [](const std::string& line) {
                                return line.find("--tap: board/3,2: the touch at ") != std::string::npos &&
                                       line.ends_with(" reached Panel_battle_main/shade, not the board");
                            }),
              1)
        << "one line names what took it";
}

class TypeScriptTest : public panel_testing::PanelTestWorld {};

TEST_F(TypeScriptTest, ATypingStepReplacesTheInputsTextInTurnAndAnObjectWithoutAnInputIsPassedOver)
{
    auto* panel = MakePanel("Panel_typing", {10});
    panel->SetActive(true);
    engine::GameObject* field = MakeButton("field", &panel->GetGameObject());
    auto* input = field->AddComponent<engine::UIInput>();
    input->SetValue("old");
    MakeButton("plain", &panel->GetGameObject(), 200.0f);
    std::string error;
    auto typing = *PressScript::Parse("Panel_typing/field", error);
    typing.typed = "hi";
    auto plain = *PressScript::Parse("Panel_typing/plain", error);
    plain.typed = "lost";
    PressScript script({typing, plain});
    for (int frame = 0; frame < 12 && !script.Done(); ++frame) {
        script.Step();
        Run(1);
    }
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(input->Value(), "hi");
}

TEST_F(TypeScriptTest, ALookingStepWaitsInTurnForTheLabelToShowItsTextAndPressesNothing)
{
    auto* panel = MakePanel("Panel_looking", {12});
    panel->SetActive(true);
    engine::GameObject* line = engine::GameObject::Create("line", &panel->GetGameObject().GetTransform());
    auto* label = line->AddComponent<engine::UILabel>();
    label->SetText("[ff0000]h[-]");
    engine::GameObject* button = MakeButton("after", &panel->GetGameObject(), 200.0f);
    int clicks = 0;
    engine::UIEventListener::Get(*button)->onClick.Add([&clicks](engine::GameObject&) { ++clicks; });
    std::string error;
    auto looking = *PressScript::Parse("Panel_looking/line", error);
    looking.expected = "hi";
    PressScript script({looking, *PressScript::Parse("Panel_looking/after", error)});
    for (int frame = 0; frame < 12; ++frame) {
        script.Step();
        Run(1);
    }
    EXPECT_EQ(script.Pressed(), 0u) << "the label does not read the text yet";
    EXPECT_EQ(clicks, 0) << "and the press behind it waits";
    label->SetText("[ff0000]hi[-]");
    for (int frame = 0; frame < 12 && !script.Done(); ++frame) {
        script.Step();
        Run(1);
    }
    EXPECT_TRUE(script.Done()) << "markup aside, the text is shown";
    EXPECT_EQ(clicks, 1);
}

// "*" waits for a label that shows any text: an empty or a hidden one does not.
TEST_F(TypeScriptTest, ALookingStepForAnyTextWaitsForALabelThatShowsSomething)
{
    auto* panel = MakePanel("Panel_clock", {12});
    panel->SetActive(true);
    engine::GameObject* clock = engine::GameObject::Create("clock", &panel->GetGameObject().GetTransform());
    auto* label = clock->AddComponent<engine::UILabel>();
    std::string error;
    auto looking = *PressScript::Parse("Panel_clock/clock", error);
    looking.expected = std::string(PressScript::AnyText);
    PressScript script({looking});
    auto play = [&] {
        for (int frame = 0; frame < 12 && !script.Done(); ++frame) {
            script.Step();
            Run(1);
        }
    };
    play();
    EXPECT_EQ(script.Pressed(), 0u) << "an empty label";
    label->SetText("59");
    clock->SetActive(false);
    play();
    EXPECT_EQ(script.Pressed(), 0u) << "a hidden label";
    clock->SetActive(true);
    play();
    EXPECT_TRUE(script.Done());
}

// A picture without words (a lesson's bubble whose text the design data
// lacks, the pointing hand): "*" waits until any of it is drawn; a label
// without text still waits, and another text than "*" never meets a picture.
TEST_F(TypeScriptTest, ALookingStepForAnythingWaitsForAPictureWithoutALabelToBeDrawn)
{
    auto* panel = MakePanel("Panel_bubbles", {12});
    panel->SetActive(true);
    engine::GameObject* bubble = MakeButton("bubble", &panel->GetGameObject());
    bubble->SetActive(false);
    engine::GameObject* empty = engine::GameObject::Create("empty", &panel->GetGameObject().GetTransform());
    empty->AddComponent<engine::UILabel>();
    std::string error;
    auto anything = [&](const char* text, const char* shown) {
        auto looking = *PressScript::Parse(text, error);
        looking.expected = std::string(shown);
        return looking;
    };
    auto play = [&](PressScript& script) {
        for (int frame = 0; frame < 12 && !script.Done(); ++frame) {
            script.Step();
            Run(1);
        }
    };
    PressScript script({anything("Panel_bubbles/bubble", "*")});
    play(script);
    EXPECT_EQ(script.Pressed(), 0u) << "a hidden picture";
    bubble->SetActive(true);
    bubble->GetTransform().SetLocalPosition({0.0f, -5000.0f, 0.0f});
    play(script);
    EXPECT_EQ(script.Pressed(), 0u) << "a picture off the screen";
    bubble->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    play(script);
    EXPECT_TRUE(script.Done()) << "drawn";

    PressScript words({anything("Panel_bubbles/bubble", "hi"), anything("Panel_bubbles/empty", "*")});
    play(words);
    EXPECT_EQ(words.Pressed(), 0u) << "a picture shows no words";
    PressScript blank({anything("Panel_bubbles/empty", "*")});
    play(blank);
    EXPECT_EQ(blank.Pressed(), 0u) << "a label without text shows nothing";
}

TEST_F(TypeScriptTest, AListenedButtonWithItsColliderSwitchedOffWaitsUntilItIsOn)
{
    auto* panel = MakePanel("Panel_fading", {11});
    panel->SetActive(true);
    engine::GameObject* button = MakeButton("buy", &panel->GetGameObject());
    int clicks = 0;
    engine::UIEventListener::Get(*button)->onClick.Add([&clicks](engine::GameObject&) { ++clicks; });
    // A group fading in keeps the collider off until it is fully shown.
    button->GetComponent<engine::UISprite>()->SetCollider(false);
    std::string error;
    PressScript script({*PressScript::Parse("Panel_fading/buy", error)});
    for (int frame = 0; frame < 12; ++frame) {
        script.Step();
        Run(1);
    }
    EXPECT_EQ(script.Pressed(), 0u);
    button->GetComponent<engine::UISprite>()->SetCollider(true);
    for (int frame = 0; frame < 12 && !script.Done(); ++frame) {
        script.Step();
        Run(1);
    }
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(clicks, 1);
}

// Taps (--tap): a finger at the object's drawn centre through the engine's
// input, which the camera's hit test hands to whatever is drawn on top.
class TapScriptTest : public panel_testing::PanelTestWorld {
protected:
    static PressScript::Press Tap(const char* text)
    {
        std::string error;
        PressScript::Press press = *PressScript::Parse(text, error);
        press.tap = true;
        press.text = std::string("--tap ") + text;
        return press;
    }
    // Steps the script and the frames until it is done, at most `limit` frames.
    void Play(PressScript& script, int limit = 30)
    {
        for (int frame = 0; frame < limit && !script.Done(); ++frame) {
            script.Step();
            Run(1);
        }
    }
    engine::GameObject* Listened(const std::string& name, engine::GameObject* parent, float x, int& clicks)
    {
        engine::GameObject* button = MakeButton(name, parent, x);
        engine::UIEventListener::Get(*button)->onClick.Add([&clicks](engine::GameObject&) { ++clicks; });
        return button;
    }
    std::vector<std::string> Lines(engine::LogType type, const std::string& part) const
    {
        std::vector<std::string> found;
        for (const std::string& line : log.Lines(type))
            if (line.find(part) != std::string::npos) found.push_back(line);
        return found;
    }
    testing_support::LogCapture log;
};

TEST_F(TapScriptTest, ATapClicksTheObjectAtItsDrawnCentreAndACoverDrawnOverItTakesTheTouchInstead)
{
    auto* panel = MakePanel("Panel_tapping", {10});
    panel->SetActive(true);
    int buys = 0, shades = 0, hidden = 0;
    Listened("buy", &panel->GetGameObject(), 200.0f, buys);
    PressScript first({Tap("Panel_tapping/buy")});
    Play(first);
    ASSERT_TRUE(first.Done());
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(Lines(engine::LogType::Log, "--tap: Panel_tapping/buy").size(), 1u);
    EXPECT_TRUE(Lines(engine::LogType::Warning, "--tap").empty());

    // A shade of a panel in front lies over the right half of the button.
    auto* cover = MakePanel("Panel_cover", {20});
    cover->SetActive(true);
    Listened("shade", &cover->GetGameObject(), 250.0f, shades);
    PressScript second({Tap("Panel_tapping/buy")});
    Play(second);
    ASSERT_TRUE(second.Done());
    EXPECT_EQ(buys, 1) << "the button under the shade is not touched";
    EXPECT_EQ(shades, 1);
    const glm::vec2 centre = ScreenPoint(200.0f);
    EXPECT_EQ(Lines(engine::LogType::Warning, "--tap").size(), 1u);
    EXPECT_EQ(Lines(engine::LogType::Warning, fmt::format("--tap: Panel_tapping/buy: the touch at {0:.0f},{1:.0f} "
                                                          "reached Panel_cover/shade, not Panel_tapping/buy",
                                                          centre.x, centre.y))
                  .size(),
              1u)
        << "one line names both";

    // A picture on a layer no camera hands touches to covers the button as
    // well: the touch reaches nothing.
    cover->SetActive(false);
    auto* veil = MakePanel("Panel_veil", {30});
    veil->SetActive(true);
    engine::GameObject* glass = Listened("glass", &veil->GetGameObject(), 200.0f, hidden);
    glass->SetLayer(UILayer + 1);
    PressScript third({Tap("Panel_tapping/buy")});
    Play(third);
    ASSERT_TRUE(third.Done());
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(Lines(engine::LogType::Warning, "reached nothing, not Panel_tapping/buy").size(), 1u);
}

TEST_F(TapScriptTest, ATapWaitsWhileTheSceneTakesNoTouchesAndWhileNothingOfTheObjectIsDrawn)
{
    auto* panel = MakePanel("Panel_waiting", {10});
    panel->SetActive(true);
    int clicks = 0;
    engine::GameObject* button = Listened("go", &panel->GetGameObject(), 0.0f, clicks);
    // Below the bottom edge of the screen.
    button->GetTransform().SetLocalPosition({0.0f, -900.0f, 0.0f});
    camera->eventReceiverMask = 0;
    PressScript script({Tap("Panel_waiting/go")});
    Play(script, 12);
    EXPECT_EQ(script.Pressed(), 0u) << "the scene's input is locked";
    EXPECT_TRUE(Lines(engine::LogType::Warning, "drawn").empty()) << "the lock is looked at first";
    camera->eventReceiverMask = 1u << UILayer;
    Play(script, 12);
    EXPECT_EQ(script.Pressed(), 0u) << "the button lies off the screen";
    EXPECT_EQ(Lines(engine::LogType::Warning, "--tap Panel_waiting/go: waits: nothing of the object is drawn").size(), 1u)
        << "said once";
    button->GetTransform().SetLocalPosition({0.0f, -600.0f, 0.0f});
    Play(script);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(clicks, 1) << "the finger lands on the part that shows";
    EXPECT_EQ(Lines(engine::LogType::Log, "--tap: Panel_waiting/go").size(), 1u);
}

// A button that grows in (a group of the lobby's match room shown anew) is
// tapped only once it stands still at its size, where a finger finds it, and
// its collider is on (a group keeps its buttons' colliders off until it is
// shown).
TEST_F(TapScriptTest, ATapWaitsForItsButtonToStandStillWhereItIsDrawnWithItsColliderOn)
{
    auto* panel = MakePanel("Panel_growing", {10});
    panel->SetActive(true);
    int clicks = 0;
    engine::GameObject* button = Listened("start", &panel->GetGameObject(), 0.0f, clicks);
    auto* sprite = button->GetComponent<engine::UISprite>();
    PressScript script({Tap("Panel_growing/start")});
    for (int frame = 0; frame < 50 && !script.Done(); ++frame) {
        // Growing for ten frames, then still with its collider off for ten.
        button->GetTransform().SetLocalScale(glm::vec3(std::min(1.0f, 0.1f * static_cast<float>(frame + 1))));
        sprite->SetCollider(frame >= 20);
        if (frame < 20) {
            EXPECT_EQ(script.Pressed(), 0u) << "frame " << frame << (frame < 10 ? ": still growing" : ": collider off");
        }
        script.Step();
        Run(1);
    }
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Lines(engine::LogType::Warning, "--tap").empty()) << "the touch reached the button";
}

// A side menu whose buttons slide in one after another (the shop's) holds
// each button still at its start, under the page beside it, while its move
// waits out its delay: the tap waits for the move and lands where the button
// comes to rest.
TEST_F(TapScriptTest, ATapWaitsForAMoveOfItsButtonThatWaitsOutItsDelay)
{
    auto* panel = MakePanel("Panel_sliding", {10});
    panel->SetActive(true);
    auto* page = MakePanel("Panel_page", {20});
    page->SetActive(true);
    int clicks = 0, pageTouches = 0;
    Listened("cards", &page->GetGameObject(), 200.0f, pageTouches);
    engine::GameObject* button = Listened("menu", &panel->GetGameObject(), 200.0f, clicks);
    // A third of a second at the start (ten frames), then a quarter of a second on the way.
    engine::ObjectTweens::LocalMove(button->GetTransform(), {-200.0f, 0.0f, 0.0f}, 0.25f).get()->SetDelay(1.0f / 3.0f);
    PressScript script({Tap("Panel_sliding/menu")});
    for (int frame = 0; frame < 10; ++frame) {
        script.Step();
        Run(1);
        EXPECT_EQ(script.Pressed(), 0u) << "frame " << frame << ": the move waits out its delay";
    }
    Play(script);
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pageTouches, 0);
    EXPECT_TRUE(Lines(engine::LogType::Warning, "--tap").empty()) << "the touch reached the button";
    EXPECT_EQ(button->GetTransform().LocalPosition().x, -200.0f);
}

} // namespace
} // namespace game

#endif // TACTICS_DEVELOPMENT
