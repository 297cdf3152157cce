// The presses of --press: their arguments, and what each waits for before
// it presses an object by name.

#include "client/PressScript.h"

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
#include "client/TestBattleAutoStart.h"
#include "scenes/SceneController.h"
#include "ui/battle/hud/PanelBattle.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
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

class PressScriptRunTest : public testing_support::BootedClientTest {
protected:
    static PressScript::Press Make(const char* text)
    {
        std::string error;
        return *PressScript::Parse(text, error);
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

} // namespace
} // namespace game

#endif // TACTICS_DEVELOPMENT
