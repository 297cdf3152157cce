#pragma once

#if TACTICS_DEVELOPMENT

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DebugGui;
class DrawList;
class RenderSystem;

// A developer test screen drawn with the debug GUI.
class DebugGuiClient {
public:
    virtual ~DebugGuiClient() = default;
    virtual void OnGUI(DebugGui& gui) = 0;
};

// The engine's immediate-mode debug GUI (development builds): each frame it
// asks every registered client to lay out its labels, buttons and text
// fields in areas given in screen pixels (720 x 1280, y down), draws them over
// everything else, and answers a button that the mouse pressed in this frame.
//
//   void OnGUI(engine::DebugGui& gui) override {
//       gui.BeginArea({100, 50, 200, 200});
//       gui.Label("state = " + state);
//       if (gui.Button("Reset", 200)) Reset();
//       text = gui.TextField(text);
//       gui.EndArea();
//   }
class DebugGui {
public:
    enum class WidgetKind { Label, Button, TextField };
    struct Widget {
        WidgetKind kind;
        Rect rect;
        std::string text;
    };

    static constexpr float RowHeight = 24.0f;
    static constexpr float Spacing = 4.0f;
    static constexpr int FontSize = 16;
    // The smallest size a text is set at to fit its box.
    static constexpr int MinFontSize = 7;
    static constexpr std::size_t MaxFieldLength = 256;

    static DebugGui& Shared();

    void Register(DebugGuiClient* client);
    void Unregister(DebugGuiClient* client);
    std::size_t ClientCount() const { return clients_.size(); }

    // Runs a frame in the render system's top overlay pass, over everything
    // else, until Detach.
    void Attach(RenderSystem& system);
    void Detach();

    // One frame of every client, with the running engine's input (if any);
    // the widgets go into `list`, or are only laid out without one.
    void RunFrame(DrawList* list);

    // Inside OnGUI. Widgets stack downwards inside the area; a width of 0
    // takes the area's.
    void BeginArea(const Rect& area);
    void EndArea();
    void Label(std::string_view text);
    // True in the frame the mouse went down on it.
    bool Button(std::string_view text, float width = 0.0f);
    // The size a text is set at in a box `width` pixels wide: `FontSize`, or
    // smaller (not below `MinFontSize`) for a text that would not fit, so a
    // label or button narrower than its text shows the whole of it.
    static int FittedFontSize(std::string_view text, float width);
    // The text's width in pixels at `size`.
    static float TextWidth(std::string_view text, int size);
    // The text as typed into it while it has the focus (a press on it gives
    // the focus; Backspace takes the last character away).
    std::string TextField(std::string_view text, float width = 0.0f);

    // The widgets of the last frame, in layout order.
    const std::vector<Widget>& Widgets() const { return shown_; }
    // The first widget of that kind whose text starts with `prefix`.
    const Widget* Find(WidgetKind kind, std::string_view prefix) const;

private:
    Rect Next(float width);
    void DrawBox(const Rect& rect, Color color);
    void DrawText(const Rect& rect, std::string_view text, Color color);
    glm::vec2 PointerInGui() const;

    std::vector<DebugGuiClient*> clients_;
    std::vector<Widget> shown_;
    std::vector<Widget> building_;
    DrawList* list_ = nullptr;
    Rect area_{0, 0, 720, 1280};
    float cursorY_ = 0.0f;
    bool pressed_ = false;
    glm::vec2 pointer_{-1.0f, -1.0f};
    std::string typed_;
    bool erase_ = false;
    int fieldIndex_ = 0;
    int focusedField_ = -1;
    bool focusTaken_ = false;
    RenderSystem* system_ = nullptr;
    std::uint64_t listener_ = 0;
};

} // namespace engine

#endif
