/*
 * Checks four text components: a label bound to a table of UI strings, a label bent along a curve,
 * a running marquee and a colour tween for label effects. The marquee runs on frames of fixed
 * length, so its offsets can be worked out exactly; the curve is checked on the vertices that the
 * label builds. Several tests depend on order: fields are set before an object wakes, and the
 * marquee must have run a frame before it has found its label.
 */
#include "WidgetTestScene.h"

#include "design/DesignTestSupport.h"
#include "design/UiStringDataPacket.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIPanel.h"
#include "support/DesignValues.h"
#include "panels/TextWidgets.h"

#include <cmath>

namespace {

using engine::Color;
using game::FlowwriterEffect;
using game::QXLabel;
using game::TweenLabelEffectColor;
using game::UICurveLabel;

class TextWidgetsTest : public widget_testing::WidgetScene {
protected:
    // The tween manager is shared by the tests, so a tween left running would go on into the next
    // one and act on objects of a scene that is gone.
    ~TextWidgetsTest() override { engine::TweenManager::Default().KillAll(); }
};

TEST_F(TextWidgetsTest, AQXLabelShowsItsUIStringUnlessUnbound) {
    auto row = [](int number, std::string text) {
        game::UiStringGameData data;
        data.ui = int(game::PanelUiDefine::PANEL_FRAME);
        data.no = number;
        data.text = testing_support::HeldText(text);
        return data;
    };
    // Loaded before the label wakes, because waking already looks up string 30.
    auto table = design_test::LoadRows<game::UiStringDataPacket>({row(30, "Watching"), row(31, "Menu")});
    ASSERT_TRUE(table);
    engine::GameObject* object = Make("label");
    object->SetActive(false);
    auto* label = object->AddComponent<QXLabel>();
    label->UITypeID = game::PanelUiDefine::PANEL_FRAME;
    label->UIStringID = 30;
    object->SetActive(true);
    EXPECT_EQ(label->Text(), "Watching") << "refreshed when enabled";
    label->SetUIStringID(31);
    EXPECT_EQ(label->Text(), "Menu");
    // A negative id means no lookup at all, while an id without a row, such as 77 below, is looked
    // up and gives an empty text.
    label->SetUIStringID(-1);
    EXPECT_EQ(label->Text(), "Menu") << "a negative id keeps the text";
    label->SetUIStringID(77);
    EXPECT_EQ(label->Text(), "") << "a missing string is empty";
    label->enableUIString = false;
    label->SetText("mine");
    label->SetUIStringID(30);
    // Switching off and on runs the refresh on enable again. With the binding off, neither this
    // nor the new id may replace the text set by hand.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(label->Text(), "mine");
}

TEST_F(TextWidgetsTest, ACurveOfHalfLiftsEveryGlyphByHalfTheFontSizeWithoutTurningIt) {
    auto* flat = MakeWith<UICurveLabel>("flat");
    auto* lifted = MakeWith<UICurveLabel>("lifted");
    for (UICurveLabel* label : {flat, lifted}) {
        label->SetOverflow(engine::TextOverflow::ResizeFreely);
        label->SetFontSize(24);
        label->SetText("Curve");
    }
    // The curve is a plain field and the label is not told of the change, so MarkAsChanged must
    // follow to have the geometry built again.
    lifted->mCurve = engine::AnimationCurve::Constant(0.5f);
    lifted->MarkAsChanged();
    auto* plain = MakeWith<engine::UILabel>("plain");
    plain->SetOverflow(engine::TextOverflow::ResizeFreely);
    plain->SetFontSize(24);
    plain->SetText("Curve");
    const auto& base = plain->Geometry().vertices;
    const auto& still = flat->Geometry().vertices;
    const auto& up = lifted->Geometry().vertices;
    // The loop below uses one index for all three lists, so they must be equally long.
    ASSERT_EQ(base.size(), still.size());
    ASSERT_EQ(base.size(), up.size());
    ASSERT_FALSE(base.empty());
    // The lift is the curve value times the font size in use: at a final size of 24 it is 0.5 * 24
    // = 12.
    const float half = 0.5f * float(lifted->FinalFontSize());
    for (std::size_t i = 0; i < base.size(); ++i) {
        EXPECT_NEAR(still[i].position.x, base[i].position.x, 1e-4);
        EXPECT_NEAR(still[i].position.y, base[i].position.y, 1e-4);
        // A constant curve has no slope, so the glyphs must not turn; a turned glyph would change
        // its x values.
        EXPECT_NEAR(up[i].position.x, base[i].position.x, 1e-4);
        EXPECT_NEAR(up[i].position.y, base[i].position.y + half, 1e-4);
    }
}

TEST_F(TextWidgetsTest, ARisingCurveLeansTheGlyphs) {
    auto* label = MakeWith<UICurveLabel>("rising");
    label->SetOverflow(engine::TextOverflow::ResizeFreely);
    label->SetText("WWWW");
    // Climbs from 0 to 1 across the text, so the slope is positive everywhere and all the glyphs
    // tilt the same way.
    label->mCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    label->MarkAsChanged();
    const auto& quads = label->Geometry().vertices;
    // Four vertices to a glyph: at least two glyphs are needed, so that size - 4, the start of the
    // last one, is not the first glyph again.
    ASSERT_GE(quads.size(), 8u);
    // The bottom edge of each glyph (first to fourth vertex) rises to the right.
    EXPECT_GT(quads[3].position.y, quads[0].position.y);
    // Later glyphs sit higher.
    EXPECT_GT(quads[quads.size() - 4].position.y, quads[0].position.y);
}

class MarqueeTest : public TextWidgetsTest {
protected:
    FlowwriterEffect* MakeMarquee() {
        engine::GameObject* object = Make("notice");
        label = object->AddComponent<engine::UILabel>();
        // Clamping keeps the width at 200 whatever the text, which fixes the end of a run at -200
        // / 2 - 1 = -101.
        label->SetOverflow(engine::TextOverflow::ClampContent);
        label->SetDimensions(200, 40);
        label->GetTransform().SetLocalPosition({-50.0f, 300.0f, 0.0f});
        light = Make("light");
        light->AddComponent<engine::UIPanel>()->SetAlpha(0.0f);
        auto* marquee = object->AddComponent<FlowwriterEffect>();
        marquee->runHorseLight = light;
        return marquee;
    }
    float X() const { return label->GetTransform().LocalPosition().x; }
    void Step(int frames) {
        // At 0.05 s a frame, one step moves the text by speed * 0.05, which is 200 units at the
        // default speed.
        for (int i = 0; i < frames; ++i) engine.Frame(0.05);
    }
    engine::UILabel* label = nullptr;
    engine::GameObject* light = nullptr;
};

TEST_F(MarqueeTest, ATextEntersFromTheRightReachesItsStartAndEndsPastHalfItsWidth) {
    FlowwriterEffect* marquee = MakeMarquee();
    Step(1);  // finds its label (with no text its first run ends at once)
    int finished = 0;
    // Set after the first step, so that the end of the empty first run is not counted.
    marquee->SetFinishCallback([&] { ++finished; });
    marquee->ReStart("Season starts today", false);
    // A run starts 1000 units to the right of the label's own place at x = -50.
    EXPECT_FLOAT_EQ(X(), -50.0f + 1000.0f);
    EXPECT_EQ(label->Text(), "Season starts today");
    Step(4);
    // 1000 - 4 * 200 = 200.
    EXPECT_FLOAT_EQ(marquee->Offset(), 200.0f);
    EXPECT_GT(light->GetComponent<engine::UIPanel>()->Alpha(), 0.5f) << "the light fades in";
    Step(1);  // 0.25 s at 4000 units a second
    EXPECT_FLOAT_EQ(marquee->Offset(), 0.0f);
    EXPECT_FLOAT_EQ(X(), -50.0f);
    EXPECT_FALSE(marquee->End());
    Step(1);  // -200: past -101
    EXPECT_TRUE(marquee->End());
    EXPECT_EQ(finished, 1);
    // Gives the light time to fade out; the text must not move meanwhile and stays at -50 - 200 =
    // -250.
    Step(10);
    EXPECT_FLOAT_EQ(light->GetComponent<engine::UIPanel>()->Alpha(), 0.0f) << "and out at the end";
    EXPECT_FLOAT_EQ(X(), -250.0f) << "an ended run stays";
}

TEST_F(MarqueeTest, ARunEndsOnlyBelowMinusHalfItsWidthMinusOne) {
    FlowwriterEffect* marquee = MakeMarquee();
    marquee->SetSpeed(1010);  // 50.5 units a step
    // Makes the run start at offset 0 instead of 1000, so two steps of 50.5 land exactly on the
    // limit of -101.
    marquee->setLen(0);
    Step(1);
    marquee->ReStart("x", false);
    Step(2);  // -101: not yet below
    EXPECT_FLOAT_EQ(marquee->Offset(), -101.0f);
    EXPECT_FALSE(marquee->End());
    // Now at -151.5, which is below the limit; being equal to it was not enough.
    Step(1);
    EXPECT_TRUE(marquee->End());
}

TEST_F(MarqueeTest, AnEarlyLoopingRestartRunsOnceAndALoopComesBack) {
    FlowwriterEffect* marquee = MakeMarquee();
    // The label has not been found yet. The text is kept for the first frame, but the wish to loop
    // is dropped, so this run ends for good.
    marquee->ReStart("early", true);  // before the first frame
    Step(1);
    EXPECT_EQ(label->Text(), "early");
    EXPECT_FALSE(marquee->Loop);
    Step(20);
    EXPECT_TRUE(marquee->End());
    marquee->ReStart("again", true);
    int finished = 0;
    marquee->SetFinishCallback([&] { ++finished; });
    // 1000 - 6 * 200 = -200 is past -101, so the sixth step reports the finish and puts the offset
    // back to 1000 at once.
    Step(6);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(marquee->End()) << "a loop starts over";
    EXPECT_FLOAT_EQ(marquee->Offset(), 1000.0f);
}

TEST(TweenLabelEffectColorTest, ColoursSpreadOverEqualStretchesAndTheLastHoldsTheEnd) {
    // Needs no scene or label, since GetColor works from the colour list alone.
    TweenLabelEffectColor tween;
    EXPECT_FALSE(tween.GetColor(0.5f)) << "no colours: none";
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    tween.colors = {red, green, blue};
    EXPECT_EQ(*tween.GetColor(0.0f), red);
    // Three colours give stretches of 1/3. The factor 1/6 is halfway through the first, so red and
    // green are mixed half and half; 0.5 is halfway through the second, from green to blue.
    const Color mid01 = *tween.GetColor(1.0f / 6.0f);
    EXPECT_NEAR(mid01.r, 0.5f, 1e-5);
    EXPECT_NEAR(mid01.g, 0.5f, 1e-5);
    const Color mid12 = *tween.GetColor(0.5f);
    EXPECT_NEAR(mid12.g, 0.5f, 1e-5);
    EXPECT_NEAR(mid12.b, 0.5f, 1e-5);
    // The last stretch has no next colour to blend into, so blue holds from 2/3 to the end.
    for (float f : {2.0f / 3.0f, 0.8f, 1.0f}) EXPECT_EQ(*tween.GetColor(f), blue) << f;
}

TEST_F(TextWidgetsTest, TheColourTweenPaintsTheChosenLabelColourAndLeavesItWithoutColours) {
    engine::GameObject* object = Make("title");
    auto* label = object->AddComponent<engine::UILabel>();
    label->SetEffectColor(Color::White());
    auto* tween = object->AddComponent<TweenLabelEffectColor>();
    tween->Sample(0.5f);
    EXPECT_EQ(label->EffectColor(), Color::White()) << "no colours leave the colour";
    tween->colors = {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}};
    tween->Sample(0.0f);
    EXPECT_EQ(label->EffectColor(), (Color{1, 0, 0, 1}));
    // Selects which label colour the tween writes; until here it was the effect colour. The end
    // factor 1 then gives the last colour, blue.
    tween->property = TweenLabelEffectColor::Property::GradientBottom;
    tween->Sample(1.0f);
    EXPECT_EQ(label->GradientBottom(), (Color{0, 0, 1, 1}));
}

} // namespace
