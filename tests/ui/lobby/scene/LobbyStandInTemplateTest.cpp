// A stand-in screen read from a template: its title, its value label and its
// buttons with the action each runs.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/UILabel.h"
#include "ui/lobby/scene/LobbySceneBuilder.h"
#include "ui/lobby/scene/LobbyScreens.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using game::LobbyStandInPanel;

class LobbyStandInTemplateTest : public ::testing::Test {
protected:
    LobbyStandInTemplateTest()
    {
        // The label's reader does nothing: the tests need the labels as targets for "@title" and
        // "@value", not for what they show.
        registry.Register<engine::UILabel>("UILabel", [](engine::UILabel&, const nlohmann::json&,
                                                         engine::TemplateContext&) {});
        game::RegisterLobbyComponents(registry);
    }

    // A stand-in whose buttons are `buttons`, over a title, a value label and two buttons.
    LobbyStandInPanel& Build(const nlohmann::json& buttons)
    {
        // With these braces the JSON is a list holding one object, the form "components" takes, so
        // both labels can share it.
        const nlohmann::json label = {{{"type", "UILabel"}}};
        nlohmann::json screen = {
            {"name", "Panel_standin"},
            {"components", {{{"type", "LobbyStandInPanel"}, {"title", "@title"}, {"value", "@value"}}}},
            {"children",
             {{{"name", "title"}, {"components", label}},
              {{"name", "value"}, {"components", label}},
              {{"name", "back"}},
              {{"name", "shop"}}}}};
        screen["components"][0]["buttons"] = buttons;
        parsed = engine::ObjectTemplate::Parse(screen.dump(), "Panel_standin", registry);
        EXPECT_TRUE(parsed);
        engine::GameObject* made = parsed->Instantiate();
        // Errors are taken after Instantiate. Bad buttons must not make the parse itself fail,
        // since the check above holds for both tests.
        errors = parsed->LastErrors();
        return *made->GetComponent<LobbyStandInPanel>();
    }

    // Members are destroyed in reverse order, so the template and the registry go before the
    // engine.
    engine::Engine engine;
    engine::ComponentRegistry registry;
    std::shared_ptr<engine::ObjectTemplate> parsed;
    std::vector<std::string> errors;
};

TEST_F(LobbyStandInTemplateTest, ItsButtonsAreReadInOrderEachWithItsObjectAndAction)
{
    LobbyStandInPanel& panel = Build(nlohmann::json::parse(
        R"([ { "object": "@back", "action": "close" }, { "object": "@shop", "action": "page:shop" } ])"));
    // Compared with an empty list rather than by size, so a failure prints the messages.
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(panel.title->GetGameObject().Name(), "title");
    EXPECT_EQ(panel.valueText->GetGameObject().Name(), "value");
    ASSERT_EQ(panel.buttons.size(), 2u);
    EXPECT_EQ(panel.buttons[0].object->Name(), "back");
    EXPECT_EQ(panel.buttons[0].action, "close");
    EXPECT_EQ(panel.buttons[1].object->Name(), "shop");
    EXPECT_EQ(panel.buttons[1].action, "page:shop");
}

TEST_F(LobbyStandInTemplateTest, AButtonOfTheWrongKindIsReportedAndTheOthersKeepTheirPlaces)
{
    // An action that is no text, and an entry that is no button, once threw
    // while the template was read.
    LobbyStandInPanel& panel = Build(nlohmann::json::parse(
        R"([ { "object": "@back", "action": 3 }, "@shop", { "object": "@shop", "action": "home" } ])"));
    // One error is for the number 3 given as an action, the other for the bare text "@shop", which
    // is no object with fields.
    EXPECT_EQ(errors.size(), 2u);
    ASSERT_EQ(panel.buttons.size(), 3u);
    EXPECT_EQ(panel.buttons[0].object->Name(), "back");
    EXPECT_EQ(panel.buttons[0].action, "") << "a button without its action runs none";
    // The bad entry stays as a button without an object, so "home" remains at index 2 instead of
    // moving up to 1.
    EXPECT_FALSE(panel.buttons[1].object);
    EXPECT_EQ(panel.buttons[2].action, "home");
}

} // namespace
