#pragma once

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/ui/UIEventHandler.h"

#include <functional>
#include <string>

namespace engine {

class Input;
class UILabel;
class UIWidget;

// A text field: selecting it starts text input (the platform's on-screen
// keyboard on a phone); typed text goes in at the caret, with an optional
// selection, and is refused beyond `characterLimit` characters or
// `byteLimit` bytes of UTF-8. The label shows the value (literally, no
// markup) or `defaultText` in `defaultColor` while empty; the caret widget is
// placed after the character before the caret.
class UIInput : public Component, public UIEventHandler {
public:
    UIInput();
    ~UIInput() override;

    UILabel* label = nullptr;
    UIWidget* caret = nullptr;
    std::string defaultText;
    // A password field shows one '*' per character; its value stays the text.
    bool isPassword = false;
    // 0 = no limit.
    int characterLimit = 0;
    int byteLimit = 0;
    ListenerList<const std::string&> onChange;
    ListenerList<const std::string&> onSubmit;

    static UIInput* Selection();
    // Height of the on-screen keyboard in pixels (0 without one); the phone
    // bridge provides it.
    static int KeyboardHeight();
    static void SetKeyboardHeightSource(std::function<int()> source);
    // Whether the platform has an on-screen keyboard (a source is set).
    static bool HasKeyboardHeightSource();

    const std::string& Value() const { return value_; }
    // Cut to the limits.
    void SetValue(const std::string& value);
    bool IsSelected() const { return selected_; }
    void SetSelected(bool selected);
    // Caret and selection in characters.
    int CaretPosition() const { return caret_; }
    int SelectionStart() const { return anchor_; }
    void SetCaret(int position, bool extendSelection = false);
    // The selected text; none in a password field, whose text must not leave it.
    std::string SelectedText() const;

    // Editing, as the keyboard drives it.
    void Insert(const std::string& text);
    void Backspace();
    void DeleteForward();
    void Submit();
    // One frame of the engine's input while selected.
    void ProcessInput(const Input& input);

    void OnSelect(bool selected) override;
    void OnClick() override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool DeleteSelection();
    void Refresh(bool changed);

    std::u32string text_;
    std::string value_;
    int caret_ = 0;
    int anchor_ = 0;
    bool selected_ = false;
};

} // namespace engine
