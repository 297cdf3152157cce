/*
 * Shows a text box beside the last touch or a fixed point and eases it in and out. A static call
 * looks up a box that has woken; SetText fills the label, works out size and resting place and
 * raises the target visibility. Update then moves the current visibility towards that target and
 * derives alpha, scale and position from it. The trigger component turns presses on its widget
 * into those static calls and claims the shared tooltip ownership first, because a box hides once
 * the owner differs from the one it noted.
 */
#include "panels/QXTooltip.h"

#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITooltip.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

QXTooltip* mInstance = nullptr;
std::vector<QXTooltip*> mInstances;

// A backslash followed by the letter n breaks the line.
std::string WithLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both characters are consumed together. A backslash that ends the text has no partner and
        // is copied unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

QXTooltip::~QXTooltip() {
    Deregister();
}

// Runs from OnDestroy and again from the destructor, where it finds nothing left to remove. When
// the default box goes, no live box is promoted; the next one to wake takes the role.
void QXTooltip::Deregister() {
    if (mInstance == this) mInstance = nullptr;
    std::erase(mInstances, this);
}

QXTooltip* QXTooltip::GetInstance(int identify) {
    if (identify < 0) return mInstance;
    for (QXTooltip* box : mInstances) {
        if (box->identify == identify) return box;
    }
    return nullptr;
}

void QXTooltip::Show(int identify, const std::string& text) {
    if (QXTooltip* box = GetInstance(identify)) box->SetText(text, false, glm::vec3(0.0f));
}

void QXTooltip::Show(int identify, const std::string& text, const glm::vec3& fixedPosition) {
    if (QXTooltip* box = GetInstance(identify)) box->SetText(text, true, fixedPosition);
}

void QXTooltip::Hide(int identify) {
    if (QXTooltip* box = GetInstance(identify)) {
        box->mTooltip = nullptr;
        box->mTarget = 0.0f;
    }
}

bool QXTooltip::IsVisible(int identify) {
    const QXTooltip* box = GetInstance(identify);
    // Reads the target, not the eased value, so a box counts as hidden as soon as Hide is called,
    // even while it still fades.
    return box && box->mTarget == 1.0f;
}

void QXTooltip::Awake() {
    if (!mInstance) mInstance = this;
    mInstances.push_back(this);
}

void QXTooltip::OnDestroy() {
    Deregister();
}

void QXTooltip::Start() {
    const std::vector<engine::UIWidget*> found = GetGameObject().GetComponentsInChildren<engine::UIWidget>(true);
    mWidgets.assign(found.begin(), found.end());
    mPos = GetTransform().LocalPosition();
    if (!uiCamera) uiCamera = engine::UICamera::Main();
    started_ = true;
    SetAlpha(0.0f);
}

void QXTooltip::SetAlpha(float value) {
    for (const auto& widget : mWidgets) {
        if (engine::UIWidget* w = widget.Get()) w->SetAlpha(std::max(0.004f, value));
    }
}

void QXTooltip::SetText(const std::string& tip, bool useFixedPosition, const glm::vec3& fixedPosition) {
    engine::UILabel* label = text.Get();
    if (!label || tip.empty()) {
        mTooltip = nullptr;
        mTarget = 0.0f;
        return;
    }
    mTarget = 1.0f;
    // Update compares this noted owner with the current one. If nobody owns the tooltip both are
    // null and the box stays up.
    mTooltip = engine::UITooltip::Owner();
    label->SetText(WithLineBreaks(tip));

    engine::UICamera* camera = uiCamera.Get();
    const engine::UICamera* events = camera ? camera : engine::UICamera::Main();
    const glm::vec2 screen = events ? events->ScreenSize() : glm::vec2(720.0f, 1280.0f);
    glm::vec2 at = events ? events->LastEventPosition() : glm::vec2(0.0f);
    if (camera && useFixedPosition) at = camera->WorldToScreen(fixedPosition);

    const glm::vec2 printed = label->PrintedSize();
    const glm::vec3 labelScale = label->GetTransform().LocalScale();
    mSize = glm::vec3(printed.x * labelScale.x, printed.y * labelScale.y, 0.0f);
    if (engine::UISprite* back = background.Get()) {
        const engine::SpriteFrame& frame = back->Frame();
        mSize.x += frame.borderLeft + frame.borderRight;
        mSize.y += frame.borderBottom + frame.borderTop;
        back->SetDimensions(int(std::lround(mSize.x)), int(std::lround(mSize.y)));
    }

    if (!camera) {
        // The box extends right and down from the point and is pushed back at those two edges: 100
        // wide at x 700 on a 720 screen starts at 620, stored as 260 from the centre.
        if (at.x + mSize.x > screen.x) at.x = screen.x - mSize.x;
        if (at.y - mSize.y < 0.0f) at.y = mSize.y;
        mPos = glm::vec3(at.x - screen.x * 0.5f, at.y - screen.y * 0.5f, 0.0f);
        return;
    }
    float x = std::clamp(at.x / screen.x, 0.0f, 1.0f);
    float y = std::clamp(at.y / screen.y, 0.0f, 1.0f);
    // The UI's world units are screen pixels: the camera's orthographic size
    // is half the screen's height.
    const engine::Transform* parent = GetTransform().Parent();
    const float parentScale = parent ? parent->LossyScale().y : 1.0f;
    const float activeSize = parentScale != 0.0f ? screen.y * 0.5f / parentScale : screen.y * 0.5f;
    // Works out to the parent's scale, or 1 when that is 0. A box 180 wide on a 720 screen at
    // scale 1 gets a half width of 0.125 of the screen.
    const float ratio = screen.y * 0.5f / activeSize;
    const glm::vec2 half(ratio * mSize.x / screen.x * 0.5f, ratio * mSize.y / screen.y * 0.5f);
    // Below a point in the upper half, above one in the lower half.
    y += y > 0.5f ? -half.y : half.y;
    // A box larger than the screen cannot meet both limits; the later test wins, so its right and
    // top edges stay in view.
    if (x - half.x < 0.0f) x = half.x;
    if (x + half.x > 1.0f) x = 1.0f - half.x;
    if (y - half.y < 0.0f) y = half.y;
    if (y + half.y > 1.0f) y = 1.0f - half.y;
    glm::vec3 world = camera->ScreenToWorld({x * screen.x, y * screen.y});
    world.z = GetTransform().Position().z;
    GetTransform().SetPosition(world);
    mPos = GetTransform().LocalPosition();
    mPos.x = std::nearbyint(mPos.x);
    mPos.y = std::nearbyint(mPos.y);
    GetTransform().SetLocalPosition(mPos);
}

void QXTooltip::Update() {
    if (mTooltip.Get() != engine::UITooltip::Owner()) {
        // Another owner took the tooltip over.
        mTooltip = nullptr;
        mTarget = 0.0f;
    }
    if (mCurrent == mTarget) return;
    // Covers a share of the remaining distance: 16 percent at speed 10 in a 0.016 s frame. The cap
    // at 1 prevents overshooting on a long frame, and the snap below lets the early return take
    // effect.
    mCurrent += (mTarget - mCurrent) * std::min(1.0f, engine::Time::UnscaledDeltaTime() * appearSpeed);
    if (std::abs(mCurrent - mTarget) < 0.001f) mCurrent = mTarget;
    SetAlpha(mCurrent * mCurrent);
    if (scalingTransitions) {
        // At visibility 0.5 a 200 by 80 box has alpha 0.25 and scale 1.25, and sits 25 left of and
        // 10 above mPos; at 1 it rests on mPos at scale 1.
        const glm::vec3 offset(mSize.x * 0.25f, -mSize.y * 0.25f, 0.0f);
        const float scale = 1.5f - 0.5f * mCurrent;
        GetTransform().SetLocalScale(glm::vec3(scale));
        const glm::vec3 from = mPos - offset;
        GetTransform().SetLocalPosition(from + (mPos - from) * mCurrent);
    }
}

void QXShowTooltip::Start() {
    if (UIStringID >= 0) text = GameData::GetUIString(UITypeID, UIStringID, {}, {}, {});
    engine::UIEventListener* listener = engine::UIEventListener::Get(GetGameObject());
    // The handlers capture a Ref instead of this, so each call can check that the trigger still
    // exists.
    engine::Ref<QXShowTooltip> self(this);
    listener->onLongPress.Add([self](engine::GameObject& object) {
        if (QXShowTooltip* trigger = self.Get()) trigger->OnLongPressShowingTip(object);
    });
    listener->onPress.Add([self](engine::GameObject& object, bool pressed) {
        if (QXShowTooltip* trigger = self.Get()) trigger->OnPressShowingTip(object, pressed);
    });
}

glm::vec3 QXShowTooltip::GetFixedPosition() const {
    const engine::Transform* reference = fixedPositionReference.Get();
    return reference ? reference->TransformPoint(offset) : glm::vec3(0.0f);
}

// Ownership must change before Show: SetText notes the owner it finds, and Update would hide a box
// that had noted the previous one.
void QXShowTooltip::ShowTip() {
    // The box hides itself once another object owns the tooltip.
    engine::UITooltip::SetOwner(&GetGameObject());
    if (fixedPositionReference) QXTooltip::Show(tooltipIdentify, text, GetFixedPosition());
    else QXTooltip::Show(tooltipIdentify, text);
}

void QXShowTooltip::OnLongPressShowingTip(engine::GameObject&) {
    if (!isShow) return;
    ShowTip();
    _showTip = true;
}

void QXShowTooltip::OnPressShowingTip(engine::GameObject&, bool pressed) {
    // Only a release after this trigger's own long press hides the box. isShow is not consulted,
    // so switching it off meanwhile does not leave the box open.
    if (pressed || !_showTip) return;
    _showTip = false;
    QXTooltip::Hide(tooltipIdentify);
}

void QXShowTooltip::OnShowingTip(engine::GameObject&, bool state) {
    if (!isShow) return;
    if (state) ShowTip();
    else if (QXTooltip::IsVisible(tooltipIdentify)) QXTooltip::Hide(tooltipIdentify);
}

} // namespace game
