#pragma once

#if TACTICS_DEVELOPMENT

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/DebugGui.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testing_support {

// Drives the debug GUI the way a developer does, one engine frame per step.
class DebugGuiDriver {
public:
    explicit DebugGuiDriver(engine::Engine& engine) : engine_(engine) {}

    // A frame of the engine, then the GUI's pass (no drawing).
    void Frame() {
        engine_.Frame(0.02);
        engine::DebugGui::Shared().RunFrame(nullptr);
    }
    // Presses the first button whose text starts with `prefix` and lets go
    // in the next frame; false when the last frame showed no such button.
    bool Press(std::string_view prefix) {
        const engine::DebugGui::Widget* button = engine::DebugGui::Shared().Find(engine::DebugGui::WidgetKind::Button, prefix);
        if (button == nullptr) return false;
        // The GUI's y runs down, the platform's up.
        const glm::vec2 at{button->rect.x + 2.0f, 1280.0f - (button->rect.y + 2.0f)};
        engine_.GetInput().Push(engine::InputEvent::MouseDown(engine::MouseButton::Left, at));
        Frame();
        engine_.GetInput().Push(engine::InputEvent::MouseUp(engine::MouseButton::Left, at));
        Frame();
        return true;
    }
    // Focuses the first text field and types `text` into it.
    bool Type(const std::string& text) {
        const engine::DebugGui::Widget* field = engine::DebugGui::Shared().Find(engine::DebugGui::WidgetKind::TextField, "");
        if (field == nullptr) return false;
        const glm::vec2 at{field->rect.x + 2.0f, 1280.0f - (field->rect.y + 2.0f)};
        engine_.GetInput().Push(engine::InputEvent::MouseDown(engine::MouseButton::Left, at));
        Frame();
        engine_.GetInput().Push(engine::InputEvent::MouseUp(engine::MouseButton::Left, at));
        engine_.GetInput().Push(engine::InputEvent::Typed(text));
        Frame();
        return true;
    }
    // The text of the first label that starts with `prefix`, or none.
    static std::string Label(std::string_view prefix) {
        const engine::DebugGui::Widget* label = engine::DebugGui::Shared().Find(engine::DebugGui::WidgetKind::Label, prefix);
        return label ? label->text : std::string();
    }

private:
    engine::Engine& engine_;
};

} // namespace testing_support

#endif
