/*
 * Collects console output and turns edits, keys and submits into calls on Console's shared history
 * and command matching. Each change of the input text goes through OnInputChanged, so the
 * candidates are looked up again with it.
 */
#include "core/ConsoleView.h"

#include "core/Console.h"
#include "engine/core/Input.h"

namespace game {

ConsoleView::ConsoleView()
{
    // The callback holds this, so the destructor has to remove it by the id kept here.
    outputListener_ = Console::OnOutput().Add([this](const std::string& line) { lines_.push_back(line); });
}

ConsoleView::~ConsoleView() { Console::OnOutput().Remove(outputListener_); }

void ConsoleView::OnInputChanged(const std::string& text)
{
    input_ = text;
    if (text.empty()) {
        candidates_.clear();
        return;
    }
    Console::CollectMatchCommand(text);
    // Nothing matching leaves the earlier candidates in view.
    if (Console::maxMatchedCommandLength() > 0) {
        candidates_ = Console::GetMatchedCommandsAsText();
    }
}

void ConsoleView::HandleKeys(const engine::Input& input)
{
    if (input.GetKeyDown(engine::KeyCode::UpArrow)) {
        OnInputChanged(Console::GetPreviousHistory());
    } else if (input.GetKeyDown(engine::KeyCode::DownArrow)) {
        OnInputChanged(Console::GetNextHistory());
    } else if (input.GetKeyDown(engine::KeyCode::Tab)) {
        OnInputChanged(Console::firstMatchedCommand());
    }
}

void ConsoleView::OnInput()
{
    if (input_.empty()) {
        return;
    }
    const std::string line = input_;
    Console::Eval(line);
    // Eval's result is not looked at, so a line that fails joins the history too and can be
    // recalled and corrected.
    Console::AddHistory(line);
    if (clearOnSubmit) {
        OnInputChanged("");
    }
}

void ConsoleView::OnShown()
{
    OnInputChanged("");
    Console::resetHistoryPosition();
}

} // namespace game
