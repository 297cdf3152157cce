/*
 * Checks two widgets that change their look with a state set by the caller. A UISwitch swaps the
 * sprite, the label colour and the sprites of its button when toggled, and dims when disabled; a
 * UITab restacks and tints its widgets around a main page. Both are set up on an inactive object
 * and then woken, so that their references are in place when they start.
 */
#include "WidgetTestScene.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "panels/UISwitch.h"

namespace {

using engine::Color;
using engine::UILabel;
using engine::UISprite;
using game::UISwitch;
using game::UITab;

// The part after the # is the sprite name that the checks compare. All four names differ, so a
// mix-up of on, off and pressed shows at once.
constexpr const char* On = "art/atlas/common.json#coin";
constexpr const char* OnPressed = "art/atlas/common.json#gem";
constexpr const char* Off = "art/atlas/common.json#energy";
constexpr const char* OffPressed = "art/atlas/common.json#mana";

class SwitchTest : public widget_testing::WidgetScene {
protected:
    // A switch object with a label and a sprite; `spriteInLabel` puts the
    // sprite's object below the label's.
    UISwitch* MakeSwitch(bool spriteInLabel) {
        engine::GameObject* object = Make("switch");
        object->SetActive(false);  // as a template builds it: set up, then woken
        label = MakeWith<UILabel>("label", object);
        sprite = MakeWith<UISprite>("sprite", spriteInLabel ? &label->GetGameObject() : object);
        auto* made = object->AddComponent<UISwitch>();
        made->label = label;
        made->sprite = sprite;
        made->toggleOn = On;
        made->toggleOn_Pressed = OnPressed;
        made->toggleOff = Off;
        made->toggleOff_Pressed = OffPressed;
        // Waking comes last, so the component finds its label, sprite and four sprite paths
        // already set.
        object->SetActive(true);
        return made;
    }
    // Both point into the switch built last; calling MakeSwitch again replaces them.
    UILabel* label = nullptr;
    UISprite* sprite = nullptr;
};

TEST_F(SwitchTest, ASwitchWithoutAButtonMakesOneWithWhiteColoursAndTheOffSprites) {
    UISwitch* toggle = MakeSwitch(false);
    toggle->SetToggle(false);
    auto* button = toggle->GetGameObject().GetComponent<engine::UIButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->tweenTarget, sprite);
    // With white in every state the button multiplies the sprite by 1 and leaves its colours as
    // drawn.
    EXPECT_EQ(button->defaultColor, Color::White());
    EXPECT_EQ(button->hoverColor, Color::White());
    EXPECT_EQ(button->pressedColor, Color::White());
    EXPECT_EQ(button->normalSprite->name, "energy");
    EXPECT_EQ(button->pressedSprite->name, "mana");
    EXPECT_EQ(sprite->SpriteName(), "energy");
    EXPECT_EQ(label->GetColor(), Color::White());

    toggle->SetToggle(true);
    EXPECT_TRUE(toggle->Value());
    EXPECT_EQ(toggle->GetGameObject().GetComponents<engine::UIButton>().size(), 1u) << "the button is made once";
    EXPECT_EQ(label->GetColor(), (Color{1.0f, 0.92f, 0.016f, 1.0f}));
    EXPECT_EQ(sprite->SpriteName(), "coin");
    // The button keeps its own normal and pressed sprites, so a toggle must change these as well
    // as the sprite on show.
    EXPECT_EQ(button->normalSprite->name, "coin");
    EXPECT_EQ(button->pressedSprite->name, "gem");
}

TEST_F(SwitchTest, AClickDoesNotFlipTheSwitch) {
    UISwitch* toggle = MakeSwitch(false);
    // Gives the touch something to hit. The value must still stay false, as the change of state is
    // left to SetToggle.
    sprite->SetCollider(true);
    toggle->SetToggle(false);
    camera->TouchDown(0, Screen(0, 0));
    camera->TouchUp(0, Screen(0, 0));
    EXPECT_FALSE(toggle->Value());
}

TEST_F(SwitchTest, AnEmptyOnSpriteClearsTheSpriteName) {
    UISwitch* toggle = MakeSwitch(false);
    toggle->toggleOn.clear();
    // Shows the off sprite first, so that there is a name for the empty on sprite to clear.
    toggle->SetToggle(false);
    toggle->SetToggle(true);
    EXPECT_EQ(sprite->SpriteName(), "");
    EXPECT_EQ(sprite->GetTexture(), nullptr);
}

TEST_F(SwitchTest, DisablingHalvesWhicheverOfLabelAndSpriteHoldsTheOther) {
    struct Case {
        bool spriteInLabel;
        float labelAlpha, spriteAlpha;
    };
    // Just one of the two is halved: the label if the sprite's object lies below it, otherwise the
    // sprite.
    for (const Case& c : {Case{true, 0.5f, 1.0f}, Case{false, 1.0f, 0.5f}}) {
        SCOPED_TRACE(c.spriteInLabel ? "sprite in label" : "apart");
        UISwitch* toggle = MakeSwitch(c.spriteInLabel);
        toggle->SetToggle(true);
        toggle->SetEnabled(false);
        EXPECT_FLOAT_EQ(label->Alpha(), c.labelAlpha);
        EXPECT_FLOAT_EQ(sprite->Alpha(), c.spriteAlpha);
        EXPECT_FALSE(toggle->button->IsEnabled());
        toggle->SetToggle(false);  // the look follows the component's state
        // The alpha is set, not multiplied again: a second pass while disabled gives 0.5 and not
        // 0.25.
        EXPECT_FLOAT_EQ(label->Alpha(), c.labelAlpha);
        toggle->SetEnabled(true);
        EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(sprite->Alpha(), 1.0f);
        EXPECT_TRUE(toggle->button->IsEnabled());
    }
}

TEST_F(SwitchTest, WithoutALabelTheAlphaIsLeftAlone) {
    UISwitch* toggle = MakeSwitch(false);
    // The dimming needs both references; without a label the sprite keeps its full alpha even
    // though it is still set.
    toggle->label = nullptr;
    toggle->SetEnabled(false);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 1.0f);
}

// Adds nothing to the scene; it gives the tab tests a suite of their own.
class TabTest : public widget_testing::WidgetScene {};

TEST_F(TabTest, WidgetsKeepTheirOrderAboveOrBelowTheMainPage) {
    auto* page = MakeWith<UISprite>("page");
    page->SetDepth(20);
    engine::GameObject* tabObject = Make("tab");
    tabObject->SetActive(false);
    std::vector<UISprite*> parts;
    // The depths are out of order on purpose: parts[0] has 5, parts[1] has 1 and parts[2] has 3,
    // so creation order and depth order can be told apart.
    for (int depth : {5, 1, 3}) {
        parts.push_back(MakeWith<UISprite>("part" + std::to_string(depth), tabObject));
        parts.back()->SetDepth(depth);
    }
    auto* tab = tabObject->AddComponent<UITab>();
    tab->mainPage = page;
    tabObject->SetActive(true);  // wakes and takes its widgets

    tab->SetActiveState(true);
    // Depths are dealt out by rank, closing the gaps: 1, 3, 5 become 30, 31, 32, starting 10 above
    // the page's 20.
    EXPECT_EQ(parts[1]->Depth(), 30);
    EXPECT_EQ(parts[2]->Depth(), 31);
    EXPECT_EQ(parts[0]->Depth(), 32);
    EXPECT_EQ(parts[0]->GetColor(), Color::White());
    tab->SetActiveState(false);
    // The same ranks now run from 7 to 9, below the page, and the widgets turn half grey.
    EXPECT_EQ(parts[1]->Depth(), 7);
    EXPECT_EQ(parts[2]->Depth(), 8);
    EXPECT_EQ(parts[0]->Depth(), 9);
    EXPECT_EQ(parts[0]->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST_F(TabTest, WithoutAMainPageNothingChanges) {
    auto* tab = MakeWith<UITab>("tab");
    auto* part = MakeWith<UISprite>("part", &tab->GetGameObject());
    part->SetDepth(4);
    // The part was added after the tab had woken, so it is entered in the list by hand.
    tab->widgets = {part};
    tab->SetActiveState(true);
    EXPECT_EQ(part->Depth(), 4);
}

} // namespace
