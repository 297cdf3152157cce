// The immediate-mode debug GUI: layout in areas, presses, the text field's
// focus and typing, and what it draws.
#if TACTICS_DEVELOPMENT

#include "engine/ui/DebugGui.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

// A minimal GUI client that keeps its own state between passes, since the widgets are declared
// anew on each OnGUI.
class Screen final : public DebugGuiClient {
public:
    void OnGUI(DebugGui& gui) override {
        gui.BeginArea({100, 50, 200, 200});
        gui.Label("count = " + std::to_string(presses));
        // The label above was already written in this pass, so it shows the new count only in the
        // next one.
        if (gui.Button("Press", 120)) ++presses;
        // The field returns the edited text, which must be stored and passed in again or the
        // typing would be lost.
        text = gui.TextField(text);
        gui.EndArea();
    }
    int presses = 0;
    std::string text;
};

class DebugGuiTest : public ::testing::Test {
protected:
    DebugGuiTest() { gui.Register(&screen); }
    // The GUI is shared and outlives the fixture, so it must let go of the screen. The
    // destructor's body runs while the member still exists.
    ~DebugGuiTest() override { gui.Unregister(&screen); }
    // A frame in which the events happened, then the GUI's pass.
    void Frame(std::vector<InputEvent> events = {}, DrawList* list = nullptr) {
        // The events must be queued before the engine's frame takes them in, and the GUI's pass
        // comes last so that it sees their effect.
        for (InputEvent& event : events) engine.GetInput().Push(std::move(event));
        engine.Frame(0.02);
        gui.RunFrame(list);
    }
    // A press at a point of the GUI (y down) as the platform reports it (y up).
    static std::vector<InputEvent> PressAt(float x, float y) {
        // A GUI y of 55 becomes 1225 on a screen 1280 high.
        return {InputEvent::MouseDown(MouseButton::Left, {x, 1280.0f - y})};
    }
    // Finds a widget of the last pass by its kind and the beginning of its text. A miss is
    // recorded as a failure and yields an empty static widget, so the caller can go on without a
    // null pointer.
    const DebugGui::Widget& Shown(DebugGui::WidgetKind kind, std::string_view prefix) const {
        const DebugGui::Widget* widget = gui.Find(kind, prefix);
        EXPECT_NE(widget, nullptr) << prefix;
        static const DebugGui::Widget none{kind, {}, {}};
        return widget ? *widget : none;
    }

    Engine engine;
    DebugGui& gui = DebugGui::Shared();
    Screen screen;
};

TEST_F(DebugGuiTest, WidgetsStackDownTheirAreaAndAPressAnswersOnlyTheButtonUnderIt)
{
    Frame();
    ASSERT_EQ(gui.Widgets().size(), 3u);
    const Rect button = Shown(DebugGui::WidgetKind::Button, "Press").rect;
    EXPECT_EQ(button.x, 100.0f);
    // The button is the second row, so it lies one row and one gap below the area's top at 50.
    EXPECT_EQ(button.y, 50.0f + DebugGui::RowHeight + DebugGui::Spacing);
    EXPECT_EQ(button.width, 120.0f);
    EXPECT_EQ(Shown(DebugGui::WidgetKind::TextField, "").rect.width, 200.0f) << "no width: the area's";

    // 130 lies past the button's width of 120 but still inside the area, which is 200 wide.
    Frame(PressAt(button.x + 130, button.y + 5));  // beside it
    EXPECT_EQ(screen.presses, 0);
    // The mouse has to be released here so that the next event down counts as a new press.
    Frame({InputEvent::MouseUp(MouseButton::Left, {button.x + 130, 1280.0f - button.y - 5})});
    Frame(PressAt(button.x + 5, button.y + 5));
    EXPECT_EQ(screen.presses, 1);
    Frame({InputEvent::MouseUp(MouseButton::Left, {105, 1280.0f - button.y - 5})});
    // One more pass lets the label catch up with the count that the press changed.
    Frame();
    EXPECT_EQ(screen.presses, 1) << "a held button is pressed once";
    EXPECT_EQ(Shown(DebugGui::WidgetKind::Label, "count").text, "count = 1");
}

TEST_F(DebugGuiTest, AFieldTakesTextOnlyWhileFocusedWithoutControlCharactersAndBounded)
{
    Frame();
    const Rect field = Shown(DebugGui::WidgetKind::TextField, "").rect;
    Frame({InputEvent::Typed("lost")});
    EXPECT_EQ(screen.text, "") << "no focus yet";
    Frame(PressAt(field.x + 5, field.y + 5));
    // The line break is dropped while the text around it is kept. The wrong last letter is there
    // for Backspace to remove.
    Frame({InputEvent::Typed("Start\nActivitx")});
    Frame({InputEvent::KeyDown(KeyCode::Backspace)});
    Frame({InputEvent::KeyUp(KeyCode::Backspace), InputEvent::Typed("y")});
    EXPECT_EQ(screen.text, "StartActivity");
    // The text is cut at the limit, not refused, so the field ends up exactly full.
    Frame({InputEvent::Typed(std::string(400, 'x'))});
    EXPECT_EQ(screen.text.size(), DebugGui::MaxFieldLength);
    Frame(PressAt(600, 900));  // elsewhere: the focus goes
    Frame({InputEvent::Typed("z")});
    EXPECT_EQ(screen.text.size(), DebugGui::MaxFieldLength);
}

TEST_F(DebugGuiTest, TheAreaTheBoxesAndTheTextAreDrawnWhenThereIsAList)
{
    DrawList list;
    Frame({}, &list);
    // The area, the button's and the field's boxes, and the glyphs.
    EXPECT_GT(list.Commands().size(), 0u);
    // A box takes two triangles, or 6 indices, so anything above 18 for the three boxes comes from
    // glyphs.
    EXPECT_GT(list.Indices().size(), 6u * 3u);
    // The fixture's destructor unregisters the same screen again, so Unregister has to accept a
    // client that is already gone.
    gui.Unregister(&screen);
    DrawList empty;
    Frame({}, &empty);
    EXPECT_TRUE(empty.Indices().empty());
    EXPECT_TRUE(gui.Widgets().empty());
}

TEST_F(DebugGuiTest, ATextWiderThanItsBoxIsSetSmallerUntilItFitsAndAShortOneKeepsItsSize)
{
    const std::string longText = "Create 5 sec notificationWithCustomView";
    ASSERT_GT(DebugGui::TextWidth(longText, DebugGui::FontSize), 300.0f) << "wider than the test screen's button";
    const int fitted = DebugGui::FittedFontSize(longText, 300.0f);
    EXPECT_LT(fitted, DebugGui::FontSize);
    EXPECT_GE(fitted, DebugGui::MinFontSize);
    // The text gets the box's width less 8. The next check tries one size larger, which must not
    // fit, so the result is the largest size that does.
    EXPECT_LE(DebugGui::TextWidth(longText, fitted), 300.0f - 8.0f);
    EXPECT_GT(DebugGui::TextWidth(longText, fitted + 1), 300.0f - 8.0f) << "as large as fits";
    // A short text is never enlarged to fill its box.
    EXPECT_EQ(DebugGui::FittedFontSize("Press", 120.0f), DebugGui::FontSize);
    // A text that fits nowhere stops at the smallest size, still clipped.
    EXPECT_EQ(DebugGui::FittedFontSize(longText + longText + longText, 100.0f), DebugGui::MinFontSize);
}

} // namespace
} // namespace engine

#endif
