/*
 * Builds small component trees from JSON templates and checks the values that list items, layouts,
 * animated lists and the energy flask end up with. Each test goes through Build, which parses the
 * text against the shared registry, keeps the template in `made` and instantiates it under the
 * scene's root. The test then reads the components and the template's error list: a good template
 * must leave that list empty, and a deliberately bad one at the end of each test must give an
 * exact count. The next Build replaces `made`, so errors have to be read before it.
 */
#include "WidgetTestScene.h"

#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/UIComponents.h"
#include "panels/AnimateList.h"
#include "panels/UIEnergyWater.h"
#include "panels/UIVariableHeightItemList.h"

namespace {

class ListWidgetTemplateTest : public widget_testing::WidgetScene {
protected:
    // Parse looks component types up in this same shared registry, so they have to be registered
    // before the first Build.
    ListWidgetTemplateTest() { engine::RegisterUIComponents(engine::ComponentRegistry::Shared()); }
    // Gives null when the text yields no template, which is why the tests assert the object before
    // they read from it.
    engine::GameObject* Build(const std::string& json) {
        made = engine::ObjectTemplate::Parse(json, "Panel_lists", engine::ComponentRegistry::Shared());
        if (!made) return nullptr;
        return made->Instantiate(&rootObject->GetTransform());
    }
    // Kept after Build returns because the error list is read from the template once the objects
    // exist.
    std::shared_ptr<engine::ObjectTemplate> made;
};

TEST_F(ListWidgetTemplateTest, ListItemsAndLayoutsTakeTheirValuesBeforeTheyWake) {
    // An "@" path starts at the template's root, so the row names its own child as "@row/mark".
    // The empty second layout element is there to show the defaults.
    engine::GameObject* object = Build(R"({"name": "root", "components": [
        {"type": "UIPanel"}, {"type": "UIScrollView"}, {"type": "UIVariableHeightItemList"},
        {"type": "VerticalLayout", "elements": [{"transform": "@row", "size": [10, 40], "offset": [0, 5]}, {}]}],
      "children": [
        {"name": "row", "components": [{"type": "UISprite", "pivot": "Top"},
          {"type": "UIExpandableItem", "normalHeight": 120, "expandHeight": 360, "margin": 2, "selected": "@row/mark"}],
         "children": [{"name": "mark"}]}]})");
    ASSERT_NE(object, nullptr);
    // The streamed front() is evaluated only when the expectation fails, so an empty error list is
    // never asked for its first entry.
    EXPECT_TRUE(made->LastErrors().empty()) << made->LastErrors().front();
    auto* item = object->GetTransform().Find("row")->GetGameObject().GetComponent<game::UIExpandableItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->targetHeight, 120) << "read before Awake";
    // Folded height plus margin: 120 + 2 = 122. The expanded 360 plays no part yet.
    EXPECT_FLOAT_EQ(item->Height(), 122.0f);
    // No JSON field names the list, so the item has to get this link by itself.
    EXPECT_EQ(item->list.Get(), object->GetComponent<game::UIVariableHeightItemList>());
    EXPECT_FALSE(item->selected->ActiveSelf()) << "folded when it wakes";
    auto* layout = object->GetComponent<game::VerticalLayout>();
    ASSERT_EQ(layout->elements.size(), 2u);
    EXPECT_EQ(layout->elements[0].transform.Get(), &item->GetTransform());
    EXPECT_EQ(layout->elements[0].size, glm::vec2(10, 40));
    // The element was written as {}, so 100 by 100 is what remains when no size is given.
    EXPECT_EQ(layout->elements[1].size, glm::vec2(100, 100));

    Build(R"({"name": "bad", "components": [{"type": "UIExpandableItem", "normalHeight": "tall"},
        {"type": "VerticalLayout", "elements": 3}]})");
    // One error for the text given as a height, one for the number given as the element array.
    EXPECT_EQ(made->LastErrors().size(), 2u);
}

TEST_F(ListWidgetTemplateTest, AnimatedListsReadTheirChoreography) {
    engine::GameObject* object = Build(R"({"name": "menu", "components": [
        {"type": "AnimateList", "immediateShowOnStart": true, "elements": [
          {"trans": "@hero", "group": 1, "subGroup": 2, "showOnStart": true, "excludedName": "glow",
           "showHideAnim": [{"type": "Fade", "time": 0.25, "delay": 0.1, "widget": "@hero"}],
           "expandFoldAnim": [{"type": "TranslateOffset", "value": [0, 40, 0], "transform": "@hero"}]},
          {"trans": "@hero", "group": 2}]}],
      "children": [{"name": "hero", "components": [{"type": "UISprite"}, {"type": "UILabel"},
          {"type": "AnimNumber", "formatString": "{0} pts", "targetValue": 12}]}]})");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(made->LastErrors().empty()) << made->LastErrors().front();
    auto* list = object->GetComponent<game::AnimateList>();
    ASSERT_EQ(list->elements.size(), 2u);
    const auto& e = list->elements[0];
    EXPECT_TRUE(list->immediateShowOnStart);
    // The string holds the target's name, the groups, the start flag and the animation counts; the
    // excluded name "glow" does not appear in it.
    EXPECT_EQ(e.ToString(), "hero, Group=1, SubGroup=2, ShowOnStart, showHideAnim=1, expandFoldAnim=1");
    EXPECT_EQ(e.showHideAnim[0].type, game::AnimateList::ElementAnimation::AnimationType::Fade);
    EXPECT_NE(e.showHideAnim[0].widget.Get(), nullptr);
    EXPECT_FLOAT_EQ(e.showHideAnim[0].time, 0.25f);
    EXPECT_EQ(e.expandFoldAnim[0].value, glm::vec3(0, 40, 0));
    EXPECT_EQ(e.expandFoldAnim[0].transform.Get(), e.trans.Get());
    auto* number = e.trans->GetGameObject().GetComponent<game::AnimNumber>();
    EXPECT_EQ(number->targetValue, 12);
    EXPECT_EQ(number->formatString, "{0} pts");

    // "Spin" is no animation type. The mistake sits two arrays deep and still has to reach the
    // template's error list, once.
    Build(R"({"name": "bad", "components": [{"type": "AnimateList", "elements": [{"showHideAnim": [{"type": "Spin"}]}]}]})");
    EXPECT_EQ(made->LastErrors().size(), 1u);
}

TEST_F(ListWidgetTemplateTest, TheEnergyFlaskReadsItsRanges) {
    // A bare "@" names the object that carries the component, here the one with the UITexture.
    engine::GameObject* object = Build(R"({"name": "flask", "components": [{"type": "UITexture"},
        {"type": "UIEnergyWater", "ren": "@", "fps": 24, "loop": false, "setValueFrames": [3, 9], "shakeFrames": [10, 14]}]})");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(made->LastErrors().empty()) << made->LastErrors().front();
    auto* flask = object->GetComponent<game::UIEnergyWater>();
    EXPECT_EQ(flask->fps, 24);
    EXPECT_EQ(flask->setValueFrames.end, 9);
    // Both ends of a range count: frames 10 to 14 are 14 - 10 + 1 = 5 frames.
    EXPECT_EQ(flask->shakeFrames.Length(), 5);
    Build(R"({"name": "bad", "components": [{"type": "UIEnergyWater", "shakeFrames": [1], "textures": ["no/such"]}]})");
    // One error for a range with a single number, one for the texture path that leads nowhere.
    EXPECT_EQ(made->LastErrors().size(), 2u);
}

} // namespace
