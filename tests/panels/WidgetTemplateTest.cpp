/*
 * Builds objects from JSON templates and checks that the widget components arrive with the values
 * written there. Build parses the text, keeps the template and instantiates it below the UI root;
 * the tests then read the component fields and the template's list of errors. One test covers a
 * template without mistakes, the other one with a mistake in each component, where building must
 * go on regardless.
 */
#include "WidgetTestScene.h"

#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "panels/UIEffectTriggers.h"
#include "panels/UISwitch.h"
#include "panels/UITextureAnimation.h"

namespace {

class WidgetTemplateTest : public widget_testing::WidgetScene {
protected:
    // The base scene has already registered the widget components; the templates here also use the
    // engine's own labels, sprites and textures, which need this second registration.
    WidgetTemplateTest() { engine::RegisterUIComponents(engine::ComponentRegistry::Shared()); }
    engine::GameObject* Build(const std::string& json) {
        made = engine::ObjectTemplate::Parse(json, "Panel_widgets", engine::ComponentRegistry::Shared());
        // Text that cannot be parsed gives null, which the tests catch with a fatal check before
        // they use the object.
        if (!made) return nullptr;
        return made->Instantiate(&rootObject->GetTransform());
    }
    // Kept after Build returns because the errors of the instantiation are read from it.
    std::shared_ptr<engine::ObjectTemplate> made;
};

TEST_F(WidgetTemplateTest, TemplatesPlaceTheWidgetComponentsWithTheirValues) {
    // A value starting with @ is a path from the template's root, as "@label/mark" and the sheet's
    // reference to itself as "@sheet" show. The root's components name children that come later in
    // the text, so references can be resolved only once the children exist.
    engine::GameObject* object = Build(R"({"name": "root", "components": [
        {"type": "UISwitch", "label": "@label", "sprite": "@label/mark", "toggleOn": "art/atlas/common.json#coin",
         "toggleOff": "art/atlas/common.json#gem", "textColorOn": "#FF0000"},
        {"type": "UITab", "mainPage": "@label", "depthActive": 4, "tintInactive": [0.2, 0.2, 0.2, 1]},
        {"type": "QXPlayParticleSystem", "trigger": "OnPressTrue", "playDirection": "Reverse",
         "disableWhenFinished": "DisableAfterForward", "callWhenFinished": "Done", "eventReceiver": "@label"},
        {"type": "QXUIPlaysound", "trigger": "OnRelease", "volume": 0.5, "pitch": 1.5},
        {"type": "PlayTween", "time": 2.5}],
      "children": [
        {"name": "label", "components": [{"type": "UILabel"}],
         "children": [{"name": "mark", "components": [{"type": "UISprite"}]}]},
        {"name": "sheet", "components": [{"type": "UITexture"},
            {"type": "UITextureSheetAnim", "xCount": 4, "yCount": 2, "startFrame": 3, "speed": 6},
            {"type": "UITextureAnimation", "uiTexture": "@sheet", "fps": 12, "loop": false},
            {"type": "PlayUITextureMovie"}]}]})");
    ASSERT_NE(object, nullptr);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(made->LastErrors().empty()) << made->LastErrors().front();
    auto* toggle = object->GetComponent<game::UISwitch>();
    ASSERT_NE(toggle, nullptr);
    // The reference yields the label component on the named child, not just the child object.
    EXPECT_EQ(toggle->label.Get(), object->GetTransform().Find("label")->GetGameObject().GetComponent<engine::UILabel>());
    EXPECT_NE(toggle->sprite.Get(), nullptr);
    EXPECT_EQ(toggle->toggleOff, "art/atlas/common.json#gem");
    // Six hex digits carry no alpha, which comes out as 1.
    EXPECT_EQ(toggle->textColorOn, (engine::Color{1, 0, 0, 1}));
    auto* tab = object->GetComponent<game::UITab>();
    EXPECT_EQ(tab->depthActive, 4);
    EXPECT_NE(tab->mainPage.Get(), nullptr);
    auto* particles = object->GetComponent<game::QXPlayParticleSystem>();
    // Enum fields are written in the template by the name of their value.
    EXPECT_EQ(particles->trigger, game::QXPlayParticleSystem::Trigger::OnPressTrue);
    EXPECT_EQ(particles->playDirection, game::QXPlayParticleSystem::Direction::Reverse);
    EXPECT_EQ(particles->disableWhenFinished, game::QXPlayParticleSystem::DisableCondition::DisableAfterForward);
    EXPECT_EQ(particles->callWhenFinished, "Done");
    auto* sound = object->GetComponent<game::QXUIPlaysound>();
    EXPECT_EQ(sound->trigger, game::QXUIPlaysound::Trigger::OnRelease);
    EXPECT_FLOAT_EQ(sound->pitch, 1.5f);
    EXPECT_FLOAT_EQ(object->GetComponent<game::PlayTween>()->time, 2.5f);
    engine::GameObject& sheetObject = object->GetTransform().Find("sheet")->GetGameObject();
    auto* sheet = sheetObject.GetComponent<game::UITextureSheetAnim>();
    EXPECT_EQ(sheet->xCount, 4);
    EXPECT_EQ(sheet->startFrame, 3);
    // The template does not set uitex, so the component has to pick up the texture widget on its
    // own object.
    EXPECT_EQ(sheet->uitex.Get(), sheetObject.GetComponent<engine::UITexture>());
    auto* flipbook = sheetObject.GetComponent<game::UITextureAnimation>();
    EXPECT_EQ(flipbook->fps, 12);
    EXPECT_FALSE(flipbook->loop);
    EXPECT_NE(sheetObject.GetComponent<game::PlayUITextureMovie>(), nullptr);
}

TEST_F(WidgetTemplateTest, AWrongValueIsReportedWithTheTemplateAndTheRestIsBuilt) {
    // Each component has one wrong value next to a good one: a word for a number, an unknown enum
    // name, a text that textures does not accept and a path that leads nowhere.
    engine::GameObject* object = Build(R"({"name": "root", "components": [
        {"type": "UITab", "depthActive": "ten", "depthInactive": -4},
        {"type": "QXPlayParticleSystem", "trigger": "OnWiggle", "clearSelection": true},
        {"type": "UITextureAnimation", "textures": "f1", "fps": 8},
        {"type": "UISwitch", "label": "@nowhere", "toggleOn": "x"}]})");
    ASSERT_NE(object, nullptr);
    const auto& errors = made->LastErrors();
    // One error for each mistake, in the order of the components, so the good values add none.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("depthActive"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("OnWiggle"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("textures"), std::string::npos) << errors[2];
    EXPECT_NE(errors[3].find("@nowhere"), std::string::npos) << errors[3];
    auto* tab = object->GetComponent<game::UITab>();
    // The 10 is the field's default, left in place because the word was rejected; it is not read
    // from "ten".
    EXPECT_EQ(tab->depthActive, 10);
    EXPECT_EQ(tab->depthInactive, -4);
    auto* particles = object->GetComponent<game::QXPlayParticleSystem>();
    // An unknown name likewise leaves the default trigger, and clearSelection, written after it,
    // is still applied.
    EXPECT_EQ(particles->trigger, game::QXPlayParticleSystem::Trigger::OnClick);
    EXPECT_TRUE(particles->clearSelection);
    EXPECT_EQ(object->GetComponent<game::UITextureAnimation>()->fps, 8);
    EXPECT_EQ(object->GetComponent<game::UISwitch>()->toggleOn, "x");
}

} // namespace
