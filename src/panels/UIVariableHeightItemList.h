#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "engine/ui/UIWidget.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Transform;
class UIPanel;
class UIScrollView;
} // namespace engine

namespace game {

// An item of a variable-height list: a component whose object the list moves.
class IVariableHeightItem {
public:
    virtual ~IVariableHeightItem() = default;
    virtual engine::GameObject& ItemObject() const = 0;
    // Laid out only while true.
    virtual bool IsActive() const = 0;
    // The widget whose corners decide visibility.
    virtual engine::UIWidget* Widget() const = 0;
    virtual engine::Transform& Trans() const = 0;
    // The height the list reserves for the item.
    virtual float Height() const = 0;
    // The share of `Height` below the item's origin (0: origin at the bottom
    // edge, 1: at the top edge).
    virtual float Pivot() const = 0;
    // True while the item's height is changing (the list lays out every frame).
    virtual bool IsDirty() const = 0;
    // Called after every layout pass.
    virtual void OnLateUpdate() = 0;
    virtual void SetActive(bool active) = 0;
};

// Stacks items of different and changing heights downward from y = 0 inside
// the kit's scroll view on the same object, without gaps (inactive items take
// no room), and re-lays them out whenever the list moved or an item is dirty.
class UIVariableHeightItemList : public engine::Component {
public:
    // The items in display order; each is a component implementing
    // `IVariableHeightItem` (others are skipped).
    std::vector<engine::Ref<engine::Component>> items;
    engine::Ref<engine::UIScrollView> scrollView;
    engine::Ref<engine::UIPanel> panel;
    float maxSize = 1.0f;
    glm::vec3 recentPos{0.0f};
    // Set from the start of a user drag until its end.
    bool StopScrollingTo = false;

    void Add(engine::Component& item) { items.emplace_back(&item); }
    // Grows the list to `count` items by cloning `templateItem` under the
    // list, fills the first `count` through `setter` and shows them, hides
    // the rest. An item without a T, or whose setter throws, is left as it
    // was (not shown). Then the view goes back to its start and lays out.
    template <class T>
    void SetContent(const engine::GameObject& templateItem, int count, const std::function<void(T&, int)>& setter) {
        Grow(templateItem, count);
        for (std::size_t i = 0; i < items.size(); ++i) {
            IVariableHeightItem* item = ItemAt(i);
            if (!item) continue;
            if (static_cast<int>(i) >= count) {
                item->SetActive(false);
                continue;
            }
            T* typed = item->ItemObject().template GetComponent<T>();
            if (!typed) {
                ReportSkipped(i, "it has no item of the asked type");
                continue;
            }
            try {
                if (setter) setter(*typed, static_cast<int>(i));
            } catch (const std::exception& e) {
                ReportSkipped(i, e.what());
                continue;
            }
            item->SetActive(true);
        }
        AfterContent();
    }

    // A forced layout, then the content is held within the view at once.
    void Reposition();
    // The layout pass; unforced it waits while the user drags and does
    // nothing while the list has not moved and no item is dirty.
    void RepositionUpdate(bool forceReposition);
    void ForEach(const std::function<void(IVariableHeightItem&)>& action) const;
    bool Contains(const IVariableHeightItem& item) const;
    // Both the middle of the item's top edge and of its bottom edge are inside the panel.
    bool IsVisible(const IVariableHeightItem& item) const;
    bool IsBottomVisible(const IVariableHeightItem& item) const;
    // Scrolls the item into view; nothing when the whole list fits the view.
    void ScrollTo(const IVariableHeightItem& item);
    void SetDragAmount(float x, float y, bool updateScrollbars);

    IVariableHeightItem* ItemAt(std::size_t index) const;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Grow(const engine::GameObject& templateItem, int count);
    void ReportSkipped(std::size_t index, const std::string& why) const;
    void AfterContent();
    float ViewHeight() const;
};

// A list item that grows to show an extra area when clicked, folds the other
// expanded items of its list (accordion), animates its height and fades its
// extra area, and scrolls itself into view while it expands.
class UIExpandableItem : public engine::Component, public IVariableHeightItem, public engine::UICloneable {
public:
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::UIPanel> spreadArea;
    int normalHeight = 200;
    int expandHeight = 400;
    // Height approach factor per second, both ways.
    float expandSpeed = 10.0f;
    // Alpha change of the extra area per second.
    float fadeSpeed = 2.0f;
    int margin = 4;
    engine::Ref<engine::UIWidget> outline;
    bool isExpanded = false;
    bool beginScroll = false;
    int targetHeight = 200;
    engine::Ref<UIVariableHeightItemList> list;

    void Expand(bool expand);
    // The click handler of `button`.
    void OnClickItem(engine::GameObject* clicked);
    // Folds every other expanded item of the list that shares this item's parent.
    void UpdateOthers();
    bool IsExpanded() const { return isExpanded; }

    engine::GameObject& ItemObject() const override { return GetGameObject(); }
    bool IsActive() const override { return IsActiveAndEnabled(); }
    engine::UIWidget* Widget() const override { return outline.Get(); }
    engine::Transform& Trans() const override { return GetTransform(); }
    float Height() const override { return static_cast<float>(margin + targetHeight); }
    float Pivot() const override;
    bool IsDirty() const override { return dirty_; }
    void OnLateUpdate() override;
    void SetActive(bool active) override { GetGameObject().SetActive(active); }

    engine::Component* CloneOnto(engine::GameObject& object) const override;

protected:
    void Awake() override;
    // For derived items.
    virtual void OnAwake() {}
    virtual void OnExpand(engine::GameObject* clicked) {}
    virtual void OnFold(engine::GameObject* clicked) {}

private:
    bool dirty_ = false;
};

// Spreads a fixed set of objects vertically over the screen height with
// equal gaps; lays out once each time it is enabled (and whenever the screen
// size changes while enabled), then disables itself.
class VerticalLayout : public engine::Component {
public:
    struct Element {
        engine::Ref<engine::Transform> transform;
        glm::vec2 size{100.0f, 100.0f};
        // y: the distance from the transform's origin up to the element's top edge.
        glm::vec2 offset{0.0f};
    };
    std::vector<Element> elements;

    void Refresh();

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _screenW = 0.0f;
    float _screenH = 0.0f;
};

} // namespace game
