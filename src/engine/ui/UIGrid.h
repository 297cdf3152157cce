#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UICloneable.h"

#include <functional>

namespace engine {

// Lays its active children out in cells of a fixed size: along a row (or a
// column) up to `maxPerLine` children, then the next line, from the grid's
// origin to the right and down.
class UIGrid : public Component, public UICloneable {
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    // 0 = one endless line.
    int maxPerLine = 0;
    bool hideInactive = true;
    std::function<void()> onReposition;

    // Lays out at once.
    void Reposition();
    // Lays out at the end of this frame.
    void MarkForReposition() { repositionNow_ = true; }
    // The settings, without the callback (a list's row copies).
    Component* CloneOnto(GameObject& object) const override;

protected:
    void Start() override { Reposition(); }
    void LateUpdate() override;

private:
    bool repositionNow_ = false;
};

} // namespace engine
