#pragma once

#include "engine/ui/TextLayout.h"
#include "engine/ui/UIWidget.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Font;

// Text in a TrueType font, with the label markup ("[RRGGBB]...[-]",
// "[s]...[/s]"), wrapping to the widget's width and one of the overflow
// modes, line and character spacing, a line limit, an outline or shadow in
// an effect colour and a vertical colour gradient. Text that comes from
// other players should be passed through `TextMarkup::Escape`.
class UILabel : public UIWidget {
public:
    enum class Effect { None, Shadow, Outline, Outline8 };

    UILabel();
    ~UILabel() override;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    // None selects the default UI font.
    void SetFont(std::shared_ptr<Font> font);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);

    TextOverflow Overflow() const { return overflow_; }
    void SetOverflow(TextOverflow overflow);
    // Unless set, lines align by the pivot's column (left, centre, right).
    TextAlignment Alignment() const;
    void SetAlignment(TextAlignment alignment);
    // Back to the pivot's column.
    void SetAutomaticAlignment();
    void SetSpacing(float x, float y);
    float SpacingX() const { return spacingX_; }
    float SpacingY() const { return spacingY_; }
    int MaxLines() const { return maxLines_; }
    void SetMaxLines(int lines);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine);
    // Markup on (default) or every character literal.
    bool SupportEncoding() const { return encoding_; }
    void SetSupportEncoding(bool encoding);

    Effect GetEffect() const { return effect_; }
    void SetEffect(Effect effect);
    const Color& EffectColor() const { return effectColor_; }
    void SetEffectColor(const Color& color);
    glm::vec2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(glm::vec2 distance);
    bool ApplyGradient() const { return gradient_; }
    void SetApplyGradient(bool gradient);
    const Color& GradientTop() const { return gradientTop_; }
    const Color& GradientBottom() const { return gradientBottom_; }
    void SetGradient(const Color& top, const Color& bottom);

    // The size the text takes after layout (updates the layout first).
    glm::vec2 PrintedSize();
    // The font size after shrinking.
    int FinalFontSize();
    // The laid-out glyphs.
    const TextLayoutResult& Layout();
    // Text metrics for callers that wrap text themselves: the pen movement
    // of `codepoint` after `previous` (0: none) at the final font size, and
    // the distance between two lines' tops.
    float GlyphAdvance(char32_t codepoint, char32_t previous = 0);
    float FinalLineHeight();

    DrawState GetDrawState() const override;
    Component* CloneOnto(GameObject& object) const override;

protected:
    void OnFill(UIGeometry& geometry) override;
    void OnResize() override;

private:
    void ProcessText();
    void Invalidate();

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 20;
    TextOverflow overflow_ = TextOverflow::ShrinkContent;
    std::optional<TextAlignment> alignment_;
    float spacingX_ = 0.0f;
    float spacingY_ = 0.0f;
    int maxLines_ = 0;
    bool multiLine_ = true;
    bool encoding_ = true;
    Effect effect_ = Effect::None;
    Color effectColor_ = Color::Black();
    glm::vec2 effectDistance_{1.0f, 1.0f};
    bool gradient_ = false;
    Color gradientTop_ = Color::White();
    Color gradientBottom_{0.7f, 0.7f, 0.7f, 1.0f};

    bool processed_ = false;
    bool resizing_ = false;
    TextLayoutResult layout_;
};

} // namespace engine
