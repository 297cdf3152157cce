/*
 * Puts a grid's child transforms into cells by writing their local positions. A layout runs at
 * start, on a direct call, or in LateUpdate when the flag set by MarkForReposition is up, so
 * several requests in one frame cost one pass. Children are gathered, optionally sorted by name,
 * then placed, and the callback comes last.
 */
#include "engine/ui/UIGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <vector>

namespace engine {

void UIGrid::LateUpdate() {
    if (repositionNow_) Reposition();
}

void UIGrid::Reposition() {
    repositionNow_ = false;
    std::vector<Transform*> children;
    for (Transform* child : GetTransform().Children()) {
        if (hideInactive && !child->GetGameObject().ActiveSelf()) continue;
        children.push_back(child);
    }
    if (sorting == Sorting::Alphabetic) {
        std::stable_sort(children.begin(), children.end(), [](const Transform* a, const Transform* b) {
            return a->GetGameObject().Name() < b->GetGameObject().Name();
        });
    }
    int x = 0, y = 0;
    for (Transform* child : children) {
        const float z = child->LocalPosition().z;
        child->SetLocalPosition(arrangement == Arrangement::Horizontal
                                    ? glm::vec3(cellWidth * float(x), -cellHeight * float(y), z)
                                    : glm::vec3(cellWidth * float(y), -cellHeight * float(x), z));
        // With maxPerLine 3, the fourth child wraps to x 0, y 1; at 0 or less the line never ends.
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    if (onReposition) onReposition();
}

Component* UIGrid::CloneOnto(GameObject& object) const {
    auto* copy = object.AddComponent<UIGrid>();
    copy->arrangement = arrangement;
    copy->sorting = sorting;
    copy->cellWidth = cellWidth;
    copy->cellHeight = cellHeight;
    copy->maxPerLine = maxPerLine;
    copy->hideInactive = hideInactive;
    return copy;
}

} // namespace engine
