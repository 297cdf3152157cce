/*
 * Tests a tooltip box and the triggers that open it, from a simulated touch down to the box's
 * place, text and fade. A trigger passes its text and box number to static calls on QXTooltip,
 * which look the box up among those that have woken. The chosen box then moves, scales and fades
 * over the following frames, so the tests run frames before they read its settled values. The
 * tooltip's owner is shared static state, and a change of owner hides the box.
 */
#include "WidgetTestScene.h"

#include "design/DesignTestSupport.h"
#include "design/UiStringDataPacket.h"
#include "support/DesignValues.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITooltip.h"
#include "panels/QXTooltip.h"

namespace {

using game::QXShowTooltip;
using game::QXTooltip;

class TooltipTest : public widget_testing::WidgetScene {
protected:
    // The owner is static and would otherwise still name an object of this scene when the next
    // test starts.
    ~TooltipTest() override { engine::UITooltip::SetOwner(nullptr); }

    QXTooltip* MakeBox(int identify = -1) {
        engine::GameObject* object = Make("tooltip" + std::to_string(identify));
        // Kept inactive until identify, text and background are set, so that the box wakes with
        // its number and both widgets in place.
        object->SetActive(false);
        auto* box = object->AddComponent<QXTooltip>();
        box->identify = identify;
        box->text = MakeWith<engine::UILabel>("text", object);
        box->background = MakeWith<engine::UISprite>("background", object);
        object->SetActive(true);
        return box;
    }
    // Scales the label so that `tip` makes a box of `size` UI units.
    void SizeFor(QXTooltip* box, const std::string& tip, glm::vec2 size) {
        box->text->SetText(tip);
        const glm::vec2 printed = box->text->PrintedSize();
        // The scale is the wanted size over the printed size: a text printed 72 units wide needs a
        // scale of 2 for a 144-unit box.
        box->text->GetTransform().SetLocalScale({size.x / printed.x, size.y / printed.y, 1.0f});
    }
    // The box centre in viewport coordinates once it has settled.
    glm::vec2 Centre(QXTooltip* box) {
        // The box changes scale while it fades in, so its position is read after 30 frames, when
        // that has ended.
        Run(30);
        const glm::vec2 screen = camera->WorldToScreen(box->GetTransform().Position());
        return screen / glm::vec2(720.0f, 1280.0f);
    }
    QXShowTooltip* MakeTrigger(const std::string& tip, int identify = -1) {
        auto* widget = MakeWith<engine::UISprite>("widget");
        widget->SetCollider(true);
        auto* trigger = widget->GetGameObject().AddComponent<QXShowTooltip>();
        trigger->text = tip;
        trigger->tooltipIdentify = identify;
        // One frame lets the trigger start before a test uses it. Settings that are read at the
        // start must be made earlier, so such tests build their trigger by hand.
        Run(1);
        return trigger;
    }
    void LongPress() {
        // With no delay the check fires at once, without frames having to pass while the finger is
        // down.
        camera->longPressDelay = 0.0f;
        camera->TouchDown(0, Screen(0, 0));
        camera->CheckLongPresses();
    }
};

TEST_F(TooltipTest, TheBoxGoesAboveOrBelowTheTouchAndStaysOnScreen) {
    QXTooltip* box = MakeBox();
    Run(1);
    SizeFor(box, "Tip", {144.0f, 128.0f});  // viewport size (0.2, 0.1)
    struct Case {
        glm::vec2 touch, centre;
    };
    // The box is 0.2 by 0.1, so its centre lies 0.05 above or below the touch: 0.2 + 0.05 = 0.25,
    // and 0.9 - 0.05 = 0.85 for the touch near the top. Sideways the centre stays between 0.1 and
    // 0.9, half a width from each edge, which moves 0.95 to 0.9 and 0.02 to 0.1.
    for (const Case& c : {Case{{0.3f, 0.2f}, {0.3f, 0.25f}}, Case{{0.95f, 0.9f}, {0.9f, 0.85f}},
                          Case{{0.02f, 0.5f}, {0.1f, 0.55f}}}) {
        camera->MouseMove(c.touch * glm::vec2(720.0f, 1280.0f));
        QXTooltip::Show("Tip");
        EXPECT_FLOAT_EQ(box->BoxSize().x, 144.0f);
        const glm::vec2 centre = Centre(box);
        EXPECT_NEAR(centre.x, c.centre.x, 1e-4) << c.touch.x << ", " << c.touch.y;
        EXPECT_NEAR(centre.y, c.centre.y, 1e-4) << c.touch.x << ", " << c.touch.y;
        EXPECT_EQ(box->background->Width(), 144);
    }
}

TEST_F(TooltipTest, ABackslashAndNBreakTheLineAndAnEmptyTextHides) {
    QXTooltip* box = MakeBox();
    Run(1);
    // The string holds a backslash and the letter n as two characters, which the box turns into
    // one line break.
    QXTooltip::Show("first\\nsecond");
    EXPECT_EQ(box->text->Text(), "first\nsecond");
    EXPECT_TRUE(QXTooltip::isVisible());
    QXTooltip::Show("");
    EXPECT_FALSE(QXTooltip::isVisible());
}

TEST_F(TooltipTest, TheBoxFadesAThirdOfTheWayEachFrameAndNeverVanishes) {
    QXTooltip* box = MakeBox();
    Run(1);
    // A hidden box keeps this small alpha instead of reaching 0.
    EXPECT_FLOAT_EQ(box->text->Alpha(), 0.004f);
    QXTooltip::Show("Tip");
    Run(1);
    // A frame covers a third of what remains: 0 to 1/3, then 1/3 + (2/3) / 3 = 5/9. Alpha is the
    // square of the visibility, 1/9 here, and the scale shrinks from 1.5 to 1 as 1.5 - 0.5 *
    // visibility.
    EXPECT_NEAR(box->Visibility(), 1.0f / 3.0f, 1e-5);
    EXPECT_NEAR(box->text->Alpha(), 1.0f / 9.0f, 1e-5);
    EXPECT_NEAR(box->GetTransform().LocalScale().x, 1.5f - 0.5f / 3.0f, 1e-5);
    Run(1);
    EXPECT_NEAR(box->Visibility(), 5.0f / 9.0f, 1e-5);
    Run(30);
    // Steps of a third alone would leave (2/3)^32, about 2e-6, after 32 frames. That is more than
    // this comparison allows, so the box has to snap.
    EXPECT_FLOAT_EQ(box->Visibility(), 1.0f) << "snaps to the target";
    EXPECT_FLOAT_EQ(box->background->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(box->GetTransform().LocalScale().x, 1.0f);
    QXTooltip::Hide();
    Run(30);
    EXPECT_FLOAT_EQ(box->Visibility(), 0.0f);
    EXPECT_FLOAT_EQ(box->text->Alpha(), 0.004f);
}

TEST_F(TooltipTest, ALongPressShowsTheTriggersTextUntilTheFingerLifts) {
    QXTooltip* box = MakeBox();
    QXShowTooltip* trigger = MakeTrigger("Attack power");
    LongPress();
    EXPECT_TRUE(trigger->ShowingTip());
    EXPECT_TRUE(QXTooltip::isVisible());
    EXPECT_EQ(box->text->Text(), "Attack power");
    Run(2);
    EXPECT_TRUE(QXTooltip::isVisible());
    camera->TouchUp(0, Screen(0, 0));
    EXPECT_FALSE(trigger->ShowingTip());
    EXPECT_FALSE(QXTooltip::isVisible());

    // Switches the trigger off: neither the long press through the camera nor the direct call
    // below may open the box.
    trigger->isShow = false;
    LongPress();
    EXPECT_FALSE(QXTooltip::isVisible());
    trigger->OnShowingTip(trigger->GetGameObject(), true);
    EXPECT_FALSE(QXTooltip::isVisible());
}

TEST_F(TooltipTest, TriggersPickTheirBoxAndAnotherOwnerTakesTheTooltipOver) {
    QXTooltip* first = MakeBox(1);
    QXTooltip* second = MakeBox(2);
    // No box has the number -1 here, so -1 falls back to the box that woke first.
    EXPECT_EQ(QXTooltip::GetInstance(-1), first) << "the first that woke is the default";
    EXPECT_EQ(QXTooltip::GetInstance(2), second);
    EXPECT_EQ(QXTooltip::GetInstance(3), nullptr);
    QXShowTooltip* trigger = MakeTrigger("Second", 2);
    trigger->OnShowingTip(trigger->GetGameObject(), true);
    EXPECT_TRUE(QXTooltip::IsVisible(2));
    EXPECT_FALSE(QXTooltip::IsVisible(1));
    // Showing box 2 leaves the text of box 1 alone.
    EXPECT_EQ(first->text->Text(), "");
    QXTooltip::Show(3, "nowhere");  // no such box: nothing
    QXTooltip::Hide(3);
    engine::GameObject* other = Make("other");
    engine::UITooltip::SetOwner(other);
    // The box notices the new owner during its own frame, so a frame must run before the check.
    Run(1);
    EXPECT_FALSE(QXTooltip::IsVisible(2)) << "another owner took it over";
    engine::Object::Destroy(&first->GetGameObject());
    Run(1);
    // Once the default box is destroyed, -1 finds nothing; the role does not pass to the second
    // box, which is still there.
    EXPECT_EQ(QXTooltip::GetInstance(-1), nullptr);
    EXPECT_EQ(QXTooltip::GetInstance(1), nullptr);
}

TEST_F(TooltipTest, ATriggerWithAStringIdTakesItsTextFromTheUIStrings) {
    game::UiStringGameData row;
    // The pair of ui and no is the key that the trigger's UITypeID and UIStringID must match.
    row.ui = int(game::PanelUiDefine::PANEL_FRAME);
    row.no = 3;
    row.text = testing_support::HeldText("Hold to see more");
    auto table = design_test::LoadRows<game::UiStringDataPacket>({row});
    ASSERT_TRUE(table);
    // Built without MakeTrigger, which runs a frame: both ids have to be set before the trigger
    // starts and replaces its text.
    auto* widget = MakeWith<engine::UISprite>("widget");
    auto* trigger = widget->GetGameObject().AddComponent<QXShowTooltip>();
    trigger->UITypeID = game::PanelUiDefine::PANEL_FRAME;
    trigger->UIStringID = 3;
    trigger->text = "kept until start";
    Run(1);
    EXPECT_EQ(trigger->text, "Hold to see more");
}

TEST_F(TooltipTest, AFixedReferenceAnchorsTheBox) {
    QXTooltip* box = MakeBox();
    Run(1);
    SizeFor(box, "Tip", {144.0f, 128.0f});
    QXShowTooltip* trigger = MakeTrigger("Tip");
    engine::GameObject* anchor = Make("anchor");
    // From the screen centre: 0.5 - 144 / 720 = 0.3 and 0.5 - 384 / 1280 = 0.2. The box then sits
    // half its height above, at 0.25.
    anchor->GetTransform().SetLocalPosition({-144.0f, -384.0f, 0.0f});  // viewport (0.3, 0.2)
    trigger->fixedPositionReference = &anchor->GetTransform();
    // Without an offset the fixed position equals the anchor's own.
    trigger->offset = {0.0f, 0.0f, 0.0f};
    EXPECT_EQ(trigger->GetFixedPosition(), glm::vec3(-144.0f, -384.0f, 0.0f));
    // The pointer is moved elsewhere, so a box at the anchor cannot have taken its place from the
    // touch.
    camera->MouseMove(Screen(300, 500));
    trigger->OnShowingTip(trigger->GetGameObject(), true);
    const glm::vec2 centre = Centre(box);
    EXPECT_NEAR(centre.x, 0.3f, 1e-4);
    EXPECT_NEAR(centre.y, 0.25f, 1e-4);
}

} // namespace
