/*
 * Turns presses and moves on list entries into either a page turn or a drag of a ready-made copy.
 * OnPress records the touch, then OnDrag or the hold timer in Update decides, and StartDrag fills
 * the copy and redirects the touch to it. From then on the copy's own item receives the moves and
 * the release, while the source is told it was released. Subclasses supply the copy through
 * FindCopy, FillCopy and CopyItem, and may lend it their widget with TakeCarried until
 * ReleaseCarried gives it back. The same classes therefore run in two roles, as source in the list
 * and as copy under the drag layer.
 */
#include "panels/UIDragDropItems.h"

#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIDragDropRoot.h"
#include "engine/ui/UIEventHandler.h"
#include "panels/EquipmentWidgets.h"
#include "panels/UIPageView.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Movement (UI units) within which a press stays a press.
constexpr float PressSlackSquared = 144.0f;
// Seconds a press must last before Update picks the item up without any move.
constexpr float HoldDelay = 0.8f;

// The first direct child with a T. Active state is not checked, which matters because the copies
// wait hidden between drags.
template <class T>
engine::GameObject* ChildWith(engine::Transform& layer) {
    for (std::size_t i = 0; i < layer.ChildCount(); ++i) {
        engine::GameObject& child = layer.GetChild(i)->GetGameObject();
        if (child.GetComponent<T>()) return &child;
    }
    return nullptr;
}

// The first direct child with a T, searched from the last child.
template <class T>
T* LastChildComponent(const engine::Transform& parent) {
    for (std::size_t i = parent.ChildCount(); i-- > 0;)
        if (T* found = parent.GetChild(i)->GetGameObject().GetComponent<T>()) return found;
    return nullptr;
}

// Reuses a component from an earlier drag, so that a copy used many times does not gather
// duplicates.
template <class T>
T* GetAdd(engine::GameObject& object) {
    if (T* found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
}

engine::UIDragDropContainer* ContainerOf(engine::GameObject* object) {
    return object ? object->GetComponentInParent<engine::UIDragDropContainer>() : nullptr;
}

} // namespace

UIDragDropEquipItem::UIDragDropEquipItem() = default;

// The search for the page view starts at the parent, so a view on the item itself is not
// considered. Without a view, any move beyond the slack picks the item up.
void UIDragDropEquipItem::Awake() {
    cloneOnDrag = false;
    restriction = Restriction::PressAndHold;
    pressAndHoldDelay = HoldDelay;
    engine::Transform* parent = GetTransform().Parent();
    mView = parent ? parent->GetGameObject().GetComponentInParent<UIPageView>() : nullptr;
}

void UIDragDropEquipItem::StopOtherDrags(const UIDragDropItem* except) {
    const auto& dragged = DraggedItems();
    if (dragged.empty()) return;
    UIDragDropItem* first = dragged.front();
    if (first != except) first->StopDragging(nullptr);
}

// A second press while one is held is ignored, so the first finger keeps the item. A release that
// does not match a held press belongs to the page view, because OnDrag clears pressed_ when it
// hands the gesture over.
void UIDragDropEquipItem::OnPress(bool pressed) {
    const int touch = engine::UICamera::CurrentTouchId();
    if (touch == -2 || touch == -3) return;
    if (pressed) {
        if (pressed_) return;
        if (OneAtATime() && !cloneOnDrag) StopOtherDrags(this);
        touchId_ = touch;
        dragStartTime_ = engine::Time::RealtimeSinceStartup() + pressAndHoldDelay;
        pressed_ = true;
        return;
    }
    if (pressed_ && touchId_ == touch) {
        pressed_ = false;
        touchId_ = 0;
    } else if (UIPageView* view = mView.Get(); view && !notifying_) {
        view->Press(false);
    }
}

void UIDragDropEquipItem::OnDrag(glm::vec2 delta) {
    // True on the copy during a drag: the move goes to the copy and the page view is left out.
    if (dragging_) {
        if (IsActiveAndEnabled()) OnDragDropMove(delta);
        return;
    }
    UIPageView* view = mView.Get();
    if (pressed_) {
        engine::UICamera* camera = engine::UICamera::Current();
        const engine::UICamera::TouchState* touch = camera ? camera->GetTouch(touchId_) : nullptr;
        if (!touch) return;
        const glm::vec2 t = touch->totalDelta;
        // The slack is a radius of 12 units: a move of (9, 7) gives 130 and is still a press, (9,
        // 8) gives 145 and is judged below.
        if (t.x * t.x + t.y * t.y <= PressSlackSquared) return;
        if (!view) {
            StartDrag();
            return;
        }
        const bool vertical = view->movement == UIPageView::Movement::Vertical;
        // The cross component counts double, which favours picking up. In a vertical view a move
        // of (6, 11) compares 12 with 11 and lifts the item, while (5, 11) compares 10 with 11 and
        // turns the page.
        const float across = vertical ? 2.0f * t.x : 2.0f * t.y;
        const float along = vertical ? t.y : t.x;
        if (std::abs(across) > std::abs(along)) {
            StartDrag();
            return;
        }
        // The page view takes the gesture from where the finger went down:
        // it is pressed there and follows the whole movement since.
        const glm::vec3 start = camera->ScreenToWorld(touch->position - t);
        // The camera's last position is moved back before the view is pressed; its depth is kept.
        glm::vec3 last = camera->LastWorldPosition();
        last.x = start.x;
        last.y = start.y;
        camera->SetLastWorldPosition(last);
        // With pressed_ cleared, the hold timer stops, later moves go straight to the view through
        // the last line of this method, and the release reaches it through OnPress.
        pressed_ = false;
        touchId_ = 0;
        view->Press(true);
        view->Drag(t);
        return;
    }
    if (view) view->Drag(delta);
}

// A finger that holds still causes no OnDrag, so the hold has to be noticed here.
void UIDragDropEquipItem::Update() {
    if (pressed_ && !dragging_ && engine::Time::RealtimeSinceStartup() >= dragStartTime_) StartDrag();
}

// Runs on the source. The checks come first, then the copy is placed and filled, then it takes the
// touch and the carried widget, and last the source is released.
void UIDragDropEquipItem::StartDrag() {
    // Returns with pressed_ still set, so an item that never picks up goes on judging later moves
    // and can still turn the page.
    if (!Picks()) return;
    if ((NeedsEnabled() && !Enabled()) || !interactable || dragging_) return;
    if (OneAtATime()) StopOtherDrags(this);
    // The press is used up from here on: if the layer, the camera or the copy is missing, Update
    // does not try again each frame.
    pressed_ = false;
    engine::Transform* layer = engine::UIDragDropRoot::Current();
    engine::UICamera* camera = engine::UICamera::Current();
    if (!layer || !camera) return;
    // The copy is a child of the layer, so the finger's world position is converted to the layer's
    // local space.
    const glm::vec3 finger = layer->InverseTransformPoint(camera->LastWorldPosition());
    engine::GameObject* copy = FindCopy(*layer);
    if (!copy) return;
    copy->SetActive(true);
    copy->GetTransform().SetLocalPosition({finger.x, finger.y + CopyOffset(), 0.0f});
    FillCopy(*copy);

    // The rest of the gesture and the release reach the copy.
    if (auto* touch = const_cast<engine::UICamera::TouchState*>(camera->GetTouch(touchId_));
        touch && touch->pressed.Get() == &GetGameObject()) {
        // Done only while the touch is still pressed on this source. All four targets change
        // together, so that no later event of this touch names the list entry.
        touch->current = touch->pressed = touch->dragged = touch->last = copy;
        // A hold starts a drag without a move; the release must end it.
        touch->dragStarted = true;
    }
    UIDragDropEquipItem* moving = CopyItem(*copy);
    if (!moving) return;
    // Must precede OnDragDropStart, so that the copy already holds the source's widget when the
    // drag begins.
    TakeCarried(*moving);
    moving->cloneOnDrag = false;
    moving->touchId_ = touchId_;
    // Together with touchId_ this makes the finger's release match in the copy's OnPress instead
    // of being passed to a page view.
    moving->pressed_ = true;
    // Names the container the item comes from, for the length of the start call only.
    engine::UIDragDropContainer::current = ContainerOf(&GetGameObject());
    moving->OnDragDropStart();
    engine::UIDragDropContainer::current = nullptr;

    // The source draws as released.
    touchId_ = 0;
    // pressed_ is already false, so the OnPress(false) sent below would otherwise count as the
    // page view's release.
    notifying_ = true;
    engine::UICamera::Notify(&GetGameObject(), [](engine::UIEventHandler& h) {
        h.OnPress(false);
        h.OnHover(false);
    });
    notifying_ = false;
}

// The flag is set before the base routine, so that OnDrag moves the copy and the hold timer cannot
// start a second drag from it.
void UIDragDropEquipItem::OnDragDropStart() {
    dragging_ = true;
    engine::UIDragDropItem::OnDragDropStart();
}

// Runs on the copy. The carried count is restored before the container is set and the base routine
// runs, so a drop handler sees the full count: 3 falls to 2 on pick-up and is 3 again by then.
// Without a container under the finger, current is null.
void UIDragDropEquipItem::OnDragDropRelease(engine::GameObject* surface) {
    ReleaseCarried();
    cloneOnDrag = false;
    pressed_ = false;
    engine::UIDragDropContainer::current = ContainerOf(surface);
    // The copy goes back under the drag layer; the container only hears of the drop.
    engine::UIDragDropItem::OnDragDropRelease(nullptr);
    engine::UIDragDropContainer::current = nullptr;
    GetGameObject().SetActive(false);
}

engine::GameObject* UIDragDropChest::FindCopy(engine::Transform& layer) const {
    return ChildWith<ChestView>(layer);
}

// The copy shows the same chest type but is drawn as LOCK whatever state the source is in.
void UIDragDropChest::FillCopy(engine::GameObject& copy) {
    const ChestView* source = GetGameObject().GetComponent<ChestView>();
    if (source)
        if (auto* shown = copy.GetComponent<ChestView>()) shown->SetInfo(source->ChestType(), EnumChestState::LOCK);
}

UIDragDropEquipItem* UIDragDropChest::CopyItem(engine::GameObject& copy) const {
    return GetAdd<UIDragDropChest>(copy);
}

// In a list entry the handler is its own widget; in a copy TakeCarried replaces it with the
// source's.
void UIDragDropRune::Awake() {
    UIDragDropEquipItem::Awake();
    handler = GetGameObject().GetComponent<RuneItemView>();
}

engine::GameObject* UIDragDropRune::FindCopy(engine::Transform& layer) const {
    return ChildWith<RuneItemView>(layer);
}

void UIDragDropRune::FillCopy(engine::GameObject& copy) {
    const RuneItemView* source = handler.Get();
    auto* shown = copy.GetComponent<RuneItemView>();
    if (source && shown) shown->SetRuneID(source->RuneID(), 1, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
}

UIDragDropEquipItem* UIDragDropRune::CopyItem(engine::GameObject& copy) const {
    return GetAdd<UIDragDropRune>(copy);
}

// The cast holds because CopyItem returns a UIDragDropRune. The copy keeps a reference to the
// source's widget, not to its own, so that ReleaseCarried can raise the count lowered here.
void UIDragDropRune::TakeCarried(UIDragDropEquipItem& copyItem) {
    auto& copy = static_cast<UIDragDropRune&>(copyItem);
    copy.handler = handler;
    if (RuneItemView* source = handler.Get()) source->SetRuneCount(source->RuneCount() - 1);
}

// Forgetting the widget afterwards keeps a second release from adding to the count again.
void UIDragDropRune::ReleaseCarried() {
    if (RuneItemView* carried = handler.Get(); carried && carried->RuneID() > 0)
        carried->SetRuneCount(carried->RuneCount() + 1);
    handler = nullptr;
}

engine::GameObject* UIDragDropSkill::FindCopy(engine::Transform& layer) const {
    return ChildWith<SkillItemView>(layer);
}

// A skill has no count to lend, so filling the copy is all that is needed and the carry hooks stay
// empty.
void UIDragDropSkill::FillCopy(engine::GameObject& copy) {
    const SkillItemView* source = GetGameObject().GetComponent<SkillItemView>();
    if (source)
        if (auto* shown = copy.GetComponent<SkillItemView>()) shown->SetInfo(source->GetSkillID(), true);
}

UIDragDropEquipItem* UIDragDropSkill::CopyItem(engine::GameObject& copy) const {
    return GetAdd<UIDragDropSkill>(copy);
}

// The entry may be a card or a small icon, so either reference can be null.
void UIDragDropWeapon::Awake() {
    UIDragDropEquipItem::Awake();
    handler = GetGameObject().GetComponent<WeaponCardView>();
    smallHandler = GetGameObject().GetComponent<WeaponSmallView>();
}

// Finds the card even while Update has it hidden, since active state is not checked.
WeaponCardView* UIDragDropWeapon::Card() const {
    return LastChildComponent<WeaponCardView>(GetTransform());
}

WeaponSmallView* UIDragDropWeapon::Small() const {
    return LastChildComponent<WeaponSmallView>(GetTransform());
}

// A child with a UIDragDropWeapon is preferred, as it can hold both a card and an icon; otherwise
// a plain icon serves.
engine::GameObject* UIDragDropWeapon::FindCopy(engine::Transform& layer) const {
    if (engine::GameObject* combined = ChildWith<UIDragDropWeapon>(layer)) return combined;
    return ChildWith<WeaponSmallView>(layer);
}

void UIDragDropWeapon::FillCopy(engine::GameObject& copy) {
    const WeaponCardView* sourceCard = handler.Get();
    const WeaponSmallView* sourceSmall = smallHandler.Get();
    if (!sourceCard && !sourceSmall) return;
    // The card wins when the source has both views. An icon has no display mode to pass on, so
    // Normal is used.
    const int id = sourceCard ? sourceCard->GetWeaponID() : sourceSmall->GetWeaponID();
    const EnumWeaponDisplayMode mode = sourceCard ? sourceCard->GetDisplayMode() : EnumWeaponDisplayMode::Normal;
    WeaponSmallView* small = nullptr;
    WeaponCardView* card = nullptr;
    if (copy.GetComponent<UIDragDropWeapon>()) {
        small = LastChildComponent<WeaponSmallView>(copy.GetTransform());
        card = LastChildComponent<WeaponCardView>(copy.GetTransform());
        if (card) {
            // The card starts exactly over the source.
            card->GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
            // Set as a world position because the source and the card have different parents.
            // Update then draws the local position to zero, which makes the card glide from the
            // list to the finger.
            card->GetTransform().SetPosition(GetTransform().Position());
        }
    } else {
        small = copy.GetComponent<WeaponSmallView>();
    }
    if (small) small->SetInfo(id, true);
    if (card) card->SetInfo(id, -1, mode, eShowType::EQUIP);
}

UIDragDropEquipItem* UIDragDropWeapon::CopyItem(engine::GameObject& copy) const {
    return GetAdd<UIDragDropWeapon>(copy);
}

void UIDragDropWeapon::TakeCarried(UIDragDropEquipItem& copyItem) {
    auto& copy = static_cast<UIDragDropWeapon&>(copyItem);
    copy.handler = handler;
    // The copy must follow the same setting as the source, or the count lowered here and the count
    // raised on release would not match.
    copy.changeWeaponCount = changeWeaponCount;
    // The copy is reused, so the result of the last drag is cleared.
    copy.dropArea = false;
    if (WeaponCardView* source = handler.Get(); source && changeWeaponCount)
        source->SetWeaponCount(source->GetWeaponCount() - 1);
}

void UIDragDropWeapon::ReleaseCarried() {
    if (WeaponCardView* carried = handler.Get(); carried && changeWeaponCount)
        carried->SetWeaponCount(carried->GetWeaponCount() + 1);
    handler = nullptr;
}

// Tells the copy from a list entry: true only for an item below the current drag layer.
bool UIDragDropWeapon::UnderDragLayer() const {
    const engine::Transform* layer = engine::UIDragDropRoot::Current();
    return layer && GetTransform().IsChildOf(*layer);
}

void UIDragDropWeapon::OnDragDropMove(glm::vec2 delta) {
    UIDragDropEquipItem::OnDragDropMove(delta);
    if (!UnderDragLayer()) return;
    const engine::UICamera::TouchState* touch = engine::UICamera::CurrentTouch();
    engine::GameObject* under = touch ? touch->current.Get() : nullptr;
    // Either a container or another weapon icon counts as a slot. Without a touch or an object
    // under the finger it is false and the card grows back.
    dropArea = under && (under->GetComponent<engine::UIDragDropContainer>() || under->GetComponent<WeaponSmallView>());
}

// Animates the combined copy: the card glides to the centre and shrinks into the icon over a slot,
// and one of the two is shown at a time.
void UIDragDropWeapon::Update() {
    UIDragDropEquipItem::Update();
    if (!dragging_ || !UnderDragLayer()) return;
    WeaponCardView* card = Card();
    WeaponSmallView* small = Small();
    if (!card) {
        if (small && !small->GetGameObject().ActiveSelf()) small->GetGameObject().SetActive(true);
        return;
    }
    const float dt = engine::Time::DeltaTime();
    engine::Transform& t = card->GetTransform();
    const glm::vec3 at = t.LocalPosition();
    // Covers dt * 16 of the remaining way per frame, about 27% at 60 frames per second. The cap at
    // 1 keeps a frame longer than 1/16 s from overshooting.
    if (at.x * at.x + at.y * at.y + at.z * at.z > 0.001f) t.SetLocalPosition(at - at * std::min(1.0f, dt * 16.0f));
    const glm::vec3 scale = t.LocalScale();
    // The scale changes by 4 per second, so going from 0.6 to 0.25 takes just under 0.09 s.
    const float s = std::clamp(scale.x + (dropArea ? -dt * 4.0f : dt * 4.0f), 0.25f, 0.6f);
    t.SetLocalScale({s, s, scale.z});
    // The threshold lies just above the lower limit of 0.25, so the icon replaces the card at the
    // end of the shrinking and the card returns as soon as it grows past 0.26.
    const bool cardShown = s >= 0.26f;
    if (card->GetGameObject().ActiveSelf() != cardShown) card->GetGameObject().SetActive(cardShown);
    if (small && small->GetGameObject().ActiveSelf() == cardShown) small->GetGameObject().SetActive(!cardShown);
}

// The icon may sit on the item itself or on a direct child; the item's own comes first.
void UIDragDropWeaponSmall::Awake() {
    UIDragDropEquipItem::Awake();
    mHandler = GetGameObject().GetComponent<WeaponSmallView>();
    if (!mHandler) mHandler = LastChildComponent<WeaponSmallView>(GetTransform());
}

// StartDrag gives up on null, so without a copy the log line is the only sign of it.
engine::GameObject* UIDragDropWeaponSmall::FindCopy(engine::Transform& layer) const {
    engine::GameObject* copy = ChildWith<WeaponSmallView>(layer);
    if (!copy) Log::Error("WeaponSmallHandler is NULL!!! ");
    return copy;
}

void UIDragDropWeaponSmall::FillCopy(engine::GameObject& copy) {
    const WeaponSmallView* source = mHandler.Get();
    if (!source) return;
    if (auto* shown = copy.GetComponent<WeaponSmallView>()) shown->SetInfo(source->GetWeaponID(), true);
}

UIDragDropEquipItem* UIDragDropWeaponSmall::CopyItem(engine::GameObject& copy) const {
    return GetAdd<UIDragDropWeaponSmall>(copy);
}

// Only the reference is lent, no count changes, so ReleaseCarried has nothing to restore.
void UIDragDropWeaponSmall::TakeCarried(UIDragDropEquipItem& copyItem) {
    static_cast<UIDragDropWeaponSmall&>(copyItem).mHandler = mHandler;
}

void UIDragDropWeaponSmall::ReleaseCarried() {
    mHandler = nullptr;
}

} // namespace game
