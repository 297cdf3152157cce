/*
 * Builds UI controls in a test scene, drives them with touches, key events and direct calls, and
 * reads back their values, colours, texts and positions. Touches go straight to the camera and act
 * at once, while typed text and keys wait in the input queue until a frame runs. The selected
 * input, the active toggles, the tooltip, the sound volume and the keyboard height are reached
 * through static functions. Tests that change the volume, the keyboard source or the tooltip
 * switch therefore put them back at the end.
 */
#include "UITestScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISoundPlayer.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITooltip.h"

namespace {

using engine::Color;
using engine::UISprite;

// Gives each test its own camera for touches, and helpers that place widgets relative to the
// middle of the screen.
class Controls : public ui_testing::UITestScene {
protected:
    Controls() { camera = Make("camera")->AddComponent<engine::UICamera>(); }
    UISprite* Box(const std::string& name, float x, float y, engine::GameObject* parent = nullptr) {
        auto* sprite = MakeWith<UISprite>(name, parent);
        // The collider is what lets a touch land on the box; marks and fills are made without Box
        // because they are not meant to be hit.
        sprite->SetCollider(true);
        Place(sprite, x, y);
        return sprite;
    }
    // Takes a point measured from the middle of the screen and shifts it into touch coordinates,
    // so (-200, 0) becomes (160, 640). Down and up use the same index, which makes them one press.
    void Tap(float x, float y) {
        camera->TouchDown(0, {x + 360, y + 640});
        camera->TouchUp(0, {x + 360, y + 640});
    }
    engine::UICamera* camera;
};

TEST_F(Controls, AButtonShowsItsStatesAndClicksOnlyWhenEnabled) {
    auto* sprite = Box("ok", 0, 0);
    auto* button = sprite->GetGameObject().AddComponent<engine::UIButton>();
    int clicks = 0;
    button->onClick.Add([&] {
        EXPECT_EQ(engine::UIButton::Current(), button);
        ++clicks;
    });
    engine.Frame(1.0 / 30);
    // State and colour are checked straight after the touch calls, with no frame in between, so
    // the button must update within them.
    camera->TouchDown(0, {360, 640});
    EXPECT_EQ(button->GetState(), engine::UIButton::State::Pressed);
    EXPECT_EQ(sprite->GetColor(), button->pressedColor);
    camera->TouchUp(0, {360, 640});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sprite->GetColor(), button->defaultColor);
    button->SetIsEnabled(false);
    EXPECT_EQ(sprite->GetColor(), button->disabledColor);
    Tap(0, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, TogglesOfAGroupAreExclusiveAndTheLastOneStaysOn) {
    std::vector<engine::UIToggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* sprite = Box("tab" + std::to_string(i), -200.0f + 200.0f * float(i), 0);
        auto* mark = MakeWith<UISprite>("mark", &sprite->GetGameObject());
        auto* toggle = sprite->GetGameObject().AddComponent<engine::UIToggle>();
        toggle->group = 4;
        toggle->activeSprite = mark;
        // The index is captured by value because the callback runs after the loop has moved on;
        // the log is shared by reference.
        toggle->onChange.Add([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    Tap(-200, 0);
    Tap(200, 0);
    // Turning on toggle 2 first switches off toggle 0, so the off report comes before the on
    // report. Toggle 1 was never on and reports nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_EQ(engine::UIToggle::GetActiveToggle(4), toggles[2]);
    EXPECT_EQ(toggles[0]->activeSprite->Alpha(), 0.0f);
    EXPECT_EQ(toggles[2]->activeSprite->Alpha(), 1.0f);
    Tap(200, 0);  // the one on stays on
    EXPECT_TRUE(toggles[2]->Value());
    // With this set the rule that one toggle stays on is lifted, so the same tap now leaves the
    // group with none.
    toggles[2]->optionCanBeNone = true;
    Tap(200, 0);
    EXPECT_EQ(engine::UIToggle::GetActiveToggle(4), nullptr);
}

TEST_F(Controls, ASliderFollowsTheFingerInSteps) {
    auto* back = Box("track", 0, 0);
    back->SetDimensions(400, 20);
    auto* fill = MakeWith<UISprite>("fill", &back->GetGameObject());
    fill->SetType(engine::SpriteType::Filled);
    auto* slider = back->GetGameObject().AddComponent<engine::UISlider>();
    slider->background = back;
    slider->foreground = fill;
    // Five steps include both ends, so the values lie 0.25 apart.
    slider->numberOfSteps = 5;
    float reported = -1;
    slider->onChange.Add([&](float value) { reported = value; });
    // The track is 400 wide around x = 360 and so begins at 160. The touch is 110 along it, and
    // 0.275 is rounded to the nearest step, 0.25.
    camera->TouchDown(0, {360 - 200 + 110, 640});  // 27.5 % along
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    // This point is 390 of 400 along the track; 0.975 is rounded up to 1.
    camera->TouchMove(0, {360 + 190, 640});
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(reported, 1.0f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    camera->TouchUp(0, {360 + 190, 640});
}

TEST_F(Controls, AnInputTakesTypedTextWithinItsCharacterAndByteLimits) {
    auto* field = Box("name", 0, 0);
    field->SetDimensions(300, 40);
    auto* text = MakeWith<engine::UILabel>("text", &field->GetGameObject());
    text->SetDimensions(280, 30);
    // With its pivot at the left the label begins at x = -140, which the caret check below uses as
    // the start of the text.
    text->SetPivot(engine::UIPivot::Left);
    Place(text, -140, 0);
    auto* caret = MakeWith<UISprite>("caret", &field->GetGameObject());
    auto* input = field->GetGameObject().AddComponent<engine::UIInput>();
    input->label = text;
    input->caret = caret;
    input->defaultText = "Your name";
    input->characterLimit = 6;
    input->byteLimit = 10;
    std::string submitted;
    input->onSubmit.Add([&](const std::string& value) { submitted = value; });

    Tap(0, 0);
    ASSERT_TRUE(input->IsSelected());
    EXPECT_EQ(engine::UIInput::Selection(), input);
    engine::Input& keys = engine.GetInput();
    keys.Push(engine::InputEvent::Typed("ab中文"));  // 2 + 6 bytes
    engine.Frame(1.0 / 30);
    EXPECT_EQ(input->Value(), "ab中文");
    // Two more characters fill both limits at once: 6 characters and 10 bytes.
    keys.Push(engine::InputEvent::Typed("cd"));  // the byte limit allows two more bytes
    engine.Frame(1.0 / 30);
    EXPECT_EQ(input->Value(), "ab中文cd");
    // Dropping the last character leaves 5 characters and 9 bytes. Only the opening bracket still
    // fits, so the insertion is cut short instead of being refused as a whole.
    input->Backspace();
    input->Insert("[FF0000]x");  // 7 characters would exceed the character limit
    EXPECT_EQ(input->Value(), "ab中文c[");
    EXPECT_EQ(text->Text(), "ab中文c[");
    EXPECT_FALSE(text->SupportEncoding()) << "typed brackets stay literal";
    EXPECT_GT(caret->GetTransform().LocalPosition().x, -140.0f);

    input->SetCaret(2);
    // Positions count characters, not bytes, so 2 to 4 covers exactly the two Chinese characters.
    // Passing true keeps the other end of the selection at 2.
    input->SetCaret(4, true);
    EXPECT_EQ(input->SelectedText(), "中文");
    // Inserting replaces the selection, which leaves "ab" + "z" + "c[".
    input->Insert("z");
    EXPECT_EQ(input->Value(), "abzc[");
    keys.Push(engine::InputEvent::KeyDown(engine::KeyCode::Return));
    engine.Frame(1.0 / 30);
    EXPECT_EQ(submitted, "abzc[");
    // The field is deselected and emptied before the default text is expected in the label.
    input->SetSelected(false);
    input->SetValue("");
    EXPECT_EQ(text->Text(), "Your name");
    engine::UIInput::SetKeyboardHeightSource([] { return 480; });
    EXPECT_EQ(engine::UIInput::KeyboardHeight(), 480);
    // The source is static and would otherwise keep answering 480 in later tests.
    engine::UIInput::SetKeyboardHeightSource(nullptr);
}

TEST_F(Controls, APasswordInputShowsStarsAndGivesNoSelectedTextAway) {
    auto* field = Box("password", 0, 0);
    field->SetDimensions(300, 40);
    auto* text = MakeWith<engine::UILabel>("text", &field->GetGameObject());
    text->SetDimensions(280, 30);
    auto* input = field->GetGameObject().AddComponent<engine::UIInput>();
    input->label = text;
    input->isPassword = true;
    input->defaultText = "Password";
    input->SetValue("s3cr中t");
    EXPECT_EQ(input->Value(), "s3cr中t");
    // The text has 6 characters but 8 bytes, so the count of stars shows that characters are
    // counted.
    EXPECT_EQ(text->Text(), "******") << "one star a character";
    input->SetCaret(0);
    input->SetCaret(3, true);
    // The selection does exist, as the insertion below replaces its three characters; only reading
    // it back gives nothing.
    EXPECT_EQ(input->SelectedText(), "");
    input->Insert("x");
    EXPECT_EQ(input->Value(), "xr中t");
    EXPECT_EQ(text->Text(), "****");
    input->SetValue("");
    EXPECT_EQ(text->Text(), "Password");
}

TEST_F(Controls, AGridLaysItsActiveChildrenOutInLines) {
    engine::GameObject* gridObject = Make("grid");
    auto* grid = gridObject->AddComponent<engine::UIGrid>();
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    grid->maxPerLine = 2;
    std::vector<engine::GameObject*> cells;
    // The names are created out of order, so the alphabetic sorting has something to do.
    for (const char* name : {"d", "b", "c", "a"}) cells.push_back(Make(name, gridObject));
    // This is "c". An inactive child takes no cell, so "d" follows "b" and opens the second line.
    cells[2]->SetActive(false);
    grid->sorting = engine::UIGrid::Sorting::Alphabetic;
    grid->Reposition();
    EXPECT_EQ(cells[3]->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));     // a
    EXPECT_EQ(cells[1]->GetTransform().LocalPosition(), glm::vec3(100, 0, 0));   // b
    EXPECT_EQ(cells[0]->GetTransform().LocalPosition(), glm::vec3(0, -50, 0));   // d
}

TEST_F(Controls, ATableSizesColumnsAndRowsByTheirCells) {
    engine::GameObject* tableObject = Make("table");
    auto* table = tableObject->AddComponent<engine::UITable>();
    table->columns = 2;
    table->padding = {5, 5};
    const int sizes[][2] = {{50, 20}, {80, 40}, {60, 30}};
    std::vector<UISprite*> cells;
    for (auto& size : sizes) {
        auto* cell = MakeWith<UISprite>("cell", tableObject);
        cell->SetDimensions(size[0], size[1]);
        cells.push_back(cell);
    }
    table->Reposition();
    // Corner 1 is the top left one. It is converted into the table's own space, where y grows
    // upwards and lower rows are therefore negative.
    auto topLeft = [&](UISprite* s) { return tableObject->GetTransform().InverseTransformPoint(s->WorldCorners()[1]); };
    EXPECT_EQ(topLeft(cells[0]), glm::vec3(5, -5, 0));
    // Column one holds the cells 50 and 60 wide, so it takes 60. The second cell begins at 75:
    // padding, column, padding and its own left padding.
    EXPECT_EQ(topLeft(cells[1]), glm::vec3(5 + 60 + 5 + 5, -5, 0)) << "the first column is as wide as its widest cell";
    EXPECT_EQ(topLeft(cells[2]), glm::vec3(5, -(5 + 40 + 10), 0)) << "the first row is as tall as its tallest cell";
}

TEST_F(Controls, ATooltipBelongsToItsLatestOwnerAndCanBeSwitchedOff) {
    engine::GameObject* boxObject = Make("tooltip");
    auto* tooltip = boxObject->AddComponent<engine::UITooltip>();
    tooltip->background = boxObject->AddComponent<UISprite>();
    tooltip->text = MakeWith<engine::UILabel>("text", boxObject);
    // The label's width has to follow its text, because the background is expected to be 16 wider
    // than the label.
    tooltip->text->SetOverflow(engine::TextOverflow::ResizeFreely);
    engine::GameObject* a = Make("a");
    engine::GameObject* b = Make("b");
    engine::UITooltip::Show(a, "Attack");
    EXPECT_TRUE(boxObject->ActiveSelf());
    EXPECT_EQ(engine::UITooltip::Owner(), a);
    EXPECT_EQ(tooltip->background->Width(), tooltip->text->Width() + 16);
    engine::UITooltip::Show(b, "Defence");
    // The box now belongs to b, so a late Hide from the previous owner must not close it.
    engine::UITooltip::Hide(a);  // no longer a's
    EXPECT_TRUE(engine::UITooltip::IsShowing());
    // Switching off closes the open box and also makes later calls to Show do nothing.
    engine::UITooltip::SetOn(false);
    EXPECT_FALSE(boxObject->ActiveSelf());
    engine::UITooltip::Show(a, "Attack");
    EXPECT_FALSE(engine::UITooltip::IsShowing());
    engine::UITooltip::SetOn(true);
}

TEST(UISoundPlayer, PitchResamplesTheClipAndSilenceOrNothingPlaysNothing) {
    auto clip = engine::AudioClip::Create("click", 1000, 1, 44100);
    std::vector<float> samples(1000);
    // A rising ramp gives each sample its own value, so a resampled one shows which index it came
    // from.
    for (int i = 0; i < 1000; ++i) samples[std::size_t(i)] = float(i) / 1000.0f;
    clip->SetData(samples, 0);
    auto higher = engine::UISoundPlayer::Pitched(clip, 2.0f);
    EXPECT_EQ(higher->Samples(), 500);
    // At double pitch the clip steps through the source two samples at a time, so it is half as
    // long and its index 100 comes from index 200.
    EXPECT_FLOAT_EQ(higher->Data()[100], samples[200]);
    EXPECT_EQ(engine::UISoundPlayer::Pitched(clip, 2.0f), higher) << "cached";
    EXPECT_EQ(engine::UISoundPlayer::Pitched(clip, 1.0f), clip);
    EXPECT_EQ(engine::UISoundPlayer::Play(nullptr), -1);
    engine::UISoundPlayer::SetVolume(0.0f);
    // A volume of 0 starts no sound and gives the same -1 as a missing clip.
    EXPECT_EQ(engine::UISoundPlayer::Play(clip), -1);
    engine::UISoundPlayer::SetVolume(1.0f);
}

} // namespace
