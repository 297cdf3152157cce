/*
 * Shows a long text as a recycled list with one label per wrapped line. SetScrollLabel first
 * prepares the template label, because WrapScrollLines measures glyphs with it, then takes the
 * cell size from the same label and hands the lines to the view as its data. The pool is laid out
 * again only when the cell size changes, and before the content is set.
 */
#include "panels/PanelBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/Utf8.h"
#include "panels/QxScrollView.h"

#include <cmath>
#include <string>
#include <vector>

namespace game {

namespace {

// The no-break spaces 0xA0 and 0x202F count too, so a line can end at them.
bool IsWhiteSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The top row of the pivot's column.
engine::UIPivot TopOfColumn(engine::UIPivot pivot) {
    switch (pivot) {
    case engine::UIPivot::Left:
    case engine::UIPivot::BottomLeft:
    case engine::UIPivot::TopLeft: return engine::UIPivot::TopLeft;
    case engine::UIPivot::Right:
    case engine::UIPivot::BottomRight:
    case engine::UIPivot::TopRight: return engine::UIPivot::TopRight;
    default: return engine::UIPivot::Top;
    }
}

// Without an effect the distance is ignored; a negative distance takes as much room as a positive
// one.
float EffectOffset(const engine::UILabel& label, int axis) {
    return label.GetEffect() == engine::UILabel::Effect::None ? 0.0f : std::abs(label.EffectDistance()[axis]);
}

} // namespace

std::vector<std::string> PanelBase::WrapScrollLines(engine::UILabel& label, float regionWidth, std::string_view text) {
    std::vector<std::string> lines;
    std::u32string line;
    std::size_t k = 0;  // leading characters of `line` that may end a finished line
    char32_t previous = 0;
    float sum = 0.0f;
    float rem = regionWidth;
    const float spacing = label.SpacingX();
    auto finish = [&lines](std::u32string_view chars) { lines.push_back(engine::Utf8::Encode(chars)); };
    for (const char32_t c : engine::Utf8::Decode(text)) {
        // A text that ends in a newline gives a last empty line, and an empty text gives one empty
        // line.
        if (c == U'\n') {
            finish(line);
            line.clear();
            k = 0;
            previous = 0;
            sum = 0.0f;
            rem = regionWidth;
            continue;
        }
        const bool white = IsWhiteSpace(c);
        // The line may break in front of white space and of characters from 0x3000 up; sum
        // restarts with this character to measure what would move down.
        if (white || c >= 0x3000) {
            k = line.size();
            sum = 0.0f;
        }
        float w = label.GlyphAdvance(c, previous);
        if (w == 0.0f && !white) continue;
        w += spacing;
        sum += w;
        rem -= w;
        // With k at 0 there is nowhere to break, so a word wider than the region runs over instead
        // of being split. Rounding forgives an excess of less than half a unit.
        if (k < 1 || std::lround(rem) >= 0) {
            line.push_back(c);
            // A space that is kept belongs to the line it ends, so the break moves behind it.
            if (white) ++k;
            previous = c;
        } else if (white) {
            // A space that does not fit ends the line and is dropped.
        } else {
            // With a region of 100 and characters from 0x3000 up that take 30 each, the fourth
            // brings rem to -20: three are finished, the fourth starts the next line and rem
            // becomes 70.
            finish(std::u32string_view(line).substr(0, k));
            line.erase(0, k);
            line.push_back(c);
            k = 0;
            previous = c;
            rem = regionWidth - sum;
        }
    }
    finish(line);
    return lines;
}

void PanelBase::SetScrollLabel(QxScrollView* view, const std::string& text) {
    if (!view || !view->templateObject) return;
    engine::UILabel* label = view->templateObject->GetComponent<engine::UILabel>();
    if (!label) return;
    view->movement = engine::UIScrollView::Movement::Vertical;
    const engine::UIPanel* panel = view->Panel();
    const glm::vec3 scale = label->GetTransform().LocalScale();
    const float sx = scale.x, sy = scale.y;
    const float e = EffectOffset(*label, 0);
    const float W = panel ? panel->BaseClipRegion().z : 0.0f;
    // Converts to the label's own units and leaves room for the effect on both sides: 400 at scale
    // 0.5 with an effect of 2 gives 796. A scale of 0 gives infinity or NaN.
    const float width = std::floor(W / sx - 2.0f * e);
    // A label scaled to nothing (or a view without width) has no room for text.
    if (!std::isfinite(width) || width <= 0.0f) {
        view->SetContent(0, {});
        return;
    }
    const engine::UIPivot pivot = TopOfColumn(label->Pivot());
    label->SetPivot(pivot);
    label->SetOverflow(engine::TextOverflow::ClampContent);
    label->SetDimensions(static_cast<int>(width), 1000000);
    label->SetText({});
    label->SetSupportEncoding(false);
    auto lines = std::make_shared<std::vector<std::string>>(WrapScrollLines(*label, float(label->Width()), text));

    const float lineHeight = label->FinalLineHeight();
    const float h = sy * lineHeight;
    if (W != view->cellWidth || h != view->cellHeight) {
        view->cellWidth = W;
        view->cellHeight = h;
        view->paddingTop = sy * (EffectOffset(*label, 1) + 0.5f * label->SpacingY()) - 0.5f * h;
        // For a W of 400, scale 1 and an effect of 2 this gives 198 for the right column, 0 for
        // the middle and -198 for the left.
        view->paddingLeft = pivot == engine::UIPivot::TopRight ? 0.5f * W - sx * e
                            : pivot == engine::UIPivot::Top    ? 0.0f
                                                               : sx * e - 0.5f * W;
        const int rowWidth = label->Width();
        const int rowHeight = static_cast<int>(std::ceil(lineHeight));
        auto size = [rowWidth, rowHeight](engine::Transform& item, int) {
            if (auto* row = item.GetGameObject().GetComponent<engine::UILabel>()) row->SetDimensions(rowWidth, rowHeight);
        };
        view->Reposition(size);
        // Rows the pool kept from before take the new size too.
        for (int i = 0; i < view->GetActualTransformCount(); ++i)
            if (engine::Transform* row = view->GetActualTransform(i)) size(*row, -1);
    }
    // The setter shares ownership of the lines, which keeps them alive after this method returns.
    // The range check also skips the index -1 that new pool items get.
    view->SetContent(static_cast<int>(lines->size()), [lines](engine::Transform& item, int index) {
        auto* row = item.GetGameObject().GetComponent<engine::UILabel>();
        if (row && index >= 0 && index < static_cast<int>(lines->size())) row->SetText((*lines)[std::size_t(index)]);
    });
}

} // namespace game
