#pragma once

#include <string>
#include <vector>

#include "engine/core/ListenerList.h"

namespace engine {
class Input;
}

namespace game {

// The console window's behaviour, apart from its drawing: the scrolling list
// of output lines, the candidate label and the text input with its history
// and completion keys. The UI kit's widgets show these fields.
class ConsoleView {
public:
    ConsoleView();
    ~ConsoleView();
    ConsoleView(const ConsoleView&) = delete;
    ConsoleView& operator=(const ConsoleView&) = delete;

    // The input's text changed (typed, or set by a key below).
    void OnInputChanged(const std::string& text);
    // Once per frame while a text input has keyboard focus: Up and Down walk
    // the history, Tab takes the first candidate. (The text field submits on
    // Return itself, through OnInput.)
    void HandleKeys(const engine::Input& input);
    // Submits the input: runs it, remembers it, and clears it when asked to.
    void OnInput();
    // The window was shown: a fresh input and history cursor.
    void OnShown();

    const std::vector<std::string>& Lines() const { return lines_; }
    const std::string& InputText() const { return input_; }
    const std::string& CandidateText() const { return candidates_; }

    bool clearOnSubmit = true;

private:
    std::vector<std::string> lines_;
    std::string input_;
    std::string candidates_;
    engine::ListenerList<const std::string&>::Id outputListener_ = 0;
};

} // namespace game
