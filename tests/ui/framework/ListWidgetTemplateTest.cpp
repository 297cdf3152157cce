/*
 * Builds list widgets from JSON templates and checks the values that reach their components. The
 * fixture registers the component types, parses the text and places the result under the scene's
 * root. It keeps the template, because bad values are collected there as errors and are read after
 * the build.
 */
#include "WidgetTestScene.h"

#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/UIComponents.h"
#include "ui/framework/UIVariableHeightItemList.h"

namespace {

class ListWidgetTemplateTest : public widget_testing::WidgetScene {
protected:
    // The types must be registered before Parse meets their names in the JSON.
    ListWidgetTemplateTest() { engine::RegisterUIComponents(engine::ComponentRegistry::Shared()); }
    engine::GameObject* Build(const std::string& json) {
        made = engine::ObjectTemplate::Parse(json, "Panel_lists", engine::ComponentRegistry::Shared());
        // A text that cannot be parsed gives null here, which the test has to check before using
        // the object.
        if (!made) return nullptr;
        return made->Instantiate(&rootObject->GetTransform());
    }
    std::shared_ptr<engine::ObjectTemplate> made;
};

TEST_F(ListWidgetTemplateTest, ListItemsAndLayoutsTakeTheirValuesBeforeTheyWake) {
    // The layout on the root names "@row" although that child comes later in the text, so
    // references are resolved by path once the objects exist.
    engine::GameObject* object = Build(R"({"name": "root", "components": [
        {"type": "UIPanel"}, {"type": "UIScrollView"}, {"type": "UIVariableHeightItemList"},
        {"type": "VerticalLayout", "elements": [{"transform": "@row", "size": [10, 40], "offset": [0, 5]}, {}]}],
      "children": [
        {"name": "row", "components": [{"type": "UISprite", "pivot": "Top"},
          {"type": "UIExpandableItem", "normalHeight": 120, "expandHeight": 360, "margin": 2, "selected": "@row/mark"}],
         "children": [{"name": "mark"}]}]})");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(made->LastErrors().empty()) << made->LastErrors().front();
    auto* item = object->GetTransform().Find("row")->GetGameObject().GetComponent<game::UIExpandableItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->targetHeight, 120) << "read before Awake";
    // Normal height plus margin: 120 + 2 = 122.
    EXPECT_FLOAT_EQ(item->Height(), 122.0f);
    // The JSON names no list for the item; it is the one on the parent object.
    EXPECT_EQ(item->list.Get(), object->GetComponent<game::UIVariableHeightItemList>());
    EXPECT_FALSE(item->selected->ActiveSelf()) << "folded when it wakes";
    auto* layout = object->GetComponent<game::VerticalLayout>();
    ASSERT_EQ(layout->elements.size(), 2u);
    EXPECT_EQ(layout->elements[0].transform.Get(), &item->GetTransform());
    EXPECT_EQ(layout->elements[0].size, glm::vec2(10, 40));
    // An empty element still takes a place and keeps the default size of 100 by 100.
    EXPECT_EQ(layout->elements[1].size, glm::vec2(100, 100));

    Build(R"({"name": "bad", "components": [{"type": "UIExpandableItem", "normalHeight": "tall"},
        {"type": "VerticalLayout", "elements": 3}]})");
    // One error for each wrong type: a text where a number belongs, and a number where an array
    // belongs. This build replaced `made`, so errors of the first template are not counted.
    EXPECT_EQ(made->LastErrors().size(), 2u);
}

} // namespace
