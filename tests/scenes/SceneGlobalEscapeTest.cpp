// The global scene's answer to the device's back key.

#include "SceneTestWorld.h"

#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "scenes/SceneGlobal.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class SceneGlobalEscapeTest : public scenes_testing::SceneTestWorld {
protected:
    // The quit action counts calls instead of ending the process, so a Yes can be checked.
    SceneGlobalEscapeTest() {
        object = engine::GameObject::Create("Global");
        engine::GameObject::DontDestroyOnLoad(object);
        object->AddComponent<SceneGlobal>();
        SceneGlobal::SetQuitAction([this] { ++quits; });
        for (const char* name : {"login", "lobby", "battle"}) RegisterScene<scenes_testing::JournalScene>(name);
    }
    // The quit action is static and its lambda holds this fixture's address, so it is taken back
    // before the fixture goes.
    ~SceneGlobalEscapeTest() override {
        SceneGlobal::SetQuitAction(nullptr);
        engine::GameObject::Destroy(object);
        Run(1);
    }
    // Clearing the journal drops what the switch itself recorded, so Boxes() counts from the entry
    // into the scene.
    void Enter(const std::string& name) {
        SceneController::Instance()->SwitchScene(name);
        RunUntilSwitched();
        ASSERT_EQ(Current()->SceneName(), name);
        journal.events.clear();
    }
    // rfind with position 0 matches at the start of the entry, so this is a prefix test that
    // ignores the text of the box.
    int Boxes() const {
        int boxes = 0;
        for (const std::string& event : journal.events) boxes += event.rfind("yes/no box", 0) == 0 ? 1 : 0;
        return boxes;
    }
    // The key is released again so that the next call is a fresh press. The extra frames leave
    // time for the box's answer to take effect.
    void PressEscape() {
        engine::Input::Current().Push(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
        Run(1);
        engine::Input::Current().Push(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
        Run(2);
    }

    engine::GameObject* object = nullptr;
    int quits = 0;
};

TEST_F(SceneGlobalEscapeTest, InLoginAndLobbyTheBackKeyAsksWhetherToQuit) {
    for (const char* name : {"login", "lobby"}) {
        Enter(name);
        global->customAnswer = MsgboxAck::No;
        PressEscape();
        EXPECT_EQ(Boxes(), 1) << name;
        EXPECT_EQ(quits, 0);
    }
    global->customAnswer = MsgboxAck::Yes;
    PressEscape();
    EXPECT_EQ(quits, 1);
}

TEST_F(SceneGlobalEscapeTest, InABattleOrDuringASwitchTheBackKeyDoesNothing) {
    Enter("battle");
    PressEscape();
    EXPECT_EQ(Boxes(), 0);
    Enter("lobby");
    // The switch is requested but not run to its end, so the key press falls into the middle of
    // it.
    SceneController::Instance()->SwitchScene("login");
    engine::Input::Current().Push(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
    Run(1);
    EXPECT_EQ(Boxes(), 0);
    EXPECT_EQ(quits, 0);
}

TEST_F(SceneGlobalEscapeTest, DuringATutorialOrOverAnOpenBoxTheBackKeyDoesNothing) {
    Enter("lobby");
    // With Yes prepared, a box shown by mistake would also raise the quit count. The final press,
    // with both flags cleared, shows that it was the flags that held the key back.
    global->customAnswer = MsgboxAck::Yes;
    global->tutorial = true;
    PressEscape();
    EXPECT_EQ(Boxes(), 0) << "a tutorial runs";
    global->tutorial = false;
    global->boxOpen = true;
    PressEscape();
    EXPECT_EQ(Boxes(), 0) << "a box is open";
    global->boxOpen = false;
    PressEscape();
    EXPECT_EQ(Boxes(), 1);
    EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace game
