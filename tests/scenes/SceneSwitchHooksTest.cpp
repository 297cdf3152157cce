/*
 * Checks that hooks run inside the SwitchScene call itself, in the order they were added, and that
 * a removal counts even while a round of hooks is running. The hooks write to the fixture's
 * journal, so the order of its strings is what the tests compare. Their ids are collected because
 * the hooks are registered through static calls and have to be taken out again after each test.
 */
#include "SceneTestWorld.h"

#include "scenes/SceneController.h"
#include "scenes/SceneSwitchHooks.h"

#include <gtest/gtest.h>

namespace {

using game::SceneSwitchHooks;
using scenes_testing::JournalScene;
using scenes_testing::SceneTestWorld;

class SceneSwitchHooksTest : public SceneTestWorld {
protected:
    SceneSwitchHooksTest() { RegisterScene<JournalScene>("lobby"); }
    ~SceneSwitchHooksTest() override {
        // The hooks capture this, so they must go before the base class destroys the journal. Ids
        // that a test already removed are passed to Remove a second time here.
        for (const int id : ids) SceneSwitchHooks::Remove(id);
    }

    int Add(const std::string& name) {
        const int id = SceneSwitchHooks::Add([this, name](const std::string& scene) {
            journal.Add(name + " before " + scene);
        });
        ids.push_back(id);
        return id;
    }

    std::vector<int> ids;
};

TEST_F(SceneSwitchHooksTest, TheHooksRunInTheirOrderAsSoonAsASwitchIsAskedFor) {
    Add("first");
    Add("second");
    game::SceneController::Instance()->SwitchScene("lobby");
    const std::vector<std::string> asked = {"first before lobby", "second before lobby"};
    EXPECT_EQ(journal.events, asked) << "before the switch task takes its first step";
    RunUntilSwitched();
    EXPECT_EQ(journal.events.front(), "first before lobby");
    EXPECT_EQ(Current()->SceneName(), "lobby");
}

TEST_F(SceneSwitchHooksTest, AHookRemovedBeforeItsTurnDoesNotRun) {
    int second = 0;
    // The id is captured by reference because the second hook does not exist yet; it is filled in
    // before BeforeSwitch runs this hook.
    ids.push_back(SceneSwitchHooks::Add([&second](const std::string&) { SceneSwitchHooks::Remove(second); }));
    second = Add("second");
    const int third = Add("third");
    SceneSwitchHooks::Remove(third);
    SceneSwitchHooks::BeforeSwitch("battle");
    EXPECT_TRUE(journal.events.empty());
}

} // namespace
