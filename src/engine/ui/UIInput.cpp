/*
 * Edits a line of text held as code points in text_, with a caret and an anchor that bound the
 * selection, and mirrors it as UTF-8 in value_. Key presses and typed text reach the editing
 * methods through ProcessInput, and an edit that changes the text ends in Refresh, which rebuilds
 * value_, the label and the caret widget and tells the listeners. One file-wide pointer holds the
 * selected field, so selecting one deselects another. caret_ and anchor_ must stay between 0 and
 * the text's length.
 */
#include "engine/ui/UIInput.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/Utf8.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {
UIInput* selection = nullptr;
std::function<int()>& KeyboardSource() {
    static std::function<int()> source;
    return source;
}
} // namespace

UIInput::UIInput() = default;

UIInput::~UIInput() {
    // Without this, the shared pointer would outlive the field, and the next field to be selected
    // would call into a destroyed object.
    if (selection == this) selection = nullptr;
}

UIInput* UIInput::Selection() {
    return selection;
}

int UIInput::KeyboardHeight() {
    return KeyboardSource() ? std::max(0, KeyboardSource()()) : 0;
}

bool UIInput::HasKeyboardHeightSource() { return static_cast<bool>(KeyboardSource()); }

void UIInput::SetKeyboardHeightSource(std::function<int()> source) {
    KeyboardSource() = std::move(source);
}

void UIInput::SetValue(const std::string& value) {
    // Emptying the text first lets Insert drop control characters and apply the limits here just
    // as it does for typed text.
    text_.clear();
    caret_ = anchor_ = 0;
    Insert(value);
    caret_ = anchor_ = int(text_.size());
    Refresh(true);
}

void UIInput::SetSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    if (selected) {
        // The old field is deselected before SDL_StartTextInput, because its own branch calls
        // SDL_StopTextInput; the other order would leave the new field without text input.
        if (selection && selection != this) selection->SetSelected(false);
        selection = this;
        caret_ = anchor_ = int(text_.size());
        SDL_StartTextInput();
    } else {
        if (selection == this) selection = nullptr;
        anchor_ = caret_;
        SDL_StopTextInput();
    }
    Refresh(false);
}

void UIInput::OnSelect(bool selected) {
    SetSelected(selected);
}

void UIInput::OnClick() {
    if (!selected_) SetSelected(true);
}

void UIInput::OnDisable() {
    SetSelected(false);
}

void UIInput::SetCaret(int position, bool extendSelection) {
    caret_ = std::clamp(position, 0, int(text_.size()));
    if (!extendSelection) anchor_ = caret_;
    Refresh(false);
}

std::string UIInput::SelectedText() const {
    if (isPassword) return {};
    const int from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
    return Utf8::Encode(std::u32string_view(text_).substr(std::size_t(from), std::size_t(to - from)));
}

// Leaves the refresh to the caller, which must call Refresh when this returns true.
bool UIInput::DeleteSelection() {
    if (caret_ == anchor_) return false;
    const int from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
    text_.erase(std::size_t(from), std::size_t(to - from));
    caret_ = anchor_ = from;
    return true;
}

void UIInput::Insert(const std::string& text) {
    // The selection goes before the bytes are counted, so the text it frees makes room for the new
    // one.
    bool changed = DeleteSelection();
    std::size_t bytes = 0;
    for (char32_t c : text_) bytes += Utf8::EncodedLength(c);
    for (char32_t c : Utf8::Decode(text)) {
        // Control characters (a pasted new line, a tab) do not belong in a field.
        if (c < 0x20 || c == 0x7F) continue;
        if (characterLimit > 0 && int(text_.size()) >= characterLimit) break;
        // Stops at the first character that does not fit: with byteLimit 4 and 2 bytes used, a
        // 3-byte character would make 5, so it and what follows are dropped, and no character is
        // cut in half.
        if (byteLimit > 0 && bytes + Utf8::EncodedLength(c) > std::size_t(byteLimit)) break;
        text_.insert(text_.begin() + caret_, c);
        bytes += Utf8::EncodedLength(c);
        ++caret_;
        changed = true;
    }
    anchor_ = caret_;
    Refresh(changed);
}

void UIInput::Backspace() {
    if (!DeleteSelection()) {
        if (caret_ == 0) return;
        text_.erase(std::size_t(caret_ - 1), 1);
        anchor_ = --caret_;
    }
    Refresh(true);
}

void UIInput::DeleteForward() {
    if (!DeleteSelection()) {
        if (caret_ >= int(text_.size())) return;
        text_.erase(std::size_t(caret_), 1);
    }
    Refresh(true);
}

void UIInput::Submit() {
    onSubmit.Invoke(value_);
}

void UIInput::Refresh(bool changed) {
    value_ = Utf8::Encode(text_);
    if (label) {
        label->SetSupportEncoding(false);
        // A password shows as many stars as it has characters, so the caret
        // still finds its place by glyph.
        const std::string shown = isPassword ? std::string(text_.size(), '*') : value_;
        label->SetText(text_.empty() && !selected_ ? defaultText : shown);
    }
    if (caret) {
        caret->GetGameObject().SetActive(selected_);
        if (selected_ && label) {
            // After the glyph before the caret (the label's start when none).
            float x = label->LocalRect().left;
            // Layout() brings the glyphs up to date with the text just set. Where it holds fewer
            // glyphs than the caret needs, x stays at the label's left.
            const TextLayoutResult& layout = label->Layout();
            if (caret_ > 0 && std::size_t(caret_) <= layout.glyphs.size()) {
                const PlacedGlyph& before = layout.glyphs[std::size_t(caret_ - 1)];
                x += before.penX + before.advance;
            }
            // The label and the caret widget may have different parents, so the position goes
            // through world space; the caret keeps its own y.
            const glm::vec3 world = label->GetTransform().TransformPoint({x, 0.0f, 0.0f});
            const Transform* parent = caret->GetTransform().Parent();
            glm::vec3 local = parent ? parent->InverseTransformPoint(world) : world;
            local.y = caret->GetTransform().LocalPosition().y;
            caret->GetTransform().SetLocalPosition(local);
        }
    }
    if (changed) onChange.Invoke(value_);
}

void UIInput::ProcessInput(const Input& input) {
    if (!selected_) return;
    const bool shift = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
    if (input.GetKeyDown(KeyCode::Backspace)) Backspace();
    if (input.GetKeyDown(KeyCode::Delete)) DeleteForward();
    if (input.GetKeyDown(KeyCode::LeftArrow)) SetCaret(caret_ - 1, shift);
    if (input.GetKeyDown(KeyCode::RightArrow)) SetCaret(caret_ + 1, shift);
    if (input.GetKeyDown(KeyCode::Home)) SetCaret(0, shift);
    if (input.GetKeyDown(KeyCode::End)) SetCaret(int(text_.size()), shift);
    if (!input.InputString().empty()) Insert(input.InputString());
    // Return comes last, so text typed in the same frame is part of what is submitted.
    if (input.GetKeyDown(KeyCode::Return)) Submit();
}

void UIInput::Update() {
    if (selected_ && Engine::Exists()) ProcessInput(Engine::Current().GetInput());
}

} // namespace engine
