/*
 * Stacks items of varying height in a scroll view, animates items that expand on a click, and
 * spreads fixed objects over the screen height. The list drives its items: a layout pass reads
 * height and pivot from each active item, places it, and then calls OnLateUpdate on the items,
 * where an expandable item moves its widget one step towards its target height. An item asks for
 * further passes through its dirty flag, which it clears once the target is reached. Going the
 * other way, an item calls its list to fold its neighbours and to scroll itself into view, unless
 * the user is dragging.
 */
#include "panels/UIVariableHeightItemList.h"

#include "core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

glm::vec3 Middle(const glm::vec3& a, const glm::vec3& b) { return (a + b) * 0.5f; }

} // namespace

// ---- UIVariableHeightItemList ----------------------------------------------

IVariableHeightItem* UIVariableHeightItemList::ItemAt(std::size_t index) const {
    // Gives null for an index past the end, a component that is gone or being destroyed, and one
    // that is no list item. The loops over `items` go through here, so such entries are skipped
    // while the indexes of the others stay the same.
    if (index >= items.size()) return nullptr;
    engine::Component* component = items[index].Get();
    if (!component || component->IsDestroying()) return nullptr;
    return dynamic_cast<IVariableHeightItem*>(component);
}

void UIVariableHeightItemList::Awake() {
    panel = GetComponent<engine::UIPanel>();
    scrollView = GetComponent<engine::UIScrollView>();
    engine::UIScrollView* view = scrollView.Get();
    if (!view) return;
    // The handlers hold a reference instead of `this` and look the list up when they run, so they
    // do nothing for a list that is gone. Handlers set earlier are kept and run first.
    engine::Ref<UIVariableHeightItemList> self(this);
    auto started = std::move(view->onDragStarted);
    view->onDragStarted = [self, started] {
        if (started) started();
        if (UIVariableHeightItemList* list = self.Get()) list->StopScrollingTo = true;
    };
    auto finished = std::move(view->onDragFinished);
    view->onDragFinished = [self, finished] {
        if (finished) finished();
        if (UIVariableHeightItemList* list = self.Get()) list->StopScrollingTo = false;
    };
}

void UIVariableHeightItemList::Start() {
    RepositionUpdate(false);
    if (engine::UIScrollView* view = scrollView.Get()) {
        // Done here as well because the unforced pass above may return before it reaches its own
        // refresh.
        view->InvalidateBounds();
        view->UpdateScrollbars(true);
    }
}

void UIVariableHeightItemList::LateUpdate() { RepositionUpdate(false); }

void UIVariableHeightItemList::RepositionUpdate(bool forceReposition) {
    engine::UIScrollView* view = scrollView.Get();
    if (!forceReposition) {
        // A pass put off by a drag also leaves out OnLateUpdate, so a dirty item stays dirty and
        // its animation goes on after the drag.
        if (view && view->IsPressed() && view->IsDragging()) return;
        bool dirty = false;
        for (std::size_t i = 0; i < items.size() && !dirty; ++i)
            if (IVariableHeightItem* item = ItemAt(i)) dirty = item->IsDirty();
        if (!dirty && GetTransform().LocalPosition() == recentPos) return;
    }
    float s = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        IVariableHeightItem* item = ItemAt(i);
        if (!item || !item->IsActive()) continue;
        const float height = item->Height(), pivot = item->Pivot();
        // s is the running edge, going down from 0. An item of height 100 and pivot 0.5 gets y =
        // -50 and leaves s at -100; a next one of height 200 and pivot 0 gets y = -300, its bottom
        // edge, and leaves s there.
        s -= (1.0f - pivot) * height;
        engine::Transform& t = item->Trans();
        glm::vec3 position = t.LocalPosition();
        // Only the items whose place changed move: moving one marks the
        // world matrices of all its widgets stale, and a long list mostly
        // keeps its places (a line added at the end, a scroll).
        if (position.y != s) {
            position.y = s;
            t.SetLocalPosition(position);
        }
        s -= pivot * height;
    }
    // After the loop -s is the total height of the active items. The scroll view is refreshed only
    // when that total changes.
    if (std::abs(s) != maxSize) {
        maxSize = std::abs(s);
        if (view) {
            view->InvalidateBounds();
            view->UpdateScrollbars(true);
        }
    }
    // Stored before the items take their turn: if one of them scrolls the list below, the next
    // pass sees a different position and runs.
    recentPos = GetTransform().LocalPosition();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (IVariableHeightItem* item = ItemAt(i)) item->OnLateUpdate();
}

void UIVariableHeightItemList::Reposition() {
    RepositionUpdate(true);
    if (engine::UIScrollView* view = scrollView.Get()) {
        // The bounds are dropped first, so that the restriction works from the places just laid
        // out.
        view->InvalidateBounds();
        view->RestrictWithinBounds(true);
    }
}

void UIVariableHeightItemList::ForEach(const std::function<void(IVariableHeightItem&)>& action) const {
    if (!action) return;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (IVariableHeightItem* item = ItemAt(i)) action(*item);
}

bool UIVariableHeightItemList::Contains(const IVariableHeightItem& item) const {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (ItemAt(i) == &item) return true;
    return false;
}

bool UIVariableHeightItemList::IsVisible(const IVariableHeightItem& item) const {
    const engine::UIPanel* clip = panel.Get();
    const engine::UIWidget* widget = item.Widget();
    if (!clip || !widget) return false;
    // Corners 1 and 2 end the top edge, 0 and 3 the bottom edge. Only the middles are tested, so
    // the sides of the item may reach outside the panel.
    const auto c = widget->WorldCorners();
    return clip->IsVisible(Middle(c[1], c[2])) && clip->IsVisible(Middle(c[0], c[3]));
}

bool UIVariableHeightItemList::IsBottomVisible(const IVariableHeightItem& item) const {
    const engine::UIPanel* clip = panel.Get();
    const engine::UIWidget* widget = item.Widget();
    if (!clip || !widget) return false;
    const auto c = widget->WorldCorners();
    return clip->IsVisible(Middle(c[0], c[3]));
}

float UIVariableHeightItemList::ViewHeight() const {
    const engine::UIPanel* clip = panel.Get();
    // The w of the clip region is its height. Without a panel the 0 makes ScrollTo return early,
    // which is why that method can use `panel` without a test.
    return clip ? clip->BaseClipRegion().w : 0.0f;
}

void UIVariableHeightItemList::ScrollTo(const IVariableHeightItem& item) {
    const float view = ViewHeight();
    // All of the list fits the view: there is nothing to scroll (the share
    // below would divide by zero or flip its sign).
    if (maxSize <= 0.0f || view / maxSize <= 0.0f || maxSize - view <= 0.0f) return;
    const float y = item.Trans().LocalPosition().y;
    // d is how far the top of the view should lie below the top of the list. With a hidden bottom
    // edge the item is put at the lower end of the view: for maxSize 1000, view 400, y = -700 and
    // height 200, d = 700 - 400 + 200 = 500 and the share is 500 / 600, about 0.83. With a visible
    // bottom edge the item's origin goes to the top, moved by the panel's softness.
    const float d = IsBottomVisible(item) ? std::abs(y) + panel->ClipSoftness().y : std::abs(y) - view + item.Height();
    SetDragAmount(0.0f, d / (maxSize - view), false);
}

void UIVariableHeightItemList::SetDragAmount(float x, float y, bool updateScrollbars) {
    if (engine::UIScrollView* view = scrollView.Get()) view->SetDragAmount(x, y, updateScrollbars);
}

void UIVariableHeightItemList::Grow(const engine::GameObject& templateItem, int count) {
    // The list only grows: asking for 5 with 3 present clones 2, asking for 2 clones none, and
    // SetContent hides the surplus.
    while (static_cast<int>(items.size()) < count) {
        engine::GameObject* clone = engine::UICloneable::CloneTree(templateItem, &GetTransform());
        clone->SetActive(true);
        engine::Component* found = nullptr;
        for (engine::Component* component : clone->GetComponents<engine::Component>())
            if (dynamic_cast<IVariableHeightItem*>(component)) {
                found = component;
                break;
            }
        if (!found) {
            Log::Warn("{0}: the list item \"{1}\" has no variable-height item; the list stays at {2} items",
                      GetGameObject().Name(), templateItem.Name(), int(items.size()));
            // Growth ends here because the size would not change, and another clone of the same
            // template would fail in the same way without end.
            engine::Object::Destroy(clone);
            return;
        }
        items.emplace_back(found);
    }
}

void UIVariableHeightItemList::ReportSkipped(std::size_t index, const std::string& why) const {
    Log::Warn("{0}: list item {1} left as it was: {2}", GetGameObject().Name(), int(index), why);
}

void UIVariableHeightItemList::AfterContent() {
    // The view goes back to its start before the layout. The layout is forced because filling or
    // hiding an item need not make it dirty.
    if (engine::UIScrollView* view = scrollView.Get()) view->ResetPosition();
    Reposition();
}

// ---- UIExpandableItem ------------------------------------------------------

void UIExpandableItem::Awake() {
    outline = GetComponent<engine::UIWidget>();
    targetHeight = normalHeight;
    list = GetGameObject().GetComponentInParent<UIVariableHeightItemList>();
    // Sets the folded state through the same path as a click. OnAwake comes last, so derived items
    // find the outline and the list already looked up.
    Expand(false);
    OnAwake();
}

float UIExpandableItem::Pivot() const {
    const engine::UIWidget* widget = outline.Get();
    return widget ? widget->PivotOffset().y : 0.5f;
}

void UIExpandableItem::Expand(bool expand) {
    isExpanded = expand;
    if (engine::GameObject* s = selected.Get()) s->SetActive(expand);
    // Only the target changes here; the widget follows step by step in OnLateUpdate. Height()
    // reports the target, so the list reserves the full new room at its next pass while the widget
    // is still growing or shrinking.
    targetHeight = expand ? expandHeight : normalHeight;
    if (engine::UIPanel* area = spreadArea.Get()) area->GetGameObject().SetActive(expand);
    dirty_ = true;
    beginScroll = true;
}

void UIExpandableItem::OnClickItem(engine::GameObject* clicked) {
    // The state flips first because UpdateOthers does nothing for a folded item: opening folds the
    // neighbours, closing leaves them alone.
    Expand(!isExpanded);
    UpdateOthers();
    if (isExpanded) OnExpand(clicked);
    else OnFold(clicked);
}

void UIExpandableItem::UpdateOthers() {
    UIVariableHeightItemList* owner = list.Get();
    if (!owner || !isExpanded) return;
    const engine::Transform* parent = GetTransform().Parent();
    owner->ForEach([&](IVariableHeightItem& item) {
        auto* other = dynamic_cast<UIExpandableItem*>(&item);
        // Items under another parent stay open even when they belong to the same list.
        if (!other || other == this || other->GetTransform().Parent() != parent) return;
        if (other->isExpanded) other->Expand(false);
    });
}

void UIExpandableItem::OnLateUpdate() {
    engine::UIWidget* widget = outline.Get();
    // Arriving at the target, or having no widget, ends the animation and lets the list go back to
    // skipping its passes.
    if (!widget || widget->Height() == targetHeight) {
        dirty_ = false;
        return;
    }
    const float dt = engine::Time::DeltaTime();
    if (engine::UIPanel* area = spreadArea.Get())
        area->SetAlpha(std::clamp(area->Alpha() + (isExpanded ? 1.0f : -1.0f) * fadeSpeed * dt, 0.0f, 1.0f));
    const int height = widget->Height();
    // Each step covers a share of the distance left: from 200 to 400 with dt 0.02 and speed 10 the
    // share is 0.2, giving 240 and then 272. The clamp stops a long frame from overshooting.
    int next = static_cast<int>(std::lround(height + (targetHeight - height) * std::clamp(dt * expandSpeed, 0.0f, 1.0f)));
    // A step that rounds to nothing would never arrive: move one unit at least.
    if (next == height) next = height + (targetHeight > height ? 1 : -1);
    widget->SetHeight(next);
    UIVariableHeightItemList* owner = list.Get();
    if (!owner || !isExpanded) return;
    // A user drag cancels the scrolling for this expansion, and so does the item becoming fully
    // visible; otherwise the item would pull the view back whenever the user scrolled away from
    // it.
    if (owner->StopScrollingTo) beginScroll = false;
    if (!owner->IsVisible(*this) && beginScroll) owner->ScrollTo(*this);
    else beginScroll = false;
}

engine::Component* UIExpandableItem::CloneOnto(engine::GameObject& object) const {
    auto* copy = object.AddComponent<UIExpandableItem>();
    copy->normalHeight = normalHeight;
    copy->expandHeight = expandHeight;
    copy->expandSpeed = expandSpeed;
    copy->fadeSpeed = fadeSpeed;
    copy->margin = margin;
    // Worked out again from the copied heights, so that it does not keep a value based on the
    // defaults.
    copy->targetHeight = copy->isExpanded ? expandHeight : normalHeight;
    return copy;
}

// ---- VerticalLayout --------------------------------------------------------

void VerticalLayout::OnEnable() {
    _screenW = 0.0f;
    _screenH = 0.0f;
}

void VerticalLayout::Update() {
    const engine::UICamera* camera = GetGameObject().GetComponentInParent<engine::UICamera>();
    const glm::vec2 size = camera ? camera->ScreenSize() : glm::vec2(0.0f);
    _screenW = size.x;
    _screenH = size.y;
    Refresh();
    SetEnabled(false);
}

void VerticalLayout::Refresh() {
    const engine::UICamera* camera = GetGameObject().GetComponentInParent<engine::UICamera>();
    if (!camera) return;
    const glm::vec2 screen = camera->ScreenSize();
    const engine::Transform& self = GetTransform();
    // Both screen edges are brought into this object's own space, because the elements' local
    // positions and sizes are measured there.
    const float top = self.InverseTransformPoint(camera->ScreenToWorld({0.0f, screen.y})).y;
    const float bottom = self.InverseTransformPoint(camera->ScreenToWorld({0.0f, 0.0f})).y;
    float used = 0.0f;
    for (const Element& e : elements) used += e.size.y;
    // There is one gap more than there are elements, for the space above the first and below the
    // last. A height of 1000 with three elements of 200 gives (1000 - 600) / 4 = 100, so the top
    // edges lie 100, 400 and 700 below the top.
    const float gap = (std::abs(top - bottom) - used) / static_cast<float>(elements.size() + 1);
    float v = gap;
    for (const Element& e : elements) {
        engine::Transform* t = e.transform.Get();
        if (!t) continue;
        glm::vec3 position = t->LocalPosition();
        position.y = top - v - e.offset.y;
        t->SetLocalPosition(position);
        v += gap + e.size.y;
    }
}

} // namespace game
