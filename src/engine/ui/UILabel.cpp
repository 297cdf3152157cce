/*
 * Turns a string into textured quads for the UI pass. Setters that affect where glyphs go clear
 * processed_, and the next call that needs the layout runs ProcessText, which parses the markup,
 * lays the text out and, in the resize modes, changes the widget's own size. OnFill then places
 * the laid-out glyphs in the widget's rectangle and adds the effect copies, strike bars and
 * gradient. Reading the layout through Layout, PrintedSize or the final metrics may therefore
 * resize the widget.
 */
#include "engine/ui/UILabel.h"

#include "engine/core/GameObject.h"

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {

UILabel::UILabel() : font_(Font::Default()) {}
UILabel::~UILabel() = default;

// For settings that can move glyphs. Effects and gradients call MarkAsChanged alone, since OnFill
// applies them to a layout that stays valid.
void UILabel::Invalidate() {
    processed_ = false;
    MarkAsChanged();
}

void UILabel::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void UILabel::SetFont(std::shared_ptr<Font> font) {
    font_ = font ? std::move(font) : Font::Default();
    Invalidate();
}

void UILabel::SetFontSize(int size) {
    size = std::clamp(size, 1, 256);
    if (size == fontSize_) return;
    fontSize_ = size;
    Invalidate();
}

void UILabel::SetOverflow(TextOverflow overflow) {
    if (overflow == overflow_) return;
    overflow_ = overflow;
    Invalidate();
}

TextAlignment UILabel::Alignment() const {
    if (alignment_) return *alignment_;
    // A column of 0 gives Left, 0.5 Center and 1 Right; exactly 0.25 and 0.75 still count as
    // Center.
    const float column = PivotOffset().x;
    return column < 0.25f ? TextAlignment::Left : (column > 0.75f ? TextAlignment::Right : TextAlignment::Center);
}

void UILabel::SetAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    Invalidate();
}

void UILabel::SetAutomaticAlignment() {
    if (!alignment_) return;
    alignment_.reset();
    Invalidate();
}

void UILabel::SetSpacing(float x, float y) {
    spacingX_ = x;
    spacingY_ = y;
    Invalidate();
}

void UILabel::SetMaxLines(int lines) {
    maxLines_ = std::max(0, lines);
    Invalidate();
}

void UILabel::SetMultiLine(bool multiLine) {
    multiLine_ = multiLine;
    Invalidate();
}

void UILabel::SetSupportEncoding(bool encoding) {
    encoding_ = encoding;
    Invalidate();
}

void UILabel::SetEffect(Effect effect) {
    effect_ = effect;
    MarkAsChanged();
}

void UILabel::SetEffectColor(const Color& color) {
    effectColor_ = color;
    MarkAsChanged();
}

void UILabel::SetEffectDistance(glm::vec2 distance) {
    effectDistance_ = distance;
    MarkAsChanged();
}

void UILabel::SetApplyGradient(bool gradient) {
    gradient_ = gradient;
    MarkAsChanged();
}

void UILabel::SetGradient(const Color& top, const Color& bottom) {
    gradientTop_ = top;
    gradientBottom_ = bottom;
    MarkAsChanged();
}

void UILabel::OnResize() {
    // A size set by the label itself (resize overflow) needs no new layout.
    if (!resizing_) processed_ = false;
}

void UILabel::ProcessText() {
    if (processed_ || !font_) return;
    // Set before the work, so that a call that comes back here while the label resizes itself
    // returns at once rather than starting a second layout.
    processed_ = true;
    TextLayoutSettings settings;
    settings.fontSize = fontSize_;
    settings.width = float(Width());
    settings.height = float(Height());
    settings.overflow = overflow_;
    settings.alignment = Alignment();
    settings.spacingX = spacingX_;
    settings.spacingY = spacingY_;
    settings.maxLines = maxLines_;
    settings.multiLine = multiLine_;
    layout_ = TextLayout::Layout(TextMarkup::Parse(text_, Color::White(), encoding_), *font_, settings);
    // Sizes round up, so a text 40.2 wide gets a widget of 41 and still fits. OnResize must see
    // the flag while the size changes, or processed_ would be cleared again right after the
    // layout.
    resizing_ = true;
    if (overflow_ == TextOverflow::ResizeFreely)
        SetDimensions(int(std::ceil(layout_.printedSize.x)), int(std::ceil(layout_.printedSize.y)));
    else if (overflow_ == TextOverflow::ResizeHeight)
        SetHeight(int(std::ceil(layout_.printedSize.y)));
    resizing_ = false;
    if (overflow_ == TextOverflow::ResizeFreely) {
        // Lines of a freely sized label align within the widest line.
        settings.width = layout_.printedSize.x;
        settings.overflow = TextOverflow::ClampContent;
        settings.height = 0.0f;
        layout_ = TextLayout::Layout(TextMarkup::Parse(text_, Color::White(), encoding_), *font_, settings);
    }
}

glm::vec2 UILabel::PrintedSize() {
    ProcessText();
    return layout_.printedSize;
}

int UILabel::FinalFontSize() {
    ProcessText();
    return layout_.fontSize;
}

const TextLayoutResult& UILabel::Layout() {
    ProcessText();
    return layout_;
}

float UILabel::GlyphAdvance(char32_t codepoint, char32_t previous) {
    if (!font_) return 0.0f;
    // FinalFontSize runs the layout first, so a label that shrank its text is measured at the
    // shrunk size. The horizontal spacing is not included in the result.
    const int size = FinalFontSize();
    float advance = font_->GetGlyph(codepoint, size).advance;
    if (previous) advance += font_->Kerning(previous, codepoint, size);
    return advance;
}

float UILabel::FinalLineHeight() {
    ProcessText();
    return layout_.lineHeight + spacingY_;
}

DrawState UILabel::GetDrawState() const {
    DrawState state;
    if (font_) state.texture = GlyphAtlas::For(font_).GetTexture().get();
    return state;
}

void UILabel::OnFill(UIGeometry& geometry) {
    // Comes first because it may change the size that LocalRect and Height report below.
    ProcessText();
    if (!font_ || layout_.glyphs.empty()) return;
    GlyphAtlas& atlas = GlyphAtlas::For(font_);
    const UIRect rect = LocalRect();
    // Text sits in the box by the pivot's row: top, middle or bottom.
    const float row = PivotOffset().y;
    // The pivot decides where the spare height goes: with height 100 and printed height 60, the
    // text starts 0, 20 or 40 below the top for a top, middle or bottom row.
    const float spare = float(Height()) - layout_.printedSize.y;
    const float top = rect.top - (row > 0.75f ? 0.0f : (row < 0.25f ? spare : std::round(spare * 0.5f)));
    const float left = rect.left;
    const Color tint = VertexColor();

    struct Quad {
        float x0, y0, x1, y1;  // widget space, y up
        Rect uv;
        Color color;
        bool glyph;
    };
    std::vector<Quad> quads;
    quads.reserve(layout_.glyphs.size());
    // A twelfth of the font size, at least one unit: size 20 gives 2, size 6 gives 1.
    const float strikeHeight = std::max(1.0f, std::round(float(layout_.fontSize) / 12.0f));
    for (const PlacedGlyph& g : layout_.glyphs) {
        const Color color(g.color.r * tint.r, g.color.g * tint.g, g.color.b * tint.b, g.color.a * tint.a);
        if (const std::optional<Rect> uv = atlas.Find(g.codepoint, layout_.fontSize)) {
            const float x0 = left + g.position.x, y1 = top - g.position.y;
            quads.push_back({x0, y1 - g.size.y, x0 + g.size.x, y1, *uv, color, true});
        }
        if (g.strike) {
            const float lineTop = float(g.line) * (layout_.lineHeight + spacingY_);
            const float middle = top - (lineTop + layout_.ascent * 0.62f);
            quads.push_back({left + g.penX, middle - strikeHeight * 0.5f, left + g.penX + g.advance,
                             middle + strikeHeight * 0.5f, atlas.White(), color, false});
        }
    }

    // A flat colour skips the gradient, so shadows and outlines keep one colour from top to
    // bottom.
    auto emit = [&](const Quad& q, float dx, float dy, const Color* flat) {
        Color topColor = flat ? *flat : q.color, bottomColor = topColor;
        if (!flat && gradient_) {
            topColor = q.color * gradientTop_;
            bottomColor = q.color * gradientBottom_;
        }
        geometry.AddQuad({{q.x0 + dx, q.y0 + dy}, {q.uv.x, q.uv.Bottom()}, bottomColor},
                         {{q.x0 + dx, q.y1 + dy}, {q.uv.x, q.uv.y}, topColor},
                         {{q.x1 + dx, q.y1 + dy}, {q.uv.Right(), q.uv.y}, topColor},
                         {{q.x1 + dx, q.y0 + dy}, {q.uv.Right(), q.uv.Bottom()}, bottomColor});
    };
    // The copies go in before the text itself, so that the text is drawn over them. Ten quads with
    // Outline8 become 8 * 10 + 10 = 90.
    if (effect_ != Effect::None) {
        const glm::vec2 d = effectDistance_;
        std::vector<glm::vec2> offsets;
        if (effect_ == Effect::Shadow) offsets = {{d.x, -d.y}};
        else if (effect_ == Effect::Outline) offsets = {{d.x, -d.y}, {-d.x, d.y}, {d.x, d.y}, {-d.x, -d.y}};
        else offsets = {{d.x, -d.y}, {-d.x, d.y}, {d.x, d.y}, {-d.x, -d.y}, {0, d.y}, {0, -d.y}, {d.x, 0}, {-d.x, 0}};
        for (glm::vec2 offset : offsets) {
            for (const Quad& q : quads) {
                Color shade = effectColor_;
                // Lets the effect fade with the text: an effect alpha of 0.5 on a half-transparent
                // glyph gives 0.25.
                shade.a *= q.color.a;
                emit(q, offset.x, offset.y, &shade);
            }
        }
    }
    for (const Quad& q : quads) emit(q, 0.0f, 0.0f, nullptr);
}

Component* UILabel::CloneOnto(GameObject& object) const {
    auto* copy = object.AddComponent<UILabel>();
    CopyWidgetSettings(*copy);
    // Fields are written directly, without the setters, so the copy is invalidated once at the
    // end; a new setting must be added here too, or clones lose it. The font is shared, and the
    // layout is not copied but made anew on demand.
    copy->text_ = text_;
    copy->font_ = font_;
    copy->fontSize_ = fontSize_;
    copy->overflow_ = overflow_;
    copy->alignment_ = alignment_;
    copy->spacingX_ = spacingX_;
    copy->spacingY_ = spacingY_;
    copy->maxLines_ = maxLines_;
    copy->multiLine_ = multiLine_;
    copy->encoding_ = encoding_;
    copy->effect_ = effect_;
    copy->effectColor_ = effectColor_;
    copy->effectDistance_ = effectDistance_;
    copy->gradient_ = gradient_;
    copy->gradientTop_ = gradientTop_;
    copy->gradientBottom_ = gradientBottom_;
    copy->processed_ = false;
    copy->MarkAsChanged();
    return copy;
}

} // namespace engine
