/*
 * Builds the console's labels and text field and keeps them in step with a ConsoleView, which
 * holds the actual text. Awake creates the objects and wires the callbacks, Start applies the
 * initial visibility, and Update passes acceleration and keys on before Refresh copies lines and
 * candidates to the labels. Text travels both ways between field and view, so both directions
 * compare before they pass a change on.
 */
#include "core/ConsoleWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"

namespace game {
namespace {

engine::UILabel* MakeLabel(engine::GameObject& parent, const char* name, int width, int height, float y)
{
    engine::GameObject* object = engine::GameObject::Create(name, &parent.GetTransform());
    auto* label = object->AddComponent<engine::UILabel>();
    label->SetDimensions(width, height);
    label->SetPivot(engine::UIPivot::TopLeft);
    label->SetMultiLine(true);
    // With the pivot at the top left, moving by half the width centres the label on its parent: a
    // width of 680 starts at x = -340.
    object->GetTransform().SetLocalPosition({-width / 2.0f, y, 0.0f});
    return label;
}

} // namespace

void ConsoleWindow::Awake()
{
    view_ = std::make_unique<ConsoleView>();
    window_ = engine::GameObject::Create("ConsoleWindow", &GetTransform());
    output_ = MakeLabel(*window_, "Output", 680, 900, 600.0f);
    output_->SetSupportEncoding(true);  // level prefixes are coloured
    candidates_ = MakeLabel(*window_, "Candidates", 680, 200, -320.0f);
    candidates_->SetSupportEncoding(false);

    engine::GameObject* field = engine::GameObject::Create("Input", &window_->GetTransform());
    field->GetTransform().SetLocalPosition({0.0f, -560.0f, 0.0f});
    auto* fieldLabel = MakeLabel(*field, "Text", 680, 40, 20.0f);
    fieldLabel->SetMultiLine(false);
    input_ = field->AddComponent<engine::UIInput>();
    input_->label = fieldLabel;
    input_->defaultText.assign(1, '>');
    input_->onChange.Add([this](const std::string& text) {
        // Text that the view itself put into the field is already known to it and must not be
        // processed a second time.
        if (text != view_->InputText()) {
            view_->OnInputChanged(text);
        }
    });
    input_->onSubmit.Add([this](const std::string& text) {
        // The view takes the submitted text first, so OnInput runs exactly that line. The field
        // then shows what the view kept: nothing, or the same line when clearOnSubmit is off.
        view_->OnInputChanged(text);
        view_->OnInput();
        input_->SetValue(view_->InputText());
    });

    ConsoleUIBinding::Window window;
    window.setVisible = [this](bool visible) { SetWindowVisible(visible); };
    window.isVisible = [this] { return window_->ActiveSelf(); };
    window.textInputHasFocus = [] { return engine::UIInput::Selection() != nullptr; };
    binding_ = std::make_unique<ConsoleUIBinding>(std::move(window));
}

void ConsoleWindow::Start()
{
    binding_->Start(engine::Input::Current().Acceleration(), defaultHide);
    Refresh();
}

void ConsoleWindow::SetWindowVisible(bool visible)
{
    window_->SetActive(visible);
    if (visible) {
        view_->OnShown();
        input_->SetValue("");
    }
}

void ConsoleWindow::Update()
{
    // Runs while the window is hidden too, because a shake has to be able to bring it back.
    binding_->Update(engine::Input::Current().Acceleration());
    if (window_->ActiveSelf() && input_->IsSelected()) {
        const std::string before = view_->InputText();
        view_->HandleKeys(engine::Input::Current());
        if (view_->InputText() != before) {
            input_->SetValue(view_->InputText());
        }
    }
    Refresh();
}

void ConsoleWindow::Refresh()
{
    const auto& lines = view_->Lines();
    if (lines.size() != shownLineCount_) {
        shownLineCount_ = lines.size();
        const std::size_t first = lines.size() > VisibleLines ? lines.size() - VisibleLines : 0;
        std::string text;
        for (std::size_t i = first; i < lines.size(); ++i) {
            if (i > first) {
                text.push_back('\n');
            }
            text.append(lines[i]);
        }
        output_->SetText(std::move(text));
    }
    // The suggestion box shows only while there is something to suggest.
    const std::string& suggestion = view_->CandidateText();
    candidates_->GetGameObject().SetActive(!suggestion.empty());
    if (candidates_->Text() != suggestion) {
        candidates_->SetText(suggestion);
    }
}

} // namespace game
