/*
 * Runs a single shared tooltip box through static functions, with the box, owner and on/off state
 * kept at file level. The box registers itself in Awake; until then Show does nothing. Show fills
 * in the text, activates the object and then places it.
 */
#include "engine/ui/UITooltip.h"

#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"

#include <cmath>

namespace engine {
namespace {
UITooltip* box = nullptr;
Ref<GameObject> owner;
bool on = true;
bool showing = false;
} // namespace

UITooltip::~UITooltip() {
    // The check keeps a newer box registered when an older one goes away.
    if (box == this) box = nullptr;
}

void UITooltip::Awake() {
    box = this;
    GetGameObject().SetActive(false);
}

void UITooltip::OnDestroy() {
    if (box == this) box = nullptr;
}

GameObject* UITooltip::Owner() {
    return owner.Get();
}

void UITooltip::SetOwner(GameObject* newOwner) {
    owner = newOwner;
}

bool UITooltip::IsOn() {
    return on;
}

bool UITooltip::IsShowing() {
    return showing && box;
}

void UITooltip::SetOn(bool value) {
    on = value;
    if (!on) Hide();
}

void UITooltip::Show(GameObject* newOwner, const std::string& tip) {
    if (!on || !box || tip.empty()) return;
    owner = newOwner;
    showing = true;
    if (box->text) box->text->SetText(tip);
    box->GetGameObject().SetActive(true);
    box->Place();
}

void UITooltip::Hide(GameObject* from) {
    // An object that lost the tooltip to another cannot hide the new owner's.
    if (from && owner.Get() != from) return;
    showing = false;
    owner.Reset();
    if (box) box->GetGameObject().SetActive(false);
}

void UITooltip::Place() {
    if (text && background) {
        const glm::vec2 size = text->PrintedSize();
        // A text of 100.2 x 20 with a border of 8 gives 117 x 36; rounding up keeps the text from
        // being cramped.
        background->SetDimensions(int(std::ceil(size.x)) + border * 2, int(std::ceil(size.y)) + border * 2);
    }
    if (const UICamera* camera = UICamera::Current()) {
        // Beside the finger, towards the screen's centre so it stays on screen.
        glm::vec3 at = camera->LastWorldPosition();
        const float w = background ? float(background->Width()) : 0.0f;
        const float h = background ? float(background->Height()) : 0.0f;
        // Past the centre the box shifts left by its width, and in the lower half it is raised by
        // its height. This suits a box that extends right and down from its position.
        at.x += at.x > 0 ? -w : 0.0f;
        at.y += at.y > 0 ? 0.0f : h;
        GetTransform().SetPosition(at);
    }
}

} // namespace engine
