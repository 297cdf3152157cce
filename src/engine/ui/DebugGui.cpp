/*
 * Runs the debug GUI a frame at a time. RunFrame samples the input once and calls the clients in
 * the order they registered; each widget call takes a row from Next, records itself in
 * `building_`, draws itself if there is a list, and answers from the sampled input. The finished
 * records then replace `shown_`, which Widgets and Find read. A field's text stays with its
 * client, while the focus is carried between frames as an index.
 */
#include "engine/ui/DebugGui.h"

#if TACTICS_DEVELOPMENT

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

constexpr Color BoxColor{0.1f, 0.1f, 0.15f, 0.85f};
constexpr Color ButtonColor{0.25f, 0.3f, 0.45f, 0.95f};
constexpr Color FieldColor{0.05f, 0.05f, 0.05f, 0.95f};
constexpr Color FocusColor{0.15f, 0.15f, 0.05f, 0.95f};
constexpr Color TextColor{0.95f, 0.95f, 0.95f, 1.0f};
// The text's inset from its box's left and right edges.
constexpr float TextInset = 4.0f;

glm::vec2 LogicalSize() {
    if (RenderSystem* system = RenderSystem::Current())
        return {float(system->Device().LogicalWidth()), float(system->Device().LogicalHeight())};
    // Without a current render system there is still a screen to lay out in.
    return {720.0f, 1280.0f};
}

// Drops the last character (not the last byte) of a UTF-8 text.
void EraseLast(std::string& text) {
    if (text.empty()) return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte: for "aé", bytes 61 C3
    // A9, it stops at C3 and leaves "a".
    std::size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    text.erase(at);
}

} // namespace

DebugGui& DebugGui::Shared() {
    static DebugGui gui;
    return gui;
}

void DebugGui::Register(DebugGuiClient* client) {
    if (client != nullptr && std::find(clients_.begin(), clients_.end(), client) == clients_.end()) clients_.push_back(client);
}

void DebugGui::Unregister(DebugGuiClient* client) { std::erase(clients_, client); }

void DebugGui::Attach(RenderSystem& system) {
    // Dropping an earlier listener first keeps the GUI from running twice a frame or staying
    // hooked to another system.
    Detach();
    system_ = &system;
    listener_ = system.TopOverlay().Add([this](DrawList& list) { RunFrame(&list); });
}

void DebugGui::Detach() {
    if (system_ != nullptr) system_->TopOverlay().Remove(listener_);
    system_ = nullptr;
}

glm::vec2 DebugGui::PointerInGui() const {
    const Input& input = Input::Current();
    const glm::vec2 logical = LogicalSize();
    const glm::vec2 window(input.ScreenSize());
    glm::vec2 point = input.MousePosition();
    // The window letterboxes the logical screen.
    if (window.x > 0.0f && window.y > 0.0f && window != logical) {
        // The smaller ratio fits the whole logical screen, and the rest is split into equal bars.
        // A 1440 x 1280 window over 720 x 1280 gives scale 1 and side bars of 360, so a mouse x of
        // 500 becomes 140.
        const float scale = std::min(window.x / logical.x, window.y / logical.y);
        point = (point - (window - logical * scale) * 0.5f) / scale;
    }
    // The mouse position counts y upwards, the widgets' rectangles downwards.
    return {point.x, logical.y - point.y};
}

void DebugGui::RunFrame(DrawList* list) {
    list_ = list;
    building_.clear();
    // Fields are numbered afresh in each frame, across all clients, so that an index can match
    // `focusedField_` from the frame before.
    fieldIndex_ = 0;
    focusTaken_ = false;
    // Input is cleared first, so a frame without an engine sees no press and no typing.
    pressed_ = false;
    typed_.clear();
    erase_ = false;
    if (Engine::Exists()) {
        const Input& input = Input::Current();
        pressed_ = input.GetMouseButtonDown(MouseButton::Left);
        pointer_ = PointerInGui();
        typed_ = input.InputString();
        erase_ = input.GetKeyDown(KeyCode::Backspace);
    }
    // A client may unregister itself while drawing.
    const std::vector<DebugGuiClient*> clients = clients_;
    for (DebugGuiClient* client : clients) {
        // The loop walks a copy, so a client that an earlier one unregistered must be skipped here
        // before its pointer is used. One registered during the frame waits for the next.
        if (std::find(clients_.begin(), clients_.end(), client) == clients_.end()) continue;
        // Each client starts with the full screen, even if the one before left an area open.
        area_ = {0, 0, LogicalSize().x, LogicalSize().y};
        cursorY_ = 0.0f;
        client->OnGUI(*this);
    }
    // A press beside every field takes the focus away.
    if (pressed_ && !focusTaken_) focusedField_ = -1;
    // Replaced only now, so a client calling Find inside OnGUI sees the complete previous frame.
    shown_ = std::move(building_);
    building_.clear();
    list_ = nullptr;
}

void DebugGui::BeginArea(const Rect& area) {
    area_ = area;
    cursorY_ = 0.0f;
    DrawBox(area, BoxColor);
}

void DebugGui::EndArea() {
    area_ = {0, 0, LogicalSize().x, LogicalSize().y};
    cursorY_ = 0.0f;
}

// Hands out the next row and moves the cursor past it and its gap: in an area at y 50 the first
// two rows lie at 50 and 78.
Rect DebugGui::Next(float width) {
    const Rect rect{area_.x, area_.y + cursorY_, width > 0.0f ? width : area_.width, RowHeight};
    cursorY_ += RowHeight + Spacing;
    return rect;
}

void DebugGui::Label(std::string_view text) {
    const Rect rect = Next(0.0f);
    building_.push_back({WidgetKind::Label, rect, std::string(text)});
    DrawText(rect, text, TextColor);
}

bool DebugGui::Button(std::string_view text, float width) {
    const Rect rect = Next(width);
    building_.push_back({WidgetKind::Button, rect, std::string(text)});
    DrawBox(rect, ButtonColor);
    DrawText(rect, text, TextColor);
    return pressed_ && rect.Contains(pointer_.x, pointer_.y);
}

std::string DebugGui::TextField(std::string_view text, float width) {
    const Rect rect = Next(width);
    // The index follows layout order, so a field added before this one shifts which field holds
    // the focus.
    const int index = fieldIndex_++;
    if (pressed_ && rect.Contains(pointer_.x, pointer_.y)) {
        focusedField_ = index;
        focusTaken_ = true;
    }
    std::string value(text);
    // Checked after the press, so text typed in the same frame as the click already lands in this
    // field.
    if (focusedField_ == index) {
        if (erase_) EraseLast(value);
        for (char c : typed_) {
            if (value.size() >= MaxFieldLength) break;
            // Control characters (the newline of Enter among them) stay out.
            if (static_cast<unsigned char>(c) >= 0x20) value.push_back(c);
        }
    }
    building_.push_back({WidgetKind::TextField, rect, value});
    DrawBox(rect, focusedField_ == index ? FocusColor : FieldColor);
    DrawText(rect, value, TextColor);
    return value;
}

// The pointer leads into `shown_` and does not outlast the next RunFrame.
const DebugGui::Widget* DebugGui::Find(WidgetKind kind, std::string_view prefix) const {
    for (const Widget& widget : shown_)
        if (widget.kind == kind && std::string_view(widget.text).substr(0, prefix.size()) == prefix) return &widget;
    return nullptr;
}

void DebugGui::DrawBox(const Rect& rect, Color color) {
    if (list_ == nullptr) return;
    const std::shared_ptr<Font> font = Font::Default();
    if (!font) return;
    GlyphAtlas& atlas = GlyphAtlas::For(font);
    // Boxes take their white from the glyph texture, so they need no texture besides the one the
    // text uses.
    list_->AddQuad({atlas.GetTexture().get()}, rect, atlas.White(), color);
}

float DebugGui::TextWidth(std::string_view text, int size) {
    const std::shared_ptr<Font> font = Font::Default();
    if (!font) return 0.0f;
    float width = 0.0f;
    // Adds plain advances without kerning, just as DrawText moves its pen, so the measured width
    // matches the drawn one.
    for (const char32_t codepoint : Utf8::Decode(text)) width += font->GetGlyph(codepoint, size).advance;
    return width;
}

int DebugGui::FittedFontSize(std::string_view text, float width) {
    // Both insets come off first: a box 200 wide leaves 192 for the text. A text still too wide at
    // `MinFontSize` is cut by the clip in DrawText.
    const float room = width - 2.0f * TextInset;
    int size = FontSize;
    while (size > MinFontSize && TextWidth(text, size) > room) --size;
    return size;
}

void DebugGui::DrawText(const Rect& rect, std::string_view text, Color color) {
    if (list_ == nullptr || text.empty()) return;
    const std::shared_ptr<Font> font = Font::Default();
    if (!font) return;
    GlyphAtlas& atlas = GlyphAtlas::For(font);
    const int size = FittedFontSize(text, rect.width);
    // Centres the line in the box, then goes down to the baseline: a line height of 20 and an
    // ascent of 16 in a 24 pixel row put it 2 + 16 = 18 below the top.
    const float baseline = rect.y + (rect.height - font->LineHeight(size)) * 0.5f + font->Ascent(size);
    float pen = rect.x + TextInset;
    list_->PushClip(rect);
    for (const char32_t codepoint : Utf8::Decode(text)) {
        const Font::Glyph& glyph = font->GetGlyph(codepoint, size);
        if (const std::optional<Rect> uv = atlas.Find(codepoint, size)) {
            // Glyph metrics count y up from the baseline, so the box's top is the baseline minus
            // `maxY`.
            const Rect box{pen + float(glyph.minX), baseline - float(glyph.maxY), float(glyph.maxX - glyph.minX),
                           float(glyph.maxY - glyph.minY)};
            list_->AddQuad({atlas.GetTexture().get()}, box, *uv, color);
        }
        pen += glyph.advance;
        // What follows would lie outside the clip; leaving by break still reaches PopClip.
        if (pen > rect.Right()) break;
    }
    list_->PopClip();
}

} // namespace engine

#endif
