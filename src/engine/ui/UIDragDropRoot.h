#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks the drag layer: the transform under which dragged items travel (in
// front of the lists they come from, outside their clipping).
class UIDragDropRoot : public Component {
public:
    ~UIDragDropRoot() override;
    // The enabled drag layer, or null.
    static Transform* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
