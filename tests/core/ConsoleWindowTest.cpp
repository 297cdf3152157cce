/*
 * Runs the console window inside a real engine, stepping whole frames and steering it through the
 * acceleration of the current input. A shake passes from the input to the window during a frame,
 * and typed text and log lines show up in the labels after a further frame. The tests therefore
 * set a state, run frames and only then look at the window.
 */
#include "core/ConsoleWindow.h"

#include <gtest/gtest.h>

#include "core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/system/Log.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace game {
namespace {

class ConsoleWindowTest : public testing::Test {
protected:
    // The members are built before this body runs, so the engine exists when the objects are
    // created. Old console state is cleared before the window is added.
    ConsoleWindowTest()
    {
        Console::ClearAll();
        engine::GameObject* rootObject = engine::GameObject::Create("UI Root");
        rootObject->AddComponent<engine::UIRoot>();
        rootObject->AddComponent<engine::UIPanel>();
        engine::GameObject* holder = engine::GameObject::Create("Console", &rootObject->GetTransform());
        window = holder->AddComponent<ConsoleWindow>();
        Console::AddCommand("say", "repeat", [](const std::string& line) { return ConsoleResult::Ok("said " + line); }, "h");
    }
    ~ConsoleWindowTest() override { Console::ClearAll(); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            engine.Frame(1.0 / 60);
        }
    }
    // One frame of jolt toggles the window, then 60 frames at rest let a full second pass. That
    // outlasts the lock, so the next Shake is accepted.
    void Shake()
    {
        engine::Input::Current().SetAcceleration({3.0f, -1.0f, 0.0f});
        Frames(1);
        engine::Input::Current().SetAcceleration({0.0f, -1.0f, 0.0f});
        Frames(60);
    }

    // Declared first, so it is built before the console and destroyed after it.
    engine::Engine engine;
    Console console;
    ConsoleWindow* window = nullptr;
};

TEST_F(ConsoleWindowTest, StartsHiddenAndAShakeShowsAndHidesIt)
{
    // The resting value is set before the first frame, so that start-up is not taken for a shake.
    engine::Input::Current().SetAcceleration({0.0f, -1.0f, 0.0f});
    Frames(2);
    EXPECT_FALSE(window->Window()->ActiveSelf());
    Shake();
    EXPECT_TRUE(window->Window()->ActiveSelf());
    Shake();
    EXPECT_FALSE(window->Window()->ActiveSelf());
}

TEST_F(ConsoleWindowTest, AJoltHeldAcrossFramesTogglesOnceAndTypingIsNeverInterrupted)
{
    const glm::vec3 rest(0.0f, -1.0f, 0.0f);
    engine::Input::Current().SetAcceleration(rest);
    Frames(2);
    engine::Input::Current().SetAcceleration({3.0f, -1.0f, 0.0f});
    Frames(30);  // half a second of shaking: within the lock-out
    EXPECT_TRUE(window->Window()->ActiveSelf());
    engine::Input::Current().SetAcceleration(rest);
    Frames(60);

    // A selected input field counts as typing. The ignored shake still locks, but Shake waits long
    // enough for the one after deselection to work.
    window->InputField()->SetSelected(true);
    Shake();
    EXPECT_TRUE(window->Window()->ActiveSelf()) << "a shake while typing leaves the console open";
    window->InputField()->SetSelected(false);
    Shake();
    EXPECT_FALSE(window->Window()->ActiveSelf());
}

TEST_F(ConsoleWindowTest, ShowsLogLinesAndRunsWhatIsTyped)
{
    Frames(1);
    Shake();
    engine::Log::Warning("low memory");
    Frames(1);
    EXPECT_NE(window->OutputLabel()->Text().find("[FFDE24]WARN  [-]low memory"), std::string::npos)
        << window->OutputLabel()->Text();
    window->InputField()->SetValue("sa");
    EXPECT_EQ(window->CandidateLabel()->Text(), "");  // refreshed next frame
    Frames(1);
    EXPECT_EQ(window->CandidateLabel()->Text(), "say repeat\n");
    EXPECT_TRUE(window->CandidateLabel()->GetGameObject().ActiveSelf());
    window->InputField()->SetValue("say hi");
    window->InputField()->Submit();
    // The frame after Submit refreshes the labels: the field is empty by then, and the candidate
    // label is switched off rather than left blank.
    Frames(1);
    EXPECT_EQ(window->InputField()->Value(), "");
    EXPECT_FALSE(window->CandidateLabel()->GetGameObject().ActiveSelf()) << "nothing to suggest";
    // The reference stays usable because no further frame changes the label before the check.
    const std::string& shown = window->OutputLabel()->Text();
    EXPECT_NE(shown.find("said say hi"), std::string::npos) << shown;
}

} // namespace
} // namespace game
