/*
 * Scrolls a long or endless list with a small pool of objects that are reused as rows leave the
 * view. Reposition measures the clip region and builds the pool; SetContent then sets the item
 * count, bounds and start position and fills the first window. While scrolling, OnContentChanged
 * compares the visible rows with mCurrentRow and refills only rows that entered. A row is a line
 * across the movement direction, so in a horizontal list it is a column on screen. A negative
 * mItemCount means no content is set, and mRows below 1 means there is no usable layout.
 */
#include "panels/QxScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UICloneable.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollBar.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <locale>

namespace game {

namespace {

constexpr float KeepPositionSpring = 13.0f;
// The kit's share of the momentum a released drag still travels.
constexpr float MomentumTravel = 0.33179176f;

const std::collate<char>& Collation() {
    // The user's locale where the system has its data; the C locale's byte
    // order otherwise.
    static const std::locale locale = [] {
        try {
            return std::locale("");
        } catch (const std::exception&) {
            return std::locale::classic();
        }
    }();
    return std::use_facet<std::collate<char>>(locale);
}

// Brings a value into 0..count-1 (count > 0).
int Wrap(int value, int count) {
    // The remainder takes the sign of the value in C++, so -1 with count 5 gives -1 here and 4
    // after the correction.
    const int rest = value % count;
    return rest < 0 ? rest + count : rest;
}

std::string ItemName(int index) {
    char name[16];
    std::snprintf(name, sizeof(name), "svi%02d", index);
    return name;
}

} // namespace

// Equal names compare as false both ways, so the stable sort in Reposition keeps their child
// order.
bool QxScrollView::NameBefore(const std::string& a, const std::string& b) {
    return Collation().compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size()) < 0;
}

float QxScrollView::Extent() const {
    const engine::UIPanel* panel = Panel();
    if (!panel) return 0.0f;
    return Vertical() ? panel->BaseClipRegion().w : panel->BaseClipRegion().z;
}

float QxScrollView::Softness() const {
    const engine::UIPanel* panel = Panel();
    if (!panel || panel->Clipping() != engine::UIClipping::Soft) return 0.0f;
    return Vertical() ? panel->ClipSoftness().y : panel->ClipSoftness().x;
}

// The index is a pool slot, not a data index; the two differ once the list has scrolled past the
// pool.
engine::Transform* QxScrollView::GetActualTransform(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(mObjs.size()) || !mObjs[idx]) return nullptr;
    return &mObjs[idx]->GetTransform();
}

// Measures the layout and sizes the pool; SetContent has to follow to place items. A cell size
// that is zero, negative or not a number leaves mRows at 0, and so does a panel that does not
// clip, which makes SetContent return early. The setter also receives index -1 for each newly made
// object that has no data yet.
void QxScrollView::Reposition(const OnItemUpdate& given) {
    mCurveRadius = 0.0f;
    mRows = 0;
    mItemCount = -1;
    if (!(cellWidth > 0.0f) || !(cellHeight > 0.0f)) return;
    const OnItemUpdate setter = given ? given : [](engine::Transform&, int) {};
    engine::UIPanel* panel = Panel();
    engine::GameObject* background = backgroundWidget ? &backgroundWidget->GetGameObject() : nullptr;

    std::size_t children = 0;
    // Without a template the active children themselves become the pool, in name order. The
    // background and names starting with an underscore are left out.
    if (!templateObject) {
        std::vector<engine::GameObject*> items;
        engine::GameObject& self = GetGameObject();
        for (std::size_t i = 0; i < self.ChildCount(); ++i) {
            engine::GameObject* child = self.ChildAt(i);
            if (!child->ActiveSelf() || child == background || child->Name().starts_with("_")) continue;
            items.push_back(child);
        }
        std::stable_sort(items.begin(), items.end(), [](const engine::GameObject* a, const engine::GameObject* b) {
            return NameBefore(a->Name(), b->Name());
        });
        mObjs.assign(items.begin(), items.end());
        mItemCount = static_cast<int>(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) setter(items[i]->GetTransform(), static_cast<int>(i));
        children = items.size();
    }

    if (!panel || !panel->Clips()) return;
    const glm::vec4 clip = panel->BaseClipRegion();
    float cross = 0.0f;
    if (movement == Movement::Vertical) {
        // The extra row covers partly visible rows at both ends. A 500 high view with cells of 120
        // gives 5 + 1 = 6 rows; scrolled by 0.9 of a row it touches rows 0 to 5.
        mRows = static_cast<int>(std::ceil(clip.w / cellHeight)) + 1;
        cross = clip.z - (panel->Clipping() == engine::UIClipping::Soft ? 2.0f * panel->ClipSoftness().x : 0.0f);
        mCols = static_cast<int>(std::floor(cross / cellWidth));
    } else if (movement == Movement::Horizontal) {
        mRows = static_cast<int>(std::ceil(clip.z / cellWidth)) + 1;
        cross = clip.w - (panel->Clipping() == engine::UIClipping::Soft ? 2.0f * panel->ClipSoftness().y : 0.0f);
        mCols = static_cast<int>(std::floor(cross / cellHeight));
    } else {
        mRows = 0;
        return;
    }
    if (mCols < 2) {
        mCols = 1;
    } else if (maxPerLine > 0 && maxPerLine < mCols) {
        mCols = maxPerLine;
    }

    if (curvePeak != 0.0f) {
        // Radius of the arc through the view's centre and both ends, where curvePeak is the arc's
        // depth as a share of the half length 2c. Extent 500 and cell 100 give c = 150; a peak of
        // 0.5 gives radius 75 + 300 = 375 and depth 150. A negative peak bends the other way.
        const float c = (Extent() + Cell()) / 4.0f;
        mCurveRadius = c * curvePeak + c / curvePeak;
        mCurveOffset = std::min(std::abs(mCurveRadius) - 2.0f * c, 2.0f * c) * curveOffset;
    }

    std::function<void()> dragged;
    // With a zero threshold the function stays empty, and assigning it clears the handlers of an
    // earlier layout.
    if (alignThreshold != 0.0f) dragged = [this] { OnContentDragged(); };
    onDragFinished = dragged;
    if (horizontalScrollBar) horizontalScrollBar->onDragFinished = dragged;
    if (verticalScrollBar) verticalScrollBar->onDragFinished = dragged;

    std::size_t n = static_cast<std::size_t>(mCols) * static_cast<std::size_t>(mRows);
    // Existing children are kept even when they outnumber the window: 30 children in 4 columns
    // raise 6 rows to 8, for a pool of 32.
    if (!templateObject && children > n) {
        mRows = static_cast<int>((children + mCols - 1) / mCols);
        n = static_cast<std::size_t>(mCols) * static_cast<std::size_t>(mRows);
    }
    if (mObjs.size() < n) {
        mObjs.resize(n);
        engine::GameObject* source = templateObject.Get();
        if (source) {
            source->SetActive(false);
        } else {
            source = mObjs[0].Get();
        }
        // With neither template nor children, an inactive object of scale 0 is made as the source;
        // the setter can fill it before it is cloned.
        if (!source) {
            engine::GameObject* first = engine::GameObject::Create(ItemName(0), &GetTransform());
            first->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            first->GetTransform().SetLocalScale(glm::vec3(0.0f));
            first->SetLayer(GetGameObject().Layer());
            first->SetActive(false);
            mObjs[0] = first;
            setter(first->GetTransform(), -1);
            source = first;
        }
        engine::Transform* parent = source->GetTransform().Parent();
        for (std::size_t i = 0; i < n; ++i) {
            if (mObjs[i]) continue;
            engine::GameObject* clone = engine::UICloneable::CloneTree(*source, parent);
            clone->SetName(ItemName(static_cast<int>(i)));
            clone->GetTransform().SetLocalPosition(source->GetTransform().LocalPosition());
            clone->GetTransform().SetLocalRotation(source->GetTransform().LocalRotation());
            clone->GetTransform().SetLocalScale(source->GetTransform().LocalScale());
            clone->SetLayer(source->Layer());
            clone->SetActive(false);
            mObjs[i] = clone;
            setter(clone->GetTransform(), -1);
        }
    } else if (mObjs.size() > n) {
        for (std::size_t i = n; i < mObjs.size(); ++i) engine::Object::Destroy(mObjs[i].Get());
        mObjs.resize(n);
    }
}

void QxScrollView::SetContent(int count, const OnItemUpdate& setter, bool keepPostiton) {
    mItemCount = -1;
    if (mRows < 1) return;
    onItemUpdate = setter ? setter : [](engine::Transform&, int) {};
    count = std::max(count, 0);
    if (count > 0 && looping) {
        // The loop is laid out as three windows of rows and starts at the middle one, with one
        // spare row before it. mLoopIndex is the data index of layout cell 0, chosen so that the
        // middle window begins with item 0: for 10 items, 4 rows and 1 column it is 6, and cell 4
        // shows (4 + 6) mod 10 = 0.
        mLoopCount = count;
        mCurrentRow = mRows - 1;
        mLastDraggedRow = mRows;
        mItemCount = 3 * mRows * mCols;
        mLoopIndex = Wrap(count - mRows * mCols, count);
        keepPostiton = false;
    } else {
        mLoopCount = 0;
        mCurrentRow = 0;
        mLastDraggedRow = 0;
        mItemCount = count;
    }
    mTotalRows = (mItemCount + mCols - 1) / mCols;

    engine::UIPanel* panel = Panel();
    const glm::vec4 clip = panel->BaseClipRegion();
    engine::UIRect bounds;
    float visible = 0.0f;
    if (Vertical()) {
        visible = clip.w;
        // Offsets are the centre of the first cell. A view 500 high centred on 0 with cells of 100
        // puts row 0 at 200, and three columns 100 wide stand at -100, 0 and 100, before padding.
        mOffsetTop = clip.y + (visible - cellHeight) / 2.0f - paddingTop;
        mOffsetLeft = paddingLeft + clip.x - cellWidth * static_cast<float>(mCols - 1) / 2.0f;
        const float height = cellHeight * static_cast<float>(mTotalRows);
        // Bounds come from the row count because the pool covers only part of a long list. Content
        // taller than the view grows downwards from the top edge: 1000 in a view of 500 is centred
        // at -250 and spans -750 to 250.
        const float centreY = height > visible ? clip.y - (height - visible) / 2.0f : clip.y;
        const float boundsHeight = std::max(height, visible);
        bounds = {clip.x - clip.z / 2.0f, centreY - boundsHeight / 2.0f, clip.x + clip.z / 2.0f,
                  centreY + boundsHeight / 2.0f};
    } else {
        visible = clip.z;
        mOffsetLeft = paddingLeft + clip.x - (visible - cellWidth) / 2.0f;
        mOffsetTop = clip.y + cellHeight * static_cast<float>(mCols - 1) / 2.0f - paddingTop;
        const float width = cellWidth * static_cast<float>(mTotalRows);
        const float centreX = width > visible ? clip.x + (width - visible) / 2.0f : clip.x;
        const float boundsWidth = std::max(width, visible);
        bounds = {centreX - boundsWidth / 2.0f, clip.y - clip.w / 2.0f, centreX + boundsWidth / 2.0f,
                  clip.y + clip.w / 2.0f};
    }
    SetBounds(bounds);
    boundsCalculated = true;
    engine::SpringPanel::Stop(GetGameObject());

    engine::Transform& transform = GetTransform();
    const glm::vec2 offset = panel->ClipOffset();
    if (keepPostiton) {
        glm::vec3 target = transform.LocalPosition();
        if (Vertical()) {
            // Scrolling down makes the clip offset negative, and the transform moves opposite to
            // it. Shorter content may leave the view past the end: height 600, view 500 and offset
            // -300 give -200, which springs the offset back to -100.
            if (offset.y > 0.0f) {
                target.y += offset.y;
            } else if (const float beyond = bounds.Height() + offset.y - visible; beyond < 0.0f) {
                target.y += beyond;
            }
            mCurrentRow = static_cast<int>(std::floor(-(offset.y) / cellHeight));
        } else {
            if (offset.x < 0.0f) {
                target.x += offset.x;
            } else if (const float beyond = offset.x - (bounds.Width() - visible); beyond > 0.0f) {
                target.x += beyond;
            }
            mCurrentRow = static_cast<int>(std::floor(offset.x / cellWidth));
        }
        // The outer maximum must come last: with fewer rows than the window the inner result is
        // negative, and row 0 has to win.
        mCurrentRow = std::max(std::min(mCurrentRow, mTotalRows - mRows), 0);
        if (target != transform.LocalPosition()) SpringTo(target, KeepPositionSpring, {});
    } else {
        glm::vec2 start(0.0f);
        if (mLoopCount > 0) {
            start = Vertical() ? glm::vec2(0.0f, -static_cast<float>(mRows) * cellHeight)
                               : glm::vec2(static_cast<float>(mRows) * cellWidth, 0.0f);
        }
        // Clip offset and transform change by opposite amounts, which keeps the clip window in
        // place on screen while the content jumps.
        const glm::vec2 move = start - offset;
        panel->SetClipOffset(start);
        transform.SetLocalPosition(transform.LocalPosition() - glm::vec3(move, 0.0f));
    }

    UpdateContentWithRange(mCurrentRow, mCurrentRow + mRows, onItemUpdate);
    UpdatePositionWithCurve();
    // Called on the base class because the override would also run OnContentChanged.
    engine::UIScrollView::UpdateScrollbars(false);
    if (alignThreshold != 0.0f) OnContentAligned();

    if (engine::UIWidget* background = backgroundWidget.Get()) {
        const int w = static_cast<int>(std::floor(bounds.Width()));
        const int h = static_cast<int>(std::floor(bounds.Height()));
        if (w < 1 || h < 1) {
            background->GetGameObject().SetActive(false);
        } else {
            background->GetGameObject().SetActive(true);
            background->GetTransform().SetLocalPosition(
                {(bounds.left + bounds.right) / 2.0f, (bounds.bottom + bounds.top) / 2.0f, 0.0f});
            background->SetDimensions(w, h);
        }
    }
}

int QxScrollView::DataIndex(int layoutIndex) const {
    return mLoopCount > 0 ? Wrap(layoutIndex + mLoopIndex, mLoopCount) : layoutIndex;
}

// Fills rows from startRow up to but excluding endRow. A cell's slot is its layout index modulo
// the pool size, so with 12 objects cell 15 uses slot 3, and rows that stay in the window keep
// their objects. Cells without data, such as the rest of a short last row, are switched off.
void QxScrollView::UpdateContentWithRange(int startRow, int endRow, const OnItemUpdate& updater) {
    if (mObjs.empty() || mCols < 1) return;
    const int pool = static_cast<int>(mObjs.size());
    const int limit = mLoopCount > 0 ? mLoopCount : mItemCount;
    int layout = startRow * mCols;
    int slot = Wrap(layout, pool);
    int data = DataIndex(layout);
    for (int row = startRow; row < endRow; ++row) {
        for (int col = 0; col < mCols; ++col) {
            engine::GameObject* item = mObjs[slot].Get();
            if (item) {
                if (data >= 0 && data < limit) {
                    const glm::vec3 position =
                        Vertical() ? glm::vec3(mOffsetLeft + col * cellWidth, mOffsetTop - row * cellHeight, 0.0f)
                                   : glm::vec3(mOffsetLeft + row * cellWidth, mOffsetTop - col * cellHeight, 0.0f);
                    item->GetTransform().SetLocalPosition(position);
                    item->SetActive(true);
                    if (updater) updater(item->GetTransform(), data);
                } else {
                    item->SetActive(false);
                }
            }
            ++data;
            if (mLoopCount > 0 && data >= limit) data = 0;
            slot = (slot + 1) % pool;
        }
    }
}

void QxScrollView::UpdateContent(const OnItemUpdate& given) {
    if (mItemCount < 0 || mObjs.empty()) return;
    const OnItemUpdate& updater = given ? given : onItemUpdate;
    if (!updater) return;
    const int pool = static_cast<int>(mObjs.size());
    const int start = mCurrentRow * mCols;
    // Near the end of the list the window may reach past the last item, so only the cells up to it
    // are updated. Positions and active states are not touched.
    const int count = mLoopCount > 0 ? mCols * mRows : std::min(mCols * mRows, mItemCount - start);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* item = mObjs[Wrap(start + i, pool)].Get();
        if (item) updater(item->GetTransform(), DataIndex(start + i));
    }
}

bool QxScrollView::ShouldMove() {
    if (mItemCount >= 0) boundsCalculated = true;
    return engine::UIScrollView::ShouldMove();
}

void QxScrollView::UpdateScrollbars(bool) {
    engine::UIScrollView::UpdateScrollbars(false);
    OnContentChanged();
}

void QxScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    engine::UIScrollView::SetDragAmount(x, y, updateScrollbars);
    if (!updateScrollbars) OnContentChanged();
}

float QxScrollView::FirstVisibleRow() const {
    const engine::UIPanel* panel = Panel();
    const glm::vec2 offset = panel ? panel->ClipOffset() : glm::vec2(0.0f);
    // Fractional row at the leading edge: an offset of -250 with cells of 100 gives 2.5. A soft
    // edge of 20 lowers it to 2.3.
    return Vertical() ? -(offset.y + Softness()) / cellHeight : (offset.x - Softness()) / cellWidth;
}

void QxScrollView::OnContentChanged() {
    if (mItemCount < 0) {
        if (!templateObject && Panel()) {
            Reposition();
            // The count is passed by value, so the number of children found by Reposition survives
            // SetContent resetting mItemCount to -1.
            SetContent(mItemCount);
        }
        return;
    }
    if (mRows < 1) return;
    const float a = FirstVisibleRow();
    const float b = Extent() / Cell();
    // A view of 5 rows scrolled to 2.5 covers rows 2 up to but excluding 8. In a loop, touching
    // either end moves the layout by one window, and both numbers must move with it.
    int first = static_cast<int>(std::floor(a));
    int last = static_cast<int>(std::ceil(a + b));
    if (first < 1) {
        if (mLoopCount > 0) {
            UpdatePositionWithLoop(false);
            first += mRows;
            last += mRows;
        } else {
            first = 0;
        }
    }
    if (last >= mTotalRows) {
        if (mLoopCount > 0) {
            UpdatePositionWithLoop(true);
            first -= mRows;
            last -= mRows;
        } else {
            last = mTotalRows;
        }
    }
    // Read only after the loop shifts above, since they change mCurrentRow.
    const int oldRow = mCurrentRow;
    if (first < oldRow) {
        // Moving back from row 4 to 2 with a window of 6 refills rows 2 and 3 only; their slots
        // are those of rows 8 and 9, which have left the window.
        mCurrentRow = std::max(0, last - mRows);
        UpdateContentWithRange(mCurrentRow, std::min(oldRow, last), onItemUpdate);
    } else if (last > oldRow + mRows && oldRow + mRows < mTotalRows) {
        // Moving on from row 2 to 4 with a window of 6 refills rows 8 and 9. After a jump beyond
        // the window, start is the larger bound and the whole window is refilled.
        const int start = first + mRows > mTotalRows ? mTotalRows - mRows : first;
        mCurrentRow = start;
        UpdateContentWithRange(std::max(start, oldRow + mRows), std::min(first + mRows, mTotalRows), onItemUpdate);
    }
    // Needed even when no row was refilled, because the curve depends on the scroll offset.
    UpdatePositionWithCurve();
}

// Moves the layout by one window without a visible change: items and clip offset go one way, the
// transform the other. The shift equals the pool size, so each item keeps its slot, and mLoopIndex
// makes up for it in the data. With 10 items and 4 rows of one, cell 5 at index 6 shows item 1;
// after a forward shift it is cell 1 at index 0, still item 1.
void QxScrollView::UpdatePositionWithLoop(bool forward) {
    if (mLoopCount <= 0) return;
    int shift = 0;
    if (forward) {
        mCurrentRow -= mRows;
        mLastDraggedRow -= mRows;
        mLoopIndex = Wrap(mLoopIndex + mRows * mCols, mLoopCount);
        shift = -mRows;
    } else {
        mCurrentRow += mRows;
        mLastDraggedRow += mRows;
        mLoopIndex = Wrap(mLoopIndex - mRows * mCols, mLoopCount);
        shift = mRows;
    }
    engine::UIPanel* panel = Panel();
    engine::Transform& transform = GetTransform();
    auto* spring = GetGameObject().GetComponent<engine::SpringPanel>();
    if (Vertical()) {
        const float d = static_cast<float>(shift) * cellHeight;
        for (auto& item : mObjs) {
            if (!item) continue;
            glm::vec3 p = item->GetTransform().LocalPosition();
            p.y -= d;
            item->GetTransform().SetLocalPosition(p);
        }
        panel->SetClipOffset(panel->ClipOffset() - glm::vec2(0.0f, d));
        transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(0.0f, d, 0.0f));
        // A running spring's target must shift too, or it would pull the content a whole window
        // away.
        if (spring && spring->Enabled()) spring->target.y += d;
    } else {
        const float d = static_cast<float>(shift) * cellWidth;
        for (auto& item : mObjs) {
            if (!item) continue;
            glm::vec3 p = item->GetTransform().LocalPosition();
            p.x += d;
            item->GetTransform().SetLocalPosition(p);
        }
        panel->SetClipOffset(panel->ClipOffset() + glm::vec2(d, 0.0f));
        transform.SetLocalPosition(transform.LocalPosition() - glm::vec3(d, 0.0f, 0.0f));
        if (spring && spring->Enabled()) spring->target.x -= d;
    }
}

void QxScrollView::UpdatePositionWithCurve() {
    if (mCurveRadius == 0.0f || mObjs.empty()) return;
    const engine::UIPanel* panel = Panel();
    const glm::vec4 clip = panel->BaseClipRegion();
    const float centre = Vertical() ? clip.y + panel->ClipOffset().y : clip.x + panel->ClipOffset().x;
    const float reach = (Extent() + Cell()) / 2.0f;
    const float r = mCurveRadius;
    for (std::size_t rowStart = 0; rowStart < mObjs.size(); rowStart += mCols) {
        engine::GameObject* first = mObjs[rowStart].Get();
        if (!first || !first->ActiveSelf()) continue;
        const glm::vec3 head = first->GetTransform().LocalPosition();
        const float p = Vertical() ? head.y : head.x;
        const float u = p - centre;
        // Circle equation across the row. With radius 375 and no curve offset, a row 300 from the
        // centre has a root of 225 and moves sideways by 150, while the centre row does not move.
        // Rows beyond the reach, or where the root does not exist, keep their place.
        const float square = r * r - (u - mCurveOffset) * (u - mCurveOffset);
        if (std::abs(u) > reach || square < 0.0f) continue;
        const float s = std::sqrt(square);
        // Starts from the straight layout's offset and not from the item's present position, so
        // repeated calls do not add up.
        float cross = (Vertical() ? mOffsetLeft : mOffsetTop) + (r >= 0.0f ? r - s : r + s);
        const float k = std::abs(u - mCurveOffset) * curveScale / std::abs(r) + 1.0f;
        for (std::size_t i = rowStart; i < std::min(rowStart + mCols, mObjs.size()); ++i) {
            engine::GameObject* item = mObjs[i].Get();
            if (!item || !item->ActiveSelf()) break;
            item->GetTransform().SetLocalPosition(Vertical() ? glm::vec3(cross, p, 0.0f) : glm::vec3(p, cross, 0.0f));
            item->GetTransform().SetLocalScale({k, k, 1.0f});
            cross += Vertical() ? cellWidth : -cellHeight;
        }
    }
}

void QxScrollView::SpringTo(const glm::vec3& target, float strength, std::function<void()> finished) {
    engine::SpringPanel* spring = engine::SpringPanel::Begin(GetGameObject(), target, strength);
    // An empty function also replaces the callback of an earlier spring, so a plain return to the
    // bounds does not report an alignment.
    if (spring) spring->onFinished = std::move(finished);
}

void QxScrollView::OnContentDragged() {
    if (mItemCount < 0) return;
    engine::UIPanel* panel = Panel();
    engine::Transform& transform = GetTransform();
    const glm::vec3 worldToLocal = glm::vec3(1.0f) / glm::max(glm::abs(transform.LossyScale()), glm::vec3(1e-6f));
    const float momentum = Vertical() ? currentMomentum.y : currentMomentum.x;
    const float t = momentumAmount * MomentumTravel * momentum * (Vertical() ? worldToLocal.y : worldToLocal.x);
    const glm::vec2 offset = panel->ClipOffset();
    // The row at which the remaining momentum would leave the content. An offset of -250 with a
    // travel of 80 and cells of 100 gives 3.3, which rounds to row 3.
    const float e = Vertical() ? (t - offset.y) / cellHeight : (offset.x - t) / cellWidth;
    int row = static_cast<int>(std::nearbyint(e));
    if (row == mLastDraggedRow && alignThreshold > 0.0f) {
        // Lets a short drag still turn one row when rounding returned to the old one: from row 3,
        // an estimate of 2.8 with a threshold of 0.15 goes to row 2.
        if (static_cast<float>(row) - e > alignThreshold) --row;
        else if (static_cast<float>(row) - e < -alignThreshold) ++row;
    }
    if (mLoopCount == 0) {
        if (row < 1) {
            row = 0;
        } else {
            // The last row that still fills the view: 10 rows with 5 visible stop at row 5. A loop
            // needs no such limit.
            const int m = mTotalRows - static_cast<int>(std::floor(Extent() / Cell()));
            row = m < 1 ? 0 : std::min(row, m);
        }
    }
    mLastDraggedRow = row;
    // The travel is already part of the chosen row; leftover momentum would move the content on
    // top of the spring.
    currentMomentum = glm::vec3(0.0f);
    glm::vec3 target = transform.LocalPosition();
    if (Vertical()) {
        // An offset of -250 and row 3 with cells of 100 move the transform by 50, which brings the
        // offset to -300.
        target.y += offset.y + static_cast<float>(row) * cellHeight;
    } else {
        target.x += offset.x - static_cast<float>(row) * cellWidth;
    }
    SpringTo(target, alignStrength, [this] { OnContentAligned(); });
}

// Reports the first item of the row chosen last, after a snap or straight from SetContent. In a
// fresh loop that row is mRows, which maps to data index 0.
void QxScrollView::OnContentAligned() {
    if (!onItemAligned || mObjs.empty()) return;
    const int pool = static_cast<int>(mObjs.size());
    const int layout = mCols * mLastDraggedRow;
    engine::GameObject* item = mObjs[Wrap(layout, pool)].Get();
    if (item) onItemAligned(item->GetTransform(), DataIndex(layout));
}

} // namespace game
