/*
 * Drives text effects on UI labels: UI strings bound by id, glyphs bent along a curve, a scrolling
 * marquee and colour tweens. The bound label writes its string again whenever its binding changes
 * or it is enabled. The curved label works on the finished vertices through its fill hook, so the
 * text itself is untouched. The marquee keeps its state in one offset from the label's start,
 * which Update counts down from mPanelLen through zero to beyond the left side.
 */
#include "panels/TextWidgets.h"

#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIPanel.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

void QXLabel::SetUIStringID(int id) {
    UIStringID = id;
    Refresh();
}

void QXLabel::SetUITypeID(PanelUiDefine section) {
    UITypeID = section;
    Refresh();
}

// A negative id or a switched-off binding leaves the current text alone, so text set by hand
// survives being enabled.
void QXLabel::Refresh() {
    if (!enableUIString || UIStringID < 0) return;
    SetText(GameData::GetUIString(UITypeID, UIStringID, {}, {}, {}));
}

void QXLabel::OnEnable() {
    engine::UILabel::OnEnable();
    Refresh();
}

UICurveLabel::UICurveLabel() {
    onPostFill = [this](engine::UIWidget&, engine::UIGeometry& geometry) { Bend(geometry); };
}

void UICurveLabel::Bend(engine::UIGeometry& geometry) {
    if (geometry.vertices.size() < 4) return;
    // Where the kit puts the text: its left edge, and the top of the printed
    // block by the pivot's row.
    const engine::UIRect rect = LocalRect();
    // Example for a 60 high label with 40 of printed text: spare is 20, so the text's top lies 0,
    // 10 or 20 below the rect's top for a top, centre or bottom pivot.
    const float row = PivotOffset().y;
    const float spare = float(Height()) - PrintedSize().y;
    const float fx = rect.left;
    const float fy = rect.top - (row > 0.75f ? 0.0f : (row < 0.25f ? spare : std::round(spare * 0.5f)));
    const float width = float(Width());
    const float size = float(FinalFontSize());
    for (std::size_t q = 0; q + 3 < geometry.vertices.size(); q += 4) {
        engine::UIVertex* quad = &geometry.vertices[q];
        // Corners 0 and 2 must lie on opposite sides of the glyph, as their x values give its left
        // and right edges.
        const float xl = quad[0].position.x, xr = quad[2].position.x;
        const float left = xl - fx, right = xr - fx;
        const float c1 = mCurve.Evaluate(left / width) * size;
        const float c2 = mCurve.Evaluate(right / width) * size;
        // Turns (-1, 0) onto (left - right, c1 - c2): the glyph leans with the slope.
        const float angle = std::atan2(c1 - c2, left - right) - std::atan2(0.0f, -1.0f);
        // A flat curve gives pi - pi = 0, no turn. With c1 = 0, c2 = 10 and a glyph 10 wide, the
        // angle is -135 - 180 = -315 degrees, the same as leaning 45 degrees upwards.
        const float cosA = std::cos(angle), sinA = std::sin(angle);
        const glm::vec2 pivot((xl + xr) * 0.5f, fy);
        const glm::vec2 target(pivot.x, fy + (c1 + c2) * 0.5f);
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 p = quad[i].position - pivot;
            quad[i].position = glm::vec2(cosA * p.x - sinA * p.y, sinA * p.x + cosA * p.y) + target;
        }
    }
}

void FlowwriterEffect::FadeLight(float alpha) {
    engine::GameObject* light = runHorseLight.Get();
    if (!light) return;
    if (auto* panel = light->GetComponent<engine::UIPanel>()) engine::ObjectTweens::Alpha(*panel, alpha, 0.3f);
}

void FlowwriterEffect::Place() {
    engine::UILabel* label = mLabel.Get();
    if (!label) return;
    glm::vec3 position = label->GetTransform().LocalPosition();
    position.x = mStartX + mOffset;
    label->GetTransform().SetLocalPosition(position);
}

// Before the first Update there is no label yet, so the text is merely stored and Update starts
// the run. Width is read after SetText because the end test needs the new text's width.
void FlowwriterEffect::ReStart(const std::string& text, bool loop) {
    mText = text;
    engine::UILabel* label = mLabel.Get();
    if (!label) return;
    isEnd = false;
    FadeLight(1.0f);
    mOffset = mPanelLen;
    Place();
    label->SetText(text);
    mLableLen = float(label->Width());
    Loop = loop;
}

void FlowwriterEffect::Update() {
    if (isEnd) return;
    if (!found_) {
        found_ = true;
        mLabel = GetGameObject().GetComponent<engine::UILabel>();
        engine::UILabel* label = mLabel.Get();
        if (!label) return;
        // Taken once, before Place first moves the label; each later position is this start plus
        // mOffset.
        mStartX = label->GetTransform().LocalPosition().x;
        mLableLen = float(label->Width());
        if (!mText.empty()) {
            ReStart(mText, false);
            mText.clear();
        }
    }
    if (!mLabel) return;
    const float step = engine::Time::DeltaTime() * float(MovePerSecond);
    // The way in stops at exactly 0 for one frame before the text runs on. At 4000 units per
    // second, an mPanelLen of 1000 takes 0.25 s.
    if (mOffset > 0.0f) {
        mOffset -= step;
        if (mOffset <= 0.0f) mOffset = 0.0f;
        Place();
        return;
    }
    mOffset -= step;
    Place();
    // A label 200 wide ends its run once mOffset falls below -101. isEnd is set before the
    // callback, so End() is already true inside it, and Loop is read afterwards, so a ReStart made
    // by the callback decides it.
    if (mOffset + mLableLen * 0.5f + 1.0f < 0.0f) {
        isEnd = true;
        FadeLight(0.0f);
        if (onFinishCallback) onFinishCallback();
        if (Loop) {
            isEnd = false;
            mOffset = mPanelLen;
        }
    }
}

// With three colours, factor 0.5 gives x = 1.5, halfway between colours 1 and 2. From x = 2 on
// both indices clamp to 2, so the last stretch holds the last colour. Factors outside 0 to 1 clamp
// to the end colours.
std::optional<engine::Color> TweenLabelEffectColor::GetColor(float factor) const {
    if (colors.empty()) return std::nullopt;
    const int last = int(colors.size()) - 1;
    const float x = float(colors.size()) * factor;
    const int i0 = std::clamp(int(std::floor(x)), 0, last);
    const int i1 = std::clamp(int(std::ceil(x)), 0, last);
    const float t = x - std::floor(x);
    const engine::Color& a = colors[std::size_t(i0)];
    const engine::Color& b = colors[std::size_t(i1)];
    return engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

void TweenLabelEffectColor::OnUpdate(float eased) {
    if (!searched_) {
        searched_ = true;
        if (!label) label = GetGameObject().GetComponent<engine::UILabel>();
    }
    engine::UILabel* target = label.Get();
    const std::optional<engine::Color> color = GetColor(eased);
    if (!target || !color) return;
    switch (property) {
    case Property::Effect: target->SetEffectColor(*color); break;
    // SetGradient takes both colours, so the one not being tweened is read back and passed on
    // unchanged.
    case Property::GradientTop: target->SetGradient(*color, target->GradientBottom()); break;
    case Property::GradientBottom: target->SetGradient(target->GradientTop(), *color); break;
    }
}

} // namespace game
