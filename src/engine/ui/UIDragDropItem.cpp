/*
 * Carries an item through one drag gesture. A press records the touch, then Update
 * (press-and-hold) or OnDragStart (the other restrictions) calls StartDragging, which picks the
 * item itself or a clone and runs OnDragDropStart on it. Moves follow the touch until OnDragEnd
 * hands the object under it to StopDragging, which leads through OnDragDropRelease to
 * OnDragDropEnd. All items share one list of those being dragged.
 */
#include "engine/ui/UIDragDropItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIDragDropRoot.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
std::vector<UIDragDropItem*>& Dragged() {
    static std::vector<UIDragDropItem*> items;
    return items;
}
} // namespace

UIDragDropItem::UIDragDropItem() = default;

// The shared list holds raw pointers, so an item destroyed in mid-drag has to take itself out.
UIDragDropItem::~UIDragDropItem() {
    std::erase(Dragged(), this);
}

const std::vector<UIDragDropItem*>& UIDragDropItem::DraggedItems() {
    return Dragged();
}

// Copies only the settings. Gesture state keeps its defaults, and StartDragging fills in the
// source and touch of a drag clone.
Component* UIDragDropItem::CloneOnto(GameObject& object) const {
    auto* copy = object.AddComponent<UIDragDropItem>();
    copy->restriction = restriction;
    copy->cloneOnDrag = cloneOnDrag;
    copy->pressAndHoldDelay = pressAndHoldDelay;
    copy->interactable = interactable;
    return copy;
}

void UIDragDropItem::OnPress(bool pressed) {
    if (pressed) {
        // A second finger is ignored while the first holds the item, so touchId_ stays with the
        // first and only that touch's release clears pressed_.
        if (!interactable || pressed_) return;
        touchId_ = UICamera::CurrentTouchId();
        pressed_ = true;
        dragStartTime_ = Time::RealtimeSinceStartup() + pressAndHoldDelay;
    } else if (touchId_ == UICamera::CurrentTouchId()) {
        pressed_ = false;
    }
}

void UIDragDropItem::Update() {
    if (restriction != Restriction::PressAndHold || !pressed_ || dragging_) return;
    if (Time::RealtimeSinceStartup() >= dragStartTime_) StartDragging();
}

void UIDragDropItem::OnDragStart() {
    if (!interactable || !IsActiveAndEnabled() || dragging_) return;
    if (restriction == Restriction::PressAndHold) return;  // held, not moved
    if (restriction != Restriction::None) {
        const UICamera::TouchState* touch = UICamera::CurrentTouch();
        if (touch) {
            const glm::vec2 total = touch->totalDelta;
            // The travel so far must favour the allowed axis: a total of (3, 10) is refused under
            // Horizontal since 3 < 10, while a tie such as (5, 5) passes under either restriction.
            if (restriction == Restriction::Horizontal && std::abs(total.x) < std::abs(total.y)) return;
            if (restriction == Restriction::Vertical && std::abs(total.y) < std::abs(total.x)) return;
        }
    }
    StartDragging();
}

UIDragDropItem* UIDragDropItem::StartDragging() {
    if (!interactable || dragging_) return nullptr;
    // When cloning, this item's dragging_ stays false, so a pressed_ left set would let Update
    // start another clone on its next run.
    pressed_ = false;
    UIDragDropItem* moving = this;
    if (cloneOnDrag) {
        GameObject* clone = UICloneable::CloneTree(GetGameObject(), GetTransform().Parent());
        clone->GetTransform().SetPosition(GetTransform().Position());
        moving = clone->GetComponent<UIDragDropItem>();
        // The clone copied this flag too; cleared, a later drag of the clone moves the clone
        // itself.
        moving->cloneOnDrag = false;
        moving->source_ = this;
        moving->touchId_ = touchId_;
    }
    // The rest of the gesture belongs to the moving item.
    UICamera* camera = UICamera::Current();
    if (camera && moving != this) {
        if (auto* touch = const_cast<UICamera::TouchState*>(camera->GetTouch(touchId_))) {
            GameObject* object = &moving->GetGameObject();
            touch->pressed = touch->dragged = touch->current = touch->last = object;
        }
    }
    // The moving item is returned even if an onDragged callback ends the drag during this call, so
    // IsDragging tells whether it still runs.
    moving->OnDragDropStart();
    return moving;
}

void UIDragDropItem::SetColliders(bool enabled) {
    for (UIWidget* widget : GetGameObject().GetComponentsInChildren<UIWidget>(true)) widget->SetCollider(enabled);
}

void UIDragDropItem::OnDragDropStart() {
    if (std::find(Dragged().begin(), Dragged().end(), this) == Dragged().end()) Dragged().push_back(this);
    dragging_ = true;
    parent_ = GetTransform().Parent();
    // Taken before the move to the drag layer, because the release restores this local position
    // under the old parent.
    startPosition_ = GetTransform().LocalPosition();
    // The container the drag comes out of may stop it at once.
    if (UIDragDropContainer* from = UIDragDropContainer::current; from && from->onDragged) {
        from->onDragged(GetGameObject());
        // The callback may have called StopDragging, which has already run the release steps;
        // going on would switch the colliders off with nothing left to switch them on.
        if (!dragging_) return;
    }
    // Off the lists it came from, and transparent to touches, so the finger
    // finds what lies under the item.
    SetColliders(false);
    // While the item travels, the list it lies in stops scrolling with it.
    for (UIDragScrollView* forward : GetGameObject().GetComponents<UIDragScrollView>()) {
        // Forwarders that were already disabled are left out of pausedScrolling_, so the end of
        // the drag does not enable them.
        if (!forward->Enabled()) continue;
        // The parent search has to come before the item moves to the drag layer, which takes it
        // out of its list.
        if (UIScrollView* view = forward->scrollView ? forward->scrollView : GetGameObject().GetComponentInParent<UIScrollView>())
            view->Press(false);
        forward->SetEnabled(false);
        pausedScrolling_.push_back(forward);
    }
    if (Transform* layer = UIDragDropRoot::Current()) GetTransform().SetParent(layer, true);
}

void UIDragDropItem::OnDrag(glm::vec2 delta) {
    if (dragging_ && IsActiveAndEnabled()) OnDragDropMove(delta);
}

void UIDragDropItem::OnDragDropMove(glm::vec2 delta) {
    // The UI's world space is the screen in pixels.
    GetTransform().SetPosition(GetTransform().Position() + glm::vec3(delta, 0.0f));
}

void UIDragDropItem::OnDragEnd() {
    if (!dragging_) return;
    const UICamera::TouchState* touch = UICamera::CurrentTouch();
    StopDragging(touch ? touch->current.Get() : nullptr);
}

void UIDragDropItem::StopDragging(GameObject* surface) {
    if (!dragging_) return;
    // Cleared before the release steps, so a callback there that calls StopDragging again returns
    // at once.
    dragging_ = false;
    OnDragDropRelease(surface);
}

void UIDragDropItem::OnDragDropRelease(GameObject* surface) {
    UIDragDropContainer* container = surface ? surface->GetComponentInParent<UIDragDropContainer>() : nullptr;
    SetColliders(true);
    if (container) {
        GetTransform().SetParent(&container->Target(), true);
    } else if (source_.IsAlive()) {
        // A copy dropped nowhere has nothing to do.
        Object::Destroy(&GetGameObject());
    } else if (parent_.IsAlive()) {
        // The parent goes first because startPosition_ is local to it. If that parent is gone, the
        // item stays where the drag left it.
        GetTransform().SetParent(parent_.Get(), false);
        GetTransform().SetLocalPosition(startPosition_);
    }
    OnDragDropEnd();
}

void UIDragDropItem::OnDragDropEnd() {
    for (const Ref<UIDragScrollView>& forward : pausedScrolling_) {
        if (forward.IsAlive()) forward->SetEnabled(true);
    }
    pausedScrolling_.clear();
    if (UIDragDropContainer* to = UIDragDropContainer::current; to && to->onDropped) to->onDropped(GetGameObject());
    // Removed last, so DraggedItems still lists the item while onDropped runs.
    std::erase(Dragged(), this);
}

} // namespace engine
