#pragma once

#include "design/PanelUiDefine.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/UILabel.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
struct UIGeometry;
}

namespace game {

// A label whose text is a UI string chosen by section and id, refreshed
// when it is enabled and when either is set. Without the binding (or with a
// negative id) it keeps whatever text it is given.
class QXLabel : public engine::UILabel {
public:
    PanelUiDefine UITypeID = PanelUiDefine::COMMON;
    int UIStringID = 0;
    bool enableUIString = true;

    void SetUIStringID(int id);
    void SetUITypeID(PanelUiDefine section);
    void Refresh();

protected:
    void OnEnable() override;
};

// A label whose glyphs ride along a curve of height over the label's width
// (both normalised: 0 at the left edge, 1 at the right; height in units of
// the font size). Each glyph leans with the curve's slope between its edges.
class UICurveLabel : public engine::UILabel {
public:
    UICurveLabel();

    engine::AnimationCurve mCurve{engine::Keyframe(0.0f, 0.0f), engine::Keyframe(1.0f, 0.0f)};

    // Bends the glyph quads of one fill (the label's quad hook calls it).
    void Bend(engine::UIGeometry& geometry);
};

// The marquee of notices: the text enters from `mPanelLen` units right of
// its start, runs past its start to the left and ends once it has gone by
// more than half its width; a light strip fades in and out with each run.
class FlowwriterEffect : public engine::Component {
public:
    using WriterFinishDelegate = std::function<void()>;

    int MovePerSecond = 4000;
    // Kept for templates; the scrolling does not use them.
    float MoveDistance = 100.0f;
    float StopWait = 3.0f;
    bool Loop = false;
    float mPanelLen = 1000.0f;
    engine::Ref<engine::GameObject> runHorseLight;

    void ReStart(const std::string& text, bool loop);
    bool End() const { return isEnd; }
    void SetSpeed(int speed) { MovePerSecond = speed; }
    void setLen(int length) { mPanelLen = float(length); }
    void SetFinishCallback(WriterFinishDelegate callback) { onFinishCallback = std::move(callback); }
    void ShowText() { mOffset = 0.0f; }
    float Offset() const { return mOffset; }

protected:
    void Update() override;

private:
    void FadeLight(float alpha);
    void Place();

    engine::Ref<engine::UILabel> mLabel;
    std::string mText;
    float mOffset = 0.0f;
    float mStartX = 0.0f;
    float mLableLen = 0.0f;
    bool isEnd = false;
    bool found_ = false;
    WriterFinishDelegate onFinishCallback;
};

// Tweens a label's effect colour or one of its gradient colours through a
// list of colours spread over equal stretches of the tween.
class TweenLabelEffectColor : public engine::TweenComponent {
public:
    enum class Property { Effect = 0, GradientTop = 1, GradientBottom = 2 };

    Property property = Property::Effect;
    std::vector<engine::Color> colors;
    engine::Ref<engine::UILabel> label;

    // The colour at a tween factor; none without colours.
    std::optional<engine::Color> GetColor(float factor) const;

protected:
    void OnUpdate(float eased) override;

private:
    bool searched_ = false;
};

} // namespace game
