#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// Where dragged items may land: an item released over this object (or a
// child of it) is put under `reparentTarget` (the container itself when
// unset).
class UIDragDropContainer : public Component {
public:
    Ref<Transform> reparentTarget;
    Transform& Target() { return reparentTarget.IsAlive() ? *reparentTarget.Get() : GetTransform(); }
};

} // namespace engine
