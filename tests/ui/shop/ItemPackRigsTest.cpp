// The pack opening's props: the animated box with the effects that ride on
// its attach points, and the reward-card rig that numbers its cards' widgets.
#include "ShopTestWorld.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/UIWidget.h"
#include "ui/shop/ItemPackBoxHandler.h"
#include "ui/shop/ItemPackRewardCardsHandler.h"
#include "ui/shop/RewardItemHandler.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>

namespace {

using game::ItemPackBoxHandler;
using game::ItemPackRewardCardsHandler;

// A box whose lid carries the point "top"; the glow asks for "side" while the
// model names its point "Side"; the plain effect rides on nothing.
constexpr const char* BoxTemplate = R"({
  "name": "ItemPackBox_test",
  "components": [{
    "type": "ItemPackBoxHandler", "defaultRoot": "@fxRoot", "duration": 2.5, "boxHideAt": 1.2,
    "aniBox": {
      "animator": "@box", "renderers": ["@box/lid", "@box/body"],
      "attachPoints": [{"name": "top", "transform": "@box/lid/top"}, {"name": "Side", "transform": "@box/side"}]
    },
    "effects": [{"obj": "@fxRoot/sparks", "attachTo": "top", "delay": 0.2},
                {"obj": "@fxRoot/glow", "attachTo": "side", "delay": 0.5},
                {"obj": "@fxRoot/plain", "attachTo": "", "delay": 0}]
  }],
  "children": [
    {"name": "fxRoot", "position": [0, -100, 0], "children": [
      {"name": "sparks", "position": [5, 5, 0], "scale": [2, 2, 2]},
      {"name": "glow", "position": [7, 0, 0]},
      {"name": "plain", "position": [0, 9, 0]}]},
    {"name": "box", "position": [0, 50, 0],
     "components": [{"type": "Animator", "states": [{"name": "Reset"}, {"name": "Open"}]}],
     "children": [
       {"name": "lid", "position": [0, 30, 0], "components": [{"type": "SpriteRenderer"}],
        "children": [{"name": "top", "position": [0, 40, 0]}]},
       {"name": "body", "components": [{"type": "SpriteRenderer"}]},
       {"name": "side", "position": [60, 0, 0]}]}
  ]
})";

// Two cards: the first with widgets at depths 5, 1 and 3, the second with
// widgets at 10 and 2 and a hidden one.
constexpr const char* CardsTemplate = R"({
  "name": "ItemPackCards_test",
  "components": [{"type": "ItemPackRewardCardsHandler", "m_items": ["@card0", "@card1"]}],
  "children": [
    {"name": "card0", "position": [-120, 0, 0], "components": [{"type": "RewardItemHandler"}], "children": [
      {"name": "a", "components": [{"type": "UISprite", "width": 10, "height": 10, "depth": 5}]},
      {"name": "b", "components": [{"type": "UISprite", "width": 10, "height": 10, "depth": 1}]},
      {"name": "c", "components": [{"type": "UISprite", "width": 10, "height": 10, "depth": 3}]}]},
    {"name": "card1", "position": [120, 0, 0], "components": [{"type": "RewardItemHandler"}], "children": [
      {"name": "d", "components": [{"type": "UISprite", "width": 10, "height": 10, "depth": 10}]},
      {"name": "e", "components": [{"type": "UISprite", "width": 10, "height": 10, "depth": 2}]},
      {"name": "f", "active": false, "components": [{"type": "UISprite", "width": 10, "height": 10, "depth": 7}]}]}
  ]
})";

// Builds each rig from a JSON template through the shared component registry, so the tests cover
// the reading of the fields as well as the handlers' behaviour.
class ItemPackRigsTest : public shop_testing::ShopTestWorld {
protected:
    // Parses the template and places one instance under the test root; a template that fails to
    // parse gives null, which callers assert on. The template is kept in a member, so it lives as
    // long as the fixture or until the next Make replaces it.
    engine::GameObject* Make(const char* json, const std::string& name) {
        made = engine::ObjectTemplate::Parse(json, name, engine::ComponentRegistry::Shared());
        return made ? made->Instantiate(&root->GetTransform()) : nullptr;
    }
    // Finds a descendant by its slash-separated path, starting below the object itself. The path
    // follows the current hierarchy, so an effect that has been attached elsewhere is no longer
    // found under its old one.
    static engine::Transform& Child(engine::GameObject& object, const std::string& path) {
        engine::Transform* found = object.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    static int DepthOf(engine::GameObject& object, const std::string& path) {
        return Child(object, path).GetGameObject().GetComponent<engine::UIWidget>()->Depth();
    }
    std::shared_ptr<engine::ObjectTemplate> made;
};

TEST_F(ItemPackRigsTest, TheBoxAttachesItsEffectsByExactPointNameAndDetachBringsThemBackWhereTheyAre) {
    engine::GameObject* object = Make(BoxTemplate, "ItemPackBox_test");
    ASSERT_NE(object, nullptr);
    auto* box = object->GetComponent<ItemPackBoxHandler>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->duration, 2.5f);
    EXPECT_FLOAT_EQ(box->boxHideAt, 1.2f);
    ASSERT_EQ(box->effects.size(), 3u);
    EXPECT_FLOAT_EQ(box->effects[1].delay, 0.5f);
    ASSERT_EQ(box->aniBox.attachPoints.size(), 2u);
    ASSERT_EQ(box->aniBox.renderers.size(), 2u);
    // These references are taken before SetupAttach, since attaching moves sparks from fxRoot to
    // box/lid/top and its old path then leads nowhere. The transforms stay the same objects, so
    // the references remain good.
    engine::Transform& fxRoot = Child(*object, "fxRoot");
    engine::Transform& top = Child(*object, "box/lid/top");
    engine::Transform& sparks = Child(*object, "fxRoot/sparks");
    engine::Transform& glow = Child(*object, "fxRoot/glow");
    EXPECT_EQ(box->effects[0].GetObject(), &sparks.GetGameObject());
    EXPECT_EQ(&box->GetBoxTransform(), &Child(*object, "box"));

    box->SetupAttach();
    EXPECT_EQ(sparks.Parent(), &top);
    // The template gives sparks position (5, 5, 0) and scale 2. Attaching drops both for a zero
    // offset, unit scale and no rotation, so the effect sits exactly on the point.
    EXPECT_EQ(sparks.LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(sparks.LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(sparks.LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(glow.Parent(), &fxRoot) << "\"side\" is not \"Side\": the glow stays";
    EXPECT_EQ(glow.LocalPosition(), glm::vec3(7.0f, 0.0f, 0.0f));
    // An empty attachTo means no point at all, so this effect also keeps its parent.
    EXPECT_EQ(Child(*object, "fxRoot/plain").Parent(), &fxRoot);

    // Read before Detach, while sparks has no offset from the point. In the box's own space, top
    // lies at 50 + 30 + 40 = 120. Back under fxRoot at -100, sparks needs a local y of 220 to stay
    // there, not the 5 it had in the template.
    const glm::vec3 atTop = top.Position();
    box->Detach();
    EXPECT_EQ(sparks.Parent(), &fxRoot);
    EXPECT_EQ(sparks.Position(), atTop) << "where it was in the world";
    // Detach must also cope with an effect that was never attached; the glow simply stays where it
    // is.
    EXPECT_EQ(glow.Parent(), &fxRoot);

    // Both renderers, lid and body, are switched together. Only drawing stops: the objects stay
    // active, so the attach points under them go on working.
    box->EnabledRenderer(false);
    for (const auto& renderer : box->aniBox.renderers) EXPECT_FALSE(renderer->Enabled());
    box->EnabledRenderer(true);
    for (const auto& renderer : box->aniBox.renderers) EXPECT_TRUE(renderer->Enabled());

    box->OpenBox();
    // The animator takes up the requested state when it is next updated, so a frame has to run
    // before the state can be read. The same holds for ResetBox below.
    Run(1);
    EXPECT_TRUE(box->aniBox.animator->GetCurrentAnimatorStateInfo(0).IsName(ItemPackBoxHandler::OpenState));
    box->ResetBox();
    Run(1);
    EXPECT_TRUE(box->aniBox.animator->GetCurrentAnimatorStateInfo(0).IsName(ItemPackBoxHandler::ResetState));
    box->SetActive(false);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(ItemPackRigsTest, TheCardRigNumbersEachCardsShownWidgetsFrom31InDepthOrderAndHideRestoresThePose) {
    engine::GameObject* object = Make(CardsTemplate, "ItemPackCards_test");
    ASSERT_NE(object, nullptr);
    auto* rig = object->GetComponent<ItemPackRewardCardsHandler>();
    ASSERT_NE(rig, nullptr);
    ASSERT_EQ(rig->Count(), 2);
    // Initialize does three things that the checks below rely on: it numbers the shown widgets,
    // records each card's pose and hides the cards.
    rig->Initialize();

    // Sorted by depth, card0 goes b (1), c (3), a (5) and takes 31 to 33. The count runs on into
    // card1, where e (2) and d (10) take 34 and 35, so no two cards share a depth. The inactive f
    // is skipped and keeps its 7.
    const std::pair<const char*, int> depths[] = {{"card0/b", 31}, {"card0/c", 32}, {"card0/a", 33},
                                                  {"card1/e", 34}, {"card1/d", 35}, {"card1/f", 7}};
    for (const auto& [path, depth] : depths) EXPECT_EQ(DepthOf(*object, path), depth) << path;
    ASSERT_EQ(rig->uiwidgets.size(), 5u) << "the hidden widget is not numbered";
    // The list is in the order of the numbering, so its first and last entries hold the lowest and
    // the highest depth.
    EXPECT_EQ(rig->uiwidgets[0]->Depth(), 31);
    EXPECT_EQ(rig->uiwidgets[4]->Depth(), 35);
    ASSERT_EQ(rig->transformInfos.size(), 2u);
    // The poses are stored by card index, in step with transforms and gameObjects; index 1 is the
    // card placed at x = 120.
    EXPECT_EQ(rig->transformInfos[1].pos, glm::vec3(120.0f, 0.0f, 0.0f));
    for (const auto& card : rig->gameObjects) EXPECT_FALSE(card->ActiveSelf());

    engine::Transform& card = *rig->transforms[0];
    // The card is shown, moved, turned and scaled as an opening animation might leave it, so that
    // Hide has every part of a pose to deal with.
    rig->gameObjects[0]->SetActive(true);
    card.SetLocalPosition({3.0f, 4.0f, 0.0f});
    card.SetLocalRotation(glm::angleAxis(0.5f, glm::vec3(0.0f, 0.0f, 1.0f)));
    card.SetLocalScale(glm::vec3(2.0f));
    rig->Hide();
    // Hide goes back to the pose recorded by Initialize, here x = -120 with no rotation, so the
    // next opening starts from the same layout.
    EXPECT_EQ(card.LocalPosition(), glm::vec3(-120.0f, 0.0f, 0.0f));
    EXPECT_EQ(card.LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Code that scales a card has to set the scale back itself, as Hide leaves it at 2.
    EXPECT_EQ(card.LocalScale(), glm::vec3(2.0f)) << "the scale is not part of the pose";
    EXPECT_FALSE(rig->gameObjects[0]->ActiveSelf());
}

} // namespace
