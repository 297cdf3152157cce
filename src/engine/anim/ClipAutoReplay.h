#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;

// Replays the state on the first layer of its object's animator from the
// start as soon as it has played to its end, when the state bears the name of
// the clip playing there: a clip that does not loop by itself is replayed
// without end. Templates put it on effect and model objects.
class ClipAutoReplay final : public Component {
protected:
    void Awake() override;
    void Update() override;

private:
    // The animator of its object, taken when the component is created.
    Ref<Animator> anim_;
};

} // namespace engine
