#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIScrollView.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class UIWidget;
} // namespace engine

namespace game {

// The list and grid view for long data-driven lists: a kit scroll view with
// a recycled pool of item objects. Only as many items exist as fit into the
// visible extent plus one row ("svi00", "svi01", ...); they are moved and
// refilled as the content scrolls. Items are laid out in rows across the
// scroll axis of up to `mCols` items each. On top of the pool: endless
// looping, a curved layout along an arc with scaling, and snapping to a row
// after a drag.
//
// Use: `Reposition` once (builds the pool; each new item reaches the setter
// with index -1), `SetContent` whenever the number of data items changes,
// `UpdateContent` to refresh the visible items in place.
//
// Without a template the view's own active children are the items (those
// whose names begin with "_" and the background excepted), sorted by name
// with the user's locale's collation (the C locale's byte order where the
// system has no locale data), ties kept in hierarchy order.
class QxScrollView : public engine::UIScrollView {
public:
    using OnItemUpdate = std::function<void(engine::Transform& item, int index)>;

    bool looping = false;
    engine::Ref<engine::UIWidget> backgroundWidget;
    engine::Ref<engine::GameObject> templateObject;
    int maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    float paddingLeft = 0.0f;
    float paddingTop = 0.0f;
    float curvePeak = 0.0f;
    float curveOffset = 0.0f;
    float curveScale = 0.0f;
    // 0: no snapping; else a drag that ends more than this share of a cell
    // past the last snapped row moves one row on.
    float alignThreshold = 0.0f;
    float alignStrength = 8.0f;
    OnItemUpdate onItemAligned;

    void Reposition(const OnItemUpdate& setter = {});
    template <class T>
    void Reposition(const std::function<void(T&, int)>& setter) {
        Reposition(Typed(setter));
    }
    void SetContent(int count, const OnItemUpdate& setter = {}, bool keepPostiton = false);
    template <class T>
    void SetContent(int count, const std::function<void(T&, int)>& setter, bool keepPostiton = false) {
        SetContent(count, Typed(setter), keepPostiton);
    }
    // Refreshes the visible items (none: with the last setter); no layout.
    void UpdateContent(const OnItemUpdate& updater = {});
    template <class T>
    void UpdateContent(const std::function<void(T&, int)>& updater) {
        UpdateContent(Typed(updater));
    }
    void UpdateContentWithRange(int startRow, int endRow, const OnItemUpdate& updater);

    int GetActualTransformCount() const { return static_cast<int>(mObjs.size()); }
    engine::Transform* GetActualTransform(int idx) const;

    bool ShouldMove() override;
    void UpdateScrollbars(bool recalculateBounds) override;
    void SetDragAmount(float x, float y, bool updateScrollbars) override;

    // Snaps to a row after a drag (the drag-finished notifications call it).
    void OnContentDragged();

    // The order of children without a template: true when `a` sorts before `b`.
    static bool NameBefore(const std::string& a, const std::string& b);

    int Columns() const { return mCols; }
    int Rows() const { return mRows; }
    int ItemCount() const { return mItemCount; }
    int TotalRows() const { return mTotalRows; }
    int CurrentRow() const { return mCurrentRow; }
    int LoopIndex() const { return mLoopIndex; }
    int LastDraggedRow() const { return mLastDraggedRow; }
    float CurveRadius() const { return mCurveRadius; }

private:
    template <class T>
    static OnItemUpdate Typed(const std::function<void(T&, int)>& setter) {
        if (!setter) return {};
        return [setter](engine::Transform& item, int index) {
            if (T* component = item.GetGameObject().template GetComponent<T>()) setter(*component, index);
        };
    }

    bool Vertical() const { return movement == Movement::Vertical; }
    float Extent() const;
    float Cell() const { return Vertical() ? cellHeight : cellWidth; }
    // Softness along the scroll axis when the panel clips softly.
    float Softness() const;
    // The first visible row, fractional.
    float FirstVisibleRow() const;
    void OnContentChanged();
    void OnContentAligned();
    void UpdatePositionWithLoop(bool forward);
    void UpdatePositionWithCurve();
    int DataIndex(int layoutIndex) const;
    void SpringTo(const glm::vec3& target, float strength, std::function<void()> finished);

    std::vector<engine::Ref<engine::GameObject>> mObjs;
    int mCols = 1;
    int mRows = 0;
    int mItemCount = -1;
    int mTotalRows = 0;
    int mCurrentRow = 0;
    int mLoopCount = 0;
    int mLoopIndex = 0;
    int mLastDraggedRow = 0;
    float mOffsetLeft = 0.0f;
    float mOffsetTop = 0.0f;
    float mCurveRadius = 0.0f;
    float mCurveOffset = 0.0f;
    OnItemUpdate onItemUpdate;
};

} // namespace game
